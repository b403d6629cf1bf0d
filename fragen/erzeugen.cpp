// Der Rahmen des Erzeugers: Zurücksetzen, Typwahl nach Übungsart, Verteilung
// auf die Familienquellen, gewichtete Jahrgangsziehung.
#include "fragen/erzeugen.h"

#include <array>
#include <cmath>
#include <cstdint>
#include <iterator>
#include <vector>

#include "fragen/familien.h"
#include "fragen/typtabelle.h"

namespace {

// Je Familie ihre Quelle und, wo es zu allen ihren Typen Nachlernmaterial gibt, die Datei.
struct Familie {
    TFamilie familie;
    Familienquelle quelle;
    const char* nachlernpdf; // nullptr: kein Material
};

constexpr Familie familien[] = {
    {fa_grundrechnen, ErzeugeGrundrechnen, nullptr},
    {fa_bruch, ErzeugeBruch, nullptr},
    {fa_ganzzahl, ErzeugeGanzzahl, nullptr},
    {fa_prozent, ErzeugeProzent, nullptr},
    {fa_gerade, ErzeugeGerade, nullptr},
    {fa_produkt, ErzeugeProdukt, nullptr},
    {fa_pythagoras, ErzeugePythagoras, nullptr},
    {fa_gleichungssystem, ErzeugeGleichungssystem, nullptr},
    {fa_verhaeltnis, ErzeugeVerhaeltnis, nullptr},
    {fa_strahlensatz, ErzeugeStrahlensatz, nullptr},
    {fa_baum, ErzeugeBaum, nullptr},
    {fa_vierfelder, ErzeugeVierfelder, "vierfeldertafeln.pdf"},
    {fa_wurzel, ErzeugeWurzel, nullptr},
    {fa_potenz, ErzeugePotenz, nullptr},
    {fa_potenzfunktion, ErzeugePotenzfunktion, "potenzfunktionen.pdf"},
    {fa_trigonometrie, ErzeugeTrigonometrie, nullptr},
    {fa_sinusfunktion, ErzeugeSinusfunktion, nullptr},
    {fa_expfunktion, ErzeugeExpfunktion, nullptr},
    {fa_aequivalenz, ErzeugeAequivalenz, nullptr},
    {fa_vieta, ErzeugeVieta, nullptr},
    {fa_ableitung, ErzeugeAbleitung, nullptr},
    {fa_integral, ErzeugeIntegral, nullptr},
};

constexpr bool FamilienInReihe() {
    for (int i = 0; i < AnzahlFamilien; ++i)
        if (familien[i].familie != i) return false;
    return std::size(familien) == AnzahlFamilien;
}
static_assert(FamilienInReihe(), "familien[] folgt der Reihenfolge von TFamilie");

// Erst die festen Felder aus der Typtabelle, dann die Quelle der Familie: die Quellen
// setzen nur, was von den Ziehungen abhängt.
void ErzeugeTyp(TFrage& frage, int typ, Zufall& zufall) {
    if (typ < 0 || typ >= AnzahlTypen) {
        ErzeugeUnbekannt(frage);
        return;
    }
    const TTypDaten& d = TypDaten(typ);
    frage.fragetyp = static_cast<TFrageTyp>(typ);
    frage.punkte = d.punkte;
    frage.platz.cy = d.cy;
    frage.einganzahl = d.einganzahl;
    frage.loesfolge = d.loesfolge;
    const Familie& f = familien[d.familie];
    if (f.nachlernpdf) {
        frage.nachlernen = true;
        frage.nachlernpdf = f.nachlernpdf;
    }
    f.quelle(frage, static_cast<TFrageTyp>(typ), zufall);
}

} // namespace

void ErzeugeUnbekannt(TFrage& frage) {
    frage.fragetext1 = "Unbekannter Fragetyp";
}

void SetzeFrageZurueck(TFrage& frage) {
    Antwortfeld* e1 = frage.edit1;
    Antwortfeld* e2 = frage.edit2;
    frage = TFrage{};
    frage.edit1 = e1;
    frage.edit2 = e2;
}

