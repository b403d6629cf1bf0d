// Brüche, gemischte Zahlen und ganze Zahlen (Typen 32 bis 57): abgespielte
// Ziehungen und je Typ 10.000 Fragen, deren Antworten aus den Texten nachgerechnet werden.
#include <gtest/gtest.h>

#include <functional>
#include <numeric>
#include <regex>

#include "fragen/erzeugen.h"
#include "fragen/katalog.h"
#include "fragen_testhilfe.h"
#include "werkzeug_lauf.h"

namespace {

// Ein Bruch zum Nachrechnen; Vergleich über Kreuz, das Vorzeichen darf oben oder unten stehen.
struct Q {
    // Numerator and denominator are kept as given, neither reduced nor normalised in sign. The
    // denominator must not be 0, because Ganz divides by it.
    long long z, n;
    // With signs on different sides this still works: 1/-6 and -1/6 give 1 * 6 = 6 and -1 * -6 =
    // 6. Unreduced fractions are equal too, so a test that cares about reduction has to ask
    // Gekuerzt as well.
    bool operator==(const Q& o) const { return z * o.n == o.z * n; }
    // Whole means divisible without remainder, so an unreduced 16/4 counts just as 4/1 does, and
    // so does 0 over anything.
    bool Ganz() const { return z % n == 0; }
};
// The operators do not reduce: 4/3 + 3/2 gives (8 + 9)/6 = 17/6, but 3/2 + 5/2 gives 16/4. That is
// enough here, because results are only compared by value or asked for Ganz. The operands have
// single-digit parts, so nothing can overflow.
Q operator+(Q a, Q b) {
    return {a.z * b.n + b.z * a.n, a.n * b.n};
}
// Equal operands give a zero over the product of the denominators, for example 2/3 - 2/3 = 0/9,
// which compares equal to 0/1.
Q operator-(Q a, Q b) {
    return {a.z * b.n - b.z * a.n, a.n * b.n};
}
Q operator*(Q a, Q b) {
    return {a.z * b.z, a.n * b.n};
}
// The divisor's numerator becomes part of the new denominator, so b must not be zero. The tests
// check the range of the second fraction before they divide by it.
Q operator/(Q a, Q b) {
    return {a.z * b.n, a.n * b.z};
}

// "p/q" mit ganzen p, q ≠ 0; nullopt für alles andere.
std::optional<Q> LiesBruch(const std::string& s) {
    // A sign is allowed below the line as well, since a negative answer may be written as 1/-6.
    static const std::regex muster(R"(^(-?\d+)/(-?\d+)$)");
    std::smatch m;
    if (!std::regex_match(s, m, muster)) return std::nullopt;
    Q q{std::stoll(m[1]), std::stoll(m[2])};
    // A zero below the line must not get into a Q: 0/0 would compare equal to every fraction,
    // because both cross products are 0, and Ganz would divide by zero.
    if (q.n == 0) return std::nullopt;
    return q;
}
bool Gekuerzt(Q q) {
    // std::gcd ignores signs, so 1/-6 counts as reduced. A zero is reduced only over 1 or -1,
    // because gcd(0, 6) is 6.
    return std::gcd(q.z, q.n) == 1;
}

} // namespace

