// Die Zahl- und Texthelfer des Erzeugers.
#include <gtest/gtest.h>

#include "fragen/text.h"
#include "fragen/zahltext.h"

// The expected signs follow Euclid's algorithm with the truncating % of C++, so the result can be
// negative: (-1, 6) goes to (6, -1), then (-1, 0), and gives -1, while (-4, 6) goes through (6,
// -4) and (-4, 2) to 2.
TEST(Zahltext, GgtMitAbschneidendemRest) {
    struct Fall {
        long long a, b, g;
    } faelle[] = {{0, 0, 0},   {6, 4, 2},  {-1, 6, -1}, {-4, 6, 2},
                  {-3, 6, -3}, {6, -4, 2}, {4, -6, -2}, {7, 0, 7}};
    for (auto f : faelle) EXPECT_EQ(Ggt(f.a, f.b), f.g) << f.a << "," << f.b;
    EXPECT_EQ(Kgv(4, 6), 12);
    EXPECT_EQ(Kgv(3, 7), 21);
}

// Reducing divides both parts by the signed Ggt, which can move the minus into the denominator:
// -3/6 has Ggt -3 and becomes 1/-2, but -4/6 has Ggt 2 and becomes -2/3. BruchOderZahl drops a
// denominator of exactly 1.
TEST(Zahltext, Brueche) {
    struct Fall {
        long long a, b;
        const char *gekuerzt, *oderZahl;
    } faelle[] = {
        {6, 3, "2/1", "2"},      {-3, 3, "-1/1", "-1"},   {-1, 6, "1/-6", "1/-6"},
        {-4, 6, "-2/3", "-2/3"}, {-3, 6, "1/-2", "1/-2"}, {-5, 6, "-5/6", "-5/6"},
        {0, 6, "0/1", "0"},      {14, 6, "7/3", "7/3"},
    };
    for (auto f : faelle) {
        EXPECT_EQ(GekuerzterBruch(f.a, f.b), f.gekuerzt) << f.a << "/" << f.b;
        EXPECT_EQ(BruchOderZahl(f.a, f.b), f.oderZahl) << f.a << "/" << f.b;
    }
    EXPECT_EQ(BruchText(4, 6), "4/6");
    EXPECT_EQ(BruchText(-1, 6), "-1/6");
}

TEST(Zahltext, Vorzeichen) {
    EXPECT_EQ(VorzeichenText(-3), "-");
    EXPECT_EQ(VorzeichenText(0), "");
    EXPECT_EQ(VorzeichenText(5), "+");
    EXPECT_EQ(VorzeichenZahl(-7), "- 7");
    EXPECT_EQ(VorzeichenZahl(0), "");
    EXPECT_EQ(VorzeichenZahl(12), "+ 12");
    // The sign comes from the value of the whole fraction, unlike in GekuerzterBruch, so it stands
    // in front wherever the minus was.
    EXPECT_EQ(VorzeichenBruch(3, -6, true), "- 1/2");
    // The flag decides whether a plus is written; zero counts as positive here, whereas
    // VorzeichenZahl(0) is empty. A minus appears even with false.
    EXPECT_EQ(VorzeichenBruch(0, 5, true), "+ 0");
    EXPECT_EQ(VorzeichenBruch(0, 5, false), "0");
    EXPECT_EQ(VorzeichenBruch(4, 2, false), "2");
    EXPECT_EQ(VorzeichenBruch(-4, -2, true), "+ 2");
    EXPECT_EQ(VorzeichenBruch(-1, 2, false), "- 1/2");
}

