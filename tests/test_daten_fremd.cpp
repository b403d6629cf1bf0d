// Dateien, die nicht sind, was sie scheinen: ein Link nach draußen, eine Pipe, ein Satz
// aus Zufallsbytes, Steuerzeichen in Namen, eine Zeile in anderer Kodierung, ein
// abgebrochenes Anhängen. Nichts außerhalb des Datenordners wird geschrieben, nichts
// bleibt hängen, und Trainer, Werkzeug und Klassenübersicht zählen dieselben Sätze.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <memory>
#include <random>
#include <set>

#include "daten/auswahldatei.h"
#include "daten/dateien.h"
#include "daten/datenordner.h"
#include "daten/einstellungen.h"
#include "daten/journal.h"
#include "fragen/katalog.h"
#include "tabellen_testhilfe.h"
#include "werkzeug_lauf.h"

namespace fs = std::filesystem;
using namespace std::string_literals;

namespace {

// Der Benutzer, mit dem auch "dauerschreiben" schreibt: so trifft jeder Befehl dieselbe Datei.
const std::string Benutzer = "J\xC3\xB6rg Dauerlauf";

struct Ordner {
    fs::path pfad;
    TDatenordner d;
    Ordner() {
        char muster[] = "/tmp/morvella_fremd_XXXXXX";
        pfad = mkdtemp(muster);
        d = DatenordnerVon((pfad / "morvella").string());
    }
    ~Ordner() {
        HebeDateistoerungAuf();
        fs::remove_all(pfad);
    }
    std::string Journal() const { return JournalPfad(d.datenordner, Benutzer); }
    std::string Werkzeugdaten() const { return "--daten '" + d.initpfad + "'"; }
};

std::string Bytes(const std::string& pfad) {
    std::ifstream ein(pfad, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(ein)), std::istreambuf_iterator<char>());
}

void Schreibe(const fs::path& pfad, const std::string& bytes) {
    std::ofstream aus(pfad, std::ios::binary);
    aus << bytes;
}

// Ein Satz, wie ihn ein Blatt hinterlässt, erkennbar an seinen Punkten.
TErgebnis GuterSatz(int punkte) {
    TErgebnis e;
    e.benutzer = Benutzer;
    e.klasse = "7A";
    e.punktsumme = punkte;
    e.typen[1] = 32;
    e.vorhanden[32] = 1;
    e.erfolg[32] = 1;
    e.uhrzeit = 0.5;
    return e;
}

std::string SatzBytes(int punkte) {
    return ErgebnisAlsBytes(GuterSatz(punkte));
}

std::string Zufallsbytes(std::size_t n, unsigned saat) {
    std::mt19937 z(saat);
    std::string s(n, '\0');
    for (char& c : s) c = static_cast<char>(z());
    return s;
}

// Die Werkzeugbefehle, die den Datenordner lesen oder schreiben; stderr von Befehl i steht in
// stderrDatei + i.
std::vector<Lauf> WerkzeugLaeufe(const Ordner& o, const std::string& stderrDatei) {
    std::vector<Lauf> laeufe;
    for (const std::string& befehl :
         {std::string("dauerschreiben --runden 1 ") + o.Werkzeugdaten(),
          "journal " + o.Werkzeugdaten() + " --benutzer '" + Benutzer + "'",
          "gewichte " + o.Werkzeugdaten() + " --benutzer '" + Benutzer + "'",
          "einstellungen " + o.Werkzeugdaten(),
          "fragen --auswahl x.auswahl --anzahl 2 " + o.Werkzeugdaten(),
          "klasse " + o.Werkzeugdaten() + " --csv '" + (o.pfad / "klasse.csv").string() + "'"}) {
        laeufe.push_back(Werkzeug(befehl, stderrDatei + std::to_string(laeufe.size())));
        EXPECT_GE(laeufe.back().exitcode, 0) << befehl;
    }
    return laeufe;
}

