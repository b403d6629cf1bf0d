// Der Antwortvergleich über den Werkzeugbefehl pruefe (eine Tabelle der Grenzfälle),
// gegen eine einfache zweite Fassung mit 3000 Zufallsantworten, und die Bewertung
// eines Blatts mit ganzen, halben und keinen Punkten.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <random>
#include <regex>

#include "fragen/antwort.h"
#include "fragen/katalog.h"
#include "fragen/zahltext.h"
#include "tabellen_testhilfe.h"
#include "werkzeug_lauf.h"

namespace {

std::string Shell(const std::string& s) {
    std::string z = "'";
    for (char c : s) z += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return z + "'";
}

struct Fall {
    const char* name;
    const char* typ;
    std::string gegeben, erwartet;
    bool richtig;
};
} // namespace

TEST(Antwort, GrenzfaelleUeberPruefe) {
    const std::string minus = "\xE2\x88\x92"; // U+2212
    const Fall faelle[] = {
        // Zahlklasse: Abstand echt kleiner als 0,01.
        {"Punkt statt Komma", "add1v", "0.75", "0,75", true},
        {"Komma", "add1v", "0,75", "0,75", true},
        {"Bruch", "add1v", "3/4", "0,75", true},
        {"knapp darunter", "add1v", "0,745", "0,75", true},
        {"knapp darüber", "add1v", "0,7551", "0,75", true},
        {"Abstand genau 0,01", "add1v", "0,76", "0,75", false},
        {"Blank nach dem Minus", "add1v", "- 2", "-2", true},
        {"Gleichung", "add1v", "x = -3", "-3", true},
        {"Einheit", "add1v", "12 cm", "12", true},
        {"Tausenderpunkt", "add1v", "1.000,5", "1000,5", false}, // zwei Punkte: keine Zahl
        {"leer gegeben", "add1v", "", "5", false},
        {"leer erwartet", "add1v", "5", "", false},
        {"nur Blanks", "add1v", "   ", "0", false},
        {"nur Buchstaben", "add1v", "abc", "0", false}, // bleibt leer: keine Zahl
        // Typografische Minuszeichen zählen als "-".
        {"Minuszeichen U+2212", "add1v", minus + "2", "-2", true},
        {"Halbgeviertstrich", "add1v",
         "\xE2\x80\x93"
         "2",
         "-2", true},
        {"breites Minus", "add1v",
         "\xEF\xBC\x8D"
         "2",
         "-2", true},
        {"Minuszeichen im Bruch", "add1v", minus + "3/4", "-0,75", true},
        {"Minuszeichen gegen plus", "ganzzadd1v", minus + "2", "2", false},
        // Brüche: Nenner 0, unlesbare Teile, mehrere Striche.
        {"Nenner 0", "add1v", "1/0", "0", false},
        {"0/0", "add1v", "0/0", "0", false},
        {"Nenner 0 auf beiden Seiten", "add1v", "1/0", "1/0", false},
        {"Blanks im Bruch", "add1v", "3 / 4", "0,75", false}, // Teile werden nicht getrimmt
        {"zwei Bruchstriche", "add1v", "1/2/3", "0,5", false},
        {"gleicher Bruch", "bruchadd1v", "5/4", "5/4", true},
        {"ungekürzter Bruch", "bruchadd1v", "10/8", "5/4", true},
        // Genaue Zahlklasse (Vieta, spätere Ableitungen, Integrale).
        {"genau gleich", "vieta1", "0,5", "0,5", true},
        {"genau: Punkt statt Komma", "vieta1", "0.5", "0,5", false},
        {"genau: Bruch", "vieta1", "1/2", "0,5", true},
        {"genau: gleich, keine Zahl", "vieta1", "x", "x", false},
        {"genau: Blanks am Rand", "integr3v", " 2 ", "2", true},
        {"genau: eingefügter Zeilenumbruch am Ende", "vieta1", "0,5\r\n", "0,5", true},
        {"genau: Zeilenumbruch im Innern", "vieta1", "0\n,5", "0,5", false},
        // Termklasse.
        {"Term: großes X", "ableit1v", "6X", "6x", true},
        {"Term: Blank", "ableit1v", "6 x", "6x", true},
        {"Term: Malzeichen", "ableit1v", "6*x", "6x", true},
        {"Term: Malpunkt", "ableit1v", "6\xC2\xB7x", "6x", true},
        {"Term: Hochzeichen und Blanks", "ableit1v", "3 * X ^ 2", "3x\xC2\xB2", true},
        {"Term: hoch 3", "ableit1v", "3x^3", "3x\xC2\xB3", true},
        {"Term: andere Variable", "ableit1v", "6y", "6x", false},
        {"Term: Zeilenumbruch am Ende", "ableit1v", "6x\n", "6x", true},
        {"Term: Zeilenumbruch im Innern", "ableit1v", "6\nx", "6x", false},
        // Steuerzeichen und lange Eingaben: am Rand getrimmt, im Innern beim Normieren
        // weggelassen wie jedes andere Zeichen, das keine Ziffer ist.
        {"DEL am Ende", "add1v", "5\x7F", "5", true},
        {"ESC im Innern", "add1v",
         "1\x1B"
         "2",
         "12", true},
        {"Steuerzeichen 01 im Innern", "add1v",
         "1\x01"
         "2",
         "12", true},
        {"eingefügter Zeilenumbruch im Innern", "add1v", "1\n2", "12", true},
        {"eingefügter Zeilenumbruch am Ende", "add1v", "12\r\n", "12", true},
        {"Tab am Anfang", "add1v", "\t12", "12", true},
        {"100.000 Nullen vor der 5", "add1v", std::string(100000, '0') + "5", "5", true},
        {"100.000 Nullen nach dem Komma", "add1v", "5," + std::string(100000, '0'), "5", true},
        {"100.000 Einsen", "add1v", std::string(100000, '1'), "1", false}, // zu groß
        {"Überlauf auf beiden Seiten", "add1v", std::string(400, '9'), std::string(400, '9'),
         false}, // inf - inf ist keine Zahl unter 0,01
    };
    SetzeDezimaltrenner(',');
    FuerJedeZeile(faelle, [](const Fall& f) {
        // Die Bibliothek selbst antwortet genauso wie das Werkzeug.
        EXPECT_EQ(AntwortRichtig(TypAusCode(f.typ), f.gegeben, f.erwartet), f.richtig);
        Lauf lauf = Werkzeug(std::string("pruefe --dezimal , --typ ") + f.typ + " " +
                             Shell(f.gegeben) + " " + Shell(f.erwartet));
        ASSERT_EQ(lauf.exitcode, 0);
        ASSERT_EQ(lauf.zeilen.size(), 1u);
        EXPECT_EQ(lauf.zeilen[0], f.richtig ? "richtig" : "falsch");
    });
}

