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

// Mit --zeichen hat der Druck eine eigene Zeichenzelle. Ist sie zwölfmal die des Bildschirms,
// ist jede gedruckte Frage ihr Bild vom Bildschirm mal 12, Befehl für Befehl und Feld für Feld
// (eine Frage, die so nicht in ihre Spalte passt, mal 12 und ihre Verkleinerung). Ist die Zelle
// so groß, dass keine Frage mehr in ihre Spalte passt, steht jede als Ganzes in einem kleineren
// Maß da, jeder Befehl unter demselben, und alles bleibt in ihrer Spalte.
TEST(WerkzeugAufzeichnung, ZeichenzelleDesDrucksVergroessertJedeFigurGleichmaessig) {
    const std::string wahl = "--jahrgang 10 --anzahl 30 --seed 3";
    const auto schirm = Aufzeichnung(wahl);
    for (const char* zelle : {"96,192", "600,1200"}) {
        SCOPED_TRACE(zelle);
        const bool zwoelffach = std::string(zelle) == "96,192";
        const auto druck = Aufzeichnung(wahl + " --druck --zeichen " + zelle);
        ASSERT_EQ(druck.size(), schirm.size());
        int verkleinert = 0;
        for (std::size_t k = 0; k < druck.size(); ++k) {
            SCOPED_TRACE("Frage " + std::to_string(k + 1));
            const double r = druck[k].Hat("verkleinerung") ? druck[k]["verkleinerung"].Zahl() : 1.0;
            verkleinert += r < 1.0;
            // Ohne Kopf, Nummer und Seitenwechsel; die Nummer ist der Anker (x0 - 40, y0).
            std::vector<Json> befehle;
            int ankerx = 0, ankery = 0;
            char nummer[8];
            std::snprintf(nummer, sizeof nummer, "%3d)", int(k + 1));
            bool nachNummer = false;
            for (const auto& b : druck[k]["befehle"].Liste()) {
                if (b["art"].Text() == "text" && b["text"].Text() == nummer) {
                    nachNummer = true;
                    ankerx = int(b["x"].Ganz());
                    ankery = int(b["y"].Ganz());
                } else if (nachNummer && b["art"].Text() != "neue_seite") {
                    befehle.push_back(b);
                }
            }
            const auto& bild = schirm[k]["befehle"].Liste();
            ASSERT_EQ(befehle.size(), bild.size());
            // Bildschirm: x0 = y0 = 2; Druck: x0 = 80, also 40 rechts vom Anker.
            auto x = [&](double sx) { return ankerx + r * (12 * (sx - 2) + 480); };
            auto y = [&](double sy) { return ankery + r * 12 * (sy - 2); };
            // Die Layouts runden Gerätepixel auf logische Einheiten: höchstens zwei davon.
            const double genau = 24;
            for (std::size_t j = 0; j < bild.size(); ++j) {
                const Json &d = befehle[j], &s = bild[j];
                ASSERT_EQ(d["art"].Text(), s["art"].Text()) << "Befehl " << j;
                if (d.Hat("stift")) {
                    EXPECT_EQ(d.Hat("massstab") ? d["massstab"].Zahl() : 1.0, r) << "Befehl " << j;
                }
                for (const char* n : {"x", "x1", "x2", "x3", "x4"}) {
                    if (!s.Hat(n)) continue;
                    if (zwoelffach) {
                        EXPECT_NEAR(d[n].Zahl(), x(s[n].Zahl()), genau) << n << " Befehl " << j;
                    }
                    EXPECT_GE(d[n].Zahl(), ankerx);
                    EXPECT_LE(d[n].Zahl(), ankerx + 370 * 12);
                }
                for (const char* n : {"y", "y1", "y2", "y3", "y4"}) {
                    if (!s.Hat(n)) continue;
                    if (zwoelffach) {
                        EXPECT_NEAR(d[n].Zahl(), y(s[n].Zahl()), genau) << n << " Befehl " << j;
                    }
                    EXPECT_GE(d[n].Zahl(), 0);
                    EXPECT_LE(d[n].Zahl(), 12 * DruckseiteHoehe);
                }
            }
            if (!zwoelffach) continue;
            const auto& felder = druck[k]["felder"].Liste();
            const auto& schirmfelder = schirm[k]["felder"].Liste();
            ASSERT_EQ(felder.size(), schirmfelder.size());
            for (std::size_t j = 0; j < felder.size(); ++j) {
                const Json &d = felder[j], &s = schirmfelder[j];
                EXPECT_NEAR(d["left"].Zahl(), x(s["left"].Zahl()), genau);
                EXPECT_NEAR(d["top"].Zahl(), y(s["top"].Zahl()), genau);
                EXPECT_NEAR(d["width"].Zahl(), r * 12 * s["width"].Zahl(), genau);
                EXPECT_NEAR(d["height"].Zahl(), r * 12 * s["height"].Zahl(), genau);
            }
        }
        // Die zwölffache Zelle passt fast überall in die Spalte, die große nirgends.
        if (zwoelffach)
            EXPECT_LT(verkleinert, int(druck.size()) / 2);
        else
            EXPECT_EQ(verkleinert, int(druck.size()));
    }
}

TEST(WerkzeugAufzeichnung, FalscheArgumente) {
    for (const char* args :
         {"", "--typ add1v --seite 10,10 --druck", "--typ add1v --druck --einzeln",
          "--typ add1v --breite", "--typ add1v --zoom 2", "--typ gibtsnicht",
          "--typ add1v --breite 12", "--typ add1v --zeichen 8,16",
          "--typ add1v --druck --zeichen 0,16", "--typ add1v --druck --zeichen 8"}) {
        Lauf lauf = Werkzeug(std::string("aufzeichnung ") + args, "/dev/null");
        EXPECT_EQ(lauf.exitcode, 2) << args;
        EXPECT_TRUE(lauf.ausgabe.empty()) << args;
    }
}