// Die Stellen, an denen das Programm liest und schreibt, relativ zum Datenordner.
struct Stelle {
    const char* name;
    std::string (*pfad)(const Ordner&);
};
const Stelle Stellen[] = {
    {"Journal", [](const Ordner& o) { return o.Journal(); }},
    {"offene Sätze", [](const Ordner& o) { return OffenPfad(o.Journal()); }},
    {"Einstellungen", [](const Ordner& o) { return o.d.einstellungsdatei; }},
    {"Auswahl", [](const Ordner& o) { return o.d.spezialordner + "/x.auswahl"; }},
};

// Was Trainer und Werkzeug beim Start und nach einem Blatt mit den Dateien tun, ohne Fenster.
int StartUndAuswertung(const Ordner& o, TOffeneErgebnisse& offen, TLeseprobleme& probleme,
                       std::string& einstMeldung, std::string& auswahlMeldung) {
    TEinstellungen e;
    EinstellungenLaden(e, o.d.einstellungsdatei, &einstMeldung);
    e.benutzer = Benutzer;
    ErgebnisseNachtragen(o.Journal(), offen);
    TJournal liste = ErgebnisseLaden(o.Journal(), &offen, &probleme);
    LiesAuswahl(o.d.spezialordner, "x.auswahl", &auswahlMeldung);
    auto fragen = std::make_unique<TFragen>();
    (*fragen)[1].fragetyp = ft_add1v;
    const int grund = ErgebnisAnhaengen(o.Journal(), liste, offen, *fragen, 1, 7, 30, e);
    EinstellungenSpeichern(e, o.d.einstellungsdatei);
    AuswahlSpeichern(o.d.spezialordner, "x", {"add1v"});
    return grund;
}

} // namespace

// Ein Link an jeder der vier Stellen zeigt auf eine Datei außerhalb, die zwei gültige Sätze
// hält (läse man sie als offene Sätze, kämen sie ins Journal). Nach Start, Auswertung und
// jedem Werkzeugbefehl ist sie Byte für Byte dieselbe, und der Link ist noch ein Link.
TEST(FremdeDateien, LinkNachDraussenBleibtUnberuehrt) {
    FuerJedeZeile(Stellen, [](const Stelle& s) {
        Ordner o;
        const fs::path ziel = o.pfad / "fremd.bin";
        const std::string inhalt = SatzBytes(41) + SatzBytes(42) + "Rest";
        Schreibe(ziel, inhalt);
        const std::string link = s.pfad(o);
        fs::create_symlink(ziel, link);

        TOffeneErgebnisse offen;
        TLeseprobleme probleme;
        std::string m1, m2;
        const int grund = StartUndAuswertung(o, offen, probleme, m1, m2);
        WerkzeugLaeufe(o, (o.pfad / "stderr").string());

        EXPECT_EQ(Bytes(ziel.string()), inhalt);
        EXPECT_TRUE(fs::is_symlink(link));
        // Nichts aus der fremden Datei zählt: das Journal hält nur, was geschrieben wurde.
        const TJournal j = ErgebnisseLaden(o.Journal(), &offen);
        for (std::size_t k = 0; k < j.Anzahl(); ++k) EXPECT_LT(j.Punkte(k), 41);
        if (std::string(s.name) == "Journal") {
            // Das Journal ist nicht zu schreiben: der Satz bleibt offen, mit dem Grund.
            EXPECT_EQ(grund, ELOOP);
            ASSERT_FALSE(probleme.empty());
            EXPECT_EQ(probleme[0], (TLeseproblem{link, 0, FehlerInWorten(ELOOP)}));
            EXPECT_EQ(ErgebnisseAusBytes(Bytes(OffenPfad(o.Journal()))).size(), 1u);
        } else {
            EXPECT_EQ(grund, 0);
        }
    });
}

