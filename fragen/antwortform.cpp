// Die Regeltabelle der Antworten: je Typ Vergleich und Form der Felder, dazu
// die Hinweistexte je Form. Die Auswertung liest den Vergleich von hier.
#include "fragen/antwortform.h"

#include <array>

#include "fragen/frage.h"

namespace {

using V = Vergleich;
using F = Antwortform;

// A run of type numbers, both ends included, that share one rule. Rows name only the first and
// last type, so what lies between follows from the numbering of the ft_ constants.
struct Bereich {
    int von, bis;
    Antwortregel regel;
};

// Leaves feld2 at keine, which is what makes AntwortHinweis and AntwortKurz return an empty text
// for field 2 of such a type.
constexpr Antwortregel Eins(V v, F f) {
    return {v, f, F::keine, false};
}
// Two answers with fixed places: the first form belongs to field 1 and the second to field 2, and
// the two may differ, as in a whole number beside a value with two places.
constexpr Antwortregel Zwei(V v, F f1, F f2) {
    return {v, f1, f2, false};
}
// Takes a single form because either solution may stand in either field, so both fields must give
// the same hint.
constexpr Antwortregel Egal(V v, F f) {
    return {v, f, f, true};
}

// Die Formen sind die, in denen die Erzeuger die erwarteten Antworten schreiben:
// gerundete Werte mit ihren Stellen, Brüche ungekürzt als Zähler/Nenner. Der Vergleich
// ist für alle Typen bis zu den Äquivalenzumformungen der auf 0,01, für Vieta und die
// späteren Ableitungen und Integrale der genaue, für die ersten Ableitungen der von Termen.
constexpr Bereich bereiche[] = {
    {ft_add1v, ft_div2ru, Eins(V::Zahl, F::GanzeZahl)},
    {ft_bruchadd1v, ft_bruchdiv1r, Eins(V::Zahl, F::Bruch)},
    {ft_gembruchv, ft_gembruchr, Zwei(V::Zahl, F::GanzeZahl, F::GanzeZahl)},
    {ft_ganzzadd1v, ft_proz2, Eins(V::Zahl, F::GanzeZahl)},
    {ft_dreisatz1, ft_dreisatz1, Eins(V::Zahl, F::Dezimal2)},
    {ft_gerade1v, ft_gerade1v, Zwei(V::Zahl, F::Dezimal2, F::Dezimal2)},
    {ft_gerade1r, ft_prodsum1v, Zwei(V::Zahl, F::GanzeZahl, F::GanzeZahl)},
    {ft_prodsum1r, ft_prodsum1r, Egal(V::Zahl, F::GanzeZahl)},
    {ft_proddiff1v, ft_proddiff1v, Zwei(V::Zahl, F::GanzeZahl, F::GanzeZahl)},
    {ft_proddiff1r, ft_proddiff1r, Egal(V::Zahl, F::GanzeZahl)},
    {ft_binform1v, ft_binform1v, Zwei(V::Zahl, F::GanzeZahl, F::GanzeZahl)},
    {ft_binform1r, ft_binform1r, Eins(V::Zahl, F::GanzeZahl)},
    {ft_binform2v, ft_binform2v, Zwei(V::Zahl, F::GanzeZahl, F::GanzeZahl)},
    {ft_binform2r, ft_binform3v, Eins(V::Zahl, F::GanzeZahl)},
    {ft_binform3r, ft_binform3r, Egal(V::Zahl, F::GanzeZahl)},
    {ft_pythagor1, ft_pythagor4, Eins(V::Zahl, F::Dezimal1)},
    {ft_pythagor5, ft_pythagor5, Eins(V::Zahl, F::GanzeZahl)},
    {ft_lingleich1, ft_lingleich4, Zwei(V::Zahl, F::GanzeZahl, F::GanzeZahl)},
    {ft_verhgleich1, ft_strahl10, Eins(V::Zahl, F::Bruch)},
    {ft_wbaum1, ft_wbaum2, Zwei(V::Zahl, F::GanzeZahl, F::Dezimal2)},
    {ft_wbaum3, ft_wbaum3, Zwei(V::Zahl, F::GanzeZahl, F::GanzeZahl)},
    {ft_wbaum4, ft_wbaum5, Zwei(V::Zahl, F::GanzeZahl, F::Dezimal2)},
    {ft_vierfelder1, ft_vierfelder4, Zwei(V::Zahl, F::GanzeZahl, F::GanzeZahl)},
    {ft_wurzel1v, ft_wurzel2r, Eins(V::Zahl, F::GanzeZahl)},
    {ft_wurzel3v, ft_wurzel3v, Zwei(V::Zahl, F::GanzeZahl, F::GanzeZahl)},
    {ft_wurzel3r, ft_wurzel3r, Eins(V::Zahl, F::GanzeZahl)},
    {ft_wurzel4v, ft_wurzel4r, Eins(V::Zahl, F::Dezimal4)},
    {ft_wurzel5v, ft_wurzel5r4, Zwei(V::Zahl, F::GanzeZahl, F::GanzeZahl)},
    {ft_wurzel6v, ft_wurzel6r, Eins(V::Zahl, F::GanzeZahl)},
    {ft_wurzel7s, ft_wurzel7d2, Zwei(V::Zahl, F::GanzeZahl, F::GanzeZahl)},
    {ft_potenz1v, ft_potenz4r, Eins(V::Zahl, F::GanzeZahl)},
    {ft_potenz5v, ft_potenz5v, Eins(V::Zahl, F::Dezimal2)},
    {ft_potenz5r, ft_potenz7, Eins(V::Zahl, F::GanzeZahl)},
    {ft_potenz8a, ft_potenz9, Eins(V::Zahl, F::Dezimal1)},
    {ft_potenzfkt1, ft_potenzfkt4, Eins(V::Zahl, F::GanzeZahl)},
    {ft_potenzfkt5, ft_potenzfkt12, Zwei(V::Zahl, F::GanzeZahl, F::GanzeZahl)},
    {ft_trigon1, ft_trigon12, Eins(V::Zahl, F::Bruch)},
    {ft_sinfkt1, ft_sinfkt2, Eins(V::Zahl, F::Dezimal1)},
    {ft_sinfkt3, ft_sinfkt3, Eins(V::Zahl, F::GanzeZahl)},
    {ft_sinfkt4, ft_sinfkt4, Eins(V::Zahl, F::Dezimal1)},
    {ft_sinfkt5, ft_sinfkt6, Zwei(V::Zahl, F::Dezimal1, F::Dezimal1)},
    {ft_expfkt1, ft_expfkt1, Eins(V::Zahl, F::Dezimal1)},
    // 3^-1 steht ausgeschrieben als 0,333333333333333 da; auf 0,01 genau zählt es.
    {ft_expfkt2, ft_expfkt2, Eins(V::Zahl, F::Dezimal2)},
    {ft_expfkt3, ft_expfkt3, Eins(V::Zahl, F::GanzeZahl)},
    {ft_expfkt4, ft_expfkt4, Zwei(V::Zahl, F::Dezimal2, F::Dezimal1)},
    {ft_aequiv1, ft_aequiv2, Eins(V::Zahl, F::GanzeZahl)},
    {ft_aequiv3, ft_aequiv5, Egal(V::Zahl, F::GanzeZahl)},
    {ft_vieta1, ft_vieta3, Egal(V::GenaueZahl, F::GanzeZahl)},
    {ft_ableit1v, ft_ableit3r, Eins(V::Term, F::Term)},
    {ft_ableit4v, ft_ableit4v, Zwei(V::GenaueZahl, F::Bruch, F::Bruch)},
    {ft_ableit4r, ft_ableit4r, Eins(V::GenaueZahl, F::GanzeZahl)},
    {ft_ableit5v, ft_ableit5v, Zwei(V::GenaueZahl, F::BruchOderGanzeZahl, F::BruchOderGanzeZahl)},
    {ft_ableit5r, ft_ableit5r, Zwei(V::GenaueZahl, F::GanzeZahl, F::GanzeZahl)},
    {ft_ableit6, ft_integr3v, Eins(V::GenaueZahl, F::GanzeZahl)},
};

// Spreads the ranges into one entry per type, so that a lookup is a plain index. It runs during
// compilation, where a row reaching past the end of the array stops the build instead of writing
// out of bounds.
constexpr std::array<Antwortregel, AnzahlTypen + 1> BaueTabelle() {
    std::array<Antwortregel, AnzahlTypen + 1> t{}; // ft_keiner: genau, kein Feld
    for (const Bereich& b : bereiche)
        for (int typ = b.von; typ <= b.bis; ++typ) t[typ] = b.regel;
    // The ranges fill 0 to AnzahlTypen-1, so the extra last entry keeps the defaults of
    // Antwortregel.
    return t;
}

// Lives as long as the program, which is why AntwortregelVon can hand out references into it.
constexpr auto tabelle = BaueTabelle();

// Jeder Typ steht in genau einem Bereich, lückenlos und in Reihenfolge.
constexpr bool BereicheLueckenlos() {
    // The type number at which the next range has to begin. It starts at 0 because the first type
    // must be covered too.
    int naechster = 0;
    for (const Bereich& b : bereiche) {
        // One comparison finds both gaps and overlaps: after a range 0 to 3 the next must start at
        // 4, so a start at 5 or at 3 fails. The second condition rejects a range whose ends are
        // swapped.
        if (b.von != naechster || b.bis < b.von) return false;
        naechster = b.bis + 1;
    }
    // After the last row this is its end plus one, so a type added behind the last range without a
    // row of its own is noticed here.
    return naechster == AnzahlTypen;
}
// Makes a forgotten or doubled type a compile error. Without it a missed type would silently get
// the default rule, with exact comparison and no field.
static_assert(BereicheLueckenlos());

} // namespace