// Each pair in ziehungen is the size of the range and the number drawn from it; for fractions the
// value is the draw plus 2. In the first case {6, 2} gives a = 4, then {5, 2}, {5, 4} and {5, 1}
// give b = 4, 6 and 3. Only the denominator is drawn again, the numerator stays. The order is a,
// b, c, d, so changing the order of draws breaks these cases even when the questions remain valid.
TEST(Brueche, AbgespielteBeispiele) {
    SpieleAb({
        // 4/4 und 4/6 werden verworfen, dann 3/3 und 3/6: erst 4/3 + 3/2.
        {.name = "bruchadd1v 4/3 | 3/2",
         .typ = ft_bruchadd1v,
         .ziehungen = {{6, 2}, {5, 2}, {5, 4}, {5, 1}, {5, 1}, {6, 1}, {6, 4}, {6, 0}},
         .text1 = "4/3",
         .text2 = "3/2",
         .text3 = "",
         .antwort1 = "17/6",
         .antwort2 = "17/6",
         .ausgabe = "17/6"},
        // Ein ganzes Ergebnis gilt auch ohne Nenner.
        {.name = "bruchadd1v 3/2 | 5/2",
         .typ = ft_bruchadd1v,
         .ziehungen = {{6, 1}, {5, 0}, {5, 3}, {6, 0}},
         .text1 = "3/2",
         .text2 = "5/2",
         .text3 = "",
         .antwort1 = "4/1",
         .antwort2 = "4",
         .ausgabe = "4/1"},
        {.name = "bruchadd1v 7/2 | 2/3",
         .typ = ft_bruchadd1v,
         .ziehungen = {{6, 5}, {5, 0}, {5, 0}, {6, 1}},
         .text1 = "7/2",
         .text2 = "2/3",
         .text3 = "",
         .antwort1 = "25/6",
         .antwort2 = "25/6",
         .ausgabe = "25/6"},
        // Das Minus landet, wo die Division mit dem ggT es hinlegt.
        {.name = "bruchsub1v 2/3 | 5/6",
         .typ = ft_bruchsub1v,
         .ziehungen = {{6, 0}, {5, 1}, {5, 3}, {6, 4}},
         .text1 = "2/3",
         .text2 = "5/6",
         .text3 = "",
         .antwort1 = "1/-6",
         .antwort2 = "1/-6",
         .ausgabe = "1/-6"},
        {.name = "bruchsub1v 2/3 | 2/3",
         .typ = ft_bruchsub1v,
         .ziehungen = {{6, 0}, {5, 1}, {5, 0}, {6, 1}},
         .text1 = "2/3",
         .text2 = "2/3",
         .text3 = "",
         .antwort1 = "0/1",
         .antwort2 = "0",
         .ausgabe = "0/1"},
        // Die gegebene Seite steht ungekürzt über dem Hauptnenner.
        {.name = "bruchadd1r 3/2 | 14/6",
         .typ = ft_bruchadd1r,
         .ziehungen = {{6, 1}, {5, 0}, {5, 3}, {6, 4}},
         .text1 = "3/2",
         .text2 = "14/6",
         .text3 = "",
         .antwort1 = "5/6",
         .antwort2 = "",
         .ausgabe = "5/6"},
        {.name = "bruchsub1r 2/3 | -1/6",
         .typ = ft_bruchsub1r,
         .ziehungen = {{6, 0}, {5, 1}, {5, 3}, {6, 4}},
         .text1 = "2/3",
         .text2 = "-1/6",
         .text3 = "",
         .antwort1 = "5/6",
         .antwort2 = "",
         .ausgabe = "5/6"},
        // Beim Multiplizieren und Dividieren wird nichts neu gezogen.
        {.name = "bruchmult1v 2/4 | 3/6",
         .typ = ft_bruchmult1v,
         .ziehungen = {{6, 0}, {5, 2}, {5, 1}, {6, 4}},
         .text1 = "2/4",
         .text2 = "3/6",
         .text3 = "",
         .antwort1 = "1/4",
         .antwort2 = "1/4",
         .ausgabe = "1/4"},
        {.name = "bruchmult1r 2/4 | 1/4",
         .typ = ft_bruchmult1r,
         .ziehungen = {{6, 0}, {5, 2}, {5, 1}, {6, 4}},
         .text1 = "2/4",
         .text2 = "1/4",
         .text3 = "",
         .antwort1 = "1/2",
         .antwort2 = "",
         .ausgabe = "1/2"},
        {.name = "bruchdiv1v 4/2 | 2/2",
         .typ = ft_bruchdiv1v,
         .ziehungen = {{6, 2}, {5, 0}, {5, 0}, {6, 0}},
         .text1 = "4/2",
         .text2 = "2/2",
         .text3 = "",
         .antwort1 = "2/1",
         .antwort2 = "2",
         .ausgabe = "2/1"},
        {.name = "bruchdiv1r 3/4 | 3/4",
         .typ = ft_bruchdiv1r,
         .ziehungen = {{6, 1}, {5, 2}, {5, 1}, {6, 1}},
         .text1 = "3/4",
         .text2 = "3/4",
         .text3 = "",
         .antwort1 = "1/1",
         .antwort2 = "",
         .ausgabe = "1/1"},
        {.name = "bruchdiv1r 6/3 | 3/2",
         .typ = ft_bruchdiv1r,
         .ziehungen = {{6, 4}, {5, 1}, {5, 2}, {6, 1}},
         .text1 = "6/3",
         .text2 = "3/2",
         .text3 = "",
         .antwort1 = "4/3",
         .antwort2 = "",
         .ausgabe = "4/3"},
        // Gemischte Zahlen: c = 2 ist nicht größer als b = 2 und wird neu gezogen.
        {.name = "gembruchv 3 | 1/2",
         .typ = ft_gembruchv,
         .ziehungen = {{10, 1}, {7, 0}, {9, 0}, {9, 2}},
         .text1 = "3",
         .text2 = "1/2",
         .text3 = "",
         .antwort1 = "7",
         .antwort2 = "2",
         .ausgabe = "7/2"},
        {.name = "gembruchr 7/2 | 2",
         .typ = ft_gembruchr,
         .ziehungen = {{10, 1}, {7, 0}, {9, 0}, {9, 2}},
         .text1 = "7/2",
         .text2 = "2",
         .text3 = "",
         .antwort1 = "3",
         .antwort2 = "1",
         .ausgabe = "3; 1"},
        {.name = "gembruchv 11 | 8/9",
         .typ = ft_gembruchv,
         .ziehungen = {{10, 9}, {7, 6}, {9, 7}},
         .text1 = "11",
         .text2 = "8/9",
         .text3 = "",
         .antwort1 = "107",
         .antwort2 = "9",
         .ausgabe = "107/9"},
        {.name = "gembruchr 11/4 | 4",
         .typ = ft_gembruchr,
         .ziehungen = {{10, 0}, {7, 4}, {9, 6}},
         .text1 = "11/4",
         .text2 = "4",
         .text3 = "",
         .antwort1 = "2",
         .antwort2 = "3",
         .ausgabe = "2; 3"},
    });
}

