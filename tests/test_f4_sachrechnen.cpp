// Prozente, Dreisatz, Geraden, Produkte von Summen und binomische Formeln
// (Typen 58 bis 73): abgespielte Ziehungen und je Typ 10.000 nachgerechnete Fragen.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <numeric>
#include <regex>
#include <set>

#include "fragen/erzeugen.h"
#include "fragen/katalog.h"
#include "fragen_testhilfe.h"
#include "werkzeug_lauf.h"

namespace {

// Checks generated maths questions in two ways: replayed draws must give exact texts and answers,
// and large random runs are parsed back and recalculated independently. In the random tests a
// regular expression pulls the numbers out of the question and answer texts, a callback recomputes
// the relation between them, and it returns an empty string for a good question or a short label
// for the first rule that fails. Ranges and sets declared outside the callback collect what was
// seen, so after the run the tests can also demand that limits are reached and that the units and
// goods all occur. The form check has to come first, because the number conversions after it rely
// on the matched groups.
const std::set<std::string> einheiten = {"Euro", "kg",    "Dollar", "Yen", "m",   "s",  "Yuán",
                                         "m²",   "Rubel", "Cent",   "V",   "cm³", "mm", "Liter"};
// Each entry carries its measure with it, because the question text puts the whole phrase behind
// the number, as in "3 kg Mehl". As a set it serves both for the membership test and for the
// comparison with the goods seen, so the order of entries does not matter to either.
const std::set<std::string> waren = {"kg Mehl", "Liter Öl", "Bälle", "Äpfel", "m Stoff", "m³ Sand"};

// "4,67" oder "-0,50" als Zahl; NAN, wenn die Form nicht stimmt (auch "-0,00").
double LiesZweiDezimalen(const std::string& s) {
    // Exactly two digits after the comma are required, so "3" or "3,0" yields NAN, while "3,00"
    // passes. The anchors leave no room for spaces or a unit around the number.
    static const std::regex muster(R"(^-?\d+,\d\d$)");
    if (!std::regex_match(s, muster) || s == "-0,00") return NAN;
    std::string punkt = s;
    // std::stod expects the decimal separator of the current C locale, which is a dot in the
    // default "C" locale. Left as a comma, "4,67" would be read there as 4 without any error. The
    // find cannot miss, since the pattern has already guaranteed a comma.
    punkt[punkt.find(',')] = '.';
    return std::stod(punkt);
}

// Ein Bruchterm wie "- 1/2", "+ 3" oder "2" als Zähler und Nenner (Nenner > 0);
// ein Nenner steht nur, wenn er größer als 1 ist und der Bruch gekürzt.
bool LiesTerm(const std::string& s, long long& z, long long& n) {
    // The sign must be followed by one space, and the sign and the denominator are both optional.
    // "- 1/2" gives z = -1 and n = 2, "+ 3" gives 3 and 1. Callers that demand or forbid a sign
    // must check that themselves.
    static const std::regex muster(R"(^(?:([+-]) )?(\d+)(?:/(\d+))?$)");
    std::smatch m;
    if (!std::regex_match(s, m, muster)) return false;
    z = std::stoll(m[2]);
    n = m[3].matched ? std::stoll(m[3]) : 1;
    // Rejects "4/1" for its needless denominator and "2/4" because gcd(2, 4) = 2. "0/3" fails as
    // well, since gcd(0, 3) = 3, so zero can only be written without a denominator. z and n are
    // already assigned here, so their values mean nothing after a false result.
    if (m[3].matched && (n <= 1 || std::gcd(z, n) != 1)) return false;
    // A missing sign group compares as an empty string and leaves z positive. "- 0" is refused, so
    // zero has no negative spelling.
    if (m[1] == "-") {
        if (z == 0) return false;
        z = -z;
    }
    return true;
}

} // namespace

