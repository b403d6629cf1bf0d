// Äquivalenzumformungen, Typen 176 bis 180: abgespielte Ziehungen und je Typ
// 10.000 Fragen, deren Antworten in die Gleichung aus dem Fragetext eingesetzt werden.
#include <functional>
#include <gtest/gtest.h>
#include <regex>
#include <set>

#include "fragen/erzeugen.h"
#include "fragen/katalog.h"
#include "fragen_testhilfe.h"
#include "werkzeug_lauf.h"

namespace {

// Throws std::invalid_argument for an empty or unmatched group, so it may only be given groups
// whose pattern guarantees digits. An optional group must be tested with matched first.
long long Zahl(const std::ssub_match& m) {
    return std::stoll(m.str());
}
// Any text other than "-" counts as plus, and so does an unmatched group, so the caller has to
// know that the group took part in the match.
long long Vorzeichen(const std::ssub_match& m) {
    return m.str() == "-" ? -1 : 1;
}

} // namespace

// Each draw pairs the size of the range with the value drawn from it. For the linear types the
// number is the draw minus 5, so {10, 8} gives 3 and {10, 0} would give -5; for the quadratic
// types it is the draw plus 1, so {20, 6} gives 7. The order is a, b, x for aequiv1 and a, b, c, x
// for aequiv2. A rejected draw takes up an entry of its own, which is why those lists are longer.
TEST(Aequivalenz, AbgespielteBeispiele) {
    SpieleAb({
        // a = 3 (nach einer verworfenen 0), b = -2, x = 4.
        {.name = "aequiv1: eine 0 verworfen",
         .typ = ft_aequiv1,
         .ziehungen = {{10, 5}, {10, 8}, {10, 3}, {10, 9}},
         .text1 = "3x - 2 = 10  gilt genau dann, wenn  x = ",
         .text2 = ".",
         .text3 = "",
         .text4 = "",
         .antwort1 = "4",
         .antwort2 = "",
         .ausgabe = "4"},
        // c = 0 und c = a werden verworfen, dann c = -1; rechts 3·(2+1)+1 = 10.
        {.name = "aequiv2: c = 0 und c = a verworfen",
         .typ = ft_aequiv2,
         .ziehungen = {{10, 7}, {10, 6}, {10, 5}, {10, 7}, {10, 4}, {10, 8}},
         .text1 = "2x + 1 = -1x + 10  gilt genau dann, wenn  x = ",
         .text2 = ".",
         .text3 = "",
         .text4 = "",
         .antwort1 = "3",
         .antwort2 = "",
         .ausgabe = "3"},
        // Konstante rechts 0: drei Leerzeichen nach "1x".
        {.name = "aequiv2: Konstante rechts 0",
         .typ = ft_aequiv2,
         .ziehungen = {{10, 7}, {10, 2}, {10, 6}, {10, 8}},
         .text1 = "2x - 3 = 1x   gilt genau dann, wenn  x = ",
         .text2 = ".",
         .text3 = "",
         .text4 = "",
         .antwort1 = "3",
         .antwort2 = "",
         .ausgabe = "3"},
        {.name = "aequiv3: x=-7 oder x=7",
         .typ = ft_aequiv3,
         .ziehungen = {{20, 6}},
         .text1 = "x² - 49 = 0  gilt genau dann, wenn  x = ",
         .text2 = " oder x = ",
         .text3 = ".",
         .text4 = "",
         .antwort1 = "-7",
         .antwort2 = "7",
         .ausgabe = "x=-7 oder x=7"},
        {.name = "aequiv4: x=0 oder x=-1",
         .typ = ft_aequiv4,
         .ziehungen = {{30, 0}},
         .text1 = "x² + 1·x = 0  gilt genau dann, wenn  x = ",
         .text2 = " oder x = ",
         .text3 = ".",
         .text4 = "",
         .antwort1 = "0",
         .antwort2 = "-1",
         .ausgabe = "x=0 oder x=-1"},
        {.name = "aequiv5: x=0 oder x=30",
         .typ = ft_aequiv5,
         .ziehungen = {{30, 29}},
         .text1 = "x² - 30·x = 0  gilt genau dann, wenn  x = ",
         .text2 = " oder x = ",
         .text3 = ".",
         .text4 = "",
         .antwort1 = "0",
         .antwort2 = "30",
         .ausgabe = "x=0 oder x=30"},
    });
}

