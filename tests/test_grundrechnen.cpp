// Kopfrechnen, Typen 0 bis 31: abgespielte Ziehungen und 10.000 Fragen je Typ.
#include <gtest/gtest.h>
#include <regex>

#include "fragen/erzeugen.h"
#include "fragen/katalog.h"
#include "fragen_testhilfe.h"
#include "werkzeug_lauf.h"

TEST(Grundrechnen, AbgespielteBeispiele) {
    struct Fall {
        int typ;
        std::vector<SkriptZufall::Ziehung> ziehungen;
        const char *text1, *text2, *antwort;
        int punkte;
    } faelle[] = {
        // add1v: 15 + 9 = 24 > 20 wird verworfen, dann 5 + 7.
        {ft_add1v, {{18, 13}, {18, 7}, {18, 3}, {18, 5}}, "5 + 7 = ", "", "12", 2},
        {ft_add2r, {{98, 40}, {98, 8}}, "52 = 42 + ", "", "10", 3},
        {ft_add1vu, {{18, 0}, {18, 0}}, " = 2 + 2", "", "4", 2},
        {ft_add2ru, {{98, 1}, {98, 2}}, " + 3 = 7", "", "4", 3},
        // sub1v: a < b wird verworfen; a = b ist erlaubt.
        {ft_sub1v, {{19, 1}, {19, 2}, {19, 5}, {19, 5}}, "7 - 7 = ", "", "0", 2},
        {ft_sub1r, {{19, 10}, {19, 3}}, "7 = 12 - ", "", "5", 3},
        {ft_sub1ru, {{19, 10}, {19, 3}}, "12 - ", " = 7", "5", 3},
        {ft_sub2ru, {{99, 10}, {99, 3}}, " - 5 = 7", "", "12", 3},
        {ft_mult1v, {{9, 5}, {9, 2}}, "7 · 4 = ", "", "28", 2},
        {ft_mult2r, {{14, 11}, {14, 0}}, "26 = 13 · ", "", "2", 3},
        {ft_mult1ru, {{9, 1}, {9, 3}}, "3 · ", " = 15", "5", 2},
        {ft_mult2ru, {{14, 1}, {14, 3}}, " · 5 = 15", "", "3", 3},
        {ft_div1v, {{9, 4}, {9, 1}}, "18 : 3 = ", "", "6", 2},
        {ft_div2r, {{14, 4}, {14, 1}}, "6 = 18 : ", "", "3", 4},
        {ft_div1ru, {{9, 4}, {9, 1}}, "18 : ", " = 6", "3", 3},
        {ft_div2ru, {{14, 4}, {14, 2}}, " : 4 = 6", "", "24", 4},
    };
    for (const auto& fall : faelle) {
        SCOPED_TRACE(TypCode(fall.typ));
        TFrage f = Erzeuge(fall.typ, fall.ziehungen);
        EXPECT_EQ(f.fragetyp, fall.typ);
        EXPECT_EQ(f.fragetext1, fall.text1);
        EXPECT_EQ(f.fragetext2, fall.text2);
        EXPECT_EQ(f.antwtext1, fall.antwort);
        EXPECT_EQ(f.ausgabetext, fall.antwort);
        EXPECT_EQ(f.antwtext2, "");
        EXPECT_EQ(f.punkte, fall.punkte);
        EXPECT_EQ(f.platz.cy, 1);
        EXPECT_EQ(f.einganzahl, 1);
    }
}

TEST(Grundrechnen, ZuruecksetzenLaesstDieAntwortfelder) {
    EinfachesAntwortfeld e1, e2;
    TFrage f;
    f.edit1 = &e1;
    f.edit2 = &e2;
    f.geschafft = true;
    f.punkte2 = 3;
    f.einganzahl = 2;
    f.fragetext3 = "alt";
    UhrZufall z(5);
    for (int t = AnzahlTypen - 1; t >= 0; --t) {
        ErzeugeFrageVomTyp(f, t, z);
        EXPECT_EQ(f.edit1, &e1);
        EXPECT_EQ(f.edit2, &e2);
        EXPECT_FALSE(f.geschafft);
        EXPECT_EQ(f.punkte2, 0);
    }
    EXPECT_EQ(f.fragetext3, ""); // zuletzt add1v, das Text 3 nicht braucht
}

