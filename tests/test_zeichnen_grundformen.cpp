// Grundformen des Formelsatzes auf der mitschreibenden Fläche (jedes Zeichen 8 breit,
// 16 hoch): Lagen nachgerechnet, Ränder der Bruchtexte, Tafel und Achsen.
#include <gtest/gtest.h>

#include <string>

#include "tabellen_testhilfe.h"
#include "zeichnen/aufzeichnung.h"
#include "zeichnen/zeichnen.h"

namespace {

using B = Zeichenbefehl;

// Equality goes member by member, so a stroke recorded in the opposite direction does not match.
// The expected values therefore also fix the direction of drawing.
struct Linie {
    int x1, y1, x2, y2;
    friend bool operator==(const Linie&, const Linie&) = default;
};

std::vector<Linie> Linien(const Aufzeichnung& a) {
    std::vector<Linie> aus;
    for (const auto& b : a.Alle(B::linie)) aus.push_back({b.x1, b.y1, b.x2, b.y2});
    return aus;
}

struct TextLage {
    std::string inhalt;
    int x, y;
    friend bool operator==(const TextLage&, const TextLage&) = default;
};

std::vector<TextLage> Texte(const Aufzeichnung& a) {
    std::vector<TextLage> aus;
    for (const auto& b : a.Alle(B::text)) aus.push_back({b.inhalt, b.x1, b.y1});
    return aus;
}

// GoogleTest finds PrintTo by argument-dependent lookup, so both overloads must stay in the
// namespace of their types. Without them a failed comparison would show raw bytes instead of
// coordinates.
void PrintTo(const Linie& l, std::ostream* os) {
    *os << "(" << l.x1 << "," << l.y1 << ")-(" << l.x2 << "," << l.y2 << ")";
}
void PrintTo(const TextLage& t, std::ostream* os) {
    *os << "\"" << t.inhalt << "\"@(" << t.x << "," << t.y << ")";
}

} // namespace

// The 100 passed in is the centre of the fraction, not its left edge: "345" is 24 wide, so the
// stroke runs from 100 - 12 = 88 to 112, and "12" starts at 100 - 8 = 92.
TEST(Grundformen, BruchUebereinander) {
    struct Fall {
        int faktor;
        const char *zaehler, *nenner;
        std::vector<TextLage> texte;
        Linie strich;
    } faelle[] = {
        // Beide schmaler als "8" geht nicht: half = 4, der Strich ist 8 lang.
        {1, "3", "4", {{"3", 96, 10}, {"4", 96, 27}}, {96, 26, 104, 26}},
        // Der Nenner ist breiter: der Zähler rückt um die halbe Differenz ein.
        {1, "12", "345", {{"12", 92, 10}, {"345", 88, 27}}, {88, 26, 112, 26}},
        // Faktoren 6 und 6: Mitte 600, Strich bei 60 + Zählerhöhe, Nenner bei 66 + 16.
        {6, "3", "4", {{"3", 596, 60}, {"4", 596, 82}}, {596, 76, 604, 76}},
    };
    auto name = [](const Fall& f) {
        return std::string(f.zaehler) + "/" + f.nenner + ", Faktor " + std::to_string(f.faktor);
    };
    FuerJedeZeile(faelle, name, [](const Fall& f) {
        Aufzeichnung a;
        // The factors scale the position but not the type. At factor 6 the centre moves from 100
        // to 600, while the stroke stays 8 long because it follows the text width in pixels.
        Zeichenlage lage{f.faktor, f.faktor};
        ZeichneBruch(a, lage, 100, 10, f.zaehler, f.nenner);
        EXPECT_EQ(Texte(a), f.texte);
        EXPECT_EQ(Linien(a), std::vector<Linie>{f.strich});
    });
}

// Signs are taken off both parts, and one minus to the left of the fraction replaces them if
// exactly one part was negative: "-1/-6" gets none, "1/-6" and "-3/4" get the same one. Blanks
// around the parts are dropped. If the slash or a part is missing, nothing is drawn, not even the
// stroke.
TEST(Grundformen, BruchTextVorzeichenUndLeereTeile) {
    struct Fall {
        const char* text;
        std::vector<TextLage> texte;
        bool minusstrich;
    } faelle[] = {
        {"5", {}, false},
        {"/3", {}, false},
        {"3/", {}, false},
        {" 2 / 5 ", {{"2", 96, 10}, {"5", 96, 27}}, false},
        {"-1/-6", {{"1", 96, 10}, {"6", 96, 27}}, false},
        {"1/-6", {{"1", 96, 10}, {"6", 96, 27}}, true},
        {"-3/4", {{"3", 96, 10}, {"4", 96, 27}}, true},
        // Das erste "/" teilt: der Rest gehört zum Nenner.
        {"1/2/3", {{"1", 96, 10}, {"2/3", 88, 27}}, false},
    };
    FuerJedeZeile(
        faelle, [](const Fall& f) { return f.text; },
        [](const Fall& f) {
            Aufzeichnung a;
            ZeichneBruchText(a, Zeichenlage{}, 100, 10, f.text);
            EXPECT_EQ(Texte(a), f.texte);
            const auto linien = Linien(a);
            if (f.texte.empty()) {
                EXPECT_TRUE(linien.empty());
                return;
            }
            // ASSERT leaves the lambda on a wrong count, so linien[1] is not read when the minus
            // is missing. The fraction stroke comes first, the minus second.
            ASSERT_EQ(linien.size(), f.minusstrich ? 2u : 1u);
            if (f.minusstrich) {
                // Auf Höhe des Bruchstrichs, von x-10 bis x-3 um half nach links.
                EXPECT_EQ(linien[1], (Linie{86, 26, 93, 26}));
            }
        });
}

