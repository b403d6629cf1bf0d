// Was eine Zelle des Blatts zeigt und vorliest.
#include "ablauf/zellansicht.h"

#include <algorithm>
#include <cstdlib>
#include <vector>

#include "fragen/antwortform.h"
#include "fragen/sprechtext.h"
#include "zeichnen/zeichnen.h"

namespace {

// Indexed by TBlattspalte, like GemalteKopftexte below: a new or moved column must change the enum
// and both arrays together.
const char* const Kopftexte[] = {"Nummer", "Frage", "Antwort", "Punkte", "Status"};
// Was das Gitter über die Spalten schreibt; die Nummernspalte bleibt leer.
const char* const GemalteKopftexte[] = {"", "Frage", "Antwort", "Punkte", " "};

std::string Punkte(const TFrage& f) {
    return std::to_string(f.punkte2) + " von " + std::to_string(f.punkte) + " Punkten";
}

// "Lösung: fünf Viertel." ohne den Schlusspunkt, damit Punkte und Status folgen können.
std::string OhnePunkt(std::string s) {
    if (!s.empty() && s.back() == '.') s.pop_back();
    return s;
}

// The second form is named only when the question has exactly two input fields.
std::string Formen(const TFrage& f) {
    std::string s = "Antwort 1: " + AntwortHinweis(f.fragetyp, 1);
    if (f.einganzahl == 2) s += "; Antwort 2: " + AntwortHinweis(f.fragetyp, 2);
    return s;
}

} // namespace

// The order matters: geschafft decides first, whatever the points, and points count as partly
// right only without it.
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
        // falsch shares the return after the switch, so a value outside the enum also comes out
        // red.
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
    // The header is settled before blattDa is checked, so it appears even when no sheet exists
    // yet.
    if (zeile == 0) {
        if (spalte == sp_nummer) return {Art::kopf, "", {}};
        return {Art::kopf, GemalteKopftexte[spalte], {}};
    }
    // Questions count from 1 up to and including Anzahl(); this test must stay ahead of the access
    // to z.fragen.
    if (zeile < 0 || zeile > z.Anzahl() || !z.blattDa) return {};
    const TFrage& f = z.fragen[zeile];
    switch (spalte) {
    case sp_nummer:
        return {Art::nummer, std::to_string(zeile), {}};
    case sp_frage:
        return {Art::frage, "", {}};
    case sp_antwort:
        // Only the kind is passed on for a solution, with no text; before evaluation the cell is
        // leer.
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

// Name and description are two separate readings of the same cell. Outside the sheet, and where a
// column has nothing to say, the result is empty.
std::string ZellVorlesetext(const TZustand& z, int spalte, int zeile, bool beschreibung) {
    if (spalte < 0 || spalte >= BlattSpalten) return {};
    if (zeile == 0) return beschreibung ? std::string() : Kopftexte[spalte];
    if (zeile < 1 || zeile > z.Anzahl()) return {};
    const TFrage& f = z.fragen[zeile];
    // A row without a question type still reads its number; the other cells stay silent, so no
    // later case handles ft_keiner.
    if (f.fragetyp == ft_keiner)
        return spalte == sp_nummer && !beschreibung ? std::to_string(zeile) : "";
    switch (spalte) {
    case sp_nummer:
        return beschreibung ? "" : std::to_string(zeile);
    case sp_frage:
        if (!beschreibung) return Sprechtext(f);
        // After evaluation the description gives the result instead of the expected answer forms,
        // for example "Lösung: fünf Viertel; 1 von 2 Punkten; teilweise richtig".
        if (z.ausgewertet)
            return OhnePunkt(SprechLoesung(f)) + "; " + Punkte(f) + "; " +
                   BewertungsText(BewertungVon(f));
        return "Frage " + std::to_string(zeile) + ". " + Formen(f);
    case sp_antwort:
        return z.ausgewertet && !beschreibung ? SprichTerm(f.ausgabetext) : "";
    case sp_punkte:
        return z.ausgewertet && !beschreibung ? Punkte(f) : "";
    case sp_ampel:
        // The hint about the click depends on nachlernen alone, not on whether the sheet has been
        // evaluated.
        if (beschreibung) return f.nachlernen ? "Ein Klick öffnet Nachlernmaterial." : "";
        return z.ausgewertet ? BewertungsText(BewertungVon(f)) : "noch nicht ausgewertet";
    }
    return {};
}

// The points reached come from the caller and are not added up here; only the possible points and
// the ratings are gathered from the questions. Three questions worth 2 points each, one right, one
// partly right and one wrong, with punkte = 3, give "3 von 6 Punkten; 1 von 3 Fragen richtig, 1
// teilweise."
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
