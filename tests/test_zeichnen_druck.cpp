// Der Druck der Fragen auf einer mitschreibenden Seite von 9600 x 13200 Gerätepixeln
// (Faktoren 12 und 12) mit Zeichen von 100 x 200 wie bei einem Drucker: Spalten,
// Seitenwechsel genau einmal je Seite, Kopf nur über Frage 1, Nummern, Lösungsliste.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "tabellen_testhilfe.h"
#include "zeichnen/aufzeichnung.h"
#include "zeichnen/zeichnen.h"

namespace {

using B = Zeichenbefehl;

struct Druck {
    std::unique_ptr<TFragen> fragen = std::make_unique<TFragen>();
    std::vector<EinfachesAntwortfeld> felder = std::vector<EinfachesAntwortfeld>(2 * MaxFragen + 2);
    Aufzeichnung a{9600, 13200};
    Zeichenlage lage;

    Druck(int anzahl, int cy) {
        a.zeichenbreite = 100;
        a.zeichenhoehe = 200;
        for (int i = 1; i <= anzahl; ++i) {
            TFrage& f = (*fragen)[i];
            f.fragetyp = ft_add1v;
            f.fragetext1 = "1 + 1 = ";
            f.platz.cy = cy;
            f.edit1 = &felder[2 * i];
            f.edit2 = &felder[2 * i + 1];
            felder[2 * i].visible = true;
        }
    }
    void Alle(int anzahl) {
        lage.druckseite = 0;
        for (int i = 1; i <= anzahl; ++i)
            ZeichneFrage(a, lage, Rechteck{}, *fragen, i, true, "Thema 2");
    }
};

} // namespace

TEST(Druck, SpaltenUndSeiten) {
    // Kopfhöhe 200 + skaly(40) = 680 ist der Anfang jeder Spalte; eine Frage braucht
    // skaly(5) + cy * 200. Frage k+1 passt nicht mehr, wenn 240 + cy * 200 + y0 >= 13200.
    struct Fall {
        int cy;
        int jeSpalte;
    } faelle[] = {{1, 47}, {2, 26}, {11, 5}};
    FuerJedeZeile(
        faelle, [](const Fall& f) { return "cy " + std::to_string(f.cy); },
        [](const Fall& f) {
            const int anzahl = std::min(MaxFragen, 4 * f.jeSpalte + 1);
            Druck d(anzahl, f.cy);
            d.Alle(anzahl);
            EXPECT_EQ(d.lage.faktorx, 12);
            EXPECT_EQ(d.lage.faktory, 12);
            // Ein Seitenwechsel je zwei Spalten, jeder genau einmal (bei cy 1 passen 150
            // Fragen in vier Spalten).
            const int wechsel = (anzahl - 1) / (2 * f.jeSpalte);
            EXPECT_EQ(wechsel, f.cy == 1 ? 1 : 2);
            EXPECT_EQ(d.a.Seiten(), wechsel);
            EXPECT_EQ(d.lage.druckseite, wechsel);
            auto nummer = [&](int i) {
                char t[8];
                std::snprintf(t, sizeof t, "%3d)", i);
                const Zeichenbefehl* b = d.a.Text(t);
                EXPECT_NE(b, nullptr) << t;
                return b ? *b : Zeichenbefehl{};
            };
            const int n = f.jeSpalte;
            struct Lage {
                int i, x, y, seite;
            } lagen[] = {
                {1, 480, 680, 0},
                {n, 480, 680 + (n - 1) * (60 + 200 * f.cy), 0},
                // Zweite Spalte bei x0 = 4800 div 12 + 60 = 460, Nummer bei skalx(420).
                {n + 1, 5040, 680, 0},
                {2 * n, 5040, 680 + (n - 1) * (60 + 200 * f.cy), 0},
                {2 * n + 1, 480, 680, 1},
                {3 * n + 1, 5040, 680, 1},
                {4 * n + 1, 480, 680, 2},
            };
            for (const auto& l : lagen) {
                if (l.i > anzahl) continue;
                const auto b = nummer(l.i);
                EXPECT_EQ(b.x1, l.x) << "Frage " << l.i;
                EXPECT_EQ(b.y1, l.y) << "Frage " << l.i;
                EXPECT_EQ(b.seite, l.seite) << "Frage " << l.i;
            }
            // Der Kopf steht einmal, über Frage 1, in der um 4 Punkte größeren Schrift.
            int koepfe = 0;
            for (const auto& b : d.a.Alle(B::text))
                if (b.inhalt.rfind("Morvella - ", 0) == 0) {
                    ++koepfe;
                    EXPECT_EQ(b.inhalt, "Morvella - Thema 2");
                    EXPECT_EQ(b.x1, 480);
                    EXPECT_EQ(b.y1, 240);
                    EXPECT_EQ(b.seite, 0);
                    EXPECT_EQ(b.schriftgroesse, 14);
                }
            EXPECT_EQ(koepfe, 1);
            EXPECT_EQ(d.a.Schriftgroesse(), 10);
        });
}

