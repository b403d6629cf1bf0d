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
    struct Fall {
        int typ;
        std::vector<SkriptZufall::Ziehung> ziehungen;
        const char *text1, *text2, *antw1, *antw2, *ausgabe;
    } faelle[] = {
        {ft_expfkt1, {{8, 0}}, "1", "", "0,5", "", "0,5"},
        {ft_expfkt1, {{8, 7}}, "8", "", "4", "", "4"},
        // b = -3 steht für die Basis ein Drittel.
        {ft_expfkt2, {{3, 1}, {2, 0}}, "-3", "", "0,333333333333333", "", "0,333333333333333"},
        {ft_expfkt2, {{3, 2}, {2, 0}}, "-4", "", "0,25", "", "0,25"},
        {ft_expfkt2, {{3, 0}, {2, 1}}, "2", "", "2", "", "2"},
        {ft_expfkt3, {{3, 2}}, "3", "", "3", "", "3"},
        {ft_expfkt4, {{3, 0}, {2, 1}, {4, 0}, {2, 0}}, "2", "-1", "2", "-0,5", "2, -0,5"},
        {ft_expfkt4, {{3, 0}, {2, 0}, {4, 2}, {2, 1}}, "-2", "3", "0,5", "1,5", "0,5, 1,5"},
    };
    for (const auto& fall : faelle) {
        SCOPED_TRACE(TypCode(fall.typ) + " " + fall.ausgabe);
        TFrage f = Erzeuge(fall.typ, fall.ziehungen);
        const bool zwei = fall.typ == ft_expfkt4;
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
        EXPECT_FALSE(f.nachlernen);
    }
}

TEST(F6bExpfunktionen, ZehntausendFragenJeTyp) {
    const std::size_t verschiedene[4] = {8, 6, 3, 48};
    for (int t = ft_expfkt1; t <= ft_expfkt4; ++t) {
        SCOPED_TRACE(TypCode(t));
        const bool zwei = t == ft_expfkt4;
        auto fragen = ZehntausendFragen(t, 900 + t);
        ASSERT_EQ(fragen.size(), 10000u);
        int fehler = 0;
        std::set<std::pair<long long, long long>> gesehen;
        for (const auto& f : fragen) {
            long long v1 = 0, v2 = 0;
            const std::string a1 = f["antwtext1"].Text(), a2 = f["antwtext2"].Text();
            bool gut = f["typnummer"].Ganz() == t && f["punkte"].Ganz() == (zwei ? 5 : 4) &&
                       f["platz"]["cy"].Ganz() == 11 && f["einganzahl"].Ganz() == (zwei ? 2 : 1) &&
                       f["loesfolge"].Text() == (zwei ? "fw_nichtegal" : "fw_keine") &&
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
    }
}