// Eine Pipe an jeder der vier Stellen: jeder Leser und jeder Befehl kehrt zurück, und die
// Pipe ist mit ihrem Namen gemeldet. Der Wächter (alarm) bräche einen hängenden Test ab.
TEST(FremdeDateien, PipeHaeltNichtsAn) {
    alarm(120);
    FuerJedeZeile(Stellen, [](const Stelle& s) {
        Ordner o;
        const std::string pfad = s.pfad(o);
        ASSERT_EQ(mkfifo(pfad.c_str(), 0644), 0);
        TOffeneErgebnisse offen;
        TLeseprobleme probleme;
        std::string einst, auswahl;
        const int grund = StartUndAuswertung(o, offen, probleme, einst, auswahl);
        const std::string stderrDatei = (o.pfad / "stderr").string();
        const auto laeufe = WerkzeugLaeufe(o, stderrDatei);

        const std::string nennt = pfad + ": " + FehlerInWorten(FehlerKeineDatei);
        const std::string name(s.name);
        if (name == "Einstellungen") {
            EXPECT_EQ(einst, "+++ Die Einstellungsdatei " + pfad + " lässt sich nicht lesen (" +
                                 FehlerInWorten(FehlerKeineDatei) + "); es gelten die Vorgaben.");
            EXPECT_NE(Bytes(stderrDatei + "3").find(pfad), std::string::npos);
        } else if (name == "Auswahl") {
            EXPECT_EQ(auswahl, "+++ Die Auswahl " + pfad + " lässt sich nicht lesen (" +
                                   FehlerInWorten(FehlerKeineDatei) + ").");
            EXPECT_NE(Bytes(stderrDatei + "4").find(pfad), std::string::npos);
        } else {
            ASSERT_FALSE(probleme.empty());
            EXPECT_EQ(LeseproblemText(probleme[0]), nennt);
            // journal und gewichte nennen sie auf stderr, klasse überspringt sie mit Namen.
            EXPECT_NE(Bytes(stderrDatei + "1").find(nennt), std::string::npos);
            EXPECT_NE(Bytes(stderrDatei + "2").find(nennt), std::string::npos);
        }
        if (name == "Journal") {
            EXPECT_EQ(grund, FehlerKeineDatei);
            EXPECT_NE(Bytes(stderrDatei + "5")
                          .find("Übersprungen: " + JournalDateiname(Benutzer) + " (nicht lesbar"),
                      std::string::npos);
        }
        // Die Pipe bleibt eine Pipe: ersetzt wird sie auch nicht.
        struct stat st {};
        ASSERT_EQ(::lstat(pfad.c_str(), &st), 0);
        EXPECT_TRUE(S_ISFIFO(st.st_mode));
    });
    alarm(0);
}

