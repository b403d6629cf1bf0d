// Das Werkzeug mit Blattcodes und wandernden Ergebnissen: derselbe Code gibt in zwei
// Prozessen mit verschiedenen Journalen, Auswahlnamen und Tagen dieselbe Ausgabe;
// --zeige-code ändert stdout nicht; mitnehmen, zusammenfuehren und klasse --code.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "daten/datenordner.h"
#include "daten/journal.h"
#include "daten/zusammenfuehren.h"
#include "fragen/version.h"
#include "tabellen_testhilfe.h"
#include "werkzeug_lauf.h"

namespace fs = std::filesystem;

namespace {

// The tests build small data folders under /tmp, run the tool as its own process on them, and
// compare exit codes, output and the bytes of the journals. A Datenordner gives the paths, Satz
// builds one result record, and several records joined as strings and written with Schreibe form a
// journal. ZeigeCode gets a sheet's code from one run, which later runs take up with --code. Files
// must be on disk before the tool starts, and each Datenordner deletes its folder with all its
// contents when it goes out of scope.
struct Datenordner {
    fs::path pfad;
    Datenordner() {
        // mkdtemp writes the final name over the X characters, so this must be a writable array
        // and not a pointer to a literal.
        char muster[] = "/tmp/morvella_wcode_XXXXXX";
        pfad = mkdtemp(muster);
        fs::create_directories(pfad / JournalOrdnerName);
        fs::create_directories(pfad / AuswahlOrdnerName);
    }
    ~Datenordner() { fs::remove_all(pfad); }
    // The quotes keep the path a single argument when it is put into a command line.
    std::string P() const { return "'" + pfad.string() + "'"; }
    // The file name is in lower case in all tests, while --benutzer is given as Anna or even ANNA.
    std::string Journal(const std::string& name) const {
        return (pfad / JournalOrdnerName / name).string();
    }
    // The version line is put in front here, so zeilen holds just the type names and must bring
    // its own line ends. The stream is a temporary: it is closed at the end of the statement,
    // before the tool can read the file.
    void Auswahl(const std::string& name, const std::string& zeilen) const {
        std::ofstream(pfad / AuswahlOrdnerName / name, std::ios::binary) << Versionstext << "\r\n"
                                                                         << zeilen;
    }
};

// Ein Satz, in dem die Typen von..bis ganz richtig waren: so steuern die Gewichte.
std::string Satz(const std::string& name, int von, int bis, std::int32_t tag = 46000,
                 double uhrzeit = 0.5, const TBlattcode* code = nullptr, TBetrieb betrieb = {}) {
    TErgebnis e;
    e.benutzer = name;
    e.klasse = "7a";
    e.betrieb = betrieb;
    e.datum = tag;
    e.uhrzeit = uhrzeit;
    e.punktsumme = 12;
    e.dauer = 95;
    // k is the place on the sheet and starts at 1, t is the type. 32 to 36 fills places 1 to 5 and
    // so gives a sheet of five correct questions; a longer range is cut off at MaxFragen.
    for (int t = von, k = 1; t <= bis && k <= MaxFragen; ++t, ++k) {
        e.typen[k] = static_cast<std::uint8_t>(t);
        e.vorhanden[t] = 1;
        e.erfolg[t] = 1;
    }
    // A null code stands for a sheet done without a code, as for Cem in the last test.
    SetzeSatzcode(e, code);
    return ErgebnisAlsBytes(e);
}

// Replaces the whole file. Binary mode keeps the record bytes as they are.
void Schreibe(const std::string& pfad, const std::string& bytes) {
    std::ofstream(pfad, std::ios::binary) << bytes;
}

// A file that cannot be opened reads as an empty string. The extra parentheses around the first
// iterator keep the line from being read as a function declaration.
std::string Lies(const std::string& pfad) {
    std::ifstream ein(pfad, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(ein)), std::istreambuf_iterator<char>());
}