// Each pair in ziehungen is the size of a draw and the value drawn, counted from 0. In the first
// example {6, 3} gives p = 3 + 2 = 5, {12, 5} gives g = (5 + 2) · 100 = 700, and {14, 0} picks
// "Euro", the first unit as listed above. The pairs must stay in the order in which the generator
// draws, redraws included: in dreisatz1 a = 3 is followed by b = 3, which is discarded for b = 7,
// and the price is then 5 · 7 / 3 = 11,67.
TEST(Prozente, AbgespielteBeispiele) {
    SpieleAb({
        {.name = "proz1v: 35",
         .typ = ft_proz1v,
         .ziehungen = {{6, 3}, {12, 5}, {14, 0}},
         .text1 = "5 Prozent von 700 Euro sind ",
         .text2 = " Euro. ",
         .text3 = "",
         .text4 = "",
         .antwort1 = "35",
         .antwort2 = "",
         .ausgabe = "35"},
        // Das Feld steht ganz vorn: der erste Text ist leer.
        {.name = "proz1r: 7",
         .typ = ft_proz1r,
         .ziehungen = {{6, 5}, {12, 11}, {14, 7}},
         .text1 = "",
         .text2 = " Prozent von 1300 m² sind 91 m². ",
         .text3 = "",
         .text4 = "",
         .antwort1 = "7",
         .antwort2 = "",
         .ausgabe = "7"},
        {.name = "proz2: 2",
         .typ = ft_proz2,
         .ziehungen = {{6, 0}, {12, 0}, {14, 13}},
         .text1 = "4 Liter von 200 Liter sind ",
         .text2 = " Prozent.",
         .text3 = "",
         .text4 = "",
         .antwort1 = "2",
         .antwort2 = "",
         .ausgabe = "2"},
        // b = a und c = a werden neu gezogen.
        {.name = "dreisatz1: 11,67",
         .typ = ft_dreisatz1,
         .ziehungen = {{5, 1}, {6, 1}, {6, 5}, {5, 1}, {5, 3}, {6, 0}},
         .text1 = "3 kg Mehl kosten 7 Euro. 5 kg Mehl kosten ",
         .text2 = " Euro.",
         .text3 = "",
         .text4 = "",
         .antwort1 = "11,67",
         .antwort2 = "",
         .ausgabe = "11,67"},
        // Zwei Nachkommastellen auch bei glatten Beträgen.
        {.name = "dreisatz1: 3,00",
         .typ = ft_dreisatz1,
         .ziehungen = {{5, 2}, {6, 4}, {5, 0}, {6, 1}},
         .text1 = "4 Liter Öl kosten 6 Euro. 2 Liter Öl kosten ",
         .text2 = " Euro.",
         .text3 = "",
         .text4 = "",
         .antwort1 = "3,00",
         .antwort2 = "",
         .ausgabe = "3,00"},
    });
}