// Ein Journal mit fünf Sätzen, der zweite aus Zufallsbytes: Trainer (der Leser samt
// Gewichten), die Befehle journal und gewichte und die Klassenübersicht zählen dieselben vier
// Sätze, und jeder nennt den schlechten einmal mit Datei und Nummer. Die Datei bleibt, wie
// sie ist.
TEST(FremdeDateien, EinZufallssatzZaehltNirgends) {
    Ordner o;
    std::string bytes = SatzBytes(1) + Zufallsbytes(ErgebnisGroesse, 5);
    for (int p : {3, 4, 5}) bytes += SatzBytes(p);
    Schreibe(o.Journal(), bytes);
    const auto* zweiter = reinterpret_cast<const unsigned char*>(bytes.data()) + ErgebnisGroesse;
    ASSERT_FALSE(SatzPlausibel(zweiter));

    TLeseprobleme probleme;
    const TJournal j = ErgebnisseLaden(o.Journal(), nullptr, &probleme);
    ASSERT_EQ(j.Anzahl(), 4u);
    EXPECT_EQ(j.Punkte(1), 3);
    ASSERT_EQ(probleme.size(), 1u);
    EXPECT_EQ(probleme[0].datei, o.Journal());
    EXPECT_EQ(probleme[0].satz, 2u);
    EXPECT_EQ(probleme[0].grund, SatzFehler(zweiter));
    // Die Meldung des Trainers nennt ihn einmal, beim zweiten Laden nicht wieder.
    std::set<std::string> gemeldet;
    EXPECT_NE(NeueLeseprobleme(probleme, gemeldet).find(o.Journal() + ", Satz 2: "),
              std::string::npos);
    EXPECT_EQ(NeueLeseprobleme(probleme, gemeldet), "");
    // Die Gewichte wie aus den vier guten Sätzen allein.
    std::string gute;
    for (int p : {1, 3, 4, 5}) gute += SatzBytes(p);
    TJournal nurGute;
    for (std::size_t i = 0; i < gute.size(); i += ErgebnisGroesse)
        nurGute.Aufnehmen(reinterpret_cast<const unsigned char*>(gute.data() + i));
    EXPECT_EQ(BerechneGewichte(j), BerechneGewichte(nurGute));
    // Der Einstellungsdialog nimmt Namen und Zeit nur aus einem guten Satz.
    TErgebnis erster;
    Schreibe(o.d.datenordner + "/kaputt", Zufallsbytes(ErgebnisGroesse, 5) + SatzBytes(9));
    ASSERT_TRUE(ErsterSatz(o.d.datenordner + "/kaputt", erster));
    EXPECT_EQ(erster.punktsumme, 9);

    const std::string err = (o.pfad / "err").string();
    const Lauf journal =
        Werkzeug("journal " + o.Werkzeugdaten() + " --benutzer '" + Benutzer + "'", err);
    EXPECT_EQ(journal.zeilen.size(), 4u);
    EXPECT_NE(Bytes(err).find("Hinweis: " + o.Journal() + ", Satz 2: "), std::string::npos);
    const Lauf gewichte =
        Werkzeug("gewichte " + o.Werkzeugdaten() + " --benutzer '" + Benutzer + "'", err);
    EXPECT_NE(Bytes(err).find(", Satz 2: "), std::string::npos);
    char zeile[64];
    std::snprintf(zeile, sizeof zeile, "32\t%s\t%.17g", TypCode(32).c_str(),
                  BerechneGewichte(nurGute)[32]);
    ASSERT_GT(gewichte.zeilen.size(), 32u);
    EXPECT_EQ(gewichte.zeilen[32], zeile);
    fs::remove(o.d.datenordner + "/kaputt");
    const Lauf klasse = Werkzeug(
        "klasse " + o.Werkzeugdaten() + " --csv '" + (o.pfad / "k.csv").string() + "'", err);
    EXPECT_EQ(klasse.exitcode, 0);
    EXPECT_NE(Bytes(err).find("Hinweis: " + JournalDateiname(Benutzer) + ", Satz 2: "),
              std::string::npos);
    // Die Zeile des Schülers: Name, Klasse, Themen ..., dann 4 Blätter.
    const std::string csv = Bytes((o.pfad / "k.csv").string());
    EXPECT_NE(csv.find(";4;;5\r\n"), std::string::npos) << csv; // Blätter, Tag, letzte Punkte
    EXPECT_EQ(Bytes(o.Journal()), bytes);
}

// Namen, Klassen und Schulen aus jeder Datei verlieren ihre Steuerzeichen: aus «A\0B» wird
// «AB» mit dem Journal «ab», beim Lesen wie nach dem Zurückschreiben.
TEST(FremdeDateien, SteuerzeichenFallenAusNamen) {
    struct Fall {
        const char* name;
        std::string roh, name_;
    };
    const Fall faelle[] = {
        {"NUL", std::string("A\0B", 3), "AB"},
        {"Tabulator", "Max\tM\xC3\xBCller", "MaxM\xC3\xBCller"},
        {"Escape am Rand", "\x1B[31mAnna", "[31mAnna"},
        {"C1-Zeichen", "An\xC2\x85na", "Anna"},
        {"Windows-1252 0x81", "An\x81na", "Anna"},
    };
    FuerJedeZeile(faelle, [](const Fall& f) {
        TEinstellungen e;
        SetzeVorgaben(e);
        EinstellungenAusText(e, "letzterbenutzer=" + f.roh + "\r\nletzteklasse=" + f.roh +
                                    "\r\nletzteschule=" + f.roh + "\r\n");
        EXPECT_EQ(e.benutzer, f.name_);
        EXPECT_EQ(e.schule, f.name_);
        EXPECT_EQ(e.klasse, SchneideZeichen(f.name_, MaxKlassenLaenge));
        TEinstellungen wieder;
        SetzeVorgaben(wieder);
        EinstellungenAusText(wieder, EinstellungenText(e, "01.01.2020/00:00:00"));
        EXPECT_EQ(wieder.benutzer, f.name_);
        EXPECT_EQ(JournalDateiname(wieder.benutzer), JournalDateiname(f.name_));
        // Im Journal: Rohbytes im Kurzstring.
        std::string satz = SatzBytes(1);
        const std::string roh = f.roh.substr(0, 100);
        satz[4] = static_cast<char>(roh.size());
        satz.replace(5, roh.size(), roh);
        const TErgebnis r = ErgebnisAusBytes(reinterpret_cast<const unsigned char*>(satz.data()));
        EXPECT_EQ(r.benutzer, f.name_);
    });
    // Ein Name nur aus Steuerzeichen lässt den bisherigen stehen.
    TEinstellungen e;
    SetzeVorgaben(e);
    EinstellungenAusText(e, "letzterbenutzer=\0\x01\r\n"s);
    EXPECT_EQ(e.benutzer, "Zifferix");
}

