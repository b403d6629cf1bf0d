// Die Layouts der Typen 0 bis 73 und das Standardlayout auf dem Bildschirm: Lage der
// Texte, Linien und Felder auf der mitschreibenden Fläche (Zeichen 8 x 16), die Zelle
// bei (0, 0), also x0 = y0 = 2.
#include <gtest/gtest.h>

#include "zeichnen/rahmen.h"
#include "zeichnen_testhilfe.h"

namespace {

// texte holds what the row writes, in drawing order. The input fields stay empty in these rows, so
// no field content appears in it.
struct Fall {
    const char* name;
    int typ;
    const char *t1, *t2, *t3;
    int anzahl;
    std::vector<TextLage> texte; // ohne Bruchteile, die prüft BruecheImSatz
    Feld box1;
    Feld box2; // nur bei zwei Feldern
};

} // namespace

// Texts and fields are chained by their widths. In C, "12 - " starts at 8 and is 40 wide, the
// field follows at 8 + 40 + 6 = 54, and the next text reaches 4 pixels into it: 54 + 40 - 4 = 90.
// Widths count characters, so "€" and "²" take 8 each. Even an empty text is recorded, and the
// field behind it stands at 6 + 0 + 8 = 14.
TEST(Layouts, EineZeileTextUndFeld) {
    // Zeichen 8 breit: " 999 " = 40, " 9999 " = 48; Texte bei y0 + 2 = 4, Felder bei 10.
    // clang-format off
    const Fall faelle[] = {
        {"A add1v", ft_add1v, "5 + 7 = ", "", "", 1, {{"5 + 7 = ", 8, 4}}, {78, 10, 40, 16}, {}},
        {"B add1vu", ft_add1vu, " = 2 + 2", "", "", 1, {{" = 2 + 2", 46, 4}}, {10, 10, 40, 16}, {}},
        {"B sub2ru", ft_sub2ru, " - 5 = 7", "", "", 1, {{" - 5 = 7", 46, 4}}, {10, 10, 40, 16}, {}},
        {"C sub1ru", ft_sub1ru, "12 - ", " = 7", "", 1,
         {{"12 - ", 8, 4}, {" = 7", 90, 4}}, {54, 10, 40, 16}, {}},
        {"C div1ru", ft_div1ru, "12 : ", " = 3", "", 1,
         {{"12 : ", 8, 4}, {" = 3", 90, 4}}, {54, 10, 40, 16}, {}},
        {"H ganzzadd1v", ft_ganzzadd1v, "(-3) + (+5) = ", "", "", 1,
         {{"(-3) + (+5) = (", 8, 4}, {")", 172, 4}}, {136, 10, 40, 16}, {}},
        {"H ganzzdiv1r", ft_ganzzdiv1r, "2 = ", "", "", 1,
         {{"2 = (", 8, 4}, {")", 92, 4}}, {56, 10, 40, 16}, {}},
        {"I ganzzadd1vu", ft_ganzzadd1vu, " + (+5) = 2", "", "", 1,
         {{"(", 4, 4}, {") + (+5) = 2", 54, 4}}, {18, 10, 40, 16}, {}},
        {"I ganzzdiv1vu", ft_ganzzdiv1vu, " : (-2) = 4", "", "", 1,
         {{"(", 4, 4}, {") : (-2) = 4", 54, 4}}, {18, 10, 40, 16}, {}},
        {"J ganzzsub1ru", ft_ganzzsub1ru, "(-3) - ", " = 2", "", 1,
         {{"(-3) - (", 8, 4}, {") = 2", 116, 4}}, {80, 10, 40, 16}, {}},
        // Standard: T2 zwei Pixel in das Feld hinein, das zweite Feld 7 hinter T2.
        {"Standard proz1v", ft_proz1v, "10 % von 50 € = ", " €", "", 1,
         {{"10 % von 50 € = ", 6, 4}, {" €", 180, 4}}, {142, 10, 40, 16}, {}},
        {"Standard zwei Felder", ft_binform1v, "(a+b)² = ", "a² + ", "b + b²", 2,
         {{"(a+b)² = ", 6, 4}, {"a² + ", 124, 4}, {"b + b²", 213, 4}}, {86, 10, 40, 16},
         {173, 10, 40, 16}},
        // Typen ohne eigene Figur stehen im Standardlayout.
        {"Standard aequiv1", ft_aequiv1, "c = ", " cm", "", 1,
         {{"c = ", 6, 4}, {" cm", 84, 4}}, {46, 10, 40, 16}, {}},
        {"Standard keiner", ft_keiner, "", "", "", 1, {{"", 6, 4}, {"", 52, 4}}, {14, 10, 40, 16}, {}},
    };
    // clang-format on
    for (const auto& f : faelle) {
        Zeile z(f.typ, f.t1, f.t2, f.t3, f.anzahl);
        z.Zeichne();
        EXPECT_EQ(z.Texte(), f.texte) << f.name;
        EXPECT_EQ(z.Box1(), f.box1) << f.name;
        // Rows with one field leave box2 empty in the table, so there is nothing to compare.
        if (f.anzahl == 2) {
            EXPECT_EQ(z.Box2(), f.box2) << f.name;
        }
        EXPECT_TRUE(z.Linien().empty()) << f.name;
    }
}