// The forward type draws P(a|b) and then Q(c|d) with sizes 5, 6, 5, 6; the reverse type uses 5, 7,
// 6, 7. The cases cover the forms a line can take: slope zero, negative, whole and fractional, and
// a negative intercept. For P(1|0) and Q(3|5) the slope is 5/2 and the intercept 0 - 5/2 · 1, so
// the answers are 2,50 and -2,50 while ausgabe keeps the exact fractions.
TEST(Geraden, AbgespielteBeispiele) {
    SpieleAb({
        // c = a wird neu gezogen.
        {.name = "gerade1v: 0,50 / 1,00",
         .typ = ft_gerade1v,
         .ziehungen = {{5, 0}, {6, 1}, {5, 0}, {5, 2}, {6, 2}},
         .text1 = "Die Gleichung von PQ mit P(0|1) und Q(2|2) lautet:  y = ",
         .text2 = " · x + ",
         .text3 = "",
         .text4 = "",
         .antwort1 = "0,50",
         .antwort2 = "1,00",
         .ausgabe = "y = 1/2·x + 1"},
        {.name = "gerade1v: 0,00 / 3,00",
         .typ = ft_gerade1v,
         .ziehungen = {{5, 1}, {6, 3}, {5, 3}, {6, 3}},
         .text1 = "Die Gleichung von PQ mit P(1|3) und Q(3|3) lautet:  y = ",
         .text2 = " · x + ",
         .text3 = "",
         .text4 = "",
         .antwort1 = "0,00",
         .antwort2 = "3,00",
         .ausgabe = "y = 0·x + 3"},
        {.name = "gerade1v: -2,00 / 5,00",
         .typ = ft_gerade1v,
         .ziehungen = {{5, 2}, {6, 1}, {5, 1}, {6, 3}},
         .text1 = "Die Gleichung von PQ mit P(2|1) und Q(1|3) lautet:  y = ",
         .text2 = " · x + ",
         .text3 = "",
         .text4 = "",
         .antwort1 = "-2,00",
         .antwort2 = "5,00",
         .ausgabe = "y = - 2·x + 5"},
        {.name = "gerade1v: 2,50 / -2,50",
         .typ = ft_gerade1v,
         .ziehungen = {{5, 1}, {6, 0}, {5, 3}, {6, 5}},
         .text1 = "Die Gleichung von PQ mit P(1|0) und Q(3|5) lautet:  y = ",
         .text2 = " · x + ",
         .text3 = "",
         .text4 = "",
         .antwort1 = "2,50",
         .antwort2 = "-2,50",
         .ausgabe = "y = 5/2·x - 5/2"},
        {.name = "gerade1v: -0,33 / 5,00",
         .typ = ft_gerade1v,
         .ziehungen = {{5, 0}, {6, 5}, {5, 3}, {6, 4}},
         .text1 = "Die Gleichung von PQ mit P(0|5) und Q(3|4) lautet:  y = ",
         .text2 = " · x + ",
         .text3 = "",
         .text4 = "",
         .antwort1 = "-0,33",
         .antwort2 = "5,00",
         .ausgabe = "y = - 1/3·x + 5"},
        {.name = "gerade1v: -0,50 / 1,00",
         .typ = ft_gerade1v,
         .ziehungen = {{5, 0}, {6, 1}, {5, 2}, {6, 0}},
         .text1 = "Die Gleichung von PQ mit P(0|1) und Q(2|0) lautet:  y = ",
         .text2 = " · x + ",
         .text3 = "",
         .text4 = "",
         .antwort1 = "-0,50",
         .antwort2 = "1,00",
         .ausgabe = "y = - 1/2·x + 1"},
        // c = a und d = b werden neu gezogen.
        {.name = "gerade1r: 3 / 2",
         .typ = ft_gerade1r,
         .ziehungen = {{5, 1}, {7, 3}, {6, 1}, {6, 2}, {7, 3}, {7, 5}},
         .text1 = "Auf einer Geraden mit y = 2 · x + 1 liegen die Punkte:  P(1|",
         .text2 = "), Q(",
         .text3 = "|5)",
         .text4 = "",
         .antwort1 = "3",
         .antwort2 = "2",
         .ausgabe = "P(1|3), Q(2|5)"},
        {.name = "gerade1r: 0 / 0",
         .typ = ft_gerade1r,
         .ziehungen = {{5, 4}, {7, 0}, {6, 0}, {7, 3}},
         .text1 = "Auf einer Geraden mit y = - 3/4 · x + 3 liegen die Punkte:  P(4|",
         .text2 = "), Q(",
         .text3 = "|3)",
         .text4 = "",
         .antwort1 = "0",
         .antwort2 = "0",
         .ausgabe = "P(4|0), Q(0|3)"},
        {.name = "gerade1r: 2 / 4",
         .typ = ft_gerade1r,
         .ziehungen = {{5, 2}, {7, 2}, {6, 4}, {7, 6}},
         .text1 = "Auf einer Geraden mit y = 2 · x - 2 liegen die Punkte:  P(2|",
         .text2 = "), Q(",
         .text3 = "|6)",
         .text4 = "",
         .antwort1 = "2",
         .antwort2 = "4",
         .ausgabe = "P(2|2), Q(4|6)"},
    });
}

