// Katalog, Lehrplan und Auswahldateien.
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <set>

#include "daten/auswahldatei.h"
#include "daten/datenordner.h"
#include "fragen/katalog.h"
#include "fragen/lehrplan.h"
#include "fragen/typtabelle.h"
#include "fragen/version.h"
#include "werkzeug_lauf.h"

namespace fs = std::filesystem;

// The round trip also catches duplicate codes: if two types shared one, the lookup could return
// only one of them and the other index would fail. The fixed samples below pin codes to numbers,
// so reordering the types fails even when the round trip still holds.
TEST(Katalog, CodeUndZurueckFuerJedenTyp) {
    for (int t = 0; t < AnzahlTypen; ++t) EXPECT_EQ(TypAusCode(TypCode(t)), t) << t;
    EXPECT_EQ(TypCode(0), "add1v");
    EXPECT_EQ(TypCode(41), "gembruchr");
    EXPECT_EQ(TypCode(142), "potenzfkt1");
    EXPECT_EQ(TypCode(153), "potenzfkt12");
    EXPECT_EQ(TypCode(200), "integr3v");
    // ft_keiner is 201, one past the last type, 200. TypCode answers it with a text holding the
    // number, and the Jahrgang test below finds the same text inside a message.
    EXPECT_EQ(TypCode(ft_keiner), "unbekannter Aufgabentyp 201");
}

// The lookup is exact: case, a leading or trailing blank and the empty text all give ft_keiner.
// Trimming is therefore the job of whoever reads the text, as the selection file test with "
// add1v  " shows.
TEST(Katalog, FremdeTexteSindKeinTyp) {
    for (const char* s : {"Add1v", " add1v", "add1v ", "", "keiner", "potenzfkt13"})
        EXPECT_EQ(TypAusCode(s), ft_keiner) << s;
    EXPECT_EQ(TypAusCode("integr3v"), ft_integr3v);
}

TEST(Katalog, WerkzeugListetDieCodesInTypreihenfolge) {
    Lauf lauf = Werkzeug("codes");
    ASSERT_EQ(lauf.exitcode, 0);
    // This has to stop the test when it fails, because the loop indexes one line per type and a
    // shorter output would be read past its end.
    ASSERT_EQ(lauf.zeilen.size(), 201u);
    for (int t = 0; t < AnzahlTypen; ++t)
        EXPECT_EQ(lauf.zeilen[t], std::to_string(t) + "\t" + TypCode(t));
}

// Die Typtabelle an den durchgerechneten Beispielen: Punkte, Höhe, Felder und Zuordnung
// einzelner Typen, wie die Beispiele sie angeben. Die übrigen Tests lesen die Tabelle.
TEST(Typtabelle, StimmtMitDenBeispielen) {
    struct Beispiel {
        TFrageTyp typ;
        int punkte, cy, felder;
        TFrageWahl folge;
    };
    const Beispiel beispiele[] = {
        {ft_bruchadd1v, 4, 2, 1, fw_keine},    {ft_bruchadd1r, 4, 2, 1, fw_keine},
        {ft_bruchsub1v, 5, 2, 1, fw_keine},    {ft_bruchsub1r, 5, 2, 1, fw_keine},
        {ft_bruchmult1v, 3, 2, 1, fw_keine},   {ft_bruchmult1r, 3, 2, 1, fw_keine},
        {ft_bruchdiv1v, 3, 2, 1, fw_keine},    {ft_bruchdiv1r, 4, 2, 1, fw_keine},
        {ft_gembruchv, 3, 3, 2, fw_nichtegal}, {ft_gembruchr, 3, 2, 2, fw_nichtegal},
    };
    for (const Beispiel& b : beispiele) {
        SCOPED_TRACE(TypCode(b.typ));
        EXPECT_EQ(TypDaten(b.typ).punkte, b.punkte);
        EXPECT_EQ(TypDaten(b.typ).cy, b.cy);
        EXPECT_EQ(TypDaten(b.typ).einganzahl, b.felder);
        EXPECT_EQ(TypDaten(b.typ).loesfolge, b.folge);
    }
    // Höhen gibt es nur in diesen Stufen; jede kommt vor.
    std::set<int> hoehen;
    // Comparing whole sets works both ways: a new height in the table fails, and so does a listed
    // height that no type uses any more.
    for (const TTypDaten& d : Typtabelle) hoehen.insert(d.cy);
    EXPECT_EQ(hoehen, (std::set<int>{1, 2, 3, 5, 6, 11}));
}

