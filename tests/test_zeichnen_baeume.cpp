// Wahrscheinlichkeitsbäume und Vierfeldertafeln auf der mitschreibenden Fläche (Zeichen
// 8 x 16): Bildschirm in der Zelle bei (0, 0), also x0 = y0 = 2, und Druck als erste
// Frage auf einer Seite von 4800 x 6600 (Faktoren 6 und 6, x0 = 80, y0 = 256).
// " 999 " und " 191 " sind hier beide 40 breit.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "zeichnen/rahmen.h"
#include "zeichnen_testhilfe.h"

namespace {

Zeile BaumZeile(int typ, const char* t1, const char* t2, const char* t3) {
    Zeile z(typ, t1, t2, t3, 2);
    z.Frage().platz.cy = 6;
    return z;
}

struct Ansicht {
    std::vector<TextLage> texte; // T1, T2, T3, "%" hinter Feld 1, "%" hinter Feld 2
    Feld box1, box2;
};

} // namespace

TEST(Baeume, WerteUndFelderAmBaum) {
    // Bildschirm: H = 96. Erster Ast (29, 22); Äste unter A bei x 134, y 2 und
    // 2 + 48 - 17; Blätter bei x 221, y 2, 2 + 24 + 16 div 3, 2 + 48 (+ 2 bei 98),
    // 2 + 96 - 20 (97) oder - 19 (99, 100). Druck: dieselben Stellen mit x = 6 (80 + u)
    // und Versätzen 6-fach, H und ch bleiben Gerätepixel.
    // Typ 99 mit p = 70, q = 30 (s = 10): 21% an Blatt 1, 30% am Ast dorthin, die
    // Felder auf dem ersten Ast und dem untersten Ast. Ein Wert über dem ersten Ast endet
    // 2 über ihm (29, 19), einer unter dem Ast zu Blatt 2 beginnt 2 unter ihm (134, 34).
    // Feld 2 endet mit der Zeichnung (86 + 16 - 4) und rückt nach links, bis sein Rand und
    // sein "%" 2 unter dem Ast zu Blatt 4 bleiben (118).
    struct Fall {
        int typ;
        const char *t1, *t2, *t3;
        Ansicht bildschirm, druck;
    } faelle[] = {
        {ft_wbaum1,
         "70%",
         "30%",
         "10%",
         {{{"70%", 29, 19}, {"30%", 115, 0}, {"10%", 221, 78}, {"%", 267, 3}, {"%", 158, 83}},
          {227, 7, 40, 16},
          {118, 86, 40, 16}},
         {{{"70%", 642, 264},
           {"30%", 1158, 244},
           {"10%", 1794, 232},
           {"%", 1870, 262},
           {"%", 1270, 326}},
          {1830, 286, 40, 16},
          {1230, 344, 40, 16}}},
        {ft_wbaum2,
         "20%",
         "40%",
         "20%",
         {{{"20%", 29, 19}, {"40%", 134, 34}, {"20%", 221, 52}, {"%", 267, 3}, {"%", 158, 83}},
          {227, 7, 40, 16},
          {118, 86, 40, 16}},
         {{{"20%", 642, 264},
           {"40%", 1272, 274},
           {"20%", 1794, 316},
           {"%", 1870, 262},
           {"%", 1270, 326}},
          {1830, 286, 40, 16},
          {1230, 344, 40, 16}}},
        {ft_wbaum3,
         "21%",
         "30%",
         "3%",
         {{{"21%", 221, 2}, {"30%", 115, 0}, {"3%", 221, 79}, {"%", 69, 12}, {"%", 158, 83}},
          {29, 16, 40, 16},
          {118, 86, 40, 16}},
         {{{"21%", 1794, 256},
           {"30%", 1158, 244},
           {"3%", 1794, 238},
           {"%", 682, 263},
           {"%", 1270, 326}},
          {642, 287, 40, 16},
          {1230, 344, 40, 16}}},
        {ft_wbaum4,
         "15%",
         "10%",
         "40%",
         {{{"15%", 221, 2}, {"10%", 221, 31}, {"40%", 221, 79}, {"%", 69, 12}, {"%", 158, 83}},
          {29, 16, 40, 16},
          {118, 86, 40, 16}},
         {{{"15%", 1794, 256},
           {"10%", 1794, 285},
           {"40%", 1794, 238},
           {"%", 682, 263},
           {"%", 1270, 326}},
          {642, 287, 40, 16},
          {1230, 344, 40, 16}}},
        {ft_wbaum5,
         "20%",
         "10%",
         "30%",
         {{{"20%", 221, 2}, {"10%", 221, 31}, {"30%", 221, 50}, {"%", 69, 12}, {"%", 158, 83}},
          {29, 16, 40, 16},
          {118, 86, 40, 16}},
         {{{"20%", 1794, 256},
           {"10%", 1794, 285},
           {"30%", 1794, 304},
           {"%", 682, 263},
           {"%", 1270, 326}},
          {642, 287, 40, 16},
          {1230, 344, 40, 16}}},
    };
    FuerJedeZeile(
        faelle, [](const Fall& f) { return std::to_string(f.typ); },
        [](const Fall& f) {
            FuerBeideAnsichten([&](bool druck) {
                Zeile z = BaumZeile(f.typ, f.t1, f.t2, f.t3);
                druck ? z.Drucke() : z.Zeichne();
                const Ansicht& soll = druck ? f.druck : f.bildschirm;
                const int faktor = druck ? 6 : 1;
                EXPECT_EQ(z.Texte(), soll.texte);
                EXPECT_EQ(z.Box1(), soll.box1);
                EXPECT_EQ(z.Box2(), soll.box2);
                // Das "%" steht 4 Einheiten über der Oberkante von Feld 1 und 3 über Feld 2.
                const auto texte = z.Texte();
                ASSERT_EQ(texte.size(), 5u);
                EXPECT_EQ(texte[3].y, z.Box1().top - 4 * faktor);
                EXPECT_EQ(texte[4].y, z.Box2().top - 3 * faktor);
                // Der Baum kommt nach den Texten: sechs Äste, zwei Knoten und vier Blätter.
                std::size_t letzterText = 0, ersteLinie = z.a.befehle.size();
                for (std::size_t k = 0; k < z.a.befehle.size(); ++k) {
                    if (z.a.befehle[k].art == B::text) letzterText = k;
                    if (z.a.befehle[k].art == B::linie) ersteLinie = std::min(ersteLinie, k);
                }
                EXPECT_LT(letzterText, ersteLinie);
                EXPECT_EQ(z.Linien().size(), 6u);
                EXPECT_EQ(z.a.Alle(B::ellipse).size(), 6u);
            });
        });
}

