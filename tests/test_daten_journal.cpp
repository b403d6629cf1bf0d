// Das Ergebnisjournal: Bytes an den festen Stellen, Gewichte aus einem von Hand
// gebauten Journal, Dateinamen aus Benutzernamen, Anhängen nach einem Absturz, ein
// Kindprozess, der beim Anhängen getötet wird, und ein Satz als ein Schreiben.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <random>
#include <set>

#include "daten/dateien.h"
#include "daten/datenordner.h"
#include "daten/einstellungen.h"
#include "daten/journal.h"
#include "fragen/text.h"
#include "tabellen_testhilfe.h"
#include "werkzeug_lauf.h"

namespace fs = std::filesystem;

namespace {

struct TempOrdner {
    fs::path pfad;
    TempOrdner() {
        char muster[] = "/tmp/morvella_journal_XXXXXX";
        pfad = mkdtemp(muster);
        fs::create_directories(pfad / JournalOrdnerName);
    }
    ~TempOrdner() { fs::remove_all(pfad); }
    std::string Daten() const { return (pfad / JournalOrdnerName).string(); }
};

std::string Bytes(const std::string& pfad) {
    std::ifstream ein(pfad, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(ein)), std::istreambuf_iterator<char>());
}

// Der Leser des Tests kennt nur die Stellen der Felder, keine Struktur.
std::uint32_t U32(const std::string& b, std::size_t off) {
    std::uint32_t w = 0;
    for (int i = 0; i < 4; ++i)
        w |= static_cast<std::uint32_t>(static_cast<unsigned char>(b[off + i])) << (8 * i);
    return w;
}
double F64(const std::string& b, std::size_t off) {
    std::uint64_t w = 0;
    for (int i = 0; i < 8; ++i)
        w |= static_cast<std::uint64_t>(static_cast<unsigned char>(b[off + i])) << (8 * i);
    double d;
    std::memcpy(&d, &w, 8);
    return d;
}
std::string Kurz(const std::string& b, std::size_t off) {
    return b.substr(off + 1, static_cast<unsigned char>(b[off]));
}
void SetzeF64(std::string& b, std::size_t off, double d) {
    std::uint64_t w;
    std::memcpy(&w, &d, 8);
    for (int i = 0; i < 8; ++i) b[off + i] = static_cast<char>(w >> (8 * i));
}

} // namespace