// Here a drawn value v stands for the number v + 1, so {16, 2} and {16, 3} give 3 and 4, hence 7
// and 12 as sum and product. The examples include both ends of several ranges, such as 20 from
// {20, 19} and 1 from {20, 0}, and a product of two equal factors.
TEST(Produkte, AbgespielteBeispiele) {
    SpieleAb({
        {.name = "prodsum1v: 7 / 12",
         .typ = ft_prodsum1v,
         .ziehungen = {{16, 2}, {16, 3}},
         .text1 = "(x + 3) · (x + 4)  =  x² + ",
         .text2 = " · x + ",
         .text3 = "",
         .text4 = "",
         .antwort1 = "7",
         .antwort2 = "12",
         .ausgabe = "x²+7x+12"},
        {.name = "prodsum1r: 12 / 1",
         .typ = ft_prodsum1r,
         .ziehungen = {{12, 11}, {12, 0}},
         .text1 = "x² + 13 · x + 12  =  (x + ",
         .text2 = ") · (x + ",
         .text3 = ")",
         .text4 = "",
         .antwort1 = "12",
         .antwort2 = "1",
         .ausgabe = "(x+12)·(x+1)"},
        {.name = "proddiff1v: 32 / 256",
         .typ = ft_proddiff1v,
         .ziehungen = {{16, 15}, {16, 15}},
         .text1 = "(x - 16) · (x - 16)  =  x² - ",
         .text2 = " · x + ",
         .text3 = "",
         .text4 = "",
         .antwort1 = "32",
         .antwort2 = "256",
         .ausgabe = "x²-32x+256"},
        {.name = "proddiff1r: 5 / 2",
         .typ = ft_proddiff1r,
         .ziehungen = {{12, 4}, {12, 1}},
         .text1 = "x² - 7 · x + 10  =  (x - ",
         .text2 = ") · (x - ",
         .text3 = ")",
         .text4 = "",
         .antwort1 = "5",
         .antwort2 = "2",
         .ausgabe = "(x-5)·(x-2)"},
        {.name = "binform1v: 40 / 400",
         .typ = ft_binform1v,
         .ziehungen = {{20, 19}},
         .text1 = "(x + 20)²  =  x² + ",
         .text2 = " · x + ",
         .text3 = "",
         .text4 = "",
         .antwort1 = "40",
         .antwort2 = "400",
         .ausgabe = "x²+40x+400"},
        {.name = "binform1r: 3",
         .typ = ft_binform1r,
         .ziehungen = {{20, 2}},
         .text1 = "x² + 6 x + 9  =  (x + ",
         .text2 = ")²",
         .text3 = "",
         .text4 = "",
         .antwort1 = "3",
         .antwort2 = "",
         .ausgabe = "(x+3)²"},
        {.name = "binform2v: 2 / 1",
         .typ = ft_binform2v,
         .ziehungen = {{20, 0}},
         .text1 = "(x - 1)²  =  x² - ",
         .text2 = " · x + ",
         .text3 = "",
         .text4 = "",
         .antwort1 = "2",
         .antwort2 = "1",
         .ausgabe = "x²-2x+1"},
        {.name = "binform2r: 7",
         .typ = ft_binform2r,
         .ziehungen = {{20, 6}},
         .text1 = "x² - 14 x + 49  =  (x - ",
         .text2 = ")²",
         .text3 = "",
         .text4 = "",
         .antwort1 = "7",
         .antwort2 = "",
         .ausgabe = "(x-7)²"},
        Einfach("binform3v: 121", ft_binform3v, {{20, 10}}, "(x + 11) · (x - 11)  =  x² - ", "121"),
        {.name = "binform3r: 4 / 4",
         .typ = ft_binform3r,
         .ziehungen = {{20, 3}},
         .text1 = "x² - 16  =  (x + ",
         .text2 = ") · (x - ",
         .text3 = ")",
         .text4 = "",
         .antwort1 = "4",
         .antwort2 = "4",
         .ausgabe = "(x+4)·(x-4)"},
    });
}

TEST(Prozente, ZehntausendFragenJeTyp) {
    // Jede Frage liefert Prozentsatz p, Grundwert g, Prozentwert w und zweimal die Einheit.
    struct Teile {
        // In all three types p · g = 100 · w holds; they differ in which of the three numbers is
        // the answer. The unit is kept twice because it appears twice in the text and both places
        // must agree.
        long long p, g, w;
        std::string u1, u2;
    };
    const struct {
        int typ;
        const char* muster; // fragetext1 + "|" + fragetext2 + "|" + antwtext1
        // A plain function pointer is enough, because the lambdas in the table capture nothing and
        // therefore convert to it.
        Teile (*teile)(const std::smatch&);
    } regeln[] = {
        {ft_proz1v, R"(^(\d+) Prozent von (\d+) (.+) sind \| (.+)\. \|(\d+)$)",
         [](const std::smatch& m) {
             // The groups are numbered by their place in the text, not by meaning, so each row
             // maps them differently. In "5 Prozent von 700 Euro sind | Euro. |35" the answer is w
             // and comes fifth.
             return Teile{std::stoll(m[1]), std::stoll(m[2]), std::stoll(m[5]), m[3], m[4]};
         }},
        {ft_proz1r, R"(^\| Prozent von (\d+) (.+) sind (\d+) (.+)\. \|(\d+)$)",
         [](const std::smatch& m) {
             // Here the answer is p. "| Prozent von 1300 m² sind 91 m². |7" gives g = 1300 from
             // group 1, w = 91 from group 3 and p = 7 from group 5.
             return Teile{std::stoll(m[5]), std::stoll(m[1]), std::stoll(m[3]), m[2], m[4]};
         }},
        {ft_proz2, R"(^(\d+) (.+) von (\d+) (.+) sind \| Prozent\.\|(\d+)$)",
         [](const std::smatch& m) {
             // The question starts with w and names g second: "4 Liter von 200 Liter sind |
             // Prozent.|2" gives w = 4, g = 200, p = 2. Swapping the two groups would make the
             // calculation check fail.
             return Teile{std::stoll(m[5]), std::stoll(m[3]), std::stoll(m[1]), m[2], m[4]};
         }},
    };
    FuerJedeZeile(
        regeln, [](const auto& r) { return TypCode(r.typ); },
        [&](const auto& r) {
            const std::regex muster(r.muster);
            // The ranges and the set live inside the row callback, so each type starts empty and
            // has to reach the limits and units on its own.
            Spanne sp, sg;
            std::set<std::string> gesehen;
            PruefeZehntausend(r.typ, 5800 + r.typ, {std::nullopt, true}, [&](const Json& f) {
                // The bar marks where the input field sits between the two texts. A question with
                // the field at the very front therefore begins with "|", and a field in the wrong
                // place fails the form check.
                const std::string text = f["fragetext1"].Text() + "|" + f["fragetext2"].Text() +
                                         "|" + f["antwtext1"].Text();
                std::smatch m;
                if (!std::regex_match(text, m, muster)) return std::string("Form");
                const Teile t = r.teile(m);
                sp.Sieh(t.p);
                sg.Sieh(t.g);
                gesehen.insert(t.u1);
                if (t.u1 != t.u2 || !einheiten.count(t.u1)) return std::string("Einheit");
                // The limits follow from the draws: 2 + 0..5 for p, and 100 · (2 + 0..11) for g.
                if (t.p < 2 || t.p > 7 || t.g % 100 != 0 || t.g < 200 || t.g > 1300)
                    return std::string("p oder g außerhalb");
                // Compared as whole numbers without dividing, so a percentage value that is not
                // whole cannot slip through by rounding. For example 7 · 1300 = 9100 = 100 · 91.
                if (t.p * t.g != 100 * t.w) return std::string("Rechnung");
                if (f["ausgabetext"].Text() != f["antwtext1"].Text() ||
                    !f["antwtext2"].Text().empty())
                    return std::string("Ausgabe");
                return std::string();
            });
            // The check inside the callback only keeps values from leaving the range; these lines
            // also require both ends to occur. A draw that is one too small would pass the former
            // and fail here.
            EXPECT_EQ(sp.min, 2);
            EXPECT_EQ(sp.max, 7);
            EXPECT_EQ(sg.min, 200);
            EXPECT_EQ(sg.max, 1300);
            // Equality of the sets demands that each of the listed units came up at least once.
            EXPECT_EQ(gesehen, einheiten);
        });
}

