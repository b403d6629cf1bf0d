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

// Sizes are drawn counting from 0, so {6, 2} stores 3, which stands for 1,5. Where a sign is drawn
// it follows the size it belongs to: in sinfkt6 {3, 2}, {2, 0} stores -3 and is answered with
// -1,5. The last part switches the decimal separator and has to put it back.
TEST(F6bSinusfunktionen, AbgespielteBeispiele) {
    // The expected answers below are written with a comma and depend on this setting.
    SetzeDezimaltrenner(',');
    SpieleAb(
        {
            {.name = "sinfkt1: 1,5",
             .typ = ft_sinfkt1,
             .ziehungen = {{6, 2}},
             .text1 = "3",
             .text2 = "",
             .antwort1 = "1,5",
             .antwort2 = "",
             .ausgabe = "1,5"},
            {.name = "sinfkt1: 3",
             .typ = ft_sinfkt1,
             .ziehungen = {{6, 5}},
             .text1 = "6",
             .text2 = "",
             .antwort1 = "3",
             .antwort2 = "",
             .ausgabe = "3"},
            // Das Vorzeichen: 0 heißt negativ.
            {.name = "sinfkt2: -2,5",
             .typ = ft_sinfkt2,
             .ziehungen = {{5, 4}, {2, 0}},
             .text1 = "-5",
             .text2 = "",
             .antwort1 = "-2,5",
             .antwort2 = "",
             .ausgabe = "-2,5"},
            {.name = "sinfkt2: 0,5",
             .typ = ft_sinfkt2,
             .ziehungen = {{5, 0}, {2, 1}},
             .text1 = "1",
             .text2 = "",
             .antwort1 = "0,5",
             .antwort2 = "",
             .ausgabe = "0,5"},
            // sin(x + 2): gespeichert und erwartet als -2.
            {.name = "sinfkt3: -2",
             .typ = ft_sinfkt3,
             .ziehungen = {{3, 1}, {2, 0}},
             .text1 = "-2",
             .text2 = "",
             .antwort1 = "-2",
             .antwort2 = "",
             .ausgabe = "-2"},
            {.name = "sinfkt3: 3",
             .typ = ft_sinfkt3,
             .ziehungen = {{3, 2}, {2, 1}},
             .text1 = "3",
             .text2 = "",
             .antwort1 = "3",
             .antwort2 = "",
             .ausgabe = "3"},
            {.name = "sinfkt4: 0,5",
             .typ = ft_sinfkt4,
             .ziehungen = {{5, 0}},
             .text1 = "1",
             .text2 = "",
             .antwort1 = "0,5",
             .antwort2 = "",
             .ausgabe = "0,5"},
            {.name = "sinfkt5: 1,5; 2,5",
             .typ = ft_sinfkt5,
             .ziehungen = {{6, 2}, {5, 4}},
             .text1 = "3",
             .text2 = "5",
             .antwort1 = "1,5",
             .antwort2 = "2,5",
             .ausgabe = "1,5; 2,5"},
            {.name = "sinfkt5: 2; 1",
             .typ = ft_sinfkt5,
             .ziehungen = {{6, 3}, {5, 1}},
             .text1 = "4",
             .text2 = "2",
             .antwort1 = "2",
             .antwort2 = "1",
             .ausgabe = "2; 1"},
            {.name = "sinfkt6: 0,5; -1,5",
             .typ = ft_sinfkt6,
             .ziehungen = {{5, 0}, {3, 2}, {2, 0}},
             .text1 = "1",
             .text2 = "-3",
             .antwort1 = "0,5",
             .antwort2 = "-1,5",
             .ausgabe = "0,5; -1,5"},
            {.name = "sinfkt6: 2; 1",
             .typ = ft_sinfkt6,
             .ziehungen = {{5, 3}, {3, 1}, {2, 1}},
             .text1 = "4",
             .text2 = "2",
             .antwort1 = "2",
             .antwort2 = "1",
             .ausgabe = "2; 1"},
        },
        Nachlernen(false));
    // Mit dem Punkt als Systemtrenner stehen die Antworten mit Punkt da; die
    // gespeicherten Zahlen bleiben ganze Zahlen.
    SetzeDezimaltrenner('.');
    // Draws 0 and 2 store 1 and 3, which are the halves 0.5 and 1.5.
    TFrage f = Erzeuge(ft_sinfkt5, {{6, 0}, {5, 2}});
    // Joining both fields with a bar lets one comparison cover them, and the stored numbers must
    // look the same under either separator.
    EXPECT_EQ(f.fragetext1 + "|" + f.fragetext2, "1|3");
    // The decimal sign changes, but the semicolon between the two answers stays.
    EXPECT_EQ(f.ausgabetext, "0.5; 1.5");
    // The setting outlives this test, so the comma is restored for whatever runs next. A failed
    // EXPECT does not leave the function, so this line is still reached then.
    SetzeDezimaltrenner(',');
}