TEST(Journal, DasProgrammSchreibtDieFelderAnIhreStellen) {
    TempOrdner ordner;
    auto fragen = std::make_unique<TFragen>();
    // Drei Fragen des Typs 32: zwei ganz richtig, eine halb; dazu eine Frage des Typs 5.
    for (int i = 1; i <= 3; ++i) (*fragen)[i].fragetyp = ft_bruchadd1v;
    (*fragen)[1].geschafft = (*fragen)[2].geschafft = true;
    (*fragen)[3].punkte2 = 2;
    (*fragen)[4].fragetyp = ft_add2vu;
    (*fragen)[4].geschafft = true;
    (*fragen)[5].fragetyp = ft_integr3v; // liegt hinter anzahlfragen
    TEinstellungen e;
    e.benutzer = "Anna";
    e.klasse = "7A";
    e.schule = "Tansor";
    e.betrieb.art = tm_basis;
    e.betrieb.thema = 2;
    e.maximalezeit = 300;
    TJournal liste;
    const std::string pfad = JournalPfad(ordner.Daten(), "Anna");
    EXPECT_EQ(pfad, ordner.Daten() + "/anna");
    TOffeneErgebnisse offen;
    ASSERT_EQ(ErgebnisAnhaengen(pfad, liste, offen, *fragen, 4, 11, 301, e), 0);
    ASSERT_EQ(liste.Anzahl(), 1u);

    const std::string b = Bytes(pfad);
    ASSERT_EQ(b.size(), 2432u); // erstes Blatt: genau ein Satz
    EXPECT_EQ(U32(b, 0), 0u);
    EXPECT_EQ(Kurz(b, 4), "Anna");
    EXPECT_EQ(Kurz(b, 105), "7A");
    EXPECT_EQ(Kurz(b, 206), "Tansor");
    EXPECT_EQ(b[307], 1);
    EXPECT_EQ(b[308], 2);
    double uhrzeit = F64(b, 440);
    EXPECT_TRUE(uhrzeit >= 0 && uhrzeit < 1);
    EXPECT_EQ(b[448], 32);
    EXPECT_EQ(b[449], 32);
    EXPECT_EQ(b[450], 32);
    EXPECT_EQ(b[451], 5);
    EXPECT_EQ(b[452], 0);
    EXPECT_DOUBLE_EQ(F64(b, 600 + 8 * 32), 2.0 / 3.0);
    EXPECT_EQ(F64(b, 600 + 8 * 5), 1.0);
    EXPECT_EQ(F64(b, 600 + 8 * 200), 0.0);
    EXPECT_EQ(b[2216 + 32], 1);
    EXPECT_EQ(b[2216 + 5], 1);
    EXPECT_EQ(b[2216 + 200], 0);
    EXPECT_EQ(static_cast<std::int32_t>(U32(b, 2420)), 11);
    EXPECT_EQ(static_cast<std::int32_t>(U32(b, 2424)), 301);
    EXPECT_EQ(static_cast<std::int32_t>(U32(b, 2428)), 300);
    // Der Tag steht in den drei Bytes vor der Uhrzeit.
    auto byte = [&b](std::size_t i) { return static_cast<unsigned char>(b[i]); };
    EXPECT_EQ(byte(437) | (byte(438) << 8) | (byte(439) << 16), HeutigeTagesnummer());
    EXPECT_EQ(liste.Datum(0), HeutigeTagesnummer());
    // Reserve und Feldreste sind 0.
    for (std::size_t off : {9u, 598u, 599u, 2418u, 2419u}) EXPECT_EQ(b[off], 0) << off;

    // «ANNA» schreibt in dieselbe Datei; die Liste hält danach beide Sätze.
    e.benutzer = "ANNA";
    ASSERT_EQ(
        ErgebnisAnhaengen(JournalPfad(ordner.Daten(), "ANNA"), liste, offen, *fragen, 4, 3, 12, e),
        0);
    EXPECT_EQ(liste.Anzahl(), 2u);
    EXPECT_EQ(Bytes(pfad).size(), 2 * 2432u);
    EXPECT_EQ(Kurz(Bytes(pfad), 2432 + 4), "ANNA");
    EXPECT_EQ(liste.Punkte(1), 3);
    // Hat ein anderes Programm inzwischen angehängt, kommt der neue Satz hinter dessen Satz.
    TErgebnis fremd;
    fremd.punktsumme = 99;
    fremd.vorhanden[1] = 1;
    ASSERT_TRUE(HaengeErgebnisAn(pfad, fremd));
    ASSERT_EQ(ErgebnisAnhaengen(pfad, liste, offen, *fragen, 4, 4, 13, e), 0);
    ASSERT_EQ(liste.Anzahl(), 4u);
    EXPECT_EQ(liste.Punkte(2), 99);
    EXPECT_EQ(liste.Punkte(3), 4);
    EXPECT_EQ(ErgebnisseLaden(pfad).Anzahl(), 4u);

    // Das Werkzeug zeigt die Sätze als JSON.
    Lauf lauf = Werkzeug("journal --daten '" + ordner.pfad.string() + "' --benutzer Anna");
    ASSERT_EQ(lauf.exitcode, 0);
    ASSERT_EQ(lauf.zeilen.size(), 4u);
    Json j = LiesJson(lauf.zeilen[0]);
    EXPECT_EQ(j["benutzer"].Text(), "Anna");
    EXPECT_EQ(j["betrieb"]["art"].Text(), "tm_basis");
    EXPECT_EQ(j["betrieb"]["thema"].Ganz(), 2);
    EXPECT_EQ(j["typen"].Liste().size(), 150u);
    EXPECT_EQ(j["typen"].Liste()[3].Ganz(), 5);
    EXPECT_EQ(j["erfolg"].Objekt().size(), 2u);
    EXPECT_DOUBLE_EQ(j["erfolg"]["32"].Zahl(), 2.0 / 3.0);
    EXPECT_EQ(j["dauer"].Ganz(), 301);
    EXPECT_EQ(j["maxzeit"].Ganz(), 300);
}