// Der Code, den fragen --zeige-code mit diesen Argumenten nennt (die einzige Zeile auf
// stderr), und stdout dazu.
struct Gezeigt {
    std::string code;
    std::string ausgabe;
    int zeilen = 0;
};
// Sends stderr to a file of its own, so that the code and stdout can be looked at separately. The
// process id in the name keeps test processes running side by side apart.
Gezeigt ZeigeCode(const std::string& argumente) {
    const std::string datei =
        (fs::temp_directory_path() / ("morvella_code_" + std::to_string(getpid()))).string();
    const Lauf l = Werkzeug("fragen " + argumente + " --zeige-code", datei);
    Gezeigt g;
    g.ausgabe = l.ausgabe;
    std::ifstream ein(datei);
    // The last line wins as the code; the count lets the caller check that it was the only one.
    for (std::string z; std::getline(ein, z); ++g.zeilen) g.code = z;
    fs::remove(datei);
    // EXPECT and not ASSERT, because ASSERT can only be used in functions that return void.
    EXPECT_EQ(l.exitcode, 0) << argumente;
    return g;
}

// Setzt eine Zeitzone für die Dauer eines Aufrufs: ein anderer Kalendertag.
struct Zeitzone {
    // The tool inherits the variable when it is started, so the object must live until that call
    // has returned.
    explicit Zeitzone(const char* tz) { setenv("TZ", tz, 1); }
    ~Zeitzone() { unsetenv("TZ"); }
};

} // namespace

TEST(WerkzeugBlattcode, ZeigeCodeAendertStdoutNichtUndDerCodeBautDasselbeBlatt) {
    Datenordner d;
    d.Auswahl("brueche.auswahl", "bruchadd1v\r\nbruchmult1v\r\n% Kommentar\r\nbruchdiv1r\r\n");
    struct Fall {
        const char* name;
        std::string argumente;
    };
    // The seeds 0 and 65535 are the two ends of what a code can hold, and 150 is the largest
    // sheet. Niemand has no journal here, so no weights steer the choice and the grade sheet still
    // gets a code.
    const Fall faelle[] = {
        {"Jahrgang", "--jahrgang 7 --anzahl 20 --seed 4711"},
        {"Thema", "--thema 19 --anzahl 3 --seed 0"},
        {"Auswahl", "--auswahl brueche.auswahl --anzahl 12 --seed 65535 --daten " + d.P()},
        {"Jahrgang mit leerem Journal",
         "--jahrgang 5 --anzahl 1 --seed 9 --daten " + d.P() + " --benutzer Niemand"},
        {"ohne Saat", "--thema 2 --anzahl 150"},
    };
    FuerJedeZeile(faelle, [](const Fall& f) {
        const Gezeigt g = ZeigeCode(f.argumente);
        EXPECT_EQ(g.zeilen, 1);
        ASSERT_TRUE(LiesBlattcode(g.code).code) << g.code;
        EXPECT_EQ(g.code.size(), 10u);
        // Ohne --seed zieht jeder Lauf ein anderes Blatt; mit Saat ist stdout dasselbe.
        if (f.argumente.find("--seed") != std::string::npos) {
            EXPECT_EQ(g.ausgabe, Werkzeug("fragen " + f.argumente).ausgabe);
        }
        // Cuts off everything before --daten, since --code does not allow --anzahl or another
        // choice beside it. In the table --daten must therefore come after the sheet options; a
        // --benutzer behind it is carried along.
        const std::string daten = f.argumente.find("--daten") == std::string::npos
                                      ? ""
                                      : f.argumente.substr(f.argumente.find("--daten"));
        EXPECT_EQ(Werkzeug("fragen --code " + g.code + " " + daten).ausgabe, g.ausgabe);
    });
}