TEST(F6bSinusfunktionen, ZehntausendFragenJeTyp) {
    // Bereiche der gespeicherten (verdoppelten) Zahlen und ob ein Vorzeichen gezogen wird.
    struct Regel {
        // Largest absolute value of the first stored number; 0 itself is never allowed.
        int max1;
        bool vorzeichen1;
        // A 0 here means that the type has no second number, and zwei is derived from it.
        int max2;
        bool vorzeichen2;
        // Product of the possible values: 5 sizes times 3 sizes with 2 signs gives 30 for sinfkt6.
        std::size_t verschiedene;
    } regeln[6] = {
        {6, false, 0, false, 6}, {5, true, 0, false, 10},  {3, true, 0, false, 6},
        {5, false, 0, false, 5}, {6, false, 5, false, 30}, {5, false, 3, true, 30},
    };
    FuerJedenTyp(Typen(ft_sinfkt1, ft_sinfkt6), [&](int t) {
        // The table row follows from the distance to ft_sinfkt1, so the rows must keep the order
        // of the types.
        const Regel& r = regeln[t - ft_sinfkt1];
        const bool zwei = r.max2 != 0;
        // With max 3 and a sign this accepts -3 to 3 without 0, without a sign 1 to 3.
        auto imBereich = [](long long v, int max, bool vorzeichen) {
            return v != 0 && std::llabs(v) <= max && (vorzeichen || v > 0);
        };
        auto texte = [&](const Json& f, Graphzahlen& z) {
            const std::string a1 = f["antwtext1"].Text(), a2 = f["antwtext2"].Text();
            // Parsing comes before the range check, which reads the value just stored in z.v1.
            bool gut = !f["nachlernen"].Wahr() && Ganz(f["fragetext1"].Text(), z.v1) &&
                       imBereich(z.v1, r.max1, r.vorzeichen1);
            // The second number is stored doubled in both two-number types, so its answer is
            // always the half.
            if (gut && zwei)
                gut = Ganz(f["fragetext2"].Text(), z.v2) &&
                      imBereich(z.v2, r.max2, r.vorzeichen2) && a2 == HalbText(z.v2) &&
                      f["ausgabetext"].Text() == a1 + "; " + a2;
            if (gut && !zwei)
                gut = f["fragetext2"].Text().empty() && a2.empty() && f["ausgabetext"].Text() == a1;
            // Die Antwort im Textformat: ganze Verschiebung bei 168, sonst die Hälfte.
            return gut && a1 == (t == ft_sinfkt3 ? std::to_string(z.v1) : HalbText(z.v1));
        };
        auto werte = [&](const Json& f, const Graphzahlen& z, double x) {
            const double A1 = AntwortZahl(f["antwtext1"].Text());
            // The second field is empty for types with one number and is therefore not parsed.
            const double A2 = zwei ? AntwortZahl(f["antwtext2"].Text()) : 0;
            const long long v1 = z.v1, v2 = z.v2;
            switch (t) {
            case ft_sinfkt1:
                // The stored number is twice the amplitude: 3 draws 1.5 sin(x).
                return std::pair{v1 / 2.0 * std::sin(x), A1 * std::sin(x)};
            case ft_sinfkt2:
                // Half the stored number moves the curve up or down.
                return std::pair{std::sin(x) + v1 / 2.0, std::sin(x) + A1};
            case ft_sinfkt3:
                // This shift is stored whole, not doubled, and is subtracted: -2 draws sin(x + 2).
                return std::pair{std::sin(x - v1), std::sin(x - A1)};
            case ft_sinfkt4:
                // Dividing by 2.0 keeps the half; with integer division a stored 1 would flatten
                // the curve to 0.
                return std::pair{std::sin(v1 / 2.0 * x), std::sin(A1 * x)};
            case ft_sinfkt5:
                // Amplitude first, factor of x second, in the texts as well as in the answers.
                return std::pair{v1 / 2.0 * std::sin(v2 / 2.0 * x), A1 * std::sin(A2 * x)};
            default:
                // The shift stands inside the bracket and is multiplied too: 1 and -3 draw sin(0.5
                // (x + 1.5)).
                return std::pair{std::sin(v1 / 2.0 * (x - v2 / 2.0)), std::sin(A1 * (x - A2))};
            }
        };
        // A sine takes the same value at many places, so agreement is asked for at several points,
        // not at one.
        PruefeGraphfragen(t, 800 + t, {{-2.9, -1.1, 0.4, 1.7, 3.3, 5.2}, false, r.verschiedene},
                          texte, werte);
    });
}
