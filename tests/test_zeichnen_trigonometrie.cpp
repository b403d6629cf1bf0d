// Rechtwinklige Dreiecke mit markiertem Winkel auf der mitschreibenden Fläche (h = 16,
// d = 8, H = 80): Bildschirm in der Zelle bei (0, 0), also x0 = y0 = X0 = 2, und Druck
// als erste Frage mit den Faktoren 6 und 6 (x0 = 80, X0 = 480, y0 = 256).
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>

#include "zeichnen/rahmen.h"
#include "zeichnen_testhilfe.h"

namespace {

Zeile Dreieck(int typ) {
    Zeile z(typ, "12", "13");
    z.Frage().platz.cy = 5;
    return z;
}

struct Figur {
    TextLage a, b, c;        // die Buchstaben
    const char* verhaeltnis; // dritte Zeile der Textspalte
    Punkt t1, t2;            // die beiden Seitenlängen
    Punkt ecke[3];           // der Linienzug, zurück zur ersten Ecke
    Linie marke;
};

std::vector<TextLage> SollTexte(const Figur& f, int spalte, int oben, int zeile) {
    return {f.a,
            f.b,
            f.c,
            {"Das Dreieck ABC ist", spalte, oben},
            {"rechtwinklig. Der", spalte, oben + zeile},
            {f.verhaeltnis, spalte, oben + 2 * zeile},
            {"Winkels beträgt:", spalte, oben + 3 * zeile},
            {"12", f.t1.x, f.t1.y},
            {"13", f.t2.x, f.t2.y}};
}

std::vector<Linie> SollLinien(const Figur& f) {
    const Punkt* e = f.ecke;
    return {{e[0].x, e[0].y, e[1].x, e[1].y},
            {e[1].x, e[1].y, e[2].x, e[2].y},
            {e[2].x, e[2].y, e[0].x, e[0].y},
            f.marke};
}

constexpr const char* Sinus = "Sinus des markierten";
constexpr const char* Kosinus = "Kosinus des markierten";
constexpr const char* Tangens = "Tangens des markierten";

} // namespace

TEST(Trigonometrie, FigurAufDemBildschirm) {
    // yb = 2 + 80 - 10 = 72, yt = 3, ym = 2 + 10 = 12, yL = 2 + 80 - 16 - 2 = 64, yU = 1.
    // Das Dreieck reicht von X0 + 16 bis X0 + 152, die Grundlinie liegt bei y0 + 70, die
    // Textspalte beginnt bei X0 + 176, das Feld bei X0 + 184 + 17 * 8, oben y0 + 54. Eine Zahl an
    // der Grundlinie steht mit ihrer Zeile 2 über ihr: yb - 2 - 16 = 54.
    struct Fall {
        int typ;
        Figur figur;
    } faelle[] = {
        // Rechter Winkel oben bei C, Marke bei A oder B.
        {ft_trigon1,
         {{"A", 7, 64},
          {"B", 159, 64},
          {"C", 103, 1},
          Sinus,
          {130, 30},
          {82, 54},
          {{18, 72}, {98, 12}, {154, 72}},
          {42, 72, 35, 62}}},
        {ft_trigon2,
         {{"A", 7, 64},
          {"B", 159, 64},
          {"C", 103, 1},
          Sinus,
          {82, 54},
          {130, 30},
          {{18, 72}, {98, 12}, {154, 72}},
          {130, 72, 142, 60}}},
        {ft_trigon3,
         {{"A", 7, 64},
          {"B", 159, 64},
          {"C", 103, 1},
          Kosinus,
          {46, 30},
          {82, 54},
          {{18, 72}, {98, 12}, {154, 72}},
          {42, 72, 35, 62}}},
        {ft_trigon4,
         {{"A", 7, 64},
          {"B", 159, 64},
          {"C", 103, 1},
          Kosinus,
          {82, 54},
          {46, 30},
          {{18, 72}, {98, 12}, {154, 72}},
          {130, 72, 142, 60}}},
        {ft_trigon5,
         {{"A", 7, 64},
          {"B", 159, 64},
          {"C", 103, 1},
          Tangens,
          {130, 30},
          {46, 30},
          {{18, 72}, {98, 12}, {154, 72}},
          {42, 72, 35, 62}}},
        {ft_trigon6,
         {{"A", 7, 64},
          {"B", 159, 64},
          {"C", 103, 1},
          Tangens,
          {82, 54},
          {130, 30},
          {{18, 72}, {98, 12}, {154, 72}},
          {42, 72, 35, 62}}},
        // Rechter Winkel unten rechts bei B.
        {ft_trigon7,
         {{"A", 7, 64},
          {"B", 159, 64},
          {"C", 159, 1},
          Sinus,
          {138, 30},
          {74, 22},
          {{18, 72}, {154, 72}, {154, 3}},
          {42, 72, 37, 63}}},
        {ft_trigon8,
         {{"A", 7, 64},
          {"B", 159, 64},
          {"C", 159, 1},
          Sinus,
          {74, 22},
          {90, 54},
          {{18, 72}, {154, 72}, {154, 3}},
          {42, 72, 37, 63}}},
        // Rechter Winkel oben links bei C.
        {ft_trigon9,
         {{"A", 7, 64},
          {"B", 159, 1},
          {"C", 7, 1},
          Sinus,
          {22, 28},
          {90, 39},
          {{18, 72}, {154, 3}, {18, 3}},
          {37, 65, 18, 54}}},
        // Rechter Winkel unten links bei A.
        {ft_trigon10,
         {{"A", 7, 64},
          {"B", 159, 64},
          {"C", 7, 1},
          Sinus,
          {74, 54},
          {22, 28},
          {{18, 72}, {154, 72}, {18, 3}},
          {122, 72, 130, 60}}},
        // Rechter Winkel unten in der Mitte bei B, die Spitze nach unten.
        {ft_trigon11,
         {{"A", 7, 1},
          {"B", 106, 64},
          {"C", 159, 1},
          Tangens,
          {130, 38},
          {42, 38},
          {{18, 12}, {98, 72}, {154, 12}},
          {130, 12, 140, 27}}},
        {ft_trigon12,
         {{"A", 7, 1},
          {"B", 106, 64},
          {"C", 159, 1},
          Tangens,
          {42, 38},
          {86, 11},
          {{18, 12}, {98, 72}, {154, 12}},
          {42, 12, 36, 26}}},
    };
    for (const auto& f : faelle) {
        Zeile z = Dreieck(f.typ);
        z.Zeichne();
        EXPECT_EQ(z.Texte(), SollTexte(f.figur, 178, 2, 16)) << f.typ;
        EXPECT_EQ(z.Linien(), SollLinien(f.figur)) << f.typ;
        EXPECT_EQ(z.Box1(), (Feld{322, 56, 40, 16})) << f.typ;
        EXPECT_TRUE(z.a.Alle(B::ellipse).empty()) << f.typ;
    }
}

