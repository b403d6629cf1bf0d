// Sinusfunktionen, Typen 166 bis 171: abgespielte Beispiele und je Typ 10.000 Fragen,
// deren Antworten zum gezeichneten Graphen (aus fragetext1/2) passen müssen.
#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "fragen/erzeugen.h"
#include "fragen/katalog.h"
#include "fragen/zahltext.h"
#include "fragen_testhilfe.h"
#include "werkzeug_lauf.h"

TEST(F6bSinusfunktionen, AbgespielteBeispiele) {
    SetzeDezimaltrenner(',');
    struct Fall {
        int typ;
        std::vector<SkriptZufall::Ziehung> ziehungen;
        const char *text1, *text2, *antw1, *antw2, *ausgabe;
    } faelle[] = {
        {ft_sinfkt1, {{6, 2}}, "3", "", "1,5", "", "1,5"},
        {ft_sinfkt1, {{6, 5}}, "6", "", "3", "", "3"},
        // Das Vorzeichen: 0 heißt negativ.
        {ft_sinfkt2, {{5, 4}, {2, 0}}, "-5", "", "-2,5", "", "-2,5"},
        {ft_sinfkt2, {{5, 0}, {2, 1}}, "1", "", "0,5", "", "0,5"},
        // sin(x + 2): gespeichert und erwartet als -2.
        {ft_sinfkt3, {{3, 1}, {2, 0}}, "-2", "", "-2", "", "-2"},
        {ft_sinfkt3, {{3, 2}, {2, 1}}, "3", "", "3", "", "3"},
        {ft_sinfkt4, {{5, 0}}, "1", "", "0,5", "", "0,5"},
        {ft_sinfkt5, {{6, 2}, {5, 4}}, "3", "5", "1,5", "2,5", "1,5; 2,5"},
        {ft_sinfkt5, {{6, 3}, {5, 1}}, "4", "2", "2", "1", "2; 1"},
        {ft_sinfkt6, {{5, 0}, {3, 2}, {2, 0}}, "1", "-3", "0,5", "-1,5", "0,5; -1,5"},
        {ft_sinfkt6, {{5, 3}, {3, 1}, {2, 1}}, "4", "2", "2", "1", "2; 1"},
    };
    for (const auto& fall : faelle) {
        SCOPED_TRACE(TypCode(fall.typ) + " " + fall.ausgabe);
        TFrage f = Erzeuge(fall.typ, fall.ziehungen);
        const bool zwei = fall.typ >= ft_sinfkt5;
        EXPECT_EQ(f.fragetyp, fall.typ);
        EXPECT_EQ(f.fragetext1, fall.text1);
        EXPECT_EQ(f.fragetext2, fall.text2);
        EXPECT_EQ(f.antwtext1, fall.antw1);
        EXPECT_EQ(f.antwtext2, fall.antw2);
        EXPECT_EQ(f.ausgabetext, fall.ausgabe);
        EXPECT_EQ(f.punkte, zwei ? 6 : 4);
        EXPECT_EQ(f.einganzahl, zwei ? 2 : 1);
        EXPECT_EQ(f.loesfolge, zwei ? fw_nichtegal : fw_keine);
        EXPECT_EQ(f.platz.cy, 11);
        EXPECT_FALSE(f.nachlernen);
    }
    // Mit dem Punkt als Systemtrenner stehen die Antworten mit Punkt da; die
    // gespeicherten Zahlen bleiben ganze Zahlen.
    SetzeDezimaltrenner('.');
    TFrage f = Erzeuge(ft_sinfkt5, {{6, 0}, {5, 2}});
    EXPECT_EQ(f.fragetext1 + "|" + f.fragetext2, "1|3");
    EXPECT_EQ(f.ausgabetext, "0.5; 1.5");
    SetzeDezimaltrenner(',');
}