TEST(Baeume, BaumUeberDieGanzeHoehe) {
    // ZeichneBaum bei (x0, y0 div faktory) mit der Höhe H div faktory: auf dem Bildschirm
    // (2, 2, 96), beim Druck (80, 256 div 6 = 42, 96 div 6 = 16).
    Zeile schirm = BaumZeile(ft_wbaum1, "70%", "30%", "10%");
    schirm.Zeichne();
    EXPECT_EQ(schirm.Linien().front(), (Linie{2, 50, 93, 26}));
    const auto blatt4 = schirm.a.Alle(B::ellipse).back();
    EXPECT_EQ((Linie{blatt4.x1, blatt4.y1, blatt4.x2, blatt4.y2}), (Linie{202, 79, 216, 93}));

    Zeile papier = BaumZeile(ft_wbaum1, "70%", "30%", "10%");
    papier.Drucke();
    EXPECT_EQ(papier.Linien().front(), (Linie{480, 300, 1026, 276}));
    const auto knoten = papier.a.Alle(B::ellipse).front();
    EXPECT_EQ((Linie{knoten.x1, knoten.y1, knoten.x2, knoten.y2}), (Linie{1032, 222, 1140, 330}));
}

namespace {

// Abstand eines Punkts von einer Strecke.
double Abstand(double px, double py, const Linie& s) {
    const double dx = s.x2 - s.x1, dy = s.y2 - s.y1;
    double t = ((px - s.x1) * dx + (py - s.y1) * dy) / (dx * dx + dy * dy);
    t = std::clamp(t, 0.0, 1.0);
    return std::hypot(px - (s.x1 + t * dx), py - (s.y1 + t * dy));
}

} // namespace

