// Funktionsgraphen der Potenz-, Sinus- und Exponentialfunktionen: Gitter, Textspalte und
// Felder auf der mitschreibenden Fläche (Zeichen 8 x 16, Zelle bei (0, 0), x0 = y0 = 2), der
// Verlauf der Kurve an Polen und Rändern und jeder Typ 10.000-mal durch eine prüfende Fläche.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include "fragen/erzeugen.h"
#include "fragen/katalog.h"
#include "zeichnen/rahmen.h"
#include "zeichnen_testhilfe.h"

namespace {

// Gitterlinien und Achsen kommen vor der Kurve: 2 (Q - 1) gepunktete Linien und sechs
// Achsenstriche. Alles danach ist Kurve; die Texte und Felder zeichnen keine Linien.
std::vector<Linie> Kurve(const Zeile& z, int Q) {
    const auto alle = z.Linien();
    const std::size_t achsen = 2 * (Q - 1) + 6;
    if (alle.size() < achsen) return {};
    return {alle.begin() + achsen, alle.end()};
}

// Die Texte nach den vier Achsenbeschriftungen.
std::vector<TextLage> Textspalte(const Zeile& z) {
    auto t = z.Texte();
    t.erase(t.begin(), t.begin() + std::min<std::size_t>(4, t.size()));
    return t;
}

Zeile Graph(int typ, const char* t1, const char* t2 = "") {
    const bool zwei = typ == ft_sinfkt5 || typ == ft_sinfkt6 || typ == ft_expfkt4 ||
                      (typ >= ft_potenzfkt5 && typ <= ft_potenzfkt12);
    Zeile z(typ, t1, t2, "", zwei ? 2 : 1);
    z.Frage().platz.cy = 11;
    return z;
}

// Eine große Schrift (Zeichen 160 hoch): eine Zelle ist dann 220 (Potenz) oder 176 Pixel breit,
// ein Schritt von 0,01 also gut zwei Pixel, und jeder Abtastpunkt hat seine eigene Spalte.
Zeile GrossGezeichnet(int typ, const char* t1, const char* t2 = "") {
    Zeile z = Graph(typ, t1, t2);
    z.a.zeichenhoehe = 160;
    z.Zeichne({0, 0, 3000, 1800});
    return z;
}

bool EndetBei(const std::vector<Linie>& kurve, int x) {
    return std::any_of(kurve.begin(), kurve.end(), [x](const Linie& l) { return l.x2 == x; });
}

} // namespace

