// Wurzeln, Potenzen und Zehnerpotenzen (Typen 106 bis 141) auf der mitschreibenden
// Fläche (Zeichen 8 x 16): auf dem Bildschirm in der Zelle bei (0, 0), also
// x0 = y0 = 2, und beim Druck mit den Faktoren 6 und 6 (x0 = 80, y0 = 256).
#include <gtest/gtest.h>

#include <optional>

#include "zeichnen/rahmen.h"
#include "zeichnen_testhilfe.h"

namespace {

const char* const Sieben = "       ";

struct Fall {
    const char* name;
    int typ;
    std::vector<std::string> t; // fragetext1 bis fragetext4
    bool druck;
    std::vector<TextLage> texte;
    std::vector<Linie> linien;
    Feld box1;
    std::optional<Feld> box2;
};

// Die fünf Striche von ZeichneWurzel über einem Text der Breite t, Zeichen 8 x 16, an
// der Gerätelage (X, Y).
std::vector<Linie> Wurzelzeichen(int X, int Y, int t) {
    return {{X, Y + 8, X + 5, Y + 8},
            {X + 5, Y + 8, X + 8, Y + 16},
            {X + 8, Y + 16, X + 12, Y},
            {X + 12, Y, X + 16 + t, Y},
            {X + 16 + t, Y, X + 16 + t, Y + 4}};
}

std::vector<Linie> operator+(std::vector<Linie> a, const std::vector<Linie>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

void Pruefe(const Fall& f) {
    Zeile z(f.typ, f.t[0], f.t.size() > 1 ? f.t[1] : "", f.t.size() > 2 ? f.t[2] : "",
            f.box2 ? 2 : 1);
    if (f.t.size() > 3) z.Frage().fragetext4 = f.t[3];
    if (f.druck)
        z.Drucke();
    else
        z.Zeichne();
    EXPECT_EQ(z.Texte(), f.texte);
    EXPECT_EQ(z.Linien(), f.linien);
    EXPECT_EQ(z.Box1(), f.box1);
    if (f.box2) {
        EXPECT_EQ(z.Box2(), *f.box2);
    }
}

} // namespace

TEST(WurzelLayouts, WurzelnAufEinerZeile) {
    // Bildschirm: die Wurzel beginnt bei x0 = 2, ihr Text bei 2 + 40/3 = 15. Beim Druck
    // steht sie bei skaly(256 div 6) = 252, der Radikand bei skaly(43) = 258.
    // clang-format off
    const Fall faelle[] = {
        {"106", ft_wurzel1v, {"144"}, false,
         {{"144", 15, 3}, {" =", 44, 2}}, Wurzelzeichen(2, 2, 24), {84, 9, 40, 16}, {}},
        {"112 Dezimalzahl", ft_wurzel4v, {"0,0144"}, false,
         {{"0,0144", 15, 3}, {" =", 68, 2}}, Wurzelzeichen(2, 2, 48), {108, 9, 40, 16}, {}},
        {"121", ft_wurzel6v, {"19600"}, false,
         {{"19600", 15, 3}, {" =", 60, 2}}, Wurzelzeichen(2, 2, 40), {100, 9, 40, 16}, {}},
        // Der Index "3" steht bei y0 - 4, zwei Pixel über der Zelle.
        {"108", ft_wurzel2v, {"125"}, false,
         {{"3", 3, -2}, {"125", 15, 3}, {" =", 44, 2}}, Wurzelzeichen(2, 2, 24),
         {84, 9, 40, 16}, {}},
        {"106 Druck", ft_wurzel1v, {"144"}, true,
         {{"144", 493, 258}, {" =", 522, 256}}, Wurzelzeichen(480, 252, 24),
         {562, 298, 40, 16}, {}},
        {"108 Druck", ft_wurzel2v, {"125"}, true,
         {{"3", 486, 228}, {"125", 493, 258}, {" =", 522, 256}}, Wurzelzeichen(480, 252, 24),
         {562, 298, 40, 16}, {}},
        // 110: Feld 2 liegt 6 + 24 hinter dem "·" in einer Wurzel über sieben Leerzeichen,
        // die 6 hinter dem "·" beginnt; beide Felder ch - 1 hoch.
        {"110", ft_wurzel3v, {"32"}, false,
         {{"32", 15, 3}, {" =", 36, 2}, {"·", 108, 2}, {Sieben, 135, 3}},
         Wurzelzeichen(2, 2, 16) + Wurzelzeichen(122, 2, 56),
         {76, 11, 32, 15}, Feld{146, 11, 32, 15}},
        {"110 Druck", ft_wurzel3v, {"32"}, true,
         {{"32", 493, 258}, {" =", 514, 256}, {"·", 586, 256}, {Sieben, 643, 258}},
         Wurzelzeichen(480, 252, 16) + Wurzelzeichen(630, 252, 56),
         {554, 310, 32, 15}, Feld{774, 310, 32, 15}},
        {"111", ft_wurzel3r, {"4", "3"}, false,
         {{"4", 2, 2}, {"·", 15, 2}, {"3", 42, 3}, {" =", 62, 2}, {Sieben, 100, 3}},
         Wurzelzeichen(29, 2, 8) + Wurzelzeichen(87, 2, 56), {111, 11, 32, 15}, {}},
        // Die Wurzel steht bei (562 div 6) * 6 = 558, P läuft bei 562 weiter.
        {"111 Druck", ft_wurzel3r, {"4", "3"}, true,
         {{"4", 480, 256}, {"·", 518, 256}, {"3", 571, 258}, {" =", 720, 256},
          {Sieben, 799, 258}},
         Wurzelzeichen(558, 252, 8) + Wurzelzeichen(786, 252, 56), {934, 310, 32, 15}, {}},
        // 123 und 125: gleiche Breiten, nur das Rechenzeichen wechselt.
        {"123", ft_wurzel7s, {"2", "18", "6", "2"}, false,
         {{"2 · ", 2, 2}, {"18", 47, 3}, {" + ", 68, 2}, {"6 · ", 92, 2}, {"2", 137, 3},
          {" =  ", 150, 2}, {" · ", 222, 2}, {Sieben, 259, 3}},
         Wurzelzeichen(34, 2, 16) + Wurzelzeichen(124, 2, 8) + Wurzelzeichen(246, 2, 56),
         {190, 11, 32, 15}, Feld{270, 11, 32, 15}},
        {"125", ft_wurzel7d, {"2", "18", "6", "2"}, false,
         {{"2 · ", 2, 2}, {"18", 47, 3}, {" - ", 68, 2}, {"6 · ", 92, 2}, {"2", 137, 3},
          {" =  ", 150, 2}, {" · ", 222, 2}, {Sieben, 259, 3}},
         Wurzelzeichen(34, 2, 16) + Wurzelzeichen(124, 2, 8) + Wurzelzeichen(246, 2, 56),
         {190, 11, 32, 15}, Feld{270, 11, 32, 15}},
        {"125 Druck", ft_wurzel7d, {"2", "18", "6", "2"}, true,
         {{"2 · ", 480, 256}, {"18", 523, 258}, {" - ", 546, 256}, {"6 · ", 570, 256},
          {"2", 613, 258}, {" =  ", 628, 256}, {" · ", 700, 256}, {Sieben, 733, 258}},
         Wurzelzeichen(510, 252, 16) + Wurzelzeichen(600, 252, 8) +
             Wurzelzeichen(720, 252, 56),
         {668, 310, 32, 15}, Feld{868, 310, 32, 15}},
    };
    // clang-format on
    FuerJedeZeile(faelle, Pruefe);
}

TEST(WurzelLayouts, BruecheUeberDreiZeilen) {
    // Bildschirm: Bruch oben bei (2 + 8) div 1 = 10, Strich bei 26; " =  " eine Zeile
    // tiefer bei 18; Zähler- und Nennerfeld bei 10 und 34, ihr Strich bei 26. Das
    // Wurzelzeichen kommt nach dem Bruch, sonst löschte der Zähler den Überstrich.
    const std::vector<Linie> rahmen = {
        {2, 26, 7, 26}, {7, 26, 10, 42}, {10, 42, 14, 10}, {14, 10, 42, 10}, {42, 10, 42, 18}};
    // clang-format off
    const Fall faelle[] = {
        {"114", ft_wurzel5v, {"144", "49"}, false,
         {{"144", 15, 10}, {"49", 19, 27}, {" =  ", 44, 18}},
         std::vector<Linie>{{15, 26, 39, 26}} + rahmen + std::vector<Linie>{{76, 26, 108, 26}},
         {80, 10, 32, 16}, Feld{80, 34, 32, 16}},
        // 144² ist breiter als 144: der Bruch rückt nach links, P um eine Stelle weiter.
        {"115 mit 144²", ft_wurzel5v2, {"144", "49"}, false,
         {{"144²", 11, 10}, {"49", 19, 27}, {" =  ", 52, 18}},
         std::vector<Linie>{{11, 26, 43, 26}} + rahmen + std::vector<Linie>{{84, 26, 116, 26}},
         {88, 10, 32, 16}, Feld{88, 34, 32, 16}},
        {"116", ft_wurzel5v3, {"144", "49"}, false,
         {{"144", 15, 10}, {"49²", 15, 27}, {" =  ", 44, 18}},
         std::vector<Linie>{{15, 26, 39, 26}} + rahmen + std::vector<Linie>{{76, 26, 108, 26}},
         {80, 10, 32, 16}, Feld{80, 34, 32, 16}},
        {"117", ft_wurzel5r, {"12²", "7²"}, false,
         {{"12²", 2, 10}, {"7²", 6, 27}, {" =  ", 30, 18}},
         {{2, 26, 26, 26}, {62, 26, 94, 26}}, {66, 10, 32, 16}, Feld{66, 34, 32, 16}},
        // 120: "(" eine Zeile unter y0, ")² =  " auf der Höhe des Bruchstrichs.
        {"120", ft_wurzel5r4, {"12", "7"}, false,
         {{"(", 2, 18}, {"12", 11, 10}, {"7", 15, 27}, {")² =  ", 29, 18}},
         {{11, 26, 27, 26}, {77, 26, 109, 26}}, {81, 10, 32, 16}, Feld{81, 34, 32, 16}},
        {"115 Druck", ft_wurzel5v2, {"144", "49"}, true,
         {{"144²", 488, 264}, {"49", 496, 286}, {" =  ", 530, 272}},
         {{488, 280, 520, 280}, {480, 280, 485, 280}, {485, 280, 488, 296},
          {488, 296, 492, 264}, {492, 264, 520, 264}, {520, 264, 520, 272},
          {562, 280, 594, 280}},
         {566, 264, 32, 16}, Feld{566, 288, 32, 16}},
        {"120 Druck", ft_wurzel5r4, {"12", "7"}, true,
         {{"(", 480, 272}, {"12", 484, 264}, {"7", 488, 286}, {")² =  ", 507, 272}},
         {{484, 280, 500, 280}, {555, 280, 587, 280}}, {559, 264, 32, 16}, Feld{559, 288, 32, 16}},
    };
    // clang-format on
    FuerJedeZeile(faelle, Pruefe);
}

TEST(WurzelLayouts, PotenzenMitHochzahlen) {
    // Basen bei y0 + 10 = 12, Hochzahlen bei y0 + 2 = 4; Z beginnt bei skalx(5).
    // Beim Druck: Basen bei 316, Hochzahlen bei 268, Felder bei 256 + 36 = 292.
    // clang-format off
    const Fall faelle[] = {
        {"127", ft_potenz1v, {"3", "4", "5"}, false,
         {{"3", 7, 12}, {"4", 15, 4}, {"· ", 25, 12}, {"3", 43, 12}, {"5", 51, 4},
          {"= ", 61, 12}, {"3", 79, 12}},
         {}, {95, 8, 40, 16}, {}},
        {"128", ft_potenz1r, {"3", "4", "9"}, false,
         {{"3", 7, 12}, {"4", 15, 4}, {"· ", 25, 12}, {"3", 43, 12}, {"= ", 98, 12},
          {"3", 116, 12}, {"9", 124, 4}},
         {}, {58, 8, 40, 16}, {}},
        {"133 negativ", ft_potenz4v, {"3", "-3", "-10"}, false,
         {{"3", 7, 12}, {"-3", 15, 4}, {": ", 33, 12}, {"3", 51, 12}, {"-10", 59, 4},
          {"= ", 85, 12}, {"3", 103, 12}},
         {}, {119, 8, 40, 16}, {}},
        {"127 Druck", ft_potenz1v, {"3", "4", "5"}, true,
         {{"3", 510, 316}, {"4", 518, 268}, {"· ", 538, 316}, {"3", 566, 316},
          {"5", 574, 268}, {"= ", 594, 316}, {"3", 622, 316}},
         {}, {638, 292, 40, 16}, {}},
        {"128 Druck", ft_potenz1r, {"3", "4", "9"}, true,
         {{"3", 510, 316}, {"4", 518, 268}, {"· ", 538, 316}, {"3", 566, 316},
          {"= ", 621, 316}, {"3", 649, 316}, {"9", 657, 268}},
         {}, {581, 292, 40, 16}, {}},
        // 135 mit e = 6: 1000000 kommt in ein Feld so breit wie " 99999 ".
        {"135 e = 6", ft_potenz5v, {"6"}, false,
         {{"10", 7, 12}, {"6", 25, 6}, {"= ", 35, 12}}, {}, {60, 14, 56, 16}, {}},
        {"135 Druck", ft_potenz5v, {"6"}, true,
         {{"10", 510, 316}, {"6", 538, 280}, {"= ", 558, 316}}, {}, {593, 268, 56, 16}, {}},
        {"136", ft_potenz5r, {"0,01"}, false,
         {{"0,01", 7, 12}, {"= ", 41, 12}, {"10", 59, 12}}, {}, {84, 8, 40, 16}, {}},
        {"138", ft_potenz7, {"0,000001"}, false,
         {{"0,000001", 7, 12}, {"= ", 73, 12}, {"10", 91, 12}}, {}, {116, 8, 40, 16}, {}},
        // 137: Bruch um die halbe Breite von "1/1000" eingerückt und oben an der Zeichnung
        // (y0 div faktory), danach Z ohne skalx(5).
        {"137", ft_potenz6, {"1/1000"}, false,
         {{"1", 22, 2}, {"1000", 10, 19}, {"= ", 52, 12}, {"10", 70, 12}},
         {{10, 18, 42, 18}}, {95, 8, 40, 16}, {}},
        {"137 Druck", ft_potenz6, {"1/1000"}, true,
         {{"1", 500, 252}, {"1000", 488, 274}, {"= ", 540, 316}, {"10", 568, 316}},
         {{488, 268, 520, 268}}, {603, 292, 40, 16}, {}},
        // Halbe Hochzahlen: die Wurzel über "x" bei y0 div faktory + 7.
        {"139", ft_potenz8a, {"3"}, false,
         {{"x", 7, 12}, {"3", 17, 4}, {" · ", 27, 12}, {"x", 66, 10}, {"=  x", 83, 12}},
         Wurzelzeichen(53, 9, 8), {124, 8, 40, 16}, {}},
        {"140", ft_potenz8b, {"3"}, false,
         {{"x", 20, 10}, {" · ", 31, 13}, {"x", 57, 12}, {"3", 67, 4}, {"=  x", 77, 12}},
         Wurzelzeichen(7, 9, 8), {118, 8, 40, 16}, {}},
        // 141 schreibt "= x", rückt aber um "=  x" vor und nimmt 7cw/10 statt 9cw/10.
        {"141", ft_potenz9, {"1"}, false,
         {{"x", 7, 12}, {"1", 17, 4}, {" : ", 27, 12}, {"x", 66, 10}, {"= x", 85, 12}},
         Wurzelzeichen(53, 9, 8), {122, 8, 40, 16}, {}},
        {"139 Druck", ft_potenz8a, {"3"}, true,
         {{"x", 510, 316}, {"3", 530, 268}, {" · ", 550, 316}, {"x", 595, 300},
          {"=  x", 726, 316}},
         Wurzelzeichen(582, 294, 8), {777, 292, 40, 16}, {}},
        {"141 Druck", ft_potenz9, {"1"}, true,
         {{"x", 510, 316}, {"1", 530, 268}, {" : ", 550, 316}, {"x", 595, 300},
          {"= x", 618, 316}},
         Wurzelzeichen(582, 294, 8), {655, 292, 40, 16}, {}},
        // Ohne eigene Figur: "{n}² = " und ein Feld im Standardlayout.
        {"107 Standard", ft_wurzel1r, {"7² = "}, false,
         {{"7² = ", 6, 4}, {"", 92, 4}}, {}, {54, 10, 40, 16}, {}},
    };
    // clang-format on
    FuerJedeZeile(faelle, Pruefe);
}

TEST(WurzelLayouts, IndexKleinerUndSchriftZurueck) {
    // Der Index der dritten Wurzel drei Punkte kleiner; alles andere, auch die
    // Hochzahlen der Potenzen, in der Schrift der Zeile, die danach unverändert bleibt.
    FuerBeideAnsichten([](bool druck) {
        Zeile z(ft_wurzel2v, "125");
        druck ? z.Drucke() : z.Zeichne();
        const auto* index = z.a.Text("3");
        ASSERT_NE(index, nullptr);
        EXPECT_EQ(index->schriftgroesse, 7);
        EXPECT_EQ(z.a.Text("125")->schriftgroesse, 10);
        EXPECT_EQ(z.a.Schriftgroesse(), 10);
    });
    Zeile p(ft_potenz2v, "2", "-4", "7");
    p.Zeichne();
    const auto texte = p.a.Alle(B::text);
    ASSERT_EQ(texte.size(), 7u); // ohne Texte bestünde die Schleife
    for (const auto& t : texte) EXPECT_EQ(t.schriftgroesse, 10) << t.inhalt;
}

TEST(WurzelLayouts, WurzelGrundformenMitFaktorSechs) {
    // skalx(x + 4) ist nicht skalx(x) + 4: mit Faktor 6 fallen die Unterschiede auf.
    Zeichenlage sechs{6, 6, 0, {}};
    Aufzeichnung a;
    ZeichneWurzelFeld(a, sechs, 10, 20, "16");
    // X = 60, Y = 120, w8 = 8, h = 16, r = " 99 " = 32; 6h/10 = 9, 42 w8/10 = 33.
    ASSERT_EQ(a.Alle(B::text).size(), 1u);
    EXPECT_EQ(a.Alle(B::text).front().x1, 76);
    std::vector<Linie> linien;
    for (const auto& b : a.Alle(B::linie)) linien.push_back({b.x1, b.y1, b.x2, b.y2});
    EXPECT_EQ(linien, (std::vector<Linie>{{60, 128, 68, 128},
                                          {68, 128, 92, 136},
                                          {92, 136, 76, 111},
                                          {76, 111, 125, 111},
                                          {125, 111, 125, 129}}));

    a.Leere();
    ZeichneWurzelPotenz(a, sechs, 10, 20, "a", "2", "3");
    std::vector<TextLage> texte;
    for (const auto& b : a.Alle(B::text)) texte.push_back({b.inhalt, b.x1, b.y1});
    EXPECT_EQ(texte, (std::vector<TextLage>{{"3", 60, 117}, {"a", 77, 120}, {"2", 86, 115}}));
    linien.clear();
    for (const auto& b : a.Alle(B::linie)) linien.push_back({b.x1, b.y1, b.x2, b.y2});
    EXPECT_EQ(linien, (std::vector<Linie>{{60, 128, 74, 128},
                                          {74, 128, 92, 136},
                                          {92, 136, 116, 115},
                                          {116, 115, 174, 115},
                                          {174, 115, 174, 138}}));
    EXPECT_EQ(a.Schriftgroesse(), 10);

    a.Leere();
    ZeichneWurzelRahmen(a, sechs, 10, 20, 2, 3);
    linien.clear();
    for (const auto& b : a.Alle(B::linie)) linien.push_back({b.x1, b.y1, b.x2, b.y2});
    EXPECT_EQ(linien, (std::vector<Linie>{{60, 136, 65, 136},
                                          {65, 136, 68, 152},
                                          {68, 152, 72, 120},
                                          {72, 120, 100, 120},
                                          {100, 120, 100, 128}}));
    EXPECT_TRUE(a.Alle(B::text).empty());
}
