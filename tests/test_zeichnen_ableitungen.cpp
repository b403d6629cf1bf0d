// Ableitungen und Integrale (Typen 184 bis 200) auf der mitschreibenden Fläche (jedes
// Zeichen 8 breit, 16 hoch, also h = 16, d = 8): auf dem Bildschirm mit x0 = y0 = 2, beim
// Druck mit den Faktoren 6 und 6, x0 = 80 (X0 = 480) und y0 = 256.
#include <gtest/gtest.h>

#include "zeichnen/rahmen.h"
#include "zeichnen_testhilfe.h"

namespace {

// Ein Text mit Lage und Schriftgröße: Wurzelindex (7) und Hochzahl (8) stehen kleiner.
struct Satzteil {
    std::string inhalt;
    int x, y, groesse;
    friend bool operator==(const Satzteil&, const Satzteil&) = default;
};
void PrintTo(const Satzteil& t, std::ostream* os) {
    *os << "\"" << t.inhalt << "\"@(" << t.x << "," << t.y << ")/" << t.groesse;
}

std::vector<Satzteil> Satzteile(const Zeile& z) {
    std::vector<Satzteil> aus;
    for (const auto& b : z.a.Alle(B::text)) {
        if (z.gedruckt && (b.inhalt == "Morvella - Test" || b.inhalt == "  1)")) continue;
        aus.push_back({b.inhalt, b.x1, b.y1, b.schriftgroesse});
    }
    return aus;
}

struct Fall {
    const char* name;
    int typ;
    const char *t1, *t2, *t3, *t4;
    int anzahl;
    bool druck;
    std::vector<Satzteil> texte;
    Feld box1;
    Feld box2; // nur bei zwei Feldern
};

// Legt die Frage des Falls an und zeichnet sie auf dem Bildschirm oder als Druck.
void Zeichne(Zeile& z, const Fall& f) {
    z.Frage().fragetext4 = f.t4;
    z.Frage().platz.cy = 2;
    if (f.druck)
        z.Drucke();
    else
        z.Zeichne();
}

void Pruefe(const Fall& f) {
    Zeile z(f.typ, f.t1, f.t2, f.t3, f.anzahl);
    Zeichne(z, f);
    EXPECT_EQ(Satzteile(z), f.texte);
    EXPECT_EQ(z.Box1(), f.box1);
    if (f.anzahl == 2) {
        EXPECT_EQ(z.Box2(), f.box2);
    }
    EXPECT_EQ(z.a.Alle(B::rechteck).size(), std::size_t(f.anzahl));
    // Jede kleinere Schrift ist nach ihrem Text wieder zurückgesetzt.
    EXPECT_EQ(z.a.Schriftgroesse(), 10);
}

// Ein Integral: der Fall und der Stiel des Integralzeichens, die einzige Linie; dazu
// gehören immer die zwei Bögen des Zeichens.
struct IntegralFall {
    Fall f;
    Linie stiel;
};

template <std::size_t N> void PruefeIntegrale(const IntegralFall (&faelle)[N]) {
    FuerJedeZeile(
        faelle, [](const IntegralFall& i) { return i.f.name; },
        [](const IntegralFall& i) {
            Pruefe(i.f);
            Zeile z(i.f.typ, i.f.t1, i.f.t2, i.f.t3, i.f.anzahl);
            Zeichne(z, i.f);
            EXPECT_EQ(z.a.Alle(B::bogen).size(), 2u);
            EXPECT_EQ(z.Linien(), std::vector<Linie>{i.stiel});
        });
}

} // namespace

TEST(Ableitungen, SatzMitBreitemFeld) {
    // Feld " 999999999999 " = 112 breit, oben y0 + 4h div 10 = y0 + 6; T2 ein skalx(1)
    // vor dem rechten Rand des Felds. Druck: X0 = 480, skalx(1) = 6.
    const char* satz184 = "Der Ableitungsterm zu 3x² + 5x + 2 lautet "; // 42 Zeichen
    const char* satz194 = "Der Wert der Ableitung von 2x² - 3x + 4 an der Stelle 0 beträgt: "; // 65
    const char* satz185 = " ergibt abgeleitet 8x - 7.";
    // clang-format off
    const Fall faelle[] = {
        {"184", ft_ableit1v, satz184, ".", "", "", 1, false,
         {{satz184, 2, 2, 10}, {".", 457, 2, 10}}, {346, 8, 112, 16}, {}},
        // r-Typ: T1 leer, das Feld steht bei X0 + d, der Satz beginnt an seinem Ende - 1.
        {"185 T1 leer", ft_ableit1r, "", satz185, "", "", 1, false,
         {{"", 2, 2, 10}, {satz185, 121, 2, 10}}, {10, 8, 112, 16}, {}},
        {"194", ft_ableit6, satz194, ".", "", "", 1, false,
         {{satz194, 2, 2, 10}, {".", 641, 2, 10}}, {530, 8, 112, 16}, {}},
        {"184 Druck", ft_ableit1v, satz184, ".", "", "", 1, true,
         {{satz184, 480, 256, 10}, {".", 930, 256, 10}}, {824, 262, 112, 16}, {}},
        {"185 Druck", ft_ableit1r, "", satz185, "", "", 1, true,
         {{"", 480, 256, 10}, {satz185, 594, 256, 10}}, {488, 262, 112, 16}, {}},
    };
    // clang-format on
    FuerJedeZeile(faelle, Pruefe);
}

