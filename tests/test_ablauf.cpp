// Der Lauf eines Blatts ohne Fenster: der Countdown am Ende der Zeit, ein Blatt, das sich
// nicht füllen lässt, die Meldeweise beim Speichern der Einstellungen, die Bewertung einer
// Zeile (Farbe, Vorlesetext, Ansage) und der Kontext des Erzeugers, den Trainer und
// Werkzeug aus demselben Datenordner gleich bilden.
#include <gtest/gtest.h>

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <memory>

#include "ablauf/blattlauf.h"
#include "ablauf/zellansicht.h"
#include "daten/dateien.h"
#include "daten/datenordner.h"
#include "fragen/antwortfeld.h"
#include "fragen/katalog.h"
#include "fragen/version.h"
#include "tabellen_testhilfe.h"
#include "werkzeug_lauf.h"

namespace fs = std::filesystem;

namespace {

// Ein frischer Datenordner unter /tmp, ein Zustand darauf mit fester Saat und sein Lauf.
struct Umgebung {
    fs::path pfad;
    TZustand z;
    TBlattlauf lauf{z};

    explicit Umgebung(std::uint64_t saat = 1) {
        char muster[] = "/tmp/morvella_ablauf_XXXXXX";
        pfad = mkdtemp(muster);
        z.ordner = DatenordnerVon((pfad / "morvella").string());
        z.zufall = std::make_unique<UhrZufall>(saat);
    }
    ~Umgebung() {
        HebeDateistoerungAuf();
        fs::remove_all(pfad);
    }
    void Auswahl(const std::string& name, const std::string& zeilen) {
        ASSERT_TRUE(ErsetzeDateiAtomar(z.ordner.spezialordner + "/" + name,
                                       std::string(Versionstext) + "\r\n" + zeilen));
    }
};

// Der Zustand ist groß (150 Fragen); er liegt nicht auf dem Stapel.
std::unique_ptr<Umgebung> NeueUmgebung(std::uint64_t saat = 1) {
    return std::make_unique<Umgebung>(saat);
}

} // namespace

TEST(Blattlauf, CountdownAmEndeDerZeit) {
    // Nach der Sekunde steht der Countdown auf sekunden; erst über dem Maximum ist die Zeit
    // abgelaufen, und nach der Auswertung beginnt er von vorn.
    constexpr int Max = 90;
    struct Fall {
        const char* name;
        int sekunden;
        bool abgelaufen;
        const char* rest;
    };
    const Fall faelle[] = {
        {"eine Sekunde vor dem Ende", Max - 1, false, "0:01"},
        {"am Ende", Max, false, "0:00"},
        {"eine Sekunde darüber", Max + 1, true, "0:00"},
    };
    FuerJedeZeile(faelle, [](const Fall& f) {
        auto u = NeueUmgebung();
        u->z.einstellungen.maximalezeit = Max;
        ASSERT_TRUE(u->lauf.NeuesBlatt().gebaut);
        EXPECT_EQ(u->lauf.Restzeit(), "1:30");
        u->z.sekunden = f.sekunden - 1;
        const TBlattlauf::TSekunde s = u->lauf.Sekunde();
        EXPECT_EQ(s.abgelaufen, f.abgelaufen);
        EXPECT_EQ(s.sekunden, f.sekunden);
        EXPECT_EQ(u->lauf.Restzeit(), f.rest);
        if (!s.abgelaufen) return;
        // Das Fenster wertet dann aus: der Satz nennt die Zeit, der Countdown steht auf 0.
        const TBlattlauf::TAuswertung a = u->lauf.Auswerten();
        EXPECT_TRUE(a.meldungen.empty());
        ASSERT_EQ(u->z.journal.Anzahl(), 1u);
        EXPECT_EQ(u->z.journal.Dauer(0), Max + 1);
        EXPECT_EQ(u->z.sekunden, 0);
        EXPECT_TRUE(u->z.ausgewertet);
    });
}

