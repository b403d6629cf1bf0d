// Die Figuren der rechtwinkligen Dreiecke, des Rechtecks, der zwei Punkte und der
// Verhältnisgleichungen auf der mitschreibenden Fläche: auf dem Bildschirm (Zeichen 8 x 16,
// x0 = y0 = 2) und beim Druck mit den Faktoren 6 und 6 und einer sechsmal so großen Schrift
// (Zeichen 48 x 96, x0 = 80, y0 = 96 + 240 = 336).
#include <gtest/gtest.h>

#include "zeichnen/rahmen.h"
#include "zeichnen_testhilfe.h"

// Print expectations follow from the screen ones: x becomes 480 + 6 * (x - 2) and y becomes 336 +
// 6 * (y - 2), so "A" at (7, 64) lands at (510, 708). Lengths derived from the character width
// round differently: in the root of 77 the step from 74 to 79 is 5 on screen but 32 in print, not
// 30, so that stroke ends at 944 and "0,25" starts at 992. The row with "12" and "5" separates a
// numeric from a textual comparison, since "5" sorts after "12" as text yet belongs on the shorter
// side.
TEST(Dreiecke, RechtwinkligeDreieckeRechteckUndWurzel) {
    // Die gegebenen Zahlen nach ihrem Wert an die längere oder kürzere Seite, das Feld an
    // die gesuchte: 74 auf der Hypotenuse, 75 am freien Schenkel, 76 und 77 an AC.
    // clang-format off
    const Figurfall faelle[] = {
        {"74 Kommazahlen getauscht", 74, "0,3", "0,4", "", "0,5", false,
         {{"A", 7, 64}, {"B", 159, 64}, {"C", 103, 1}, {"Das Dreieck ABC", 178, 2}, {"ist rechtwinklig.", 178, 18}, {"Man berechne die", 178, 34}, {"dritte Seitenlänge.", 178, 50}, {"0,4", 46, 26}, {"0,3", 126, 26}},
         {{18, 72, 98, 12}, {98, 12, 154, 72}, {154, 72, 18, 72}},
         {79, 58, 40, 16}},
        {"74 Kommazahlen getauscht, Druck", 74, "0,3", "0,4", "", "0,5", true,
         {{"A", 510, 708}, {"B", 1422, 708}, {"C", 1086, 330}, {"Das Dreieck ABC", 1536, 336}, {"ist rechtwinklig.", 1536, 432}, {"Man berechne die", 1536, 528}, {"dritte Seitenlänge.", 1536, 624}, {"0,4", 744, 480}, {"0,3", 1224, 480}},
         {{576, 756, 1056, 396}, {1056, 396, 1392, 756}, {1392, 756, 576, 756}},
         {942, 672, 240, 96}},
        {"74 nach Zahlwert, nicht nach Text", 74, "12", "5", "", "13", false,
         {{"A", 7, 64}, {"B", 159, 64}, {"C", 103, 1}, {"Das Dreieck ABC", 178, 2}, {"ist rechtwinklig.", 178, 18}, {"Man berechne die", 178, 34}, {"dritte Seitenlänge.", 178, 50}, {"12", 46, 26}, {"5", 126, 26}},
         {{18, 72, 98, 12}, {98, 12, 154, 72}, {154, 72, 18, 72}},
         {79, 58, 40, 16}},
        {"75 gegebener Schenkel länger", 75, "12", "13", "", "5", false,
         {{"A", 7, 64}, {"B", 159, 64}, {"C", 103, 1}, {"Das Dreieck ABC", 178, 2}, {"ist rechtwinklig.", 178, 18}, {"Man berechne die", 178, 34}, {"dritte Seitenlänge.", 178, 50}, {"13", 82, 54}, {"12", 46, 26}},
         {{18, 72, 98, 12}, {98, 12, 154, 72}, {154, 72, 18, 72}},
         {133, 30, 40, 16}},
        {"75 gesuchter Schenkel länger", 75, "9", "15", "", "12", false,
         {{"A", 7, 64}, {"B", 159, 64}, {"C", 103, 1}, {"Das Dreieck ABC", 178, 2}, {"ist rechtwinklig.", 178, 18}, {"Man berechne die", 178, 34}, {"dritte Seitenlänge.", 178, 50}, {"15", 82, 54}, {"9", 126, 26}},
         {{18, 72, 98, 12}, {98, 12, 154, 72}, {154, 72, 18, 72}},
         {26, 32, 40, 16}},
        {"75 gesuchter Schenkel länger, Druck", 75, "9", "15", "", "12", true,
         {{"A", 510, 708}, {"B", 1422, 708}, {"C", 1086, 330}, {"Das Dreieck ABC", 1536, 336}, {"ist rechtwinklig.", 1536, 432}, {"Man berechne die", 1536, 528}, {"dritte Seitenlänge.", 1536, 624}, {"15", 960, 648}, {"9", 1224, 480}},
         {{576, 756, 1056, 396}, {1056, 396, 1392, 756}, {1392, 756, 576, 756}},
         {624, 516, 240, 96}},
        {"76 Rechteck", 76, "0,6", "0,8", "", "1", false,
         {{"A", 7, 64}, {"B", 159, 64}, {"C", 159, 1}, {"D", 7, 1}, {"Man berechne die", 178, 2}, {"Länge der Diago-", 178, 18}, {"nalen des Recht-", 178, 34}, {"ecks ABCD.", 178, 50}, {"0,6", 126, 34}, {"0,8", 82, 54}},
         {{18, 72, 154, 72}, {154, 72, 154, 6}, {154, 6, 18, 6}, {18, 6, 18, 72}, {18, 72, 154, 6}},
         {47, 30, 40, 16}},
        {"76 Rechteck, Druck", 76, "0,6", "0,8", "", "1", true,
         {{"A", 510, 708}, {"B", 1422, 708}, {"C", 1422, 330}, {"D", 510, 330}, {"Man berechne die", 1536, 336}, {"Länge der Diago-", 1536, 432}, {"nalen des Recht-", 1536, 528}, {"ecks ABCD.", 1536, 624}, {"0,6", 1224, 528}, {"0,8", 960, 648}},
         {{576, 756, 1392, 756}, {1392, 756, 1392, 360}, {1392, 360, 576, 360}, {576, 360, 576, 756}, {576, 756, 1392, 360}},
         {750, 504, 240, 96}},
        {"77 Wurzel", 77, "1,2", "0,25", "", "1,3", false,
         {{"A", 7, 64}, {"B", 159, 64}, {"C", 159, 1}, {"Man berechne die", 178, 2}, {"Länge der Seite AC,", 178, 18}, {"so dass das Dreieck", 178, 34}, {"ABC rechtwinklig", 178, 50}, {"wird.", 178, 66}, {"1,2", 126, 37}, {"0,25", 87, 54}},
         {{74, 61, 79, 61}, {79, 61, 82, 69}, {82, 69, 86, 53}, {86, 53, 122, 53}, {122, 53, 122, 57}, {18, 72, 154, 72}, {154, 72, 154, 3}, {154, 3, 18, 72}},
         {47, 30, 40, 16}},
        {"77 Wurzel, Druck", 77, "1,2", "0,25", "", "1,3", true,
         {{"A", 510, 708}, {"B", 1422, 708}, {"C", 1422, 330}, {"Man berechne die", 1536, 336}, {"Länge der Seite AC,", 1536, 432}, {"so dass das Dreieck", 1536, 528}, {"ABC rechtwinklig", 1536, 624}, {"wird.", 1536, 720}, {"1,2", 1224, 546}, {"0,25", 992, 648}},
         {{912, 690, 944, 690}, {944, 690, 960, 738}, {960, 738, 984, 642}, {984, 642, 1200, 642}, {1200, 642, 1200, 666}, {576, 756, 1392, 756}, {1392, 756, 1392, 342}, {1392, 342, 576, 756}},
         {750, 504, 240, 96}},
    };
    // clang-format on
    PruefeFiguren(faelle, 5);
}