TEST(Typtabelle, FamilienbereicheFolgenAufeinander) {
    // erwartet is the number at which the next family has to start. A gap or an overlap shows at
    // once as a wrong b.von, and after the last family, which ends at 200, it must be 201.
    int erwartet = 0;
    for (int f = 0; f < AnzahlFamilien; ++f) {
        SCOPED_TRACE(f);
        const TTypbereich b = FamilienBereich(static_cast<TFamilie>(f));
        EXPECT_EQ(b.von, erwartet);
        for (int t = b.von; t <= b.bis; ++t) EXPECT_EQ(TypDaten(t).familie, f);
        erwartet = b.bis + 1;
    }
    EXPECT_EQ(erwartet, AnzahlTypen);
    EXPECT_EQ(FamilienBereich(fa_grundrechnen).bis, ft_div2ru);
    EXPECT_EQ(FamilienBereich(fa_integral).von, ft_integr1v);
}

TEST(Lehrplan, Jahrgaenge) {
    std::set<int> j2, j13;
    for (int t = 0; t < AnzahlTypen; ++t) {
        if (FrageImJahrgang(t, 2, nullptr)) j2.insert(t);
        if (FrageImJahrgang(t, 13, nullptr)) j13.insert(t);
    }
    EXPECT_EQ(j2, (std::set<int>{0, 2, 4, 6, 8, 10, 12, 14}));
    std::set<int> erwartet13;
    for (int t = 61; t <= 200; ++t) erwartet13.insert(t);
    EXPECT_EQ(j13, erwartet13);
    // Grades outside 2 to 13 contain no type at all; they are not moved to the nearest valid
    // grade.
    for (int j : {1, 14, 0}) {
        for (int t = 0; t < AnzahlTypen; ++t) EXPECT_FALSE(FrageImJahrgang(t, j, nullptr));
    }
    // Jeder Typ gehört zu mindestens einem Jahrgang.
    for (int t = 0; t < AnzahlTypen; ++t) {
        bool irgendwo = false;
        for (int j = 2; j <= 13; ++j) irgendwo |= FrageImJahrgang(t, j, nullptr);
        EXPECT_TRUE(irgendwo) << t;
    }
    // An unknown type gives false and also one message in the collector. The other calls pass
    // nullptr, so the collector is optional.
    GesammelteMeldungen m;
    EXPECT_FALSE(FrageImJahrgang(ft_keiner, 7, &m));
    ASSERT_EQ(m.texte.size(), 1u);
    EXPECT_EQ(m.texte[0], "+++ Aufgabenart \"unbekannter Aufgabentyp 201\" nicht gefunden");
}

TEST(Lehrplan, Themen) {
    EXPECT_TRUE(FrageImThema(200, 25));
    EXPECT_TRUE(FrageImThema(70, 8));
    // Topics may overlap: type 70 belongs to 8 and to 9. Code that needs a single topic per type
    // cannot rely on this table.
    EXPECT_TRUE(FrageImThema(70, 9));
    EXPECT_FALSE(FrageImThema(70, 7));
    EXPECT_TRUE(FrageImThema(194, 23));
    EXPECT_FALSE(FrageImThema(190, 23));
    // Topic 0 contains no type, yet the tool answers --thema 0 with bruchadd1v, as the tool test
    // further down expects.
    for (int t = 0; t < AnzahlTypen; ++t) EXPECT_FALSE(FrageImThema(t, 0));
    for (int t = 0; t < AnzahlTypen; ++t) {
        bool irgendwo = false;
        for (int th = 1; th <= AnzahlThemen; ++th) irgendwo |= FrageImThema(t, th);
        EXPECT_TRUE(irgendwo) << t;
    }
    EXPECT_EQ(TypenImThema(5), std::vector<TFrageTyp>{ft_dreisatz1});
    EXPECT_EQ(TypenImThema(23).size(), 6u);
}