TEST(Blattlauf, BlattDasSichNichtFuellenLaesst) {
    // potenzfkt1 kennt nur zwei verschiedene Fragen: zwei passen aufs Blatt, fünf nicht.
    struct Fall {
        const char* name;
        int anzahl;
        bool gebaut;
        int exitcode;
        std::vector<std::string> meldungen;
        int anzahlDanach;
    };
    const Fall faelle[] = {
        {"zwei Fragen", 2, true, 0, {}, 2},
        {"fünf Fragen", 5, false, 9, {"+++ Es sind nicht genügend Fragen erzeugbar."}, 3},
    };
    FuerJedeZeile(faelle, [](const Fall& f) {
        auto u = NeueUmgebung();
        u->Auswahl("eng.auswahl", "potenzfkt1\r\n");
        u->z.einstellungen.betrieb = {tm_spezial, 7, 0, "eng.auswahl"};
        u->z.einstellungen.anzahlfragen = f.anzahl;
        u->z.sekunden = 17;
        const TBlattlauf::TBlattstart start = u->lauf.NeuesBlatt();
        EXPECT_EQ(start.gebaut, f.gebaut);
        EXPECT_EQ(start.exitcode, f.exitcode);
        EXPECT_EQ(start.meldungen, f.meldungen);
        // Die kleinere Zahl gilt erst für den nächsten Start; gespeichert wird sie vom Fenster.
        EXPECT_EQ(u->z.einstellungen.anzahlfragen, f.anzahlDanach);
        EXPECT_EQ(u->z.blattDa, f.gebaut);
        EXPECT_EQ(u->z.sekunden, f.gebaut ? 0 : 17);
    });
}

TEST(Blattlauf, EinstellungsfehlerEinmalUndBeimBeenden) {
    auto u = NeueUmgebung();
    const std::string meldung =
        "+++ Die Einstellungen konnten nicht gespeichert werden: " + u->z.ordner.einstellungsdatei +
        " (" + FehlerInWorten(ENOSPC) + ").";
    struct Schritt {
        const char* name;
        bool scheitert;
        bool beimBeenden;
        std::vector<std::string> meldungen;
    };
    const Schritt schritte[] = {
        {"scheitert", true, false, {meldung}},
        {"scheitert wieder", true, false, {}},
        {"gelingt", false, false, {}},
        {"gelingt wieder", false, false, {}},
        {"scheitert beim Beenden", true, true, {meldung}},
    };
    // Die Schritte bauen aufeinander auf: ein Lauf für alle.
    FuerJedeZeile(schritte, [&u](const Schritt& s) {
        if (s.scheitert)
            SetzeDateistoerung({Dateischritt::oeffnen, ENOSPC});
        else
            HebeDateistoerungAuf();
        EXPECT_EQ(u->lauf.EinstellungenSpeichern(s.beimBeenden), s.meldungen);
    });
    // Nach einem Fehler beim Beenden wird auch ein zweites Beenden gemeldet.
    EXPECT_EQ(u->lauf.EinstellungenSpeichern(true), std::vector<std::string>{meldung});
}

TEST(Zellansicht, BewertungEinerZeile) {
    struct Fall {
        const char* name;
        bool geschafft;
        int punkte2;
        Farbe ampel;
        std::string status;
    };
    const Fall faelle[] = {
        {"richtig", true, 3, farben::Gruen, "richtig"},
        {"teilweise", false, 1, farben::Gelb, "teilweise richtig"},
        {"falsch", false, 0, farben::Rot, "falsch"},
    };
    auto u = NeueUmgebung();
    TZustand& z = u->z;
    z.einstellungen.anzahlfragen = 3;
    ASSERT_TRUE(u->lauf.NeuesBlatt().gebaut);
    for (int i = 1; i <= 3; ++i) z.fragen[i].punkte = 3;
    // Vor der Auswertung: keine Ampel, keine Punkte, nichts Bewertetes vorzulesen.
    EXPECT_EQ(Zellinhalt(z, sp_ampel, 1).art, TZellinhalt::Art::leer);
    EXPECT_EQ(Zellinhalt(z, sp_punkte, 1).art, TZellinhalt::Art::leer);
    EXPECT_EQ(ZellVorlesetext(z, sp_ampel, 1, false), "noch nicht ausgewertet");
    EXPECT_EQ(ZellVorlesetext(z, sp_punkte, 1, false), "");
    z.ausgewertet = true;
    int zeile = 0;
    FuerJedeZeile(faelle, [&](const Fall& f) {
        TFrage& frage = z.fragen[++zeile];
        frage.geschafft = f.geschafft;
        frage.punkte2 = f.punkte2;
        frage.ausgabetext = "42";
        const TZellinhalt ampel = Zellinhalt(z, sp_ampel, zeile);
        EXPECT_EQ(ampel.art, TZellinhalt::Art::ampel);
        EXPECT_EQ(ampel.farbe, f.ampel);
        const TZellinhalt punkte = Zellinhalt(z, sp_punkte, zeile);
        EXPECT_EQ(punkte.art, TZellinhalt::Art::punkte);
        EXPECT_EQ(punkte.text, std::to_string(f.punkte2));
        EXPECT_EQ(ZellVorlesetext(z, sp_ampel, zeile, false), f.status);
        EXPECT_EQ(ZellVorlesetext(z, sp_punkte, zeile, false),
                  std::to_string(f.punkte2) + " von 3 Punkten");
        EXPECT_EQ(ZellVorlesetext(z, sp_frage, zeile, true),
                  "Lösung: 42; " + std::to_string(f.punkte2) + " von 3 Punkten; " + f.status);
    });
    // Die Ansage zählt wie die Ampeln.
    EXPECT_EQ(Auswertungsansage(z, 4),
              "Auswertung: 4 von 9 Punkten; 1 von 3 Fragen richtig, 1 teilweise.");
}

