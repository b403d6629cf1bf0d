// Der Blattcode: Hin und zurück für jede Übungsart und Anzahl, freundliches Lesen,
// Ablehnen mit Grund, das Prüfzeichen, die Prüfsumme einer Auswahl; die Zufallsquelle,
// auf der ein Code auf jedem Rechner dasselbe Blatt baut.
#include <gtest/gtest.h>

#include <random>
#include <set>

#include "fragen/blattcode.h"
#include "fragen/frage.h"
#include "fragen/katalog.h"
#include "fragen/zufall.h"
#include "tabellen_testhilfe.h"

namespace {

TBetrieb Jahrgang(int j) {
    TBetrieb b;
    b.art = tm_jahrgang;
    b.jahrgang = j;
    return b;
}
TBetrieb Thema(int t) {
    TBetrieb b;
    b.art = tm_basis;
    b.thema = t;
    return b;
}
TBetrieb Auswahl() {
    TBetrieb b;
    b.art = tm_spezial;
    b.spezname = "mix.auswahl";
    return b;
}

} // namespace

TEST(Blattcode, HinUndZurueckFuerJedeArtUndAnzahl) {
    // Jede Art (alle Jahrgänge, alle Themen, Auswahlen mit verschiedenen Prüfsummen), jede
    // Anzahl 1..150 und Saaten vom Rand und aus der Mitte: der Text hat die Form XXX-XXX-XX,
    // liest sich als derselbe Code, und verschiedene Codes haben verschiedene Texte.
    std::vector<std::pair<TBetrieb, TAuswahlCodes>> arten;
    for (int j = 2; j <= 13; ++j) arten.push_back({Jahrgang(j), std::nullopt});
    for (int t = 0; t <= 25; ++t) arten.push_back({Thema(t), std::nullopt});
    for (auto codes : {std::vector<std::string>{"add1v"},
                       {"integr3v"},
                       {"mult1v", "bruch1"},
                       {"add1v", "add2v", "add3v", "sub1v"}})
        arten.push_back({Auswahl(), codes});
    std::mt19937 gen(34);
    std::set<std::string> texte;
    std::size_t anzahlCodes = 0;
    for (const auto& [betrieb, auswahl] : arten)
        for (int anzahl = 1; anzahl <= MaxFragen; ++anzahl)
            for (int saat : {0, 1, CodeSaaten - 1, static_cast<int>(gen() % CodeSaaten)}) {
                const std::optional<TBlattcode> c =
                    BlattcodeFuer(betrieb, auswahl, anzahl, static_cast<unsigned>(saat));
                ASSERT_TRUE(c);
                const std::string text = BlattcodeText(*c);
                ASSERT_EQ(text.size(), 10u);
                ASSERT_EQ(text[3], '-');
                ASSERT_EQ(text[7], '-');
                const TCodelesung l = LiesBlattcode(text);
                ASSERT_TRUE(l.code) << text << ": " << l.fehler;
                ASSERT_EQ(*l.code, *c) << text;
                texte.insert(text);
                ++anzahlCodes;
            }
    // Die Saaten 0, 1, 65535 und eine zufällige können zusammenfallen, die Codes sonst nie.
    std::set<std::tuple<int, int, int, int, int>> verschieden;
    for (const std::string& t : texte) {
        const TBlattcode c = *LiesBlattcode(t).code;
        verschieden.insert({c.art, c.stufe, c.pruefsumme, c.anzahl, c.saat});
    }
    EXPECT_EQ(verschieden.size(), texte.size());
}

TEST(Blattcode, WasKeinenCodeHatOderGleichGebautWird) {
    // Ein Jahrgang außerhalb 2..13 und ein Thema außerhalb 1..25 geben dasselbe Blatt wie der
    // nächste Jahrgang bzw. Thema 0, also denselben Code; ohne Code bleiben Saaten über 65535,
    // Anzahlen außerhalb 1..150 und Auswahlen ohne einen Typ.
    EXPECT_EQ(BlattcodeFuer(Jahrgang(1), {}, 10, 5), BlattcodeFuer(Jahrgang(2), {}, 10, 5));
    EXPECT_EQ(BlattcodeFuer(Jahrgang(40), {}, 10, 5), BlattcodeFuer(Jahrgang(13), {}, 10, 5));
    EXPECT_EQ(BlattcodeFuer(Thema(30), {}, 10, 5), BlattcodeFuer(Thema(0), {}, 10, 5));
    EXPECT_FALSE(BlattcodeFuer(Thema(2), {}, 10, CodeSaaten));
    EXPECT_FALSE(BlattcodeFuer(Thema(2), {}, 0, 1));
    EXPECT_FALSE(BlattcodeFuer(Thema(2), {}, MaxFragen + 1, 1));
    EXPECT_FALSE(BlattcodeFuer(Auswahl(), std::nullopt, 10, 1));
    EXPECT_FALSE(BlattcodeFuer(Auswahl(), std::vector<std::string>{"xyz", "Add1v"}, 10, 1));
}

