// Die Strahlensatzfiguren auf der mitschreibenden Fläche: auf dem Bildschirm (Zeichen 8 x 16,
// x0 = y0 = 2, Höhe 6 Zeilen = 96) und beim Druck mit den Faktoren 6 und 6 und einer
// sechsmal so großen Schrift (Zeichen 48 x 96, x0 = 80, y0 = 336, Höhe 576).
#include <gtest/gtest.h>

#include "zeichnen/rahmen.h"
#include "zeichnen_testhilfe.h"

TEST(Strahlensaetze, FigurenBeschriftungenUndFeld) {
    // Erst "x = " mit dem Feld, dann die Beschriftungen, dann die Figur. 87 mit a = 2,
    // b = 5, c = 3: die nahe Parallele von 180 auf dem unteren zu 144 auf dem oberen Strahl
    // (16 + 180 = 196, 16 + 144 = 160), 3 und 2 enden auf dem unteren Strahl (82 + 16 = 98).
    // 91 und 92 wählen nach a, welcher Strahl x trägt. 95 und 96 haben "x = " und das Feld
    // links unten, solange die Waagerechte durch die Kreuzung nicht tiefer liegt als
    // "x = " (a = 2, b = 7: beide bei 77); bei a = 2, b = 9 (81) und b = 8 (79) links oben.
    // clang-format off
    const Figurfall faelle[] = {
        {"87 a2 b5 c3", 87, "2", "5", "3", "", false,
         {{"x = ", 16, 9}, {"3", 106, 82}, {"2", 248, 82}, {"x", 291, 40}, {"2", 184, 64}},
         {{16, 98, 316, 98}, {16, 98, 256, 22}, {256, 22, 316, 98}, {196, 98, 160, 52}},
         {56, 16, 48, 16}},
        {"87 a2 b5 c3, Druck", 87, "2", "5", "3", "", true,
         {{"x = ", 564, 378}, {"3", 1104, 816}, {"2", 1956, 816}, {"x", 2214, 564}, {"2", 1572, 707}},
         {{564, 912, 2364, 912}, {564, 912, 2004, 456}, {2004, 456, 2364, 912}, {1644, 912, 1428, 636}},
         {804, 420, 288, 96}},
        {"88 a2 b5 c3", 88, "2", "5", "3", "", false,
         {{"x = ", 16, 9}, {"3", 106, 82}, {"2", 248, 82}, {"2", 291, 40}, {"x", 184, 64}},
         {{16, 98, 316, 98}, {16, 98, 256, 22}, {256, 22, 316, 98}, {196, 98, 160, 52}},
         {56, 16, 48, 16}},
        {"89 a5 b3 c2", 89, "5", "3", "2", "", false,
         {{"x = ", 242, 77}, {"3", 208, 12}, {"2", 76, 12}, {"x", 52, 50}, {"2", 145, 31}},
         {{16, 12, 296, 12}, {296, 12, 116, 98}, {116, 98, 16, 12}, {128, 12, 188, 64}},
         {282, 84, 48, 16}},
        {"89 a5 b3 c2, Druck", 89, "5", "3", "2", "", true,
         {{"x = ", 1920, 786}, {"3", 1716, 396}, {"2", 924, 396}, {"x", 780, 624}, {"2", 1335, 510}},
         {{564, 396, 2244, 396}, {2244, 396, 1164, 912}, {1164, 912, 564, 396}, {1236, 396, 1596, 708}},
         {2160, 828, 288, 96}},
        {"90 a7 b2 c4", 90, "7", "2", "4", "", false,
         {{"x = ", 242, 77}, {"2", 252, 12}, {"5", 120, 12}, {"4", 52, 50}, {"x", 217, 18}},
         {{16, 12, 296, 12}, {296, 12, 116, 98}, {116, 98, 16, 12}, {216, 12, 245, 37}},
         {282, 84, 48, 16}},
        {"91 c nicht kleiner als a", 91, "2", "5", "3", "", false,
         {{"x = ", 16, 9}, {"3", 106, 82}, {"2", 248, 82}, {"2", 88, 56}, {"x", 200, 21}},
         {{16, 98, 316, 98}, {16, 98, 256, 22}, {256, 22, 316, 98}, {196, 98, 160, 52}},
         {56, 16, 48, 16}},
        {"91 c kleiner als a", 91, "4", "5", "3", "", false,
         {{"x = ", 16, 9}, {"4", 106, 82}, {"x", 248, 82}, {"3", 88, 56}, {"2", 200, 21}},
         {{16, 98, 316, 98}, {16, 98, 256, 22}, {256, 22, 316, 98}, {196, 98, 160, 52}},
         {56, 16, 48, 16}},
        {"92 b-c nicht kleiner als a", 92, "3", "5", "2", "", false,
         {{"x = ", 16, 9}, {"2", 76, 82}, {"3", 218, 82}, {"x", 64, 64}, {"3", 176, 29}},
         {{16, 98, 316, 98}, {16, 98, 256, 22}, {256, 22, 316, 98}, {136, 98, 112, 68}},
         {56, 16, 48, 16}},
        {"92 b-c kleiner als a", 92, "4", "5", "2", "", false,
         {{"x = ", 16, 9}, {"x", 76, 82}, {"4", 218, 82}, {"2", 64, 64}, {"3", 176, 29}},
         {{16, 98, 316, 98}, {16, 98, 256, 22}, {256, 22, 316, 98}, {136, 98, 112, 68}},
         {56, 16, 48, 16}},
        {"93 a3 b8 c5", 93, "3", "8", "5", "", false,
         {{"x = ", 242, 77}, {"5", 214, 14}, {"3", 68, 14}, {"x", 22, 48}, {"3", 134, 32}},
         {{16, 14, 316, 14}, {316, 14, 16, 98}, {16, 98, 16, 14}, {128, 14, 128, 66}},
         {282, 84, 48, 16}},
        {"93 a3 b8 c5, Druck", 93, "3", "8", "5", "", true,
         {{"x = ", 1920, 786}, {"5", 1752, 408}, {"3", 876, 408}, {"x", 600, 612}, {"3", 1272, 516}},
         {{564, 408, 2364, 408}, {2364, 408, 564, 912}, {564, 912, 564, 408}, {1236, 408, 1236, 720}},
         {2160, 828, 288, 96}},
        {"94 a6 b9 c2", 94, "6", "9", "2", "", false,
         {{"x = ", 242, 77}, {"2", 275, 14}, {"7", 129, 14}, {"6", 22, 48}, {"x", 255, 15}},
         {{16, 14, 316, 14}, {316, 14, 16, 98}, {16, 98, 16, 14}, {249, 14, 249, 33}},
         {282, 84, 48, 16}},
        {"95 a2 b7 c3", 95, "2", "7", "3", "", false,
         {{"x = ", 16, 77}, {"7", 133, 77}, {"2", 275, 77}, {"3", 237, 85}, {"x", 237, 31}},
         {{16, 77, 316, 77}, {316, 77, 249, 98}, {249, 98, 249, 2}, {249, 2, 16, 77}},
         {56, 84, 48, 16}},
        {"95 a2 b7 c3, Druck", 95, "2", "7", "3", "", true,
         {{"x = ", 564, 786}, {"7", 1266, 786}, {"2", 2118, 786}, {"3", 1890, 834}, {"x", 1890, 510}},
         {{564, 786, 2364, 786}, {2364, 786, 1962, 912}, {1962, 912, 1962, 336}, {1962, 336, 564, 786}},
         {804, 828, 288, 96}},
        {"95 a2 b9 c5: Feld links oben", 95, "2", "9", "5", "", false,
         {{"x = ", 16, 9}, {"9", 139, 81}, {"2", 281, 81}, {"5", 249, 89}, {"x", 249, 33}},
         {{16, 81, 316, 81}, {316, 81, 261, 98}, {261, 98, 261, 2}, {261, 2, 16, 81}},
         {56, 16, 48, 16}},
        {"95 a2 b9 c5, Druck", 95, "2", "9", "5", "", true,
         {{"x = ", 564, 378}, {"9", 1302, 810}, {"2", 2154, 810}, {"5", 1962, 858}, {"x", 1962, 522}},
         {{564, 810, 2364, 810}, {2364, 810, 2034, 912}, {2034, 912, 2034, 336}, {2034, 336, 564, 810}},
         {804, 420, 288, 96}},
        {"96 a3 b8 c5", 96, "3", "8", "5", "", false,
         {{"x = ", 16, 77}, {"8", 125, 72}, {"3", 267, 72}, {"x", 222, 80}, {"5", 222, 29}},
         {{16, 72, 316, 72}, {316, 72, 234, 98}, {234, 98, 234, 2}, {234, 2, 16, 72}},
         {56, 84, 48, 16}},
        {"96 a2 b8 c5: Feld links oben", 96, "2", "8", "5", "", false,
         {{"x = ", 16, 9}, {"8", 136, 79}, {"2", 278, 79}, {"x", 244, 87}, {"5", 244, 32}},
         {{16, 79, 316, 79}, {316, 79, 256, 98}, {256, 98, 256, 2}, {256, 2, 16, 79}},
         {56, 16, 48, 16}},
    };
    // clang-format on
    PruefeFiguren(faelle, 6);
}

