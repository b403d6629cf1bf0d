// Ergebnisse zwischen Rechnern: die Datei zum Mitnehmen, das Ablehnen fremder und
// beschädigter Dateien, die Vereinigung in beide Richtungen, die Ordnung nach Tag und Zeit,
// der Code im Satz und ein Zusammenführen, das beim Schreiben scheitert.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <thread>

#include "daten/dateien.h"
#include "daten/journal.h"
#include "daten/journaldatei.h"
#include "daten/zusammenfuehren.h"
#include "tabellen_testhilfe.h"

namespace fs = std::filesystem;

namespace {

struct TempOrdner {
    fs::path pfad;
    TempOrdner() {
        char muster[] = "/tmp/morvella_zusammen_XXXXXX";
        pfad = mkdtemp(muster);
    }
    ~TempOrdner() {
        HebeDateistoerungAuf();
        fs::remove_all(pfad);
    }
    std::string Pfad(const std::string& name) const { return (pfad / name).string(); }
};

std::string Bytes(const std::string& pfad) {
    std::ifstream ein(pfad, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(ein)), std::istreambuf_iterator<char>());
}

void Schreibe(const std::string& pfad, const std::string& bytes) {
    std::ofstream(pfad, std::ios::binary) << bytes;
}

// Ein Satz: Tag (0 = ohne, wie aus älteren Versionen), Uhrzeit und Punkte unterscheiden ihn.
std::string Satz(const std::string& name, std::int32_t tag, double uhrzeit, int punkte = 5) {
    TErgebnis e;
    e.benutzer = name;
    e.klasse = "7a";
    e.datum = tag;
    e.uhrzeit = uhrzeit;
    e.punktsumme = punkte;
    e.typen[1] = 3;
    e.vorhanden[3] = 1;
    e.erfolg[3] = 1;
    return ErgebnisAlsBytes(e);
}

std::string Kette(std::initializer_list<std::string> saetze) {
    std::string s;
    for (const auto& x : saetze) s += x;
    return s;
}

} // namespace

TEST(Zusammenfuehren, BeideRichtungenGebenDieselbeDateiUndZweimalFuegtNichtsHinzu) {
    // Zu Hause und in der Schule dasselbe alte Journal ohne Tage, dann Blätter an
    // abwechselnden Tagen; ein Blatt steht auf beiden Seiten (schon einmal übernommen).
    const std::string alt1 = Satz("Anna", 0, 0.30, 1), alt2 = Satz("Anna", 0, 0.10, 2);
    const std::string gemeinsam = Satz("Anna", 46000, 0.5, 9);
    const std::string heim =
        Kette({alt1, alt2, Satz("Anna", 46001, 0.75), gemeinsam, Satz("Anna", 46003, 0.2)});
    const std::string schule = Kette({alt1, alt2, gemeinsam, Satz("Anna", 46002, 0.4),
                                      Satz("Anna", 46003, 0.1), Satz("Anna", 46001, 0.25)});
    TempOrdner o;
    Schreibe(o.Pfad("heim"), heim);
    Schreibe(o.Pfad("schule"), schule);
    const TZusammenfuehrung a =
        FuehreZusammen(o.Pfad("heim"), LiesFremdeErgebnisse(o.Pfad("schule")).saetze);
    ASSERT_EQ(a.fehler, 0) << a.meldung;
    EXPECT_EQ(a.vorher, 5u);
    EXPECT_EQ(a.neu, 3u);
    EXPECT_EQ(a.nachher, 8u);
    Schreibe(o.Pfad("schule2"), schule);
    Schreibe(o.Pfad("heim2"), heim);
    ASSERT_EQ(
        FuehreZusammen(o.Pfad("schule2"), LiesFremdeErgebnisse(o.Pfad("heim2")).saetze).fehler, 0);
    EXPECT_EQ(Bytes(o.Pfad("heim")), Bytes(o.Pfad("schule2")));
    // Die Ordnung: die Sätze ohne Tag in ihrer Reihenfolge vorn, dann nach Tag und Uhrzeit.
    const std::string erwartet =
        Kette({alt1, alt2, gemeinsam, Satz("Anna", 46001, 0.25), Satz("Anna", 46001, 0.75),
               Satz("Anna", 46002, 0.4), Satz("Anna", 46003, 0.1), Satz("Anna", 46003, 0.2)});
    EXPECT_EQ(Bytes(o.Pfad("heim")), erwartet);
    // Noch einmal: nichts kommt dazu, die Datei bleibt Byte für Byte.
    const TZusammenfuehrung b =
        FuehreZusammen(o.Pfad("heim"), LiesFremdeErgebnisse(o.Pfad("schule")).saetze);
    EXPECT_EQ(b.neu, 0u);
    EXPECT_EQ(Bytes(o.Pfad("heim")), erwartet);
    EXPECT_FALSE(fs::exists(SicherungPfad(o.Pfad("heim"))));
}

