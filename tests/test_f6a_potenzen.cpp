// Potenzrechnung, Typen 127 bis 141: abgespielte Ziehungen und 10.000 Fragen je
// Typ, deren Antworten aus den Zahlen der Fragetexte nachgerechnet werden.
#include <gtest/gtest.h>
#include <regex>

#include "fragen/erzeugen.h"
#include "fragen/katalog.h"
#include "fragen/zahltext.h"
#include "fragen_testhilfe.h"
#include "werkzeug_lauf.h"

// Power questions are tested from two sides: fixed draws with known texts, and 10,000 generated
// questions per type whose answers are recomputed. The replay tables feed chosen draws to the
// generator and compare its texts with literals. The bulk test sends each question through
// PruefePotenz, which turns the texts back into whole numbers and works in integers, so rounding
// plays no part. A malformed number raises an exception in Zahl, and the bulk loop counts that as
// a wrong question. The replay tests set the decimal separator before anything is generated,
// because some texts depend on it.
TEST(F6aPotenzen, AbgespielteBeispiele) {
    TrennerWiederherstellen t;
    SetzeDezimaltrenner(',');
    // Each draw is a pair of range and drawn value, and the expected texts show the offset: {10,
    // 9} gives base 11 (value + 2), {20, 7} gives exponent -3 in the negative types (value - 10),
    // and {9, 1} gives exponent -1 (value - 2).
    SpieleAb({
        // Gleiche Basis: b, dann m, dann n; Bereichsenden 0..19 und -10..9.
        {.name = "potenz1v: 2 0 19 -> 19",
         .typ = ft_potenz1v,
         .ziehungen = {{10, 0}, {20, 0}, {20, 19}},
         .text1 = "2",
         .text2 = "0",
         .text3 = "19",
         .text4 = "",
         .antwort1 = "19",
         .antwort2 = "",
         .ausgabe = "19"},
        {.name = "potenz1r: 11 5 3 -> -2",
         .typ = ft_potenz1r,
         .ziehungen = {{10, 9}, {20, 5}, {20, 3}},
         .text1 = "11",
         .text2 = "5",
         .text3 = "3",
         .text4 = "",
         .antwort1 = "-2",
         .antwort2 = "",
         .ausgabe = "-2"},
        {.name = "potenz2v: 3 -10 9 -> -1",
         .typ = ft_potenz2v,
         .ziehungen = {{10, 1}, {20, 0}, {20, 19}},
         .text1 = "3",
         .text2 = "-10",
         .text3 = "9",
         .text4 = "",
         .antwort1 = "-1",
         .antwort2 = "",
         .ausgabe = "-1"},
        {.name = "potenz2r: 5 -3 4 -> 7",
         .typ = ft_potenz2r,
         .ziehungen = {{10, 3}, {20, 7}, {20, 14}},
         .text1 = "5",
         .text2 = "-3",
         .text3 = "4",
         .text4 = "",
         .antwort1 = "7",
         .antwort2 = "",
         .ausgabe = "7"},
        {.name = "potenz3v: 7 4 12 -> -8",
         .typ = ft_potenz3v,
         .ziehungen = {{10, 5}, {20, 4}, {20, 12}},
         .text1 = "7",
         .text2 = "4",
         .text3 = "12",
         .text4 = "",
         .antwort1 = "-8",
         .antwort2 = "",
         .ausgabe = "-8"},
        {.name = "potenz3r: 7 12 4 -> 8",
         .typ = ft_potenz3r,
         .ziehungen = {{10, 5}, {20, 12}, {20, 4}},
         .text1 = "7",
         .text2 = "12",
         .text3 = "4",
         .text4 = "",
         .antwort1 = "8",
         .antwort2 = "",
         .ausgabe = "8"},
        {.name = "potenz4v: 2 -10 9 -> -19",
         .typ = ft_potenz4v,
         .ziehungen = {{10, 0}, {20, 0}, {20, 19}},
         .text1 = "2",
         .text2 = "-10",
         .text3 = "9",
         .text4 = "",
         .antwort1 = "-19",
         .antwort2 = "",
         .ausgabe = "-19"},
        {.name = "potenz4r: 10 9 -10 -> 19",
         .typ = ft_potenz4r,
         .ziehungen = {{10, 8}, {20, 19}, {20, 0}},
         .text1 = "10",
         .text2 = "9",
         .text3 = "-10",
         .text4 = "",
         .antwort1 = "19",
         .antwort2 = "",
         .ausgabe = "19"},
        // Zehnerpotenzen: 0,1 in einfacher Genauigkeit wird wieder 0.10.
        {.name = "potenz5v: -1 -> 0.10",
         .typ = ft_potenz5v,
         .ziehungen = {{9, 1}},
         .text1 = "-1",
         .text2 = "",
         .text3 = "",
         .text4 = "",
         .antwort1 = "0.10",
         .antwort2 = "",
         .ausgabe = "0,10"},
        {.name = "potenz5v: -2 -> 0.01",
         .typ = ft_potenz5v,
         .ziehungen = {{9, 0}},
         .text1 = "-2",
         .text2 = "",
         .text3 = "",
         .text4 = "",
         .antwort1 = "0.01",
         .antwort2 = "",
         .ausgabe = "0,01"},
        Einfach("potenz5v: 0 -> 1", ft_potenz5v, {{9, 2}}, "0", "1"),
        Einfach("potenz5v: 6 -> 1000000", ft_potenz5v, {{9, 8}}, "6", "1000000"),
        Einfach("potenz5r: 0,01 -> -2", ft_potenz5r, {{9, 0}}, "0,01", "-2"),
        Einfach("potenz5r: 0,10 -> -1", ft_potenz5r, {{9, 1}}, "0,10", "-1"),
        Einfach("potenz5r: 1000000 -> 6", ft_potenz5r, {{9, 8}}, "1000000", "6"),
        Einfach("potenz6: 1/10 -> -1", ft_potenz6, {{6, 0}}, "1/10", "-1"),
        Einfach("potenz6: 1/1000000 -> -6", ft_potenz6, {{6, 5}}, "1/1000000", "-6"),
        Einfach("potenz7: 0,1 -> -1", ft_potenz7, {{6, 0}}, "0,1", "-1"),
        Einfach("potenz7: 0,001 -> -3", ft_potenz7, {{6, 2}}, "0,001", "-3"),
        Einfach("potenz7: 0,000001 -> -6", ft_potenz7, {{6, 5}}, "0,000001", "-6"),
        // Halbzahlige Exponenten.
        Einfach("potenz8a: 1 -> 1,5", ft_potenz8a, {{6, 0}}, "1", "1,5"),
        Einfach("potenz8b: 6 -> 6,5", ft_potenz8b, {{6, 5}}, "6", "6,5"),
        Einfach("potenz9: 1 -> 0,5", ft_potenz9, {{6, 0}}, "1", "0,5"),
        Einfach("potenz9: 6 -> 5,5", ft_potenz9, {{6, 5}}, "6", "5,5"),
    });
}