TEST(Strahlensaetze, BeiKleinemVerhaeltnisLaeuftKeinStrichDurchDieZahlAmScheitel) {
    // c/b = 2/9 (87, 88) und b/a = 2/9 (89, 90): die Zahl 2 der Strecke am Scheitel steht im
    // kleinen Dreieck aus Scheitel und naher Parallele. Ihre Ziffer (die mittleren drei
    // Viertel der Breite und zwei Drittel der Höhe ihrer Zeichen) berührt keinen Strich, in
    // der Schrift des Gitters, in 16 Punkt (Zeichen 13 x 26) und beim Druck (Faktoren 6,
    // Zeichen 48 x 96).
    struct Fall {
        int typ;
        const char *a, *b, *c;
    } faelle[] = {
        {ft_strahl1, "8", "9", "2"},
        {ft_strahl2, "8", "9", "2"},
        {ft_strahl3, "9", "2", "4"},
        {ft_strahl4, "9", "2", "4"},
    };
    using Ansicht = Zeichenansicht;
    const auto& ansichten = DreiAnsichten;
    for (const Ansicht& v : ansichten)
        FuerJedeZeile(
            faelle,
            [&](const Fall& f) { return std::string(v.name) + " " + std::to_string(f.typ); },
            [&](const Fall& f) {
                Zeile z(f.typ, f.a, f.b, f.c);
                z.Frage().platz.cy = 6;
                z.a.zeichenbreite = v.breite;
                z.a.zeichenhoehe = v.hoehe;
                v.druck ? z.Drucke() : z.Zeichne({0, 0, 600, 6 * v.hoehe + 8});
                const auto* zahl = z.a.Text("2");
                ASSERT_NE(zahl, nullptr);
                const Feld ziffer{zahl->x1 + v.breite / 8, zahl->y1 + v.hoehe / 6,
                                  (3 * v.breite) / 4, (2 * v.hoehe) / 3};
                const auto linien = z.Linien();
                ASSERT_EQ(linien.size(), 4u);
                for (const Linie& l : linien)
                    EXPECT_FALSE(Beruehrt(l, ziffer))
                        << "(" << l.x1 << "," << l.y1 << ")-(" << l.x2 << "," << l.y2
                        << ") durch die 2 bei (" << zahl->x1 << "," << zahl->y1 << ")";
            });
}