// Here the value is the draw minus half the range: {40, 0} is -20, {40, 20} is 0 and is drawn
// again, {40, 39} is +19. In the types that ask for an operand, the first number drawn is the
// answer: for ganzzsub1r {30, 19} gives 4 and {30, 8} gives -7, and the left side is computed as
// -7 - 4 = -11. Division cases are built from a product, so they always come out even: -10 times 9
// gives the dividend -90.
TEST(Ganzzahlen, AbgespielteBeispiele) {
    SpieleAb({
        // Eine gezogene 0 wird sofort neu gezogen; das Ergebnis 0 steht als (0).
        {.name = "ganzzadd1r (0) = (-5) +",
         .typ = ft_ganzzadd1r,
         .ziehungen = {{30, 15}, {30, 20}, {30, 10}},
         .text1 = "(0) = (-5) + ",
         .text2 = "",
         .text3 = "",
         .antwort1 = "5",
         .antwort2 = "",
         .ausgabe = "5"},
        {.name = "ganzzadd1v (-20) + (+19) =",
         .typ = ft_ganzzadd1v,
         .ziehungen = {{40, 0}, {40, 20}, {40, 39}},
         .text1 = "(-20) + (+19) = ",
         .text2 = "",
         .text3 = "",
         .antwort1 = "-1",
         .antwort2 = "",
         .ausgabe = "-1"},
        {.name = "ganzzadd1vu = (+7) + (+9)",
         .typ = ft_ganzzadd1vu,
         .ziehungen = {{40, 27}, {40, 29}},
         .text1 = " = (+7) + (+9)",
         .text2 = "",
         .text3 = "",
         .antwort1 = "16",
         .antwort2 = "",
         .ausgabe = "16"},
        {.name = "ganzzadd1ru + (+14) = (-1)",
         .typ = ft_ganzzadd1ru,
         .ziehungen = {{30, 0}, {30, 29}},
         .text1 = " + (+14) = (-1)",
         .text2 = "",
         .text3 = "",
         .antwort1 = "-15",
         .antwort2 = "",
         .ausgabe = "-15"},
        {.name = "ganzzsub1v (+3) - (+3) =",
         .typ = ft_ganzzsub1v,
         .ziehungen = {{40, 23}, {40, 23}},
         .text1 = "(+3) - (+3) = ",
         .text2 = "",
         .text3 = "",
         .antwort1 = "0",
         .antwort2 = "",
         .ausgabe = "0"},
        {.name = "ganzzsub1vu = (-5) - (+8)",
         .typ = ft_ganzzsub1vu,
         .ziehungen = {{40, 15}, {40, 28}},
         .text1 = " = (-5) - (+8)",
         .text2 = "",
         .text3 = "",
         .antwort1 = "-13",
         .antwort2 = "",
         .ausgabe = "-13"},
        {.name = "ganzzsub1r (-11) = (-7) -",
         .typ = ft_ganzzsub1r,
         .ziehungen = {{30, 19}, {30, 8}},
         .text1 = "(-11) = (-7) - ",
         .text2 = "",
         .text3 = "",
         .antwort1 = "4",
         .antwort2 = "",
         .ausgabe = "4"},
        {.name = "ganzzsub1ru (-3) - | = (-7)",
         .typ = ft_ganzzsub1ru,
         .ziehungen = {{30, 19}, {30, 8}},
         .text1 = "(-3) - ",
         .text2 = " = (-7)",
         .text3 = "",
         .antwort1 = "4",
         .antwort2 = "",
         .ausgabe = "4"},
        {.name = "ganzzmult1v (-10) · (+9) =",
         .typ = ft_ganzzmult1v,
         .ziehungen = {{20, 0}, {20, 19}},
         .text1 = "(-10) · (+9) = ",
         .text2 = "",
         .text3 = "",
         .antwort1 = "-90",
         .antwort2 = "",
         .ausgabe = "-90"},
        {.name = "ganzzmult1vu = (-3) · (-4)",
         .typ = ft_ganzzmult1vu,
         .ziehungen = {{20, 7}, {20, 6}},
         .text1 = " = (-3) · (-4)",
         .text2 = "",
         .text3 = "",
         .antwort1 = "12",
         .antwort2 = "",
         .ausgabe = "12"},
        {.name = "ganzzmult1r (-15) = (-5) ·",
         .typ = ft_ganzzmult1r,
         .ziehungen = {{20, 13}, {20, 5}},
         .text1 = "(-15) = (-5) · ",
         .text2 = "",
         .text3 = "",
         .antwort1 = "3",
         .antwort2 = "",
         .ausgabe = "3"},
        {.name = "ganzzmult1ru · (-5) = (-15)",
         .typ = ft_ganzzmult1ru,
         .ziehungen = {{20, 13}, {20, 10}, {20, 5}},
         .text1 = " · (-5) = (-15)",
         .text2 = "",
         .text3 = "",
         .antwort1 = "3",
         .antwort2 = "",
         .ausgabe = "3"},
        {.name = "ganzzdiv1v (-90) : (+9) =",
         .typ = ft_ganzzdiv1v,
         .ziehungen = {{20, 0}, {20, 19}},
         .text1 = "(-90) : (+9) = ",
         .text2 = "",
         .text3 = "",
         .antwort1 = "-10",
         .antwort2 = "",
         .ausgabe = "-10"},
        {.name = "ganzzdiv1vu = (+12) : (-6)",
         .typ = ft_ganzzdiv1vu,
         .ziehungen = {{20, 8}, {20, 4}},
         .text1 = " = (+12) : (-6)",
         .text2 = "",
         .text3 = "",
         .antwort1 = "-2",
         .antwort2 = "",
         .ausgabe = "-2"},
        {.name = "ganzzdiv1r (-6) = (+12) :",
         .typ = ft_ganzzdiv1r,
         .ziehungen = {{20, 8}, {20, 4}},
         .text1 = "(-6) = (+12) : ",
         .text2 = "",
         .text3 = "",
         .antwort1 = "-2",
         .antwort2 = "",
         .ausgabe = "-2"},
        {.name = "ganzzdiv1ru (+2) : | = (+1)",
         .typ = ft_ganzzdiv1ru,
         .ziehungen = {{20, 12}, {20, 11}},
         .text1 = "(+2) : ",
         .text2 = " = (+1)",
         .text3 = "",
         .antwort1 = "2",
         .antwort2 = "",
         .ausgabe = "2"},
    });
}