TEST(Journal, TagesnummernHinUndZurueck) {
    struct Tag {
        int j, m, d;
        std::int32_t nummer;
    };
    const Tag tage[] = {{1899, 12, 31, 1},    {1900, 1, 1, 2},       {1970, 1, 1, 25569},
                        {2000, 2, 29, 36585}, {2026, 12, 15, 46371}, {9999, 12, 31, 2958465}};
    auto name = [](const Tag& t) {
        return std::to_string(t.j) + "-" + std::to_string(t.m) + "-" + std::to_string(t.d);
    };
    FuerJedeZeile(tage, name, [](const Tag& t) {
        EXPECT_EQ(TagesnummerVon(t.j, t.m, t.d), t.nummer);
        int j = 0, m = 0, d = 0;
        ASSERT_TRUE(TagAusNummer(t.nummer, j, m, d));
        EXPECT_EQ(j * 10000 + m * 100 + d, t.j * 10000 + t.m * 100 + t.d);
    });
    int j, m, d;
    EXPECT_FALSE(TagAusNummer(0, j, m, d)); // unbekannt
    EXPECT_FALSE(TagAusNummer(-5, j, m, d));
    // Ein Satz trägt seinen Tag durch Schreiben und Lesen; alte Sätze (0) bleiben ohne.
    TErgebnis e;
    e.datum = 46371;
    std::string satz = ErgebnisAlsBytes(e);
    EXPECT_EQ(ErgebnisAusBytes(reinterpret_cast<const unsigned char*>(satz.data())).datum, 46371);
    e.datum = 0;
    satz = ErgebnisAlsBytes(e);
    EXPECT_EQ(ErgebnisAusBytes(reinterpret_cast<const unsigned char*>(satz.data())).datum, 0);
}

TEST(Journal, GewichteAusEinemVonHandGebautenJournal) {
    TempOrdner ordner;
    std::string satz(2432, '\0');
    satz[4] = 3;
    satz.replace(5, 3, "Bea");
    satz[307] = 0;
    satz[308] = 7;
    SetzeF64(satz, 600 + 8 * 40, 1.0);
    satz[2216 + 40] = 1;
    SetzeF64(satz, 600 + 8 * 201, 1.0); // ft_keiner zählt nie
    std::string zweiter = satz;
    SetzeF64(zweiter, 600 + 8 * 41, 0.5);
    zweiter[2216 + 41] = 1;
    // Dazu ein angebrochener Satz am Ende: er fällt weg.
    {
        std::ofstream aus(ordner.Daten() + "/bea", std::ios::binary);
        aus << satz << zweiter << std::string(1000, '\x7f');
    }
    const TJournal liste = ErgebnisseLaden(ordner.Daten() + "/bea");
    ASSERT_EQ(liste.Anzahl(), 2u);
    TGewichte g = BerechneGewichte(liste);
    EXPECT_DOUBLE_EQ(g[40], 1 + std::exp(-0.1));
    EXPECT_NEAR(g[40], 1.905, 0.001);
    EXPECT_DOUBLE_EQ(g[41], 0.5);
    EXPECT_EQ(g[0], 0.0);

    Lauf lauf = Werkzeug("gewichte --daten '" + ordner.pfad.string() + "' --benutzer BEA");
    ASSERT_EQ(lauf.exitcode, 0);
    ASSERT_EQ(lauf.zeilen.size(), 201u);
    char erwartet[64];
    std::snprintf(erwartet, sizeof erwartet, "40\tgembruchv\t%.17g", 1 + std::exp(-0.1));
    EXPECT_EQ(lauf.zeilen[40], erwartet);
    EXPECT_EQ(lauf.zeilen[0], "0\tadd1v\t0");

    // Anhängen schneidet den angebrochenen Satz erst ab: danach nur ganze Sätze.
    TErgebnis e = ErgebnisAusBytes(reinterpret_cast<const unsigned char*>(satz.data()));
    e.punktsumme = 77;
    ASSERT_TRUE(HaengeErgebnisAn(ordner.Daten() + "/bea", e));
    std::string b = Bytes(ordner.Daten() + "/bea");
    ASSERT_EQ(b.size(), 3 * 2432u);
    EXPECT_EQ(U32(b, 2 * 2432 + 2420), 77u);
    EXPECT_EQ(b.substr(0, 2 * 2432), satz + zweiter);
}

