// Gleichungssysteme (Typen 79 bis 82) und Verhältnisgleichungen (83 bis 86): abgespielte
// Beispiele und je Typ 10.000 Fragen, deren Lösung in die gezeigten Gleichungen eingesetzt wird.
#include <gtest/gtest.h>
#include <numeric>
#include <regex>
#include <set>

#include "fragen/erzeugen.h"
#include "fragen/katalog.h"
#include "fragen_testhilfe.h"
#include "werkzeug_lauf.h"

// The index of each draw is added to the smallest allowed value: {5, 2} is x = 1 + 2, {5, 0} is y
// = 1 and {4, 0} is m = 2. All four entries share one list, so a difference in the texts can come
// only from the type.
TEST(F5Gleichungssysteme, AbgespielteBeispiele) {
    // Immer x = 3, y = 1, m = 2: nur die Anordnung der Gleichungen wechselt.
    const std::vector<SkriptZufall::Ziehung> ziehungen = {{5, 2}, {5, 0}, {4, 0}};
    SpieleAb({
        {.name = "lingleich1 Summe, dann 2x + y",
         .typ = ft_lingleich1,
         .ziehungen = ziehungen,
         .text1 = "x + y = 4 und 2x + y = 7  genau dann, wenn  x = ",
         .text2 = " und y = ",
         .text3 = ".",
         .antwort1 = "3",
         .antwort2 = "1",
         .ausgabe = "(3; 1)"},
        {.name = "lingleich2 Summe, dann x + 2y",
         .typ = ft_lingleich2,
         .ziehungen = ziehungen,
         .text1 = "x + y = 4 und x + 2y = 5  genau dann, wenn  x = ",
         .text2 = " und y = ",
         .text3 = ".",
         .antwort1 = "3",
         .antwort2 = "1",
         .ausgabe = "(3; 1)"},
        {.name = "lingleich3 2x + y, dann Summe",
         .typ = ft_lingleich3,
         .ziehungen = ziehungen,
         .text1 = "2x + y = 7 und x + y = 4  genau dann, wenn  x = ",
         .text2 = " und y = ",
         .text3 = ".",
         .antwort1 = "3",
         .antwort2 = "1",
         .ausgabe = "(3; 1)"},
        {.name = "lingleich4 x + 2y, dann Summe",
         .typ = ft_lingleich4,
         .ziehungen = ziehungen,
         .text1 = "x + 2y = 5 und x + y = 4  genau dann, wenn  x = ",
         .text2 = " und y = ",
         .text3 = ".",
         .antwort1 = "3",
         .antwort2 = "1",
         .ausgabe = "(3; 1)"},
    });
}

// x und y in die beiden gezeigten Gleichungen eingesetzt; jede Lösung und jedes m kommt vor.
TEST(F5Gleichungssysteme, ZehntausendFragenJeTyp) {
    // Each bracket becomes a numbered group that the loop reads by position: this pattern has one
    // group, the two with a factor have two each. Adding a bracket would shift the numbers used
    // below.
    const std::string summe = R"(x \+ y = (\d+))";
    const std::string mx = R"((\d+)x \+ y = (\d+))";
    const std::string my = R"(x \+ (\d+)y = (\d+))";
    const std::string ende = "  genau dann, wenn  x = $";
    // The order must follow the type constants, because the entry is picked with t -
    // ft_lingleich1. The sum comes first in the first two patterns and second in the other two.
    const std::string muster[4] = {
        "^" + summe + " und " + mx + ende, "^" + summe + " und " + my + ende,
        "^" + mx + " und " + summe + ende, "^" + my + " und " + summe + ende};
    FuerJedenTyp(Typen(ft_lingleich1, ft_lingleich4), [&](int t) {
        // Compiled once per type, outside the loop, since building a regex costs far more than
        // using it.
        const std::regex re(muster[t - ft_lingleich1]);
        const bool summeZuerst = t == ft_lingleich1 || t == ft_lingleich2;
        // Together with summeZuerst this describes the type completely: ft_lingleich3 has the
        // factor at x and the sum in second place.
        const bool mBeiX = t == ft_lingleich1 || t == ft_lingleich3;
        auto fragen = ZehntausendFragen(t, 700 + t);
        ASSERT_EQ(fragen.size(), 10000u);
        std::set<std::pair<long long, long long>> loesungen;
        std::set<long long> faktoren;
        int fehler = 0;
        for (const auto& f : fragen) {
            std::smatch m;
            const std::string text = f["fragetext1"].Text();
            bool gut = std::regex_match(text, m, re);
            if (gut) {
                const long long x = std::stoll(f["antwtext1"].Text());
                const long long y = std::stoll(f["antwtext2"].Text());
                // If the sum is shown first it is group 1 and the factor group 2; otherwise the
                // factor is group 1, its right side group 2 and the sum group 3. In both cases the
                // right side directly follows the factor, hence k + 1.
                const int s = summeZuerst ? 1 : 3, k = summeZuerst ? 2 : 1;
                const long long sum = std::stoll(m[s].str());
                const long long fak = std::stoll(m[k].str());
                const long long rechts = std::stoll(m[k + 1].str());
                // For "2x + y = 7 und x + y = 4" with the answers 3 and 1 this checks 4 = 3 + 1
                // and 7 = 2·3 + 1. The bounds keep x and y within 1 to 5 and the factor within 2
                // to 5; a factor of 1 would make both equations the same.
                gut = sum == x + y && rechts == (mBeiX ? fak * x + y : x + fak * y) && x >= 1 &&
                      x <= 5 && y >= 1 && y <= 5 && fak >= 2 && fak <= 5 &&
                      f["ausgabetext"].Text() ==
                          "(" + std::to_string(x) + "; " + std::to_string(y) + ")";
                // Recorded as soon as the text fits the pattern, since the numbers can be read
                // only then.
                loesungen.insert({x, y});
                faktoren.insert(fak);
            }
            gut = gut && f["fragetext2"].Text() == " und y = " && f["fragetext3"].Text() == "." &&
                  Typzeilenfehler(f).empty() && f["typnummer"].Ganz() == t;
            if (!gut && ++fehler <= 3) ADD_FAILURE() << "falsch: " << text;
        }
        EXPECT_EQ(fehler, 0);
        // Five values each for x and y make 25 solutions, and the factors 2 to 5 make four.
        EXPECT_EQ(loesungen.size(), 25u);
        EXPECT_EQ(faktoren.size(), 4u);
    });
}