// "16" fills x 23 to 39, and the roof runs from 22 to 42, one unit before it and three beyond. The
// sign starts at half the character height, 20 + 8 = 28, and reaches down to 20 + 16 = 36.
TEST(Grundformen, WurzelUndIntegral) {
    Aufzeichnung a;
    ZeichneWurzel(a, Zeichenlage{}, 10, 20, "16");
    EXPECT_EQ(Texte(a), (std::vector<TextLage>{{"16", 23, 21}}));
    EXPECT_EQ(Linien(a), (std::vector<Linie>{{10, 28, 15, 28},
                                             {15, 28, 18, 36},
                                             {18, 36, 22, 20},
                                             {22, 20, 42, 20},
                                             {42, 20, 42, 24}}));
    a.Leere();
    ZeichneIntegral(a, Zeichenlage{}, 10, 20);
    const auto boegen = a.Alle(B::bogen);
    ASSERT_EQ(boegen.size(), 2u);
    // H = 19 * 16 div 10 = 30
    EXPECT_EQ((std::vector<int>{boegen[0].x1, boegen[0].y1, boegen[0].x2, boegen[0].y2,
                                boegen[0].x3, boegen[0].y3, boegen[0].x4, boegen[0].y4}),
              (std::vector<int>{10, 21, 20, 31, 20, 25, 0, 30}));
    // The box of the lower bow is centred on y = 50 = 20 + H, where the stem ends as well. It lies
    // to the left of the stem at x = 10, the upper one to the right.
    EXPECT_EQ((std::vector<int>{boegen[1].x1, boegen[1].y1, boegen[1].x2, boegen[1].y2,
                                boegen[1].x3, boegen[1].y3, boegen[1].x4, boegen[1].y4}),
              (std::vector<int>{1, 45, 10, 55, 0, 50, 20, 50}));
    EXPECT_EQ(Linien(a), (std::vector<Linie>{{10, 24, 10, 50}}));
}

TEST(Grundformen, WurzelPotenzMisstInNormalerSchrift) {
    Aufzeichnung a;
    ZeichneWurzelPotenz(a, Zeichenlage{}, 10, 20, "a", "2", "3");
    // Index drei Punkte kleiner, Hochzahl zwei Punkte kleiner, danach wieder 10.
    const auto texte = a.Alle(B::text);
    ASSERT_EQ(texte.size(), 3u);
    EXPECT_EQ(texte[0].schriftgroesse, 7);
    EXPECT_EQ(texte[2].schriftgroesse, 8);
    EXPECT_EQ(a.Schriftgroesse(), 10);
    EXPECT_EQ(Texte(a), (std::vector<TextLage>{{"3", 10, 17}, {"a", 27, 20}, {"2", 36, 15}}));
    // This is the hook at the end of the roof, the last stroke drawn. It starts at y = 15, level
    // with the raised exponent and 5 above the base.
    EXPECT_EQ(Linien(a).back(), (Linie{49, 15, 49, 23}));
}

// The indent depends on the number of characters, not bytes: "Ä" gets 5 like "A", though it takes
// two bytes in UTF-8.
TEST(Grundformen, VierfeldertafelRueckeKurzeKoepfeEin) {
    struct Fall {
        const char* kopf;
        int einzug;
    } faelle[] = {{"A", 5}, {"AB", 2}, {"ABC", 1}, {"ABCDEF", 0}, {"Ä", 5}};
    FuerJedeZeile(
        faelle, [](const Fall& f) { return f.kopf; },
        [](const Fall& f) {
            Aufzeichnung a;
            // f = 3 Gerätepixel kommen nach dem Skalieren dazu.
            ZeichneVierfeldertafel(a, Zeichenlage{}, 10, 0, 100, 3, f.kopf, f.kopf, "S1", "S2");
            const auto texte = Texte(a);
            ASSERT_EQ(texte.size(), 4u);
            EXPECT_EQ(texte[0], (TextLage{f.kopf, 10 + f.einzug + 3, 29}));
            EXPECT_EQ(texte[1], (TextLage{f.kopf, 10 + f.einzug + 3, 54}));
            EXPECT_EQ(texte[2], (TextLage{"S1", 10 + 36 + 3, 3}));
            EXPECT_EQ(texte[3], (TextLage{"S2", 10 + 84 + 3, 3}));
            const auto linien = Linien(a);
            // The checks below rely on the order of drawing: indices 0 and 4 are horizontal
            // strokes, 5, 6 and 9 vertical ones. The horizontals are 20 * 8 = 160 long, from 10 +
            // 3 = 13 to 173.
            ASSERT_EQ(linien.size(), 10u);
            // Doppellinie unter dem Kopf und über den Summen, Breite 20 Zeichen.
            EXPECT_EQ(linien[0], (Linie{13, 23, 173, 23}));
            EXPECT_EQ(linien[4], (Linie{13, 77, 173, 77}));
            // Senkrechte: nach der Kopfspalte doppelt (2 logische Einheiten Abstand).
            EXPECT_EQ(linien[5], (Linie{33, 4, 33, 96}));
            EXPECT_EQ(linien[6], (Linie{35, 4, 35, 96}));
            EXPECT_EQ(linien[9], (Linie{132, 4, 132, 96}));
        });
}