TEST(Blattlauf, TrainerUndWerkzeugWaehlenAusDemselbenOrdnerDieselbenFragen) {
    // Ein Journal mit drei Blättern steuert die Typwahl des Jahrgangs über die Gewichte; mit
    // derselben Saat müssen Trainer und Werkzeug daraus dasselbe Blatt bauen.
    struct Fall {
        const char* name;
        TBetrieb betrieb;
        std::string argumente;
    };
    const Fall faelle[] = {
        {"Jahrgang mit Gewichten", {tm_jahrgang, 7, 0, ""}, "--jahrgang 7"},
        {"Auswahl", {tm_spezial, 7, 0, "mix.auswahl"}, "--auswahl mix.auswahl"},
    };
    FuerJedeZeile(faelle, [](const Fall& f) {
        const std::uint64_t Saat = 4711;
        auto u = NeueUmgebung();
        u->Auswahl("mix.auswahl", "mult1v\r\nbruch1\r\npotenzfkt1\r\nadd1\r\n");
        TZustand& z = u->z;
        z.einstellungen.betrieb = f.betrieb;
        z.einstellungen.anzahlfragen = 12;
        for (int blatt = 0; blatt < 3; ++blatt) {
            ASSERT_TRUE(u->lauf.NeuesBlatt().gebaut);
            u->lauf.Auswerten();
        }
        ASSERT_EQ(u->z.journal.Anzahl(), 3u);
        z.zufall = std::make_unique<UhrZufall>(Saat);
        ASSERT_TRUE(u->lauf.NeuesBlatt().gebaut);
        EXPECT_EQ(z.journal.Anzahl(), 3u);

        const std::vector<Json> werkzeug = WerkzeugFragen(
            f.argumente + " --anzahl 12 --seed " + std::to_string(z.blattsaat) + " --daten '" +
            z.ordner.initpfad + "' --benutzer '" + z.einstellungen.benutzer + "'");
        ASSERT_EQ(werkzeug.size(), 12u);
        for (int i = 1; i <= 12; ++i)
            EXPECT_EQ(werkzeug[i - 1]["fragetyp"].Text(), TypCode(z.fragen[i].fragetyp))
                << "Frage " << i;
    });
}