TEST(Blattcode, AuswahlPruefsummeHaengtNurAnDerMengeDerTypen) {
    using V = std::vector<std::string>;
    const int p = AuswahlPruefsumme(V{"mult1v", "bruch1", "add1v"});
    EXPECT_EQ(AuswahlPruefsumme(V{"add1v", "bruch1", "mult1v", "mult1v", "xyz"}), p);
    EXPECT_NE(AuswahlPruefsumme(V{"add1v", "bruch1"}), p);
    EXPECT_EQ(AuswahlPruefsumme(V{"xyz"}), -1);
    EXPECT_EQ(AuswahlPruefsumme(std::nullopt), -1);
    // Die 201 Auswahlen aus einem einzigen Typ haben verschiedene Prüfsummen.
    std::set<int> einzeln;
    for (int t = 0; t < AnzahlTypen; ++t) einzeln.insert(AuswahlPruefsumme(V{TypCode(t)}));
    EXPECT_EQ(einzeln.size(), static_cast<std::size_t>(AnzahlTypen));
    EXPECT_GE(p, 0);
    EXPECT_LT(p, AuswahlPruefwerte);
}

TEST(Blattcode, EingetipptWirdFreundlichGelesen) {
    const TBlattcode c = *BlattcodeFuer(Thema(2), {}, 10, 4711);
    const std::string text = BlattcodeText(c);
    std::string klein = text;
    for (char& z : klein) z = static_cast<char>(std::tolower(static_cast<unsigned char>(z)));
    std::string ohne;
    for (char z : text)
        if (z != '-') ohne += z;
    // Verwechselbares: an die Stelle einer 0 ein O, einer 1 ein I oder l, eines V ein U.
    std::string verwechselt = text;
    for (char& z : verwechselt) z = z == '0' ? 'O' : z == '1' ? 'l' : z == 'V' ? 'u' : z;
    struct Fall {
        const char* name;
        std::string eingabe;
    };
    const Fall faelle[] = {
        {"wie gezeigt", text},
        {"klein", klein},
        {"ohne Striche", ohne},
        {"mit Leerzeichen", "  " + ohne.substr(0, 4) + " " + ohne.substr(4) + " "},
        {"Gedankenstriche",
         ohne.substr(0, 3) + "\xE2\x80\x93" + ohne.substr(3, 3) + "\xE2\x80\x93" + ohne.substr(6)},
        {"Punkte und Unterstriche",
         ohne.substr(0, 3) + "." + ohne.substr(3, 3) + "_" + ohne.substr(6)},
        {"verwechselbare Zeichen", verwechselt},
    };
    FuerJedeZeile(faelle, [&](const Fall& f) {
        const TCodelesung l = LiesBlattcode(f.eingabe);
        ASSERT_TRUE(l.code) << l.fehler;
        EXPECT_EQ(*l.code, c);
    });
    // Die Verwechslungen selbst: ein Code mit 0, 1 und V, mit O, I und U getippt.
    for (int saat = 0; saat < 2000; ++saat) {
        const std::string t = BlattcodeText(*BlattcodeFuer(Jahrgang(7), {}, 20, saat));
        if (t.find('0') == std::string::npos || t.find('1') == std::string::npos) continue;
        std::string getippt = t;
        for (char& z : getippt) z = z == '0' ? 'o' : z == '1' ? 'I' : z;
        ASSERT_EQ(LiesBlattcode(getippt).code, BlattcodeFuer(Jahrgang(7), {}, 20, saat)) << getippt;
        break;
    }
}