// n units leave n - 1 inner grid lines in each direction, hence 2 * (n - 1): 0, 2 and 6.
TEST(Grundformen, AchsenGitterNurAbZweiEinheiten) {
    struct Fall {
        int n;
        std::size_t gitterlinien;
    } faelle[] = {{1, 0}, {2, 2}, {4, 6}};
    FuerJedeZeile(
        faelle, [](const Fall& f) { return "n = " + std::to_string(f.n); },
        [](const Fall& f) {
            Aufzeichnung a;
            ZeichneAchsen(a, Zeichenlage{}, 0, 0, f.n, 0, 20, 10);
            std::size_t gepunktet = 0;
            for (const auto& b : a.Alle(B::linie))
                if (b.stiftart == Stiftart::gepunktet) {
                    ++gepunktet;
                    EXPECT_EQ(b.stift, farben::Blau);
                } else {
                    EXPECT_EQ(b.stift, farben::Schwarz);
                }
            EXPECT_EQ(gepunktet, f.gitterlinien);
            EXPECT_EQ(a.Alle(B::linie).size() - gepunktet, 6u)
                << "zwei Achsen mit je zwei Pfeilstrichen";
            EXPECT_EQ(a.Alle(B::text).size(), 4u);
            EXPECT_EQ(a.StiftartJetzt(), Stiftart::durchgezogen);
            EXPECT_EQ(a.Stiftfarbe(), farben::Schwarz) << "die Kurve danach ist schwarz";
        });
}

// The vertical axis stands at 10 + 2 * 20 = 50. One unit to the right is 70, so the centred "1"
// starts at 70 - 4 = 66. One unit above the horizontal axis is 40 - 20 = 20, so that "1" starts at
// 20 - 8 = 12.
TEST(Grundformen, AchsenBeschriftung) {
    Aufzeichnung a;
    // L = 10, Achsen 2 Einheiten zu 20 vom Rand, 4 Einheiten lang.
    ZeichneAchsen(a, Zeichenlage{}, 0, 0, 4, 2, 20, 10);
    EXPECT_EQ(Texte(a), (std::vector<TextLage>{
                            {"x", 83, 43}, {"f(x)", 17, 8}, {"1", 66, 43}, {"1", 39, 12}}));
    const auto linien = Linien(a);
    // The grid is drawn before the axes, so the last six strokes are the axes with their
    // arrowheads. A head stroke goes 7 back and 3 aside: (90,40) to (83,37).
    const std::vector<Linie> achsen(linien.end() - 6, linien.end());
    EXPECT_EQ(achsen, (std::vector<Linie>{{10, 40, 90, 40},
                                          {90, 40, 83, 37},
                                          {90, 40, 83, 43},
                                          {50, 74, 50, 2},
                                          {50, 2, 47, 9},
                                          {50, 2, 53, 9}}));
}

TEST(Grundformen, BaumKnotenWeissGefuellt) {
    Aufzeichnung a;
    // A colour other than white is set first, so that white nodes prove that ZeichneBaum sets the
    // brush itself and does not rely on what the surface had before.
    a.SetzePinselfarbe(farben::Geldgruen);
    ZeichneBaum(a, Zeichenlage{2, 2}, 0, 0, 100);
    const auto ellipsen = a.Alle(B::ellipse);
    ASSERT_EQ(ellipsen.size(), 6u);
    for (const auto& e : ellipsen) EXPECT_EQ(e.pinsel, farben::Weiss);
    // Oberer Knoten der ersten Stufe: (92, 16)-(110, 34) logisch, Faktor 2.
    EXPECT_EQ((std::vector<int>{ellipsen[0].x1, ellipsen[0].y1, ellipsen[0].x2, ellipsen[0].y2}),
              (std::vector<int>{184, 32, 220, 68}));
    EXPECT_EQ(a.Alle(B::linie).size(), 6u);
}

// Counts the minus signs in front of either part, also behind blanks. The number matters and not
// just their presence, because two signs cancel out in a fraction.
TEST(Grundformen, AnzahlMinus) {
    struct Fall {
        const char* text;
        int n;
    } faelle[] = {{"-3/4", 1}, {"3/-4", 1}, {"-3/-4", 2}, {"3/4", 0}, {"  -3/4 ", 1}, {"", 0}};
    for (const auto& f : faelle) EXPECT_EQ(AnzahlMinus(f.text), f.n) << f.text;
}
