// Schreibfehler beim Journal und bei den Einstellungen, eingespeist an der einen
// Stelle der Dateischicht: ein Satz, der nicht geschrieben werden kann, bleibt offen
// und kommt genau einmal und in seiner Reihenfolge ins Journal; die alte Datei bleibt
// bei jedem Fehler ganz.
#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <memory>

#include "daten/dateien.h"
#include "daten/datenordner.h"
#include "daten/einstellungen.h"
#include "daten/journal.h"
#include "tabellen_testhilfe.h"

namespace fs = std::filesystem;

namespace {

struct Ordner {
    fs::path pfad;
    Ordner() {
        char muster[] = "/tmp/morvella_ausfall_XXXXXX";
        pfad = mkdtemp(muster);
    }
    ~Ordner() {
        HebeDateistoerungAuf();
        fs::remove_all(pfad);
    }
    std::string Journal() const { return (pfad / "anna").string(); }
};

std::string Bytes(const std::string& pfad) {
    std::string inhalt;
    return LiesDatei(pfad, inhalt) ? inhalt : std::string();
}

// Ein Blatt, dessen Satz sich an der Punktzahl erkennen lässt.
struct Blatt {
    std::unique_ptr<TFragen> fragen = std::make_unique<TFragen>();
    TEinstellungen einst;
    Blatt() {
        (*fragen)[1].fragetyp = ft_add1v;
        einst.benutzer = "Anna";
    }
    int Anhaengen(const std::string& pfad, TJournal& liste, TOffeneErgebnisse& offen, int punkte) {
        return ErgebnisAnhaengen(pfad, liste, offen, *fragen, 1, punkte, punkte, einst);
    }
};

std::vector<int> Punkte(const TJournal& liste) {
    std::vector<int> p;
    for (std::size_t j = 0; j < liste.Anzahl(); ++j) p.push_back(liste.Punkte(j));
    return p;
}
std::vector<int> Punkte(const TErgebnisliste& liste) {
    std::vector<int> p;
    for (const auto& e : liste) p.push_back(e.punktsumme);
    return p;
}

std::vector<int> PunkteDerDatei(const std::string& pfad) {
    const std::string b = Bytes(pfad);
    EXPECT_EQ(b.size() % ErgebnisGroesse, 0u);
    return Punkte(ErgebnisseAusBytes(b));
}

} // namespace

TEST(Ausfall, GescheiterterSatzWirdVorDemNaechstenNachgetragen) {
    // Jeder Schritt, der scheitern kann, mit den Fehlern, die draußen vorkommen.
    // Gestört wird nur das Journal (die ersten Schritte); die offene Datei daneben
    // lässt sich schreiben.
    const Dateistoerung stoerungen[] = {
        {Dateischritt::oeffnen, EACCES, 0, false, 1},
        {Dateischritt::schreiben, ENOSPC, 0, false, 1},
        {Dateischritt::schreiben, ENOSPC, 0, true, 2},
        {Dateischritt::sync, EIO, 0, false, 1},
    };
    auto name = [](const Dateistoerung& st) {
        static const char* const schritte[] = {"öffnen", "schreiben", "sync", "umbenennen"};
        return std::string(schritte[static_cast<int>(st.schritt)]) + " errno " +
               std::to_string(st.fehler) + (st.kurz ? ", kurz" : "");
    };
    FuerJedeZeile(stoerungen, name, [](const Dateistoerung& st) {
        Ordner o;
        Blatt blatt;
        TJournal liste;
        TOffeneErgebnisse offen;
        ASSERT_EQ(blatt.Anhaengen(o.Journal(), liste, offen, 1), 0);

        SetzeDateistoerung(st);
        const int grund = blatt.Anhaengen(o.Journal(), liste, offen, 2);
        HebeDateistoerungAuf();
        EXPECT_EQ(grund, st.fehler);
        // Nichts Halbes im Journal, der Satz zählt aber schon für Gewichte und Auswertung.
        EXPECT_EQ(PunkteDerDatei(o.Journal()), (std::vector<int>{1}));
        EXPECT_EQ(Punkte(liste), (std::vector<int>{1, 2}));
        EXPECT_EQ(Punkte(ErgebnisseLaden(o.Journal())), (std::vector<int>{1, 2}));

        ASSERT_EQ(blatt.Anhaengen(o.Journal(), liste, offen, 3), 0);
        EXPECT_EQ(PunkteDerDatei(o.Journal()), (std::vector<int>{1, 2, 3}));
        EXPECT_EQ(Punkte(liste), (std::vector<int>{1, 2, 3}));
        EXPECT_FALSE(fs::exists(OffenPfad(o.Journal())));
        EXPECT_TRUE(offen.imSpeicher.empty());
    });
}