TEST(Dreisatz, ZehntausendFragen) {
    // Group 1 is the first amount a, group 3 its price b and group 4 the wanted amount c; groups 2
    // and 5 hold the goods. The text has to end with "kosten " because the answer field follows
    // directly.
    static const std::regex muster(R"(^(\d+) (.+) kosten (\d+) Euro\. (\d+) (.+) kosten $)");
    std::set<std::string> gesehen;
    Spanne sa, sb, sc;
    PruefeZehntausend(ft_dreisatz1, 5800 + ft_dreisatz1, {std::nullopt, true}, [&](const Json& f) {
        std::smatch m;
        const std::string t1 = f["fragetext1"].Text();
        if (!std::regex_match(t1, m, muster) || f["fragetext2"].Text() != " Euro.")
            return std::string("Form");
        const long long a = std::stoll(m[1]), b = std::stoll(m[3]), c = std::stoll(m[4]);
        sa.Sieh(a);
        sb.Sieh(b);
        sc.Sieh(c);
        gesehen.insert(m[2]);
        if (m[2] != m[5] || !waren.count(m[2])) return std::string("Ware");
        // b and c must both differ from a, as such draws are repeated, but b = c is allowed.
        if (a < 2 || a > 6 || b < 2 || b > 7 || c < 2 || c > 6 || b == a || c == a)
            return std::string("Zahl außerhalb");
        const double preis = LiesZweiDezimalen(f["antwtext1"].Text());
        // Rounding to two decimals may be off by 0.005 at most, and 1e-9 absorbs floating-point
        // error: 11,67 differs from 35/3 by about 0.0033. The condition is written as a negated
        // "<=" because any comparison with NAN is false, so a badly formed price is rejected too.
        // Turning it into a plain ">" would let NAN pass.
        if (!(std::fabs(preis - double(c * b) / a) <= 0.005 + 1e-9)) return std::string("Preis");
        if (f["ausgabetext"].Text() != f["antwtext1"].Text()) return std::string("Ausgabe");
        return std::string();
    });
    EXPECT_EQ(gesehen, waren);
    EXPECT_EQ(sa.min, 2);
    EXPECT_EQ(sa.max, 6);
    EXPECT_EQ(sb.max, 7);
    EXPECT_EQ(sc.max, 6);
}

