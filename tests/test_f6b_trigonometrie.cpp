// Trigonometrie im rechtwinkligen Dreieck, Typen 154 bis 165: abgespielte Beispiele
// und je Typ 10.000 Fragen, deren Bruch aus den angeschriebenen Seiten (und bei den
// Tripeltypen der mit Pythagoras gefundenen dritten Seite) nachgerechnet wird.
#include <gtest/gtest.h>

#include <cmath>
#include <numeric>
#include <set>

#include "fragen/erzeugen.h"
#include "fragen/katalog.h"
#include "fragen_testhilfe.h"
#include "werkzeug_lauf.h"

// In the pair types the first draw gives the factor k minus 1 and the second picks one of two side
// ratios. In the triple types a second draw of 3 selects 5-12-13 and makes k irrelevant: trigon4
// with {3, 0} and trigon6 with {3, 2} both show a hypotenuse of 13. Other values give 3-4-5 times
// k. The first answer keeps the sides as they are, the second is the reduced fraction, which is
// also the output.
TEST(F6bTrigonometrie, AbgespielteBeispiele) {
    SpieleAb(
        {
            // k = 2, r = 1: 4 und 8; 4/8 ist auch als 1/2 richtig.
            {.name = "trigon1: 4, 8 -> 4/8",
             .typ = ft_trigon1,
             .ziehungen = {{4, 1}, {2, 1}},
             .text1 = "4",
             .text2 = "8",
             .antwort1 = "4/8",
             .antwort2 = "1/2",
             .ausgabe = "1/2"},
            {.name = "trigon1: 8, 12 -> 8/12",
             .typ = ft_trigon1,
             .ziehungen = {{4, 3}, {2, 0}},
             .text1 = "8",
             .text2 = "12",
             .antwort1 = "8/12",
             .antwort2 = "2/3",
             .ausgabe = "2/3"},
            {.name = "trigon3: 2, 3 -> 2/3",
             .typ = ft_trigon3,
             .ziehungen = {{4, 0}, {2, 0}},
             .text1 = "2",
             .text2 = "3",
             .antwort1 = "2/3",
             .antwort2 = "2/3",
             .ausgabe = "2/3"},
            // k = 2 aus 3-4-5: 10 und 8 gezeigt, die verborgene Seite ist 6.
            {.name = "trigon4: 10, 8 -> 6/10",
             .typ = ft_trigon4,
             .ziehungen = {{3, 1}, {4, 0}},
             .text1 = "10",
             .text2 = "8",
             .antwort1 = "6/10",
             .antwort2 = "3/5",
             .ausgabe = "3/5"},
            {.name = "trigon4: 13, 12 -> 5/13",
             .typ = ft_trigon4,
             .ziehungen = {{3, 0}, {4, 3}},
             .text1 = "13",
             .text2 = "12",
             .antwort1 = "5/13",
             .antwort2 = "5/13",
             .ausgabe = "5/13"},
            {.name = "trigon2: 15, 9 -> 12/15",
             .typ = ft_trigon2,
             .ziehungen = {{3, 2}, {4, 2}},
             .text1 = "15",
             .text2 = "9",
             .antwort1 = "12/15",
             .antwort2 = "4/5",
             .ausgabe = "4/5"},
            {.name = "trigon5: 3, 4 -> 3/4",
             .typ = ft_trigon5,
             .ziehungen = {{3, 0}, {2, 1}},
             .text1 = "3",
             .text2 = "4",
             .antwort1 = "3/4",
             .antwort2 = "3/4",
             .ausgabe = "3/4"},
            {.name = "trigon6: 13, 5 -> 5/12",
             .typ = ft_trigon6,
             .ziehungen = {{3, 2}, {4, 3}},
             .text1 = "13",
             .text2 = "5",
             .antwort1 = "5/12",
             .antwort2 = "5/12",
             .ausgabe = "5/12"},
            {.name = "trigon7: 6, 10 -> 6/10",
             .typ = ft_trigon7,
             .ziehungen = {{3, 1}, {2, 0}},
             .text1 = "6",
             .text2 = "10",
             .antwort1 = "6/10",
             .antwort2 = "3/5",
             .ausgabe = "3/5"},
            {.name = "trigon8: 5, 3 -> 4/5",
             .typ = ft_trigon8,
             .ziehungen = {{3, 0}, {4, 1}},
             .text1 = "5",
             .text2 = "3",
             .antwort1 = "4/5",
             .antwort2 = "4/5",
             .ausgabe = "4/5"},
            // Das feste Tripel: 5 und 13 gezeigt, 12 verborgen.
            {.name = "trigon9: 5, 13 -> 12/13",
             .typ = ft_trigon9,
             .ziehungen = {{3, 2}, {4, 3}},
             .text1 = "5",
             .text2 = "13",
             .antwort1 = "12/13",
             .antwort2 = "12/13",
             .ausgabe = "12/13"},
            {.name = "trigon10: 12, 9 -> 9/15",
             .typ = ft_trigon10,
             .ziehungen = {{3, 2}, {4, 0}},
             .text1 = "12",
             .text2 = "9",
             .antwort1 = "9/15",
             .antwort2 = "3/5",
             .ausgabe = "3/5"},
            {.name = "trigon10: 12, 5 -> 5/13",
             .typ = ft_trigon10,
             .ziehungen = {{3, 0}, {4, 3}},
             .text1 = "12",
             .text2 = "5",
             .antwort1 = "5/13",
             .antwort2 = "5/13",
             .ausgabe = "5/13"},
            {.name = "trigon11: 3, 4 -> 4/3",
             .typ = ft_trigon11,
             .ziehungen = {{3, 0}, {2, 0}},
             .text1 = "3",
             .text2 = "4",
             .antwort1 = "4/3",
             .antwort2 = "4/3",
             .ausgabe = "4/3"},
            {.name = "trigon11: 6, 9 -> 9/6",
             .typ = ft_trigon11,
             .ziehungen = {{3, 2}, {2, 1}},
             .text1 = "6",
             .text2 = "9",
             .antwort1 = "9/6",
             .antwort2 = "3/2",
             .ausgabe = "3/2"},
            {.name = "trigon12: 8, 10 -> 6/8",
             .typ = ft_trigon12,
             .ziehungen = {{3, 1}, {4, 2}},
             .text1 = "8",
             .text2 = "10",
             .antwort1 = "6/8",
             .antwort2 = "3/4",
             .ausgabe = "3/4"},
        },
        Nachlernen(false));
}