TEST(Ableitungen, WurzelnMitFeldernAlsFaktorIndexUndHochzahl) {
    // 190: n-te Wurzel bei (x0 + 3, (h div 2 + y0) div faktory); Index 4 logische Einheiten
    // über der Wurzel, Radikand eine darunter und 5/3 d rechts davon.
    // 191: Feld als Index, Wurzel bei 25d/10, Bruch 1/n um P = 197, Wurzel mit Potenz bei
    // P = 214. 192: Wurzel mit Potenz bei x0 + 5, Felder bei P = 200 und 273. 193: beide
    // Felder in der Wurzel (Index oben links, Hochzahl unter dem Strich), Bruch m/n um
    // P = 236. Druck: die Grundformen bekommen x0 + P div 6 und y div 6.
    // clang-format off
    const Fall faelle[] = {
        {"190", ft_ableit4v, "3", "", "", "", 2, false,
         {{"3", 6, 6, 7}, {"x", 18, 11, 10}, {" ergibt abgeleitet ", 34, 10, 10},
          {"· x", 234, 10, 10}, {".", 307, 10, 10}},
         {194, 14, 40, 16}, {267, 6, 40, 16}},
        {"190 Druck", ft_ableit4v, "3", "", "", "", 2, true,
         {{"3", 504, 240, 7}, {"x", 511, 270, 10}, {" ergibt abgeleitet ", 512, 264, 10},
          {"· x", 712, 264, 10}, {".", 785, 264, 10}},
         {672, 268, 40, 16}, {745, 260, 40, 16}},
        // 191: das Indexfeld endet skaly(2) vor dem Fuß des aufsteigenden Wurzelstrichs.
        {"191", ft_ableit4r, "3", "-2", "", "", 1, false,
         {{"x", 35, 14, 10}, {"ergibt abgeleitet", 51, 13, 10}, {"1", 195, 5, 10},
          {"3", 195, 22, 10}, {"·", 207, 13, 10}, {"3", 216, 10, 7}, {"x", 233, 13, 10},
          {"-2", 242, 8, 8}, {".", 264, 13, 10}},
         {10, 6, 22, 16}, {}},
        {"191 Druck", ft_ableit4r, "3", "-2", "", "", 1, true,
         {{"x", 511, 270, 10}, {"ergibt abgeleitet", 529, 267, 10}, {"1", 668, 258, 10},
          {"3", 668, 280, 10}, {"·", 685, 267, 10}, {"3", 690, 261, 7}, {"x", 707, 264, 10},
          {"-2", 716, 259, 8}, {".", 742, 267, 10}},
         {488, 260, 30, 16}, {}},
        {"192", ft_ableit5v, "3", "5", "", "", 2, false,
         {{"5", 7, 10, 7}, {"x", 24, 13, 10}, {"3", 33, 8, 8},
          {"ergibt abgeleitet", 50, 13, 10}, {"· x", 242, 13, 10}, {".", 319, 13, 10}},
         {202, 16, 40, 16}, {275, 8, 40, 16}},
        {"192 Druck", ft_ableit5v, "3", "5", "", "", 2, true,
         {{"5", 510, 261, 7}, {"x", 527, 264, 10}, {"3", 536, 259, 8},
          {"ergibt abgeleitet", 528, 267, 10}, {"· x", 720, 267, 10}, {".", 797, 267, 10}},
         {680, 270, 40, 16}, {753, 262, 40, 16}},
        {"193", ft_ableit5r, "3", "5", "2", "", 2, false,
         {{"x", 36, 14, 10}, {" ergibt abgeleitet ", 78, 13, 10}, {"5", 234, 5, 10},
          {"3", 234, 22, 10}, {"·", 246, 13, 10}, {"3", 257, 10, 7}, {"x", 274, 13, 10},
          {"2", 283, 8, 8}, {".", 305, 13, 10}},
         {10, 6, 32, 16}, {51, 11, 36, 16}},
        // Der Abstand hinter "·" ist skalx(3) = 18 Gerätepixel. Das Hochzahlfeld endet vor dem
        // Endhaken der Wurzel (auf dem Bildschirm 36 breit, beim Druck ist Platz für " 191 ").
        {"193 Druck", ft_ableit5r, "3", "5", "2", "", 2, true,
         {{"x", 514, 264, 10}, {" ergibt abgeleitet ", 556, 267, 10}, {"5", 710, 258, 10},
          {"3", 710, 280, 10}, {"·", 724, 267, 10}, {"3", 750, 261, 7}, {"x", 767, 264, 10},
          {"2", 776, 259, 8}, {".", 798, 267, 10}},
         {488, 260, 32, 16}, {529, 265, 40, 16}},
    };
    // clang-format on
    FuerJedeZeile(faelle, Pruefe);
}