// The layout arrives at 10 + 14 + 64 = 88 and 110, and the shift by 5 gives 83 and 105. The frame
// leaves 2 pixels on the left and top but 1 on the right and bottom: 83 + 40 + 1 = 124 and 105 +
// 16 + 1 = 122.
TEST(Layouts, FeldHintergrundUmDasEingabefeld) {
    // add1v in einer Zelle bei (10, 100): Text 8 rechts und 4 unter der Kante, Feld
    // 14 + Textbreite rechts; das Eingabefeld selbst steht 5 Pixel links und darüber.
    Zeile z(ft_add1v, "5 + 7 = ");
    z.edit1.text = "12";
    z.Zeichne({10, 100, 600, 130});
    // The task text is written first and the field's content last; front() here and back() below
    // rely on that.
    EXPECT_EQ(z.Texte().front(), (TextLage{"5 + 7 = ", 18, 104}));
    EXPECT_EQ((Feld{z.edit1.left, z.edit1.top, z.edit1.width, z.edit1.height}),
              (Feld{83, 105, 40, 16}));
    const auto rechtecke = z.a.Alle(B::rechteck);
    ASSERT_EQ(rechtecke.size(), 1u);
    const auto& r = rechtecke[0];
    EXPECT_EQ((Linie{r.x1, r.y1, r.x2, r.y2}), (Linie{81, 103, 124, 122}));
    EXPECT_EQ(r.pinsel, farben::Geldgruen);
    EXPECT_EQ(r.stift, farben::Schwarz);
    // Der Text des Felds mittig im Hintergrund: 88 + (40 - 12 - 16) div 2, 110 - 6.
    EXPECT_EQ(z.Texte().back(), (TextLage{"12", 94, 104}));
    EXPECT_EQ(z.lage.faktorx, 1);
    EXPECT_EQ(z.a.Stiftfarbe(), farben::Schwarz);
}

// A field holding nothing but blanks gets no text, yet its frame stays. Otherwise blanks count
// when centring: " 5" is 16 wide and starts at 78 + (40 - 12 - 16) div 2 = 84, "-12" is 24 wide
// and starts at 80.
TEST(Layouts, FeldtextLeerBlankOderMitFuehrendemBlank) {
    struct Fall {
        const char* text;
        std::vector<TextLage> feldtext;
    } faelle[] = {{"", {}}, {"   ", {}}, {" 5", {{" 5", 84, 4}}}, {"-12", {{"-12", 80, 4}}}};
    for (const auto& f : faelle) {
        Zeile z(ft_add1v, "5 + 7 = ");
        z.edit1.text = f.text;
        z.Zeichne();
        auto texte = z.Texte();
        texte.erase(texte.begin());
        EXPECT_EQ(texte, f.feldtext) << "\"" << f.text << "\"";
        EXPECT_EQ(z.a.Alle(B::rechteck).size(), 1u);
    }
}

TEST(Layouts, ZweitesFeldNurBeiZweiFeldern) {
    Zeile eins(ft_proz1v, "a", "b");
    // The 300 is a marker away from the places used in this row and must be set before drawing; if
    // it is still there afterwards, nothing has moved the field.
    eins.edit2.SetzeRechteck(300, 300, 10, 10);
    eins.Zeichne();
    EXPECT_EQ(eins.a.Alle(B::rechteck).size(), 1u);
    // Das Layout fasst das zweite Feld nicht an.
    EXPECT_EQ(eins.edit2.left, 300);

    Zeile drei(ft_proz1v, "a", "b", "c", 3);
    drei.Zeichne();
    EXPECT_TRUE(drei.Texte().empty()) << "weder ein noch zwei Felder: nichts zu setzen";
}