TEST(F6bTrigonometrie, ZehntausendFragenJeTyp) {
    // The values serve as indices into seite, and their sum of 3 is used to find the missing side,
    // so neither order nor numbering may change.
    enum Rolle { hyp, gegen, an };
    // Sine is opposite over hypotenuse, cosine adjacent over hypotenuse, tangent opposite over
    // adjacent.
    enum Fkt { sinus, kosinus, tangens };
    struct Regel {
        // True if one side of the fraction is hidden and has to be found with Pythagoras; false if
        // both sides of the fraction are shown.
        bool tripel;
        // Number of scale factors. It is read for the pair types alone; the triple types have a
        // fixed count of different questions.
        int kMax;
        Rolle rolle1, rolle2; // was fragetext1 und fragetext2 sind
        Fkt fkt;
    } regeln[12] = {
        {false, 4, gegen, hyp, sinus},  {true, 3, hyp, an, sinus},
        {false, 4, an, hyp, kosinus},   {true, 3, hyp, gegen, kosinus},
        {false, 3, gegen, an, tangens}, {true, 3, hyp, gegen, tangens},
        {false, 3, gegen, hyp, sinus},  {true, 3, hyp, an, sinus},
        {true, 3, an, hyp, sinus},      {true, 3, an, gegen, sinus},
        {false, 3, an, gegen, tangens}, {true, 3, an, hyp, tangens},
    };
    FuerJedenTyp(Typen(ft_trigon1, ft_trigon12), [&](int t) {
        // Rows are found by distance from ft_trigon1 and must stay in type order.
        const Regel& r = regeln[t - ft_trigon1];
        auto fragen = ZehntausendFragen(t, 700 + t);
        // A failed ASSERT returns from this lambda, so the loop and the counts below are skipped
        // for the type concerned.
        ASSERT_EQ(fragen.size(), 10000u);
        int fehler = 0, festeTripel = 0;
        // Shown pairs in their order, to count how many different questions occur.
        std::set<std::pair<long long, long long>> gesehen;
        for (const auto& f : fragen) {
            long long l1 = 0, l2 = 0;
            // Both numbers are parsed before they are tested for being positive; the chain stops
            // at the first mismatch and may leave l1 or l2 at 0.
            bool gut = f["typnummer"].Ganz() == t && Typzeilenfehler(f).empty() &&
                       !f["nachlernen"].Wahr() && Ganz(f["fragetext1"].Text(), l1) &&
                       Ganz(f["fragetext2"].Text(), l2) && l1 > 0 && l2 > 0 &&
                       f["fragetext3"].Text().empty();
            // A 0 marks a side that is not known. In the pair types one entry stays 0.
            long long seite[3] = {0, 0, 0}; // Hypotenuse, Gegenkathete, Ankathete
            if (gut) {
                seite[r.rolle1] = l1;
                seite[r.rolle2] = l2;
                // Pair types need no third side. For 4 and 8 in trigon1 the check in the else
                // branch is 8 > max(0, 4); in the tangent types the hypotenuse is 0 and nothing is
                // compared.
                if (r.tripel) {
                    // Die fehlende Seite mit Pythagoras; sie muss ganz sein.
                    Rolle fehlt = static_cast<Rolle>(3 - r.rolle1 - r.rolle2);
                    // Square of the missing side: the sum if the hypotenuse is hidden, 12 and 9
                    // giving 225, otherwise the hypotenuse squared minus the known leg squared, 10
                    // and 8 giving 36.
                    long long q = fehlt == hyp ? l1 * l1 + l2 * l2
                                               : seite[hyp] * seite[hyp] -
                                                     (fehlt == an ? seite[gegen] * seite[gegen]
                                                                  : seite[an] * seite[an]);
                    // A negative q is raised to 0 first, because the root of a negative number is
                    // not a number and could not be rounded. Rounding removes the small error of
                    // the floating-point root.
                    long long w = std::llround(std::sqrt(static_cast<double>(std::max(q, 0LL))));
                    // Squaring in integers shows whether the side is whole: q = 36 gives w = 6 and
                    // passes, q = 10 gives w = 3 and fails.
                    gut = q > 0 && w * w == q;
                    // The fraction further down needs this side, in trigon4 as the numerator.
                    seite[fehlt] = w;
                    // 3k-4k-5k mit k in 1..3 oder 5-12-13.
                    long long h = seite[hyp];
                    // Hypotenuse 13 and shorter leg 5 suffice, since the third side was computed
                    // to fit and must then be 12.
                    bool fest = h == 13 && std::min(seite[an], seite[gegen]) == 5;
                    // Adds 1 for true and 0 for false.
                    festeTripel += fest;
                    // For h = 10 the factor is 2 and the shorter leg must be 6; the longer one
                    // follows from Pythagoras.
                    gut = gut && (fest || (h % 5 == 0 && h / 5 >= 1 && h / 5 <= 3 &&
                                           std::min(seite[an], seite[gegen]) == 3 * (h / 5)));
                } else {
                    // Paartypen: die beiden gezeigten Seiten passen zu einem spitzen Winkel.
                    gut = seite[hyp] == 0 || seite[hyp] > std::max(seite[an], seite[gegen]);
                }
            }
            if (gut) {
                // Numerator of the ratio: the adjacent side for cosine, the opposite side for sine
                // and tangent.
                long long p = r.fkt == kosinus ? seite[an] : seite[gegen];
                // Denominator: the adjacent side for tangent, otherwise the hypotenuse. In
                // trigon12 with 8 and 10 shown this gives 6/8.
                long long q = r.fkt == tangens ? seite[an] : seite[hyp];
                // For 6/8 the divisor is 2 and the reduced answer 3/4. It would be 0 if both sides
                // were 0, but the test p > 0 below stops the chain before anything is divided by
                // it.
                long long g = std::gcd(p, q);
                gut =
                    p > 0 && q > 0 &&
                    f["antwtext1"].Text() == std::to_string(p) + "/" + std::to_string(q) &&
                    f["antwtext2"].Text() == std::to_string(p / g) + "/" + std::to_string(q / g) &&
                    f["ausgabetext"].Text() == f["antwtext2"].Text();
            }
            // Faulty questions are inserted as well, so an unreadable one can also upset the count
            // of different pairs.
            gesehen.insert({l1, l2});
            // Errors are counted in full, but just the first three are printed, so a broken type
            // does not flood the output.
            if (!gut && ++fehler <= 3)
                ADD_FAILURE() << "falsch: " << f["fragetext1"].Text() << " | "
                              << f["fragetext2"].Text() << " -> " << f["antwtext1"].Text() << " ; "
                              << f["antwtext2"].Text();
        }
        EXPECT_EQ(fehler, 0);
        // With a chance of one in four, 2500 fixed triples are expected with a standard deviation
        // of about 43, so a band of 300 to either side leaves ample room for chance.
        if (r.tripel) {
            // Das feste Tripel in etwa einem von vier Fällen; dazu k = 1..3.
            EXPECT_GT(festeTripel, 2200);
            EXPECT_LT(festeTripel, 2800);
            // Three multiples of 3-4-5 plus the fixed triple; the k drawn along with the fixed one
            // makes no difference.
            EXPECT_EQ(gesehen.size(), 4u);
        } else {
            // Two ratios times the number of factors: 8 different pairs for trigon1, 6 for
            // trigon5.
            EXPECT_EQ(gesehen.size(), static_cast<std::size_t>(2 * r.kMax));
        }
    });
}