TEST(Ableitungen, WurzelzeichenSchliesstUeberDemRadikanden) {
    // 190: der Überstrich der Wurzel bei (5, 10) reicht bis hinter das "x" (18 + 8),
    // danach erst beginnt " ergibt abgeleitet " bei 34.
    Zeile z(ft_ableit4v, "3", "", "", 2);
    z.Frage().platz.cy = 2;
    z.Zeichne();
    const auto linien = z.Linien();
    ASSERT_EQ(linien.size(), 5u);
    EXPECT_EQ(linien.front(), (Linie{5, 18, 10, 18}));
    EXPECT_EQ(linien[3], (Linie{17, 10, 29, 10}));
    EXPECT_EQ(linien.back(), (Linie{29, 10, 29, 14}));

    // 193: die Wurzel vor dem Feld der Hochzahl; ihr Überstrich bei y 14 - 9 = 5 liegt
    // über dem Feld (oben 11) und reicht bis 20 + 33 + " 99 " = 85.
    Zeile w(ft_ableit5r, "3", "5", "2", 2);
    w.Frage().platz.cy = 2;
    w.Zeichne();
    const auto wl = w.Linien();
    ASSERT_GE(wl.size(), 5u);
    EXPECT_EQ(wl[0], (Linie{20, 22, 28, 22}));
    EXPECT_EQ(wl[3], (Linie{36, 5, 85, 5}));
}

TEST(Integrale, WertGesucht) {
    // Untere Grenze bei (X0 + (2 - len)·d div 2, y0 + 13h div 10), obere bei
    // (X(1) + (2 - len)·d div 2, y0 - 2), der Integrand bei X0 + 3d, das Feld hinter ihm
    // bei X0 + W(I) + 4d; das Integralzeichen bei 27d/10 (Stiel von Y + 3h8 div 10 bis
    // Y + 19h8 div 10).
    // clang-format off
    const IntegralFall faelle[] = {
        // -3 ohne Einrücken, 5 um d div 2 eingerückt.
        {{"196 -3 bis 5", ft_integr1v, "-3", "5", "8", "", 1, false,
          {{"-3", 2, 22, 10}, {"5", 7, 0, 10}, {" 8·x dx = ", 26, 11, 10}},
          {114, 16, 40, 16}, {}},
         {23, 6, 23, 32}},
        {{"198", ft_integr2v, "0", "2", "6", "", 1, false,
          {{"0", 6, 22, 10}, {"2", 7, 0, 10}, {" 6·x² dx = ", 26, 11, 10}},
          {122, 16, 40, 16}, {}},
         {23, 6, 23, 32}},
        {{"200", ft_integr3v, "-2", "-1", "4", "", 1, false,
          {{"-2", 2, 22, 10}, {"-1", 3, 0, 10}, {" 4·x³ dx = ", 26, 11, 10}},
          {122, 16, 40, 16}, {}},
         {23, 6, 23, 32}},
        // Druck: die obere Grenze bleibt 2 Gerätepixel über y0 (254), alles andere
        // in logischen Einheiten skaliert; das Zeichen bei x0 + 21 div 6 = 83, y 256 div 6.
        {{"196 -3 bis 5 Druck", ft_integr1v, "-3", "5", "8", "", 1, true,
          {{"-3", 480, 276, 10}, {"5", 490, 254, 10}, {" 8·x dx = ", 504, 265, 10}},
          {592, 270, 40, 16}, {}},
         {498, 256, 498, 282}},
    };
    // clang-format on
    PruefeIntegrale(faelle);
}

