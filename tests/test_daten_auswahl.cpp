// Auswahldateien: die Leseregeln des Lehrplans, der Schreiber des Editors mit
// seinem Dateinamen, Namen von außen und das lockere Lesen des Editors.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "daten/auswahldatei.h"
#include "daten/dateien.h"
#include "fragen/katalog.h"
#include "fragen/lehrplan.h"
#include "fragen/text.h"
#include "fragen/version.h"
#include "tabellen_testhilfe.h"

namespace fs = std::filesystem;

namespace {

// Each test works in its own fresh directory. The destructor deletes it with everything inside,
// also when a failed ASSERT leaves the test early.
struct TempOrdner {
    fs::path pfad;
    TempOrdner() {
        // mkdtemp replaces the six X in place, so the template has to be a writable array and not
        // a pointer to a literal.
        char muster[] = "/tmp/morvella_auswahl_XXXXXX";
        pfad = mkdtemp(muster);
    }
    ~TempOrdner() { fs::remove_all(pfad); }
    void Schreibe(const std::string& name, const std::string& inhalt) const {
        // Binary mode keeps CR, LF and odd bytes exactly as given. The temporary stream closes at
        // the end of the statement, so the content is there before a reader opens the file.
        std::ofstream(pfad / name, std::ios::binary) << inhalt;
    }
};

// Tries the type numbers in ascending order, so the result is sorted and free of duplicates
// whatever the order in the file. Expected lists must be ascending too.
std::vector<int> Typen(const std::string& ordner, const std::string& name) {
    std::vector<int> t;
    const TAuswahlCodes codes = LiesAuswahl(ordner, name);
    for (int typ = 0; typ < AnzahlTypen; ++typ)
        if (FrageInAuswahl(typ, codes)) t.push_back(typ);
    return t;
}

} // namespace

TEST(Auswahl, Leseregeln) {
    TempOrdner o;
    const std::string ordner = o.pfad.string();
    const std::vector<int> brueche = {ft_bruchadd1v, ft_bruchadd1r};
    // The literal is split after \xFC because the following "c" would otherwise be read as another
    // hex digit. Comment, blank line and indentation must not affect the two codes.
    o.Schreibe("a.auswahl", std::string(Versionstext) +
                                "\r\n% Br\xFC"
                                "che\r\n\r\nbruchadd1v\r\n  bruchadd1r  \r\n");
    EXPECT_EQ(Typen(ordner, "a.auswahl"), brueche);
    o.Schreibe("lf.auswahl",
               "  " + std::string(Versionstext) +
                   " \nbruchadd1v\nbruchadd1r"); // LF, ohne letztes Zeilenende
    EXPECT_EQ(Typen(ordner, "lf.auswahl"), brueche);
    o.Schreibe("bom.auswahl",
               "\xEF\xBB\xBF" + std::string(Versionstext) + "\r\nbruchadd1v\r\nbruchadd1r\r\n");
    EXPECT_EQ(Typen(ordner, "bom.auswahl"), brueche);
    // bruchadd1v is a known code, so the empty result here comes from the first line alone.
    o.Schreibe("alt.auswahl", "Morvella v3.11\r\nbruchadd1v\r\n");
    EXPECT_TRUE(Typen(ordner, "alt.auswahl").empty());
    o.Schreibe("klein.auswahl", "morvella v3.12 tansor\r\nbruchadd1v\r\n");
    EXPECT_TRUE(Typen(ordner, "klein.auswahl").empty());
    o.Schreibe("leer.auswahl", "");
    // An empty file has no version line and gives no code list at all, whereas LiesAuswahl below
    // turns a missing file into an empty selection.
    EXPECT_FALSE(LiesAuswahlCodes(ordner + "/leer.auswahl"));
    EXPECT_TRUE(Typen(ordner, "fehlt.auswahl").empty());
    // Ein CR mitten in der Zeile trennt keine Zeilen: das Kürzel ist unbekannt.
    o.Schreibe("cr.auswahl", std::string(Versionstext) + "\r\nbruchadd1v\rbruchadd1r\r\n");
    EXPECT_TRUE(Typen(ordner, "cr.auswahl").empty());
    // Namen, die den Ordner verlassen würden, lesen nichts.
    o.Schreibe("x.auswahl", std::string(Versionstext) + "\r\nadd1v\r\n");
    // The subfolder must exist, otherwise "../x.auswahl" would fail to open anyway and the empty
    // result would prove nothing about the name check.
    fs::create_directories(o.pfad / "unter");
    EXPECT_TRUE(Typen((o.pfad / "unter").string(), "../x.auswahl").empty());

    // Nur unbekannte Kürzel: Meldung mit dem Namen, dann Typ 0.
    o.Schreibe("unbekannt.auswahl", std::string(Versionstext) + "\r\nquatsch\r\n% add1v\r\n");
    GesammelteMeldungen m;
    UhrZufall z(1);
    EXPECT_EQ(TypAusAuswahl(LiesAuswahl(ordner, "unbekannt.auswahl"), "unbekannt.auswahl", z, &m),
              0);
    ASSERT_EQ(m.texte.size(), 1u);
    EXPECT_EQ(m.texte[0], "+++ Auswahl \"unbekannt.auswahl\" enthält eine unbekannte Aufgabenart");
    // Scripted draws replace chance: both fraction types are selected, yet the result is fixed.
    SkriptZufall skript({{201, 5}, {201, 32}});
    EXPECT_EQ(TypAusAuswahl(LiesAuswahl(ordner, "a.auswahl"), "a.auswahl", skript, &m),
              ft_bruchadd1v);
}

