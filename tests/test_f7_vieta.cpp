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

TEST(Vieta, AbgespielteBeispiele) {
    struct Fall {
        int typ;
        std::vector<SkriptZufall::Ziehung> ziehungen;
        const char *text1, *antwort1, *antwort2;
        int punkte;
    } faelle[] = {
        {ft_vieta1, {{10, 0}, {10, 9}}, "x² + 11x + 10 = 0   <=>   x = ", "-1", "-10", 3},
        // a = -3, b = -5.
        {ft_vieta2, {{10, 7}, {10, 5}}, "x² - 8x + 15 = 0   <=>   x = ", "3", "5", 3},
        // a = 0 verwirft das Paar; dann a = -2, b = 4.
        {ft_vieta3,
         {{10, 5}, {10, 8}, {10, 3}, {10, 9}},
         "x² + 2x - 8 = 0   <=>   x = ",
         "2",
         "-4",
         4},
        {ft_vieta3, {{10, 8}, {10, 0}}, "x² - 2x - 15 = 0   <=>   x = ", "-3", "5", 4},
        // a + b = 0: kein "0x"-Glied.
        {ft_vieta3, {{10, 7}, {10, 3}}, "x² - 4 = 0   <=>   x = ", "-2", "2", 4},
    };
    for (const auto& fall : faelle) {
        SCOPED_TRACE(fall.text1);
        TFrage f = Erzeuge(fall.typ, fall.ziehungen);
        EXPECT_EQ(f.fragetyp, fall.typ);
        EXPECT_EQ(f.punkte, fall.punkte);
        EXPECT_EQ(f.einganzahl, 2);
        EXPECT_EQ(f.loesfolge, fw_egal);
        EXPECT_EQ(f.fragetext1, fall.text1);
        EXPECT_EQ(f.fragetext2, " oder x = ");
        EXPECT_EQ(f.fragetext3, "");
        EXPECT_EQ(f.antwtext1, fall.antwort1);
        EXPECT_EQ(f.antwtext2, fall.antwort2);
        EXPECT_EQ(f.ausgabetext, std::string("x=") + fall.antwort1 + " oder x=" + fall.antwort2);
    }
}

TEST(Vieta, ZehntausendFragenJeTyp) {
    struct Regel {
        int typ, punkte, min, max; // Bereich der Lösungen
    } regeln[] = {{ft_vieta1, 3, -10, -1}, {ft_vieta2, 3, 1, 10}, {ft_vieta3, 4, -4, 5}};
    const std::regex muster(R"(^x²(?: ([+-]) (\d+)x)? ([+-]) (\d+) = 0   <=>   x = $)");
    for (const auto& r : regeln) {
        SCOPED_TRACE(TypCode(r.typ));
        auto fragen = ZehntausendFragen(r.typ, 700 + r.typ);
        ASSERT_EQ(fragen.size(), 10000u);
        int fehler = 0, ohneLinear = 0;
        std::set<long long> gesehen;
        for (const auto& f : fragen) {
            const std::string& t = f["fragetext1"].Text();
            std::smatch g;
            std::string grund;
            if (f["punkte"].Ganz() != r.punkte || f["einganzahl"].Ganz() != 2 ||
                f["loesfolge"].Text() != "fw_egal" || f["platz"]["cy"].Ganz() != 1 ||
                f["editleer"].Ganz() != 8 || f["fragetext2"].Text() != " oder x = " ||
                f["fragetext3"].Text() != "" ||
                f["ausgabetext"].Text() !=
                    "x=" + f["antwtext1"].Text() + " oder x=" + f["antwtext2"].Text())
                grund = "Felder";
            else if (!std::regex_match(t, g, muster))
                grund = "Text";
            else {
                long long p = g[1].matched ? (g[1] == "-" ? -1 : 1) * std::stoll(g[2]) : 0;
                long long q = (g[3] == "-" ? -1 : 1) * std::stoll(g[4]);
                long long x1 = std::stoll(f["antwtext1"].Text());
                long long x2 = std::stoll(f["antwtext2"].Text());
                if (g[1].matched && p == 0) grund = "0x";
                if (!g[1].matched) ++ohneLinear;
                // Summe -p und Produkt q: genau die beiden Lösungen, auch doppelt.
                if (x1 + x2 != -p || x1 * x2 != q) grund = "keine Lösungen";
                for (long long x : {x1, x2})
                    if (x < r.min || x > r.max || x == 0) grund = "Bereich";
                gesehen.insert(x1);
                gesehen.insert(x2);
            }
            if (!grund.empty() && ++fehler <= 3)
                ADD_FAILURE() << grund << ": «" << t << "» -> " << f["antwtext1"].Text() << ", "
                              << f["antwtext2"].Text();
        }
        EXPECT_EQ(fehler, 0);
        EXPECT_EQ(gesehen.size(),
                  static_cast<std::size_t>(r.max - r.min + (r.typ == ft_vieta3 ? 0 : 1)));
        if (r.typ == ft_vieta3) {
            EXPECT_GT(ohneLinear, 0);
        }
    }
}