TEST(Blattlauf, CodeNurFuerBlaetterDieErOhneGewichteWiederbaut) {
    // Ein Jahrgangsblatt, dessen Typen das Journal wählt, hat keinen Code; ohne Journal, mit
    // gleichen Gewichten und in den anderen Arten hat jedes Blatt einen, und das Blatt des
    // Codes (vorgemerkt) ist genau dieses Blatt, auch mit einem Journal, das steuern würde.
    struct Fall {
        const char* name;
        TBetrieb betrieb;
        int blaetterVorher; // Blätter mit leeren Antworten; -1: eines ganz richtig
        bool mitCode;
    };
    TBetrieb jahrgang;
    jahrgang.jahrgang = 8;
    TBetrieb thema;
    thema.art = tm_basis;
    thema.thema = 3;
    const Fall faelle[] = {
        {"Jahrgang ohne Journal", jahrgang, 0, true},
        {"Jahrgang mit Journal ohne Erfolg", jahrgang, 2, true},
        {"Jahrgang gewichtet", jahrgang, -1, false},
        {"Thema gewichtet", thema, -1, true},
    };
    FuerJedeZeile(faelle, [&jahrgang](const Fall& f) {
        auto u = NeueUmgebung(99);
        TZustand& z = u->z;
        z.einstellungen.betrieb = f.betrieb;
        z.einstellungen.anzahlfragen = 15;
        const int blaetter = f.blaetterVorher < 0 ? 1 : f.blaetterVorher;
        for (int b = 0; b < blaetter; ++b) {
            ASSERT_TRUE(u->lauf.NeuesBlatt().gebaut);
            // Ein ganz richtiges Blatt gibt Gewichte, die steuern; leere Antworten keine.
            if (f.blaetterVorher < 0)
                for (int i = 1; i <= z.Anzahl(); ++i) {
                    EinfachesAntwortfeld* e1 = new EinfachesAntwortfeld;
                    EinfachesAntwortfeld* e2 = new EinfachesAntwortfeld;
                    e1->text = z.fragen[i].antwtext1;
                    e2->text = z.fragen[i].antwtext2;
                    z.fragen[i].edit1 = e1;
                    z.fragen[i].edit2 = e2;
                }
            u->lauf.Auswerten();
            for (int i = 1; i <= z.Anzahl(); ++i) {
                delete z.fragen[i].edit1;
                delete z.fragen[i].edit2;
                z.fragen[i].edit1 = z.fragen[i].edit2 = nullptr;
            }
        }
        ASSERT_TRUE(u->lauf.NeuesBlatt().gebaut);
        EXPECT_EQ(z.blattcode.has_value(), f.mitCode);
        EXPECT_EQ(u->lauf.CodeAnzeige().rfind(f.mitCode ? "Code: " : "Ohne Code", 0), 0u);
        if (!z.blattcode) return;
        const std::string code = BlattcodeText(*z.blattcode);
        std::vector<std::string> texte;
        for (int i = 1; i <= z.Anzahl(); ++i) texte.push_back(z.fragen[i].fragetext1);
        // Derselbe Code in einem anderen Datenordner mit einem Journal, das steuern würde.
        auto w = NeueUmgebung(5);
        w->z.einstellungen.betrieb = jahrgang;
        TErgebnis stark;
        stark.benutzer = w->z.einstellungen.benutzer;
        for (int t = 0; t <= 80; ++t) {
            stark.typen[t % MaxFragen + 1] = static_cast<std::uint8_t>(t);
            stark.vorhanden[t] = 1;
            stark.erfolg[t] = 1;
        }
        ASSERT_TRUE(ErgebnisseSpeichern(w->z.Journalpfad(), {stark}));
        ASSERT_TRUE(GewichteSteuern(&(w->z.gewichte = BerechneGewichte(w->z.LadeJournal())), 1));
        ASSERT_TRUE(w->lauf.CodeVormerken(code).angenommen);
        w->lauf.EinstellungenLesen();
        ASSERT_TRUE(w->lauf.NeuesBlatt().gebaut);
        ASSERT_EQ(w->z.Anzahl(), 15);
        for (int i = 1; i <= 15; ++i) EXPECT_EQ(w->z.fragen[i].fragetext1, texte[i - 1]);
        EXPECT_EQ(w->lauf.CodeAnzeige(), "Code: " + code);
    });
}

TEST(Blattlauf, CodeEinerAuswahlFindetDieAuswahlMitDenselbenTypen) {
    // Die Lehrkraft hat "klasse7a", der Schüler dieselben Typen in anderer Reihenfolge unter
    // anderem Namen (und eine andere Auswahl): das Blatt des Codes entsteht aus seiner Datei.
    // Fehlt eine passende Auswahl, sagt die Meldung es, und nichts ist vorgemerkt.
    auto lehrkraft = NeueUmgebung(3);
    lehrkraft->Auswahl("klasse7a.auswahl", "mult1v\r\nbruchadd1v\r\n% Kommentar\r\nadd2v\r\n");
    lehrkraft->z.einstellungen.betrieb.art = tm_spezial;
    lehrkraft->z.einstellungen.betrieb.spezname = "klasse7a.auswahl";
    lehrkraft->z.einstellungen.anzahlfragen = 9;
    ASSERT_TRUE(lehrkraft->lauf.NeuesBlatt().gebaut);
    ASSERT_TRUE(lehrkraft->z.blattcode);
    const std::string code = BlattcodeText(*lehrkraft->z.blattcode);

    auto schueler = NeueUmgebung(8);
    schueler->Auswahl("andere.auswahl", "add1v\r\n");
    TBlattlauf::TCodewahl ohne = schueler->lauf.CodeVormerken(code);
    EXPECT_FALSE(ohne.angenommen);
    ASSERT_EQ(ohne.meldungen.size(), 1u);
    EXPECT_NE(ohne.meldungen[0].find("nennt dieselben Aufgabenarten"), std::string::npos)
        << ohne.meldungen[0];
    schueler->Auswahl("meine.auswahl", "add2v\r\nmult1v\r\nbruchadd1v\r\nadd2v\r\n");
    ASSERT_TRUE(schueler->lauf.CodeVormerken(code).angenommen);
    schueler->lauf.EinstellungenLesen();
    EXPECT_EQ(schueler->z.einstellungen.betrieb.spezname, "meine.auswahl");
    ASSERT_TRUE(schueler->lauf.NeuesBlatt().gebaut);
    ASSERT_EQ(schueler->z.Anzahl(), 9);
    for (int i = 1; i <= 9; ++i)
        EXPECT_EQ(schueler->z.fragen[i].fragetext1, lehrkraft->z.fragen[i].fragetext1) << i;
    EXPECT_EQ(schueler->lauf.CodeAnzeige(), "Code: " + code);
}