TEST(Baeume, JederWertAnSeinemAstOderBlatt) {
    // Auf dem Bildschirm, wie die Schülerin es sieht: ein Wert am Ast steht diesem Ast
    // näher als jedem anderen; ein Wert am Blatt steht rechts daneben und in seiner Höhe.
    // Äste: 0 Wurzel-A, 1 Wurzel-nicht A, 2 A-Blatt 1, 3 A-Blatt 2, 4 und 5 zu Blatt 3, 4.
    // Blätter: 1 bis 4 von oben.
    struct Ort {
        bool blatt;
        int nummer;
    };
    constexpr Ort ast0{false, 0}, ast2{false, 2}, ast3{false, 3}, ast5{false, 5};
    constexpr Ort blatt1{true, 1}, blatt2{true, 2}, blatt3{true, 3}, blatt4{true, 4};
    struct Fall {
        int typ;
        Ort t1, t2, t3, box1, box2;
    } faelle[] = {
        {ft_wbaum1, ast0, ast2, blatt4, blatt1, ast5},
        {ft_wbaum2, ast0, ast3, blatt3, blatt1, ast5},
        {ft_wbaum3, blatt1, ast2, blatt4, ast0, ast5},
        {ft_wbaum4, blatt1, blatt2, blatt4, ast0, ast5},
        {ft_wbaum5, blatt1, blatt2, blatt3, ast0, ast5},
    };
    FuerJedeZeile(
        faelle, [](const Fall& f) { return std::to_string(f.typ); },
        [&](const Fall& f) {
            Zeile z = BaumZeile(f.typ, "12%", "34%", "56%");
            z.Zeichne();
            const auto aeste = z.Linien();
            const auto knoten = z.a.Alle(B::ellipse);
            ASSERT_EQ(aeste.size(), 6u);
            ASSERT_EQ(knoten.size(), 6u);
            const int rechtsDerBlaetter = knoten[2].x2;
            auto pruefe = [&](const char* was, int x, int y, int breite, int hoehe, Ort ort) {
                const double mx = x + breite / 2.0, my = y + hoehe / 2.0;
                const std::string name = std::to_string(f.typ) + " " + was;
                if (ort.blatt) {
                    const auto& e = knoten[1 + ort.nummer];
                    EXPECT_GE(x, rechtsDerBlaetter) << name;
                    EXPECT_LT(y, e.y2) << name;
                    EXPECT_GT(y + hoehe, e.y1) << name;
                    for (int k = 1; k <= 4; ++k)
                        EXPECT_LE(std::abs(my - (e.y1 + e.y2) / 2.0),
                                  std::abs(my - (knoten[1 + k].y1 + knoten[1 + k].y2) / 2.0))
                            << name << " Blatt " << k;
                } else {
                    EXPECT_LT(x, rechtsDerBlaetter) << name;
                    for (int k = 0; k < 6; ++k)
                        EXPECT_LE(Abstand(mx, my, aeste[ort.nummer]), Abstand(mx, my, aeste[k]))
                            << name << " Ast " << k;
                }
            };
            const auto texte = z.Texte();
            pruefe("T1", texte[0].x, texte[0].y, 8 * 3, 16, f.t1);
            pruefe("T2", texte[1].x, texte[1].y, 8 * 3, 16, f.t2);
            pruefe("T3", texte[2].x, texte[2].y, 8 * 3, 16, f.t3);
            // Die Eingabefelder selbst, wie sie über der Zeichnung stehen.
            pruefe("Feld 1", z.edit1.left, z.edit1.top, z.edit1.width, z.edit1.height, f.box1);
            pruefe("Feld 2", z.edit2.left, z.edit2.top, z.edit2.width, z.edit2.height, f.box2);
        });
}