TEST(Integrale, GrenzeGesucht) {
    // T1 gegeben: Feld oben (y0 + 3h div 10), T1 unten, Zeichen bei 37d/10. T1 leer: T3
    // oben (y0 - h div 10), Feld unten (y0 + 14h div 10), Zeichen bei 38d/10; das Feld endet
    // vor dem unteren Haken (hier so schmal, wie es werden darf: ein halbes " 99 "). Die
    // Grenzen rücken um (3 - len)·d div 2 ein; der Faktor steht in T4, der Wert in T2.
    // clang-format off
    const IntegralFall faelle[] = {
        // "0" ist ein gegebener Text, keine leere Grenze: das Feld steht oben.
        {{"197 T1 = 0", ft_integr1r, "0", "16", "", "2", 1, false,
          {{"0", 10, 22, 10}, {" 2·x dx = 16", 34, 11, 10}}, {10, 6, 32, 16}, {}},
         {31, 6, 31, 32}},
        {{"197 T1 leer", ft_integr1r, "", "16", "4", "2", 1, false,
          {{"4", 10, 1, 10}, {" 2·x dx = 16", 34, 11, 10}}, {10, 24, 16, 16}, {}},
         {32, 6, 32, 32}},
        // Zweistellige Grenzen rücken nur um d div 2 ein.
        {{"199 T1 = -2", ft_integr2r, "-2", "9", "", "3", 1, false,
          {{"-2", 6, 22, 10}, {" 3·x² dx = 9", 34, 11, 10}}, {10, 6, 32, 16}, {}},
         {31, 6, 31, 32}},
        {{"199 T1 leer", ft_integr2r, "", "9", "-1", "3", 1, false,
          {{"-1", 6, 1, 10}, {" 3·x² dx = 9", 34, 11, 10}}, {10, 24, 16, 16}, {}},
         {32, 6, 32, 32}},
        // Druck: Zeichen bei x0 + 29 div 6 = 84 bzw. x0 + 30 div 6 = 85.
        {{"197 T1 = 0 Druck", ft_integr1r, "0", "16", "", "2", 1, true,
          {{"0", 488, 276, 10}, {" 2·x dx = 16", 512, 265, 10}}, {488, 260, 32, 16}, {}},
         {504, 256, 504, 282}},
        {{"197 T1 leer Druck", ft_integr1r, "", "16", "4", "2", 1, true,
          {{"4", 488, 255, 10}, {" 2·x dx = 16", 512, 265, 10}}, {488, 278, 16, 16}, {}},
         {510, 256, 510, 282}},
    };
    // clang-format on
    PruefeIntegrale(faelle);
}

TEST(Integrale, FeldDerUnterenGrenzeNebenDemHaken) {
    // 197 und 199 mit gesuchter unterer Grenze: der grüne Rand des Felds berührt den unteren
    // Haken des Integralzeichens nicht, auf dem Bildschirm in der Schrift des Gitters und in
    // 16 Punkt (Zeichen 13 x 26) und beim Druck (Faktoren 6, Zeichen 48 x 96).
    using Ansicht = Zeichenansicht;
    const auto& ansichten = DreiAnsichten;
    for (int typ : {ft_integr1r, ft_integr2r})
        FuerJedeZeile(
            ansichten, [&](const Ansicht& v) { return std::to_string(typ) + " " + v.name; },
            [&](const Ansicht& v) {
                Zeile z(typ, "", "9", "-1");
                z.Frage().fragetext4 = "3";
                z.Frage().platz.cy = 2;
                z.a.zeichenbreite = v.breite;
                z.a.zeichenhoehe = v.hoehe;
                v.druck ? z.Drucke() : z.Zeichne({0, 0, 600, 2 * v.hoehe + 4});
                const auto boegen = z.a.Alle(B::bogen);
                const auto raender = z.a.Alle(B::rechteck);
                ASSERT_EQ(boegen.size(), 2u);
                ASSERT_EQ(raender.size(), 1u);
                const auto& haken = boegen[1];
                const auto& rand = raender[0];
                const bool getrennt =
                    rand.x2 < haken.x1 || rand.y2 < haken.y1 || rand.y1 > haken.y2;
                EXPECT_TRUE(getrennt) << "Rand bis " << rand.x2 << ", Haken ab " << haken.x1;
            });
}

TEST(Integrale, ZeichenMitHakenAufPapierSkaliert) {
    // 196 beim Druck: die Bögen in logischen Einheiten um den Anker (83, 42) = (498, 252),
    // die Höhe H = 19h8 div 10 = 30 Gerätepixel aus der Schrift.
    Zeile z(ft_integr1v, "-3", "5", "8");
    z.Frage().platz.cy = 2;
    z.Drucke();
    const auto boegen = z.a.Alle(B::bogen);
    ASSERT_EQ(boegen.size(), 2u);
    auto ecken = [](const Zeichenbefehl& b) {
        return std::vector<int>{b.x1, b.y1, b.x2, b.y2, b.x3, b.y3, b.x4, b.y4};
    };
    EXPECT_EQ(ecken(boegen[0]), (std::vector<int>{498, 258, 558, 318, 558, 282, 438, 312}));
    EXPECT_EQ(ecken(boegen[1]), (std::vector<int>{444, 252, 498, 312, 438, 282, 558, 282}));
}
