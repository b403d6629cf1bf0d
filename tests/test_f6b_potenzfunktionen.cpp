// Potenzfunktionen, Typen 142 bis 153: abgespielte Beispiele und je Typ 10.000 Fragen,
// deren Antworten aus den gespeicherten Zahlen des Graphen nachgerechnet werden.
#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "fragen/erzeugen.h"
#include "fragen/katalog.h"
#include "fragen_testhilfe.h"
#include "werkzeug_lauf.h"

// The exponent comes from a draw out of 2, the shift from a draw out of 5 minus 2, so {5, 4} means
// 2 and {5, 1} means -1. A drawn 2 would be shift 0 and is drawn again, which is why some entries
// list more pairs. In potenzfkt5 and potenzfkt8 the first answer is the shift with its sign turned
// and the second the exponent; from potenzfkt9 on the exponent comes first and the shift keeps its
// sign.
TEST(F6bPotenzfunktionen, AbgespielteBeispiele) {
    SpieleAb(
        {
            Einfach("potenzfkt1: 2", ft_potenzfkt1, {{2, 0}}, "2", "2"),
            Einfach("potenzfkt1: 4", ft_potenzfkt1, {{2, 1}}, "4", "4"),
            Einfach("potenzfkt2: 5", ft_potenzfkt2, {{2, 1}}, "5", "5"),
            Einfach("potenzfkt3: -4", ft_potenzfkt3, {{2, 1}}, "-4", "-4"),
            Einfach("potenzfkt4: -1", ft_potenzfkt4, {{2, 0}}, "-1", "-1"),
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
        Nachlernen(true, "potenzfunktionen.pdf"));
}

// Für jede Frage: der Graph aus fragetext1/2 und die Formel mit den erwarteten
// Antworten in ihren Feldern müssen dieselbe Funktion sein.
TEST(F6bPotenzfunktionen, ZehntausendFragenJeTyp) {
    // Allowed exponents, repeating every four types: even, odd, negative even, negative odd.
    const std::set<long long> mengen[4] = {{2, 4}, {3, 5}, {-2, -4}, {-1, -3}};
    // Zero is missing because a shift of 0 is drawn again.
    const std::set<long long> verschiebungen = {-2, -1, 1, 2};
    FuerJedenTyp(Typen(ft_potenzfkt1, ft_potenzfkt12), [&](int t) {
        // Integer division splits the twelve types into three groups of four: 0 is a bare power, 1
        // a shift along x, 2 a shift along y. For ft_potenzfkt8 the offset is 7, so art is 1 and
        // the set index 3, that is {-1, -3}.
        const int art = (t - ft_potenzfkt1) / 4;
        const auto& menge = mengen[(t - ft_potenzfkt1) % 4];
        auto texte = [&](const Json& f, Graphzahlen& z) {
            long long a1 = 0, a2 = 0;
            // These are references on purpose: Ganz fills z.v1 and z.v2 later, and copies taken
            // here would keep the values from before the parsing.
            const long long &n = z.v1, &s = z.v2;
            // The order of the conditions matters, since menge.count(n) needs the number that Ganz
            // has just written.
            bool gut = f["nachlernen"].Wahr() &&
                       f["nachlernpdf"].Text() == "potenzfunktionen.pdf" &&
                       Ganz(f["fragetext1"].Text(), z.v1) && menge.count(n) &&
                       Ganz(f["antwtext1"].Text(), a1) && f["fragetext4"].Text().empty();
            // A bare power has one answer, so the second fields must be empty and the output
            // repeats the exponent.
            if (gut && art == 0)
                gut = f["fragetext2"].Text().empty() && f["antwtext2"].Text().empty() &&
                      f["ausgabetext"].Text() == f["antwtext1"].Text();
            if (gut && art != 0) {
                gut = Ganz(f["fragetext2"].Text(), z.v2) && verschiebungen.count(s) &&
                      Ganz(f["antwtext2"].Text(), a2);
                // Die Lösung wie auf dem Blatt: Vorzeichen, Blank, Betrag.
                auto glied = [](long long v) {
                    // -2 becomes "- 2" and 1 becomes "+ 1"; the sign is written separately, hence
                    // the absolute value.
                    return (v > 0 ? "+ " : "- ") + std::to_string(std::llabs(v));
                };
                // A shift to the right by s = 2 reads (x- 2)^4, so art 1 passes -s. A shift along
                // y keeps its sign: s = 2 with n = -2 reads x^-2+ 2.
                std::string erwartet = art == 1 ? "f(x) = (x" + glied(-s) + ")^" + std::to_string(n)
                                                : "f(x) = x^" + std::to_string(n) + glied(s);
                // Here a1 and a2 are merely known to be whole numbers; whether they are the right
                // ones shows in werte, where they enter the second function.
                gut = gut && f["ausgabetext"].Text() == erwartet;
            }
            return gut;
        };
        auto werte = [&](const Json& f, const Graphzahlen& z, double x) {
            long long a1 = 0, a2 = 0;
            Ganz(f["antwtext1"].Text(), a1);
            // For art 0 this field is empty and a2 goes unused below.
            Ganz(f["antwtext2"].Text(), a2);
            const long long n = z.v1, s = z.v2;
            switch (art) {
            case 0:
                // std::pow accepts a negative x here because the exponents are whole numbers. The
                // negative sample points also separate even from odd exponents.
                return std::pair{std::pow(x, n), std::pow(x, a1)};
            case 1:
                // With s = 2 and n = 4 the answers are a1 = -2 and a2 = 4, so both sides are (x -
                // 2)^4. No sample point is a whole number, so x - s never becomes 0 under a
                // negative exponent.
                return std::pair{std::pow(x - s, n), std::pow(x + a1, a2)};
            default:
                // Here a1 is the exponent and a2 the shift, the reverse of art 1.
                return std::pair{std::pow(x, n) + s, std::pow(x, a1) + a2};
            }
        };
        // Beide Exponenten und alle vier Verschiebungen kommen vor.
        PruefeGraphfragen(t, 600 + t, {{-2.7, -0.3, 0.6, 1.3, 3.1}, true, art ? 8u : 2u}, texte,
                          werte);
    });
}