// Eine UTF-8-Datei mit einer einzigen Zeile in Windows-1252: jede Zeile wird für sich gelesen,
// «Max Müller» bleibt «Max Müller» und sein Journal dasselbe.
TEST(FremdeDateien, EineFremdeZeileDeutetNichtDieGanzeDateiUm) {
    const std::string datei = "letzterbenutzer=Max M\xC3\xBCller\r\n"
                              "letzteschule=Gr\xFCn-Schule\r\n" // Windows-1252
                              "letzteklasse=8\xC3\x9F\r\n";
    TEinstellungen e;
    SetzeVorgaben(e);
    EinstellungenAusText(e, datei);
    EXPECT_EQ(e.benutzer, "Max M\xC3\xBCller");
    EXPECT_EQ(e.schule, "Gr\xC3\xBCn-Schule");
    EXPECT_EQ(e.klasse, "8\xC3\x9F");
    EXPECT_EQ(JournalDateiname(e.benutzer), "max m\xC3\xBCller");
    // Was das Programm schreibt, liest es wieder genauso, auch ein Name, dessen
    // Windows-1252-Bytes zufällig gültiges UTF-8 wären («Ã¤»), neben einem «ü».
    for (const std::string& name :
         {std::string("Max M\xC3\xBCller"), std::string("\xC3\x83\xC2\xA4")}) {
        e.benutzer = name;
        e.schule = "Gr\xC3\xBCn";
        TEinstellungen z;
        SetzeVorgaben(z);
        EinstellungenAusText(z, EinstellungenText(e, "01.01.2020/00:00:00"));
        EXPECT_EQ(z.benutzer, name);
        EXPECT_EQ(z.schule, e.schule);
    }
    // Die Bytes einer gewöhnlichen Datei bleiben Windows-1252, wie bisher.
    e.benutzer = "Max M\xC3\xBCller";
    EXPECT_NE(EinstellungenText(e, "x").find("Max M\xFCller"), std::string::npos);
}

// Fensterplätze und Zeit aus der Datei: absurde Zahlen bleiben draußen, der Rest gilt.
TEST(FremdeDateien, EinstellungenNehmenKeineAbsurdenZahlen) {
    struct Fall {
        const char* name;
        const char* zeile;
        TFensterplatz form1;
        int maximalezeit;
    };
    const TFensterplatz v = Form1Vorgabe;
    const Fall faelle[] = {
        {"riesige Breite", "form1width=12000000", v, 300},
        {"riesige Höhe", "form1height=8388608", v, 300},
        {"Breite 0", "form1width=0", v, 300},
        {"Lage weit draußen", "form1left=-1000000", v, 300},
        {"größte Breite", "form1width=16384", {v.top, v.left, v.height, 16384}, 300},
        {"negative Lage", "form1top=-200", {-200, v.left, v.height, v.width}, 300},
        {"Zeit 0", "maximalezeit=0", v, 300},
        {"Zeit -5", "maximalezeit=-5", v, 300},
        {"Zeit 1", "maximalezeit=1", v, 1},
    };
    FuerJedeZeile(faelle, [](const Fall& f) {
        TEinstellungen e;
        SetzeVorgaben(e);
        EinstellungenAusText(e, std::string(f.zeile) + "\r\n");
        EXPECT_EQ(e.form1.top, f.form1.top);
        EXPECT_EQ(e.form1.left, f.form1.left);
        EXPECT_EQ(e.form1.height, f.form1.height);
        EXPECT_EQ(e.form1.width, f.form1.width);
        EXPECT_EQ(e.maximalezeit, f.maximalezeit);
    });
}