TEST(Blattcode, FalscheCodesWerdenMitGrundAbgelehnt) {
    const std::string text = BlattcodeText(*BlattcodeFuer(Jahrgang(9), {}, 25, 123));
    std::string vertauscht = text;
    // Zwei verschiedene Nachbarn vertauschen.
    for (std::size_t i = 0; i + 1 < vertauscht.size(); ++i)
        if (vertauscht[i] != '-' && vertauscht[i + 1] != '-' &&
            vertauscht[i] != vertauscht[i + 1]) {
            std::swap(vertauscht[i], vertauscht[i + 1]);
            break;
        }
    std::string falsch = text;
    falsch[1] = falsch[1] == 'A' ? 'B' : 'A';
    struct Fall {
        const char* name;
        std::string eingabe;
        const char* grund; // ein Stück der Meldung
    };
    const Fall faelle[] = {
        {"leer", "  - ", "kein Blattcode eingegeben"},
        {"zu kurz", text.substr(0, 8), "hat 8 Zeichen"},
        {"zu lang", text + "7", "hat 9."},
        {"fremdes Zeichen", text.substr(0, 4) + "#" + text.substr(5), "„#“ kommt in keinem"},
        {"Umlaut", "Ä" + text.substr(1), "„Ä“ kommt in keinem"},
        {"ein Zeichen falsch", falsch, "stimmt nicht"},
        {"Nachbarn vertauscht", vertauscht, "stimmt nicht"},
    };
    FuerJedeZeile(faelle, [](const Fall& f) {
        const TCodelesung l = LiesBlattcode(f.eingabe);
        EXPECT_FALSE(l.code);
        EXPECT_EQ(l.fehler.rfind("+++ ", 0), 0u) << l.fehler;
        EXPECT_NE(l.fehler.find(f.grund), std::string::npos) << l.fehler;
    });
    // Der höchste Wert liegt hinter allen Übungsarten: mit dem einen passenden Prüfzeichen
    // gibt es den Code nicht, mit jedem anderen stimmt er nicht.
    int gibtEsNicht = 0;
    for (char z : std::string("0123456789ABCDEFGHJKMNPQRSTVWXYZ")) {
        const TCodelesung l = LiesBlattcode("ZZZ-ZZZ-Z" + std::string(1, z));
        EXPECT_FALSE(l.code);
        if (l.fehler.find("gibt es nicht") != std::string::npos) ++gibtEsNicht;
    }
    EXPECT_EQ(gibtEsNicht, 1);
}

TEST(Blattcode, PruefzeichenFindetJedenEinzelfehlerUndJedeVertauschung) {
    // Für einige Codes: jedes Zeichen durch jedes andere ersetzt und jedes Paar verschiedener
    // Nachbarn vertauscht, nie wird ein anderer Code daraus.
    const std::string alphabet = "0123456789ABCDEFGHJKMNPQRSTVWXYZ";
    for (int saat : {0, 777, 65535}) {
        const std::string text = BlattcodeText(*BlattcodeFuer(Thema(11), {}, 150, saat));
        std::string roh;
        for (char z : text)
            if (z != '-') roh += z;
        for (std::size_t i = 0; i < roh.size(); ++i)
            for (char z : alphabet) {
                if (z == roh[i]) continue;
                std::string f = roh;
                f[i] = z;
                ASSERT_FALSE(LiesBlattcode(f).code) << f;
            }
        for (std::size_t i = 0; i + 1 < roh.size(); ++i) {
            if (roh[i] == roh[i + 1]) continue;
            std::string f = roh;
            std::swap(f[i], f[i + 1]);
            ASSERT_FALSE(LiesBlattcode(f).code) << f;
        }
    }
}

TEST(Zufallsquelle, ZiehtWieDieVerteilungDerStandardbibliothekDieserBlaetter) {
    // Die eigene Abbildung auf 0..n-1 gibt dieselben Zahlen, mit denen die Blätter bisher
    // gezogen wurden: alte Saaten und aufgezeichnete Ausgaben bleiben gültig.
    for (std::uint64_t saat : {0ull, 1ull, 4711ull, 65535ull, 1ull << 40}) {
        UhrZufall eigen(saat);
        std::mt19937_64 gen(saat);
        for (int i = 0; i < 20000; ++i) {
            const int n = i % 7 == 0 ? 201 : i % 11 == 0 ? 2147483647 : 2 + (i * 7919) % 100000;
            std::uniform_int_distribution<int> vert(0, n - 1);
            ASSERT_EQ(eigen.Random(n), vert(gen)) << "Saat " << saat << ", Ziehung " << i;
        }
    }
}
