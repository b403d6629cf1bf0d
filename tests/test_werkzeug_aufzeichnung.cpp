// Der Werkzeugbefehl aufzeichnung: dieselben Fragen wie fragen, die festen
// Zeichenmaße, Zellen und Felder auf dem Bildschirm und ein Druckauftrag über
// mehrere Seiten.
#include <gtest/gtest.h>

#include "werkzeug_lauf.h"
#include "zeichnen/leinwand.h"

namespace {

std::vector<Json> Aufzeichnung(const std::string& argumente) {
    Lauf lauf = Werkzeug("aufzeichnung " + argumente);
    if (lauf.exitcode != 0)
        throw std::runtime_error("aufzeichnung " + argumente + ": Exitcode " +
                                 std::to_string(lauf.exitcode));
    std::vector<Json> zeilen;
    for (const auto& z : lauf.zeilen) zeilen.push_back(LiesJson(z));
    return zeilen;
}

int Zeichen(const std::string& s) {
    int n = 0;
    for (unsigned char c : s)
        if ((c & 0xC0) != 0x80) ++n;
    return n;
}

} // namespace

TEST(WerkzeugAufzeichnung, DieselbenFragenWieFragen) {
    const std::pair<const char*, std::size_t> laeufe[] = {
        {"--thema 2 --anzahl 12 --seed 7", 12},
        {"--jahrgang 9 --anzahl 30 --seed 3", 30},
        {"--typ wbaum1 --einzeln --anzahl 5 --seed 11 --dezimal .", 5}};
    for (const auto& [wahl, anzahl] : laeufe) {
        Lauf fragen = Werkzeug(std::string("fragen ") + wahl);
        Lauf aufz = Werkzeug(std::string("aufzeichnung ") + wahl);
        ASSERT_EQ(fragen.exitcode, 0) << wahl;
        ASSERT_EQ(aufz.exitcode, 0) << wahl;
        ASSERT_EQ(fragen.zeilen.size(), anzahl) << wahl;
        ASSERT_EQ(aufz.zeilen.size(), fragen.zeilen.size()) << wahl;
        for (std::size_t k = 0; k < fragen.zeilen.size(); ++k)
            EXPECT_EQ(aufz.zeilen[k].rfind("{\"frage\":" + fragen.zeilen[k] + ",", 0), 0u)
                << wahl << " Zeile " << k;
    }
}

TEST(WerkzeugAufzeichnung, FesteZeichenmasseZelleUndFelder) {
    // Layout A: Text bei (x0 + 6, y0 + 2), Feld bei x0 + 12 + Textbreite; jedes Zeichen
    // 8 breit, auch "€" und "²"; die Zelle so hoch wie die Zeile des Gitters.
    const auto add1v = Aufzeichnung("--typ add1v --einzeln --anzahl 3 --seed 5 --breite 500");
    ASSERT_EQ(add1v.size(), 3u);
    for (const auto& z : add1v) {
        EXPECT_FALSE(z["druck"].Wahr());
        EXPECT_EQ(z["faktorx"].Ganz(), 1);
        const auto& zelle = z["zelle"];
        EXPECT_EQ(zelle["left"].Ganz(), 0);
        EXPECT_EQ(zelle["right"].Ganz(), 500);
        EXPECT_EQ(zelle["bottom"].Ganz(), z["frage"]["platz"]["cy"].Ganz() * 16 + 8);
        const auto& befehle = z["befehle"].Liste();
        const auto& t1 = z["frage"]["fragetext1"].Text();
        ASSERT_FALSE(befehle.empty());
        EXPECT_EQ(befehle[0]["art"].Text(), "text");
        EXPECT_EQ(befehle[0]["text"].Text(), t1);
        EXPECT_EQ(befehle[0]["x"].Ganz(), 8);
        EXPECT_EQ(befehle[0]["y"].Ganz(), 4);
        EXPECT_EQ(befehle[0]["schriftgroesse"].Ganz(), 10);
        EXPECT_EQ(befehle[0]["stiftart"].Text(), "durchgezogen");
        const auto& feld = z["felder"].Liste().at(0);
        EXPECT_EQ(feld["left"].Ganz(), 14 + 8 * Zeichen(t1));
        EXPECT_EQ(feld["top"].Ganz(), 10);
        EXPECT_EQ(feld["width"].Ganz(), 40);
        EXPECT_EQ(feld["height"].Ganz(), 16);
        EXPECT_TRUE(feld["sichtbar"].Wahr());
        EXPECT_EQ(z["felder"].Liste().size(), 1u);
        // Der grüne Hintergrund des Felds kommt zuletzt.
        const auto& r = befehle.back();
        EXPECT_EQ(r["art"].Text(), "rechteck");
        EXPECT_EQ(r["pinsel"].Liste()[1].Ganz(), 220);
    }
    const auto proz1v = Aufzeichnung("--typ proz1v --einzeln --anzahl 3 --seed 2");
    ASSERT_EQ(proz1v.size(), 3u);
    for (const auto& z : proz1v) {
        const auto& t1 = z["frage"]["fragetext1"].Text();
        EXPECT_EQ(z["felder"].Liste().at(0)["left"].Ganz(), 14 + 8 * Zeichen(t1)) << t1;
    }
}

