// Die gewichtete Wahl eines Jahrgangstyps: abgespielte Ziehungen, der Typ mit dem
// größten Gewicht kommt nie, und die Schleife endet auch, wenn kein Typ des
// Jahrgangs aus der gewichteten Ziehung kommen kann. Dazu die Gewichte aus dem knapp
// geladenen Journal, Bit für Bit gleich denen aus den ganzen Sätzen.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cmath>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <limits>
#include <random>

#include "daten/dateien.h"
#include "daten/datenordner.h"
#include "daten/journal.h"
#include "fragen/erzeugen.h"
#include "fragen/katalog.h"
#include "tabellen_testhilfe.h"
#include "werkzeug_lauf.h"

TEST(Gewichte, AbgespielteZiehungen) {
    // Typ 0 hat Gewicht 1, alle anderen 0: Beiträge 0, 1, 1, ..., Summe 200, d = 0,2.
    TGewichte g{};
    g[0] = 1;
    struct Fall {
        int r; // Random(1000)
        int typ;
    };
    const Fall faelle[] = {{0, 1}, {4, 1}, {5, 2}, {9, 2}, {10, 3}, {998, 200}, {999, 200}};
    auto name = [](const Fall& f) { return "r = " + std::to_string(f.r + 1); };
    FuerJedeZeile(faelle, name, [&](const Fall& f) {
        SkriptZufall z({{1000, f.r}});
        EXPECT_EQ(ZufallsTyp(&g, 3, z), f.typ);
        EXPECT_TRUE(z.Verbraucht());
    });
    // Ohne Journal und bei lauter gleichen Gewichten: gleichverteilt über 201 Typen.
    SkriptZufall leer({{201, 77}});
    EXPECT_EQ(ZufallsTyp(&g, 0, leer), 77);
    TGewichte gleich{};
    gleich.fill(0.7);
    SkriptZufall z({{201, 200}});
    EXPECT_EQ(ZufallsTyp(&gleich, 5, z), 200);
    // Unterschiede unter 0,01 je tausendstel Summe steuern nichts.
    TGewichte fast{};
    fast[3] = 0.04;
    SkriptZufall f({{201, 3}});
    EXPECT_EQ(ZufallsTyp(&fast, 5, f), 3);
}

TEST(Gewichte, DerTypMitDemGroesstenGewichtKommtNie) {
    std::mt19937 zufall(11);
    std::uniform_real_distribution<double> w(0, 1);
    int gepruefteGrenzfaelle = 0;
    for (int versuch = 0; versuch < 20000 && gepruefteGrenzfaelle < 5; ++versuch) {
        const double m = 1 + 9 * w(zufall);
        TGewichte g;
        for (double& x : g) x = m * w(zufall);
        g[200] = m; // der letzte Typ trägt das größte Gewicht
        double s = 0;
        for (double x : g) s += m - x;
        double d = s / 1000;
        if (!(1000 * d > s)) continue;
        // Hier läuft der Gang bei r = 1000 durch Rundung über alle Typen hinaus.
        SkriptZufall z({{1000, 999}});
        EXPECT_NE(ZufallsTyp(&g, 10, z), 200);
        ++gepruefteGrenzfaelle;
    }
    EXPECT_GT(gepruefteGrenzfaelle, 0);
    // Und über viele echte Ziehungen.
    TGewichte g{};
    g[5] = 2;
    g[6] = 1;
    UhrZufall u(3);
    int sechs = 0;
    for (int i = 0; i < 200000; ++i) {
        TFrageTyp t = ZufallsTyp(&g, 4, u);
        ASSERT_NE(t, 5);
        sechs += t == 6;
    }
    // Typ 6 trägt 1 von 1 + 199 * 2 = 399 Anteilen.
    EXPECT_NEAR(sechs / 200000.0, 1.0 / 399, 0.0015);
}