// Eine Einstellungsdatei über der Grenze gilt als beschädigt: gemeldet, die Vorgaben gelten.
TEST(FremdeDateien, ZuGrosseEinstellungsdatei) {
    Ordner o;
    Schreibe(o.d.einstellungsdatei,
             "letzterbenutzer=Anna\r\n" + std::string(MaxEinstellungsGroesse, '\n'));
    TEinstellungen e;
    std::string meldung;
    EXPECT_TRUE(EinstellungenLaden(e, o.d.einstellungsdatei, &meldung));
    EXPECT_EQ(e.benutzer, "Zifferix");
    EXPECT_EQ(meldung.rfind("+++ Die Einstellungsdatei " + o.d.einstellungsdatei +
                                " ist beschädigt (größer als 64 KiB",
                            0),
              0u)
        << meldung;
    // Bis zur Grenze wird gelesen.
    Schreibe(o.d.einstellungsdatei,
             "letzterbenutzer=Anna\r\n" + std::string(MaxEinstellungsGroesse - 22, '\n'));
    EXPECT_TRUE(EinstellungenLaden(e, o.d.einstellungsdatei, &meldung));
    EXPECT_EQ(e.benutzer, "Anna");
    EXPECT_EQ(meldung, "");
}

// Was ErsetzeDateiAtomar nicht ersetzt (ein Link, eine Pipe, ein Ordner), und dass es liegen
// gebliebene temporäre Dateien desselben Namens beim nächsten Mal wegräumt, nur diese.
TEST(FremdeDateien, ErsetzenNurGewoehnlicherDateien) {
    Ordner o;
    const std::string ordner = o.d.initpfad;
    struct Fall {
        const char* name;
        std::function<void(const std::string&)> anlegen;
        int fehler;
    };
    const Fall faelle[] = {
        {"Link", [&](const std::string& p) { fs::create_symlink(o.pfad / "ziel", p); }, ELOOP},
        {"Pipe", [](const std::string& p) { mkfifo(p.c_str(), 0644); }, FehlerKeineDatei},
        {"Ordner", [](const std::string& p) { fs::create_directory(p); }, EISDIR},
    };
    FuerJedeZeile(faelle, [&](const Fall& f) {
        const std::string p = ordner + "/" + f.name;
        f.anlegen(p);
        int fehler = 0;
        EXPECT_FALSE(ErsetzeDateiAtomar(p, "neu", &fehler));
        EXPECT_EQ(fehler, f.fehler);
        EXPECT_FALSE(fs::exists(o.pfad / "ziel"));
    });
    for (const char* n :
         {".morvella312.init.0123456789abcdef.tmp", ".morvella312.init.fedcba9876543210.tmp",
          ".morvella312.init.0123.tmp", ".anderes.0123456789abcdef.tmp"})
        Schreibe(fs::path(ordner) / n, "alt");
    ASSERT_TRUE(EinstellungenSpeichern(TEinstellungen{}, o.d.einstellungsdatei));
    std::set<std::string> uebrig;
    for (const auto& e : fs::directory_iterator(ordner))
        if (e.path().filename().string()[0] == '.') uebrig.insert(e.path().filename().string());
    EXPECT_EQ(uebrig, (std::set<std::string>{".morvella312.init.0123.tmp",
                                             ".anderes.0123456789abcdef.tmp"}));
}