TEST(Zusammenfuehren, EinAnhaengenWaehrendDesErsetzensLandetImNeuenJournal) {
    // Der Trainer hängt an, während das Zusammenführen (unter der Sperre) das Journal
    // ersetzt: der wartende Satz darf nicht in der alten, namenlosen Datei verschwinden.
    TempOrdner o;
    const std::string j = o.Pfad("anna");
    const std::string a = Satz("Anna", 46000, 0.1), c = Satz("Anna", 46001, 0.2);
    Schreibe(j, a);
    const int sperre = ::open(j.c_str(), O_RDONLY);
    ASSERT_GE(sperre, 0);
    ASSERT_EQ(::flock(sperre, LOCK_EX), 0);
    TErgebnis b;
    b.benutzer = "Anna";
    b.datum = 46002;
    b.punktsumme = 7;
    int fehler = -1;
    std::thread anhaengen([&] { HaengeErgebnisAn(j, b, &fehler); });
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    Schreibe(o.Pfad("neu"), Kette({a, c}));
    ASSERT_EQ(::rename(o.Pfad("neu").c_str(), j.c_str()), 0);
    ::close(sperre);
    anhaengen.join();
    EXPECT_EQ(fehler, 0);
    const std::string jetzt = Bytes(j);
    ASSERT_EQ(jetzt.size(), 3 * ErgebnisGroesse);
    EXPECT_EQ(jetzt.substr(0, 2 * ErgebnisGroesse), Kette({a, c}));
}

TEST(Zusammenfuehren, GleicheSaetzeUnterscheidetNurDerBedeutungsloseVerweis) {
    // Ältere Programme schrieben in die ersten vier Bytes einen Verweis; derselbe Satz mit
    // einem anderen Verweis ist derselbe Satz, und geschrieben wird überall 0.
    std::string mitVerweis = Satz("Anna", 46000, 0.5);
    mitVerweis[0] = '\x12';
    mitVerweis[2] = '\x7F';
    const std::vector<std::string> v = VereinigeSaetze({mitVerweis}, {Satz("Anna", 46000, 0.5)});
    ASSERT_EQ(v.size(), 1u);
    EXPECT_EQ(v[0], Satz("Anna", 46000, 0.5));
}

TEST(Zusammenfuehren, MitnahmedateiTraegtNameUndSaetze) {
    TempOrdner o;
    const std::string journal = o.Pfad("anna");
    Schreibe(journal, Kette({Satz("Anna", 46000, 0.5), Satz("Anna", 46001, 0.5)}));
    std::size_t anzahl = 0;
    ASSERT_EQ(ErgebnisseMitnehmen(journal, nullptr, "Anna Groß", o.Pfad("a.mvergebnisse"), &anzahl),
              0);
    EXPECT_EQ(anzahl, 2u);
    const std::string bytes = Bytes(o.Pfad("a.mvergebnisse"));
    EXPECT_EQ(bytes.rfind(std::string(MitnahmeKennung) + "Anna Groß\n", 0), 0u);
    const TFremdeErgebnisse f = LiesFremdeErgebnisse(o.Pfad("a.mvergebnisse"));
    ASSERT_EQ(f.fehler, "");
    EXPECT_TRUE(f.mitnahme);
    EXPECT_EQ(f.name, "Anna Groß");
    EXPECT_EQ(f.saetze.size(), 2u);
    // Ein Journal nennt den Namen seines ältesten Satzes.
    const TFremdeErgebnisse j = LiesFremdeErgebnisse(journal);
    EXPECT_FALSE(j.mitnahme);
    EXPECT_EQ(j.name, "Anna");
    EXPECT_TRUE(GleicherSchueler("ANNA", "anna"));
    EXPECT_FALSE(GleicherSchueler("Anna", "Anne"));
}