TEST(Ausfall, OhneOffeneDateiBleibtDerSatzImSpeicher) {
    Ordner o;
    Blatt blatt;
    TJournal liste;
    TOffeneErgebnisse offen;
    // Jedes Öffnen scheitert (Ordner schreibgeschützt): auch die offene Datei nicht.
    SetzeDateistoerung({Dateischritt::oeffnen, EROFS, 0, false});
    EXPECT_EQ(blatt.Anhaengen(o.Journal(), liste, offen, 1), EROFS);
    EXPECT_EQ(blatt.Anhaengen(o.Journal(), liste, offen, 2), EROFS);
    EXPECT_EQ(Punkte(liste), (std::vector<int>{1, 2}));
    EXPECT_EQ(offen.imSpeicher[o.Journal()].size(), 2u);
    EXPECT_FALSE(fs::exists(OffenPfad(o.Journal())));
    // Der Nachtrag beim Beenden scheitert ebenso; danach gelingt er, in der Reihenfolge.
    EXPECT_EQ(ErgebnisseNachtragen(o.Journal(), offen), EROFS);
    HebeDateistoerungAuf();
    EXPECT_EQ(ErgebnisseNachtragen(o.Journal(), offen), 0);
    EXPECT_EQ(PunkteDerDatei(o.Journal()), (std::vector<int>{1, 2}));
    EXPECT_TRUE(offen.imSpeicher.empty());
    EXPECT_EQ(ErgebnisseNachtragen(o.Journal(), offen), 0);
    EXPECT_EQ(PunkteDerDatei(o.Journal()), (std::vector<int>{1, 2}));
}

TEST(Ausfall, KeinSatzDoppeltNachAbbruchBeimNachtragen) {
    Ordner o;
    Blatt blatt;
    TJournal liste;
    TOffeneErgebnisse offen;
    ASSERT_EQ(blatt.Anhaengen(o.Journal(), liste, offen, 1), 0);
    SetzeDateistoerung({Dateischritt::schreiben, ENOSPC, 0, false, 1});
    ASSERT_EQ(blatt.Anhaengen(o.Journal(), liste, offen, 2), ENOSPC);
    HebeDateistoerungAuf();
    SetzeDateistoerung({Dateischritt::oeffnen, EACCES, 0, false, 1});
    ASSERT_EQ(blatt.Anhaengen(o.Journal(), liste, offen, 3), EACCES);
    HebeDateistoerungAuf();
    // Zwei Sätze offen, in der Datei neben dem Journal.
    ASSERT_EQ(PunkteDerDatei(OffenPfad(o.Journal())), (std::vector<int>{2, 3}));

    // Der Nachtrag scheitert beim Sync, nachdem die Bytes schon geschrieben waren: sie
    // werden zurückgenommen, nichts steht doppelt.
    SetzeDateistoerung({Dateischritt::sync, EIO, 0, false});
    EXPECT_EQ(ErgebnisseNachtragen(o.Journal(), offen), EIO);
    HebeDateistoerungAuf();
    EXPECT_EQ(PunkteDerDatei(o.Journal()), (std::vector<int>{1}));

    // Abbruch zwischen Nachtrag und Aufräumen: die Sätze stehen im Journal, die offene
    // Datei ebenfalls noch. Weder Laden noch der nächste Satz zählen sie doppelt.
    const std::string offene = Bytes(OffenPfad(o.Journal()));
    {
        std::ofstream j(o.Journal(), std::ios::binary | std::ios::app);
        j << offene;
    }
    EXPECT_EQ(Punkte(ErgebnisseLaden(o.Journal())), (std::vector<int>{1, 2, 3}));
    liste = ErgebnisseLaden(o.Journal());
    ASSERT_EQ(blatt.Anhaengen(o.Journal(), liste, offen, 4), 0);
    EXPECT_EQ(PunkteDerDatei(o.Journal()), (std::vector<int>{1, 2, 3, 4}));
    EXPECT_EQ(Punkte(liste), (std::vector<int>{1, 2, 3, 4}));
    EXPECT_FALSE(fs::exists(OffenPfad(o.Journal())));
}