TEST(Journal, NamenVonAussenBleibenImOrdner) {
    TempOrdner ordner;
    struct Fall {
        std::string benutzer, datei; // datei leer: nur "bleibt im Ordner" prüfen
    };
    const Fall faelle[] = {
        {"Anna", "anna"},
        {"Anna Maria", "anna maria"},
        {"M\xC3\x9Cller", "m\xC3\x9Cller"}, // Ü ist kein A..Z und bleibt
        {"Tom2", "tom2"},
        {"../x", ""},
        {"a/b", ""},
        {"a%2Fb", ""}, // darf nicht auf dieselbe Datei wie a/b fallen
        {"..", ""},
        {".", ""},
        {"", ""},
        {std::string("a\0b", 3), ""},
        {std::string(10000, 'Z'), ""},
        {std::string(3000, '/'), ""},
    };
    TEinstellungen e;
    auto fragen = std::make_unique<TFragen>();
    (*fragen)[1].fragetyp = ft_add1v;
    std::set<std::string> dateien;
    auto anfang = [](const Fall& f) { return "«" + f.benutzer.substr(0, 20) + "»"; };
    FuerJedeZeile(faelle, anfang, [&](const Fall& f) {
        std::string name = JournalDateiname(f.benutzer);
        if (!f.datei.empty()) {
            EXPECT_EQ(name, f.datei);
        }
        EXPECT_TRUE(NameBleibtImOrdner(name)) << name;
        EXPECT_LE(name.size(), 200u);
        EXPECT_NE(name[0], '.');
        dateien.insert(name);
        e.benutzer = SchneideZeichen(f.benutzer, 100);
        TJournal liste;
        TOffeneErgebnisse offen;
        EXPECT_EQ(ErgebnisAnhaengen(JournalPfad(ordner.Daten(), f.benutzer), liste, offen, *fragen,
                                    1, 0, 1, e),
                  0);
    });
    EXPECT_EQ(dateien.size(), std::size(faelle)); // keine zwei Namen auf einer Datei
    // Alles liegt als Datei direkt im Journalordner, nichts daneben.
    std::size_t anzahl = 0;
    for (const auto& eintrag : fs::directory_iterator(ordner.Daten())) {
        EXPECT_TRUE(eintrag.is_regular_file());
        ++anzahl;
    }
    EXPECT_EQ(anzahl, std::size(faelle));
    std::size_t oben = 0;
    for ([[maybe_unused]] const auto& eintrag : fs::directory_iterator(ordner.pfad)) ++oben;
    EXPECT_EQ(oben, 1u);
    // Löschen trifft das Journal des Benutzers.
    EXPECT_EQ(JournalLoeschen(ordner.Daten(), "ANNA"), 0);
    EXPECT_FALSE(fs::exists(ordner.Daten() + "/anna"));
    EXPECT_TRUE(fs::exists(ordner.Daten() + "/tom2"));
}

TEST(Journal, NamenAusserhalbVonWindows1252GehenNichtVerloren) {
    TErgebnis e;
    e.benutzer = "\xC5\x81ukasz"; // Łukasz
    e.klasse = "J\xC3\xB6rg";     // Jörg passt in Windows-1252
    e.schule = std::string(60, 'x') +
               "\xC5\x81\xC5\x81\xC5\x81\xC5\x81\xC5\x81\xC5\x81\xC5\x81\xC5\x81\xC5\x81" +
               std::string(40, 'y');
    std::string b = ErgebnisAlsBytes(e);
    EXPECT_EQ(Kurz(b, 4), "\xC5\x81ukasz");
    EXPECT_EQ(Kurz(b, 105), "J\xF6rg");
    EXPECT_LE(static_cast<unsigned char>(b[206]), 100);
    TErgebnis z = ErgebnisAusBytes(reinterpret_cast<const unsigned char*>(b.data()));
    EXPECT_EQ(z.benutzer, e.benutzer);
    EXPECT_EQ(z.klasse, e.klasse);
    EXPECT_TRUE(IstGueltigesUtf8(z.schule)); // gekürzt, aber kein halbes Zeichen
    EXPECT_EQ(z.schule.substr(0, 60), std::string(60, 'x'));
    EXPECT_NE(JournalDateiname("\xC5\x81ukasz"), JournalDateiname("ukasz"));
}