TEST(Zusammenfuehren, FremdeUndBeschaedigteDateienWerdenAbgelehnt) {
    const std::string gut = Satz("Anna", 46000, 0.5);
    std::string kaputt = Satz("Anna", 46001, 0.5);
    kaputt[satzlage::OffVorhanden + 3] = 7; // Vorkommen weder 0 noch 1
    const std::string kopf = std::string(MitnahmeKennung) + "Anna\n";
    std::string unfertig = Satz("Anna", 46002, 0.5);
    unfertig[satzlage::OffArt] = static_cast<char>(satzlage::UnfertigeArt);
    struct Fall {
        const char* name;
        std::string bytes;
        const char* grund;  // ein Stück der Meldung; leer: angenommen
        std::size_t saetze; // angenommen: so viele Sätze
    };
    const Fall faelle[] = {
        {"PDF", "%PDF-1.4\n" + std::string(3000, 'x'), "keine Ergebnisdatei", 0},
        {"Einstellungen mit Satzlänge", std::string(2432, 'a'), "keine Ergebnisdatei", 0},
        {"leere Datei", "", "keine Ergebnisdatei", 0},
        {"Journal mit kaputtem Satz", gut + kaputt,
         "beschädigt; es wurde nichts übernommen: Satz 2", 0},
        {"Journal mit halbem Satz", gut + gut.substr(0, 100), "keine Ergebnisdatei", 0},
        {"Mitnahme mit kaputtem Satz", kopf + gut + kaputt, "beschädigt", 0},
        {"Mitnahme abgeschnitten", kopf + gut + gut.substr(0, 2000), "unvollständig", 0},
        {"Mitnahme ohne Kopfende", std::string(MitnahmeKennung) + std::string(500, 'A'),
         "Kopf ist unvollständig", 0},
        {"Mitnahme mit unfertigem Satz", kopf + gut + unfertig, "unfertig", 0},
        {"Journal mit unfertigem letzten Satz", gut + unfertig, "", 1},
        {"leere Mitnahme", kopf, "", 0},
    };
    TempOrdner o;
    FuerJedeZeile(faelle, [&](const Fall& f) {
        Schreibe(o.Pfad("datei"), f.bytes);
        const TFremdeErgebnisse e = LiesFremdeErgebnisse(o.Pfad("datei"));
        if (*f.grund == '\0') {
            EXPECT_EQ(e.fehler, "");
            EXPECT_EQ(e.saetze.size(), f.saetze);
        } else {
            EXPECT_NE(e.fehler.find(f.grund), std::string::npos) << e.fehler;
            EXPECT_TRUE(e.saetze.empty());
        }
    });
    const TFremdeErgebnisse fehlt = LiesFremdeErgebnisse(o.Pfad("gibtsnicht"));
    EXPECT_NE(fehlt.fehler.find("gibt es nicht"), std::string::npos);
}