TEST(Baeume, KeinAstLaeuftDurchEineBeschriftungOderEinFeld) {
    // Bei 8, 10 und 16 Punkt (Zeichen 6 x 13, 8 x 16, 13 x 26) auf dem Bildschirm: kein Ast
    // berührt einen Wert, ein "%" oder den grünen Rand eines Felds, und der Rand endet mit
    // der Zeichnung.
    const int typen[] = {ft_wbaum1, ft_wbaum2, ft_wbaum3, ft_wbaum4, ft_wbaum5};
    const std::pair<int, int> zeichen[] = {{6, 13}, {8, 16}, {13, 26}};
    for (const auto& [breite, hoehe] : zeichen)
        FuerJedeZeile(
            typen, [&](int typ) { return std::to_string(typ) + " bei " + std::to_string(hoehe); },
            [&](int typ) {
                Zeile z = BaumZeile(typ, "12,5%", "34%", "56%");
                z.a.zeichenbreite = breite;
                z.a.zeichenhoehe = hoehe;
                z.Zeichne({0, 0, 600, 6 * hoehe + 4});
                const auto aeste = z.Linien();
                ASSERT_EQ(aeste.size(), 6u);
                std::vector<Feld> belegt;
                for (const TextLage& t : z.Texte()) belegt.push_back(TextRechteck(z.a, t));
                const auto raender = z.a.Alle(B::rechteck);
                ASSERT_EQ(raender.size(), 2u);
                for (const auto& r : raender) {
                    belegt.push_back({r.x1, r.y1, r.x2 - r.x1, r.y2 - r.y1});
                    EXPECT_LE(r.y2, 2 + 6 * hoehe);
                }
                for (const Feld& f : belegt)
                    for (std::size_t k = 0; k < aeste.size(); ++k)
                        EXPECT_FALSE(Beruehrt(aeste[k], f))
                            << "Ast " << k << " durch [" << f.left << "," << f.top << " " << f.width
                            << "x" << f.height << "]";
            });
}

// ---- Vierfeldertafeln

namespace {

// Zeile und Spalte der Tafel, in der ein Punkt liegt, aus den gezeichneten Linien:
// 0 Kopf, 1 und 2 die Felder, 3 die Summe; -1 auf einer Doppellinie.
struct Zelle {
    int zeile, spalte;
    friend bool operator==(const Zelle&, const Zelle&) = default;
};
inline void PrintTo(const Zelle& c, std::ostream* os) {
    *os << "Zeile " << c.zeile << ", Spalte " << c.spalte;
}

int Abschnitt(double v, std::vector<int> grenzen) {
    std::sort(grenzen.begin(), grenzen.end());
    // Grenzen: Doppellinie, einfache Linie, Doppellinie.
    if (v < grenzen[0]) return 0;
    if (v > grenzen[1] && v < grenzen[2]) return 1;
    if (v > grenzen[2] && v < grenzen[3]) return 2;
    if (v > grenzen[4]) return 3;
    return -1;
}

Zelle ZelleVon(const Zeile& z, double x, double y) {
    std::vector<int> waagerecht, senkrecht;
    for (const auto& l : z.Linien()) {
        if (l.y1 == l.y2)
            waagerecht.push_back(l.y1);
        else
            senkrecht.push_back(l.x1);
    }
    return {Abschnitt(y, waagerecht), Abschnitt(x, senkrecht)};
}

struct Tafelansicht {
    std::vector<TextLage> texte; // T1, T2, T3, zwei "%", dann die Köpfe der Tafel
    Feld box1, box2;
};

} // namespace