// Die festen Texte mit Komma hängen nicht vom System ab, die Dezimaltexte schon.
TEST(F6aPotenzen, DezimalpunktSystem) {
    TrennerWiederherstellen t;
    SetzeDezimaltrenner('.');
    // The same draw gives "0,10" in the comma test above, so this text must not be built with the
    // current separator.
    EXPECT_EQ(Erzeuge(ft_potenz5r, {{9, 1}}).fragetext1, "0,10");
    EXPECT_EQ(Erzeuge(ft_potenz7, {{6, 5}}).fragetext1, "0,000001");
    // Answer and solution text differ on purpose: the answer keeps its point and the solution its
    // comma, whichever separator is set.
    TFrage f = Erzeuge(ft_potenz5v, {{9, 1}});
    EXPECT_EQ(f.antwtext1, "0.10");
    EXPECT_EQ(f.ausgabetext, "0,10");
    // Draw 2 stands for n = 3, hence 3.5; this answer does follow the separator, unlike the texts
    // checked above it.
    EXPECT_EQ(Erzeuge(ft_potenz8a, {{6, 2}}).antwtext1, "3.5");
}

namespace {

// The whole text must match before std::stoll sees it, since stoll alone would skip leading blanks
// and read "12abc" as 12. Empty text and a leftover separator throw. Leading zeros are accepted,
// which IstZehnerpotenz needs for "001".
long long Zahl(const std::string& s) {
    static const std::regex ganz(R"(-?\d+)");
    if (!std::regex_match(s, ganz)) throw std::runtime_error("keine ganze Zahl: \"" + s + "\"");
    return std::stoll(s);
}
// Zero and negative n give 1. The result fits a long long up to n = 18; the callers here stay at 6
// or below because they check the exponent range first.
long long Zehn(long long n) {
    long long z = 1;
    while (n-- > 0) z *= 10;
    return z;
}
// Both ends belong to the range.
bool In(long long x, long long a, long long b) {
    return a <= x && x <= b;
}

// Ist der Text genau 10^e, mit d Nachkommastellen und dem Trennzeichen?
bool IstZehnerpotenz(const std::string& s, long long e, int d, char trenner) {
    std::size_t p = s.find(trenner);
    // Counts the characters after the separator; a text without one has 0 places.
    int stellen = p == std::string::npos ? 0 : static_cast<int>(s.size() - p - 1);
    // The form counts as well as the value: "0,1" fails for d = 2 although it equals 10^-1.
    if (stellen != d) return false;
    // Dropping the separator scales the value by 10^d, so "0.10" becomes "010" and then 10. A
    // separator other than the expected one stays in the text and makes Zahl throw.
    long long ziffern = Zahl(p == std::string::npos ? s : s.substr(0, p) + s.substr(p + 1));
    // ziffern / 10^d == 10^e
    return e >= 0 ? ziffern == Zehn(e + d) : ziffern * Zehn(-e) == Zehn(d);
}

// Returns false for a wrong question but may also throw through Zahl, so callers have to handle
// both outcomes.
bool PruefePotenz(int t, const Json& f) {
    const std::string t1 = f["fragetext1"].Text(), a1 = f["antwtext1"].Text();
    const std::string aus = f["ausgabetext"].Text();
    // These two fields stay empty for every type handled here; the later branches add further
    // fields to the condition.
    bool rest = f["antwtext2"].Text().empty() && f["fragetext4"].Text().empty();
    // Relies on the order of the type constants: the eight types with a common base must come
    // before the remaining ones.
    if (t <= ft_potenz4r) {
        const bool negativ =
            t == ft_potenz2v || t == ft_potenz2r || t == ft_potenz4v || t == ft_potenz4r;
        long long b = Zahl(t1), m = Zahl(f["fragetext2"].Text()), n = Zahl(f["fragetext3"].Text());
        // Both ranges hold 20 values, matching the draws of {20, w}. They apply to m and n only; a
        // computed exponent may lie outside, such as -10 - 9 = -19.
        long long von = negativ ? -10 : 0, bis = negativ ? 9 : 19;
        long long x = Zahl(a1);
        bool richtig;
        // The base cancels out, so comparing exponents is enough. In the v types x is the exponent
        // of the result; in the r types x is the missing one, so 5, -3, 4 with answer 7 is checked
        // as -3 + 7 = 4.
        switch (t) {
        case ft_potenz1v:
        case ft_potenz2v:
            richtig = m + n == x;
            break; // b^m · b^n = b^x
        case ft_potenz1r:
        case ft_potenz2r:
            richtig = m + x == n;
            break; // b^m · b^x = b^n
        case ft_potenz3v:
        case ft_potenz4v:
            richtig = m - n == x;
            break; // b^m : b^n = b^x
        // Only potenz3r and potenz4r get here, because the enclosing condition admits no other
        // types: 7, 12, 4 with answer 8 gives 12 - 8 = 4.
        default:
            richtig = m - x == n;
            break; // b^m : b^x = b^n
        }
        return rest && richtig && In(b, 2, 11) && In(m, von, bis) && In(n, von, bis) && aus == a1;
    }
    // The remaining types put their whole question into the first text.
    rest = rest && f["fragetext2"].Text().empty() && f["fragetext3"].Text().empty();
    std::smatch g;
    switch (t) {
    case ft_potenz5v: {
        long long e = Zahl(t1);
        std::string komma = a1;
        PunktZuKomma(komma);
        // The range check stands before IstZehnerpotenz so that Zehn gets small exponents only.
        // Negative exponents need exactly two places ("0.10"), the others none ("1000000").
        return rest && In(e, -2, 6) && IstZehnerpotenz(a1, e, e < 0 ? 2 : 0, '.') && aus == komma;
    }
    // The reverse of potenz5v: the exponent comes from the answer, and the power in the question
    // must carry a comma.
    case ft_potenz5r: {
        long long e = Zahl(a1);
        return rest && In(e, -2, 6) && IstZehnerpotenz(t1, e, e < 0 ? 2 : 0, ',') && aus == a1;
    }
    case ft_potenz6: {
        // The group holds the zeros, and their number is the exponent: "1/1000000" gives 6. At
        // least one zero is required, so "1/1" is refused.
        static const std::regex bruch(R"(1/1(0+))");
        if (!std::regex_match(t1, g, bruch)) return false;
        long long n = static_cast<long long>(g[1].length());
        return rest && In(n, 1, 6) && Zahl(a1) == -n && aus == a1;
    }
    case ft_potenz7: {
        static const std::regex klein(R"(0,(0*)1)");
        if (!std::regex_match(t1, g, klein)) return false;
        // The place of the 1 is one more than the zeros between comma and 1: "0,001" has two, so n
        // = 3, and "0,1" has none, so n = 1.
        long long n = static_cast<long long>(g[1].length()) + 1;
        return rest && In(n, 1, 6) && Zahl(a1) == -n && aus == a1;
    }
    default: { // x^n · √x = x^(n + 0,5), x^n : √x = x^(n - 0,5)
        // One digit before the comma is enough, as n is at most 6 and the largest answer is "6,5".
        // The pattern insists on a comma, so the questions must come from a run that uses it.
        static const std::regex halb(R"((\d),5)");
        long long n = Zahl(t1);
        if (!std::regex_match(a1, g, halb)) return false;
        long long ganzteil = Zahl(g[1]);
        // Dividing by the root takes half off, which lowers the whole part by one: n = 6 gives
        // "5,5". Multiplying keeps it: n = 6 gives "6,5".
        return rest && In(n, 1, 6) && ganzteil == (t == ft_potenz9 ? n - 1 : n) && aus == a1;
    }
    }
}

} // namespace