TEST(Zahltext, DezimalTexte) {
    EXPECT_EQ(ZweiDezimalText(3.5), "3.50");
    EXPECT_EQ(ZweiDezimalText(-4.0 / 3), "-1.33");
    // A value that rounds to zero loses its minus.
    EXPECT_EQ(ZweiDezimalText(-0.001), "0.00");
    std::string s = "1.5 und 2.25";
    PunktZuKomma(s);
    EXPECT_EQ(s, "1,5 und 2,25");
    std::string ohne = "12";
    PunktZuKomma(ohne);
    EXPECT_EQ(ohne, "12");
    // The separator is state that outlasts the call and affects each later DezimalText.
    SetzeDezimaltrenner(',');
    EXPECT_EQ(DezimalText(0.3), "0,3");
    EXPECT_EQ(DezimalText(1.44), "1,44");
    EXPECT_EQ(DezimalText(6), "6");
    EXPECT_EQ(DezimalText(1.0 / 3), "0,333333333333333");
    // Andere Tests rechnen ihre Sollwerte mit DezimalText aus; diese Fälle halten es fest:
    // Vorzeichen, die Rundung auf 15 Stellen, kein "-0" und kleine Werte ohne Exponent.
    EXPECT_EQ(DezimalText(-0.5), "-0,5");
    EXPECT_EQ(DezimalText(-2), "-2");
    EXPECT_EQ(DezimalText(0.1 + 0.2), "0,3");
    EXPECT_EQ(DezimalText(-0.0), "0");
    EXPECT_EQ(DezimalText(4.0 / 10000), "0,0004");
    EXPECT_EQ(DezimalText(1000000), "1000000");
    SetzeDezimaltrenner('.');
    EXPECT_EQ(DezimalText(1.5), "1.5");
    // Leaves the comma set for tests that run later in the same process.
    SetzeDezimaltrenner(',');
}

TEST(Zahltext, EinheitenUndWarenInTabellenreihenfolge) {
    // Each pair is the expected range and the number returned, in call order. Changing a table's
    // length therefore breaks the script, not just the names.
    SkriptZufall z({{14, 0}, {14, 6}, {14, 13}, {6, 1}, {6, 5}});
    EXPECT_EQ(ZufallsEinheit(z), "Euro");
    EXPECT_EQ(ZufallsEinheit(z), "Yuán");
    EXPECT_EQ(ZufallsEinheit(z), "Liter");
    EXPECT_EQ(ZufallsWare(z), "Liter Öl");
    EXPECT_EQ(ZufallsWare(z), "m³ Sand");
}

TEST(Text, TrimmenUndOrdnernamen) {
    EXPECT_EQ(Trimme(" \t x y \r\n"), "x y");
    EXPECT_EQ(Trimme("\x01\x1f"), "");
    for (const char* gut : {"Max", "Anna Müller", "a..b", ".versteckt"})
        EXPECT_TRUE(NameBleibtImOrdner(gut)) << gut;
    for (const char* schlecht : {"", ".", "..", "../x", "a/b", "a\\b"})
        EXPECT_FALSE(NameBleibtImOrdner(schlecht)) << schlecht;
    // The explicit length keeps the zero byte; a plain literal would end at "a" and be accepted.
    EXPECT_FALSE(NameBleibtImOrdner(std::string("a\0b", 3)));
}

TEST(Text, MusterFuellen) {
    auto wert = [](std::string_view name) { return "<" + std::string(name) + ">"; };
    EXPECT_EQ(FuelleMuster("{a} + {2b} = ", wert), "<a> + <2b> = ");
    EXPECT_EQ(FuelleMuster("ohne", wert), "ohne");
    EXPECT_EQ(FuelleMuster("offen {a", wert), "offen {a"); // ohne "}" bleibt der Text
    EXPECT_EQ(FestText(0.12, 4), "0.1200");
}

TEST(Zahltext, SkriptZufallPrueftBereichUndEnde) {
    SkriptZufall z({{10, 3}});
    // The wrong range throws without using up the entry, so the next call still gets 3; after that
    // the script is empty.
    EXPECT_THROW(z.Random(9), SkriptZufall::SkriptFehler);
    EXPECT_EQ(z.Random(10), 3);
    EXPECT_THROW(z.Random(10), SkriptZufall::SkriptFehler);
    UhrZufall u(7);
    for (int i = 0; i < 1000; ++i) {
        int r = u.Random(5);
        EXPECT_TRUE(r >= 0 && r < 5);
    }
}