TEST(Graphen, GitterTextspalteUndFelderAufDemBildschirm) {
    // H = 11 * 16 = 176: S = 22 (Q = 8) oder 17 (Q = 10); die Achsen liegen R Zellen unter
    // y0 = 2 und das Gitter beginnt bei x0 + 5 = 7. Formelzeile bei y0 + 4h = 66.
    struct Fall {
        const char* name;
        int typ;
        const char *t1, *t2;
        int S, breite, luecke; // Zellseite, Gitterbreite, Textspalte rechts vom Gitter
        std::vector<TextLage> texte;
        Feld box1, box2;
    };
    const std::vector<TextLage> potenz = {
        {"Der Graph gehört", 188, 18}, {"zur Potenzfunktion", 188, 34}, {"f mit:", 188, 50}};
    auto sinus = [](const char* dritte, std::vector<TextLage> formel) {
        std::vector<TextLage> t = {
            {"Der Graph gehört", 182, 18}, {"zur Sinusfunktion f", 182, 34}, {dritte, 182, 50}};
        t.insert(t.end(), formel.begin(), formel.end());
        return t;
    };
    auto exp = [](std::vector<TextLage> formel) {
        std::vector<TextLage> t = {{"Der Graph gehört", 180, 2},
                                   {"zur Exponential-", 180, 18},
                                   {"funktion f mit:", 180, 34},
                                   {"f(x) = ", 180, 66}};
        t.insert(t.end(), formel.begin(), formel.end());
        return t;
    };
    auto mit = [](std::vector<TextLage> a, std::vector<TextLage> b) {
        a.insert(a.end(), b.begin(), b.end());
        return a;
    };
    // clang-format off
    const Fall faelle[] = {
        // Die Formel beginnt hinter "f mit:" (188 + 48 + 5 + 2), das Feld 2 hinter X(Z2), hochgestellt.
        // ")" und "+" stehen hinter dem ersten Feld (Z2 = Z1 + (d/2 + 40) bzw. (6d/10 + 40)), das
        // zweite Feld 18d/10 bzw. 21d/10 dahinter.
        {"x^n", ft_potenzfkt1, "2", "", 22, 176, 5, mit(potenz, {{"f(x) = x", 241, 66}}),
         {314, 62, 40, 16}, {}},
        {"(x+s)^n", ft_potenzfkt5, "4", "-2", 22, 176, 5,
         mit(potenz, {{"f(x) = (x + ", 188, 66}, {")", 330, 66}}), {290, 70, 40, 16}, {344, 62, 40, 16}},
        {"x^n+s", ft_potenzfkt9, "3", "1", 22, 176, 5,
         mit(potenz, {{"f(x) = x", 188, 66}, {"+", 300, 66}}), {260, 64, 40, 16}, {316, 70, 40, 16}},
        {"a sin x", ft_sinfkt1, "3", "", 17, 170, 5,
         sinus("mit:", {{"f(x) = ", 182, 66}, {"· sin(x)", 282, 66}}), {244, 70, 40, 16}, {}},
        {"sin x + d", ft_sinfkt2, "-3", "", 17, 170, 5,
         sinus("mit:", {{"f(x) = sin(x) + ", 182, 66}}), {316, 70, 40, 16}, {}},
        {"sin(x - c)", ft_sinfkt3, "2", "", 17, 170, 5,
         sinus("mit:", {{"f(x) = sin(x - ", 182, 66}, {")", 346, 66}}), {308, 70, 40, 16}, {}},
        {"sin(b x)", ft_sinfkt4, "3", "", 17, 170, 5,
         sinus("mit:", {{"f(x) = sin( ", 182, 66}, {"· x )", 320, 66}}), {282, 70, 40, 16}, {}},
        {"a sin(b x)", ft_sinfkt5, "3", "4", 17, 170, 5,
         sinus("mit f(x) =", {{"· sin( ", 230, 66}, {"· x)", 328, 66}}), {190, 74, 40, 16},
         {290, 74, 40, 16}},
        {"sin(b(x - c))", ft_sinfkt6, "2", "-1", 17, 170, 5,
         sinus("mit f(x) =", {{" sin(", 182, 66}, {"· (x - ", 270, 66}, {"))", 368, 66}}),
         {230, 74, 40, 16}, {330, 74, 40, 16}},
        // Das hochgestellte "x" steht 16 div 3 = 5 über der Formelzeile.
        {"a 2^x", ft_expfkt1, "8", "", 17, 170, 3, exp({{"· 2", 280, 66}, {"x", 308, 61}}),
         {242, 70, 40, 16}, {}},
        {"g^x", ft_expfkt2, "-3", "", 17, 170, 3, exp({{"x", 278, 61}}), {240, 70, 40, 16}, {}},
        {"a 3^x", ft_expfkt3, "2", "", 17, 170, 3, exp({{"· 3", 278, 66}, {"x", 304, 61}}),
         {240, 70, 40, 16}, {}},
        // Der Vorschub hinter " + " misst "x + ": 284 + 32 + 2.
        {"g^x + c", ft_expfkt4, "2", "-3", 17, 170, 3, exp({{"x", 278, 61}, {" + ", 286, 66}}),
         {240, 70, 40, 16}, {320, 70, 40, 16}},
    };
    // clang-format on
    FuerJedeZeile(faelle, [](const Fall& f) {
        Zeile z = Graph(f.typ, f.t1, f.t2);
        z.Zeichne({0, 0, 600, 184});
        const int Q = f.breite / f.S, R = Q / 2;
        const auto linien = z.Linien();
        ASSERT_GT(linien.size(), std::size_t(2 * (Q - 1)));
        // Die x-Achse: erste Linie nach dem Gitter, von x0 + 5 über Q Zellen, R Zellen unter y0.
        EXPECT_EQ(linien[2 * (Q - 1)], (Linie{7, 2 + R * f.S, 7 + f.breite, 2 + R * f.S}));
        const auto texte = Textspalte(z);
        EXPECT_EQ(texte, f.texte);
        ASSERT_FALSE(texte.empty());
        EXPECT_EQ(texte.front().x - (7 + f.breite), f.luecke);
        EXPECT_EQ(z.Box1(), f.box1);
        if (f.box2.width) {
            EXPECT_EQ(z.Box2(), f.box2);
        }
    });
}