TEST(Brueche, ZehntausendFragenJeTyp) {
    // One digit without a sign is enough for every drawn fraction, reduced or not; the exact
    // limits are checked separately below.
    static const std::regex einfach(R"(^([1-9])/([1-9])$)");
    // The loop relies on the order of the type constants: the four operations follow one another,
    // each with its forward type directly before its backward type. An offset of 5 therefore means
    // multiplication (5 / 2 = 2), backwards (5 % 2 = 1). Inserting a type between them would make
    // the test apply the wrong rule.
    for (int typ = ft_bruchadd1v; typ <= ft_bruchdiv1r; ++typ) {
        const int art = (typ - ft_bruchadd1v) / 2; // plus, minus, mal, geteilt
        const bool rueckwaerts = (typ - ft_bruchadd1v) % 2 == 1;
        // The spans are created anew for each type, otherwise one type could cover for the missing
        // limits of another.
        Spanne sa, sb;
        // The check returns an empty string for a correct question and otherwise a short word for
        // what failed. Each return spells out std::string because the lambda's return type is
        // deduced and all returns must agree.
        PruefeZehntausend(typ, 4000 + typ, {std::nullopt, true}, [&](const Json& f) {
            std::smatch m1;
            // The text needs its own variable: the match results point into it and are read after
            // the match.
            const std::string t1 = f["fragetext1"].Text();
            if (!std::regex_match(t1, m1, einfach)) return std::string("erster Bruch");
            const long long a = std::stoll(m1[1]), b = std::stoll(m1[2]);
            sa.Sieh(a);
            sb.Sieh(b);
            if (a < 2 || a > 7 || b < 2 || b > 6) return std::string("a/b außerhalb");
            // Only addition and subtraction draw again until the fraction is reduced.
            // Multiplication and division may show 2/4 or 4/4.
            if (art < 2 && (a == b || std::gcd(a, b) != 1)) return std::string("a/b nicht gekürzt");
            if (f["ausgabetext"].Text() != f["antwtext1"].Text()) return std::string("Ausgabe");
            auto ergebnis = [&](Q x, Q y) {
                return art == 0 ? x + y : art == 1 ? x - y : art == 2 ? x * y : x / y;
            };
            // Der zweite Bruch c/d, wie er gezogen sein kann.
            auto zweiterBruchMoeglich = [&](Q x) {
                // Tries all pairs that can be drawn and compares by value. For multiplication and
                // division an answer of 1/2 is therefore possible, coming from 2/4. For addition
                // and subtraction it is not, because 2/4 would have been drawn again and a
                // numerator of 1 is never drawn.
                for (long long c = 2; c <= 6; ++c)
                    for (long long d = 2; d <= 7; ++d)
                        if (Q{c, d} == x && (art >= 2 || (c != d && std::gcd(c, d) == 1)))
                            return true;
                return false;
            };
            if (!rueckwaerts) {
                std::smatch m2;
                const std::string t2 = f["fragetext2"].Text();
                if (!std::regex_match(t2, m2, einfach)) return std::string("zweiter Bruch");
                const Q cd{std::stoll(m2[1]), std::stoll(m2[2])};
                // The ranges are swapped against the first fraction: here the numerator goes up to
                // 6 and the denominator up to 7.
                if (cd.z < 2 || cd.z > 6 || cd.n < 2 || cd.n > 7 ||
                    (art < 2 && (cd.z == cd.n || !Gekuerzt(cd))))
                    return std::string("c/d außerhalb");
                // The expected value is usually unreduced, for example 2/4 times 3/6 gives 6/24,
                // while the question's answer reads 1/4.
                const Q soll = ergebnis({a, b}, cd);
                auto ist = LiesBruch(f["antwtext1"].Text());
                // Equality alone would also accept 6/24, so being reduced is a condition of its
                // own. The sign may stand above or below.
                if (!ist || !(*ist == soll) || !Gekuerzt(*ist))
                    return std::string("Ergebnis nicht gekürzt richtig");
                // A whole result has the bare number as its second form: 16/4 becomes "4" and 0/9
                // becomes "0". Any other result repeats the first form exactly.
                const std::string zweite =
                    soll.Ganz() ? std::to_string(soll.z / soll.n) : f["antwtext1"].Text();
                if (f["antwtext2"].Text() != zweite) return std::string("Zweitform");
            } else {
                // The right side may be negative or have more than one digit, as in -1/6 or 14/6,
                // so it is read with LiesBruch and not with the narrow pattern. A minus must stand
                // above the line here.
                auto rechts = LiesBruch(f["fragetext2"].Text());
                auto x = LiesBruch(f["antwtext1"].Text());
                if (!rechts || !x || rechts->n <= 0) return std::string("Form");
                // The answer is the second fraction itself, reduced, and so always positive. This
                // check comes before the equation, which for division needs a numerator other than
                // 0.
                if (!Gekuerzt(*x) || x->n <= 0 || x->z <= 0 || !zweiterBruchMoeglich(*x))
                    return std::string("Antwort außerhalb oder ungekürzt");
                // The comparison by value would accept 7/3 for 14/6, so the denominator is checked
                // separately afterwards: for 3/2 + 5/6 it must be lcm(2, 6) = 6, even though the
                // sum could be reduced.
                if (!(ergebnis({a, b}, *x) == *rechts)) return std::string("Gleichung falsch");
                // Summe und Differenz über dem Hauptnenner, Produkt und Quotient gekürzt.
                if (art < 2 ? rechts->n != std::lcm(b, x->n) : !Gekuerzt(*rechts))
                    return std::string("rechte Seite");
                // Asking backwards gives no second form, not even for an answer such as 1/1.
                if (!f["antwtext2"].Text().empty()) return std::string("antwtext2");
            }
            return std::string();
        });
        // The checks inside the lambda find values beyond the limits; these four lines find a
        // range that has become too narrow, because both ends must have occurred.
        EXPECT_EQ(sa.min, 2);
        EXPECT_EQ(sa.max, 7);
        EXPECT_EQ(sb.min, 2);
        EXPECT_EQ(sb.max, 6);
    }
}