TEST(WerkzeugBlattcode, DerselbeCodeGibtFuerJedenSchuelerAnJedemTagDieselbeAusgabe) {
    // Zwei Rechner: verschiedene Schüler mit verschiedenen Journalen (die Gewichte steuern
    // dort die Jahrgangsblätter), dieselbe Auswahl unter anderem Namen und in anderer
    // Reihenfolge, zwei Zeitzonen, in denen gerade verschiedene Tage sind.
    Datenordner a, b;
    Schreibe(a.Journal("anna"), Satz("Anna", 0, 60) + Satz("Anna", 10, 30));
    Schreibe(b.Journal("ben"), Satz("Ben", 40, 100));
    a.Auswahl("klasse7.auswahl", "mult1v\r\nbruchadd1v\r\nadd2v\r\n");
    // The same set of three types as in klasse7.auswahl, despite the indentation and the doubled
    // mult1v. The second file names only one of them and must not be taken for it.
    b.Auswahl("anderer name.auswahl", "add2v\r\n  bruchadd1v\r\nmult1v\r\nmult1v\r\n");
    b.Auswahl("andere.auswahl", "add2v\r\n");
    const std::string codes[] = {
        ZeigeCode("--jahrgang 6 --anzahl 30 --seed 123").code,
        ZeigeCode("--thema 18 --anzahl 7 --seed 60000").code,
        ZeigeCode("--auswahl klasse7.auswahl --anzahl 40 --seed 5 --daten " + a.P()).code,
    };
    for (const std::string& code : codes) {
        SCOPED_TRACE(code);
        Lauf l1, l2;
        {
            // Kiritimati is at UTC+14 and Niue at UTC-11. The 25 hours between them mean that the
            // calendar day differs at any moment the test runs.
            Zeitzone tz("Pacific/Kiritimati");
            l1 = Werkzeug("fragen --code " + code + " --daten " + a.P() + " --benutzer Anna");
        }
        {
            Zeitzone tz("Pacific/Niue");
            l2 = Werkzeug("fragen --code " + code + " --daten " + b.P() + " --benutzer Ben");
        }
        EXPECT_EQ(l1.exitcode, 0);
        EXPECT_EQ(l2.exitcode, 0);
        // Otherwise two empty outputs would pass as equal.
        EXPECT_FALSE(l1.zeilen.empty());
        EXPECT_EQ(l1.ausgabe, l2.ausgabe);
    }
    // Die Gewichte der beiden Journale hätten verschiedene Jahrgangsblätter gewählt.
    EXPECT_NE(
        Werkzeug("fragen --jahrgang 6 --anzahl 30 --seed 123 --daten " + a.P() + " --benutzer Anna")
            .ausgabe,
        Werkzeug("fragen --jahrgang 6 --anzahl 30 --seed 123 --daten " + b.P() + " --benutzer Ben")
            .ausgabe);
}