namespace {

struct Zeile {
    TFrageWahl folge;
    int punkte;
    const char *e1, *e2, *a1, *a2;
    bool geschafft;
    int punkte2;
};

} // namespace

TEST(Antwort, BewertungEinesBlatts) {
    const Zeile zeilen[] = {
        {fw_nichtegal, 4, "2", "3", "2", "3", true, 4},
        {fw_nichtegal, 4, "2", "3", "3", "2", false, 0}, // vertauscht: kein Feld trifft
        {fw_nichtegal, 4, "2", "3", "2", "", false, 2},
        {fw_egal, 4, "2", "3", "3", "2", true, 4},
        {fw_egal, 5, "2", "3", "", "2", false, 2},        // 5 div 2
        {fw_keine, 3, "2", "zwei", "zwei", "", false, 0}, // zwei ist keine Zahl
        {fw_keine, 3, "0,5", "1/2", "1/2", "", true, 3},  // A1 trifft E2
        {fw_keine, 3, "", "0,5", "0,5", "9", true, 3},    // leeres E1 trifft nie, E2 schon
        {fw_keine, 3, "7", "", "", "7", false, 0},        // Feld 2 zählt nicht
        {fw_nichtegal, 1, "2", "3", "2", "", false, 0},   // 1 div 2 = 0
    };
    SetzeDezimaltrenner(',');
    auto fragen = std::make_unique<TFragen>();
    std::vector<std::unique_ptr<EinfachesAntwortfeld>> felder;
    const int n = static_cast<int>(std::size(zeilen));
    int erwartet = 0;
    for (int i = 1; i <= n; ++i) {
        const Zeile& z = zeilen[i - 1];
        TFrage& f = (*fragen)[i];
        f.fragetyp = ft_add1v;
        f.loesfolge = z.folge;
        f.punkte = static_cast<TFrageWert>(z.punkte);
        f.antwtext1 = z.e1;
        f.antwtext2 = z.e2;
        felder.push_back(std::make_unique<EinfachesAntwortfeld>());
        felder.back()->text = std::string(" ") + z.a1 + "\t";
        f.edit1 = felder.back().get();
        felder.push_back(std::make_unique<EinfachesAntwortfeld>());
        felder.back()->text = z.a2;
        f.edit2 = felder.back().get();
        erwartet += z.punkte2;
    }
    // Eine Frage ohne Felder zählt wie leere Felder.
    (*fragen)[n + 1].fragetyp = ft_add1v;
    (*fragen)[n + 1].antwtext1 = "1";
    (*fragen)[n + 1].punkte = 2;
    EXPECT_EQ(BewerteBlatt(*fragen, n + 1), erwartet);
    for (int i = 1; i <= n; ++i) {
        EXPECT_EQ((*fragen)[i].geschafft, zeilen[i - 1].geschafft) << "Zeile " << i;
        EXPECT_EQ((*fragen)[i].punkte2, zeilen[i - 1].punkte2) << "Zeile " << i;
    }
    EXPECT_FALSE((*fragen)[n + 1].geschafft);
    EXPECT_EQ((*fragen)[n + 1].punkte2, 0);
}