// Rechnet jede Frage aus ihren Texten nach: das Muster des Typs mit x für das Feld.
TEST(Grundrechnen, ZehntausendFragenJeTyp) {
    // Für jeden Typ: Muster mit (\d+) und welche Gruppe das Ergebnis prüft.
    struct Regel {
        char op;
        int bereichMax;
        int punkte;
        const char* muster; // fragetext1 + "|" + fragetext2
        // Lage der Zahlen: Reihenfolge der Gruppen als (a, b, c) mit a op b = c
        const char* lage; // z.B. "abc": Gruppen in der Reihenfolge a, b, c; 'x' ist die Antwort
    };
    const Regel regeln[32] = {
        {'+', 19, 2, R"((\d+) \+ (\d+) = \|)", "abx"},
        {'+', 99, 3, R"((\d+) \+ (\d+) = \|)", "abx"},
        {'+', 19, 3, R"((\d+) = (\d+) \+ \|)", "cax"},
        {'+', 99, 3, R"((\d+) = (\d+) \+ \|)", "cax"},
        {'+', 19, 2, R"( = (\d+) \+ (\d+)\|)", "abx"},
        {'+', 99, 3, R"( = (\d+) \+ (\d+)\|)", "abx"},
        {'+', 19, 3, R"( \+ (\d+) = (\d+)\|)", "bcx"},
        {'+', 99, 3, R"( \+ (\d+) = (\d+)\|)", "bcx"},
        {'-', 20, 2, R"((\d+) - (\d+) = \|)", "abx"},
        {'-', 100, 3, R"((\d+) - (\d+) = \|)", "abx"},
        {'-', 20, 3, R"((\d+) = (\d+) - \|)", "cax"},
        {'-', 100, 3, R"((\d+) = (\d+) - \|)", "cax"},
        {'-', 20, 2, R"( = (\d+) - (\d+)\|)", "abx"},
        {'-', 100, 3, R"( = (\d+) - (\d+)\|)", "abx"},
        {'-', 20, 3, R"((\d+) - \| = (\d+))", "acx"},
        {'-', 100, 3, R"( - (\d+) = (\d+)\|)", "bcx"},
        {'*', 10, 2, R"((\d+) · (\d+) = \|)", "abx"},
        {'*', 15, 3, R"((\d+) · (\d+) = \|)", "abx"},
        {'*', 10, 2, R"((\d+) = (\d+) · \|)", "cax"},
        {'*', 15, 3, R"((\d+) = (\d+) · \|)", "cax"},
        {'*', 10, 2, R"( = (\d+) · (\d+)\|)", "abx"},
        {'*', 15, 3, R"( = (\d+) · (\d+)\|)", "abx"},
        {'*', 10, 2, R"((\d+) · \| = (\d+))", "acx"},
        {'*', 15, 3, R"( · (\d+) = (\d+)\|)", "bcx"},
        {':', 10, 2, R"((\d+) : (\d+) = \|)", "abx"},
        {':', 15, 3, R"((\d+) : (\d+) = \|)", "abx"},
        {':', 10, 3, R"((\d+) = (\d+) : \|)", "cax"},
        {':', 15, 4, R"((\d+) = (\d+) : \|)", "cax"},
        {':', 10, 2, R"( = (\d+) : (\d+)\|)", "abx"},
        {':', 15, 3, R"( = (\d+) : (\d+)\|)", "abx"},
        {':', 10, 3, R"((\d+) : \| = (\d+))", "acx"},
        {':', 15, 4, R"( : (\d+) = (\d+)\|)", "bcx"},
    };
    for (int t = 0; t < 32; ++t) {
        SCOPED_TRACE(TypCode(t));
        const Regel& r = regeln[t];
        std::regex muster(std::string("^") + r.muster + "$");
        auto fragen = ZehntausendFragen(t, 100 + t, false);
        ASSERT_EQ(fragen.size(), 10000u);
        int fehler = 0;
        for (const auto& f : fragen) {
            std::smatch m;
            std::string text = f["fragetext1"].Text() + "|" + f["fragetext2"].Text();
            bool gut = std::regex_match(text, m, muster) && f["punkte"].Ganz() == r.punkte &&
                       f["typnummer"].Ganz() == t && f["einganzahl"].Ganz() == 1 &&
                       f["loesfolge"].Text() == "fw_keine" && f["platz"]["cy"].Ganz() == 1 &&
                       f["antwtext2"].Text().empty() &&
                       f["ausgabetext"].Text() == f["antwtext1"].Text();
            if (gut) {
                // Die drei Zahlen a op b = c; eine davon ist die Antwort.
                long long wert[3] = {0, 0, 0};
                int g = 1;
                for (int i = 0; i < 3; ++i) {
                    char rolle = r.lage[i];
                    long long v =
                        rolle == 'x' ? std::stoll(f["antwtext1"].Text()) : std::stoll(m[g++].str());
                    int idx = rolle == 'a' ? 0 : rolle == 'b' ? 1 : 2;
                    if (rolle == 'x') idx = 3 - (r.lage[0] - 'a') - (r.lage[1] - 'a');
                    wert[idx] = v;
                }
                long long a = wert[0], b = wert[1], c = wert[2];
                switch (r.op) {
                case '+':
                    gut = a + b == c && a >= 2 && b >= 2 && a <= r.bereichMax &&
                          b <= r.bereichMax && c <= (r.bereichMax == 19 ? 20 : 100);
                    break;
                case '-':
                    gut = a - b == c && c >= 0 && a <= r.bereichMax && b >= 2;
                    break;
                case '*':
                    gut = a * b == c && a >= 2 && b >= 2 && a <= r.bereichMax && b <= r.bereichMax;
                    break;
                case ':':
                    gut = b != 0 && a == b * c && b >= 2 && c >= 2 && b <= r.bereichMax &&
                          c <= r.bereichMax;
                    break;
                }
            }
            if (!gut && ++fehler <= 3)
                ADD_FAILURE() << "falsch: " << text << " -> " << f["antwtext1"].Text();
        }
        EXPECT_EQ(fehler, 0);
    }
}