TEST(Druck, EineSeiteBeginntNurEinmal) {
    Druck d(100, 1);
    d.Alle(100);
    EXPECT_EQ(d.a.Seiten(), 1);
    // Dieselbe Frage der zweiten Seite noch einmal: die Seite ist schon begonnen.
    ZeichneFrage(d.a, d.lage, Rechteck{}, *d.fragen, 95, true, "Thema 2");
    EXPECT_EQ(d.a.Seiten(), 1);
    // Ein neuer Druck beginnt mit druckseite 0 und wechselt wieder einmal.
    d.Alle(100);
    EXPECT_EQ(d.a.Seiten(), 2);
}

TEST(Druck, FelderAlsGrueneRahmenMitText) {
    Druck d(2, 1);
    d.felder[2].text = "2";
    d.felder[4].text = "  ";
    d.Alle(2);
    EXPECT_FALSE(d.felder[2].visible);
    EXPECT_FALSE(d.felder[3].visible);
    const auto rechtecke = d.a.Alle(B::rechteck);
    ASSERT_EQ(rechtecke.size(), 2u);
    for (const auto& r : rechtecke) {
        EXPECT_EQ(r.pinsel, farben::Geldgruen);
        EXPECT_EQ(r.stift, farben::Weiss);
        EXPECT_EQ(r.stiftbreite, 12);
    }
    // Layout A beim Druck: Text bei skalx(86), Feld bei skalx(92) + Textbreite 800,
    // oben y0 + skaly(8); das Feld behält die ausgerechnete Lage ohne Versatz.
    const auto& f1 = d.felder[2];
    EXPECT_EQ(f1.left, 1104 + 800);
    EXPECT_EQ(f1.top, 680 + 96);
    EXPECT_EQ(f1.width, 500);
    EXPECT_EQ(f1.height, 200);
    EXPECT_EQ(rechtecke[0].x1, f1.left - 84);
    EXPECT_EQ(rechtecke[0].y2, f1.top + 200 - 48);
    const Zeichenbefehl* antwort = d.a.Text("2");
    ASSERT_NE(antwort, nullptr);
    EXPECT_EQ(antwort->x1, f1.left + (500 - 144 - 100) / 2);
    EXPECT_EQ(antwort->y1, f1.top - 72);
    EXPECT_EQ(d.a.Text("  "), nullptr);
}

TEST(Druck, Loesungsliste) {
    struct Fall {
        int i;
        const char* text;
        int x, y;
    } faelle[] = {
        // h = 200 div 12 = 16; y = 20 * ((i-1) mod 50) + 50; Spalten eine Viertelseite weiter.
        {1, " 1)  3/4", 600, 600},
        {10, "10)  3/4", 600, 12 * 230},
        {51, "51)  3/4", 12 * 250, 600},
        {150, "150)  3/4", 12 * 450, 12 * 1030},
    };
    FuerJedeZeile(
        faelle, [](const Fall& f) { return f.text; },
        [](const Fall& f) {
            Aufzeichnung a(9600, 13200);
            a.zeichenhoehe = 200;
            Zeichenlage lage;
            TFrage frage;
            frage.ausgabetext = "3/4";
            ZeichneLoesung(a, lage, Rechteck{}, frage, f.i, true);
            const Zeichenbefehl* b = a.Text(f.text);
            ASSERT_NE(b, nullptr);
            EXPECT_EQ(b->x1, f.x);
            EXPECT_EQ(b->y1, f.y);
            const Zeichenbefehl* kopf = a.Text("Lösungen:");
            EXPECT_EQ(kopf != nullptr, f.i == 1);
            if (kopf) {
                EXPECT_EQ(kopf->x1, 600);
                EXPECT_EQ(kopf->y1, 240);
            }
        });
}