TEST(Graphen, DruckMitFaktorenSechs) {
    // Seite 4800 x 6600: x0 = 80, y0 = 256, h = 16 bleibt in Gerätepixeln. S = (176 div Q) div 6,
    // U = 256 div 6 = 42. Logische Abstände wachsen mit 6, die in h und d gerechneten nicht.
    {
        // Q = 8, S = 3: Gitter ab skalx(85) = 510, x-Achse bei skaly(42 + 12) = 324.
        // Z0 = 34, Z1 = 34 + 48 div 6 + 5 = 47, Z2 = 47 + 64 div 6 + 7 = 64.
        Zeile z = Graph(ft_potenzfkt1, "2");
        z.Drucke();
        EXPECT_EQ(z.Linien()[14], (Linie{510, 324, 654, 324}));
        EXPECT_EQ(Textspalte(z), (std::vector<TextLage>{{"Der Graph gehört", 684, 272},
                                                        {"zur Potenzfunktion", 684, 288},
                                                        {"f mit:", 684, 304},
                                                        {"f(x) = x", 762, 320}}));
        EXPECT_EQ(z.Box1(), (Feld{866, 316, 40, 16}));
    }
    {
        // Q = 10, S = 2: Z0 = 28, Z1 = 28 + 56 div 6 + 4 = 41, Z2 = 41 + 40 div 6 - 2 = 45,
        // Z3 = 45 + 8 div 6 = 46, Z4 = 46 + 32 div 6 + 2 = 53.
        Zeile z = Graph(ft_expfkt4, "-2", "3");
        z.Drucke();
        EXPECT_EQ(z.Linien()[18], (Linie{510, 6 * (42 + 10), 6 * (85 + 20), 6 * (42 + 10)}));
        EXPECT_EQ(Textspalte(z), (std::vector<TextLage>{{"Der Graph gehört", 648, 256},
                                                        {"zur Exponential-", 648, 272},
                                                        {"funktion f mit:", 648, 288},
                                                        {"f(x) = ", 648, 320},
                                                        {"x", 750, 315},
                                                        {" + ", 756, 320}}));
        EXPECT_EQ(z.Box1(), (Feld{726, 324, 40, 16}));
        EXPECT_EQ(z.Box2(), (Feld{798, 324, 40, 16}));
    }
}

TEST(Graphen, KurveAnNullstelleRandUndPol) {
    // Zeichen 160 hoch: H = 1760, Potenz S = 220, Abszisse p(x) = round((x + 4) 220 + 7),
    // Ordinate y = 2 - round((V/100 - 4) 220); oberer Rand U = 2.
    {
        // x^2: x = 0 fehlt, (-0,01 | 0) und (0,01 | 0) sind eine Strecke. f(+-2) = 4 liegt genau
        // auf dem oberen Rand und hebt nur den Stift: die Kurve beginnt dort und endet bei 1,99.
        const auto k = Kurve(GrossGezeichnet(ft_potenzfkt1, "2"), 8);
        ASSERT_EQ(k.size(), 398u);
        EXPECT_NE(std::find(k.begin(), k.end(), Linie{885, 882, 889, 882}), k.end());
        EXPECT_FALSE(EndetBei(k, 887));
        EXPECT_EQ(k.front(), (Linie{447, 2, 449, 11}));
        EXPECT_EQ(k.back().x2, 1325);
        for (const auto& l : k) EXPECT_GT(l.y2, 2);
    }
    {
        // x^-2: jeder Punkt mit |x| <= 0,5 liegt auf oder über dem Rand (Spalten 777 bis 997)
        // und bewegt nur den Stift. Der linke Ast endet bei x = -0,51 (f = 3,84), der rechte
        // beginnt mit der Strecke vom Rand bei 0,5 nach 0,51.
        const auto k = Kurve(GrossGezeichnet(ft_potenzfkt3, "-2"), 8);
        for (const auto& l : k) EXPECT_FALSE(l.x2 >= 777 && l.x2 <= 997) << l.x2;
        const auto rechts = std::find(k.begin(), k.end(), Linie{997, 2, 999, 37});
        ASSERT_NE(rechts, k.end());
        ASSERT_NE(rechts, k.begin());
        EXPECT_EQ((rechts - 1)->x2, 775);
        EXPECT_EQ((rechts - 1)->y2, 37);
    }
    {
        // (x - 2)^-1: x = 2 (Spalte 1327) fehlt, x = 0 mit f = -0,5 ist gezeichnet.
        const auto k = Kurve(GrossGezeichnet(ft_potenzfkt8, "-1", "2"), 8);
        EXPECT_FALSE(EndetBei(k, 1327));
        EXPECT_NE(std::find(k.begin(), k.end(), Linie{885, 992, 887, 992}), k.end());
        EXPECT_NE(std::find(k.begin(), k.end(), Linie{887, 992, 889, 992}), k.end());
    }
    {
        // 2^x * 4 (a = 8), Q = 10, S = 176: f(0,32) = 4,993 liegt noch im Gitter, f(0,33) = 5,03
        // darüber; nach x = 0,32 wird nichts mehr gezeichnet.
        const auto k = Kurve(GrossGezeichnet(ft_expfkt1, "8"), 10);
        ASSERT_FALSE(k.empty());
        EXPECT_EQ(k.back().x2, 943); // round(5,32 * 176 + 7)
        EXPECT_EQ(k.back().y2, 4);
    }
}