TEST(Vierfelder, GegebeneWerteProzentUndFelder) {
    // Bildschirm: H = 96, P = 5, X = 2. Druck: X = 480, P = 30, y0 = 256; die Tafel bei
    // (80, 42) mit der Höhe 16. Die "%" stehen an ihrer festen Stelle; jedes Feld beginnt
    // 9 hinter der Linie links seiner Zelle, endet 2 vor seinem "%" (höchstens " 191 "
    // breit, wenigstens halb so breit) und steht mittig in seiner Zeile. Beim Druck passen
    // die festen Zeichen nicht zu den Faktoren, dort gilt die halbe Breite.
    struct Fall {
        int typ;
        Tafelansicht bildschirm, druck;
    } faelle[] = {
        {ft_vierfelder1,
         {{{"10%", 39, 31},
           {"30%", 133, 31},
           {"50%", 87, 55},
           {"%", 111, 31},
           {"%", 63, 79},
           {"A", 12, 30},
           {"B", 12, 54},
           {"C", 43, 5},
           {"D", 91, 5}},
          {85, 36, 28, 16},
          {38, 83, 27, 16}},
         {{{"10%", 542, 310},
           {"30%", 646, 310},
           {"50%", 590, 334},
           {"%", 614, 310},
           {"%", 566, 358},
           {"A", 540, 300},
           {"B", 540, 324},
           {"C", 546, 270},
           {"D", 594, 270}},
          {633, 317, 20, 16},
          {596, 359, 20, 16}}},
        {ft_vierfelder2,
         {{{"10%", 39, 55},
           {"30%", 85, 55},
           {"50%", 85, 79},
           {"%", 63, 31},
           {"%", 161, 31},
           {"A", 12, 30},
           {"B", 12, 54},
           {"C", 43, 5},
           {"D", 91, 5}},
          {38, 36, 27, 16},
          {135, 36, 28, 16}},
         {{{"10%", 542, 334},
           {"30%", 578, 334},
           {"50%", 578, 358},
           {"%", 566, 310},
           {"%", 674, 310},
           {"A", 540, 300},
           {"B", 540, 324},
           {"C", 546, 270},
           {"D", 594, 270}},
          {596, 317, 20, 16},
          {693, 317, 20, 16}}},
    };
    FuerJedeZeile(
        faelle, [](const Fall& f) { return std::to_string(f.typ); },
        [](const Fall& f) {
            FuerBeideAnsichten([&](bool druck) {
                Zeile z(f.typ, "10%", "30%", "50%", 2);
                z.Frage().platz.cy = 6;
                druck ? z.Drucke() : z.Zeichne();
                const Tafelansicht& soll = druck ? f.druck : f.bildschirm;
                EXPECT_EQ(z.Texte(), soll.texte);
                EXPECT_EQ(z.Box1(), soll.box1);
                EXPECT_EQ(z.Box2(), soll.box2);
                EXPECT_EQ(z.Linien().size(), 10u);
            });
        });
}

TEST(Vierfelder, WerteUndFelderInDenRichtigenZellen) {
    // Auf dem Bildschirm, nach den gezeichneten Linien: Zeilen 1 = A (g, B), 2 = B (ng, kB),
    // 3 = Summe; Spalten 1 = C (J, m), 2 = D (nJ, w), 3 = Summe. Die Mitte jedes Werts
    // und jedes Eingabefelds muss in ihrer Zelle liegen.
    struct Fall {
        int typ;
        std::vector<Zelle> texte; // T1, T2, T3 (bei 104 und 105 stehen sie im Text)
        Zelle box1, box2;
    } faelle[] = {
        {ft_vierfelder1, {{1, 1}, {1, 3}, {2, 2}}, {1, 2}, {3, 1}},
        {ft_vierfelder2, {{2, 1}, {2, 2}, {3, 2}}, {1, 1}, {1, 3}},
        {ft_vierfelder3, {}, {1, 1}, {2, 2}},
        {ft_vierfelder4, {}, {2, 1}, {2, 2}},
    };
    for (const auto& f : faelle) {
        const bool geschichte = f.typ >= ft_vierfelder3;
        Zeile z(f.typ, "10%", "30%", "50%", 2);
        z.Frage().platz.cy = geschichte ? 11 : 6;
        z.Frage().fragetext4 = "1000";
        z.Zeichne();
        const auto texte = z.Texte();
        for (std::size_t i = 0; i < f.texte.size(); ++i)
            EXPECT_EQ(ZelleVon(z, texte[i].x + 12, texte[i].y + 8), f.texte[i])
                << f.typ << " T" << i + 1;
        EXPECT_EQ(ZelleVon(z, z.edit1.left + 20, z.edit1.top + 8), f.box1) << f.typ << " Feld 1";
        EXPECT_EQ(ZelleVon(z, z.edit2.left + 20, z.edit2.top + 8), f.box2) << f.typ << " Feld 2";
    }
}

