// Was eine Zelle des Blatts zeigt und vorliest, und die Lesart einer Frage.
#include "ablauf/zellansicht.h"

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <vector>

#include "fragen/antwortfeld.h"
#include "fragen/antwortform.h"
#include "fragen/sprechtext.h"
#include "zeichnen/aufzeichnung.h"
#include "zeichnen/zeichnen.h"

namespace {

const char* const Kopftexte[] = {"Nummer", "Frage", "Antwort", "Punkte", "Status"};
// Was das Gitter über die Spalten schreibt; die Nummernspalte bleibt leer.
const char* const GemalteKopftexte[] = {"", "Frage", "Antwort", "Punkte", " "};

struct Stueck {
    int links, oben, rechts, unten;
    std::string text;
    bool verbraucht = false;
    int Mitte() const { return (oben + unten) / 2; }
    int MitteX() const { return (links + rechts) / 2; }
};

std::string Zusammenziehen(const std::string& s) {
    std::string z;
    for (char c : s) {
        if (c == ' ' && (z.empty() || z.back() == ' ')) continue;
        z += c;
    }
    while (!z.empty() && z.back() == ' ') z.pop_back();
    return z;
}

} // namespace

std::string FrageAlsText(const TFrage& frage) {
    if (frage.fragetyp == ft_keiner) return {};
    // Die Frage wird auf eine mitschreibende Fläche gezeichnet, mit eigenen Feldern, damit
    // die Felder des Fensters bleiben, wo sie sind. Was gezeichnet wird, ist, was man sieht.
    static auto blatt = std::make_unique<TFragen>();
    EinfachesAntwortfeld e1, e2;
    e1.visible = e2.visible = true;
    TFrage& kopie = (*blatt)[1];
    kopie = frage;
    kopie.edit1 = &e1;
    kopie.edit2 = &e2;
    Aufzeichnung a;
    Zeichenlage lage;
    const Rechteck zelle{0, 0, 2000, a.zeichenhoehe * std::max(1, frage.platz.cy) + 8};
    ZeichneFrage(a, lage, zelle, *blatt, 1, false);
    kopie.edit1 = kopie.edit2 = nullptr;

    std::vector<Stueck> stuecke;
    std::vector<Zeichenbefehl> striche;
    for (const Zeichenbefehl& b : a.befehle) {
        if (b.art == Zeichenbefehl::text) {
            if (Zusammenziehen(b.inhalt).empty()) continue;
            const int breite = a.zeichenbreite * static_cast<int>(b.inhalt.size());
            stuecke.push_back({b.x1, b.y1, b.x1 + breite, b.y1 + a.zeichenhoehe, b.inhalt});
        } else if (b.art == Zeichenbefehl::rechteck && b.pinsel == farben::Geldgruen) {
            stuecke.push_back({b.x1, b.y1, b.x2, b.y2, " Lücke "});
        } else if (b.art == Zeichenbefehl::linie && b.y1 == b.y2 && b.x2 - b.x1 >= 4) {
            striche.push_back(b);
        }
    }
    // Ein Bruchstrich mit etwas direkt darüber und darunter wird zu "Zähler/Nenner".
    for (const Zeichenbefehl& s : striche) {
        auto finde = [&](bool oben) -> Stueck* {
            for (Stueck& st : stuecke) {
                if (st.verbraucht || st.MitteX() < s.x1 - 2 || st.MitteX() > s.x2 + 2) continue;
                if (oben ? std::abs(st.unten - s.y1) <= 4 : std::abs(st.oben - s.y1) <= 4)
                    return &st;
            }
            return nullptr;
        };
        Stueck* zaehler = finde(true);
        Stueck* nenner = finde(false);
        if (!zaehler || !nenner || zaehler == nenner) continue;
        zaehler->verbraucht = nenner->verbraucht = true;
        stuecke.push_back(
            {s.x1, s.y1 - a.zeichenhoehe / 2, s.x2, s.y1 + a.zeichenhoehe / 2,
             " " + Zusammenziehen(zaehler->text) + "/" + Zusammenziehen(nenner->text) + " "});
    }
    // Zeilen: was sich in der Höhe überdeckt, steht auf einer Zeile; jede Zeile von links.
    std::vector<Stueck*> offen;
    for (Stueck& st : stuecke)
        if (!st.verbraucht) offen.push_back(&st);
    std::stable_sort(offen.begin(), offen.end(),
                     [](const Stueck* x, const Stueck* y) { return x->Mitte() < y->Mitte(); });
    std::string text;
    for (std::size_t i = 0; i < offen.size();) {
        std::size_t j = i + 1;
        while (j < offen.size() && offen[j]->Mitte() - offen[i]->Mitte() <= a.zeichenhoehe / 2) ++j;
        std::stable_sort(offen.begin() + i, offen.begin() + j,
                         [](const Stueck* x, const Stueck* y) { return x->links < y->links; });
        std::string zeile;
        for (std::size_t k = i; k < j; ++k) zeile += offen[k]->text;
        zeile = Zusammenziehen(zeile);
        if (!zeile.empty()) text += (text.empty() ? "" : "; ") + zeile;
        i = j;
    }
    // Führende Leerzeichen bleiben aus dem ersten Stück übrig.
    return Zusammenziehen(text.substr(std::min(text.find_first_not_of(' '), text.size())));
}

