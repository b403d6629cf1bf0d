// Die gewichtete Wahl eines Jahrgangstyps: abgespielte Ziehungen, der Typ mit dem
// größten Gewicht kommt nie, und die Schleife endet auch, wenn kein Typ des
// Jahrgangs aus der gewichteten Ziehung kommen kann.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <limits>
#include <random>

#include "daten/journal.h"
#include "fragen/erzeugen.h"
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
    for (const Fall& f : faelle) {
        SkriptZufall z({{1000, f.r}});
        EXPECT_EQ(ZufallsTyp(&g, 3, z), f.typ) << "r = " << f.r + 1;
        EXPECT_TRUE(z.Verbraucht());
    }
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
    std::filesystem::create_directories(ordner / "daten312");
    TErgebnis e;
    for (int t : {2, 4, 6, 8, 10, 12, 14}) e.erfolg[t] = 1;
    ASSERT_TRUE(ErgebnisseSpeichern((ordner / "daten312" / "carla").string(), {e, e}));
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