TEST(F6aPotenzen, ZehntausendFragenJeTyp) {
    FuerJedenTyp(Typen(ft_potenz1v, ft_potenz9), [&](int t) {
        auto fragen = ZehntausendFragen(t, 600 + t);
        // An empty list would pass the loop without an error, so the size is asserted first; a
        // failure leaves the lambda for this type.
        ASSERT_EQ(fragen.size(), 10000u);
        int fehler = 0;
        for (const auto& f : fragen) {
            bool gut =
                f["typnummer"].Ganz() == t && Typzeilenfehler(f).empty() && !f["nachlernen"].Wahr();
            // Catching inside the loop turns an unreadable text into one wrong question, and the
            // remaining questions are still checked.
            try {
                gut = gut && PruefePotenz(t, f);
            } catch (const std::exception&) {
                gut = false;
            }
            // Each wrong question is counted, but only the first three are printed, which keeps a
            // systematic error readable.
            if (!gut && ++fehler <= 3)
                ADD_FAILURE() << "falsch: " << f["fragetext1"].Text() << " | "
                              << f["fragetext2"].Text() << " | " << f["fragetext3"].Text() << " -> "
                              << f["antwtext1"].Text() << " (" << f["ausgabetext"].Text() << ")";
        }
        EXPECT_EQ(fehler, 0);
    });
}
