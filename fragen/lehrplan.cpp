// Lehrplan und Übungsarten: die Jahrgangs- und Thementabellen als Daten, die
// Auswahl aus den Kürzeln einer Auswahldatei und der Anzeigetext der Übungsart.
#include "fragen/lehrplan.h"

#include <array>
#include <utility>

#include "fragen/katalog.h"
#include "fragen/typtabelle.h"
#include "fragen/version.h"

// Decides which question types belong to a school year, a topic or a list of codes, and draws a
// type from such a list. Years and topics are written down as type lists and closed ranges; on
// first use they are unfolded into static lookup tables, one with year limits per type and one
// with a type list per topic, which later calls only read. Code lists are matched through the
// catalogue on each call instead, because they come from the caller.
const char* const AuswahlVersionszeile = Versionstext;

namespace {

// One rule of the year table: either a list of types or a closed type range, valid from the first
// to the last year inclusive. An empty list is the signal to use the range.
struct Jahrgangsbereich {
    std::vector<TFrageTyp> typen; // einzelne Typen; leer: der Bereich
    TTypbereich bereich;
    int ab, bisJahr; // Jahrgänge
};

// The list must not be empty: Grenzen would otherwise fall back to the range, and ft_keiner lies
// one past the last slot of its arrays.
Jahrgangsbereich Einzeln(std::vector<TFrageTyp> typen, int ab, int bisJahr) {
    return {std::move(typen), {ft_keiner, ft_keiner}, ab, bisJahr};
}
Jahrgangsbereich Bereich(TTypbereich bereich, int ab, int bisJahr) {
    return {{}, bereich, ab, bisJahr};
}

// Welcher Typ in welchen Jahrgängen geübt wird. Beim Kopfrechnen kommen die kleinen
// Zahlen früher dran als die großen, Teilen mit Rest (r) zuletzt.
const std::vector<Jahrgangsbereich>& Jahrgangstabelle() {
    static const std::vector<Jahrgangsbereich> tabelle = {
        Einzeln(
            {ft_add1v, ft_add1r, ft_add1vu, ft_add1ru, ft_sub1v, ft_sub1r, ft_sub1vu, ft_sub1ru}, 2,
            7),
        Einzeln(
            {ft_add2v, ft_add2r, ft_add2vu, ft_add2ru, ft_sub2v, ft_sub2r, ft_sub2vu, ft_sub2ru}, 3,
            7),
        Einzeln({ft_mult1v, ft_mult1r, ft_mult1vu, ft_mult1ru, ft_div1v, ft_div2v, ft_div1vu,
                 ft_div2vu},
                3, 8),
        Einzeln({ft_mult2v, ft_mult2r, ft_mult2vu, ft_mult2ru, ft_div1r, ft_div1ru}, 4, 8),
        Einzeln({ft_div2r, ft_div2ru}, 5, 8),
        Bereich(FamilienBereich(fa_bruch), 7, 11),
        Bereich(FamilienBereich(fa_ganzzahl), 8, 11),
        Bereich({ft_proz1v, ft_proz2}, 7, 10),
        Bereich({ft_dreisatz1, ft_dreisatz1}, 7, 13),
        Bereich({ft_gerade1v, ft_pythagor5}, 9, 13),
        Bereich(FamilienBereich(fa_gleichungssystem), 8, 13),
        Bereich({ft_verhgleich1, ft_trigon12}, 10, 13),
        Bereich({ft_sinfkt1, ft_expfkt4}, 11, 13),
        Bereich(FamilienBereich(fa_aequivalenz), 8, 13),
        Bereich(FamilienBereich(fa_vieta), 9, 13),
        Bereich(FamilienBereich(fa_ableitung), 11, 13),
        Bereich(FamilienBereich(fa_integral), 12, 13),
    };
    return tabelle;
}

struct JahrgangsGrenzen {
    std::array<int, AnzahlTypen> ab{}, bis{};
};

// Turns the rules into one pair of years per type, so that a check costs two array reads. The
// table is built once, on the first call.
const JahrgangsGrenzen& Grenzen() {
    static const JahrgangsGrenzen g = [] {
        JahrgangsGrenzen r;
        // Start values that no year can satisfy (at least 99 and at most -1), so a type without a
        // rule is not offered in any year.
        r.ab.fill(99);
        r.bis.fill(-1);
        for (const auto& b : Jahrgangstabelle()) {
            // A copy, because a range is unfolded into it below while the table itself stays
            // const.
            std::vector<TFrageTyp> typen = b.typen;
            if (typen.empty())
                for (int t = b.bereich.von; t <= b.bereich.bis; ++t)
                    typen.push_back(static_cast<TFrageTyp>(t));
            for (int t : typen) {
                // A type holds a single span of years. If two rules name the same type, the later
                // one replaces the earlier one; the spans are not merged.
                r.ab[t] = b.ab;
                r.bis[t] = b.bisJahr;
            }
        }
        return r;
    }();
    return g;
}

// A topic has no number of its own: its place in the table plus 1 is the number, so moving an
// entry changes what a stored topic number means. It may have several ranges, both ends included.
struct Thema {
    const char* name;
    std::vector<TTypbereich> bereiche;
};

TTypbereich F(TFamilie familie) {
    return FamilienBereich(familie);
}

const std::array<Thema, AnzahlThemen>& Thementabelle() {
    static const std::array<Thema, AnzahlThemen> tabelle = {{
        {"Grundrechenarten", {F(fa_grundrechnen)}},
        {"Bruchrechnung", {F(fa_bruch)}},
        {"Ganze Zahlen", {F(fa_ganzzahl)}},
        {"Prozentrechnung", {{ft_proz1v, ft_proz2}}},
        {"Dreisatz", {{ft_dreisatz1, ft_dreisatz1}}},
        {"Geradengleichungen", {F(fa_gerade)}},
        {"Äquivalenzumformungen", {F(fa_aequivalenz)}},
        {"Produkte von Summen", {{ft_prodsum1v, ft_binform2r}}},
        {"Binomische Formeln", {{ft_binform1v, ft_binform3r}}},
        {"Quadratische Gleichungen", {F(fa_vieta)}},
        {"Wurzelrechnung", {F(fa_wurzel)}},
        {"Rechtwinkliges Dreieck", {F(fa_pythagoras)}},
        {"Trigonometrie", {F(fa_trigonometrie)}},
        {"Gleichungssysteme", {F(fa_gleichungssystem)}},
        {"Verhältnisgleichungen", {F(fa_verhaeltnis)}},
        {"Strahlensätze", {F(fa_strahlensatz)}},
        {"Wahrscheinlichkeitsbäume", {F(fa_baum)}},
        {"Vierfeldertafeln/W'bäume", {{ft_wbaum1, ft_vierfelder4}}},
        {"Potenzrechnung", {F(fa_potenz)}},
        {"Potenzfunktionen", {F(fa_potenzfunktion)}},
        {"Sinusfunktionen", {F(fa_sinusfunktion)}},
        {"Exponentialfunktionen", {F(fa_expfunktion)}},
        {"Ab- und aufleiten I", {{ft_ableit1v, ft_ableit2r}, {ft_ableit6, ft_ableit7}}},
        {"Ab- und aufleiten II", {F(fa_ableitung)}},
        {"Integralrechnung I", {F(fa_integral)}},
    }};
    return tabelle;
}

} // namespace

