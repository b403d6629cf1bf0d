// Die Regeltabelle der Antworten: jeder Typ hat eine Regel, die Auswertung vergleicht
// nach ihr, der Hinweis kommt aus ihr, und die erwarteten Antworten der Erzeuger haben
// die Form, die der Hinweis nennt.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <regex>

#include "fragen/antwort.h"
#include "fragen/antwortform.h"
#include "fragen/erzeugen.h"
#include "fragen/katalog.h"
#include "fragen/zahltext.h"

namespace {

// Welchen Vergleich die Auswertung für den Typ wirklich anwendet, an zwei Proben
// abgelesen: nur der Zahlvergleich nimmt 0,745 für 0,75, nur der Termvergleich 6X für 6x.
Vergleich GemessenerVergleich(int typ) {
    if (AntwortRichtig(typ, "0,745", "0,75")) return Vergleich::Zahl;
    if (AntwortRichtig(typ, "6X", "6x")) return Vergleich::Term;
    return Vergleich::GenaueZahl;
}

// Leer, wenn die erwartete Antwort e die Form hat; sonst der Grund.
std::string FormFehler(int typ, Antwortform form, const std::string& e) {
    static const std::regex ganz("-?[0-9]+"), bruch("-?[0-9]+/-?[0-9]+"),
        dezimal("-?[0-9]+(?:[.,]([0-9]+))?");
    std::smatch m;
    switch (form) {
    case Antwortform::GanzeZahl:
        return std::regex_match(e, ganz) ? "" : "keine ganze Zahl";
    case Antwortform::Bruch:
        return std::regex_match(e, bruch) ? "" : "kein Bruch";
    case Antwortform::BruchOderGanzeZahl:
        return std::regex_match(e, bruch) || std::regex_match(e, ganz) ? ""
                                                                       : "weder Bruch noch ganz";
    case Antwortform::Term:
        return e.find('x') != std::string::npos ? "" : "kein Term in x";
    case Antwortform::Dezimal1:
    case Antwortform::Dezimal2:
    case Antwortform::Dezimal4: {
        if (!std::regex_match(e, m, dezimal)) return "keine Dezimalzahl";
        const int n = Nachkommastellen(form);
        if (static_cast<int>(m[1].length()) <= n) return "";
        // Ein Wert wie 1/3 steht mit allen 15 Stellen da; dann muss der auf die genannten
        // Stellen gerundete Wert zählen, sonst stimmt der Hinweis nicht.
        double wert = 0;
        std::string punkt = e;
        for (char& c : punkt)
            if (c == ',') c = '.';
        LiesDezimalzahl(punkt, wert);
        char text[64];
        std::snprintf(text, sizeof text, "%.*f", n, wert);
        return AntwortRichtig(typ, text, e)
                   ? ""
                   : std::string("mehr Stellen, und ") + text + " zählt nicht";
    }
    case Antwortform::keine:
        return "Feld ohne Form";
    }
    return "?";
}

} // namespace

TEST(Antwortform, JederTypHatEineRegelUndDieAuswertungVergleichtNachIhr) {
    for (int t = 0; t < AnzahlTypen; ++t) {
        const Antwortregel& r = AntwortregelVon(t);
        EXPECT_NE(r.feld1, Antwortform::keine) << TypCode(t);
        EXPECT_EQ(GemessenerVergleich(t), r.vergleich) << TypCode(t);
        // Die Vergleichsklassen der Auswertung nach Typnummern.
        const Vergleich klasse = t >= ft_ableit1v && t <= ft_ableit3r ? Vergleich::Term
                                 : t >= ft_vieta1                     ? Vergleich::GenaueZahl
                                                                      : Vergleich::Zahl;
        EXPECT_EQ(r.vergleich, klasse) << TypCode(t);
        // Termform genau dort, wo als Term verglichen wird.
        EXPECT_EQ(r.feld1 == Antwortform::Term, r.vergleich == Vergleich::Term) << TypCode(t);
        for (int feld : {1, 2}) {
            const Antwortform form = feld == 1 ? r.feld1 : r.feld2;
            std::string hinweis = FormHinweis(form);
            if (!hinweis.empty() && r.reihenfolgeEgal)
                hinweis += std::string("; ") + HinweisReihenfolgeEgal;
            EXPECT_EQ(AntwortHinweis(t, feld), hinweis) << TypCode(t) << " Feld " << feld;
            EXPECT_EQ(AntwortKurz(t, feld), FormKurz(form)) << TypCode(t) << " Feld " << feld;
            EXPECT_EQ(AntwortKurz(t, feld).empty(), hinweis.empty()) << TypCode(t);
        }
    }
    EXPECT_EQ(AntwortregelVon(ft_keiner).vergleich, Vergleich::GenaueZahl);
    EXPECT_EQ(AntwortHinweis(ft_keiner, 1), "");
}

TEST(Antwortform, HinweiseDerFormen) {
    const struct {
        int typ, feld;
        const char* hinweis;
    } faelle[] = {
        {ft_add1v, 1, "ganze Zahl"},
        {ft_add1v, 2, ""},
        {ft_bruchadd1v, 1, "Bruch, z. B. 3/4"},
        {ft_dreisatz1, 1, "Zahl, auf 2 Stellen genau"},
        {ft_pythagor1, 1, "Zahl, auf 1 Stelle genau"},
        {ft_wbaum1, 1, "ganze Zahl"},
        {ft_wbaum1, 2, "Zahl, auf 2 Stellen genau"},
        {ft_ableit1v, 1, "Term, z. B. 2x^2"},
        {ft_vieta1, 2, "ganze Zahl; beide Lösungen, Reihenfolge egal"},
        {ft_ableit5v, 1, "Bruch oder ganze Zahl"},
    };
    for (const auto& f : faelle)
        EXPECT_EQ(AntwortHinweis(f.typ, f.feld), f.hinweis) << TypCode(f.typ) << " " << f.feld;
}

// Für jeden Typ 1.000 erzeugte Fragen: Feldzahl und Reihenfolge wie in der Regel, und
// jede erwartete Antwort in der Form, die ihr Hinweis nennt.
TEST(Antwortform, TausendFragenJeTypHabenDieGenannteForm) {
    const char trenner = Dezimaltrenner();
    SetzeDezimaltrenner(',');
    for (int t = 0; t < AnzahlTypen; ++t) {
        const Antwortregel& r = AntwortregelVon(t);
        UhrZufall zufall(20261215u + static_cast<unsigned>(t));
        int fehler = 0;
        for (int n = 0; n < 1000 && fehler < 3; ++n) {
            TFrage f;
            ErzeugeFrageVomTyp(f, t, zufall);
            const bool zwei = r.feld2 != Antwortform::keine;
            std::string grund;
            if (f.einganzahl != (zwei ? 2 : 1))
                grund = "einganzahl " + std::to_string(f.einganzahl);
            else if ((f.loesfolge == fw_egal) != r.reihenfolgeEgal)
                grund = "loesfolge " + std::to_string(f.loesfolge);
            else if (std::string g = FormFehler(t, r.feld1, f.antwtext1); !g.empty())
                grund = "Feld 1 \"" + f.antwtext1 + "\": " + g;
            else if (zwei) {
                if (std::string g2 = FormFehler(t, r.feld2, f.antwtext2); !g2.empty())
                    grund = "Feld 2 \"" + f.antwtext2 + "\": " + g2;
            }
            if (!grund.empty()) {
                ++fehler;
                ADD_FAILURE() << TypCode(t) << " (" << AntwortHinweis(t, 1) << "): " << grund;
            }
        }
    }
    SetzeDezimaltrenner(trenner);
}