// Alle Texte werden vor dem ersten Vergleich gelesen: ein Feld, das beim Lesen
// eines anderen seinen Text ändert, zählt mit dem Text, den es beim Lesen hatte.
TEST(Antwort, LiestAlleTexteVorDemVergleich) {
    struct Zaehlfeld : EinfachesAntwortfeld {
        int* gelesen;
        std::string Text() const override {
            ++*gelesen;
            return text;
        }
    };
    int gelesen = 0;
    auto fragen = std::make_unique<TFragen>();
    std::vector<std::unique_ptr<Zaehlfeld>> felder;
    for (int i = 1; i <= 3; ++i) {
        for (int k = 0; k < 2; ++k) {
            felder.push_back(std::make_unique<Zaehlfeld>());
            felder.back()->gelesen = &gelesen;
            felder.back()->text = "1";
        }
        (*fragen)[i].edit1 = felder[2 * (i - 1)].get();
        (*fragen)[i].edit2 = felder[2 * (i - 1) + 1].get();
        (*fragen)[i].fragetyp = ft_add1v;
        (*fragen)[i].antwtext1 = "1";
        (*fragen)[i].punkte = 2;
    }
    EXPECT_EQ(BewerteBlatt(*fragen, 3), 6);
    EXPECT_EQ(gelesen, 6); // jedes Feld genau einmal, auch das zweite bei fw_keine
}

namespace {

// Der Vergleich noch einmal, so einfach wie möglich aus der Beschreibung der Regeln
// geschrieben (ohne auf Geschwindigkeit zu achten): Trimmen, Bruch auswerten,
// Zeichen für Zeichen normieren, den Dezimalleser mit einem Muster prüfen.
std::string Getrimmt(const std::string& s) {
    auto amRand = [](char c) { return static_cast<unsigned char>(c) <= 32; };
    std::size_t a = 0, e = s.size();
    while (a < e && amRand(s[a])) ++a;
    while (e > a && amRand(s[e - 1])) --e;
    return s.substr(a, e - a);
}

std::string Ersetzt(std::string s, const std::string& von, const std::string& nach) {
    for (std::size_t p = s.find(von); p != std::string::npos; p = s.find(von, p + nach.size()))
        s.replace(p, von.size(), nach);
    return s;
}

bool AlsZahl(const std::string& s, double& wert) {
    static const std::regex muster(" *[+-]?[0-9]+(\\.[0-9]+)?");
    if (!std::regex_match(s, muster)) return false;
    wert = std::strtod(s.c_str(), nullptr);
    return true;
}

bool NachDenRegeln(int typ, std::string g, std::string e) {
    g = Getrimmt(g);
    e = Getrimmt(e);
    if (g.empty() || e.empty()) return false;
    for (const char* m :
         {"\xE2\x88\x92", "\xE2\x80\x92", "\xE2\x80\x93", "\xEF\xB9\xA3", "\xEF\xBC\x8D"}) {
        g = Ersetzt(g, m, "-");
        e = Ersetzt(e, m, "-");
    }
    if (typ >= 184 && typ <= 189) {
        auto term = [](std::string s) {
            for (char& c : s) c = (c >= 'A' && c <= 'Z') ? static_cast<char>(c + 32) : c;
            s = Ersetzt(Ersetzt(Ersetzt(s, "\xC2\xB2", "2"), "\xC2\xB3", "3"), "\xC2\xB7", "");
            std::string z;
            for (char c : s)
                if (c != ' ' && c != '*' && c != '^') z += c;
            return z;
        };
        return term(g) == term(e);
    }
    auto bruch = [](const std::string& s) -> std::string {
        auto p = s.find('/');
        if (p == std::string::npos) return s;
        double z, n;
        if (!AlsZahl(s.substr(0, p), z) || !AlsZahl(s.substr(p + 1), n)) return "undefiniert";
        if (n == 0) return "undefiniert";
        return DezimalText(z / n);
    };
    g = bruch(g);
    e = bruch(e);
    auto normiert = [](const std::string& s) {
        std::string z;
        for (char c : s)
            if (c == ',' || c == ';')
                z += '.';
            else if (c == '-' || c == '.' || (c >= '0' && c <= '9'))
                z += c;
        return z;
    };
    double x, y;
    if (!AlsZahl(normiert(g), x) || !AlsZahl(normiert(e), y)) return false;
    if (typ >= 181) return Getrimmt(g) == Getrimmt(e);
    return std::fabs(x - y) < 0.01;
}

} // namespace