// Der Name, unter dem ein Journal seinen Benutzer führt: der älteste brauchbare; ein leerer
// oder zerschossener Name (Steuerzeichen) wird übersprungen.
TEST(Journal, GespeicherterNameIstDerAeltesteBrauchbare) {
    TempOrdner ordner;
    struct Fall {
        const char* name;
        std::vector<std::string> namen; // je Satz, ältester zuerst
        std::string erwartet;
    };
    const std::vector<Fall> faelle = {
        {"gewöhnlich", {"Lena", "Lena B."}, "Lena"},
        {"mit Umlaut", {"Max M\xC3\xBCller"}, "Max M\xC3\xBCller"},
        {"leer, dann Name", {"", "  ", "Lena"}, "Lena"},
        {"Steuerzeichen", {"Le\x01na", "Le\tna", "Le\xC2\x85na", "Lena"}, "Lena"},
        {"keiner taugt", {"", "\x7F"}, ""},
        {"keine Sätze", {}, ""},
    };
    FuerJedeZeile(faelle, [&](const Fall& fall) {
        const std::string pfad = ordner.Daten() + "/journal";
        TErgebnisliste liste;
        for (const std::string& n : fall.namen) {
            TErgebnis e;
            e.benutzer = n;
            e.vorhanden[ft_add1v] = 1; // ein Blatt mit einer Frage, sonst zählt der Satz nicht
            liste.push_back(e);
        }
        ASSERT_TRUE(ErgebnisseSpeichern(pfad, liste));
        EXPECT_EQ(GespeicherterName(pfad), fall.erwartet);
    });
    EXPECT_EQ(GespeicherterName(ordner.Daten() + "/gibtesnicht"), "");
}

// Ein Fund des Fuzzers: ein Kurzstring, der mit einem BOM beginnt, kam nach
// Lesen und Schreiben anders zurück.
TEST(Journal, KurzstringMitBomBleibtErhalten) {
    std::string b = Bytes(std::string(MORVELLA_TESTDATEN) + "/journal_bom_im_kurzstring.bin");
    TErgebnisliste liste = ErgebnisseAusBytes(b);
    ASSERT_FALSE(liste.empty());
    for (const TErgebnis& e : liste) {
        std::string einmal = ErgebnisAlsBytes(e);
        TErgebnis z = ErgebnisAusBytes(reinterpret_cast<const unsigned char*>(einmal.data()));
        EXPECT_EQ(z.benutzer, e.benutzer);
        EXPECT_EQ(ErgebnisAlsBytes(z), einmal);
    }
}

// Ein Kind hängt in einer Schleife Sätze an und schreibt die Einstellungen neu;
// wir töten es zu zufälligen Zeiten. Danach hält das Journal nur ganze Sätze, n
// oder n + 1 davon, und die Einstellungsdatei ist immer lesbar.
TEST(Journal, AbsturzBeimAnhaengen) {
    TempOrdner ordner;
    const std::string journal = ordner.Daten() + "/kind";
    const std::string init = (ordner.pfad / EinstellungsDateiName).string();
    std::mt19937 zufall(7);
    std::size_t bisher = 0;
    bool einmalGespeichert = false;
    for (int runde = 0; runde < 25; ++runde) {
        int rohr[2];
        ASSERT_EQ(pipe(rohr), 0);
        pid_t kind = fork();
        ASSERT_GE(kind, 0);
        if (kind == 0) {
            close(rohr[0]);
            for (;;) {
                std::size_t n = ErgebnisseLaden(journal).Anzahl();
                TErgebnis e;
                e.benutzer = "kind";
                e.punktsumme = static_cast<std::int32_t>(n);
                e.erfolg[7] = e.vorhanden[7] = 1;
                if (!HaengeErgebnisAn(journal, e)) _exit(3);
                TEinstellungen s;
                s.anzahlfragen = static_cast<int>(n % 150) + 1;
                s.benutzer = "kind" + std::to_string(n);
                if (!EinstellungenSpeichern(s, init)) _exit(4);
                std::uint32_t gemeldet = static_cast<std::uint32_t>(n + 1);
                if (write(rohr[1], &gemeldet, 4) != 4) _exit(5);
            }
        }
        close(rohr[1]);
        usleep(5000 + zufall() % 60000);
        kill(kind, SIGKILL);
        int status;
        waitpid(kind, &status, 0);
        ASSERT_TRUE(WIFSIGNALED(status)) << "Kind endete selbst mit " << WEXITSTATUS(status);
        std::uint32_t n = 0, m;
        while (read(rohr[0], &m, 4) == 4) n = m;
        if (n > 0) einmalGespeichert = true;
        close(rohr[0]);
        if (n == 0) n = static_cast<std::uint32_t>(bisher);

        // Die Datei selbst, nicht nur das, was der Leser aus ihr macht: nach jedem Abbruch
        // nur ganze Sätze, und der Leser zählt alle außer einem unfertigen letzten.
        const std::string bytes = Bytes(journal);
        ASSERT_EQ(bytes.size() % ErgebnisGroesse, 0u) << "Runde " << runde;
        TErgebnisliste liste = ErgebnisseAusBytes(bytes);
        if (!liste.empty() && SatzUnfertig(reinterpret_cast<const unsigned char*>(bytes.data()) +
                                           bytes.size() - ErgebnisGroesse))
            liste.pop_back();
        TLeseprobleme probleme;
        EXPECT_EQ(ErgebnisseLaden(journal, nullptr, &probleme).Anzahl(), liste.size());
        EXPECT_TRUE(probleme.empty()) << LeseproblemText(probleme.front());
        EXPECT_TRUE(liste.size() == n || liste.size() == n + 1) << liste.size() << " statt " << n;
        for (std::size_t j = 0; j < liste.size(); ++j) {
            ASSERT_EQ(liste[j].punktsumme, static_cast<std::int32_t>(j));
            ASSERT_EQ(liste[j].benutzer, "kind");
            ASSERT_EQ(liste[j].erfolg[7], 1.0);
        }
        bisher = liste.size();
        // Hat das Kind einmal eine Runde beendet, muss die Datei lesbar sein.
        if (einmalGespeichert) {
            TEinstellungen s;
            ASSERT_TRUE(EinstellungenLaden(s, init));
            EXPECT_EQ(s.benutzer.substr(0, 4), "kind");
            EXPECT_NE(s.benutzer, "kind");
        }
    }
    EXPECT_GE(bisher, 10u); // das Kind kam voran, auch im langsamen Sanitizer-Bau
    // Keine temporären Dateien bleiben als Einträge der Namensliste sichtbar.
    for (const std::string& n : DateienImOrdner(ordner.pfad.string()))
        EXPECT_EQ(n, EinstellungsDateiName);
}