// Where the tables above pin exact coordinates for one font, this checks a relation that has to
// survive a change of font. It draws each exercise, cuts the figure off the end of the recorded
// lines, finds the number by its text and tests its rectangle against each figure line. With 8 x
// 16 characters, "13" starts at y 54 and ends at 70, which leaves 2 pixels above the base line at
// 72. The cut relies on the figure being drawn last; a line added after it would shift the
// selection.
TEST(Dreiecke, ZahlUnterDerGrundseiteBleibtUeberIhrerLinie) {
    // Die Zahl an der Grundseite (75 die Hypotenuse, 76 AB, 77 die Wurzel über AB) berührt
    // keinen Strich der Figur, auf dem Bildschirm in der Schrift des Gitters und in 16 Punkt
    // (Zeichen 13 x 26) und beim Druck (Faktoren 6, Zeichen 48 x 96). Die Figur sind die
    // letzten Linien; bei 77 kommen vor ihr die fünf Striche der Wurzel, die zur Zahl gehören.
    struct Fall {
        int typ;
        // zahl has to repeat the drawn text exactly, because it is looked up by comparing strings;
        // here it equals t2 in each row. antwort belongs to the input as well: for 75 the missing
        // leg decides which side is the longer one. The rows 12, 13, 5 and 9, 15, 12 cover both
        // arrangements. For 77 the second value is the square of the side: 1,2 squared plus 0,25
        // gives 1,69, the square of 1,3.
        const char *t1, *t2, *antwort, *zahl;
        // A triangle has 3 lines; the rectangle has 5, its four sides and the diagonal. A figure
        // that gains or loses a line needs a new count here, otherwise the cut falls in the wrong
        // place.
        std::size_t figur; // wie viele der letzten Linien die Figur sind
    } faelle[] = {
        {ft_pythagor2, "12", "13", "5", "13", 3},
        {ft_pythagor2, "9", "15", "12", "15", 3},
        {ft_pythagor3, "0,6", "0,8", "1", "0,8", 5},
        {ft_pythagor4, "1,2", "0,25", "1,3", "0,25", 3},
    };
    using Ansicht = Zeichenansicht;
    // The views come from the shared helper, and each carries its name, character size and print
    // flag, so a view added there also runs through this test.
    const auto& ansichten = DreiAnsichten;
    for (const Ansicht& v : ansichten)
        FuerJedeZeile(
            faelle,
            [&](const Fall& f) {
                // The number is part of the label because type 75 occurs twice in the table; only
                // 13 or 15 tells the two rows apart in a failure message.
                return std::string(v.name) + " " + std::to_string(f.typ) + " " + f.zahl;
            },
            [&](const Fall& f) {
                // A fresh object for each row and view keeps the recorded commands of one drawing
                // out of the next.
                Zeile z(f.typ, f.t1, f.t2);
                z.Frage().antwtext1 = f.antwort;
                // These five lines must agree with the factor 5 in the screen rectangle passed to
                // Zeichne below.
                z.Frage().platz.cy = 5;
                // The character size has to be set before drawing, because text positions and line
                // heights are computed from it.
                z.a.zeichenbreite = v.breite;
                z.a.zeichenhoehe = v.hoehe;
                // The cell is five text lines high plus 4 pixels, 2 above and 2 below: 84 for a
                // character height of 16 and 134 for 26. Print takes no rectangle here.
                v.druck ? z.Drucke() : z.Zeichne({0, 0, 600, 5 * v.hoehe + 4});
                const auto linien = z.Linien();
                // Guards the iterator arithmetic below: with fewer lines than f.figur, the
                // subtraction would step before the start of the vector. A failed ASSERT returns
                // from this lambda only, so the remaining rows still run.
                ASSERT_GE(linien.size(), f.figur);
                // For 77 there are 8 lines, so the last 3 form the triangle and the first 5 remain
                // for the root check below. For 75 and 76 nothing should remain, and that loop
                // then has no iterations. The cast keeps the offset signed for the iterator
                // subtraction.
                const std::vector<Linie> figur(linien.end() - long(f.figur), linien.end());
                std::vector<Feld> zahl;
                for (const TextLage& t : z.Texte())
                    if (t.inhalt == f.zahl) zahl.push_back(TextRechteck(z.a, t));
                // Exactly one match is required: none would leave zahl[0] below without an
                // element, and two would leave open which text stands at the base.
                ASSERT_EQ(zahl.size(), 1u);
                // Die Wurzel gehört zur Zahl: ihre Striche berühren die Figur ebenso wenig.
                for (auto l = linien.begin(); l != linien.end() - long(f.figur); ++l)
                    for (const Linie& s : figur)
                        EXPECT_FALSE(
                            Beruehrt(s, {std::min(l->x1, l->x2), std::min(l->y1, l->y2),
                                         std::abs(l->x2 - l->x1), std::abs(l->y2 - l->y1)}))
                            << "Wurzelstrich " << l - linien.begin();
                // Runs over the whole figure, not just the base line, so a number that grows into
                // a slanted side or the diagonal also fails.
                for (const Linie& s : figur) EXPECT_FALSE(Beruehrt(s, zahl[0]));
            });
}

