// Wahrscheinlichkeitsbäume (Typen 97 bis 101) und Vierfeldertafeln (102 bis 105):
// abgespielte Beispiele und je Typ 10.000 Fragen, aus denen der ganze Baum, die ganze
// Tafel oder die Geschichte zurückgebaut wird: alles positiv, alles ergibt 100 %.
#include <gtest/gtest.h>

#include <cmath>
#include <regex>
#include <set>
#include <tuple>

#include "fragen/erzeugen.h"
#include "fragen/katalog.h"
#include "fragen_testhilfe.h"
#include "werkzeug_lauf.h"

namespace {

// "{n}%" oder, ohne Prozent, die ganze Zahl; sonst -1.
long long Zahl(const std::string& s, bool prozent) {
    // Both patterns are static, so they are built once and then shared by the tens of thousands of
    // calls. Signs and leading zeros do not match: "70%" gives 70 and "0%" gives 0, while "070%",
    // "-5%" or a bare "70" with prozent set give -1. Callers need no separate error path, because
    // -1 fails their tests for > 0 or for a range.
    static const std::regex mitProzent(R"(^(0|[1-9]\d*)%$)"), ohne(R"(^(0|[1-9]\d*)$)");
    std::smatch m;
    if (!std::regex_match(s, m, prozent ? mitProzent : ohne)) return -1;
    return std::stoll(m[1].str());
}

// Ein Zweistellentext mit Komma ("33,33") nahe am Wert.
bool ZweiStellen(const std::string& s, double wert) {
    // Exactly two digits must follow the comma: "50,00" passes, "50" and "50,0" do not, although
    // their value would be the same.
    static const std::regex muster(R"(^\d+,\d\d$)");
    if (!std::regex_match(s, muster)) return false;
    std::string p = s;
    // The pattern has already proved that there is a comma, so find cannot miss. The point is
    // needed because stod reads the decimal sign of the C locale, which is a point by default, and
    // would otherwise stop after the whole part.
    p[p.find(',')] = '.';
    // Correct rounding to two places moves a value by at most 0.005; the extra 1e-9 absorbs binary
    // noise at that edge. For 100/3 the text "33,33" is off by about 0.0033 and passes, "33,34" is
    // off by about 0.0067 and fails.
    return std::fabs(std::stod(p) - wert) <= 0.005 + 1e-9;
}

// The steps count from von, not from zero, and the range is tested first, so the remainder is
// taken of a non-negative number only. Stufe(45, 20, 80, 10) is false because 25 % 10 is 5; a -1
// from Zahl already fails at the lower bound.
bool Stufe(long long n, long long von, long long bis, long long schritt) {
    return n >= von && n <= bis && (n - von) % schritt == 0;
}

} // namespace

