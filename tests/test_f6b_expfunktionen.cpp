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

// The draws are written as pairs of range size and drawn value, counted from 0. In expfkt4, {3, 0}
// gives base number 2, {2, 1} keeps it positive, {4, 0} gives shift number 1 and {2, 0} makes that
// negative, so text2 is -1 and the answer is -0,5. The order of the pairs is the order of drawing
// and must not be changed.
TEST(F6bExpfunktionen, AbgespielteBeispiele) {
    // The expected texts below use a decimal comma, so the separator has to be set before the
    // examples are played.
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
        Nachlernen(false));
}

TEST(F6bExpfunktionen, ZehntausendFragenJeTyp) {
    // Number of different graphs per type, indexed by t - ft_expfkt1. Type expfkt2 has 3 base
    // numbers with 2 signs, which is 6, and expfkt4 combines these 6 with 8 shifts (1 to 4 with
    // either sign), which is 48.
    const std::size_t verschiedene[4] = {8, 6, 3, 48};
    FuerJedenTyp(Typen(ft_expfkt1, ft_expfkt4), [&](int t) {
        const bool zwei = t == ft_expfkt4;
        // Checks the texts and, on the way, stores the parsed numbers in z, from which werte later
        // draws the graph.
        auto texte = [&](const Json& f, Graphzahlen& z) {
            const std::string a1 = f["antwtext1"].Text(), a2 = f["antwtext2"].Text();
            // The first number has to be parsed here, because the switch below already relies on
            // z.v1.
            if (f["nachlernen"].Wahr() || !Ganz(f["fragetext1"].Text(), z.v1)) return false;
            // Bereich und Textform der ersten Zahl.
            bool gut;
            switch (t) {
            case ft_expfkt1:
                gut = z.v1 >= 1 && z.v1 <= 8 && a1 == HalbText(z.v1);
                break;
            case ft_expfkt3:
                gut = z.v1 >= 1 && z.v1 <= 3 && a1 == std::to_string(z.v1);
                break;
            default:
                // The lookup with count comes first because at throws for a missing key, for
                // example for a stored 1.
                gut = basistexte.count(z.v1) && a1 == basistexte.at(z.v1);
                break;
            }
            // The shift is stored doubled: 3 must appear as 1,5. Zero is refused, since the graph
            // would then not be shifted.
            if (gut && zwei)
                gut = Ganz(f["fragetext2"].Text(), z.v2) && z.v2 != 0 && std::llabs(z.v2) <= 4 &&
                      a2 == HalbText(z.v2) && f["ausgabetext"].Text() == a1 + ", " + a2;
            if (gut && !zwei)
                gut = f["fragetext2"].Text().empty() && a2.empty() && f["ausgabetext"].Text() == a1;
            return gut;
        };
        auto werte = [&](const Json& f, const Graphzahlen& z, double x) {
            const double A1 = AntwortZahl(f["antwtext1"].Text());
            // Single-answer types leave antwtext2 empty, so it is not parsed for them.
            const double A2 = zwei ? AntwortZahl(f["antwtext2"].Text()) : 0;
            const long long v1 = z.v1, v2 = z.v2;
            // A negative number stands for the reciprocal: -4 gives -1.0 / -4 = 0.25. The 1.0
            // forces floating-point division; with integers the result would be 0.
            const double g = v1 > 0 ? v1 : -1.0 / v1;
            switch (t) {
            case ft_expfkt1:
                return std::pair{v1 / 2.0 * std::pow(2, x), A1 * std::pow(2, x)};
            case ft_expfkt2:
                // For base one third the answer text has 15 decimals, so the two values may differ
                // slightly in their last digits.
                return std::pair{std::pow(g, x), std::pow(A1, x)};
            case ft_expfkt3:
                return std::pair{v1 * std::pow(3, x), A1 * std::pow(3, x)};
            default:
                // The stored shift is halved here, while A2 already is the real shift.
                return std::pair{std::pow(g, x) + v2 / 2.0, std::pow(A1, x) + A2};
            }
        };
        // At x = 0 the curves of expfkt2 all pass through 1, so it takes the other points to tell
        // a wrong base from the right one.
        PruefeGraphfragen(t, 900 + t,
                          {{-3.0, -1.2, 0.0, 0.7, 2.5}, true, verschiedene[t - ft_expfkt1]}, texte,
                          werte);
    });
}