// Where a number may not be 0, or also not 1 and -1, the list holds the rejected draws in front of
// the accepted one. Each entry expects the reduced fraction as the first answer and the unreduced
// one as the second.
TEST(F5Verhaeltnisse, AbgespielteBeispiele) {
    // Ziehung w gibt die Zahl w - 5.
    SpieleAb({
        // x/4 = -3/2: Ggt(-12, 2) = 2 kürzt zu -6/1.
        {.name = "verhgleich1: 4 und -3/2",
         .typ = ft_verhgleich1,
         .ziehungen = {{15, 9}, {15, 2}, {15, 7}},
         .text1 = "4",
         .text2 = "-3/2",
         .antwort1 = "-6/1",
         .antwort2 = "-12/2",
         .ausgabe = "-6/1",
         .punkte = 2},
        // a verwirft 1, -1 und 0, b nur die 0 (1 ist erlaubt), c die 1.
        {.name = "verhgleich1: 2 und 1/3",
         .typ = ft_verhgleich1,
         .ziehungen = {{15, 6}, {15, 4}, {15, 5}, {15, 7}, {15, 5}, {15, 6}, {15, 6}, {15, 8}},
         .text1 = "2",
         .text2 = "1/3",
         .antwort1 = "2/3",
         .antwort2 = "2/3",
         .ausgabe = "2/3",
         .punkte = 2},
        // -5/x = 4/-2: x = 10/4.
        {.name = "verhgleich2: -5 und 4/-2",
         .typ = ft_verhgleich2,
         .ziehungen = {{15, 0}, {15, 9}, {15, 3}},
         .text1 = "-5",
         .text2 = "4/-2",
         .antwort1 = "5/2",
         .antwort2 = "10/4",
         .ausgabe = "5/2",
         .punkte = 3},
        // 3/-2 = x/6: Ggt(18, -2) = -2 bringt das Minus in den Zähler; b verwirft die 1.
        {.name = "verhgleich3: 3/-2 und 6",
         .typ = ft_verhgleich3,
         .ziehungen = {{15, 8}, {15, 6}, {15, 3}, {15, 11}},
         .text1 = "3/-2",
         .text2 = "6",
         .antwort1 = "-9/1",
         .antwort2 = "18/-2",
         .ausgabe = "-9/1",
         .punkte = 2},
        // -4/6 = 1/x: c darf 1 sein; x = 6/-4, gekürzt 3/-2.
        {.name = "verhgleich4: -4/6 und 1",
         .typ = ft_verhgleich4,
         .ziehungen = {{15, 1}, {15, 11}, {15, 6}},
         .text1 = "-4/6",
         .text2 = "1",
         .antwort1 = "3/-2",
         .antwort2 = "6/-4",
         .ausgabe = "3/-2",
         .punkte = 3},
    });
}