// A const pointer at namespace scope would normally be visible in this source file only; the
// extern declaration in the header is what lets other files link to it.
const char* const HinweisReihenfolgeEgal = "beide Lösungen, Reihenfolge egal";

const Antwortregel& AntwortregelVon(int typ) {
    // The value AnzahlTypen itself passes, since the table has one entry more than there are
    // types. Anything outside falls back to the ft_keiner entry, so callers get a valid reference
    // for every int.
    if (typ < 0 || typ > AnzahlTypen) return tabelle[ft_keiner];
    return tabelle[typ];
}

// A result of 0 does not by itself mean a whole number, because fractions, terms and keine end up
// in the default branch as well. Callers that need the difference must look at the form.
int Nachkommastellen(Antwortform form) {
    switch (form) {
    case F::Dezimal1:
        return 1;
    case F::Dezimal2:
        return 2;
    case F::Dezimal4:
        return 4;
    default:
        return 0;
    }
}

// The switch lists each form and has no default, so a compiler that warns about unhandled enum
// values can point out a newly added form. FormKurz is built the same way and has to be extended
// along with it.
std::string FormHinweis(Antwortform form) {
    switch (form) {
    case F::GanzeZahl:
        return "ganze Zahl";
    case F::Dezimal1:
        return "Zahl, auf 1 Stelle genau";
    case F::Dezimal2:
        return "Zahl, auf 2 Stellen genau";
    case F::Dezimal4:
        return "Zahl, auf 4 Stellen genau";
    case F::Bruch:
        return "Bruch, z. B. 3/4";
    case F::BruchOderGanzeZahl:
        return "Bruch oder ganze Zahl";
    case F::Term:
        return "Term, z. B. 2x^2";
    case F::keine:
        // Leaves the switch for the empty text at the end, which AntwortHinweis takes as the sign
        // that the field expects nothing.
        break;
    }
    return {};
}