// Ein neuer Satz sind zwei Schreiben und zwei Syncs (der Satz, dann das eine Byte, das ihn
// gültig macht), wie lang das Journal auch ist: lässt die Dateischicht nur die ersten zwei
// Schreiben und Syncs gelingen, kommt der Satz trotzdem ganz ins Journal. Die geladene
// Liste wächst mit, ohne neu gelesen zu werden.
TEST(Journal, AnhaengenIstZweiSchreibenUndZweiSyncs) {
    TempOrdner ordner;
    const std::string pfad = JournalPfad(ordner.Daten(), "Anna");
    TErgebnis alt;
    alt.erfolg[3] = alt.vorhanden[3] = 1;
    ASSERT_TRUE(ErgebnisseSpeichern(pfad, TErgebnisliste(3000, alt)));
    auto fragen = std::make_unique<TFragen>();
    (*fragen)[1].fragetyp = ft_add1v;
    TEinstellungen e;
    TJournal liste = ErgebnisseLaden(pfad);
    TOffeneErgebnisse offen;
    int punkte = 1;
    for (const auto schritt : {Dateischritt::schreiben, Dateischritt::sync}) {
        SetzeDateistoerung({schritt, EIO, 2, false});
        EXPECT_EQ(ErgebnisAnhaengen(pfad, liste, offen, *fragen, 1, punkte, 1, e), 0);
        HebeDateistoerungAuf();
        const std::string b = Bytes(pfad);
        ASSERT_EQ(b.size(), (3000u + punkte) * 2432u);
        EXPECT_EQ(liste.Anzahl(), 3000u + punkte);
        EXPECT_EQ(liste.Punkte(liste.Anzahl() - 1), punkte);
        EXPECT_EQ(liste.LetzterSatz(), b.substr(b.size() - 2432));
        ++punkte;
    }
    EXPECT_FALSE(fs::exists(OffenPfad(pfad)));
}