// Die Antwort in die gezeigte Gleichung eingesetzt (über Kreuz multipliziert); die Zahlen
// kommen genau aus ihren Wertemengen, und jede Zahl der Menge kommt vor.
TEST(F5Verhaeltnisse, ZehntausendFragenJeTyp) {
    // Je Typ: ob a, b, c ohne -1 und 1 gezogen werden.
    const bool ohneEins[4][3] = {
        {true, false, true}, {false, false, true}, {false, true, true}, {false, true, false}};
    FuerJedenTyp(Typen(ft_verhgleich1, ft_verhgleich4), [&](int t) {
        const int i = t - ft_verhgleich1;
        // These types show the single number first and the fraction second; the other two show
        // them the other way round, which decides which text is split.
        const bool einzelZuerst = t == ft_verhgleich1 || t == ft_verhgleich2;
        auto fragen = ZehntausendFragen(t, 700 + t);
        ASSERT_EQ(fragen.size(), 10000u);
        std::set<long long> gesehen[3];
        int fehler = 0;
        for (const auto& f : fragen) {
            const std::string t1 = f["fragetext1"].Text(), t2 = f["fragetext2"].Text();
            // r, s, p2 and q2 start without a value. They are read only inside the if (gut) block,
            // which requires both answer fractions to have been parsed.
            long long a = 0, b = 0, c = 0, r, s, p2, q2;
            bool gut = true;
            // stoll throws when a text does not start with a number; caught here, that counts as
            // one wrong question and does not end the whole run.
            try {
                if (einzelZuerst) {
                    a = std::stoll(t1);
                    // Turning the number back into text exposes what stoll tolerates: "4abc", "+4"
                    // or "04" would all be read as 4 but differ from "4".
                    gut = std::to_string(a) == t1 && LiesBruch(t2, b, c);
                } else {
                    c = std::stoll(t2);
                    gut = std::to_string(c) == t2 && LiesBruch(t1, a, b);
                }
            } catch (...) {
                gut = false;
            }
            gut = gut && LiesBruch(f["antwtext1"].Text(), r, s) &&
                  LiesBruch(f["antwtext2"].Text(), p2, q2);
            if (gut) {
                // All three numbers are checked against the same range, -5 to 9 without 0, and
                // ohneEins says for each position whether 1 and -1 are excluded too. A 0 could end
                // up in a denominator.
                const long long z[3] = {a, b, c};
                for (int j = 0; j < 3; ++j) {
                    gut = gut && z[j] >= -5 && z[j] <= 9 && z[j] != 0 &&
                          !(ohneEins[i][j] && (z[j] == 1 || z[j] == -1));
                    gesehen[j].insert(z[j]);
                }
                // x = r/s erfüllt die Gleichung; der ungekürzte Bruch ist der aus der Tabelle.
                switch (t) {
                case ft_verhgleich1: // x/a = b/c
                    // Multiplying crosswise avoids division and rounding. For x/4 = -3/2 with x =
                    // -6/1 both sides are -12, and the unreduced answer must be exactly -12/2.
                    gut = gut && r * c == a * b * s && p2 == a * b && q2 == c;
                    break;
                case ft_verhgleich2: // a/x = b/c
                    // For -5/x = 4/-2 with x = 5/2 both sides are 20, and the unreduced form is
                    // 10/4.
                    gut = gut && a * c * s == b * r && p2 == a * c && q2 == b;
                    break;
                case ft_verhgleich3: // a/b = x/c
                    gut = gut && a * c * s == b * r && p2 == a * c && q2 == b;
                    break;
                default: // a/b = c/x
                    // For -4/6 = 1/x with x = 3/-2 both sides are -12; the unreduced form 6/-4
                    // keeps its minus in the denominator.
                    gut = gut && a * r == b * c * s && p2 == b * c && q2 == a;
                    break;
                }
                // std::gcd ignores signs, so 3/-2 counts as reduced although its denominator is
                // negative. The second product makes sure that both answers are the same number:
                // 3·(-4) = 6·(-2).
                gut = gut && std::gcd(r, s) == 1 && r * q2 == p2 * s;
            }
            gut = gut && f["ausgabetext"].Text() == f["antwtext1"].Text() &&
                  Typzeilenfehler(f).empty() && f["fragetext3"].Text().empty() &&
                  f["typnummer"].Ganz() == t;
            if (!gut && ++fehler <= 3)
                ADD_FAILURE() << "falsch: " << t1 << " | " << t2 << " -> " << f["antwtext1"].Text()
                              << " / " << f["antwtext2"].Text();
        }
        EXPECT_EQ(fehler, 0);
        // From -5 to 9 there are 15 numbers; without 0 that leaves 14, without 1 and -1 as well
        // 12.
        for (int j = 0; j < 3; ++j) EXPECT_EQ(gesehen[j].size(), ohneEins[i][j] ? 12u : 14u);
    });
}