TEST(Trigonometrie, FigurAufPapier) {
    // Die Versätze 1, 2, 6 und 10 von yt, yL, Feld und yb wachsen mit faktory, die
    // Vielfachen von h und d nicht: yb = 256 + 80 - 60 = 276, yt = 262, ym = 266,
    // yL = 256 + 80 - 16 - 12 = 308, yU = 250; X(5) = 510, X(-3) = 462. Die Zahl an der
    // Grundlinie: yb - skaly(2) - 16 = 276 - 12 - 16 = 248.
    // Eine Zeile je Form und je Marke.
    struct Fall {
        int typ;
        Figur figur;
    } faelle[] = {
        {ft_trigon1,
         {{"A", 510, 308},
          {"B", 662, 308},
          {"C", 566, 250},
          Sinus,
          {608, 284},
          {560, 248},
          {{496, 276}, {576, 266}, {632, 276}},
          {520, 276, 513, 316}}},
        {ft_trigon2,
         {{"A", 510, 308},
          {"B", 662, 308},
          {"C", 566, 250},
          Sinus,
          {560, 248},
          {608, 284},
          {{496, 276}, {576, 266}, {632, 276}},
          {608, 276, 620, 314}}},
        {ft_trigon7,
         {{"A", 510, 308},
          {"B", 662, 308},
          {"C", 662, 250},
          Sinus,
          {616, 284},
          {552, 276},
          {{496, 276}, {632, 276}, {632, 262}},
          {520, 276, 515, 317}}},
        {ft_trigon9,
         {{"A", 510, 308},
          {"B", 662, 250},
          {"C", 510, 250},
          Sinus,
          {500, 282},
          {568, 293},
          {{496, 276}, {632, 262}, {496, 262}},
          {515, 319, 496, 308}}},
        {ft_trigon10,
         {{"A", 510, 308},
          {"B", 662, 308},
          {"C", 510, 250},
          Sinus,
          {552, 248},
          {500, 282},
          {{496, 276}, {632, 276}, {496, 262}},
          {600, 276, 608, 314}}},
        {ft_trigon11,
         {{"A", 510, 250},
          {"B", 584, 308},
          {"C", 662, 250},
          Tangens,
          {608, 292},
          {520, 292},
          {{496, 266}, {576, 276}, {632, 266}},
          {608, 266, 618, 281}}},
        {ft_trigon12,
         {{"A", 510, 250},
          {"B", 584, 308},
          {"C", 662, 250},
          Tangens,
          {520, 292},
          {564, 265},
          {{496, 266}, {576, 276}, {632, 266}},
          {520, 266, 514, 280}}},
    };
    for (const auto& f : faelle) {
        Zeile z = Dreieck(f.typ);
        z.Drucke();
        EXPECT_EQ(z.Texte(), SollTexte(f.figur, 656, 256, 16)) << f.typ;
        EXPECT_EQ(z.Linien(), SollLinien(f.figur)) << f.typ;
        EXPECT_EQ(z.Box1(), (Feld{800, 340, 40, 16})) << f.typ;
    }
}