// Each draw is a pair of the number of choices and the chosen index, which the type's start and
// step turn into a percentage: {7, 5} is 20 + 5·10 = 70, {8, 2} is 10 + 2·10 = 30. A rejected
// value is drawn again from the same number of choices, so it appears as an additional pair in the
// list. Changing a range or the order of the draws in a type means changing these lists too.
TEST(F5Baeume, AbgespielteBeispiele) {
    SpieleAb(
        {
            // p = 70, q = 30, s = 10.
            {.name = "wbaum1: 21% | 33,33%",
             .typ = ft_wbaum1,
             .ziehungen = {{7, 5}, {8, 2}, {8, 0}},
             .text1 = "70%",
             .text2 = "30%",
             .text3 = "10%",
             .text4 = "",
             .antwort1 = "21",
             .antwort2 = "33,33",
             .ausgabe = "21% | 33,33%"},
            // p = 80: s = 20 wäre so groß wie P(nicht A) und wird neu gezogen.
            {.name = "wbaum1: 8% | 50,00%",
             .typ = ft_wbaum1,
             .ziehungen = {{7, 6}, {8, 0}, {8, 1}, {8, 0}},
             .text1 = "80%",
             .text2 = "10%",
             .text3 = "10%",
             .text4 = "",
             .antwort1 = "8",
             .antwort2 = "50,00",
             .ausgabe = "8% | 50,00%"},
            {.name = "wbaum2: 12% | 75,00%",
             .typ = ft_wbaum2,
             .ziehungen = {{7, 0}, {8, 3}, {8, 1}},
             .text1 = "20%",
             .text2 = "40%",
             .text3 = "20%",
             .text4 = "",
             .antwort1 = "12",
             .antwort2 = "75,00",
             .ausgabe = "12% | 75,00%"},
            // Gegeben sind Blatt 1 = 50·20/100 und Blatt 4 = 30·50/100.
            {.name = "wbaum3: 50% | 30%",
             .typ = ft_wbaum3,
             .ziehungen = {{7, 3}, {8, 1}, {8, 2}},
             .text1 = "10%",
             .text2 = "20%",
             .text3 = "15%",
             .text4 = "",
             .antwort1 = "50",
             .antwort2 = "30",
             .ausgabe = "50% | 30%"},
            // p = 45: q = 30 verworfen (p + q ≥ 70); s = 35 verworfen (Blatt 3 wäre 0).
            {.name = "wbaum4: 65% | 85,71%",
             .typ = ft_wbaum4,
             .ziehungen = {{8, 7}, {5, 2}, {5, 1}, {16, 6}, {16, 5}},
             .text1 = "45%",
             .text2 = "20%",
             .text3 = "30%",
             .text4 = "",
             .antwort1 = "65",
             .antwort2 = "85,71",
             .ausgabe = "65% | 85,71%"},
            // Blatt 3 = 100 - 30 - 20 - 10.
            {.name = "wbaum5: 50% | 20,00%",
             .typ = ft_wbaum5,
             .ziehungen = {{3, 1}, {5, 1}, {8, 0}},
             .text1 = "30%",
             .text2 = "20%",
             .text3 = "40%",
             .text4 = "",
             .antwort1 = "50",
             .antwort2 = "20,00",
             .ausgabe = "50% | 20,00%"},
        },
        // Nachlernmaterial gibt es zu den Tafeln, nicht zu den Bäumen.
        Nachlernen(false, ""));
}

// The same index scheme with other steps: for the first table {10, 5} is 5 + 5·5 = 30 and {14, 9}
// is 5 + 9·5 = 50. In the story types p and q are drawn before s, while the texts show s, p, q.
// The last draw picks the total in steps of 500, so {3, 1} means 1000.
TEST(F5Vierfelder, AbgespielteBeispiele) {
    SpieleAb(
        {
            // p = 10; q = 10 verworfen (q ≤ p), dann 30; s = 70 verworfen (≥ 100 - q), dann 50.
            {.name = "vierfelder1: 20% | 30%",
             .typ = ft_vierfelder1,
             .ziehungen = {{8, 1}, {10, 1}, {10, 5}, {14, 13}, {14, 9}},
             .text1 = "10%",
             .text2 = "30%",
             .text3 = "50%",
             .text4 = "",
             .antwort1 = "20",
             .antwort2 = "30",
             .ausgabe = "20% | 30%"},
            // p = 20, q = 15; s = 15 (≤ q) und s = 80 (p ≥ 100 - s) verworfen, dann 50.
            {.name = "vierfelder2: 30% | 65%",
             .typ = ft_vierfelder2,
             .ziehungen = {{8, 3}, {8, 2}, {16, 2}, {16, 15}, {16, 9}},
             .text1 = "20%",
             .text2 = "15%",
             .text3 = "50%",
             .text4 = "",
             .antwort1 = "30",
             .antwort2 = "65",
             .ausgabe = "30% | 65%"},
            // p = 20, q = 30; s = 30 verworfen (nicht größer als q), dann 40; N = 1000.
            {.name = "vierfelder3: 120 | 480",
             .typ = ft_vierfelder3,
             .ziehungen = {{4, 1}, {4, 2}, {8, 2}, {8, 3}, {3, 1}},
             .text1 = "40%",
             .text2 = "20%",
             .text3 = "30%",
             .text4 = "1000",
             .antwort1 = "120",
             .antwort2 = "480",
             .ausgabe = "120 | 480"},
            {.name = "vierfelder4: 480 | 120",
             .typ = ft_vierfelder4,
             .ziehungen = {{4, 1}, {4, 2}, {8, 2}, {8, 3}, {3, 1}},
             .text1 = "40%",
             .text2 = "20%",
             .text3 = "30%",
             .text4 = "1000",
             .antwort1 = "480",
             .antwort2 = "120",
             .ausgabe = "480 | 120"},
            // p = 40: s = 60 verworfen (p < 100 - s verletzt), dann 50; N = 1500.
            {.name = "vierfelder3: 75 | 450",
             .typ = ft_vierfelder3,
             .ziehungen = {{4, 3}, {4, 0}, {8, 5}, {8, 4}, {3, 2}},
             .text1 = "50%",
             .text2 = "40%",
             .text3 = "10%",
             .text4 = "1500",
             .antwort1 = "75",
             .antwort2 = "450",
             .ausgabe = "75 | 450"},
        },
        Nachlernen(true, "vierfeldertafeln.pdf"));
}