TEST(Gewichte, JahrgangsschleifeEndetImmer) {
    // Alle acht Typen des Jahrgangs 2 tragen das größte Gewicht: die gewichtete
    // Ziehung liefert keinen von ihnen; es wird gleichverteilt im Jahrgang gezogen.
    TGewichte g{};
    for (int t : {0, 2, 4, 6, 8, 10, 12, 14}) g[t] = 5;
    SkriptZufall z({{8, 3}});
    TKontext k;
    k.zufall = &z;
    k.gewichte = &g;
    k.ergebnisanzahl = 9;
    k.betrieb.jahrgang = 2;
    EXPECT_EQ(ZieheJahrgangsTyp(k), 6);
    EXPECT_TRUE(z.Verbraucht());

    // Ein Typ des Jahrgangs mit einem winzigen Beitrag liegt zwischen zwei der
    // 1000 Stufen und kann nie getroffen werden: auch dann endet die Wahl.
    g[0] = 5 - 1e-9;
    UhrZufall u(1);
    k.zufall = &u;
    for (int i = 0; i < 50; ++i) EXPECT_TRUE(FrageImJahrgang(ZieheJahrgangsTyp(k), 2, nullptr));

    // Ein Typ des Jahrgangs unter dem größten Gewicht kommt, wenn auch andere es tragen.
    g[0] = 4;
    int null = 0;
    for (int i = 0; i < 200; ++i) null += ZieheJahrgangsTyp(k) == 0;
    EXPECT_EQ(null, 200);

    // Beschädigte Gewichte (nicht endlich) und ein Jahrgang außerhalb 2..13 enden auch.
    g[1] = std::numeric_limits<double>::infinity();
    g[3] = std::numeric_limits<double>::quiet_NaN();
    k.betrieb.jahrgang = 40;
    for (int i = 0; i < 50; ++i) EXPECT_TRUE(FrageImJahrgang(ZieheJahrgangsTyp(k), 13, nullptr));
}

// Das Werkzeug zieht mit dem Journal des Benutzers: haben alle Typen des
// Jahrgangs 2 außer add1v das größte Gewicht, kommen nur noch add1v-Fragen.
TEST(Gewichte, WerkzeugZiehtMitDemJournal) {
    char muster[] = "/tmp/morvella_gewichte_XXXXXX";
    std::filesystem::path ordner = mkdtemp(muster);
    std::filesystem::create_directories(ordner / JournalOrdnerName);
    TErgebnis e;
    for (int t : {2, 4, 6, 8, 10, 12, 14}) e.erfolg[t] = e.vorhanden[t] = 1;
    ASSERT_TRUE(ErgebnisseSpeichern((ordner / JournalOrdnerName / "carla").string(), {e, e}));
    auto fragen = WerkzeugFragen("--jahrgang 2 --anzahl 30 --seed 4 --daten '" + ordner.string() +
                                 "' --benutzer Carla");
    ASSERT_FALSE(fragen.empty());
    for (const Json& f : fragen) EXPECT_EQ(f["fragetyp"].Text(), "add1v");
    // Ohne Benutzer: gleichverteilt, also auch andere Typen.
    auto ohne =
        WerkzeugFragen("--jahrgang 2 --anzahl 30 --seed 4 --daten '" + ordner.string() + "'");
    bool andere = false;
    for (const Json& f : ohne) andere = andere || f["fragetyp"].Text() != "add1v";
    EXPECT_TRUE(andere);
    std::filesystem::remove_all(ordner);
}

namespace {

// So rechnete das Programm die Gewichte über alle Felder jedes ganzen Satzes, bevor
// es das Journal knapp lud; die knappe Form muss genau diese Zahlen geben.
TGewichte GewichteAusGanzenSaetzen(const TErgebnisliste& liste) {
    TGewichte g{};
    const std::size_t n = liste.size();
    for (std::size_t j = 1; j <= n; ++j) {
        const double faktor = std::exp(-static_cast<double>(n - j) / 10.0);
        if (faktor == 0) continue;
        for (int t = 0; t < AnzahlTypen; ++t)
            if (std::isfinite(liste[j - 1].erfolg[t])) g[t] += faktor * liste[j - 1].erfolg[t];
    }
    return g;
}

// Ein Satz, wie ihn ein Blatt hinterlässt, oder (wild) einer aus einer fremden oder
// beschädigten Datei: Anteile ohne "vorhanden" und umgekehrt, nicht endliche, negative,
// riesige und winzige Anteile, -0, andere Bytes als 1 in "vorhanden", Typ 201.
TErgebnis ZufallsSatz(std::mt19937& z, bool wild) {
    TErgebnis e;
    e.benutzer = "Gen";
    e.punktsumme = static_cast<std::int32_t>(z() % 200);
    e.dauer = static_cast<std::int32_t>(z() % 400);
    e.uhrzeit = (z() % 86400) / 86400.0;
    if (!wild) {
        const int fragen = 1 + static_cast<int>(z() % 40);
        std::array<int, 202> anzahl{}, richtig{};
        for (int k = 1; k <= fragen; ++k) {
            const int t = static_cast<int>(z() % AnzahlTypen);
            e.typen[k] = static_cast<std::uint8_t>(t);
            ++anzahl[t];
            richtig[t] += z() % 3 == 0 ? 0 : 1;
        }
        for (int t = 0; t < AnzahlTypen; ++t)
            if (anzahl[t]) {
                e.vorhanden[t] = 1;
                e.erfolg[t] = static_cast<double>(richtig[t]) / anzahl[t];
            }
        return e;
    }
    const double besondere[] = {std::numeric_limits<double>::quiet_NaN(),
                                std::numeric_limits<double>::infinity(),
                                -std::numeric_limits<double>::infinity(),
                                -0.0,
                                -0.75,
                                1e300,
                                std::numeric_limits<double>::denorm_min(),
                                0.1};
    for (int i = 0; i < 12; ++i) {
        const int t = static_cast<int>(z() % 202);
        switch (z() % 3) {
        case 0:
            e.vorhanden[t] = static_cast<std::uint8_t>(1 + z() % 255);
            break;
        case 1:
            e.erfolg[t] = besondere[z() % std::size(besondere)];
            break;
        default:
            e.vorhanden[t] = 1;
            e.erfolg[t] = std::uniform_real_distribution<double>(-2, 2)(z);
        }
    }
    return e;
}

} // namespace