TEST(WerkzeugAufzeichnung, DruckauftragUeberZweiSeiten) {
    // Auf der logischen Druckseite selbst (Faktoren 1) braucht ein Blatt des zweiten
    // Jahrgangs mit 150 Fragen zwei Seiten: genau ein Seitenwechsel, bei der ersten
    // Frage der zweiten Seite; der Kopf nur über Frage 1.
    const auto zeilen =
        Aufzeichnung("--jahrgang 2 --anzahl 150 --seed 4 --druck --seite " +
                     std::to_string(DruckseiteBreite) + "," + std::to_string(DruckseiteHoehe));
    ASSERT_EQ(zeilen.size(), 150u);
    int wechsel = 0, koepfe = 0;
    for (std::size_t k = 0; k < zeilen.size(); ++k) {
        const auto& z = zeilen[k];
        EXPECT_TRUE(z["druck"].Wahr());
        EXPECT_FALSE(z.Hat("zelle"));
        EXPECT_EQ(z["faktorx"].Ganz(), 1);
        char nummer[8];
        std::snprintf(nummer, sizeof nummer, "%3d)", int(k + 1));
        bool nummerDa = false;
        for (const auto& b : z["befehle"].Liste()) {
            if (b["art"].Text() == "neue_seite") {
                ++wechsel;
                EXPECT_GT(k, 0u);
            }
            if (b["art"].Text() == "text" && b["text"].Text().rfind("Morvella - ", 0) == 0)
                ++koepfe;
            if (b["art"].Text() == "text" && b["text"].Text() == nummer) nummerDa = true;
        }
        EXPECT_TRUE(nummerDa) << nummer;
        for (const auto& f : z["felder"].Liste()) EXPECT_FALSE(f["sichtbar"].Wahr());
    }
    EXPECT_EQ(wechsel, 1);
    EXPECT_EQ(koepfe, 1);

    // Die Vorgabe ist eine Seite von 9600 x 13200: beide Faktoren 12.
    const auto gross = Aufzeichnung("--thema 2 --anzahl 2 --seed 1 --druck");
    ASSERT_EQ(gross.size(), 2u);
    EXPECT_EQ(gross[0]["faktorx"].Ganz(), 12);
    EXPECT_EQ(gross[0]["faktory"].Ganz(), 12);
    EXPECT_EQ(gross[0]["befehle"].Liste()[0]["text"].Text(), "Morvella - Bruchrechnung");
}

TEST(WerkzeugAufzeichnung, FalscheArgumente) {
    for (const char* args :
         {"", "--typ add1v --seite 10,10 --druck", "--typ add1v --druck --einzeln",
          "--typ add1v --breite", "--typ add1v --zoom 2", "--typ gibtsnicht",
          "--typ add1v --breite 12"}) {
        Lauf lauf = Werkzeug(std::string("aufzeichnung ") + args, "/dev/null");
        EXPECT_EQ(lauf.exitcode, 2) << args;
        EXPECT_TRUE(lauf.ausgabe.empty()) << args;
    }
}