namespace {

std::string Punkte(const TFrage& f) {
    return std::to_string(f.punkte2) + " von " + std::to_string(f.punkte) + " Punkten";
}

// "Lösung: fünf Viertel." ohne den Schlusspunkt, damit Punkte und Status folgen können.
std::string OhnePunkt(std::string s) {
    if (!s.empty() && s.back() == '.') s.pop_back();
    return s;
}

std::string Formen(const TFrage& f) {
    std::string s = "Antwort 1: " + AntwortHinweis(f.fragetyp, 1);
    if (f.einganzahl == 2) s += "; Antwort 2: " + AntwortHinweis(f.fragetyp, 2);
    return s;
}

} // namespace

TBewertung BewertungVon(const TFrage& f) {
    if (f.geschafft) return TBewertung::richtig;
    if (f.punkte2 > 0) return TBewertung::teilweise;
    return TBewertung::falsch;
}

Farbe Ampelfarbe(TBewertung b) {
    switch (b) {
    case TBewertung::richtig:
        return farben::Gruen;
    case TBewertung::teilweise:
        return farben::Gelb;
    case TBewertung::falsch:
        break;
    }
    return farben::Rot;
}

std::string BewertungsText(TBewertung b) {
    switch (b) {
    case TBewertung::richtig:
        return "richtig";
    case TBewertung::teilweise:
        return "teilweise richtig";
    case TBewertung::falsch:
        break;
    }
    return "falsch";
}

TZellinhalt Zellinhalt(const TZustand& z, int spalte, int zeile) {
    using Art = TZellinhalt::Art;
    if (spalte < 0 || spalte >= BlattSpalten) return {};
    if (zeile == 0) {
        if (spalte == sp_nummer) return {Art::kopf, "", {}};
        return {Art::kopf, GemalteKopftexte[spalte], {}};
    }
    if (zeile < 0 || zeile > z.Anzahl() || !z.blattDa) return {};
    const TFrage& f = z.fragen[zeile];
    switch (spalte) {
    case sp_nummer:
        return {Art::nummer, std::to_string(zeile), {}};
    case sp_frage:
        return {Art::frage, "", {}};
    case sp_antwort:
        return z.ausgewertet ? TZellinhalt{Art::loesung, "", {}} : TZellinhalt{};
    case sp_punkte:
        if (z.ausgewertet && f.fragetyp != ft_keiner)
            return {Art::punkte, std::to_string(f.punkte2), {}};
        return {};
    case sp_ampel:
        if (z.ausgewertet) return {Art::ampel, "", Ampelfarbe(BewertungVon(f))};
        return {};
    }
    return {};
}

std::string Spaltenname(int spalte) {
    return spalte >= 0 && spalte < BlattSpalten ? Kopftexte[spalte] : "";
}

std::string ZellVorlesetext(const TZustand& z, int spalte, int zeile, bool beschreibung) {
    if (spalte < 0 || spalte >= BlattSpalten) return {};
    if (zeile == 0) return beschreibung ? std::string() : Kopftexte[spalte];
    if (zeile < 1 || zeile > z.Anzahl()) return {};
    const TFrage& f = z.fragen[zeile];
    if (f.fragetyp == ft_keiner)
        return spalte == sp_nummer && !beschreibung ? std::to_string(zeile) : "";
    switch (spalte) {
    case sp_nummer:
        return beschreibung ? "" : std::to_string(zeile);
    case sp_frage:
        if (!beschreibung) return Sprechtext(f);
        if (z.ausgewertet)
            return OhnePunkt(SprechLoesung(f)) + "; " + Punkte(f) + "; " +
                   BewertungsText(BewertungVon(f));
        return "Frage " + std::to_string(zeile) + ". " + Formen(f);
    case sp_antwort:
        return z.ausgewertet && !beschreibung ? SprichTerm(f.ausgabetext) : "";
    case sp_punkte:
        return z.ausgewertet && !beschreibung ? Punkte(f) : "";
    case sp_ampel:
        if (beschreibung) return f.nachlernen ? "Ein Klick öffnet Nachlernmaterial." : "";
        return z.ausgewertet ? BewertungsText(BewertungVon(f)) : "noch nicht ausgewertet";
    }
    return {};
}

std::string Auswertungsansage(const TZustand& z, int punkte) {
    int moeglich = 0, richtig = 0, teilweise = 0;
    for (int i = 1; i <= z.Anzahl(); ++i) {
        const TFrage& f = z.fragen[i];
        moeglich += f.punkte;
        const TBewertung b = BewertungVon(f);
        richtig += b == TBewertung::richtig ? 1 : 0;
        teilweise += b == TBewertung::teilweise ? 1 : 0;
    }
    return "Auswertung: " + std::to_string(punkte) + " von " + std::to_string(moeglich) +
           " Punkten; " + std::to_string(richtig) + " von " + std::to_string(z.Anzahl()) +
           " Fragen richtig, " + std::to_string(teilweise) + " teilweise.";
}