TEST(GemischteZahlen, ZehntausendFragenJeTyp) {
    // Neither pattern allows a sign, a zero or leading zeros, so no denominator can be 0 in the
    // calculations that follow.
    static const std::regex zahl(R"(^([1-9]\d*)$)");
    static const std::regex bruch(R"(^([1-9]\d*)/([1-9]\d*)$)");
    // Der Bruchteil b/c muss aus b in 2..8, c in 2..10, b < c entstehen können.
    auto bruchteilMoeglich = [](long long z, long long n) {
        // The question shows the reduced fraction, so the search looks for any drawn pair of equal
        // value. 1/2 is possible through 2/4, but 1/9 is not: b is at least 2 and c would have to
        // be 18.
        for (long long b = 2; b <= 8; ++b)
            for (long long c = b + 1; c <= 10; ++c)
                if (b * n == z * c) return true;
        return false;
    };
    // Filled only by the forward type; the backward type checks the whole number's limits question
    // by question but not that both ends occur.
    Spanne ganze;
    PruefeZehntausend(ft_gembruchv, 4000 + ft_gembruchv, {std::nullopt, true}, [&](const Json& f) {
        std::smatch m1, m2;
        const std::string t1 = f["fragetext1"].Text(), t2 = f["fragetext2"].Text();
        if (!std::regex_match(t1, m1, zahl) || !std::regex_match(t2, m2, bruch))
            return std::string("Form");
        const long long a = std::stoll(m1[1]), b = std::stoll(m2[1]), c = std::stoll(m2[2]);
        ganze.Sieh(a);
        if (a < 2 || a > 11 || std::gcd(b, c) != 1 || !bruchteilMoeglich(b, c))
            return std::string("Zahl außerhalb");
        // The numerator of the improper fraction, for example 11 and 8/9 give 11 * 9 + 8 = 107.
        const long long n = a * c + b;
        // Numerator and denominator are two separate answers here, and only the output text joins
        // them with a slash.
        if (f["antwtext1"].Text() != std::to_string(n) ||
            f["antwtext2"].Text() != std::to_string(c))
            return std::string("Antwort");
        if (f["ausgabetext"].Text() != std::to_string(n) + "/" + std::to_string(c))
            return std::string("Ausgabe");
        return std::string();
    });
    EXPECT_EQ(ganze.min, 2);
    EXPECT_EQ(ganze.max, 11);
    // The reverse direction: the improper fraction is given together with its denominator, and the
    // whole number and the remaining numerator are asked for.
    PruefeZehntausend(ft_gembruchr, 4000 + ft_gembruchr, {std::nullopt, true}, [&](const Json& f) {
        std::smatch m1, m2, a1, a2;
        const std::string t1 = f["fragetext1"].Text(), t2 = f["fragetext2"].Text();
        const std::string x1 = f["antwtext1"].Text(), x2 = f["antwtext2"].Text();
        if (!std::regex_match(t1, m1, bruch) || !std::regex_match(t2, m2, zahl) ||
            !std::regex_match(x1, a1, zahl) || !std::regex_match(x2, a2, zahl))
            return std::string("Form");
        const long long n = std::stoll(m1[1]), c = std::stoll(m1[2]);
        const long long a = std::stoll(a1[1]), b = std::stoll(a2[1]);
        // The denominator appears twice in the question, in the fraction and on its own, and both
        // must agree. Since n = a * c + b, n/c is reduced exactly when the fractional part b/c is.
        if (std::gcd(n, c) != 1 || std::stoll(m2[1]) != c) return std::string("Nenner");
        // The sum alone does not fix the answer: 11/4 would also fit 1 and 7, since 1 * 4 + 7 =
        // 11. Only b < c makes 2 and 3 the single solution.
        if (a * c + b != n || b >= c || a < 2 || a > 11 || !bruchteilMoeglich(b, c))
            return std::string("Antwort");
        if (f["ausgabetext"].Text() != x1 + "; " + x2) return std::string("Ausgabe");
        return std::string();
    });
}