// The first value is dy, the second dx. On screen the origin is (210, 42) and one unit is 5
// pixels, so P(-2|-2) is drawn at (200, 52) and Q(1|2) at (215, 32); in print the origin is (1728,
// 576) and the unit 30. The names do not scale purely by 6: "P" starts 7 above its point on screen
// and 47 in print, "Q" 9 and 49, which is half the character height less or plus one device pixel.
// In print the limits for dy 15 are 330 for "Q" and 720 for "P".
TEST(Dreiecke, AbstandZweierPunkte) {
    // P und Q um den Ursprung, Hälften zur geraden Zahl: dx 3 gibt -2 und 1, dx 5 gibt
    // -2 und 3. Erst die Strecke, dann die Kreuze, die Namen, der Satz und die Achsen.
    // Bei dy 15 stünde "Q" über der Zeile (-2) und "P" unter ihr (75 + 16 > 82): "Q"
    // bleibt bei y0 - 1, "P" auf der untersten Textzeile y0 + H - ch.
    // clang-format off
    const Figurfall faelle[] = {
        {"78 dy 4, dx 3", 78, "4", "3", "", "5", false,
         {{"P", 187, 45}, {"Q", 223, 23}, {"P(-2|-2)", 226, 50}, {"Q(1|2)", 226, 66}, {"Man berechne den", 7, 2}, {"Abstand vom Punkt", 7, 18}, {"P zum Punkt Q.", 7, 34}, {"Der Abstand be-", 7, 50}, {"trägt:", 7, 66}},
         {{200, 52, 215, 32}, {197, 55, 203, 49}, {197, 49, 203, 55}, {212, 35, 218, 29}, {212, 29, 218, 35}, {138, 42, 282, 42}, {210, 4, 210, 78}, {207, 10, 210, 4}, {210, 4, 213, 11}, {275, 39, 282, 42}, {282, 42, 274, 45}},
         {70, 70, 40, 16}},
        {"78 dy 4, dx 3, Druck", 78, "4", "3", "", "5", true,
         {{"P", 1590, 589}, {"Q", 1806, 467}, {"P(-2|-2)", 1824, 624}, {"Q(1|2)", 1824, 720}, {"Man berechne den", 510, 336}, {"Abstand vom Punkt", 510, 432}, {"P zum Punkt Q.", 510, 528}, {"Der Abstand be-", 510, 624}, {"trägt:", 510, 720}},
         {{1668, 636, 1758, 516}, {1650, 654, 1686, 618}, {1650, 618, 1686, 654}, {1740, 534, 1776, 498}, {1740, 498, 1776, 534}, {1296, 576, 2160, 576}, {1728, 348, 1728, 792}, {1710, 384, 1728, 348}, {1728, 348, 1746, 390}, {2118, 558, 2160, 576}, {2160, 576, 2112, 594}},
         {888, 748, 240, 96}},
        {"78 dy 12, dx 5", 78, "12", "5", "", "13", false,
         {{"P", 187, 65}, {"Q", 233, 3}, {"P(-2|-6)", 226, 50}, {"Q(3|6)", 226, 66}, {"Man berechne den", 7, 2}, {"Abstand vom Punkt", 7, 18}, {"P zum Punkt Q.", 7, 34}, {"Der Abstand be-", 7, 50}, {"trägt:", 7, 66}},
         {{200, 72, 225, 12}, {197, 75, 203, 69}, {197, 69, 203, 75}, {222, 15, 228, 9}, {222, 9, 228, 15}, {138, 42, 282, 42}, {210, 4, 210, 78}, {207, 10, 210, 4}, {210, 4, 213, 11}, {275, 39, 282, 42}, {282, 42, 274, 45}},
         {70, 70, 40, 16}},
        {"78 dy 15, dx 8: P und Q in der Zeile", 78, "15", "8", "", "17", false,
         {{"P", 177, 66}, {"Q", 238, 1}, {"P(-4|-8)", 226, 50}, {"Q(4|7)", 226, 66}, {"Man berechne den", 7, 2}, {"Abstand vom Punkt", 7, 18}, {"P zum Punkt Q.", 7, 34}, {"Der Abstand be-", 7, 50}, {"trägt:", 7, 66}},
         {{190, 82, 230, 7}, {187, 85, 193, 79}, {187, 79, 193, 85}, {227, 10, 233, 4}, {227, 4, 233, 10}, {138, 42, 282, 42}, {210, 4, 210, 78}, {207, 10, 210, 4}, {210, 4, 213, 11}, {275, 39, 282, 42}, {282, 42, 274, 45}},
         {70, 70, 40, 16}},
        {"78 dy 15, dx 8, Druck", 78, "15", "8", "", "17", true,
         {{"P", 1530, 720}, {"Q", 1896, 330}, {"P(-4|-8)", 1824, 624}, {"Q(4|7)", 1824, 720}, {"Man berechne den", 510, 336}, {"Abstand vom Punkt", 510, 432}, {"P zum Punkt Q.", 510, 528}, {"Der Abstand be-", 510, 624}, {"trägt:", 510, 720}},
         {{1608, 816, 1848, 366}, {1590, 834, 1626, 798}, {1590, 798, 1626, 834}, {1830, 384, 1866, 348}, {1830, 348, 1866, 384}, {1296, 576, 2160, 576}, {1728, 348, 1728, 792}, {1710, 384, 1728, 348}, {1728, 348, 1746, 390}, {2118, 558, 2160, 576}, {2160, 576, 2112, 594}},
         {888, 748, 240, 96}},
    };
    // clang-format on
    PruefeFiguren(faelle, 5);
}