std::string ThemaName(int thema) {
    if (thema < 1 || thema > AnzahlThemen) return "- nichts -";
    return Thementabelle()[thema - 1].name;
}

// Only an unknown type number is reported. A type that merely belongs to other years returns false
// silently, since ZieheJahrgangsTyp rejects such draws as a matter of course. The range check must
// come first, as the number is then used as an index.
bool FrageImJahrgang(int typ, int jahrgang, Meldungen* meldungen) {
    if (typ < 0 || typ >= AnzahlTypen) {
        if (meldungen) meldungen->Zeige("+++ Aufgabenart \"" + TypCode(typ) + "\" nicht gefunden");
        return false;
    }
    return jahrgang >= Grenzen().ab[typ] && jahrgang <= Grenzen().bis[typ];
}

// The returned reference points into a static table and stays valid after the call. Slot 0 is
// never filled and serves as the empty list for topic numbers out of range; ErzeugeFrage then
// keeps its preset type.
const std::vector<TFrageTyp>& TypenImThema(int thema) {
    static const std::array<std::vector<TFrageTyp>, AnzahlThemen + 1> listen = [] {
        std::array<std::vector<TFrageTyp>, AnzahlThemen + 1> l;
        for (int i = 0; i < AnzahlThemen; ++i)
            for (auto [von, bis] : Thementabelle()[i].bereiche)
                for (int t = von; t <= bis; ++t) l[i + 1].push_back(static_cast<TFrageTyp>(t));
        return l;
    }();
    if (thema < 1 || thema > AnzahlThemen) return listen[0];
    return listen[thema];
}

bool FrageImThema(int typ, int thema) {
    for (TFrageTyp t : TypenImThema(thema))
        if (t == typ) return true;
    return false;
}

// Compares code texts exactly, including case. Without a code list nothing is selected, whereas
// TypAusAuswahl falls back to ft_add1v.
bool FrageInAuswahl(int typ, const TAuswahlCodes& codes) {
    if (!codes) return false;
    const std::string code = TypCode(typ);
    for (const auto& c : *codes)
        if (c == code) return true;
    return false;
}

// Draws with equal chances among the types named in the list. A code listed twice marks the same
// slot and so gains no extra weight, and unknown codes are ignored as long as one known code
// remains.
TFrageTyp TypAusAuswahl(const TAuswahlCodes& codes, const std::string& spezname, Zufall& zufall,
                        Meldungen* meldungen) {
    if (!codes) return ft_add1v;
    // The extra slot takes ft_keiner (201), which TypAusCode returns for an unknown code; the draw
    // below stays under 201 and never reaches it.
    std::array<bool, AnzahlTypen + 1> markiert{};
    bool irgendeiner = false;
    for (const auto& c : *codes) {
        TFrageTyp t = TypAusCode(c);
        markiert[t] = true;
        if (t != ft_keiner) irgendeiner = true;
    }
    // Without this exit the loop below would never end, because no drawable type would be marked.
    if (!irgendeiner) {
        if (meldungen)
            meldungen->Zeige("+++ Auswahl \"" + spezname +
                             "\" enthält eine unbekannte Aufgabenart");
        return ft_add1v;
    }
    // Draws over all types until a marked one comes up. With 3 marked types out of 201 this takes
    // 67 draws on average, so the number of draws used varies from call to call.
    for (;;) {
        int t = zufall.Random(AnzahlTypen);
        if (markiert[t]) return static_cast<TFrageTyp>(t);
    }
}

std::string BetriebName(const TBetrieb& betrieb) {
    switch (betrieb.art) {
    case tm_basis:
        return ThemaName(betrieb.thema);
    case tm_jahrgang:
        return std::to_string(betrieb.jahrgang);
    case tm_spezial: {
        // The name is cut at the first ".auswahl": "Test.auswahl" shows as "Test", and a name
        // without that ending part gives an empty text.
        auto p = betrieb.spezname.find(".auswahl");
        return p == std::string::npos ? std::string() : betrieb.spezname.substr(0, p);
    }
    }
    return {};
}