// Journale verschiedener Länge (um den Lesepuffer herum, über die Länge hinaus, ab der
// alte Sätze nichts mehr wiegen), mit angebrochenem Satz am Ende und mit offenen Sätzen,
// von denen einige schon im Journal stehen: dieselben Gewichte Bit für Bit (und damit
// dieselbe Ziehung für jedes r), dieselbe Ausgabe des Werkzeugs bis zur letzten
// Stelle, und je Satz dieselben Punkte, Zeiten und Anteile wie in den ganzen Sätzen.
TEST(Gewichte, KnappesJournalGibtDieselbenZahlenWieGanzeSaetze) {
    char muster[] = "/tmp/morvella_gewichte_XXXXXX";
    const std::filesystem::path ordner = mkdtemp(muster);
    std::filesystem::create_directories(ordner / JournalOrdnerName);
    const std::string pfad = (ordner / JournalOrdnerName / "gen").string();
    struct Fall {
        std::size_t saetze;
        bool rest;          // ein angebrochener Satz am Ende
        std::size_t offene; // Sätze in der offenen Datei, neue und schon eingetragene
        int wildJeHundert;  // so viele Sätze von hundert sind beschädigt
    };
    const Fall faelle[] = {{0, false, 0, 0},   {0, true, 2, 0},    {1, false, 0, 100},
                           {15, true, 0, 20},  {16, false, 0, 0},  {17, true, 3, 30},
                           {33, false, 1, 50}, {250, true, 4, 10}, {8000, false, 2, 5}};
    std::mt19937 z(23);
    auto name = [](const Fall& f) { return std::to_string(f.saetze) + " Sätze"; };
    FuerJedeZeile(faelle, name, [&](const Fall& f) {
        TErgebnisliste erwartet;
        std::string bytes;
        // Beschädigte Sätze stehen in der Datei, zählen aber nirgends: erwartet hält nur die,
        // die die Prüfung bestehen.
        for (std::size_t j = 0; j < f.saetze; ++j) {
            const std::string satz =
                ErgebnisAlsBytes(ZufallsSatz(z, static_cast<int>(z() % 100) < f.wildJeHundert));
            bytes += satz;
            const auto* p = reinterpret_cast<const unsigned char*>(satz.data());
            if (SatzPlausibel(p)) erwartet.push_back(ErgebnisAusBytes(p));
        }
        if (f.rest) bytes += std::string(1 + z() % (ErgebnisGroesse - 1), '\x55');
        ASSERT_TRUE(ErsetzeDateiAtomar(pfad, bytes));
        // Jeder zweite offene Satz steht schon im Journal (ein Nachtrag, der vor dem
        // Aufräumen abbrach) und zählt nur einmal.
        std::string offen;
        const std::size_t imJournal = erwartet.size();
        for (std::size_t i = 0; i < f.offene; ++i) {
            if (i % 2 == 1 && imJournal > 0) {
                offen += ErgebnisAlsBytes(erwartet[z() % imJournal]);
            } else {
                const TErgebnis neu = ZufallsSatz(z, false);
                offen += ErgebnisAlsBytes(neu);
                erwartet.push_back(neu);
            }
        }
        std::filesystem::remove(OffenPfad(pfad));
        if (!offen.empty()) {
            ASSERT_TRUE(ErsetzeDateiAtomar(OffenPfad(pfad), offen));
        }

        const TJournal journal = ErgebnisseLaden(pfad);
        ASSERT_EQ(journal.Anzahl(), erwartet.size());
        const TGewichte g = BerechneGewichte(journal);
        const TGewichte alt = GewichteAusGanzenSaetzen(erwartet);
        EXPECT_EQ(std::memcmp(g.data(), alt.data(), sizeof g), 0);

        for (std::size_t j = 0; j < erwartet.size(); ++j) {
            const TErgebnis& e = erwartet[j];
            ASSERT_EQ(journal.Punkte(j), e.punktsumme);
            ASSERT_EQ(journal.Dauer(j), e.dauer);
            auto eintrag = journal.Typen(j).begin();
            for (int t = 0; t < AnzahlTypen; ++t) {
                const bool da = eintrag != journal.Typen(j).end() && eintrag->typ == t;
                if (!da) {
                    ASSERT_TRUE(!e.vorhanden[t] && e.erfolg[t] == 0) << j << " " << t;
                    continue;
                }
                ASSERT_EQ(eintrag->vorhanden, e.vorhanden[t] != 0) << j << " " << t;
                ASSERT_EQ(std::memcmp(&eintrag->erfolg, &e.erfolg[t], 8), 0) << j << " " << t;
                ++eintrag;
            }
            ASSERT_TRUE(eintrag == journal.Typen(j).end()) << j;
        }
        if (!erwartet.empty()) {
            EXPECT_EQ(journal.ErsterBenutzer(), "Gen");
        }

        const Lauf lauf =
            Werkzeug("gewichte --daten '" + ordner.string() + "' --benutzer Gen", "/dev/null");
        ASSERT_EQ(lauf.exitcode, 0);
        ASSERT_EQ(lauf.zeilen.size(), static_cast<std::size_t>(AnzahlTypen));
        for (int t = 0; t < AnzahlTypen; ++t) {
            char zeile[128];
            std::snprintf(zeile, sizeof zeile, "%d\t%s\t%.17g", t, TypCode(t).c_str(), alt[t]);
            ASSERT_EQ(lauf.zeilen[t], zeile);
        }
    });
    std::filesystem::remove_all(ordner);
}