// Fractions are placed by their centre: the first at 2 + 14 = 16, so "1" starts at 12. In type E "
// = " fills 101 to 125. "14/6" begins 6 behind it at 131, while "-1/6" begins 12 further on at
// 143, and its minus fills 133 to 140 in the gap.
TEST(Layouts, BruecheImSatz) {
    struct Teil {
        std::vector<TextLage> texte;
        std::vector<Linie> linien;
        Feld box1, box2;
    };
    struct BruchFall {
        const char* name;
        int typ;
        const char *t1, *t2;
        int anzahl;
        Teil soll;
    } faelle[] = {
        // D: erster Bruch um x0 + 14, Operator bei 12 + cw, zweiter um p = 52,
        // "=" bei p + cw, Feld bei p + cw + cw div 2 + 24 = 88, oben y0 + 7 + ch div 2.
        {"D bruchadd1v",
         ft_bruchadd1v,
         "1/2",
         "3/4",
         1,
         {{{"1", 12, 3},
           {"2", 12, 20},
           {" + ", 22, 10},
           {"3", 48, 3},
           {"4", 48, 20},
           {"=", 60, 10}},
          {{12, 19, 20, 19}, {48, 19, 56, 19}},
          {88, 17, 48, 16},
          {}}},
        {"D bruchmult1v",
         ft_bruchmult1v,
         "1/2",
         "3/4",
         1,
         {{{"1", 12, 3},
           {"2", 12, 20},
           {" · ", 22, 10},
           {"3", 48, 3},
           {"4", 48, 20},
           {"=", 60, 10}},
          {{12, 19, 20, 19}, {48, 19, 56, 19}},
          {88, 17, 48, 16},
          {}}},
        // E: Feld an p = 52, " = " dahinter, das Minus vor dem Ergebnisbruch bekommt Platz.
        {"E bruchsub1r",
         ft_bruchsub1r,
         "1/2",
         "-1/6",
         1,
         {{{"1", 12, 3},
           {"2", 12, 20},
           {" - ", 22, 10},
           {" = ", 101, 10},
           {"1", 143, 3},
           {"6", 143, 20}},
          {{12, 19, 20, 19}, {143, 19, 151, 19}, {133, 19, 140, 19}},
          {52, 17, 48, 16},
          {}}},
        {"E bruchadd1r",
         ft_bruchadd1r,
         "1/2",
         "14/6",
         1,
         {{{"1", 12, 3},
           {"2", 12, 20},
           {" + ", 22, 10},
           {" = ", 101, 10},
           {"14", 131, 3},
           {"6", 135, 20}},
          {{12, 19, 20, 19}, {131, 19, 147, 19}},
          {52, 17, 48, 16},
          {}}},
        // F: 3 1/2 = Feld über Feld.
        {"F gembruchv",
         ft_gembruchv,
         "3",
         "1/2",
         1,
         {{{"3", 2, 18}, {"1", 16, 10}, {"2", 16, 27}, {" =  ", 28, 18}},
          {{16, 26, 24, 26}, {60, 26, 92, 26}},
          {64, 10, 32, 16},
          {64, 34, 32, 16}}},
        // G: 7/2 = Feld und Feld über 2.
        {"G gembruchr",
         ft_gembruchr,
         "7/2",
         "2",
         2,
         {{{"7", 10, 2}, {"2", 10, 19}, {" = ", 22, 10}, {"2", 110, 22}},
          {{10, 18, 18, 18}, {98, 20, 130, 20}},
          {62, 14, 32, 16},
          {102, 6, 32, 16}}},
    };
    for (const auto& f : faelle) {
        Zeile z(f.typ, f.t1, f.t2, "", f.anzahl);
        z.Zeichne();
        EXPECT_EQ(z.Texte(), f.soll.texte) << f.name;
        // Strokes are compared in drawing order: fractions from left to right, a minus right after
        // the stroke of its own fraction. In type G the stroke below the field runs from 98 to
        // 130, and the "2" is centred under it on 114.
        EXPECT_EQ(z.Linien(), f.soll.linien) << f.name;
        EXPECT_EQ(z.Box1(), f.soll.box1) << f.name;
        if (f.anzahl == 2) {
            EXPECT_EQ(z.Box2(), f.soll.box2) << f.name;
        }
    }
}

// The first text is split behind the colon, and the blanks before "P(" stay with the second row.
// There "  P(" runs from 10 to 42, the first field follows at 50, and "|" stands at 50 + 38 = 88.
TEST(Layouts, GeradeUeberZweiZeilen) {
    Zeile z(ft_gerade1r, "Auf einer Geraden liegen die Punkte:  P(", "|", ")", 2);
    z.Zeichne();
    // Zweite Zeile bei y0 + ch + 1 = 19; Texte dort bei 21, Felder bei 27.
    EXPECT_EQ(z.Texte(), (std::vector<TextLage>{{"Auf einer Geraden liegen die Punkte:", 6, 4},
                                                {"  P(", 10, 21},
                                                {"|", 88, 21},
                                                {")", 143, 21}}));
    EXPECT_EQ(z.Box1(), (Feld{50, 27, 40, 16}));
    EXPECT_EQ(z.Box2(), (Feld{105, 27, 40, 16}));
    EXPECT_EQ(z.a.Alle(B::rechteck).size(), 2u);
}