TEST(WerkzeugBlattcode, OhneCodeUndFalscheAufrufeSagenWarum) {
    Datenordner d;
    Schreibe(d.Journal("anna"), Satz("Anna", 0, 60));
    d.Auswahl("a.auswahl", "add1v\r\n");
    const std::string code = ZeigeCode("--thema 2 --anzahl 5 --seed 1").code;
    std::string falsch = code;
    // Changes the first character in either case, so the text surely differs from the real code.
    falsch[0] = falsch[0] == 'A' ? 'B' : 'A';
    struct Fall {
        const char* name;
        std::string argumente;
        int exitcode;
        const char* meldung;
    };
    // meldung is only a part of the expected text on stderr. Exit code 2 is for calls wrong in
    // themselves; the last case is a well-formed call that finds no matching selection, and gives
    // 1.
    const Fall faelle[] = {
        {"gewichtet",
         "fragen --jahrgang 7 --seed 1 --zeige-code --daten " + d.P() + " --benutzer Anna", 2,
         "wählen die Gewichte"},
        {"einzelne Art", "fragen --typ add1v --seed 1 --zeige-code", 2, "(--typ) hat keinen Code"},
        {"große Saat", "fragen --thema 2 --seed 65536 --zeige-code", 2, "0 bis 65535"},
        {"Code und Anzahl", "fragen --code " + code + " --anzahl 3", 2,
         "--code bestimmt das ganze"},
        {"Code und Thema", "fragen --code " + code + " --thema 3", 2,
         "--code bestimmt die Übungsart"},
        {"Code falsch abgeschrieben", "fragen --code " + falsch, 2, "stimmt nicht"},
        {"Auswahl fehlt",
         "fragen --code " + ZeigeCode("--auswahl a.auswahl --seed 2 --daten " + d.P()).code, 1,
         "nennt dieselben Aufgabenarten"},
    };
    FuerJedeZeile(faelle, [](const Fall& f) {
        const Meldungslauf m = WerkzeugMitMeldung(f.argumente);
        EXPECT_EQ(m.exitcode, f.exitcode);
        EXPECT_TRUE(m.ausgabe.empty());
        EXPECT_NE(m.meldung.find(f.meldung), std::string::npos) << m.meldung;
    });
    // Eine Auswahl, die andere Typen nennt als das Blatt des Codes, wird mit Namen abgelehnt.
    d.Auswahl("b.auswahl", "add2v\r\n");
    const std::string auswahlcode = ZeigeCode("--auswahl a.auswahl --seed 2 --daten " + d.P()).code;
    // a.auswahl, which would fit, is still in the folder: the file named in the call decides, and
    // the tool does not switch to the other.
    const Meldungslauf m = WerkzeugMitMeldung("fragen --code " + auswahlcode +
                                              " --auswahl b.auswahl --daten " + d.P());
    EXPECT_EQ(m.exitcode, 1);
    EXPECT_NE(m.meldung.find("\"b.auswahl\" nennt andere Aufgabenarten"), std::string::npos)
        << m.meldung;
}

TEST(WerkzeugBlattcode, MitnehmenUndZusammenfuehrenZwischenZweiRechnern) {
    Datenordner heim, schule;
    // The days of the two computers interleave (46001 and 46003 here, 46002 and 46004 there), so
    // merely appending would leave a different order on each side.
    Schreibe(heim.Journal("anna"), Satz("Anna", 1, 5, 46001) + Satz("Anna", 1, 5, 46003));
    Schreibe(schule.Journal("anna"), Satz("Anna", 6, 9, 46002) + Satz("Anna", 6, 9, 46004));
    Schreibe(schule.Journal("ben"), Satz("Ben", 6, 9, 46002));
    const std::string datei = (schule.pfad / "anna.mvergebnisse").string();
    const Lauf mit =
        Werkzeug("mitnehmen --daten " + schule.P() + " --benutzer Anna --datei '" + datei + "'");
    ASSERT_EQ(mit.exitcode, 0);
    EXPECT_EQ(mit.ausgabe, "2 Ergebnisse von Anna in " + datei + "\n");

    // Ends with an open quote; each call adds the file and the closing quote.
    const std::string zusammen = "zusammenfuehren --daten " + heim.P() + " --benutzer ANNA '";
    const Lauf z1 = Werkzeug(zusammen + datei + "'");
    ASSERT_EQ(z1.exitcode, 0);
    EXPECT_EQ(z1.ausgabe, "2 neu, 0 schon da; das Journal von ANNA hat 4 Sätze\n");
    // Taking in the same file again changes nothing: both records are recognised, and it stays at
    // 2 + 2 = 4.
    EXPECT_EQ(Werkzeug(zusammen + datei + "'").ausgabe,
              "0 neu, 2 schon da; das Journal von ANNA hat 4 Sätze\n");
    // Die andere Richtung mit dem Journal selbst (was ein Administrator hat): dieselbe Datei.
    const Lauf z2 = Werkzeug("zusammenfuehren --daten " + schule.P() + " --benutzer Anna '" +
                             heim.Journal("anna") + "'");
    ASSERT_EQ(z2.exitcode, 0);
    // Equal byte for byte, so the result does not depend on which side was merged into which.
    EXPECT_EQ(Lies(heim.Journal("anna")), Lies(schule.Journal("anna")));
    EXPECT_EQ(Werkzeug("journal --daten " + heim.P() + " --benutzer Anna").zeilen.size(), 4u);

    // Bens Journal in Annas: nur mit --anderer-name, und die Meldung nennt ihn.
    const Meldungslauf fremd = WerkzeugMitMeldung(
        "zusammenfuehren --daten " + heim.P() + " --benutzer Anna '" + schule.Journal("ben") + "'");
    EXPECT_EQ(fremd.exitcode, 1);
    EXPECT_NE(fremd.meldung.find("die Ergebnisse von \"Ben\", nicht von \"Anna\""),
              std::string::npos)
        << fremd.meldung;
    // Still equal to the school's journal, so the refused call has written nothing.
    EXPECT_EQ(Lies(heim.Journal("anna")), Lies(schule.Journal("anna")));
    EXPECT_EQ(Werkzeug("zusammenfuehren --anderer-name --daten " + heim.P() + " --benutzer Anna '" +
                       schule.Journal("ben") + "'")
                  .exitcode,
              0);
    // Eine fremde Datei neben einer guten: nichts wird übernommen.
    Schreibe((heim.pfad / "foto.png").string(), "\x89PNG\r\n" + std::string(5000, 'x'));
    // Read only now, because the call with --anderer-name was allowed to change the journal.
    const std::string vorher = Lies(heim.Journal("anna"));
    const Meldungslauf png =
        WerkzeugMitMeldung(zusammen + datei + "' '" + (heim.pfad / "foto.png").string() + "'");
    EXPECT_EQ(png.exitcode, 1);
    EXPECT_NE(png.meldung.find("foto.png ist keine Ergebnisdatei"), std::string::npos)
        << png.meldung;
    EXPECT_EQ(Lies(heim.Journal("anna")), vorher);
}