TEST(Geraden, ZehntausendFragenJeTyp) {
    static const std::regex vorwaerts(
        R"(^Die Gleichung von PQ mit P\((\d+)\|(\d+)\) und Q\((\d+)\|(\d+)\) lautet:  y = $)");
    // Group 1 is the slope, group 2 the intercept. The second group needs one character and a
    // space in front, so together with LiesTerm it forces a sign: "+ 1" fits, a bare "1" does not.
    static const std::regex loesung(R"(^y = (.+)·x (. .+)$)");
    Spanne sa, sb, sc, sd;
    PruefeZehntausend(ft_gerade1v, 5800 + ft_gerade1v, {std::nullopt, true}, [&](const Json& f) {
        std::smatch m, l;
        const std::string t1 = f["fragetext1"].Text(), aus = f["ausgabetext"].Text();
        if (!std::regex_match(t1, m, vorwaerts) || f["fragetext2"].Text() != " · x + " ||
            !f["fragetext3"].Text().empty())
            return std::string("Form");
        const long long a = std::stoll(m[1]), b = std::stoll(m[2]), c = std::stoll(m[3]),
                        d = std::stoll(m[4]);
        sa.Sieh(a), sb.Sieh(b), sc.Sieh(c), sd.Sieh(d);
        // Lower limits need no test, since the pattern admits only digits and thus no negative
        // coordinates. Ruling out c = a here also protects the next line from dividing by zero.
        if (a > 4 || b > 5 || c > 4 || d > 5 || c == a) return std::string("Punkt außerhalb");
        // The unrounded slope is used for the intercept as well. Taking the rounded answer m1
        // instead would multiply its rounding error by a, which can be as large as 4.
        const double steigung = double(d - b) / double(c - a);
        const double m1 = LiesZweiDezimalen(f["antwtext1"].Text());
        const double n1 = LiesZweiDezimalen(f["antwtext2"].Text());
        if (!(std::fabs(m1 - steigung) <= 0.005 + 1e-9) ||
            !(std::fabs(n1 - (b - steigung * a)) <= 0.005 + 1e-9))
            return std::string("Dezimalantwort");
        // Die genaue Gerade: Steigung ohne "+", Achsenabschnitt immer mit Vorzeichen.
        long long mz, mn, bz, bn;
        // rfind with position 0 tests only the start of the string, so this refuses a leading "+"
        // in the slope. The order of the conditions matters: the groups in l are only usable after
        // a successful match.
        if (!std::regex_match(aus, l, loesung) || l.str(1).rfind("+", 0) == 0 ||
            !LiesTerm(l[1], mz, mn) || !LiesTerm(l[2], bz, bn))
            return std::string("Lösung Form");
        // Both equations are multiplied out, so the fractions are compared exactly. For P(1|0),
        // Q(3|5) and "y = 5/2·x - 5/2" the slope gives 5 · 2 = 5 · 2, and the intercept gives (0 ·
        // 2 + 5) · 2 = 10 = 5 · 1 · 2.
        if (mz * (c - a) != (d - b) * mn || (b * bn - bz) * (c - a) != (d - b) * a * bn)
            return std::string("Lösung Wert");
        return std::string();
    });
    EXPECT_EQ(sa.min, 0);
    EXPECT_EQ(sa.max, 4);
    EXPECT_EQ(sb.max, 5);
    EXPECT_EQ(sc.max, 4);
    EXPECT_EQ(sd.max, 5);

    static const std::regex rueckwaerts(
        R"(^Auf einer Geraden mit y = (.+) · x (. .+) liegen die Punkte:  P\((\d+)\|$)");
    // The third text closes Q, so it starts with the bar between the coordinates, as in "|5)".
    static const std::regex ende(R"(^\|(\d+)\)$)");
    Spanne ra, rb, rc, rd;
    PruefeZehntausend(ft_gerade1r, 5800 + ft_gerade1r, {std::nullopt, true}, [&](const Json& f) {
        std::smatch m, e;
        const std::string t1 = f["fragetext1"].Text(), t3 = f["fragetext3"].Text();
        long long mz, mn, bz, bn;
        if (!std::regex_match(t1, m, rueckwaerts) || f["fragetext2"].Text() != "), Q(" ||
            !std::regex_match(t3, e, ende) || m.str(1).rfind("+", 0) == 0 ||
            !LiesTerm(m[1], mz, mn) || !LiesTerm(m[2], bz, bn))
            return std::string("Form");
        // The question supplies a and d, the answers supply b and c: the learner fills in the y of
        // P and the x of Q.
        const long long a = std::stoll(m[3]), d = std::stoll(e[1]);
        const long long b = std::stoll(f["antwtext1"].Text()),
                        c = std::stoll(f["antwtext2"].Text());
        ra.Sieh(a), rb.Sieh(b), rc.Sieh(c), rd.Sieh(d);
        // The limits differ from the forward type: c goes up to 5, and b and d up to 6. Since b =
        // d is excluded besides a = c, the line is neither vertical nor horizontal, so the missing
        // x of Q is unique.
        if (a < 0 || a > 4 || b < 0 || b > 6 || c < 0 || c > 5 || d < 0 || d > 6 || c == a ||
            d == b)
            return std::string("Punkt außerhalb");
        // Beide Punkte liegen auf y = mz/mn · x + bz/bn.
        auto liegtDrauf = [&](long long x, long long y) {
            // The line equation multiplied by mn · bn, which avoids division. For y = - 3/4 · x +
            // 3 and the point (0|3) this is 3 · 4 · 1 = 0 + 3 · 4.
            return y * mn * bn == mz * x * bn + bz * mn;
        };
        // Two points with different x determine a line, so this confirms the printed slope and
        // intercept along with both answers.
        if (!liegtDrauf(a, b) || !liegtDrauf(c, d)) return std::string("nicht auf der Geraden");
        if (f["ausgabetext"].Text() != "P(" + std::to_string(a) + "|" + std::to_string(b) +
                                           "), Q(" + std::to_string(c) + "|" + std::to_string(d) +
                                           ")")
            return std::string("Ausgabe");
        return std::string();
    });
    EXPECT_EQ(ra.max, 4);
    EXPECT_EQ(rb.max, 6);
    EXPECT_EQ(rc.max, 5);
    EXPECT_EQ(rd.max, 6);
}

