// Exponentialfunktionen, Typen 172 bis 175: abgespielte Beispiele und je Typ 10.000
// Fragen, deren Antworten zum gezeichneten Graphen (aus fragetext1/2) passen müssen.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <set>

#include "fragen/erzeugen.h"
#include "fragen/katalog.h"
#include "fragen/zahltext.h"
#include "fragen_testhilfe.h"
#include "werkzeug_lauf.h"

namespace {

// Gespeichertes b und der Text der Basis g, die es meint.
const std::map<long long, std::string> basistexte = {
    {2, "2"}, {3, "3"}, {4, "4"}, {-2, "0,5"}, {-3, "0,333333333333333"}, {-4, "0,25"}};

} // namespace

TEST(F6bExpfunktionen, AbgespielteBeispiele) {
    SetzeDezimaltrenner(',');
    SpieleAb(
        {
            {.name = "expfkt1: 0,5",
             .typ = ft_expfkt1,
             .ziehungen = {{8, 0}},
             .text1 = "1",
             .text2 = "",
             .antwort1 = "0,5",
             .antwort2 = "",
             .ausgabe = "0,5"},
            {.name = "expfkt1: 4",
             .typ = ft_expfkt1,
             .ziehungen = {{8, 7}},
             .text1 = "8",
             .text2 = "",
             .antwort1 = "4",
             .antwort2 = "",
             .ausgabe = "4"},
            // b = -3 steht für die Basis ein Drittel.
            {.name = "expfkt2: 0,333333333333333",
             .typ = ft_expfkt2,
             .ziehungen = {{3, 1}, {2, 0}},
             .text1 = "-3",
             .text2 = "",
             .antwort1 = "0,333333333333333",
             .antwort2 = "",
             .ausgabe = "0,333333333333333"},
            {.name = "expfkt2: 0,25",
             .typ = ft_expfkt2,
             .ziehungen = {{3, 2}, {2, 0}},
             .text1 = "-4",
             .text2 = "",
             .antwort1 = "0,25",
             .antwort2 = "",
             .ausgabe = "0,25"},
            {.name = "expfkt2: 2",
             .typ = ft_expfkt2,
             .ziehungen = {{3, 0}, {2, 1}},
             .text1 = "2",
             .text2 = "",
             .antwort1 = "2",
             .antwort2 = "",
             .ausgabe = "2"},
            {.name = "expfkt3: 3",
             .typ = ft_expfkt3,
             .ziehungen = {{3, 2}},
             .text1 = "3",
             .text2 = "",
             .antwort1 = "3",
             .antwort2 = "",
             .ausgabe = "3"},
            {.name = "expfkt4: 2, -0,5",
             .typ = ft_expfkt4,
             .ziehungen = {{3, 0}, {2, 1}, {4, 0}, {2, 0}},
             .text1 = "2",
             .text2 = "-1",
             .antwort1 = "2",
             .antwort2 = "-0,5",
             .ausgabe = "2, -0,5"},
            {.name = "expfkt4: 0,5, 1,5",
             .typ = ft_expfkt4,
             .ziehungen = {{3, 0}, {2, 0}, {4, 2}, {2, 1}},
             .text1 = "-2",
             .text2 = "3",
             .antwort1 = "0,5",
             .antwort2 = "1,5",
             .ausgabe = "0,5, 1,5"},
        },
        [](const Fall&, const TFrage& f) { EXPECT_FALSE(f.nachlernen); });
}

TEST(F6bExpfunktionen, ZehntausendFragenJeTyp) {
    const std::size_t verschiedene[4] = {8, 6, 3, 48};
    FuerJedenTyp(Typen(ft_expfkt1, ft_expfkt4), [&](int t) {
        const bool zwei = t == ft_expfkt4;
        auto fragen = ZehntausendFragen(t, 900 + t);
        ASSERT_EQ(fragen.size(), 10000u);
        int fehler = 0;
        std::set<std::pair<long long, long long>> gesehen;
        for (const auto& f : fragen) {
            long long v1 = 0, v2 = 0;
            const std::string a1 = f["antwtext1"].Text(), a2 = f["antwtext2"].Text();
            bool gut = f["typnummer"].Ganz() == t && Typzeilenfehler(f).empty() &&
                       !f["nachlernen"].Wahr() && Ganz(f["fragetext1"].Text(), v1) &&
                       f["fragetext3"].Text().empty();
            // Bereich und Textform der ersten Zahl.
            if (gut) {
                switch (t) {
                case ft_expfkt1:
                    gut = v1 >= 1 && v1 <= 8 && a1 == HalbText(v1);
                    break;
                case ft_expfkt3:
                    gut = v1 >= 1 && v1 <= 3 && a1 == std::to_string(v1);
                    break;
                default:
                    gut = basistexte.count(v1) && a1 == basistexte.at(v1);
                    break;
                }
            }
            if (gut && zwei)
                gut = Ganz(f["fragetext2"].Text(), v2) && v2 != 0 && std::llabs(v2) <= 4 &&
                      a2 == HalbText(v2) && f["ausgabetext"].Text() == a1 + ", " + a2;
            if (gut && !zwei)
                gut = f["fragetext2"].Text().empty() && a2.empty() && f["ausgabetext"].Text() == a1;
            if (gut) {
                auto zahl = [](std::string s) {
                    for (char& c : s)
                        if (c == ',') c = '.';
                    return std::stod(s);
                };
                const double A1 = zahl(a1), A2 = zwei ? zahl(a2) : 0;
                const double g = v1 > 0 ? v1 : -1.0 / v1;
                for (double x : {-3.0, -1.2, 0.0, 0.7, 2.5}) {
                    double graph, formel;
                    switch (t) {
                    case ft_expfkt1:
                        graph = v1 / 2.0 * std::pow(2, x), formel = A1 * std::pow(2, x);
                        break;
                    case ft_expfkt2:
                        graph = std::pow(g, x), formel = std::pow(A1, x);
                        break;
                    case ft_expfkt3:
                        graph = v1 * std::pow(3, x), formel = A1 * std::pow(3, x);
                        break;
                    default:
                        graph = std::pow(g, x) + v2 / 2.0, formel = std::pow(A1, x) + A2;
                        break;
                    }
                    gut = gut && std::fabs(graph - formel) <= 1e-9 * (1 + std::fabs(graph));
                }
            }
            gesehen.insert({v1, v2});
            if (!gut && ++fehler <= 3)
                ADD_FAILURE() << "falsch: " << f["fragetext1"].Text() << " | "
                              << f["fragetext2"].Text() << " -> " << a1 << " ; " << a2 << " ; "
                              << f["ausgabetext"].Text();
        }
        EXPECT_EQ(fehler, 0);
        EXPECT_EQ(gesehen.size(), verschiedene[t - ft_expfkt1]);
    });
}