TEST(Ausfall, OffeneDateiStehtNichtInDerBenutzerliste) {
    Ordner o;
    Blatt blatt;
    TJournal liste;
    TOffeneErgebnisse offen;
    SetzeDateistoerung({Dateischritt::schreiben, EDQUOT, 0, false, 1});
    ASSERT_EQ(blatt.Anhaengen(o.Journal(), liste, offen, 1), EDQUOT);
    HebeDateistoerungAuf();
    EXPECT_EQ(OffenPfad(o.Journal()), (o.pfad / ".anna.offen").string());
    EXPECT_TRUE(fs::exists(OffenPfad(o.Journal())));
    EXPECT_EQ(DateienImOrdner(o.pfad.string()), std::vector<std::string>{"anna"});
    // Wer seine Ergebnisse löscht, löscht auch die offenen.
    fs::create_directories(o.pfad / JournalOrdnerName);
    const std::string pfad = JournalPfad((o.pfad / JournalOrdnerName).string(), "Anna");
    SetzeDateistoerung({Dateischritt::schreiben, EDQUOT, 0, false, 1});
    ASSERT_EQ(blatt.Anhaengen(pfad, liste, offen, 1), EDQUOT);
    HebeDateistoerungAuf();
    EXPECT_EQ(JournalLoeschen((o.pfad / JournalOrdnerName).string(), "Anna", &offen), 0);
    EXPECT_TRUE(ErgebnisseLaden(pfad).Leer());
}

TEST(Ausfall, ErsetzenLaesstDieAlteDateiGanz) {
    Ordner o;
    const std::string datei = (o.pfad / EinstellungsDateiName).string();
    TEinstellungen e;
    e.benutzer = "Anna";
    ASSERT_TRUE(EinstellungenSpeichern(e, datei));
    const std::string vorher = Bytes(datei);
    e.benutzer = "Bert";
    for (auto schritt : {Dateischritt::oeffnen, Dateischritt::schreiben, Dateischritt::sync,
                         Dateischritt::umbenennen}) {
        SetzeDateistoerung({schritt, ENOSPC, 0, true});
        int grund = 0;
        EXPECT_FALSE(EinstellungenSpeichern(e, datei, &grund));
        HebeDateistoerungAuf();
        EXPECT_EQ(grund, ENOSPC);
        EXPECT_EQ(Bytes(datei), vorher);
        // Keine temporäre Datei bleibt liegen.
        EXPECT_EQ(std::distance(fs::directory_iterator(o.pfad), fs::directory_iterator{}), 1);
    }
}

TEST(Ausfall, GruendeInSchlichtenWorten) {
    const std::pair<int, const char*> faelle[] = {
        {ENOSPC, "kein Platz mehr auf dem Datenträger"},
        {EACCES, "keine Schreibrechte"},
        {EROFS, "der Datenträger ist schreibgeschützt"},
        {EIO, "Lese- oder Schreibfehler des Datenträgers"},
        {12345, "Systemfehler 12345"},
    };
    for (auto [fehler, text] : faelle) EXPECT_EQ(FehlerInWorten(fehler), text);
}