TEST(Produkte, ZehntausendFragenJeTyp) {
    // Jede Regel liest aus fragetext1..3 und den Antworten die Zahlen a und b (bei
    // den binomischen Formeln b = a) und prüft die Gleichung.
    using Leser =
        bool (*)(const std::smatch& m, long long x1, long long x2, long long& a, long long& b);
    const struct {
        // hoechstens is the largest value allowed for a and b, and also one that the run must
        // reach. The smallest is 1 for each of these types.
        int typ, hoechstens;
        // The six parts are joined with bars, so empty parts show up as neighbouring bars. Back
        // references such as \3 and \4 make the output text repeat the very answers already
        // matched: after "7|12" only "x²+7x+12" fits.
        const char* muster; // fragetext1|fragetext2|fragetext3|antwtext1|antwtext2|ausgabetext
        Leser leser;
    } regeln[] = {
        {ft_prodsum1v, 16,
         R"(^\(x \+ (\d+)\) · \(x \+ (\d+)\)  =  x² \+ \| · x \+ \|\|(\d+)\|(\d+)\|x²\+\3x\+\4$)",
         [](const std::smatch& m, long long x1, long long x2, long long& a, long long& b) {
             // Expanding is checked by sum and product: (x + 3) · (x + 4) needs 7 and 12.
             a = std::stoll(m[1]), b = std::stoll(m[2]);
             return x1 == a + b && x2 == a * b;
         }},
        {ft_prodsum1r, 12,
         R"(^x² \+ (\d+) · x \+ (\d+)  =  \(x \+ \|\) · \(x \+ \|\)\|(\d+)\|(\d+)\|\(x\+\3\)·\(x\+\4\)$)",
         [](const std::smatch& m, long long x1, long long x2, long long& a, long long& b) {
             // When factorising, the answers themselves are a and b, and the question holds their
             // sum and product: 12 and 1 belong to 13 and 12. Sum and product do not depend on the
             // order, so this accepts the pair either way round.
             a = x1, b = x2;
             return std::stoll(m[1]) == a + b && std::stoll(m[2]) == a * b;
         }},
        {ft_proddiff1v, 16,
         R"(^\(x - (\d+)\) · \(x - (\d+)\)  =  x² - \| · x \+ \|\|(\d+)\|(\d+)\|x²-\3x\+\4$)",
         [](const std::smatch& m, long long x1, long long x2, long long& a, long long& b) {
             // The minus sign belongs to the fixed text, so the first answer is the positive sum:
             // two factors (x - 16) give 32 and 256.
             a = std::stoll(m[1]), b = std::stoll(m[2]);
             return x1 == a + b && x2 == a * b;
         }},
        {ft_proddiff1r, 12,
         R"(^x² - (\d+) · x \+ (\d+)  =  \(x - \|\) · \(x - \|\)\|(\d+)\|(\d+)\|\(x-\3\)·\(x-\4\)$)",
         [](const std::smatch& m, long long x1, long long x2, long long& a, long long& b) {
             a = x1, b = x2;
             return std::stoll(m[1]) == a + b && std::stoll(m[2]) == a * b;
         }},
        {ft_binform1v, 20, R"(^\(x \+ (\d+)\)²  =  x² \+ \| · x \+ \|\|(\d+)\|(\d+)\|x²\+\2x\+\3$)",
         [](const std::smatch& m, long long x1, long long x2, long long& a, long long& b) {
             a = b = std::stoll(m[1]);
             return x1 == 2 * a && x2 == a * a;
         }},
        {ft_binform1r, 20, R"(^x² \+ (\d+) x \+ (\d+)  =  \(x \+ \|\)²\|\|(\d+)\|\|\(x\+\3\)²$)",
         [](const std::smatch& m, long long x1, long long, long long& a, long long& b) {
             // There is only one answer, and the pattern requires the second to be empty, so its
             // parameter stays unnamed. For 3 the question must show 6 and 9.
             a = b = x1;
             return std::stoll(m[1]) == 2 * a && std::stoll(m[2]) == a * a;
         }},
        {ft_binform2v, 20, R"(^\(x - (\d+)\)²  =  x² - \| · x \+ \|\|(\d+)\|(\d+)\|x²-\2x\+\3$)",
         [](const std::smatch& m, long long x1, long long x2, long long& a, long long& b) {
             a = b = std::stoll(m[1]);
             return x1 == 2 * a && x2 == a * a;
         }},
        {ft_binform2r, 20, R"(^x² - (\d+) x \+ (\d+)  =  \(x - \|\)²\|\|(\d+)\|\|\(x-\3\)²$)",
         [](const std::smatch& m, long long x1, long long, long long& a, long long& b) {
             a = b = x1;
             return std::stoll(m[1]) == 2 * a && std::stoll(m[2]) == a * a;
         }},
        {ft_binform3v, 20, R"(^\(x \+ (\d+)\) · \(x - (\d+)\)  =  x² - \|\|\|(\d+)\|\|\3$)",
         [](const std::smatch& m, long long x1, long long, long long& a, long long& b) {
             // The question prints the number twice, so a and b are read separately and must
             // agree; for 11 the answer is 121.
             a = std::stoll(m[1]), b = std::stoll(m[2]);
             return a == b && x1 == a * a;
         }},
        {ft_binform3r, 20,
         R"(^x² - (\d+)  =  \(x \+ \|\) · \(x - \|\)\|(\d+)\|(\d+)\|\(x\+\2\)·\(x-\3\)$)",
         [](const std::smatch& m, long long x1, long long x2, long long& a, long long& b) {
             // Both answers have to be the same root: x² - 16 needs 4 and 4. Comparing only the
             // product would also let 2 and 8 through.
             a = x1, b = x2;
             return a == b && std::stoll(m[1]) == a * a;
         }},
    };
    FuerJedeZeile(
        regeln, [](const auto& r) { return TypCode(r.typ); },
        [&](const auto& r) {
            const std::regex muster(r.muster);
            Spanne sa, sb;
            PruefeZehntausend(r.typ, 5800 + r.typ, {std::nullopt, true}, [&](const Json& f) {
                const std::string x1 = f["antwtext1"].Text(), x2 = f["antwtext2"].Text();
                const std::string text = f["fragetext1"].Text() + "|" + f["fragetext2"].Text() +
                                         "|" + f["fragetext3"].Text() + "|" + x1 + "|" + x2 + "|" +
                                         f["ausgabetext"].Text();
                std::smatch m;
                if (!std::regex_match(text, m, muster)) return std::string("Form");
                long long a = 0, b = 0;
                // An empty second answer is passed as 0, because std::stoll throws on an empty
                // string. The readers for types with a single answer ignore that value, and the
                // match above has already ensured that the first answer consists of digits.
                if (!r.leser(m, std::stoll(x1), x2.empty() ? 0 : std::stoll(x2), a, b))
                    return std::string("Rechnung");
                sa.Sieh(a);
                sb.Sieh(b);
                if (a < 1 || a > r.hoechstens || b < 1 || b > r.hoechstens)
                    return std::string("a oder b außerhalb");
                return std::string();
            });
            // Both numbers must reach both ends of their range. For the binomial types b equals a,
            // so the checks on sb hold whenever those on sa do.
            EXPECT_EQ(sa.min, 1);
            EXPECT_EQ(sa.max, r.hoechstens);
            EXPECT_EQ(sb.min, 1);
            EXPECT_EQ(sb.max, r.hoechstens);
        });
}