// Das Laden liest in Blöcken von 16 Sätzen und behält die Bytes nur vom jüngsten Satz: der
// muss es sein, ob er am Anfang, in der Mitte oder am Ende eines Blocks steht, ob kaputte
// Sätze hinter ihm stehen (dann zählt der davor, auch aus dem vorigen Block) oder ob er aus
// der offenen Datei kommt.
TEST(Journal, LadenBehaeltDenJuengstenSatz) {
    const auto satz = [](int punkte) {
        TErgebnis e;
        e.benutzer = "Anna";
        e.erfolg[3] = e.vorhanden[3] = 1;
        e.punktsumme = punkte;
        return ErgebnisAlsBytes(e);
    };
    std::string kaputt = satz(0);
    kaputt[satzlage::OffVorhanden + 3] = 7; // Vorkommen weder 0 noch 1
    struct Fall {
        int gute, kaputte, offene, juengster;
    } faelle[] = {{1, 0, 0, 1},   {16, 0, 0, 16}, {17, 0, 0, 17}, {33, 0, 0, 33},
                  {16, 1, 0, 16}, {16, 3, 0, 16}, {15, 2, 0, 15}, {17, 0, 2, 1002}};
    for (const Fall& f : faelle) {
        TempOrdner ordner;
        const std::string pfad = JournalPfad(ordner.Daten(), "Anna");
        std::string bytes;
        for (int i = 1; i <= f.gute; ++i) bytes += satz(i);
        for (int i = 0; i < f.kaputte; ++i) bytes += kaputt;
        ASSERT_TRUE(ErsetzeDateiAtomar(pfad, bytes));
        std::string offene;
        for (int i = 1; i <= f.offene; ++i) offene += satz(1000 + i);
        if (f.offene) ASSERT_TRUE(ErsetzeDateiAtomar(OffenPfad(pfad), offene));
        const TJournal j = ErgebnisseLaden(pfad);
        SCOPED_TRACE(testing::Message()
                     << f.gute << " gute, " << f.kaputte << " kaputte, " << f.offene << " offene");
        ASSERT_EQ(j.Anzahl(), static_cast<std::size_t>(f.gute + f.offene));
        EXPECT_EQ(j.LetzterSatz(), satz(f.juengster));
        EXPECT_EQ(j.Punkte(j.Anzahl() - 1), f.juengster);
    }
}

// Die Prüfung eines Satzes nennt jedes verletzte Typfeld mit seinem Grund, auch am Rand der
// Felder (Typ 0, Typ 201, Frage 150); was gilt, auch -0 und genau 1, besteht.
TEST(Journal, SatzpruefungTypfelder) {
    using namespace satzlage;
    const auto doppel = [](std::string& s, std::size_t stelle, double d) {
        std::memcpy(s.data() + stelle, &d, 8); // die Rechner hier sind little-endian
    };
    struct Fall {
        const char* name;
        std::function<void(std::string&)> aendern;
        std::string grund;
    } faelle[] = {
        {"gut", [](std::string&) {}, ""},
        {"minus null und eins",
         [&](std::string& s) { doppel(s, OffErfolg, -0.0), doppel(s, OffErfolg + 8 * 201, 1.0); },
         ""},
        {"Vorkommen 2", [](std::string& s) { s[OffVorhanden + 201] = 2; },
         "Vorkommen von Typ 201 nicht 0 oder 1"},
        {"Erfolg NaN", [&](std::string& s) { doppel(s, OffErfolg, std::nan("")); },
         "Erfolg von Typ 0 außerhalb 0..1"},
        {"Erfolg unendlich", [&](std::string& s) { doppel(s, OffErfolg + 8 * 201, INFINITY); },
         "Erfolg von Typ 201 außerhalb 0..1"},
        {"Erfolg negativ", [&](std::string& s) { doppel(s, OffErfolg + 8 * 7, -0.5); },
         "Erfolg von Typ 7 außerhalb 0..1"},
        {"Erfolg über 1", [&](std::string& s) { doppel(s, OffErfolg + 8 * 7, 1.5); },
         "Erfolg von Typ 7 außerhalb 0..1"},
        {"kein Typ", [](std::string& s) { s[OffVorhanden + 3] = 0; }, "kein Typ auf dem Blatt"},
        {"Typnummer", [](std::string& s) { s[OffTypen + MaxFragen] = static_cast<char>(202); },
         "Typnummer 202"},
    };
    for (const Fall& f : faelle) {
        TErgebnis e;
        e.erfolg[3] = e.vorhanden[3] = 1;
        std::string s = ErgebnisAlsBytes(e);
        f.aendern(s);
        EXPECT_EQ(SatzFehler(reinterpret_cast<const unsigned char*>(s.data())), f.grund) << f.name;
    }
}