TEST(Auswahl, SchreiberUndDateiname) {
    TempOrdner o;
    const std::string ordner = o.pfad.string();
    EXPECT_EQ(AuswahlDateiname("brueche"), "brueche.auswahl");
    EXPECT_EQ(AuswahlDateiname("brueche.auswahl"), "brueche.auswahl");
    // The ending is added only if ".auswahl" does not occur anywhere in the name; the comparison
    // is case-sensitive, as the last case shows.
    EXPECT_EQ(AuswahlDateiname("alt.auswahl.kopie"), "alt.auswahl.kopie");
    EXPECT_EQ(AuswahlDateiname("Br\xC3\xBC"
                               "che 7a"),
              "Br\xC3\xBC"
              "che 7a.auswahl");
    EXPECT_EQ(AuswahlDateiname("brueche.AUSWAHL"), "brueche.AUSWAHL.auswahl");

    // The repeated code is deliberate: writing and reading back must keep both order and
    // duplicates.
    const std::vector<std::string> codes = {"bruchadd1v", "add1v", "bruchadd1v"};
    ASSERT_EQ(AuswahlSpeichern(ordner, "brueche", codes), "brueche.auswahl");
    std::ifstream ein(o.pfad / "brueche.auswahl", std::ios::binary);
    std::string b((std::istreambuf_iterator<char>(ein)), std::istreambuf_iterator<char>());
    EXPECT_EQ(b, std::string(Versionstext) + "\r\nbruchadd1v\r\nadd1v\r\nbruchadd1v\r\n");
    EXPECT_EQ(*LiesAuswahlCodes(ordner + "/brueche.auswahl"), codes);

    // Der Editor liest locker: alles ab Zeile 2, so wie es dasteht.
    o.Schreibe("ed.auswahl", "irgendwas\r\n% Kommentar\r\n\r\n  add1v \r\n");
    auto zeilen = AuswahlZeilenFuerEditor(ordner + "/ed.auswahl");
    ASSERT_TRUE(zeilen);
    EXPECT_EQ(*zeilen, (std::vector<std::string>{"% Kommentar", "", "  add1v "}));
    {
        // A separate folder keeps bom.auswahl out of the file count at the end of the test. This b
        // hides the string of the same name.
        TempOrdner b;
        // Mit BOM und Bytes, die kein UTF-8 sind: jedes Zeichen bleibt, der Text ist gültig.
        b.Schreibe("bom.auswahl", "\xEF\xBB\xBF" + std::string(Versionstext) +
                                      "\r\n% Br\xFC"
                                      "che \xC3\xA4\r\nadd1v\r\n");
        zeilen = AuswahlZeilenFuerEditor(b.pfad.string() + "/bom.auswahl");
        ASSERT_TRUE(zeilen);
        EXPECT_EQ(*zeilen, (std::vector<std::string>{"% Br\xC3\xBC"
                                                     "che \xC3\xA4",
                                                     "add1v"}));
        EXPECT_EQ(Typen(b.pfad.string(), "bom.auswahl"), std::vector<int>{ft_add1v});
    }
    // Derselbe Leser gibt dem Editor die Zeilen und dem Blatt die Kürzel; Windows-1252
    // kommt für beide als UTF-8 an.
    const Auswahlinhalt inhalt = AuswahlAusText(std::string(Versionstext) + "\r\n% Br\xFC"
                                                                            "che\r\n  add1v \r\n");
    // The version line is only reported as a flag and is not among the lines; AuswahlCodes then
    // drops the comment and trims "  add1v " to "add1v".
    EXPECT_TRUE(inhalt.versionszeile);
    EXPECT_EQ(inhalt.zeilen, (std::vector<std::string>{"% Br\xC3\xBC"
                                                       "che",
                                                       "  add1v "}));
    EXPECT_EQ(*AuswahlCodes(inhalt), std::vector<std::string>{"add1v"});

    // Namen von außen bleiben im Ordner und enden auf ".auswahl".
    const std::string namen[] = {std::string("../x"),    std::string("a/b"),      std::string(".."),
                                 std::string("a\0b", 3), std::string(10000, 'n'), std::string()};
    // Labels are cut to 20 bytes, since one of the names is 10000 characters long.
    auto anfang = [](const std::string& name) { return "«" + name.substr(0, 20) + "»"; };
    FuerJedeZeile(namen, anfang, [&](const std::string& name) {
        std::string datei = AuswahlSpeichern(ordner, name, {"add1v"});
        // Must stop this row on an empty name, because size() - 8 below would wrap around.
        ASSERT_FALSE(datei.empty());
        EXPECT_TRUE(NameBleibtImOrdner(datei));
        // Der leere Name wäre die versteckte Datei ".auswahl"; ihr Punkt wird geschützt.
        EXPECT_EQ(datei.substr(datei.size() - 8), name.empty() ? "Eauswahl" : ".auswahl");
        EXPECT_EQ(Typen(ordner, datei), std::vector<int>{ft_add1v}) << datei;
    });
    std::size_t dateien = 0;
    for (const auto& e : fs::directory_iterator(o.pfad)) dateien += e.is_regular_file();
    // brueche, ed and the six outside names make eight: no two names collided and no temporary
    // file was left behind.
    EXPECT_EQ(dateien, 8u);
    EXPECT_EQ(AuswahlDateien(ordner).size(), 8u);
    // An unprotected "../x" would have landed here, beside the test folder.
    EXPECT_FALSE(fs::exists(o.pfad.parent_path() / "x.auswahl"));
}