// Ein abgebrochenes Anhängen lässt einen unfertigen letzten Satz (Übungsart noch 0xFF): die
// Leser übergehen ihn still, der nächste Satz kommt an seine Stelle. Mitten im Journal ist
// ein unfertiger Satz dagegen ein gemeldeter Fehler.
TEST(FremdeDateien, UnfertigerLetzterSatz) {
    Ordner o;
    std::string unfertig = SatzBytes(3);
    unfertig[307] = static_cast<char>(0xFF);
    Schreibe(o.Journal(), SatzBytes(1) + SatzBytes(2) + unfertig);
    TLeseprobleme probleme;
    EXPECT_EQ(ErgebnisseLaden(o.Journal(), nullptr, &probleme).Anzahl(), 2u);
    EXPECT_TRUE(probleme.empty());
    ASSERT_TRUE(HaengeErgebnisAn(o.Journal(), GuterSatz(4)));
    EXPECT_EQ(Bytes(o.Journal()), SatzBytes(1) + SatzBytes(2) + SatzBytes(4));

    Schreibe(o.Journal(), SatzBytes(1) + unfertig + SatzBytes(2));
    const TJournal j = ErgebnisseLaden(o.Journal(), nullptr, &probleme);
    EXPECT_EQ(j.Anzahl(), 2u);
    ASSERT_EQ(probleme.size(), 1u);
    EXPECT_EQ(probleme[0], (TLeseproblem{o.Journal(), 2, "unvollständiger Satz"}));
}

// Ein Datenordner, der sich lesen, aber nicht beschreiben lässt, bleibt der Datenordner. Als
// root hielten Rechte allein ihn nicht ab; die Tests speisen das "nicht schreibbar" an der
// einen Stelle der Dateischicht ein.
TEST(FremdeDateien, NurLesbarerDatenordnerBleibt) {
    char muster[] = "/tmp/morvella_nurlesen_XXXXXX";
    const fs::path wurzel = mkdtemp(muster);
    fs::create_directories(wurzel / "appdata" / "morvella" / JournalOrdnerName);
    SetzeDateistoerung({Dateischritt::oeffnen, EACCES, 0, false, -1});
    const TDatenordner d =
        RichteDatenordnerEin((wurzel / "appdata").c_str(), nullptr, nullptr, wurzel.string());
    HebeDateistoerungAuf();
    EXPECT_EQ(d.initpfad, (wurzel / "appdata" / "morvella").string());
    EXPECT_EQ(d.schreibgrund, EACCES);
    EXPECT_EQ(DatenordnerMeldung(d),
              "+++ Im Datenordner " + d.initpfad +
                  " lässt sich nichts speichern (keine Schreibrechte). Einstellungen und Journale "
                  "werden von dort gelesen; neue Ergebnisse werden aufgehoben und bei jedem Blatt "
                  "erneut zu speichern versucht.");
    // Ein Ordner, den es nicht gibt und der sich nicht anlegen lässt (unter einer Datei),
    // führt weiter zum Startordner.
    Schreibe(wurzel / "datei", "x");
    const TDatenordner s =
        RichteDatenordnerEin((wurzel / "datei").c_str(), nullptr, nullptr, wurzel.string());
    EXPECT_EQ(s.initpfad, wurzel.string());
    EXPECT_EQ(s.schreibgrund, 0);
    fs::remove_all(wurzel);
}

// Ein Fund des Fuzzers: ein BOM am Anfang einer späteren Zeile. Ein BOM gilt nur am Anfang
// der Datei; der Leser des Blatts (ein Durchgang über die Bytes) und der des Editors lesen
// die Zeile gleich, mit dem Zeichen U+FEFF.
TEST(FremdeDateien, BomInEinerSpaeterenZeile) {
    const std::string b = Bytes(std::string(MORVELLA_TESTDATEN) + "/auswahl_bom_in_zeile2.auswahl");
    ASSERT_FALSE(b.empty());
    const TAuswahlCodes codes = AuswahlCodesAusText(b);
    EXPECT_EQ(codes, AuswahlCodes(AuswahlAusText(b)));
    ASSERT_TRUE(codes.has_value());
    ASSERT_FALSE(codes->empty());
    EXPECT_EQ(codes->front(), "\xEF\xBB\xBFM");
    TEinstellungen e;
    SetzeVorgaben(e);
    EinstellungenAusText(e, "maximalezeit=60\r\n\xEF\xBB\xBFletzterbenutzer=Anna\r\n");
    EXPECT_EQ(e.benutzer, "Zifferix"); // der Schlüssel beginnt mit U+FEFF und ist keiner
}
