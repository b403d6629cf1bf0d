// Strahlensätze, Typen 87 bis 96: abgespielte Beispiele samt verworfenen Ziehungen und
// je Typ 10.000 Fragen: Annahmebedingung, Antwortbruch, nie ganz (außer bei Typ 92).
#include <gtest/gtest.h>
#include <numeric>
#include <regex>
#include <set>

#include "fragen/erzeugen.h"
#include "fragen/katalog.h"
#include "fragen_testhilfe.h"
#include "werkzeug_lauf.h"

TEST(F5Strahlensaetze, AbgespielteBeispiele) {
    // Ziehung w gibt die Zahl w + 2.
    SpieleAb({
        // a = 2 fest; 2, 4, 2 ergäbe die ganze Zahl 4 und wird verworfen, 2, 5, 3 nicht.
        {.name = "strahl1: 2, 5, 3 -> 10/3",
         .typ = ft_strahl1,
         .ziehungen = {{8, 0}, {8, 2}, {8, 0}, {8, 3}, {8, 1}},
         .text1 = "2",
         .text2 = "5",
         .text3 = "3",
         .antwort1 = "10/3",
         .antwort2 = "10/3",
         .ausgabe = "10/3",
         .punkte = 3},
        // c = 4 fest: b = a (5, 5) und 4·6/4 werden verworfen, dann a = 7, b = 3.
        {.name = "strahl3: 7, 3, 4 -> 28/3",
         .typ = ft_strahl3,
         .ziehungen = {{8, 2}, {8, 3}, {8, 3}, {8, 4}, {8, 2}, {8, 5}, {8, 1}},
         .text1 = "7",
         .text2 = "3",
         .text3 = "4",
         .antwort1 = "28/3",
         .antwort2 = "28/3",
         .ausgabe = "28/3",
         .punkte = 3},
        // c ≤ b verletzt (c = 6 > b = 5), dann a·(b-c)/c = 4·4/3.
        {.name = "strahl5: 4, 7, 3 -> 16/3",
         .typ = ft_strahl5,
         .ziehungen = {{8, 2}, {8, 3}, {8, 4}, {8, 5}, {8, 1}},
         .text1 = "4",
         .text2 = "7",
         .text3 = "3",
         .antwort1 = "16/3",
         .antwort2 = "16/3",
         .ausgabe = "16/3",
         .punkte = 4},
        // Typ 92 prüft a·b/c: 15/2 ist kein Ganzes, die Antwort 6/3 aber schon.
        {.name = "strahl6: 3, 5, 2 -> 6/3",
         .typ = ft_strahl6,
         .ziehungen = {{8, 1}, {8, 3}, {8, 0}},
         .text1 = "3",
         .text2 = "5",
         .text3 = "2",
         .antwort1 = "2/1",
         .antwort2 = "6/3",
         .ausgabe = "2/1",
         .punkte = 4},
        // Kreuzfigur: a + 2 ≤ b verlangt (2, 3 verworfen), dann c·b/a = 15/2.
        {.name = "strahl9: 2, 5, 3 -> 15/2",
         .typ = ft_strahl9,
         .ziehungen = {{8, 1}, {8, 0}, {8, 1}, {8, 0}, {8, 3}},
         .text1 = "2",
         .text2 = "5",
         .text3 = "3",
         .antwort1 = "15/2",
         .antwort2 = "15/2",
         .ausgabe = "15/2",
         .punkte = 3},
        // c·a/b = 6·2/8 = 12/8, gekürzt 3/2.
        {.name = "strahl10: 2, 8, 6 -> 12/8",
         .typ = ft_strahl10,
         .ziehungen = {{8, 4}, {8, 0}, {8, 6}},
         .text1 = "2",
         .text2 = "8",
         .text3 = "6",
         .antwort1 = "3/2",
         .antwort2 = "12/8",
         .ausgabe = "3/2",
         .punkte = 3},
    });
}

// Für jeden Typ: die Annahmebedingung, der gesuchte Bruch (über Kreuz), gekürzt und
// ungekürzt; nie ganz außer bei 92, wo ganze Antworten vorkommen; jede Zahl 2..9 als
// feste Zahl kommt vor, die Schleife endet also für jede.
TEST(F5Strahlensaetze, ZehntausendFragenJeTyp) {
    FuerJedenTyp(Typen(ft_strahl1, ft_strahl10), [&](int t) {
        auto fragen = ZehntausendFragen(t, 900 + t);
        ASSERT_EQ(fragen.size(), 10000u);
        const bool festA =
            !(t == ft_strahl3 || t == ft_strahl4 || t == ft_strahl9 || t == ft_strahl10);
        std::set<long long> feste;
        int fehler = 0, ganze = 0;
        for (const auto& f : fragen) {
            const std::string ta = f["fragetext1"].Text(), tb = f["fragetext2"].Text(),
                              tc = f["fragetext3"].Text();
            const long long a = std::stoll(ta), b = std::stoll(tb), c = std::stoll(tc);
            bool gut = std::to_string(a) == ta && std::to_string(b) == tb &&
                       std::to_string(c) == tc && a >= 2 && a <= 9 && b >= 2 && b <= 9 && c >= 2 &&
                       c <= 9;
            long long p = 0, q = 1; // erwarteter ungekürzter Bruch
            bool annahme = false;
            switch (t) {
            case ft_strahl1:
            case ft_strahl7:
                annahme = c <= b && a * b % c != 0, p = a * b, q = c;
                break;
            case ft_strahl2:
            case ft_strahl8:
                annahme = c <= b && a * c % b != 0, p = a * c, q = b;
                break;
            case ft_strahl3:
                annahme = b <= a && c * a % b != 0, p = c * a, q = b;
                break;
            case ft_strahl4:
                annahme = b <= a && c * b % a != 0, p = c * b, q = a;
                break;
            case ft_strahl5:
                annahme = c <= b && a * b % c != 0, p = a * (b - c), q = c;
                break;
            case ft_strahl6:
                annahme = c <= b && a * b % c != 0, p = a * c, q = b - c;
                break;
            case ft_strahl9:
                annahme = a + 2 <= b && c * b % a != 0, p = c * b, q = a;
                break;
            default:
                annahme = a + 2 <= b && c * a % b != 0, p = c * a, q = b;
                break;
            }
            long long r, s, r2, s2;
            gut = gut && annahme && LiesBruch(f["antwtext1"].Text(), r, s) &&
                  LiesBruch(f["antwtext2"].Text(), r2, s2) && r2 == p && s2 == q &&
                  r * q == p * s && std::gcd(r, s) == 1 && s > 0;
            if (gut && s == 1) {
                ++ganze;
                gut = t == ft_strahl6;
            }
            gut = gut && f["ausgabetext"].Text() == f["antwtext1"].Text() &&
                  Typzeilenfehler(f).empty() && f["fragetext4"].Text().empty() &&
                  f["typnummer"].Ganz() == t;
            feste.insert(festA ? a : c);
            if (!gut && ++fehler <= 3)
                ADD_FAILURE() << "falsch: " << ta << ", " << tb << ", " << tc << " -> "
                              << f["antwtext1"].Text() << " / " << f["antwtext2"].Text();
        }
        EXPECT_EQ(fehler, 0);
        EXPECT_EQ(feste.size(), 8u);
        if (t == ft_strahl6) {
            EXPECT_GT(ganze, 0);
        }
    });
}
