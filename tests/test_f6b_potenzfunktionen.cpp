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
    SpieleAb(
        {
            {.name = "potenzfkt1: 2",
             .typ = ft_potenzfkt1,
             .ziehungen = {{2, 0}},
             .text1 = "2",
             .text2 = "",
             .text3 = "",
             .text4 = "",
             .antwort1 = "2",
             .antwort2 = "",
             .ausgabe = "2"},
            {.name = "potenzfkt1: 4",
             .typ = ft_potenzfkt1,
             .ziehungen = {{2, 1}},
             .text1 = "4",
             .text2 = "",
             .text3 = "",
             .text4 = "",
             .antwort1 = "4",
             .antwort2 = "",
             .ausgabe = "4"},
            {.name = "potenzfkt2: 5",
             .typ = ft_potenzfkt2,
             .ziehungen = {{2, 1}},
             .text1 = "5",
             .text2 = "",
             .text3 = "",
             .text4 = "",
             .antwort1 = "5",
             .antwort2 = "",
             .ausgabe = "5"},
            {.name = "potenzfkt3: -4",
             .typ = ft_potenzfkt3,
             .ziehungen = {{2, 1}},
             .text1 = "-4",
             .text2 = "",
             .text3 = "",
             .text4 = "",
             .antwort1 = "-4",
             .antwort2 = "",
             .ausgabe = "-4"},
            {.name = "potenzfkt4: -1",
             .typ = ft_potenzfkt4,
             .ziehungen = {{2, 0}},
             .text1 = "-1",
             .text2 = "",
             .text3 = "",
             .text4 = "",
             .antwort1 = "-1",
             .antwort2 = "",
             .ausgabe = "-1"},
            // Nach rechts um 2: im ersten Feld steht -2, im zweiten der Exponent.
            {.name = "potenzfkt5: f(x) = (x- 2)^4",
             .typ = ft_potenzfkt5,
             .ziehungen = {{2, 1}, {5, 4}},
             .text1 = "4",
             .text2 = "2",
             .text3 = "",
             .text4 = "",
             .antwort1 = "-2",
             .antwort2 = "4",
             .ausgabe = "f(x) = (x- 2)^4"},
            // Die Mitte (s = 0) wird zweimal neu gezogen.
            {.name = "potenzfkt5: f(x) = (x+ 2)^4",
             .typ = ft_potenzfkt5,
             .ziehungen = {{2, 1}, {5, 2}, {5, 2}, {5, 0}},
             .text1 = "4",
             .text2 = "-2",
             .text3 = "",
             .text4 = "",
             .antwort1 = "2",
             .antwort2 = "4",
             .ausgabe = "f(x) = (x+ 2)^4"},
            {.name = "potenzfkt8: f(x) = (x- 1)^-3",
             .typ = ft_potenzfkt8,
             .ziehungen = {{2, 1}, {5, 3}},
             .text1 = "-3",
             .text2 = "1",
             .text3 = "",
             .text4 = "",
             .antwort1 = "-1",
             .antwort2 = "-3",
             .ausgabe = "f(x) = (x- 1)^-3"},
            {.name = "potenzfkt9: f(x) = x^2- 1",
             .typ = ft_potenzfkt9,
             .ziehungen = {{2, 0}, {5, 1}},
             .text1 = "2",
             .text2 = "-1",
             .text3 = "",
             .text4 = "",
             .antwort1 = "2",
             .antwort2 = "-1",
             .ausgabe = "f(x) = x^2- 1"},
            {.name = "potenzfkt10: f(x) = x^3- 1",
             .typ = ft_potenzfkt10,
             .ziehungen = {{2, 0}, {5, 2}, {5, 1}},
             .text1 = "3",
             .text2 = "-1",
             .text3 = "",
             .text4 = "",
             .antwort1 = "3",
             .antwort2 = "-1",
             .ausgabe = "f(x) = x^3- 1"},
            {.name = "potenzfkt11: f(x) = x^-2+ 2",
             .typ = ft_potenzfkt11,
             .ziehungen = {{2, 0}, {5, 4}},
             .text1 = "-2",
             .text2 = "2",
             .text3 = "",
             .text4 = "",
             .antwort1 = "-2",
             .antwort2 = "2",
             .ausgabe = "f(x) = x^-2+ 2"},
            {.name = "potenzfkt12: f(x) = x^-3+ 1",
             .typ = ft_potenzfkt12,
             .ziehungen = {{2, 1}, {5, 3}},
             .text1 = "-3",
             .text2 = "1",
             .text3 = "",
             .text4 = "",
             .antwort1 = "-3",
             .antwort2 = "1",
             .ausgabe = "f(x) = x^-3+ 1"},
        },
        [](const Fall&, const TFrage& f) {
            EXPECT_TRUE(f.nachlernen);
            EXPECT_EQ(f.nachlernpdf, "potenzfunktionen.pdf");
        });
}

// Für jede Frage: der Graph aus fragetext1/2 und die Formel mit den erwarteten
// Antworten in ihren Feldern müssen dieselbe Funktion sein.
TEST(F6bPotenzfunktionen, ZehntausendFragenJeTyp) {
    const std::set<long long> mengen[4] = {{2, 4}, {3, 5}, {-2, -4}, {-1, -3}};
    const std::set<long long> verschiebungen = {-2, -1, 1, 2};
    FuerJedenTyp(Typen(ft_potenzfkt1, ft_potenzfkt12), [&](int t) {
        const int art = (t - ft_potenzfkt1) / 4;
        const auto& menge = mengen[(t - ft_potenzfkt1) % 4];
        auto fragen = ZehntausendFragen(t, 600 + t);
        ASSERT_EQ(fragen.size(), 10000u);
        int fehler = 0;
        std::set<std::pair<long long, long long>> gesehen;
        for (const auto& f : fragen) {
            long long n = 0, s = 0, a1 = 0, a2 = 0;
            bool gut = f["typnummer"].Ganz() == t && Typzeilenfehler(f).empty() &&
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
    });
}