// Der Verlauf eines Themas nach jedem Blatt sind genau die Gewichte, die die Gewichtung nach
// so vielen Blättern ergibt (Bit für Bit), auch über beschädigte Sätze und lange Pausen.
TEST(Gewichte, VerlaufNachJedemBlattSindDieGewichteNachSovielenBlaettern) {
    std::mt19937 z(21);
    std::string bytes;
    for (int j = 0; j < 90; ++j) bytes += ErgebnisAlsBytes(ZufallsSatz(z, j % 17 == 5));
    TJournal journal;
    for (std::size_t i = 0; i < bytes.size(); i += ErgebnisGroesse)
        journal.Aufnehmen(reinterpret_cast<const unsigned char*>(bytes.data() + i));

    std::array<bool, AnzahlTypen> typen{};
    for (int t = 20; t < 120; t += 3) typen[t] = true;
    const std::vector<TVerlaufspunkt> verlauf = GewichtsVerlauf(journal, typen);
    ASSERT_EQ(verlauf.size(), journal.Anzahl());
    for (std::size_t k = 1; k <= journal.Anzahl(); ++k) {
        SCOPED_TRACE("nach Blatt " + std::to_string(k));
        const TGewichte g = BerechneGewichte(journal, k), v = BerechneVorkommen(journal, k);
        double summeG = 0, summeV = 0;
        for (int t = 0; t < AnzahlTypen; ++t)
            if (typen[t]) {
                summeG += g[t];
                summeV += v[t];
            }
        EXPECT_EQ(verlauf[k - 1].gewicht, summeG);
        EXPECT_EQ(verlauf[k - 1].vorkommen, summeV);
        const double anteil = verlauf[k - 1].Anteil();
        EXPECT_TRUE(anteil == -1 || (anteil >= 0 && anteil <= 1)) << anteil;
    }
    // Nach allen Blättern sind es die Gewichte des ganzen Journals.
    const TGewichte alle = BerechneGewichte(journal), n = BerechneGewichte(journal, 90);
    EXPECT_EQ(std::memcmp(alle.data(), n.data(), sizeof alle), 0);
    // Ein Typ, der auf jedem Blatt ganz richtig war, hat den Anteil 1 und das Vorkommen
    // gleich dem Gewicht; vor seinem ersten Blatt gibt es keinen Anteil.
    TErgebnis e;
    std::string zwei = ErgebnisAlsBytes(e);
    e.vorhanden[7] = 1;
    e.erfolg[7] = 1;
    zwei += ErgebnisAlsBytes(e) + ErgebnisAlsBytes(e);
    TJournal klein;
    for (std::size_t i = 0; i < zwei.size(); i += ErgebnisGroesse)
        klein.Aufnehmen(reinterpret_cast<const unsigned char*>(zwei.data() + i));
    std::array<bool, AnzahlTypen> nur7{};
    nur7[7] = true;
    const auto v7 = GewichtsVerlauf(klein, nur7);
    EXPECT_EQ(v7[0].Anteil(), -1);
    EXPECT_EQ(v7[1].Anteil(), 1);
    EXPECT_DOUBLE_EQ(v7[2].gewicht, 1 + std::exp(-0.1));
    EXPECT_EQ(v7[2].Anteil(), 1);
}