// Der Baum aus den Texten: P(A), die vier Blätter; Blätter positiv und ganz, die
// Antworten aus Pfad- und Summenregel; jede erlaubte Ziehung (p, q, s) kommt vor.
TEST(F5Baeume, ZehntausendFragenJeTyp) {
    FuerJedenTyp(Typen(ft_wbaum1, ft_wbaum5), [&](int t) {
        auto fragen = ZehntausendFragen(t, 1100 + t);
        // The fatal assertion leaves only the lambda, so a short list is not evaluated further for
        // this type; the comparison of the drawn triples at the end would make no sense with it.
        ASSERT_EQ(fragen.size(), 10000u);
        std::set<std::tuple<long long, long long, long long>> ziehungen;
        int fehler = 0;
        for (const auto& f : fragen) {
            const long long g1 = Zahl(f["fragetext1"].Text(), true),
                            g2 = Zahl(f["fragetext2"].Text(), true),
                            g3 = Zahl(f["fragetext3"].Text(), true);
            const std::string a1 = f["antwtext1"].Text(), a2 = f["antwtext2"].Text();
            // The four leaves are numbered from the top: l1 and l2 hang under A, l3 and l4 under
            // not-A. p, q and s hold the values as they were drawn, which are not in every type
            // the three numbers shown in the question.
            long long pa = 0, l1 = 0, l2 = 0, l3 = 0, l4 = 0, p = 0, q = 0, s = 0;
            bool gut = g1 > 0 && g2 > 0 && g3 > 0;
            bool astGanz = false; // die zweite Antwort ist hier ganz, sonst zwei Stellen
            switch (t) {
            case ft_wbaum1: // P(A), Ast A->1, Blatt 4
                // The order of the assignments matters, since each uses earlier ones. With 70, 30
                // and 10 this gives l1 = 21, l2 = 49, l4 = 10 and l3 = 20.
                pa = g1, l1 = pa * g2 / 100, l2 = pa - l1, l4 = g3, l3 = 100 - pa - l4;
                // The integer division for l1 would silently drop a remainder, so the product must
                // be divisible by 100, as with 70·30 = 2100.
                gut = gut && pa * g2 % 100 == 0;
                p = g1, q = g2, s = g3;
                break;
            case ft_wbaum2: // P(A), Ast A->2, Blatt 3
                // Here the given branch leads to leaf 2, so leaf 1 is what remains of P(A): 20, 40
                // and 20 give l2 = 8, l1 = 12, l3 = 20 and l4 = 60.
                pa = g1, l2 = pa * g2 / 100, l1 = pa - l2, l3 = g3, l4 = 100 - pa - l3;
                gut = gut && pa * g2 % 100 == 0;
                p = g1, q = g2, s = g3;
                break;
            case ft_wbaum3: // Blatt 1, Ast A->1, Blatt 4; gefragt P(A) und Ast nicht-A->4
                // P(A) is not shown, so it is taken from the first answer and then has to prove
                // itself in the next line. For the answers 50 and 30 with the texts 10, 20 and 15
                // the products are 10·100 = 50·20 and 15·100 = 50·30; comparing products avoids
                // any division.
                pa = Zahl(a1, false), l1 = g1, l2 = pa - l1, l4 = g3, l3 = 100 - pa - l4;
                gut = gut && l1 * 100 == pa * g2 && l4 * 100 == (100 - pa) * Zahl(a2, false);
                astGanz = true;
                // The drawn s is the branch percentage from the second answer, not the shown leaf
                // 4, so the triple must be built from the answers.
                p = pa, q = g2, s = Zahl(a2, false);
                break;
            case ft_wbaum4: // Blätter 1, 2, 4
                // Only leaf 3 is missing and takes the rest: 45, 20 and 30 give pa = 65 and l3 =
                // 5.
                l1 = g1, l2 = g2, l4 = g3, pa = l1 + l2, l3 = 100 - pa - l4;
                p = g1, q = g2, s = g3;
                break;
            default: // Blätter 1, 2, 3
                // The text shows leaf 3 but the draw was leaf 4, hence s = l4. With 30, 20 and 40
                // the rest is l4 = 10.
                l1 = g1, l2 = g2, l3 = g3, pa = l1 + l2, l4 = 100 - pa - l3;
                p = g1, q = g2, s = l4;
                break;
            }
            // Missing leaves were filled in as remainders, so contradictory numbers show up here
            // as a leaf of zero or less: 45, 20 and 35 in type wbaum4 would leave l3 = 0.
            gut = gut && l1 > 0 && l2 > 0 && l3 > 0 && l4 > 0 && l1 + l2 + l3 + l4 == 100;
            // The first two types ask for the path to leaf 1, the other three for P(A).
            if (t == ft_wbaum1 || t == ft_wbaum2)
                gut = gut && Zahl(a1, false) == l1;
            else
                gut = gut && Zahl(a1, false) == pa;
            // The second answer is the share of leaf 4 within not-A, for example 100·30/35 =
            // 85.714, shown as "85,71". The && protects the division: it is reached only when l3
            // and l4 are positive, and then 100 - pa is positive as well. The factor 100.0 keeps
            // the quotient from being cut to an integer.
            if (!astGanz) gut = gut && ZweiStellen(a2, 100.0 * l4 / (100 - pa));
            // Die Ziehbereiche der Typen.
            if (t <= ft_wbaum3)
                gut = gut && Stufe(p, 20, 80, 10) && Stufe(q, 10, 80, 10) && Stufe(s, 10, 80, 10);
            else if (t == ft_wbaum4)
                gut = gut && Stufe(p, 10, 45, 5) && Stufe(q, 10, 50, 10) && Stufe(s, 5, 80, 5);
            else
                gut = gut && Stufe(p, 20, 40, 10) && Stufe(q, 10, 50, 10) && Stufe(s, 10, 80, 10);
            gut = gut && f["ausgabetext"].Text() == a1 + "% | " + a2 + "%" &&
                  f["fragetext4"].Text().empty() && Typzeilenfehler(f).empty() &&
                  !f["nachlernen"].Wahr() && f["nachlernpdf"].Text().empty() &&
                  f["typnummer"].Ganz() == t;
            // The triple is recorded even when the question failed, so a value outside the
            // conditions also shows in the final count.
            ziehungen.insert({p, q, s});
            // The counter goes up only for wrong questions, and just the first three are printed
            // in full; the total is still checked after the loop.
            if (!gut && ++fehler <= 3)
                ADD_FAILURE() << "falsch: " << f["fragetext1"].Text() << " "
                              << f["fragetext2"].Text() << " " << f["fragetext3"].Text() << " -> "
                              << f["ausgabetext"].Text();
        }
        EXPECT_EQ(fehler, 0);
        // So viele (p, q, s) erlauben die Bedingungen: P(nicht A) bzw. Blatt 3 bleibt positiv.
        std::size_t moeglich = 0;
        // The grid is wider than any single type needs, and the conditions below cut it down.
        // Steps of 5 are needed for p and s only because of ft_wbaum4.
        for (int p = 5; p <= 80; p += 5)
            for (int q = 10; q <= 80; q += 10)
                for (int s = 5; s <= 80; s += 5) {
                    // Worked out, the three conditions allow 224 triples for the first three
                    // types, 262 for ft_wbaum4 and 37 for ft_wbaum5. In the first case p = 20
                    // leaves seven values for s and p = 80 only one, 28 pairs in total, times
                    // eight values of q.
                    if (t <= ft_wbaum3)
                        moeglich += Stufe(p, 20, 80, 10) && s % 10 == 0 && s < 100 - p;
                    else if (t == ft_wbaum4)
                        moeglich += Stufe(p, 10, 45, 5) && q <= 50 && p + q < 70 && s < 100 - p - q;
                    else
                        moeglich += Stufe(p, 20, 40, 10) && q <= 50 && p + q < 70 && s % 10 == 0 &&
                                    s < 100 - p - q;
                }
        // The sizes must agree exactly: a permitted triple that never turns up makes the set
        // smaller, a forbidden one makes it larger.
        EXPECT_EQ(ziehungen.size(), moeglich);
    });
}