// Stacking needs both a suitable type and a slash in the answer. ft_gembruchv keeps "7/2" in one
// row in spite of the slash, and the "2" of a fraction type is written as plain text, since
// ZeichneBruchText draws nothing without a slash. The second stroke of "-1/6" is its minus.
TEST(Layouts, LoesungsspalteStapeltNurBrueche) {
    struct Fall {
        int typ;
        const char* ausgabe;
        std::vector<std::string> texte;
        std::size_t linien;
    } faelle[] = {
        {ft_bruchadd1v, "3/4", {"3", "4"}, 1},
        {ft_verhgleich2, "-1/6", {"1", "6"}, 2},
        {ft_gembruchv, "7/2", {"7/2"}, 0},
        {ft_add1v, "12", {"12"}, 0},
        // Ein ganzes Ergebnis eines Bruchtyps bleibt sichtbar.
        {ft_bruchdiv1v, "2", {"2"}, 0},
    };
    for (const auto& f : faelle) {
        Aufzeichnung a;
        // Starts with factor 3, so that the check for factor 1 at the end shows that
        // ZeichneLoesung sets the scale itself.
        Zeichenlage lage{3, 3, 0, {}};
        TFrage frage;
        frage.fragetyp = TFrageTyp(f.typ);
        frage.ausgabetext = f.ausgabe;
        ZeichneLoesung(a, lage, Rechteck{100, 20, 200, 40}, frage, 1, false);
        std::vector<std::string> texte;
        for (const auto& b : a.Alle(B::text)) texte.push_back(b.inhalt);
        EXPECT_EQ(texte, f.texte) << f.ausgabe;
        EXPECT_EQ(a.Alle(B::linie).size(), f.linien) << f.ausgabe;
        EXPECT_EQ(lage.faktorx, 1);
    }
    // Text mittig: (100 - 16) div 2 + 100 + 2.
    Aufzeichnung a;
    Zeichenlage lage;
    TFrage frage;
    frage.ausgabetext = "12";
    ZeichneLoesung(a, lage, Rechteck{100, 20, 200, 40}, frage, 1, false);
    EXPECT_EQ(a.befehle[0].x1, 144);
    EXPECT_EQ(a.befehle[0].y1, 22);
}

// LayoutVon returns a function pointer, so comparing addresses tells which routine a type gets
// without drawing anything. The second list merely asks for something other than the standard
// layout, not for a particular figure.
TEST(Layouts, VerteilungRundenUndZahlen) {
    // Diese Typen haben keine eigene Figur und stehen in einer Zeile.
    for (int t :
         {58, 59, 60, 61, 64, 73, 79, 80, 81, 82, 107, 109, 113, 122, 176, 180, 183, 201, 255})
        EXPECT_EQ(LayoutVon(t), &ZeichneStandardLayout) << t;
    for (int t : {0,   32,  42,  62,  74,  78,  83,  86,  87,  96,  97,  105,
                  106, 108, 110, 141, 142, 153, 154, 165, 166, 175, 184, 200})
        EXPECT_NE(LayoutVon(t), &ZeichneStandardLayout) << t;

    // Hälften zur geraden Nachbarzahl.
    const std::pair<double, long long> runden[] = {{2.5, 2},
                                                   {3.5, 4},
                                                   {-0.5, 0},
                                                   {-1.5, -2},
                                                   {-2.5, -2},
                                                   {0.49, 0},
                                                   {1e10 + 0.5, 10000000000LL}};
    // 1e10 + 0.5 is exact as a double but too large for 32 bits, so that row checks the long long
    // result together with the rule for halves.
    for (auto [wert, soll] : runden) EXPECT_EQ(Rund(wert), soll) << wert;

    // Comma and point both serve as the decimal mark, and blanks around the number are ignored.
    // Text that is no number gives 0, so a caller that divides by the result has to deal with zero
    // first.
    const std::pair<const char*, double> zahlen[] = {
        {"0,3", 0.3}, {"0.4", 0.4}, {" 12 ", 12}, {"-2,5", -2.5}, {"+7", 7}, {"x", 0}, {"", 0}};
    for (auto [text, soll] : zahlen) EXPECT_DOUBLE_EQ(TextZahl(text), soll) << text;
}