// In 83 and 84 the second value is the fraction, in 85 and 86 the first. A single minus in a
// fraction is drawn as a short line beside the bar, not as text, hence the third line in those
// rows; a whole number such as "-5" keeps its sign in the text and gets a wider bar. On the left
// the minus fits into the margin at 2 to 9 and shifts nothing. On the right everything after it
// moves along: "<=>" from 80 to 88, "x = " from 120 to 128, the field from 168 to 176. In print
// the shift is 48.
TEST(Dreiecke, Verhaeltnisgleichungen) {
    // Ein einzelnes Minus im rechten Bruch rückt ihn eine Zeichenbreite nach rechts (83 mit
    // -3/2 gegenüber 3/2), zwei Minus heben sich auf und rücken nichts (-3/-2).
    // clang-format off
    const Figurfall faelle[] = {
        {"83 ohne Minus", 83, "4", "3/2", "", "", false,
         {{"x", 12, 3}, {"4", 12, 20}, {" = ", 24, 10}, {"3", 52, 3}, {"2", 52, 20}, {"<=>", 80, 10}, {"x = ", 120, 10}},
         {{12, 19, 20, 19}, {52, 19, 60, 19}},
         {168, 17, 48, 16}},
        {"83 ein Minus", 83, "4", "-3/2", "", "", false,
         {{"x", 12, 3}, {"4", 12, 20}, {" = ", 24, 10}, {"3", 60, 3}, {"2", 60, 20}, {"<=>", 88, 10}, {"x = ", 128, 10}},
         {{12, 19, 20, 19}, {60, 19, 68, 19}, {50, 19, 57, 19}},
         {176, 17, 48, 16}},
        {"83 zwei Minus", 83, "4", "-3/-2", "", "", false,
         {{"x", 12, 3}, {"4", 12, 20}, {" = ", 24, 10}, {"3", 52, 3}, {"2", 52, 20}, {"<=>", 80, 10}, {"x = ", 120, 10}},
         {{12, 19, 20, 19}, {52, 19, 60, 19}},
         {168, 17, 48, 16}},
        {"83 ein Minus, Druck", 83, "4", "-3/2", "", "", true,
         {{"x", 540, 342}, {"4", 540, 444}, {" = ", 612, 384}, {"3", 828, 342}, {"2", 828, 444}, {"<=>", 996, 384}, {"x = ", 1236, 384}},
         {{540, 438, 588, 438}, {828, 438, 876, 438}, {768, 438, 810, 438}},
         {1524, 426, 288, 96}},
        {"84", 84, "-5", "7/3", "", "", false,
         {{"-5", 8, 3}, {"x", 12, 20}, {" = ", 24, 10}, {"7", 52, 3}, {"3", 52, 20}, {"<=>", 80, 10}, {"x = ", 120, 10}},
         {{8, 19, 24, 19}, {52, 19, 60, 19}},
         {168, 17, 48, 16}},
        {"85 negativer Nenner rechts", 85, "2/-3", "-5", "", "", false,
         {{"2", 12, 3}, {"3", 12, 20}, {" = ", 24, 10}, {"x", 60, 3}, {"-5", 56, 20}, {"<=>", 88, 10}, {"x = ", 128, 10}},
         {{12, 19, 20, 19}, {2, 19, 9, 19}, {56, 19, 72, 19}},
         {176, 17, 48, 16}},
        {"86", 86, "-4/7", "9", "", "", false,
         {{"4", 12, 3}, {"7", 12, 20}, {" = ", 24, 10}, {"9", 52, 3}, {"x", 52, 20}, {"<=>", 80, 10}, {"x = ", 120, 10}},
         {{12, 19, 20, 19}, {2, 19, 9, 19}, {52, 19, 60, 19}},
         {168, 17, 48, 16}},
        {"86 Druck", 86, "-4/7", "9", "", "", true,
         {{"4", 540, 342}, {"7", 540, 444}, {" = ", 612, 384}, {"9", 780, 342}, {"x", 780, 444}, {"<=>", 948, 384}, {"x = ", 1188, 384}},
         {{540, 438, 588, 438}, {480, 438, 522, 438}, {780, 438, 828, 438}},
         {1476, 426, 288, 96}},
    };
    // clang-format on
    PruefeFiguren(faelle, 2);
}