TEST(Strahlensaetze, FeldUntenEndetMitDerZeichnung) {
    // Steht "x = " mit dem Feld unten (89, 90, 93, 94 rechts, 95, 96 links), enden der grüne
    // Rand des Felds und "x = " mit der Zeichnung, auch in 16 Punkt (Zeichen 13 x 26) und
    // beim Druck (Faktoren 6, Zeichen 48 x 96); sonst schnitte die nächste Zeile sie ab.
    using Ansicht = Zeichenansicht;
    const auto& ansichten = DreiAnsichten;
    const int typen[] = {ft_strahl3, ft_strahl4, ft_strahl7, ft_strahl8, ft_strahl9, ft_strahl10};
    for (const Ansicht& v : ansichten)
        FuerJedeZeile(
            typen, [&](int typ) { return std::string(v.name) + " " + std::to_string(typ); },
            [&](int typ) {
                // a = 2, b = 7: bei 95 und 96 liegt die Kreuzung hoch genug für das Feld unten.
                Zeile z(typ, typ >= ft_strahl9 ? "2" : "9", "7", "3");
                z.Frage().platz.cy = 6;
                z.a.zeichenbreite = v.breite;
                z.a.zeichenhoehe = v.hoehe;
                v.druck ? z.Drucke() : z.Zeichne({0, 0, 600, 6 * v.hoehe + 8});
                const int y0 = v.druck ? v.hoehe + 240 : 2, unten = y0 + 6 * v.hoehe;
                const auto raender = z.a.Alle(B::rechteck);
                ASSERT_EQ(raender.size(), 1u);
                EXPECT_GT(raender[0].y1, y0 + 3 * v.hoehe) << "Feld nicht unten";
                EXPECT_LE(raender[0].y2, unten);
                const auto* x = z.a.Text("x = ");
                ASSERT_NE(x, nullptr);
                EXPECT_LE(x->y1 + v.hoehe, unten);
            });
}

TEST(Strahlensaetze, OhneZahlenLiegtDieNaheParalleleImScheitel) {
    // Texte, die keine Zahlen sind, geben b = 0 und a + b = 0: kein Verhältnis, die nahe
    // Parallele schrumpft auf den Scheitel, statt aus einer Division durch null zu entstehen.
    for (int typ : {ft_strahl1, ft_strahl3, ft_strahl9}) {
        Zeile z(typ, "", "", "");
        z.Frage().platz.cy = 6;
        z.Zeichne({0, 0, 600, 100});
        const auto linien = z.Linien();
        ASSERT_FALSE(linien.empty()) << typ;
        for (const auto& l : linien) {
            EXPECT_GE(l.x1, 0) << typ;
            EXPECT_LE(l.x2, 320) << typ;
        }
        EXPECT_EQ(z.Box1().width, 48) << typ;
    }
    Zeile z(ft_strahl1, "", "", "");
    z.Frage().platz.cy = 6;
    z.Zeichne({0, 0, 600, 100});
    EXPECT_EQ(z.Linien().back(), (Linie{16, 98, 16, 98}));
}