TEST(Zusammenfuehren, EinSchreibfehlerLaesstDasJournalGanzUndOhneSicherung) {
    // Jeder Schritt des Ersetzens scheitert einmal: das Journal bleibt Byte für Byte, die
    // Sicherung ist wieder weg, und der nächste Versuch gelingt.
    const std::string alt = Kette({Satz("Anna", 46000, 0.5), Satz("Anna", 0, 0.1)});
    const std::vector<std::string> dazu = {Satz("Anna", 46005, 0.5)};
    for (Dateischritt schritt : {Dateischritt::oeffnen, Dateischritt::schreiben, Dateischritt::sync,
                                 Dateischritt::umbenennen}) {
        TempOrdner o;
        const std::string journal = o.Pfad("anna");
        Schreibe(journal, alt);
        SetzeDateistoerung({schritt, ENOSPC});
        const TZusammenfuehrung z = FuehreZusammen(journal, dazu);
        HebeDateistoerungAuf();
        EXPECT_NE(z.fehler, 0);
        EXPECT_NE(z.meldung.find("bleibt, wie es ist"), std::string::npos) << z.meldung;
        EXPECT_EQ(Bytes(journal), alt);
        EXPECT_FALSE(fs::exists(SicherungPfad(journal)));
        EXPECT_EQ(FuehreZusammen(journal, dazu).fehler, 0);
        EXPECT_EQ(Bytes(journal).size(), 3 * ErgebnisGroesse);
    }
}

TEST(Zusammenfuehren, SaetzeOhnePruefungBleibenVorn) {
    // Ein Satz des eigenen Journals, der die Prüfung nicht besteht, zählt nirgends, bleibt
    // aber in der Datei, wie er ist: vorn bei den Sätzen ohne Tag.
    std::string kaputt = Satz("Anna", 46001, 0.5);
    kaputt[satzlage::OffVorhanden + 3] = 7;
    const std::vector<std::string> v = VereinigeSaetze(
        {Satz("Anna", 46003, 0.5), kaputt, Satz("Anna", 0, 0.5)}, {Satz("Anna", 46002, 0.5)});
    ASSERT_EQ(v.size(), 4u);
    EXPECT_EQ(v[0], kaputt);
    EXPECT_EQ(v[1], Satz("Anna", 0, 0.5));
    EXPECT_EQ(v[2], Satz("Anna", 46002, 0.5));
    EXPECT_EQ(v[3], Satz("Anna", 46003, 0.5));
}

TEST(Blattcode, StehtInFuellbytesDieAlteLeserNichtSehen) {
    // Saat, Anzahl und das untere Byte der Prüfsumme stehen in den Füllbytes; alles andere
    // bleibt wie ohne Code, und ein Satz ohne Code hat dort Nullen.
    TErgebnis e =
        ErgebnisAusBytes(reinterpret_cast<const unsigned char*>(Satz("Anna", 46000, 0.5).data()));
    const std::string ohne = ErgebnisAlsBytes(e);
    TBetrieb b;
    b.art = tm_spezial;
    b.spezname = "mix.auswahl";
    e.betrieb = b;
    const TBlattcode c = *BlattcodeFuer(b, std::vector<std::string>{"add1v", "mult1v"}, 42, 0xBEEF);
    SetzeSatzcode(e, &c);
    const std::string mit = ErgebnisAlsBytes(e);
    EXPECT_EQ(static_cast<unsigned char>(mit[598]), 0xEF);
    EXPECT_EQ(static_cast<unsigned char>(mit[599]), 0xBE);
    EXPECT_EQ(static_cast<unsigned char>(mit[2418]), 42);
    EXPECT_EQ(static_cast<unsigned char>(mit[2419]), c.pruefsumme & 0xFF);
    for (std::size_t i : {598u, 599u, 2418u, 2419u}) EXPECT_EQ(ohne[i], '\0');
    EXPECT_TRUE(SatzPlausibel(reinterpret_cast<const unsigned char*>(mit.data())));
    const TErgebnis gelesen = ErgebnisAusBytes(reinterpret_cast<const unsigned char*>(mit.data()));
    EXPECT_TRUE(SatzVonCode(gelesen, c));
    TBlattcode andere = c;
    andere.saat ^= 1;
    EXPECT_FALSE(SatzVonCode(gelesen, andere));
}