TEST(F6bSinusfunktionen, ZehntausendFragenJeTyp) {
    // Bereiche der gespeicherten (verdoppelten) Zahlen und ob ein Vorzeichen gezogen wird.
    struct Regel {
        int max1;
        bool vorzeichen1;
        int max2;
        bool vorzeichen2;
        std::size_t verschiedene;
    } regeln[6] = {
        {6, false, 0, false, 6}, {5, true, 0, false, 10},  {3, true, 0, false, 6},
        {5, false, 0, false, 5}, {6, false, 5, false, 30}, {5, false, 3, true, 30},
    };
    for (int t = ft_sinfkt1; t <= ft_sinfkt6; ++t) {
        SCOPED_TRACE(TypCode(t));
        const Regel& r = regeln[t - ft_sinfkt1];
        const bool zwei = r.max2 != 0;
        auto fragen = ZehntausendFragen(t, 800 + t);
        ASSERT_EQ(fragen.size(), 10000u);
        int fehler = 0;
        std::set<std::pair<long long, long long>> gesehen;
        auto imBereich = [](long long v, int max, bool vorzeichen) {
            return v != 0 && std::llabs(v) <= max && (vorzeichen || v > 0);
        };
        for (const auto& f : fragen) {
            long long v1 = 0, v2 = 0;
            const std::string a1 = f["antwtext1"].Text(), a2 = f["antwtext2"].Text();
            bool gut = f["typnummer"].Ganz() == t && f["punkte"].Ganz() == (zwei ? 6 : 4) &&
                       f["platz"]["cy"].Ganz() == 11 && f["einganzahl"].Ganz() == (zwei ? 2 : 1) &&
                       f["loesfolge"].Text() == (zwei ? "fw_nichtegal" : "fw_keine") &&
                       !f["nachlernen"].Wahr() && Ganz(f["fragetext1"].Text(), v1) &&
                       imBereich(v1, r.max1, r.vorzeichen1) && f["fragetext3"].Text().empty();
            if (gut && zwei)
                gut = Ganz(f["fragetext2"].Text(), v2) && imBereich(v2, r.max2, r.vorzeichen2) &&
                      a2 == HalbText(v2) && f["ausgabetext"].Text() == a1 + "; " + a2;
            if (gut && !zwei)
                gut = f["fragetext2"].Text().empty() && a2.empty() && f["ausgabetext"].Text() == a1;
            // Die Antwort im Textformat: ganze Verschiebung bei 168, sonst die Hälfte.
            if (gut) gut = a1 == (t == ft_sinfkt3 ? std::to_string(v1) : HalbText(v1));
            if (gut) {
                auto zahl = [](std::string s) {
                    for (char& c : s)
                        if (c == ',') c = '.';
                    return std::stod(s);
                };
                const double A1 = zahl(a1), A2 = zwei ? zahl(a2) : 0;
                for (double x : {-2.9, -1.1, 0.4, 1.7, 3.3, 5.2}) {
                    double graph, formel;
                    switch (t) {
                    case ft_sinfkt1:
                        graph = v1 / 2.0 * std::sin(x), formel = A1 * std::sin(x);
                        break;
                    case ft_sinfkt2:
                        graph = std::sin(x) + v1 / 2.0, formel = std::sin(x) + A1;
                        break;
                    case ft_sinfkt3:
                        graph = std::sin(x - v1), formel = std::sin(x - A1);
                        break;
                    case ft_sinfkt4:
                        graph = std::sin(v1 / 2.0 * x), formel = std::sin(A1 * x);
                        break;
                    case ft_sinfkt5:
                        graph = v1 / 2.0 * std::sin(v2 / 2.0 * x), formel = A1 * std::sin(A2 * x);
                        break;
                    default:
                        graph = std::sin(v1 / 2.0 * (x - v2 / 2.0)),
                        formel = std::sin(A1 * (x - A2));
                        break;
                    }
                    gut = gut && std::fabs(graph - formel) < 1e-9;
                }
            }
            gesehen.insert({v1, v2});
            if (!gut && ++fehler <= 3)
                ADD_FAILURE() << "falsch: " << f["fragetext1"].Text() << " | "
                              << f["fragetext2"].Text() << " -> " << a1 << " ; " << a2 << " ; "
                              << f["ausgabetext"].Text();
        }
        EXPECT_EQ(fehler, 0);
        EXPECT_EQ(gesehen.size(), r.verschiedene);
    }
}
