// Rechtwinklige Dreiecke, Typen 74 bis 78: abgespielte Beispiele und je Typ 10.000
// Fragen, deren Seiten nachgerechnet und deren Dezimaltexte nachgeprüft werden.
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <utility>

#include "fragen/erzeugen.h"
#include "fragen/katalog.h"
#include "fragen/zahltext.h"
#include "fragen_testhilfe.h"
#include "werkzeug_lauf.h"

namespace {

// Die erwartete kürzeste Dezimalform von n/teiler mit Komma, unabhängig vom Erzeuger.
std::string Kommazahl(long long n, long long teiler) {
    // Meant for n ≥ 0 and a power of ten as teiler. Pure integer arithmetic keeps rounding errors
    // out of the expected text.
    std::string s = std::to_string(n / teiler);
    long long rest = n % teiler;
    if (rest == 0) return s;
    std::string ziffern;
    // Written division, one digit for each factor of ten in teiler. For 144/100 the remainder 44
    // yields 4 and then 4, so "1,44"; for 150/100 the digits "50" lose their trailing zero and the
    // result is "1,5".
    for (long long t = teiler; t > 1; t /= 10) {
        rest *= 10;
        ziffern += static_cast<char>('0' + rest / teiler);
        rest %= teiler;
    }
    while (!ziffern.empty() && ziffern.back() == '0') ziffern.pop_back();
    // At least one digit is left here, because a remainder of 0 has already returned without a
    // comma.
    return s + "," + ziffern;
}

// Alle Kathetenpaare (a, b) bis zur Grenze mit ganzer Hypotenuse, beide Reihenfolgen.
std::set<std::pair<long long, long long>> GanzePaare(int grenze) {
    std::set<std::pair<long long, long long>> paare;
    // Both legs run over the full range, so 3-4 and 4-3 are separate entries, as they are separate
    // questions.
    for (long long a = 1; a <= grenze; ++a)
        for (long long b = 1; b <= grenze; ++b) {
            // The hypotenuse is searched in whole numbers, without a floating-point root: c stops
            // at the first value whose square is not too small, and only an exact hit counts. For
            // 1 and 1 it stops at 2, and 4 is not 2.
            long long c = 1;
            while (c * c < a * a + b * b) ++c;
            if (c * c == a * a + b * b) paare.insert({a, b});
        }
    return paare;
}

} // namespace

// A leg is the drawn index plus one, so {20, 2} is 3. In the last draw {2, 1} divides all sides by
// 10 and {2, 0} leaves them whole. The separator is set before the examples run because their
// expected texts contain commas.
TEST(F5Pythagoras, AbgespielteBeispiele) {
    SetzeDezimaltrenner(',');
    SpieleAb(
        {
            // 3-4-5 mit Teiler 10.
            {.name = "pythagor1: 0,3, 0,4 -> 0,5",
             .typ = ft_pythagor1,
             .ziehungen = {{20, 2}, {20, 3}, {2, 1}},
             .text1 = "0,3",
             .text2 = "0,4",
             .text3 = "",
             .antwort1 = "0,5",
             .antwort2 = "",
             .ausgabe = "0,5"},
            // 1-1 wird verworfen (Wurzel 2), dann 4-3 ohne Teiler.
            {.name = "pythagor1: 4, 3 -> 5",
             .typ = ft_pythagor1,
             .ziehungen = {{20, 0}, {20, 0}, {20, 3}, {20, 2}, {2, 0}},
             .text1 = "4",
             .text2 = "3",
             .text3 = "",
             .antwort1 = "5",
             .antwort2 = "",
             .ausgabe = "5"},
            // Nur Typ 75 zieht bis 24: 7-24-25, gefragt ist die zweite Kathete.
            {.name = "pythagor2: 7, 25 -> 24",
             .typ = ft_pythagor2,
             .ziehungen = {{24, 6}, {24, 23}, {2, 0}},
             .text1 = "7",
             .text2 = "25",
             .text3 = "",
             .antwort1 = "24",
             .antwort2 = "",
             .ausgabe = "24"},
            {.name = "pythagor2: 2, 2,9 -> 2,1",
             .typ = ft_pythagor2,
             .ziehungen = {{24, 19}, {24, 20}, {2, 1}},
             .text1 = "2",
             .text2 = "2,9",
             .text3 = "",
             .antwort1 = "2,1",
             .antwort2 = "",
             .ausgabe = "2,1"},
            {.name = "pythagor3: 1,2, 1,6 -> 2",
             .typ = ft_pythagor3,
             .ziehungen = {{20, 11}, {20, 15}, {2, 1}},
             .text1 = "1,2",
             .text2 = "1,6",
             .text3 = "",
             .antwort1 = "2",
             .antwort2 = "",
             .ausgabe = "2"},
            // Die zweite Seite als Quadrat unter der Wurzel.
            {.name = "pythagor4: 0,9, 1,44 -> 1,5",
             .typ = ft_pythagor4,
             .ziehungen = {{20, 8}, {20, 11}, {2, 1}},
             .text1 = "0,9",
             .text2 = "1,44",
             .text3 = "",
             .antwort1 = "1,5",
             .antwort2 = "",
             .ausgabe = "1,5"},
            {.name = "pythagor4: 9, 144 -> 15",
             .typ = ft_pythagor4,
             .ziehungen = {{20, 8}, {20, 11}, {2, 0}},
             .text1 = "9",
             .text2 = "144",
             .text3 = "",
             .antwort1 = "15",
             .antwort2 = "",
             .ausgabe = "15"},
            // Eine ganze Hypotenuse steht ohne Trennzeichen, 0,8² als 0,64.
            {.name = "pythagor4: 0,6, 0,64 -> 1",
             .typ = ft_pythagor4,
             .ziehungen = {{20, 5}, {20, 7}, {2, 1}},
             .text1 = "0,6",
             .text2 = "0,64",
             .text3 = "",
             .antwort1 = "1",
             .antwort2 = "",
             .ausgabe = "1"},
            // Punkte ohne Maßstab: keine dritte Ziehung.
            {.name = "pythagor5: 8, 15 -> 17",
             .typ = ft_pythagor5,
             .ziehungen = {{15, 7}, {15, 14}},
             .text1 = "8",
             .text2 = "15",
             .text3 = "",
             .antwort1 = "17",
             .antwort2 = "",
             .ausgabe = "17"},
        },
        Nachlernen(false));
}