TEST(Graphen, KeineStreckeUeberEinenPol) {
    // Jeder negative Exponent mit jeder Verschiebung: keine gezeichnete Strecke reicht über die
    // Spalte des Pols oder berührt sie, und auf beiden Seiten gibt es Kurve. Mit Zeichen 160
    // hoch liegt der Pol 2,2 Pixel neben den Nachbarpunkten, eine Brücke fiele auf.
    struct Fall {
        int typ;
        std::string n, t2;
        int pol; // x des Pols
    };
    std::vector<Fall> faelle;
    for (const char* n : {"-1", "-2", "-3", "-4"}) {
        const bool ungerade = n[1] == '1' || n[1] == '3';
        faelle.push_back({ungerade ? ft_potenzfkt4 : ft_potenzfkt3, n, "", 0}); // x^n
        for (int s : {-2, -1, 1, 2}) {
            const std::string t2 = std::to_string(s);
            faelle.push_back({ungerade ? ft_potenzfkt8 : ft_potenzfkt7, n, t2, s});   // (x - s)^n
            faelle.push_back({ungerade ? ft_potenzfkt12 : ft_potenzfkt11, n, t2, 0}); // x^n + s
        }
    }
    for (const auto& f : faelle) {
        SCOPED_TRACE(TypCode(f.typ) + " n = " + f.n + " T2 = " + f.t2);
        const auto k = Kurve(GrossGezeichnet(f.typ, f.n.c_str(), f.t2.c_str()), 8);
        const int pol = static_cast<int>(Rund((f.pol + 4) * 220.0 + 7));
        int links = 0, rechts = 0;
        for (const auto& l : k) {
            EXPECT_FALSE(std::min(l.x1, l.x2) <= pol && pol <= std::max(l.x1, l.x2))
                << l.x1 << " .. " << l.x2 << " über " << pol;
            (l.x2 < pol ? links : rechts)++;
        }
        EXPECT_GT(links, 0);
        EXPECT_GT(rechts, 0);
    }
}

TEST(Graphen, ParameterMitKommaOderPunkt) {
    // Die Texte werden als Zahlen gelesen, mit Dezimalkomma wie mit -punkt.
    const auto ganz = Kurve(GrossGezeichnet(ft_sinfkt1, "3"), 10);
    EXPECT_EQ(Kurve(GrossGezeichnet(ft_sinfkt1, "3,0"), 10), ganz);
    EXPECT_EQ(Kurve(GrossGezeichnet(ft_sinfkt1, "3.0"), 10), ganz);
    EXPECT_NE(Kurve(GrossGezeichnet(ft_sinfkt1, "2"), 10), ganz);
}

namespace {

// Eine Fläche, die nichts speichert: sie zählt die Stiftzüge und merkt sich, ob eine Strecke
// die Spalten des Gitters oder den Block verlässt. Zeichen haben feste Maße.
class PruefFlaeche : public Leinwand {
  public:
    int zeichenbreite = 8, zeichenhoehe = 16;
    int seitenbreite = DruckseiteBreite, seitenhoehe = DruckseiteHoehe;
    // Erlaubt für jede Strecke: beide Enden in den Spalten links..rechts, das Ende in oben..unten.
    int links = 0, rechts = 0, oben = 0, unten = 0;
    long long zuege = 0, draussen = 0;