TEST(Vierfelder, GeschichteUnterDerTafel) {
    // H = 11 * 16 = 176; die Tafel nimmt die obere Hälfte (88, beim Druck 88 div 6 = 14),
    // darunter fünf Zeilen im Abstand ch + 2 Einheiten ab y0 + 88 + 5, x = X + P. Kein "%"
    // an den Feldern.
    const int zeilen_y_bildschirm[] = {95, 113, 131, 149, 167};
    const int zeilen_y_druck[] = {374, 402, 430, 458, 486};
    struct Fall {
        int typ;
        std::vector<std::string> zeilen;
        std::vector<TextLage> koepfe_bildschirm, koepfe_druck;
        Feld box1_bildschirm, box2_bildschirm, box1_druck, box2_druck;
    } faelle[] = {
        {ft_vierfelder3,
         {"40% der Schafe im Stall wurden geimpft (g). Es",
          "sind 30% der geimpften und 20% der nicht ge-",
          "impften Schafe Jungtiere (J). Im Stall befinden",
          "sich 1500 Schafe. Trage die beiden gesuchten", "Werte in die Vierfeldertafel ein."},
         {{"g", 12, 28}, {"ng", 9, 50}, {"J", 43, 5}, {"nJ", 91, 5}},
         {{"g", 540, 294}, {"ng", 522, 318}, {"J", 546, 270}, {"nJ", 594, 270}},
         // Feld 1 in Zeile g (oben y0 + H/8 + ch/2), Feld 2 in Zeile ng (y0 + H/4 + ch/2).
         {43, 32, 40, 16},
         {91, 54, 40, 16},
         {546, 286, 40, 16},
         {594, 308, 40, 16}},
        {ft_vierfelder4,
         {"40% der Schüler einer Schule sind weiblich (w).",
          "20% der männlichen (m) Schüler tragen eine Brille",
          "(B) und 30% der Schülerinnen tragen keine Brille",
          "(kB). Die Schule besitzt 1500 Schüler. Trage die",
          "beiden gesuchten Werte in die Vierfeldertafel ein."},
         {{"B", 12, 28}, {"kB", 9, 50}, {"m", 43, 5}, {"w", 91, 5}},
         {{"B", 540, 294}, {"kB", 522, 318}, {"m", 546, 270}, {"w", 594, 270}},
         // Beide Felder nebeneinander in Zeile kB.
         {43, 54, 40, 16},
         {91, 54, 40, 16},
         {546, 308, 40, 16},
         {594, 308, 40, 16}},
    };
    FuerJedeZeile(
        faelle, [](const Fall& f) { return std::to_string(f.typ); },
        [&](const Fall& f) {
            FuerBeideAnsichten([&](bool druck) {
                // So legt der Erzeuger die Werte ab: s, p, q in Prozent und die Gesamtzahl.
                Zeile z(f.typ, "40%", "20%", "30%", 2);
                z.Frage().fragetext4 = "1500";
                z.Frage().platz.cy = 11;
                druck ? z.Drucke() : z.Zeichne();
                std::vector<TextLage> soll;
                for (int i = 0; i < 5; ++i)
                    soll.push_back(druck ? TextLage{f.zeilen[i], 510, zeilen_y_druck[i]}
                                         : TextLage{f.zeilen[i], 7, zeilen_y_bildschirm[i]});
                const auto& koepfe = druck ? f.koepfe_druck : f.koepfe_bildschirm;
                soll.insert(soll.end(), koepfe.begin(), koepfe.end());
                EXPECT_EQ(z.Texte(), soll);
                EXPECT_EQ(z.Box1(), druck ? f.box1_druck : f.box1_bildschirm);
                EXPECT_EQ(z.Box2(), druck ? f.box2_druck : f.box2_bildschirm);
                // Die senkrechten Linien der Tafel enden bei y + h - 4.
                EXPECT_EQ(z.Linien().back().y2, druck ? 6 * (42 + 14 - 4) : 2 + 88 - 4);
            });
        });
}