// Je Typ 10.000 Fragen: Seiten aus den Texten zurückrechnen, Pythagoras prüfen, die
// Dezimalform nachbauen; jedes ganze Kathetenpaar des Bereichs kommt vor, sonst keins.
TEST(F5Pythagoras, ZehntausendFragenJeTyp) {
    FuerJedenTyp(Typen(ft_pythagor1, ft_pythagor5), [&](int t) {
        // The limit must match the number of choices in the played draws, 24, 15 or 20; it decides
        // which pairs are expected at the end.
        const int grenze = t == ft_pythagor2 ? 24 : t == ft_pythagor5 ? 15 : 20;
        auto fragen = ZehntausendFragen(t, 500 + t);
        ASSERT_EQ(fragen.size(), 10000u);
        std::set<std::pair<long long, long long>> paare;
        std::set<int> teiler;
        int fehler = 0;
        for (const auto& f : fragen) {
            const std::string t1 = f["fragetext1"].Text(), t2 = f["fragetext2"].Text(),
                              an = f["antwtext1"].Text();
            // Mit Teiler 10 trägt mindestens eine Zahl ein Komma: kein Dreieck des
            // Bereichs hat drei Seiten, die alle Vielfache von 10 sind.
            const bool zehntel = (t1 + t2 + an).find(',') != std::string::npos;
            const int k = zehntel ? 10 : 1;
            // Scales a text back to the whole side that was drawn. stod needs a point, and llround
            // is needed because a product such as 2.9·10 may lie just beside 29 in binary.
            auto ganz = [&](const std::string& s, int kk) {
                std::string p = s;
                for (char& c : p)
                    if (c == ',') c = '.';
                return std::llround(std::stod(p) * kk);
            };
            // b and c get their values in whichever of the three branches applies, since the types
            // differ in which side is shown and which is asked.
            long long a = ganz(t1, k), b, c;
            bool gut = true;
            // Here the second text is the hypotenuse and the answer the missing leg, as in 7 and
            // 25 with 24.
            if (t == ft_pythagor2) {
                c = ganz(t2, k);
                b = ganz(an, k);
                gut = t2 == Kommazahl(c, k) && an == Kommazahl(b, k);
            } else if (t == ft_pythagor4) {
                // The second text is already a square, so it carries the scale twice: with k = 10,
                // "1,44" times 100 is 144 and the leg is 12.
                const long long bb = ganz(t2, k * k);
                b = std::llround(std::sqrt(static_cast<double>(bb)));
                c = ganz(an, k);
                // The root was rounded, so b·b == bb is what proves that the shown number really
                // is a square.
                gut = b * b == bb && t2 == Kommazahl(bb, k * k) && an == Kommazahl(c, k);
            } else {
                b = ganz(t2, k);
                c = ganz(an, k);
                gut = t2 == Kommazahl(b, k) && an == Kommazahl(c, k);
            }
            // With the whole sides Pythagoras can be tested exactly, for example 81 + 144 = 225
            // for "0,9", "1,44" and "1,5". Type ft_pythagor5 must also never show a decimal
            // number.
            gut = gut && t1 == Kommazahl(a, k) && a * a + b * b == c * c && a >= 1 && b >= 1 &&
                  a <= grenze && b <= grenze && !(t == ft_pythagor5 && zehntel) &&
                  f["fragetext3"].Text().empty() && f["antwtext2"].Text().empty() &&
                  f["ausgabetext"].Text() == an && Typzeilenfehler(f).empty() &&
                  !f["nachlernen"].Wahr() && f["typnummer"].Ganz() == t;
            paare.insert({a, b});
            teiler.insert(k);
            if (!gut && ++fehler <= 3)
                ADD_FAILURE() << "falsch: " << t1 << " | " << t2 << " -> " << an;
        }
        EXPECT_EQ(fehler, 0);
        // Whole sets are compared, so a missing pair and an unexpected one both fail. Up to 15
        // there are ten pairs: 3-4, 6-8, 5-12, 9-12 and 8-15 in both orders.
        EXPECT_EQ(paare, GanzePaare(grenze));
        // Both scales must have occurred, except in ft_pythagor5, which knows only whole numbers.
        EXPECT_EQ(teiler.size(), t == ft_pythagor5 ? 1u : 2u);
    });
}
