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

TEST(F6bTrigonometrie, AbgespielteBeispiele) {
    struct Fall {
        int typ;
        std::vector<SkriptZufall::Ziehung> ziehungen;
        const char *text1, *text2, *antw1, *antw2;
    } faelle[] = {
        // k = 2, r = 1: 4 und 8; 4/8 ist auch als 1/2 richtig.
        {ft_trigon1, {{4, 1}, {2, 1}}, "4", "8", "4/8", "1/2"},
        {ft_trigon1, {{4, 3}, {2, 0}}, "8", "12", "8/12", "2/3"},
        {ft_trigon3, {{4, 0}, {2, 0}}, "2", "3", "2/3", "2/3"},
        // k = 2 aus 3-4-5: 10 und 8 gezeigt, die verborgene Seite ist 6.
        {ft_trigon4, {{3, 1}, {4, 0}}, "10", "8", "6/10", "3/5"},
        {ft_trigon4, {{3, 0}, {4, 3}}, "13", "12", "5/13", "5/13"},
        {ft_trigon2, {{3, 2}, {4, 2}}, "15", "9", "12/15", "4/5"},
        {ft_trigon5, {{3, 0}, {2, 1}}, "3", "4", "3/4", "3/4"},
        {ft_trigon6, {{3, 2}, {4, 3}}, "13", "5", "5/12", "5/12"},
        {ft_trigon7, {{3, 1}, {2, 0}}, "6", "10", "6/10", "3/5"},
        {ft_trigon8, {{3, 0}, {4, 1}}, "5", "3", "4/5", "4/5"},
        // Das feste Tripel: 5 und 13 gezeigt, 12 verborgen.
        {ft_trigon9, {{3, 2}, {4, 3}}, "5", "13", "12/13", "12/13"},
        {ft_trigon10, {{3, 2}, {4, 0}}, "12", "9", "9/15", "3/5"},
        {ft_trigon10, {{3, 0}, {4, 3}}, "12", "5", "5/13", "5/13"},
        {ft_trigon11, {{3, 0}, {2, 0}}, "3", "4", "4/3", "4/3"},
        {ft_trigon11, {{3, 2}, {2, 1}}, "6", "9", "9/6", "3/2"},
        {ft_trigon12, {{3, 1}, {4, 2}}, "8", "10", "6/8", "3/4"},
    };
    for (const auto& fall : faelle) {
        SCOPED_TRACE(TypCode(fall.typ) + " " + fall.antw1);
        TFrage f = Erzeuge(fall.typ, fall.ziehungen);
        const std::set<int> paartypen = {ft_trigon1, ft_trigon3, ft_trigon5, ft_trigon7,
                                         ft_trigon11};
        const bool paar = paartypen.count(fall.typ) != 0;
        EXPECT_EQ(f.fragetyp, fall.typ);
        EXPECT_EQ(f.fragetext1, fall.text1);
        EXPECT_EQ(f.fragetext2, fall.text2);
        EXPECT_EQ(f.antwtext1, fall.antw1);
        EXPECT_EQ(f.antwtext2, fall.antw2);
        EXPECT_EQ(f.ausgabetext, fall.antw2);
        EXPECT_EQ(f.punkte, paar ? 3 : 4);
        EXPECT_EQ(f.platz.cy, 5);
        EXPECT_EQ(f.einganzahl, 1);
        EXPECT_EQ(f.loesfolge, fw_keine);
        EXPECT_FALSE(f.nachlernen);
    }
}

TEST(F6bTrigonometrie, ZehntausendFragenJeTyp) {
    enum Rolle { hyp, gegen, an };
    enum Fkt { sinus, kosinus, tangens };
    struct Regel {
        bool tripel;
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
    for (int t = ft_trigon1; t <= ft_trigon12; ++t) {
        SCOPED_TRACE(TypCode(t));
        const Regel& r = regeln[t - ft_trigon1];
        auto fragen = ZehntausendFragen(t, 700 + t);
        ASSERT_EQ(fragen.size(), 10000u);
        int fehler = 0, festeTripel = 0;
        std::set<std::pair<long long, long long>> gesehen;
        for (const auto& f : fragen) {
            long long l1 = 0, l2 = 0;
            bool gut = f["typnummer"].Ganz() == t && f["punkte"].Ganz() == (r.tripel ? 4 : 3) &&
                       f["platz"]["cy"].Ganz() == 5 && f["einganzahl"].Ganz() == 1 &&
                       f["loesfolge"].Text() == "fw_keine" && !f["nachlernen"].Wahr() &&
                       Ganz(f["fragetext1"].Text(), l1) && Ganz(f["fragetext2"].Text(), l2) &&
                       l1 > 0 && l2 > 0 && f["fragetext3"].Text().empty();
            long long seite[3] = {0, 0, 0}; // Hypotenuse, Gegenkathete, Ankathete
            if (gut) {
                seite[r.rolle1] = l1;
                seite[r.rolle2] = l2;
                if (r.tripel) {
                    // Die fehlende Seite mit Pythagoras; sie muss ganz sein.
                    Rolle fehlt = static_cast<Rolle>(3 - r.rolle1 - r.rolle2);
                    long long q = fehlt == hyp ? l1 * l1 + l2 * l2
                                               : seite[hyp] * seite[hyp] -
                                                     (fehlt == an ? seite[gegen] * seite[gegen]
                                                                  : seite[an] * seite[an]);
                    long long w = std::llround(std::sqrt(static_cast<double>(std::max(q, 0LL))));
                    gut = q > 0 && w * w == q;
                    seite[fehlt] = w;
                    // 3k-4k-5k mit k in 1..3 oder 5-12-13.
                    long long h = seite[hyp];
                    bool fest = h == 13 && std::min(seite[an], seite[gegen]) == 5;
                    festeTripel += fest;
                    gut = gut && (fest || (h % 5 == 0 && h / 5 >= 1 && h / 5 <= 3 &&
                                           std::min(seite[an], seite[gegen]) == 3 * (h / 5)));
                } else {
                    // Paartypen: die beiden gezeigten Seiten passen zu einem spitzen Winkel.
                    gut = seite[hyp] == 0 || seite[hyp] > std::max(seite[an], seite[gegen]);
                }
            }
            if (gut) {
                long long p = r.fkt == kosinus ? seite[an] : seite[gegen];
                long long q = r.fkt == tangens ? seite[an] : seite[hyp];
                long long g = std::gcd(p, q);
                gut =
                    p > 0 && q > 0 &&
                    f["antwtext1"].Text() == std::to_string(p) + "/" + std::to_string(q) &&
                    f["antwtext2"].Text() == std::to_string(p / g) + "/" + std::to_string(q / g) &&
                    f["ausgabetext"].Text() == f["antwtext2"].Text();
            }
            gesehen.insert({l1, l2});
            if (!gut && ++fehler <= 3)
                ADD_FAILURE() << "falsch: " << f["fragetext1"].Text() << " | "
                              << f["fragetext2"].Text() << " -> " << f["antwtext1"].Text() << " ; "
                              << f["antwtext2"].Text();
        }
        EXPECT_EQ(fehler, 0);
        if (r.tripel) {
            // Das feste Tripel in etwa einem von vier Fällen; dazu k = 1..3.
            EXPECT_GT(festeTripel, 2200);
            EXPECT_LT(festeTripel, 2800);
            EXPECT_EQ(gesehen.size(), 4u);
        } else {
            EXPECT_EQ(gesehen.size(), static_cast<std::size_t>(2 * r.kMax));
        }
    }
}
