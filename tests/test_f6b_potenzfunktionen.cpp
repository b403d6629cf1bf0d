// Potenzfunktionen, Typen 142 bis 153: abgespielte Beispiele und je Typ 10.000 Fragen,
// deren Antworten aus den gespeicherten Zahlen des Graphen nachgerechnet werden.
#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "fragen/erzeugen.h"
#include "fragen/katalog.h"
#include "fragen_testhilfe.h"
#include "werkzeug_lauf.h"

TEST(F6bPotenzfunktionen, AbgespielteBeispiele) {
    struct Fall {
        int typ;
        std::vector<SkriptZufall::Ziehung> ziehungen;
        const char *text1, *text2, *antw1, *antw2, *ausgabe;
    } faelle[] = {
        {ft_potenzfkt1, {{2, 0}}, "2", "", "2", "", "2"},
        {ft_potenzfkt1, {{2, 1}}, "4", "", "4", "", "4"},
        {ft_potenzfkt2, {{2, 1}}, "5", "", "5", "", "5"},
        {ft_potenzfkt3, {{2, 1}}, "-4", "", "-4", "", "-4"},
        {ft_potenzfkt4, {{2, 0}}, "-1", "", "-1", "", "-1"},
        // Nach rechts um 2: im ersten Feld steht -2, im zweiten der Exponent.
        {ft_potenzfkt5, {{2, 1}, {5, 4}}, "4", "2", "-2", "4", "f(x) = (x- 2)^4"},
        // Die Mitte (s = 0) wird zweimal neu gezogen.
        {ft_potenzfkt5, {{2, 1}, {5, 2}, {5, 2}, {5, 0}}, "4", "-2", "2", "4", "f(x) = (x+ 2)^4"},
        {ft_potenzfkt8, {{2, 1}, {5, 3}}, "-3", "1", "-1", "-3", "f(x) = (x- 1)^-3"},
        {ft_potenzfkt9, {{2, 0}, {5, 1}}, "2", "-1", "2", "-1", "f(x) = x^2- 1"},
        {ft_potenzfkt10, {{2, 0}, {5, 2}, {5, 1}}, "3", "-1", "3", "-1", "f(x) = x^3- 1"},
        {ft_potenzfkt11, {{2, 0}, {5, 4}}, "-2", "2", "-2", "2", "f(x) = x^-2+ 2"},
        {ft_potenzfkt12, {{2, 1}, {5, 3}}, "-3", "1", "-3", "1", "f(x) = x^-3+ 1"},
    };
    for (const auto& fall : faelle) {
        SCOPED_TRACE(TypCode(fall.typ) + " " + fall.ausgabe);
        TFrage f = Erzeuge(fall.typ, fall.ziehungen);
        const bool zwei = fall.typ >= ft_potenzfkt5;
        EXPECT_EQ(f.fragetyp, fall.typ);
        EXPECT_EQ(f.fragetext1, fall.text1);
        EXPECT_EQ(f.fragetext2, fall.text2);
        EXPECT_EQ(f.antwtext1, fall.antw1);
        EXPECT_EQ(f.antwtext2, fall.antw2);
        EXPECT_EQ(f.ausgabetext, fall.ausgabe);
        EXPECT_EQ(f.punkte, zwei ? 5 : 4);
        EXPECT_EQ(f.einganzahl, zwei ? 2 : 1);
        EXPECT_EQ(f.loesfolge, zwei ? fw_nichtegal : fw_keine);
        EXPECT_EQ(f.platz.cy, 11);
        EXPECT_TRUE(f.nachlernen);
        EXPECT_EQ(f.nachlernpdf, "potenzfunktionen.pdf");
        EXPECT_EQ(f.fragetext3 + f.fragetext4, "");
    }
}

// Für jede Frage: der Graph aus fragetext1/2 und die Formel mit den erwarteten
// Antworten in ihren Feldern müssen dieselbe Funktion sein.
TEST(F6bPotenzfunktionen, ZehntausendFragenJeTyp) {
    const std::set<long long> mengen[4] = {{2, 4}, {3, 5}, {-2, -4}, {-1, -3}};
    const std::set<long long> verschiebungen = {-2, -1, 1, 2};
    for (int t = ft_potenzfkt1; t <= ft_potenzfkt12; ++t) {
        SCOPED_TRACE(TypCode(t));
        const int art = (t - ft_potenzfkt1) / 4;
        const auto& menge = mengen[(t - ft_potenzfkt1) % 4];
        auto fragen = ZehntausendFragen(t, 600 + t);
        ASSERT_EQ(fragen.size(), 10000u);
        int fehler = 0;
        std::set<std::pair<long long, long long>> gesehen;
        for (const auto& f : fragen) {
            long long n = 0, s = 0, a1 = 0, a2 = 0;
            bool gut = f["typnummer"].Ganz() == t && f["punkte"].Ganz() == (art ? 5 : 4) &&
                       f["platz"]["cy"].Ganz() == 11 && f["einganzahl"].Ganz() == (art ? 2 : 1) &&
                       f["loesfolge"].Text() == (art ? "fw_nichtegal" : "fw_keine") &&
                       f["nachlernen"].Wahr() &&
                       f["nachlernpdf"].Text() == "potenzfunktionen.pdf" &&
                       Ganz(f["fragetext1"].Text(), n) && menge.count(n) &&
                       Ganz(f["antwtext1"].Text(), a1) && f["fragetext3"].Text().empty() &&
                       f["fragetext4"].Text().empty();
            if (gut && art == 0)
                gut = f["fragetext2"].Text().empty() && f["antwtext2"].Text().empty() &&
                      f["ausgabetext"].Text() == f["antwtext1"].Text();
            if (gut && art != 0) {
                gut = Ganz(f["fragetext2"].Text(), s) && verschiebungen.count(s) &&
                      Ganz(f["antwtext2"].Text(), a2);
                // Die Lösung wie auf dem Blatt: Vorzeichen, Blank, Betrag.
                auto glied = [](long long v) {
                    return (v > 0 ? "+ " : "- ") + std::to_string(std::llabs(v));
                };
                std::string erwartet = art == 1 ? "f(x) = (x" + glied(-s) + ")^" + std::to_string(n)
                                                : "f(x) = x^" + std::to_string(n) + glied(s);
                gut = gut && f["ausgabetext"].Text() == erwartet;
            }
            if (gut) {
                for (double x : {-2.7, -0.3, 0.6, 1.3, 3.1}) {
                    double graph, formel;
                    switch (art) {
                    case 0:
                        graph = std::pow(x, n), formel = std::pow(x, a1);
                        break;
                    case 1:
                        graph = std::pow(x - s, n), formel = std::pow(x + a1, a2);
                        break;
                    default:
                        graph = std::pow(x, n) + s, formel = std::pow(x, a1) + a2;
                        break;
                    }
                    gut = gut && std::fabs(graph - formel) <= 1e-9 * (1 + std::fabs(graph));
                }
            }
            gesehen.insert({n, s});
            if (!gut && ++fehler <= 3)
                ADD_FAILURE() << "falsch: " << f["fragetext1"].Text() << " | "
                              << f["fragetext2"].Text() << " -> " << f["antwtext1"].Text() << " ; "
                              << f["antwtext2"].Text() << " ; " << f["ausgabetext"].Text();
        }
        EXPECT_EQ(fehler, 0);
        // Beide Exponenten und alle vier Verschiebungen kommen vor.
        EXPECT_EQ(gesehen.size(), art ? 8u : 2u);
    }
}