TEST(Aequivalenz, LineareGleichungenHabenGenauDieErwarteteLoesung) {
    // 176: ax ± b = r, die Antwort x eingesetzt; alle Zahlen ≠ 0 aus -5..4.
    std::set<long long> gesehen;
    // The callback judges one question: an empty string means it is correct, any other text names
    // the reason for rejecting it.
    PruefeZehntausend(ft_aequiv1, 700 + ft_aequiv1, {8}, [&](const Json& f) -> std::string {
        // Static, so that the pattern is compiled once and not for each of the 10,000 questions.
        // The sign stands apart from the digits of b, so a text such as "3x + -2" does not match.
        static const std::regex m(
            R"(^(-?\d+)x ([+-]) (\d+) = (-?\d+)  gilt genau dann, wenn  x = $)");
        std::smatch g;
        // The match results hold iterators into this string, so it needs a name and has to live as
        // long as g.
        const std::string& t = f["fragetext1"].Text();
        if (!std::regex_match(t, g, m) || f["fragetext2"].Text() != ".") return "Text";
        // "3x - 2 = 10" gives a = 3, b = -2 and r = 10.
        long long a = Zahl(g[1]), b = Vorzeichen(g[2]) * Zahl(g[3]), r = Zahl(g[4]);
        long long x = std::stoll(f["antwtext1"].Text());
        // Converting back catches spellings that stoll would accept, such as "+4", "04" or "4 ".
        if (std::to_string(x) != f["antwtext1"].Text() ||
            f["ausgabetext"].Text() != f["antwtext1"].Text())
            return "Antworttext";
        // r is left out because it follows from the other three and may lie between -25 and 29.
        for (long long v : {a, b, x})
            if (v == 0 || v < -5 || v > 4) return "Bereich";
        gesehen.insert(a);
        gesehen.insert(x);
        return a * x + b == r ? "" : "keine Lösung";
    });
    // Values outside the range return before they are inserted, so this comparison can only fail
    // because a value never turned up. a and x share the set: it shows that together they cover
    // all nine values.
    EXPECT_EQ(gesehen, (std::set<long long>{-5, -4, -3, -2, -1, 1, 2, 3, 4}));

    // 177: ax ± b = cx ± d mit c ≠ a, also genau eine Lösung; d = 0 fällt weg.
    int ohneKonstante = 0;
    PruefeZehntausend(ft_aequiv2, 700 + ft_aequiv2, {8}, [&](const Json& f) -> std::string {
        // The space after the second x is outside the optional group. Without a constant it joins
        // the two spaces before "gilt", which gives the three spaces of the played example.
        static const std::regex m(
            R"(^(-?\d+)x ([+-]) (\d+) = (-?\d+)x (?:([+-]) (\d+))?  gilt genau dann, wenn  x = $)");
        std::smatch g;
        const std::string& t = f["fragetext1"].Text();
        if (!std::regex_match(t, g, m) || f["fragetext2"].Text() != ".") return "Text";
        long long a = Zahl(g[1]), b = Vorzeichen(g[2]) * Zahl(g[3]), c = Zahl(g[4]);
        // Without this test Zahl would throw on the unmatched group when the constant is missing.
        long long d = g[5].matched ? Vorzeichen(g[5]) * Zahl(g[6]) : 0;
        if (g[5].matched && d == 0) return "Term + 0";
        if (!g[5].matched) ++ohneKonstante;
        long long x = std::stoll(f["antwtext1"].Text());
        // The equation reduces to (a - c)·x = d - b. With a = c it would have either no solution
        // or infinitely many, and substituting x could not reveal the latter.
        if (c == a) return "c = a";
        // d is not checked here because it is derived as (a - c)·x + b and can lie well outside
        // -5..4, as the 10 in "2x + 1 = -1x + 10" does.
        for (long long v : {a, b, c, x})
            if (v == 0 || v < -5 || v > 4) return "Bereich";
        return a * x + b == c * x + d ? "" : "keine Lösung";
    });
    // Makes sure the case with the omitted constant really occurred, since the checks above would
    // also pass without it.
    EXPECT_GT(ohneKonstante, 0);
}