TEST(WerkzeugBlattcode, KlasseNenntWerDasBlattDesCodesGemachtHat) {
    Datenordner d;
    TBetrieb thema;
    thema.art = tm_basis;
    thema.thema = 2;
    const TBlattcode code = *BlattcodeFuer(thema, {}, 5, 321);
    // Same topic and same length, only the seed differs: that alone makes it another sheet, which
    // must not be counted.
    TBlattcode anderer = code;
    anderer.saat = 322;
    Schreibe(d.Journal("anna"), Satz("Anna", 32, 36, 46100, 0.5, &code, thema) +
                                    Satz("Anna", 32, 36, 46101, 0.5, &anderer, thema));
    // Ben's day is one before Anna's, so he comes first in the list although his name sorts after
    // hers.
    Schreibe(d.Journal("ben"), Satz("Ben", 32, 36, 46099, 0.25, &code, thema));
    Schreibe(d.Journal("cem"), Satz("Cem", 32, 36, 46100, 0.5, nullptr, thema));
    const Lauf l = Werkzeug("klasse --daten " + d.P() + " --code " + BlattcodeText(code));
    ASSERT_EQ(l.exitcode, 0);
    // Four lines: the heading, one line not checked here, and one row each for Ben and Anna. Cem
    // did the same types but without a code, so he is missing.
    ASSERT_EQ(l.zeilen.size(), 4u) << l.ausgabe;
    EXPECT_EQ(l.zeilen[0],
              "Blatt " + BlattcodeText(code) + " (Bruchrechnung, 5 Fragen): 2 Blätter");
    EXPECT_EQ(l.zeilen[2].rfind("Ben\t7a\t", 0), 0u) << l.zeilen[2];
    // The time is a fraction of a day: 0.25 of 24 hours is 06:00. In the next check, the 95
    // seconds from Satz appear as 1:35.
    EXPECT_NE(l.zeilen[2].find("\t06:00\t12 von "), std::string::npos) << l.zeilen[2];
    EXPECT_NE(l.zeilen[2].find("\t5 von 5\t1:35"), std::string::npos) << l.zeilen[2];
    EXPECT_EQ(l.zeilen[3].rfind("Anna\t7a\t", 0), 0u) << l.zeilen[3];
}