    void TextOut(int, int, const std::string&) override {}
    Textgroesse TextGroesse(const std::string& text) override {
        int n = 0;
        for (unsigned char c : text)
            if ((c & 0xC0) != 0x80) ++n;
        return {n * zeichenbreite, zeichenhoehe};
    }
    void MoveTo(int x, int y) override {
        ++zuege;
        x_ = x;
        y_ = y;
    }
    void LineTo(int x, int y) override {
        ++zuege;
        if (x_ < links || x_ > rechts || x < links || x > rechts || y < oben || y > unten)
            ++draussen;
        x_ = x;
        y_ = y;
    }
    // Linienzüge, Ellipsen und Bögen gehören nicht in diese Figuren.
    void Polyline(const std::vector<Punkt>&) override { ++draussen; }
    void Ellipse(int, int, int, int) override { ++draussen; }
    void Arc(int, int, int, int, int, int, int, int) override { ++draussen; }
    void Rectangle(int, int, int, int) override {}
    void FillRect(int, int, int, int) override {}
    void SetzeStiftfarbe(Farbe f) override { stift_ = f; }
    Farbe Stiftfarbe() const override { return stift_; }
    void SetzeStiftbreite(int b) override { breite_ = b; }
    int Stiftbreite() const override { return breite_; }
    void SetzeStiftart(Stiftart a) override { art_ = a; }
    Stiftart StiftartJetzt() const override { return art_; }
    void SetzePinselfarbe(Farbe f) override { pinsel_ = f; }
    Farbe Pinselfarbe() const override { return pinsel_; }
    void SetzeSchriftname(const std::string&) override {}
    std::string Schriftname() const override { return "Arial"; }
    void SetzeSchriftgroesse(int p) override { groesse_ = p; }
    int Schriftgroesse() const override { return groesse_; }
    void SetzeSchriftstil(int) override {}
    int SchriftstilJetzt() const override { return 0; }
    void SetzeSchriftfarbe(Farbe) override {}
    Farbe Schriftfarbe() const override { return farben::Schwarz; }
    int Seitenbreite() const override { return seitenbreite; }
    int Seitenhoehe() const override { return seitenhoehe; }

  private:
    int x_ = 0, y_ = 0;
    Farbe stift_, pinsel_;
    int breite_ = 1, groesse_ = 10;
    Stiftart art_ = Stiftart::durchgezogen;
};

} // namespace

TEST(Graphen, JederTypZehntausendMalImGitter) {
    // Abwechselnd Bildschirm (Zeichen 8 x 16) und Druck (Seite 4800 x 6600, Faktoren 6, Zeichen
    // sechsmal so groß). Stiftzüge je Bild: Gitter 2 (Q - 1) Linien zu zwei Zügen, zwei Achsen
    // zu fünf, dann der Startpunkt und die 200 R + 1 Abtastpunkte ohne den ausgelassenen.
    std::vector<int> typen;
    for (int t = ft_potenzfkt1; t <= ft_potenzfkt12; ++t) typen.push_back(t);
    for (int t = ft_sinfkt1; t <= ft_expfkt4; ++t) typen.push_back(t);
    ASSERT_EQ(typen.size(), 22u);
    auto fragen = std::make_unique<TFragen>();
    TFrage& frage = (*fragen)[1];
    for (int typ : typen) {
        SCOPED_TRACE(TypCode(typ));
        UhrZufall zufall(1000 + typ);
        TKontext kontext;
        kontext.zufall = &zufall;
        kontext.festerTyp = typ;
        const int Q = typ <= ft_potenzfkt12 ? 8 : 10, R = Q / 2;
        const long long zuege = 4 * (Q - 1) + 10 + 1 + 200 * R;
        int fehler = 0;
        for (int k = 0; k < 10000; ++k) {
            ErzeugeFrage(frage, kontext);
            PruefFlaeche f;
            Zeichenlage lage;
            const bool druck = k % 2 == 1;
            if (druck) {
                f.seitenbreite = 4800;
                f.seitenhoehe = 6600;
                f.zeichenbreite = 48;
                f.zeichenhoehe = 96;
            }
            const int fx = druck ? 6 : 1;
            const int x0 = druck ? 80 : 2, y0 = druck ? 96 + 240 : 2;
            const int H = 11 * f.zeichenhoehe, S = (H / Q) / fx, U = y0 / fx;
            f.links = fx * (x0 + 5);
            f.rechts = fx * (x0 + 5 + Q * S);
            f.oben = fx * U;
            f.unten = fx * (U + H / fx);
            ZeichneFrage(f, lage, Rechteck{0, 0, 600, H + 8}, *fragen, 1, druck);
            if ((f.draussen != 0 || f.zuege != zuege) && ++fehler <= 3)
                ADD_FAILURE() << (druck ? "Druck" : "Bildschirm") << " «" << frage.fragetext1 << "|"
                              << frage.fragetext2 << "»: " << f.draussen << " Strecken außerhalb, "
                              << f.zuege << " Stiftzüge";
        }
        EXPECT_EQ(fehler, 0);
    }
}