// 3000 zufällige Antworten aus den Zeichen, auf die es ankommt (Ziffern, Trenner,
// Minuszeichen, Bruchstriche, Blanks, Steuerzeichen, Buchstaben, Hochzahlen), gegen
// typische erwartete Antworten aller drei Klassen: der Vergleich und die einfache
// Fassung oben sind sich jedes Mal einig.
TEST(Antwort, DreitausendZufallsantwortenWieDieRegeln) {
    SetzeDezimaltrenner(',');
    const std::vector<std::string> teile = {
        "0",    "1",  "2",    "3",  "5",        "7",        "9",  ",", ".",
        ";",    "-",  "/",    " ",  "x",        "X",        "cm", "=", "\x7F",
        "\x1B", "\n", "\r\n", "\t", "\xC2\xB2", "\xC2\xB7", "*",  "^", "\xE2\x88\x92",
        "+"};
    const std::vector<std::string> erwartete = {"0,75",       "-2",   "12", "0,5", "5/4", "6x",
                                                "3x\xC2\xB2", "-1,5", "0",  "1/3", "7"};
    const int typen[] = {ft_add1v, ft_bruchadd1v, 100, ft_vieta1, ft_ableit1v, 189, 190, 200};
    std::mt19937 zufall(20261215);
    auto ziehe = [&](std::size_t n) { return static_cast<std::size_t>(zufall() % n); };
    int richtige = 0;
    for (int i = 0; i < 3000; ++i) {
        int typ = typen[ziehe(std::size(typen))];
        std::string e = erwartete[ziehe(erwartete.size())];
        std::string g;
        if (ziehe(2) == 0) {
            // Die erwartete Antwort mit ein paar Störungen: so sind viele richtig.
            g = e;
            for (std::size_t k = ziehe(3); k > 0; --k)
                g.insert(ziehe(g.size() + 1), teile[ziehe(teile.size())]);
        } else {
            for (std::size_t k = ziehe(8); k > 0; --k) g += teile[ziehe(teile.size())];
        }
        bool soll = NachDenRegeln(typ, g, e);
        richtige += soll;
        ASSERT_EQ(AntwortRichtig(typ, g, e), soll)
            << "Typ " << typ << " «" << g << "» gegen «" << e << "»";
    }
    // Die Stichprobe trifft beide Seiten reichlich.
    EXPECT_GT(richtige, 500);
    EXPECT_LT(richtige, 2500);
}

// Eine eingefügte Antwort von einem Megabyte wird ganz gelesen, nicht abgewiesen.
TEST(Antwort, EinMegabyteWirdGanzGelesen) {
    SetzeDezimaltrenner(',');
    EXPECT_TRUE(AntwortRichtig(ft_add1v, std::string(1 << 20, '0') + "5", "5"));
    std::string zeilen;
    while (zeilen.size() < (1u << 20)) zeilen += "\r\n";
    EXPECT_TRUE(AntwortRichtig(ft_add1v, "1" + zeilen + "2", "12"));
    EXPECT_FALSE(AntwortRichtig(ft_add1v, std::string(1 << 20, '7'), "7"));
}