std::string FormKurz(Antwortform form) {
    switch (form) {
    case F::GanzeZahl:
        return "ganz";
    case F::Dezimal1:
        return "0,0";
    case F::Dezimal2:
        return "0,00";
    case F::Dezimal4:
        return "0,0000";
    // Both fraction forms share one short text, so the permission to write a whole number appears
    // only in the longer FormHinweis.
    case F::Bruch:
    case F::BruchOderGanzeZahl:
        return "z/n";
    case F::Term:
        return "Term";
    case F::keine:
        break;
    }
    return {};
}

// Any value of feld other than 2 is treated as field 1, here and in AntwortHinweis.
std::string AntwortKurz(int typ, int feld) {
    const Antwortregel& r = AntwortregelVon(typ);
    return FormKurz(feld == 2 ? r.feld2 : r.feld1);
}

std::string AntwortHinweis(int typ, int feld) {
    const Antwortregel& r = AntwortregelVon(typ);
    const std::string form = FormHinweis(feld == 2 ? r.feld2 : r.feld1);
    // The empty form is tested first so that a field without an answer never shows the addition
    // alone. For ft_vieta1 both fields give "ganze Zahl; beide Lösungen, Reihenfolge egal", while
    // ft_pythagor5 gives "ganze Zahl" for field 1 and nothing for field 2.
    if (form.empty() || !r.reihenfolgeEgal) return form;
    return form + "; " + HinweisReihenfolgeEgal;
}