TEST(Ganzzahlen, ZehntausendFragenJeTyp) {
// A number in brackets: a sign is required, except for 0, which has none. Each use adds exactly
// one capture group, so groups 1 and 2 are the two numbers in reading order. The macro is needed
// because the compiler joins only neighbouring literals into one pattern.
#define ZAHL R"(\(([+-][1-9]\d*|0)\))"
    // Aus den beiden Zahlen im Text (n1, n2) und der Antwort x: a und b, oder false,
    // wenn die Gleichung nicht stimmt.
    using Rolle = bool (*)(long long n1, long long n2, long long x, long long& a, long long& b);
    // The rows follow the order of the types from ft_ganzzadd1v on and are found by that offset,
    // so a new type needs its row in the same place. Each role assigns a and b first and then
    // returns whether the equation holds. For ganzzsub1r, n1 = -11, n2 = -7 and x = 4 give a = 4
    // and b = -7, and -7 - 4 = -11 is right. The division rows multiply instead, so a remainder
    // shows up as an error and nothing is divided by 0.
    const struct {
        int halb;           // Bereich -halb .. halb-1
        const char* muster; // fragetext1 + "|" + fragetext2
        Rolle rolle;
    } regeln[16] = {
        {20, "^" ZAHL R"( \+ )" ZAHL R"( = \|$)",
         [](auto n1, auto n2, auto x, auto& a, auto& b) { return a = n1, b = n2, x == a + b; }},
        {20, R"(^ = )" ZAHL R"( \+ )" ZAHL R"(\|$)",
         [](auto n1, auto n2, auto x, auto& a, auto& b) { return a = n1, b = n2, x == a + b; }},
        {15, "^" ZAHL R"( = )" ZAHL R"( \+ \|$)",
         [](auto n1, auto n2, auto x, auto& a, auto& b) { return a = x, b = n2, n1 == a + b; }},
        {15, R"(^ \+ )" ZAHL R"( = )" ZAHL R"(\|$)",
         [](auto n1, auto n2, auto x, auto& a, auto& b) { return a = x, b = n1, n2 == a + b; }},
        {20, "^" ZAHL R"( - )" ZAHL R"( = \|$)",
         [](auto n1, auto n2, auto x, auto& a, auto& b) { return a = n1, b = n2, x == a - b; }},
        {20, R"(^ = )" ZAHL R"( - )" ZAHL R"(\|$)",
         [](auto n1, auto n2, auto x, auto& a, auto& b) { return a = n1, b = n2, x == a - b; }},
        {15, "^" ZAHL R"( = )" ZAHL R"( - \|$)",
         [](auto n1, auto n2, auto x, auto& a, auto& b) { return a = x, b = n2, n1 == b - a; }},
        {15, "^" ZAHL R"( - \| = )" ZAHL "$",
         [](auto n1, auto n2, auto x, auto& a, auto& b) { return a = x, b = n2, n1 - a == b; }},
        {10, "^" ZAHL R"( · )" ZAHL R"( = \|$)",
         [](auto n1, auto n2, auto x, auto& a, auto& b) { return a = n1, b = n2, x == a * b; }},
        {10, R"(^ = )" ZAHL R"( · )" ZAHL R"(\|$)",
         [](auto n1, auto n2, auto x, auto& a, auto& b) { return a = n1, b = n2, x == a * b; }},
        {10, "^" ZAHL R"( = )" ZAHL R"( · \|$)",
         [](auto n1, auto n2, auto x, auto& a, auto& b) { return a = x, b = n2, n1 == a * b; }},
        {10, R"(^ · )" ZAHL R"( = )" ZAHL R"(\|$)",
         [](auto n1, auto n2, auto x, auto& a, auto& b) { return a = x, b = n1, n2 == a * b; }},
        {10, "^" ZAHL R"( : )" ZAHL R"( = \|$)",
         [](auto n1, auto n2, auto x, auto& a, auto& b) { return a = x, b = n2, n1 == a * b; }},
        {10, R"(^ = )" ZAHL R"( : )" ZAHL R"(\|$)",
         [](auto n1, auto n2, auto x, auto& a, auto& b) { return a = x, b = n2, n1 == a * b; }},
        {10, "^" ZAHL R"( = )" ZAHL R"( : \|$)",
         [](auto n1, auto n2, auto x, auto& a, auto& b) { return a = x, b = n1, n2 == a * b; }},
        {10, "^" ZAHL R"( : \| = )" ZAHL "$",
         [](auto n1, auto n2, auto x, auto& a, auto& b) { return a = x, b = n2, n1 == a * b; }},
    };
#undef ZAHL
    // The answer has neither brackets nor a plus sign, unlike the numbers in the question, and
    // "-0" is not accepted.
    static const std::regex antwort(R"(^(-?[1-9]\d*|0)$)");
    for (int typ = ft_ganzzadd1v; typ <= ft_ganzzdiv1ru; ++typ) {
        const auto& r = regeln[typ - ft_ganzzadd1v];
        // Compiled once per type, outside the check that runs for each question.
        const std::regex muster(r.muster);
        Spanne sa, sb;
        PruefeZehntausend(typ, 4000 + typ, {std::nullopt, true}, [&](const Json& f) {
            std::smatch m;
            // The bar marks the gap for the answer, so the pattern also checks where the text is
            // split: "(-3) - " and " = (-7)" become "(-3) - | = (-7)".
            const std::string text = f["fragetext1"].Text() + "|" + f["fragetext2"].Text();
            const std::string x = f["antwtext1"].Text();
            if (!std::regex_match(text, m, muster) || !std::regex_match(x, antwort))
                return std::string("Form");
            long long a = 0, b = 0;
            // std::stoll also reads the leading plus of the numbers in the question, so "+19"
            // needs no special treatment.
            if (!r.rolle(std::stoll(m[1]), std::stoll(m[2]), std::stoll(x), a, b))
                return std::string("Rechnung");
            sa.Sieh(a);
            sb.Sieh(b);
            // The range is half open: with halb = 20 it runs from -20 to 19. A 0 is allowed in the
            // text as a result, as in (0) = (-5) + 5, but never as one of the two drawn numbers.
            if (a == 0 || b == 0 || a < -r.halb || a >= r.halb || b < -r.halb || b >= r.halb)
                return std::string("a oder b außerhalb");
            // There is no second form for whole numbers, and the output repeats the answer
            // unchanged.
            if (!f["antwtext2"].Text().empty() || f["ausgabetext"].Text() != x)
                return std::string("Ausgabe");
            return std::string();
        });
        // Both numbers must have reached both ends. The upper end is one less than the lower end
        // is deep, so a range shifted by one is noticed as well.
        EXPECT_EQ(sa.min, -r.halb);
        EXPECT_EQ(sa.max, r.halb - 1);
        EXPECT_EQ(sb.min, -r.halb);
        EXPECT_EQ(sb.max, r.halb - 1);
    }
}