TEST(Graphen, KurveLaeuftNieDurchFxUndDieEinsen) {
    // Je Typ 20 erzeugte Fragen auf dem Bildschirm in der Schrift des Gitters und in 16 Punkt
    // (Zeichen 13 x 26): kein Strich der Kurve berührt "f(x)" oder eine der beiden "1".
    // 2^x und 3^x laufen durch (0|1) gleich neben der "1" der y-Achse, x^-2 steigt an beiden
    // Seiten der y-Achse bis zu "f(x)" hinauf.
    std::vector<int> typen;
    for (int t = ft_potenzfkt1; t <= ft_potenzfkt12; ++t) typen.push_back(t);
    for (int t = ft_sinfkt1; t <= ft_expfkt4; ++t) typen.push_back(t);
    const std::pair<int, int> zeichen[] = {{8, 16}, {13, 26}};
    for (int typ : typen) {
        SCOPED_TRACE(TypCode(typ));
        UhrZufall zufall(2800 + typ);
        TKontext kontext;
        kontext.zufall = &zufall;
        kontext.festerTyp = typ;
        const int Q = typ <= ft_potenzfkt12 ? 8 : 10;
        for (int k = 0; k < 20; ++k) {
            TFrage erzeugt;
            ErzeugeFrage(erzeugt, kontext);
            for (const auto& [breite, hoehe] : zeichen) {
                Zeile z = Graph(typ, erzeugt.fragetext1.c_str(), erzeugt.fragetext2.c_str());
                z.a.zeichenbreite = breite;
                z.a.zeichenhoehe = hoehe;
                z.Zeichne({0, 0, 600, 11 * hoehe + 8});
                const auto texte = z.Texte();
                ASSERT_GE(texte.size(), 4u);
                for (std::size_t t = 1; t <= 3; ++t) {
                    const Feld r = TextRechteck(z.a, texte[t]);
                    for (const Linie& l : Kurve(z, Q))
                        if (Beruehrt(l, r)) {
                            ADD_FAILURE()
                                << "«" << erzeugt.fragetext1 << "|" << erzeugt.fragetext2
                                << "» bei " << hoehe << ": Kurve durch \"" << texte[t].inhalt
                                << "\" bei (" << r.left << "," << r.top << ")";
                            break;
                        }
                }
            }
        }
    }
}

TEST(Graphen, UnsinnigeTexteBleibenImGitter) {
    // Ein Datensatz mit Texten, die keine sinnvollen Parameter sind: kein Absturz, keine
    // Strecke außerhalb des Gitters.
    const char* texte[] = {"", "abc", "0", "1e300", "-1e300", "1000000", "-7", "0,5"};
    for (int typ = ft_potenzfkt1; typ <= ft_expfkt4; ++typ) {
        if (typ >= ft_trigon1 && typ <= ft_trigon12) continue;
        for (const char* t1 : texte)
            for (const char* t2 : texte) {
                auto fragen = std::make_unique<TFragen>();
                TFrage& frage = (*fragen)[1];
                frage.fragetyp = TFrageTyp(typ);
                frage.fragetext1 = t1;
                frage.fragetext2 = t2;
                frage.platz.cy = 11;
                PruefFlaeche f;
                Zeichenlage lage;
                const int Q = typ <= ft_potenzfkt12 ? 8 : 10;
                const int S = 176 / Q;
                f.links = 7;
                f.rechts = 7 + Q * S;
                f.oben = 2;
                f.unten = 2 + 176;
                ZeichneFrage(f, lage, Rechteck{0, 0, 600, 184}, *fragen, 1, false);
                EXPECT_EQ(f.draussen, 0) << TypCode(typ) << " «" << t1 << "|" << t2 << "»";
            }
    }
}
