// Satz von Vieta, Typen 181 bis 183: abgespielte Ziehungen und je Typ 10.000
// Fragen, deren zwei Antworten Summe und Produkt aus der Gleichung erfüllen.
#include <functional>
#include <gtest/gtest.h>
#include <regex>
#include <set>

#include "fragen/erzeugen.h"
#include "fragen/katalog.h"
#include "fragen_testhilfe.h"
#include "werkzeug_lauf.h"

// Checks questions on quadratic equations with two solutions in two ways. The first test replays
// fixed draws through SpieleAb and compares each finished question with texts, answers and points
// worked out by hand. The second lets 10,000 questions per type be generated, reads the
// coefficients back out of the printed equation and tests the given solutions against them. The
// two tests share no state.
TEST(Vieta, AbgespielteBeispiele) {
    SpieleAb(
        {
            {.name = "vieta1 zwei negative Lösungen",
             .typ = ft_vieta1,
             .ziehungen = {{10, 0}, {10, 9}},
             .text1 = "x² + 11x + 10 = 0   <=>   x = ",
             .antwort1 = "-1",
             .antwort2 = "-10",
             .punkte = 3},
            // a = -3, b = -5.
            {.name = "vieta2 zwei positive Lösungen",
             .typ = ft_vieta2,
             .ziehungen = {{10, 7}, {10, 5}},
             .text1 = "x² - 8x + 15 = 0   <=>   x = ",
             .antwort1 = "3",
             .antwort2 = "5",
             .punkte = 3},
            // a = 0 verwirft das Paar; dann a = -2, b = 4.
            {.name = "vieta3 Lösung 0 wird verworfen",
             .typ = ft_vieta3,
             .ziehungen = {{10, 5}, {10, 8}, {10, 3}, {10, 9}},
             .text1 = "x² + 2x - 8 = 0   <=>   x = ",
             .antwort1 = "2",
             .antwort2 = "-4",
             .punkte = 4},
            {.name = "vieta3 beide Vorzeichen",
             .typ = ft_vieta3,
             .ziehungen = {{10, 8}, {10, 0}},
             .text1 = "x² - 2x - 15 = 0   <=>   x = ",
             .antwort1 = "-3",
             .antwort2 = "5",
             .punkte = 4},
            // a + b = 0: kein "0x"-Glied.
            {.name = "vieta3 ohne lineares Glied",
             .typ = ft_vieta3,
             .ziehungen = {{10, 7}, {10, 3}},
             .text1 = "x² - 4 = 0   <=>   x = ",
             .antwort1 = "-2",
             .antwort2 = "2",
             .punkte = 4},
        },
        [](const Fall& fall, const TFrage& f) {
            // These values are the same in each case above, so they are checked here once per case
            // instead of standing in the table.
            EXPECT_EQ(f.einganzahl, 2);
            EXPECT_EQ(f.loesfolge, fw_egal);
            EXPECT_EQ(f.fragetext2, " oder x = ");
            EXPECT_EQ(f.fragetext3, "");
            // Both answers are dereferenced here, so a new case must set antwort1 and antwort2.
            EXPECT_EQ(f.ausgabetext, "x=" + *fall.antwort1 + " oder x=" + *fall.antwort2);
        });
}

TEST(Vieta, ZehntausendFragenJeTyp) {
    struct Regel {
        // Both bounds belong to the range. For ft_vieta3 it spans 0, which is still refused
        // further down.
        int typ, min, max; // Bereich der Lösungen
    } regeln[] = {{ft_vieta1, -10, -1}, {ft_vieta2, 1, 10}, {ft_vieta3, -4, 5}};
    // Groups 1 and 2 hold sign and number of the linear term and are missing together, as in "x² -
    // 4 = 0"; groups 3 and 4 hold the constant.
    const std::regex muster(R"(^x²(?: ([+-]) (\d+)x)? ([+-]) (\d+) = 0   <=>   x = $)");
    for (const auto& r : regeln)
        FuerJedenTyp({r.typ}, [&](int) {
            auto fragen = ZehntausendFragen(r.typ, 700 + r.typ);
            ASSERT_EQ(fragen.size(), 10000u);
            int fehler = 0, ohneLinear = 0;
            std::set<long long> gesehen;
            for (const auto& f : fragen) {
                const std::string& t = f["fragetext1"].Text();
                std::smatch g;
                std::string grund;
                if (!Typzeilenfehler(f).empty() || f["editleer"].Ganz() != 8 ||
                    f["fragetext2"].Text() != " oder x = " || f["fragetext3"].Text() != "" ||
                    f["ausgabetext"].Text() !=
                        "x=" + f["antwtext1"].Text() + " oder x=" + f["antwtext2"].Text())
                    grund = "Felder";
                else if (!std::regex_match(t, g, muster))
                    grund = "Text";
                else {
                    // "- 8x" gives p = -8, a missing term gives 0. With q = 15 the solutions 3 and
                    // 5 fit: 3 + 5 = 8 = -p and 3 · 5 = 15.
                    long long p = g[1].matched ? (g[1] == "-" ? -1 : 1) * std::stoll(g[2]) : 0;
                    long long q = (g[3] == "-" ? -1 : 1) * std::stoll(g[4]);
                    long long x1 = std::stoll(f["antwtext1"].Text());
                    long long x2 = std::stoll(f["antwtext2"].Text());
                    // A written "0x" and a missing term both give p = 0; only the group tells them
                    // apart.
                    if (g[1].matched && p == 0) grund = "0x";
                    if (!g[1].matched) ++ohneLinear;
                    // Summe -p und Produkt q: genau die beiden Lösungen, auch doppelt.
                    if (x1 + x2 != -p || x1 * x2 != q) grund = "keine Lösungen";
                    for (long long x : {x1, x2})
                        if (x < r.min || x > r.max || x == 0) grund = "Bereich";
                    gesehen.insert(x1);
                    gesehen.insert(x2);
                }
                // The counter rises for each faulty question, but only the first three are
                // printed, so a broken type does not flood the log.
                if (!grund.empty() && ++fehler <= 3)
                    ADD_FAILURE() << grund << ": «" << t << "» -> " << f["antwtext1"].Text() << ", "
                                  << f["antwtext2"].Text();
            }
            EXPECT_EQ(fehler, 0);
            // Each permitted solution must have turned up: -1 + 10 + 1 = 10 values for ft_vieta1,
            // but 5 + 4 = 9 for ft_vieta3, where 0 is left out.
            EXPECT_EQ(gesehen.size(),
                      static_cast<std::size_t>(r.max - r.min + (r.typ == ft_vieta3 ? 0 : 1)));
            // Only here can the solutions have opposite signs and cancel out, so only here can the
            // linear term vanish.
            if (r.typ == ft_vieta3) {
                EXPECT_GT(ohneLinear, 0);
            }
        });
}