namespace {

// Was die gewichtete Ziehung aus den Gewichten macht, hängt nur von ihnen ab:
// entweder gleichverteilt über alle Typen, oder für jede Ziehung r = 1..1000 ein
// fester Typ. Wir rechnen das einmal je Gewichtsstand aus; jede Ziehung kostet
// dann nur noch den Vergleich der Gewichte und einen Tabellenzugriff.
struct Ziehtabelle {
    TGewichte gewichte{};
    bool gueltig = false;
    bool gleichverteilt = true;
    std::array<std::uint8_t, 1001> typ{}; // typ[r] für r = 1..1000
};

const Ziehtabelle& TabelleFuer(const TGewichte& g) {
    thread_local Ziehtabelle tab;
    if (tab.gueltig && tab.gewichte == g) return tab;
    tab.gewichte = g;
    tab.gueltig = true;
    double m = 0;
    for (int t = 0; t < AnzahlTypen; ++t)
        if (g[t] > m) m = g[t];
    double s = 0;
    for (int t = 0; t < AnzahlTypen; ++t) s += m - g[t];
    const double d = s / 1000;
    // Nicht endliche Gewichte (nur aus beschädigten Journalen) steuern nichts.
    tab.gleichverteilt = !std::isfinite(d) || std::fabs(d) < 0.01;
    if (tab.gleichverteilt) return tab;
    // Der Gang über die Typen für jedes r: solange r*d > a, den Beitrag m - g[t]
    // addieren und weitergehen; der zuletzt addierte Typ kommt heraus. Weil a nie
    // fällt und r*d mit r wächst, setzt jedes r den Gang des vorigen fort.
    double a = 0;
    int t = 0;              // nächster zu addierender Typ
    int letzterEchter = -1; // letzter Typ mit Beitrag > 0
    for (int r = 1; r <= 1000; ++r) {
        while (r * d > a && t < AnzahlTypen) {
            double beitrag = m - g[t];
            a += beitrag;
            if (beitrag > 0) letzterEchter = t;
            ++t;
        }
        // Läuft der Gang durch alle Typen, ohne r*d zu erreichen (nur durch Rundung
        // bei r = 1000 möglich), nehmen wir den letzten Typ mit Beitrag: ein Typ mit
        // dem größten Gewicht darf nie herauskommen.
        tab.typ[r] = static_cast<std::uint8_t>(r * d > a ? letzterEchter : t - 1);
    }
    return tab;
}

} // namespace

TFrageTyp ZufallsTyp(const TGewichte* gewichte, int ergebnisanzahl, Zufall& zufall) {
    if (ergebnisanzahl == 0 || gewichte == nullptr)
        return static_cast<TFrageTyp>(zufall.Random(AnzahlTypen));
    const Ziehtabelle& tab = TabelleFuer(*gewichte);
    if (tab.gleichverteilt) return static_cast<TFrageTyp>(zufall.Random(AnzahlTypen));
    int r = zufall.Random(1000) + 1;
    return static_cast<TFrageTyp>(tab.typ[r]);
}

bool GewichteSteuern(const TGewichte* gewichte, int ergebnisanzahl) {
    return ergebnisanzahl > 0 && gewichte && !TabelleFuer(*gewichte).gleichverteilt;
}

TFrageTyp ZieheJahrgangsTyp(TKontext& k) {
    // Ein Jahrgang außerhalb 2..13 (nur über eine bearbeitete Einstellungsdatei
    // möglich) hat keine Typen: wir üben dann im nächstgelegenen Jahrgang.
    int jahrgang = k.betrieb.jahrgang < 2 ? 2 : k.betrieb.jahrgang > 13 ? 13 : k.betrieb.jahrgang;

    // Kann keine der 1000 gewichteten Ziehungen einen Typ des Jahrgangs liefern
    // (etwa wenn alle seine Typen das größte Gewicht tragen), käme die Schleife nie
    // zum Ende; dann ziehen wir gleichverteilt unter den Typen des Jahrgangs.
    if (k.gewichte && k.ergebnisanzahl > 0) {
        const Ziehtabelle& tab = TabelleFuer(*k.gewichte);
        if (!tab.gleichverteilt) {
            bool erreichbar = false;
            for (int r = 1; r <= 1000 && !erreichbar; ++r)
                erreichbar = FrageImJahrgang(tab.typ[r], jahrgang, nullptr);
            if (!erreichbar) {
                std::vector<int> imJahrgang;
                for (int t = 0; t < AnzahlTypen; ++t)
                    if (FrageImJahrgang(t, jahrgang, nullptr)) imJahrgang.push_back(t);
                return static_cast<TFrageTyp>(
                    imJahrgang[k.zufall->Random(static_cast<int>(imJahrgang.size()))]);
            }
        }
    }
    for (;;) {
        TFrageTyp t = ZufallsTyp(k.gewichte, k.ergebnisanzahl, *k.zufall);
        if (FrageImJahrgang(t, jahrgang, k.meldungen)) return t;
    }
}

void ErzeugeFrageVomTyp(TFrage& frage, int typ, Zufall& zufall) {
    SetzeFrageZurueck(frage);
    ErzeugeTyp(frage, typ, zufall);
}

void ErzeugeFrage(TFrage& frage, TKontext& k) {
    SetzeFrageZurueck(frage);
    int t = ft_bruchadd1v;
    if (k.festerTyp >= 0) {
        ErzeugeTyp(frage, k.festerTyp, *k.zufall);
        return;
    }
    switch (k.betrieb.art) {
    case tm_jahrgang:
        t = ZieheJahrgangsTyp(k);
        break;
    case tm_basis: {
        const auto& typen = TypenImThema(k.betrieb.thema);
        if (!typen.empty()) t = typen[k.zufall->Random(static_cast<int>(typen.size()))];
        break;
    }
    case tm_spezial:
        t = TypAusAuswahl(k.auswahl, k.betrieb.spezname, *k.zufall, k.meldungen);
        break;
    }
    ErzeugeTyp(frage, t, *k.zufall);
}