// Die Tafel aus den Texten: vier Felder positiv, Zeilen und Spalten ergeben 100 %; bei
// der Geschichte jede Teilanzahl ganz und die beiden gefragten Anzahlen richtig.
TEST(F5Vierfelder, ZehntausendFragenJeTyp) {
    FuerJedenTyp(Typen(ft_vierfelder1, ft_vierfelder4), [&](int t) {
        // This relies on the two story types coming directly after the two plain tables in the
        // numbering.
        const bool geschichte = t >= ft_vierfelder3;
        auto fragen = ZehntausendFragen(t, 1100 + t);
        ASSERT_EQ(fragen.size(), 10000u);
        std::set<std::tuple<long long, long long, long long>> ziehungen;
        std::set<long long> gesamtzahlen;
        int fehler = 0;
        for (const auto& f : fragen) {
            const long long g1 = Zahl(f["fragetext1"].Text(), true),
                            g2 = Zahl(f["fragetext2"].Text(), true),
                            g3 = Zahl(f["fragetext3"].Text(), true);
            const std::string a1 = f["antwtext1"].Text(), a2 = f["antwtext2"].Text();
            // An answer that is not a plain whole number becomes -1 and then cannot equal any of
            // the positive counts or fields it is compared with.
            const long long z1 = Zahl(a1, false), z2 = Zahl(a2, false);
            bool gut = g1 > 0 && g2 > 0 && g3 > 0;
            if (!geschichte) {
                long long ac, ad, bc, bd;
                if (t == ft_vierfelder1) { // A∩C, Zeile A, B∩D; gefragt A∩D und Spalte C
                    // With 10, 30 and 50 the missing fields are ad = 20 and bc = 20, so the
                    // answers must be 20 and, for column C, 10 + 20 = 30.
                    ac = g1, ad = g2 - g1, bd = g3, bc = 100 - g2 - g3;
                    gut = gut && z1 == ad && z2 == ac + bc && Stufe(g1, 5, 40, 5) &&
                          Stufe(g2, 5, 50, 5) && Stufe(g3, 5, 70, 5);
                } else { // B∩C, B∩D, Spalte D; gefragt A∩C und Zeile A
                    // Column D minus B∩D gives ad, and the rest of the 100 is ac: 20, 15 and 50
                    // lead to ad = 35 and ac = 30, so row A is 65.
                    bc = g1, bd = g2, ad = g3 - g2, ac = 100 - g3 - g1;
                    gut = gut && z1 == ac && z2 == ac + ad && Stufe(g1, 5, 40, 5) &&
                          Stufe(g2, 5, 40, 5) && Stufe(g3, 5, 80, 5);
                }
                gut = gut && ac > 0 && ad > 0 && bc > 0 && bd > 0 && ac + ad + bc + bd == 100 &&
                      f["fragetext4"].Text().empty() &&
                      f["ausgabetext"].Text() == a1 + "% | " + a2 + "%";
                ziehungen.insert({g1, g2, g3});
            } else {
                // s % von N haben das Merkmal (geimpft / weiblich); q % von ihnen
                // (jung / ohne Brille), p % der übrigen (jung / mit Brille).
                const long long s = g1, p = g2, q = g3, n = Zahl(f["fragetext4"].Text(), false);
                // Both products stay a hundred times too large so that the divisibility can be
                // tested before anything is cut off: N = 1000 and s = 40 give 40000, which stands
                // for 400 people.
                const long long mit = n * s, ohne = n * (100 - s); // in Hundertsteln
                // Every division that follows must come out even, because half a person would make
                // the story wrong. After another percentage the scale is 10000: 40000·30 =
                // 1200000, that is 120 people.
                gut = gut && Stufe(s, 10, 80, 10) && Stufe(p, 10, 40, 10) && Stufe(q, 10, 40, 10) &&
                      s > q && p < 100 - s && (n == 500 || n == 1000 || n == 1500) &&
                      mit % 100 == 0 && mit * q % 10000 == 0 && ohne * p % 10000 == 0;
                const long long mitQ = mit * q / 10000;                     // Merkmal und q
                // The group without the attribute minus its p % share: 60000/100 - 60000·20/10000
                // = 600 - 120 = 480.
                const long long ohneNichtP = ohne / 100 - ohne * p / 10000; // weder noch
                // Both types ask for the same two counts, only in opposite order.
                if (t == ft_vierfelder3)
                    gut = gut && z1 == mitQ && z2 == ohneNichtP;
                else
                    gut = gut && z1 == ohneNichtP && z2 == mitQ;
                gut = gut && z1 > 0 && z2 > 0 && f["ausgabetext"].Text() == a1 + " | " + a2;
                ziehungen.insert({s, p, q});
                gesamtzahlen.insert(n);
            }
            // Unlike the trees, each table question must carry the flag and the name of the
            // learning material.
            gut = gut && Typzeilenfehler(f).empty() && f["nachlernen"].Wahr() &&
                  f["nachlernpdf"].Text() == "vierfeldertafeln.pdf" && f["typnummer"].Ganz() == t;
            if (!gut && ++fehler <= 3)
                ADD_FAILURE() << "falsch: " << f["fragetext1"].Text() << " "
                              << f["fragetext2"].Text() << " " << f["fragetext3"].Text() << " "
                              << f["fragetext4"].Text() << " -> " << f["ausgabetext"].Text();
        }
        EXPECT_EQ(fehler, 0);
        std::size_t moeglich = 0;
        // The three loop variables stand for g1, g2, g3 in the plain tables and for s, p, q in the
        // stories, so the same grid serves all four types.
        for (int a = 5; a <= 80; a += 5)
            for (int b = 5; b <= 80; b += 5)
                for (int c = 5; c <= 80; c += 5) {
                    // The conditions leave 506 triples for ft_vierfelder1, 616 for ft_vierfelder2
                    // and 64 for each story type. In the stories s = 10 drops out completely,
                    // because no q is smaller than 10.
                    if (t == ft_vierfelder1)
                        moeglich += a <= 40 && b <= 50 && b > a && c <= 70 && c < 100 - b;
                    else if (t == ft_vierfelder2)
                        moeglich += a <= 40 && b <= 40 && c > b && a < 100 - c;
                    else // (s, p, q)
                        moeglich += a % 10 == 0 && b % 10 == 0 && c % 10 == 0 && b <= 40 &&
                                    c <= 40 && a > c && b < 100 - a;
                }
        EXPECT_EQ(ziehungen.size(), moeglich);
        // N is left out of the triples, so its three values are counted separately; the plain
        // tables have no total.
        if (geschichte) {
            EXPECT_EQ(gesamtzahlen.size(), 3u);
        }
    });
}