namespace {

double Abstand(double px, double py, Punkt p, Punkt q) {
    const double dx = q.x - p.x, dy = q.y - p.y;
    const double t =
        std::clamp(((px - p.x) * dx + (py - p.y) * dy) / (dx * dx + dy * dy), 0.0, 1.0);
    return std::hypot(px - (p.x + t * dx), py - (p.y + t * dy));
}

} // namespace

TEST(Trigonometrie, MarkeNieAmRechtenWinkelUndZahlenAnIhrenSeiten) {
    // Was die Schülerin sieht: welche Ecke der Strich markiert, welche Ecke den rechten
    // Winkel hat und an welcher Seite die beiden Zahlen stehen. Die Ecken werden nach
    // dem nächsten Buchstaben benannt, die Seiten nach ihren Ecken.
    struct Fall {
        int typ;
        char rechter, markiert;
        const char *seite1, *seite2;
    } faelle[] = {
        {ft_trigon1, 'C', 'A', "BC", "AB"},  {ft_trigon2, 'C', 'B', "AB", "BC"},
        {ft_trigon3, 'C', 'A', "AC", "AB"},  {ft_trigon4, 'C', 'B', "AB", "AC"},
        {ft_trigon5, 'C', 'A', "BC", "AC"},  {ft_trigon6, 'C', 'A', "AB", "BC"},
        {ft_trigon7, 'B', 'A', "BC", "AC"},  {ft_trigon8, 'B', 'A', "AC", "AB"},
        {ft_trigon9, 'C', 'A', "AC", "AB"},  {ft_trigon10, 'A', 'B', "AB", "AC"},
        {ft_trigon11, 'B', 'C', "BC", "AB"}, {ft_trigon12, 'B', 'A', "AB", "AC"},
    };
    FuerJedeZeile(
        faelle, [](const Fall& f) { return std::to_string(f.typ); },
        [](const Fall& f) {
            Zeile z = Dreieck(f.typ);
            z.Zeichne();
            const auto linien = z.Linien();
            ASSERT_EQ(linien.size(), 4u);
            const Punkt ecke[3] = {{linien[0].x1, linien[0].y1},
                                   {linien[1].x1, linien[1].y1},
                                   {linien[2].x1, linien[2].y1}};
            const auto texte = z.Texte();
            ASSERT_GE(texte.size(), 9u);
            char name[3];
            for (int k = 0; k < 3; ++k) {
                double best = 1e9;
                for (int b = 0; b < 3; ++b) {
                    const double d =
                        std::hypot(texte[b].x + 4 - ecke[k].x, texte[b].y + 8 - ecke[k].y);
                    if (d < best) best = d, name[k] = texte[b].inhalt[0];
                }
            }
            // Die drei Ecken tragen drei verschiedene Buchstaben.
            EXPECT_EQ(std::string(name, 3).find_first_not_of("ABC"), std::string::npos);
            EXPECT_TRUE(name[0] != name[1] && name[1] != name[2] && name[0] != name[2]);

            // Der rechte Winkel: die Ecke, deren Winkel 90 Grad am nächsten kommt (die
            // Spitzen der Formen 154 bis 159 und 164, 165 sind bloß ungefähr recht).
            auto abweichung = [&](int k) {
                const Punkt p = ecke[k], q = ecke[(k + 1) % 3], r = ecke[(k + 2) % 3];
                const double ux = q.x - p.x, uy = q.y - p.y, vx = r.x - p.x, vy = r.y - p.y;
                return std::abs(ux * vx + uy * vy) / (std::hypot(ux, uy) * std::hypot(vx, vy));
            };
            int recht = 0;
            for (int k = 1; k < 3; ++k)
                if (abweichung(k) < abweichung(recht)) recht = k;
            EXPECT_EQ(name[recht], f.rechter);

            // Der Strich liegt an der markierten Ecke, nie an der des rechten Winkels.
            const Linie& m = linien[3];
            const double mx = (m.x1 + m.x2) / 2.0, my = (m.y1 + m.y2) / 2.0;
            int naechste = 0;
            for (int k = 1; k < 3; ++k)
                if (std::hypot(mx - ecke[k].x, my - ecke[k].y) <
                    std::hypot(mx - ecke[naechste].x, my - ecke[naechste].y))
                    naechste = k;
            EXPECT_EQ(name[naechste], f.markiert);
            EXPECT_NE(naechste, recht);

            // Die Zahlen stehen ihrer Seite näher als den beiden anderen.
            auto seiteVon = [&](const TextLage& t) {
                const double px = t.x + 8, py = t.y + 8;
                std::map<double, std::string> nach;
                for (int k = 0; k < 3; ++k) {
                    std::string s{name[k], name[(k + 1) % 3]};
                    std::sort(s.begin(), s.end());
                    nach[Abstand(px, py, ecke[k], ecke[(k + 1) % 3])] = s;
                }
                return nach.begin()->second;
            };
            EXPECT_EQ(seiteVon(texte[7]), f.seite1);
            EXPECT_EQ(seiteVon(texte[8]), f.seite2);
        });
}