TEST(Aequivalenz, QuadratischeGleichungenHabenBeideLoesungen) {
    // x² - N = 0, x² + n·x = 0, x² - n·x = 0: beide Antworten lösen die Gleichung
    // und sind verschieden, also sind es die beiden Lösungen.
    struct Quadratisch {
        int typ;
        // Has exactly one group, the number in the equation. The plus sign is escaped because it
        // would otherwise be a quantifier.
        const char* muster;
        // Largest n, not the largest number in the text: for aequiv3 the text shows n², so 20
        // there allows numbers up to 400.
        int nMax;
    } typen[] = {
        {ft_aequiv3, R"(^x² - (\d+) = 0  gilt genau dann, wenn  x = $)", 20},
        {ft_aequiv4, R"(^x² \+ (\d+)·x = 0  gilt genau dann, wenn  x = $)", 30},
        {ft_aequiv5, R"(^x² - (\d+)·x = 0  gilt genau dann, wenn  x = $)", 30},
    };
    for (const auto& q : typen) {
        std::set<long long> nGesehen;
        PruefeZehntausend(q.typ, 700 + q.typ, {8}, [&](const Json& f) -> std::string {
            // Not static, because the pattern changes with q; a static one would keep the pattern
            // of the first type.
            std::regex m(q.muster);
            std::smatch g;
            const std::string& t = f["fragetext1"].Text();
            if (!std::regex_match(t, g, m) || f["fragetext2"].Text() != " oder x = " ||
                f["fragetext3"].Text() != ".")
                return "Text";
            long long zahl = Zahl(g[1]);
            long long x1 = std::stoll(f["antwtext1"].Text()),
                      x2 = std::stoll(f["antwtext2"].Text());
            // Compares the texts in order, so the first answer must also come first in the output,
            // as in "x=-7 oder x=7".
            if (f["ausgabetext"].Text() !=
                "x=" + f["antwtext1"].Text() + " oder x=" + f["antwtext2"].Text())
                return "Ausgabetext";
            // Left side of the equation at x; the last return serves aequiv5. For "x² - 49 = 0"
            // both -7 and 7 give 49 - 49 = 0.
            auto wert = [&](long long x) {
                if (q.typ == ft_aequiv3) return x * x - zahl;
                if (q.typ == ft_aequiv4) return x * x + zahl * x;
                return x * x - zahl * x;
            };
            if (x1 == x2 || wert(x1) != 0 || wert(x2) != 0) return "Lösungen";
            // The larger absolute value recovers n for all three types: -7 and 7 give 7, 0 and -1
            // give 1, 0 and 30 give 30.
            nGesehen.insert(std::max(std::abs(x1), std::abs(x2)));
            return "";
        });
        // Together the three expectations prove full coverage: nMax different whole numbers with
        // minimum 1 and maximum nMax must be all of 1..nMax.
        EXPECT_EQ(nGesehen.size(), static_cast<std::size_t>(q.nMax));
        EXPECT_EQ(*nGesehen.begin(), 1);
        EXPECT_EQ(*nGesehen.rbegin(), q.nMax);
    }
}