TEST(Lehrplan, BetriebName) {
    // One object passes through all the modes and keeps its old values, so the test also shows
    // that only art decides which field is read: thema is still 0 when the grade gives "7".
    TBetrieb b;
    b.art = tm_basis;
    b.thema = 18;
    EXPECT_EQ(BetriebName(b), "Vierfeldertafeln/W'bäume");
    b.thema = 26;
    EXPECT_EQ(BetriebName(b), "- nichts -");
    b.thema = 0;
    EXPECT_EQ(BetriebName(b), "- nichts -");
    b.art = tm_jahrgang;
    b.jahrgang = 7;
    EXPECT_EQ(BetriebName(b), "7");
    b.art = tm_spezial;
    b.spezname = "Klasse7.auswahl";
    EXPECT_EQ(BetriebName(b), "Klasse7");
    // The name is what stands before ".auswahl". Without that ending the result is empty, not the
    // unchanged name.
    b.spezname = "Klasse7";
    EXPECT_EQ(BetriebName(b), "");
}

class Auswahl : public ::testing::Test {
  protected:
    fs::path ordner;
    void SetUp() override {
        // Process id and test name together give each test its own folder, so test processes
        // running side by side do not delete each other's files in TearDown.
        ordner = fs::temp_directory_path() /
                 ("morvella-auswahl-" + std::to_string(::getpid()) + "-" +
                  ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::create_directories(ordner);
    }
    void TearDown() override { fs::remove_all(ordner); }
    void Schreibe(const std::string& name, const std::string& inhalt) {
        // Binary mode keeps "\r\n" byte for byte on every platform. The temporary stream closes at
        // the end of the statement, so the file is complete before a test reads it.
        std::ofstream(ordner / name, std::ios::binary) << inhalt;
    }
};

TEST_F(Auswahl, LeerzeichenKommentareUndFremdeCodes) {
    // Only add1v counts here: the line with % is a comment and Add2v fails on its capital letter.
    // The carriage returns must not stick to the version line or to the code.
    Schreibe("a.auswahl", std::string(Versionstext) +
                              "\r\n%  sub1v als Kommentar\r\n  add1v  \r\n\r\nAdd2v\r\n");
    EXPECT_TRUE(FrageInAuswahl(ft_add1v, LiesAuswahl(ordner, "a.auswahl")));
    EXPECT_FALSE(FrageInAuswahl(ft_add2v, LiesAuswahl(ordner, "a.auswahl")));
    EXPECT_FALSE(FrageInAuswahl(ft_sub1v, LiesAuswahl(ordner, "a.auswahl")));
    UhrZufall z(1);
    GesammelteMeldungen m;
    for (int i = 0; i < 200; ++i)
        EXPECT_EQ(TypAusAuswahl(LiesAuswahl(ordner, "a.auswahl"), "a.auswahl", z, &m), ft_add1v);
    // An unknown code beside a usable one stays silent. A message comes only when no usable type
    // is left, as the next test shows.
    EXPECT_TRUE(m.texte.empty());
}

TEST_F(Auswahl, UnbrauchbareDateienGebenAdd1v) {
    Schreibe("falsch.auswahl", "Morvella v3.11\nmult1v\n");
    Schreibe("fremd.auswahl", std::string(Versionstext) + "\nxyz\n%mult1v\n");
    UhrZufall z(2);
    // The collector is shared by three cases, so the order matters: a missing file and a rejected
    // first line give add1v without a message, and only then may the file without any known type
    // add the single one.
    GesammelteMeldungen m;
    EXPECT_EQ(TypAusAuswahl(LiesAuswahl(ordner, "fehlt.auswahl"), "fehlt.auswahl", z, &m),
              ft_add1v);
    EXPECT_EQ(TypAusAuswahl(LiesAuswahl(ordner, "falsch.auswahl"), "falsch.auswahl", z, &m),
              ft_add1v);
    EXPECT_FALSE(FrageInAuswahl(ft_mult1v, LiesAuswahl(ordner, "falsch.auswahl")));
    EXPECT_TRUE(m.texte.empty());
    EXPECT_EQ(TypAusAuswahl(LiesAuswahl(ordner, "fremd.auswahl"), "fremd.auswahl", z, &m),
              ft_add1v);
    ASSERT_EQ(m.texte.size(), 1u);
    EXPECT_EQ(m.texte[0], "+++ Auswahl \"fremd.auswahl\" enthält eine unbekannte Aufgabenart");
}

TEST_F(Auswahl, JederGelisteteTypGleichOftUndDoppelteZaehlenEinmal) {
    Schreibe("b.auswahl", std::string(Versionstext) + "\nmult1v\nintegr3v\nmult1v\nxyz\n");
    // Random(201) bis ein markierter Typ kommt: 5 und 7 fallen weg.
    SkriptZufall z({{201, 5}, {201, 7}, {201, 200}, {201, 16}});
    EXPECT_EQ(TypAusAuswahl(LiesAuswahl(ordner, "b.auswahl"), "b.auswahl", z, nullptr),
              ft_integr3v);
    EXPECT_EQ(TypAusAuswahl(LiesAuswahl(ordner, "b.auswahl"), "b.auswahl", z, nullptr), ft_mult1v);
    // With the script used up, neither call drew less often than expected.
    EXPECT_TRUE(z.Verbraucht());
}

TEST_F(Auswahl, NamenVerlassenDenOrdnerNicht) {
    fs::create_directories(ordner / "innen");
    // The file really exists one level above the folder that is read. Its type would be found if
    // "../draussen.auswahl" were followed, so a false result shows that the name itself was
    // refused.
    Schreibe("draussen.auswahl", std::string(Versionstext) + "\nmult1v\n");
    for (const char* name : {"../draussen.auswahl", "..", "", "a/b", "x\\y"})
        EXPECT_FALSE(FrageInAuswahl(ft_mult1v, LiesAuswahl((ordner / "innen").string(), name)))
            << name;
}

TEST_F(Auswahl, WerkzeugZiehtNurAusDerAuswahl) {
    fs::create_directories(ordner / AuswahlOrdnerName);
    std::ofstream(ordner / AuswahlOrdnerName / "k.auswahl")
        << std::string(Versionstext) + "\n% nur add1v\n  add1v  \n";
    auto fragen = WerkzeugFragen("--auswahl k.auswahl --daten '" + ordner.string() +
                                 "' --einzeln --anzahl 300 --seed 4");
    ASSERT_EQ(fragen.size(), 300u);
    for (const auto& f : fragen) EXPECT_EQ(f["fragetyp"].Text(), "add1v");
}

TEST(Werkzeug, ThemaUndJahrgangWaehlenDieTypen) {
    // Erst die Zahl der Zeilen: eine leere Ausgabe bestünde jede Schleife.
    const auto thema0 = WerkzeugFragen("--thema 0 --einzeln --anzahl 200 --seed 3");
    ASSERT_EQ(thema0.size(), 200u);
    for (const auto& f : thema0) EXPECT_EQ(f["fragetyp"].Text(), "bruchadd1v");
    // Eight types share 2000 draws, enough for each to turn up, and the fixed seed makes the
    // result repeatable. The set must equal the one the grade test expects for grade 2.
    const auto jahrgang2 = WerkzeugFragen("--jahrgang 2 --einzeln --anzahl 2000 --seed 3");
    ASSERT_EQ(jahrgang2.size(), 2000u);
    std::set<long long> gesehen;
    for (const auto& f : jahrgang2) gesehen.insert(f["typnummer"].Ganz());
    EXPECT_EQ(gesehen, (std::set<long long>{0, 2, 4, 6, 8, 10, 12, 14}));
    const auto thema5 = WerkzeugFragen("--thema 5 --einzeln --anzahl 50 --seed 3");
    ASSERT_EQ(thema5.size(), 50u);
    for (const auto& f : thema5) EXPECT_EQ(f["fragetyp"].Text(), "dreisatz1");
}

TEST(Werkzeug, FalscheArgumenteGebenExitcode2) {
    // The list covers a missing command, unknown words, missing or unreadable values, two
    // selections at once and counts out of range. 151 is refused here, although the tests above
    // draw up to 2000 with --einzeln.
    for (const char* a : {"", "unsinn", "fragen", "fragen --typ xyz", "fragen --jahrgang abc",
                          "fragen --thema 3 --jahrgang 4", "fragen --typ add1v --anzahl 0",
                          "fragen --typ add1v --dezimal x", "fragen --typ", "codes zuviel",
                          "fragen --typ add1v --anzahl 151"})
        EXPECT_EQ(Werkzeug(a, "/dev/null").exitcode, 2) << a;
}
