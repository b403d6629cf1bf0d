// Die Einstellungsdatei: Lesen mit Grenzfällen (Groß/Klein, Blanks, Reihenfolge,
// Grenzen, Unlesbares), Schreiben der 26 Zeilen in CR LF und Windows-1252, der
// Schrifttext und der Datenordner.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "daten/dateien.h"
#include "daten/datenordner.h"
#include "daten/einstellungen.h"
#include "werkzeug_lauf.h"

namespace fs = std::filesystem;

namespace {

// The defaults go in first and the text is laid over them, so a key that is absent or whose value
// is refused shows up as its default. For example "anzahlfragen=0" comes back as 10.
TEinstellungen Lies(const std::string& text) {
    TEinstellungen e;
    SetzeVorgaben(e);
    EinstellungenAusText(e, text);
    return e;
}

// Gives a test its own directory. The destructor removes it with its contents, also when a failed
// ASSERT leaves the test early.
struct TempOrdner {
    fs::path pfad;
    TempOrdner() {
        // mkdtemp writes the final name over the six X in place, so this has to be a writable
        // array and not a pointer to a literal.
        char muster[] = "/tmp/morvella_einst_XXXXXX";
        pfad = mkdtemp(muster);
    }
    ~TempOrdner() { fs::remove_all(pfad); }
};

// Binary mode keeps CR and LF as they stand on disk. A file that cannot be opened gives an empty
// string. The extra parentheses around the first iterator keep the line from being parsed as a
// function declaration.
std::string Bytes(const fs::path& pfad) {
    std::ifstream ein(pfad, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(ein)), std::istreambuf_iterator<char>());
}

} // namespace

TEST(Einstellungen, LesenMitGrenzfaellen) {
    struct Fall {
        std::string text;
        int maximalezeit, anzahlfragen;
    };
    // Both fields are compared in every row, so a row about one key also shows that the other
    // keeps its default (300 seconds, 10 questions). Values out of range are refused, not clamped:
    // 151 gives 10 and not 150.
    const Fall faelle[] = {
        {"MAXIMALEZEIT=60\r\n", 60, 10},
        {"  maximalezeit =  45 \r\n", 45, 10},
        {"maximalezeit=45\n", 45, 10}, // nur LF
        {"maximalezeit=45", 45, 10},   // ohne Zeilenende
        {"anzahlfragen=0\r\n", 300, 10},
        {"anzahlfragen=151\r\n", 300, 10},
        {"anzahlfragen=150\r\n", 300, 150},
        {"anzahlfragen=-5\r\n", 300, 10},
        {"anzahlfragen=1\r\nanzahlfragen=abc\r\n", 300, 1}, // Unlesbares lässt den Wert
        {"maximalezeit=12.5\r\n", 300, 10},
        {"maximalezeit=99999999999999999999\r\n", 300, 10},
        {"maximalezeit=\r\n", 300, 10},
        {"maximalezeit 60\r\n=60\r\n", 300, 10}, // ohne "=" oder ohne Schlüssel
        {"maximalezeit=+60\r\n", 60, 10},
        {"maximalezeit=-60\r\n", 300, 10}, // ohne eine Sekunde Zeit: die Vorgabe bleibt
        {"maximalezeit=0\r\n", 300, 10},
    };
    for (const Fall& f : faelle) {
        TEinstellungen e = Lies(f.text);
        EXPECT_EQ(e.maximalezeit, f.maximalezeit) << f.text;
        EXPECT_EQ(e.anzahlfragen, f.anzahlfragen) << f.text;
    }
}

// The meaning of "letztestufe" depends on the kind in force when its line is read: thema for
// basis, jahrgang for jahrgang, spezname for spezial. The order of the two lines therefore
// matters.
TEST(Einstellungen, ArtUndStufe) {
    TEinstellungen e = Lies("letzteart=basis\r\nletztestufe=4\r\n");
    EXPECT_EQ(e.betrieb.art, tm_basis);
    EXPECT_EQ(e.betrieb.thema, 4);
    // Die Werte der Art sind genau: «BASIS» lässt die Art, wie sie ist.
    e = Lies("letzteart=BASIS\r\nletztestufe=9\r\n");
    // The refused kind leaves the default tm_jahrgang in force, so the 9 lands in jahrgang.
    EXPECT_EQ(e.betrieb.art, tm_jahrgang);
    EXPECT_EQ(e.betrieb.jahrgang, 9);
    // Eine Stufe vor der Art gilt für die Art, die bis dahin galt.
    e = Lies("letztestufe=brueche.auswahl\r\nletzteart=spezial\r\n");
    EXPECT_EQ(e.betrieb.art, tm_spezial);
    EXPECT_EQ(e.betrieb.spezname, "");
    // The level came while tm_jahrgang still applied. "brueche.auswahl" is no number there, so the
    // year stays at 7, and the later switch to spezial does not bring the text back.
    EXPECT_EQ(e.betrieb.jahrgang, 7);
    e = Lies("letzteart=spezial\r\nletztestufe= a=b.auswahl \r\n");
    EXPECT_EQ(e.betrieb.spezname, "a=b.auswahl"); // alles nach dem ersten "="
    e = Lies("letzteart=spezial\r\nletztestufe=" + std::string(300, 's') + "\r\n");
    // A selection name is cut to 128 bytes: 300 go in, 128 remain.
    EXPECT_EQ(e.betrieb.spezname.size(), 128u);
    // Die Stufe steht in einem Byte.
    e = Lies("letztestufe=258\r\n");
    // 258 - 256 = 2. An oversized level wraps round, unlike an oversized maximalezeit, which
    // leaves the default.
    EXPECT_EQ(e.betrieb.jahrgang, 2);
    e = Lies("letztestufe=x\r\n");
    EXPECT_EQ(e.betrieb.jahrgang, 7);
}

TEST(Einstellungen, TexteUmlauteUndGrenzen) {
    TEinstellungen e = Lies("letzterbenutzer=J\xF6rg M\xFCller\r\nletzteschule=Sch\xFC"
                            "le\r\nletzteklasse=" +
                            std::string(30, 'k') + "\r\nfont=Arial,12,0100,clRed\r\n");
    // In memory the texts are UTF-8: the single byte F6 from the file becomes C3 B6.
    EXPECT_EQ(e.benutzer, "J\xC3\xB6rg M\xC3\xBCller");
    EXPECT_EQ(e.schule, "Sch\xC3\xBCle");
    EXPECT_EQ(e.klasse, std::string(20, 'k'));
    EXPECT_EQ(e.schrift, "Arial,12,0100,clRed");
    // Ohne "font"-Zeile bleibt die Schrift leer (Entwurfsschrift des Gitters).
    EXPECT_EQ(Lies("maximalezeit=5\r\n").schrift, "");
    // Eine Datei in UTF-8 mit einem Namen außerhalb von Windows-1252.
    e = Lies("letzterbenutzer=\xC5\x81ukasz\r\n");
    EXPECT_EQ(e.benutzer, "\xC5\x81ukasz");
    // Zu lange Namen werden nach Zeichen gekürzt, nicht mitten im Zeichen.
    std::string lang;
    for (int i = 0; i < 120; ++i) lang += "\xC3\xA4";
    e = Lies("letzterbenutzer=" + lang + "\r\n");
    // Each "ä" takes two bytes, so 120 of them are 240 bytes. The 200 bytes that remain are 100
    // whole characters.
    EXPECT_EQ(e.benutzer, lang.substr(0, 200));
}

TEST(Einstellungen, SchreibenUndWiederLesen) {
    TempOrdner ordner;
    const std::string datei = (ordner.pfad / EinstellungsDateiName).string();
    TEinstellungen e;
    // A missing file is reported by the return value alone. The test then sets only some fields;
    // the other values expected below, such as 300 seconds or the school Tansor, are defaults.
    EXPECT_FALSE(EinstellungenLaden(e, datei)); // erster Start: keine Datei
    e.benutzer = "J\xC3\xB6rg";
    e.klasse = "8B";
    e.betrieb.art = tm_spezial;
    // The literal is split because a hex escape takes in every hex digit that follows, and the "c"
    // of "che" is one.
    e.betrieb.spezname = "br\xC3\xBC"
                         "che.auswahl";
    e.anzahlfragen = 25;
    // The order is top, left, height, width, as the form2 lines below show.
    e.form2 = {1, 2, 3, 4};
    e.schrift = "MS Sans Serif,10,1000,clBlack";
    ASSERT_TRUE(EinstellungenSpeichern(e, datei));
    const std::string b = Bytes(datei);
    // The order of the lines is part of the format. "letzteart" must stand before "letztestufe",
    // because the reader interprets the level by the kind it has already seen.
    const char* erwartet[] = {"version=Morvella v3.12 Tansor",
                              "letzteraufruf=",
                              "maximalezeit=300",
                              "letzterbenutzer=J\xF6rg",
                              "letzteschule=Tansor",
                              "letzteklasse=8B",
                              "anzahlfragen=25",
                              "letzteart=spezial",
                              "letztestufe=br\xFC"
                              "che.auswahl",
                              "form1top=80",
                              "form1left=80",
                              "form1height=560",
                              "form1width=760",
                              "form2top=1",
                              "form2left=2",
                              "form2height=3",
                              "form2width=4",
                              "form4top=107",
                              "form4left=192",
                              "form4height=252",
                              "form4width=378",
                              "form5top=88",
                              "form5left=534",
                              "form5height=502",
                              "form5width=482",
                              "font=MS Sans Serif,10,1000,clBlack"};
    // pos stands at the start of the current line. Adding 2 to the end of the line steps over its
    // CR LF.
    std::size_t pos = 0;
    for (const char* z : erwartet) {
        std::size_t ende = b.find("\r\n", pos);
        ASSERT_NE(ende, std::string::npos);
        std::string zeile = b.substr(pos, ende - pos);
        if (std::string(z) == "letzteraufruf=") {
            // The time of the call differs from run to run, so only the length is checked: 14
            // characters for the key with "=", 19 for a time of the form 01.01.2020/00:00:00.
            EXPECT_EQ(zeile.size(), 14u + 19u) << zeile;
        } else {
            EXPECT_EQ(zeile, z);
        }
        pos = ende + 2;
    }
    // Nothing follows the last expected line, and that line too ends in CR LF.
    EXPECT_EQ(pos, b.size());
    EXPECT_EQ(b.find('\n'), b.find("\r\n") + 1); // nur CR LF

    TEinstellungen z;
    // Cleared so that the width of 4 checked below can only come from the file.
    z.form2 = {};
    ASSERT_TRUE(EinstellungenLaden(z, datei));
    EXPECT_EQ(z.benutzer, e.benutzer);
    EXPECT_EQ(z.betrieb.spezname, e.betrieb.spezname);
    EXPECT_EQ(z.form2.width, 4);
    EXPECT_EQ(z.anzahlfragen, 25);

    // Ein Name außerhalb von Windows-1252: die Datei wird UTF-8 und verliert nichts.
    e.benutzer = "\xC5\x81ukasz";
    ASSERT_TRUE(EinstellungenSpeichern(e, datei));
    EXPECT_NE(Bytes(datei).find("letzterbenutzer=\xC5\x81ukasz\r\n"), std::string::npos);
    ASSERT_TRUE(EinstellungenLaden(z, datei));
    EXPECT_EQ(z.benutzer, "\xC5\x81ukasz");
    EXPECT_EQ(z.betrieb.spezname, "br\xC3\xBC"
                                  "che.auswahl");

    // Ein Zeilenumbruch im Namen schreibt keine eigenen Schlüssel.
    e.benutzer = "x\r\nanzahlfragen=99";
    ASSERT_TRUE(EinstellungenSpeichern(e, datei));
    ASSERT_TRUE(EinstellungenLaden(z, datei));
    EXPECT_EQ(z.anzahlfragen, 25);
    // Keine temporäre Datei bleibt liegen.
    std::size_t anzahl = 0;
    for ([[maybe_unused]] const auto& eintrag : fs::directory_iterator(ordner.pfad)) ++anzahl;
    // After three saves the directory holds the settings file and nothing else.
    EXPECT_EQ(anzahl, 1u);
}

TEST(Einstellungen, WerkzeugLiestUndSchreibtWieDasProgramm) {
    TempOrdner ordner;
    {
        // The surrounding block closes the stream, so the bytes are on disk before the tool opens
        // the file.
        std::ofstream aus(ordner.pfad / EinstellungsDateiName, std::ios::binary);
        // Bare LF, a key in capitals, blanks around "=" and a Windows-1252 byte: all of it is
        // readable input that the tool has to write back in the standard form.
        aus << "letzteart=basis\nletztestufe=3\nLETZTERBENUTZER = "
               "Ren\xE9\nform5width=17\nfont=Arial,9,0001,$00FF0000\n";
    }
    Lauf lauf = Werkzeug("einstellungen --daten '" + ordner.pfad.string() + "' --neu-schreiben");
    ASSERT_EQ(lauf.exitcode, 0);
    ASSERT_EQ(lauf.zeilen.size(), 1u);
    Json j = LiesJson(lauf.zeilen[0]);
    EXPECT_EQ(j["benutzer"].Text(), "Ren\xC3\xA9");
    EXPECT_EQ(j["betrieb"]["art"].Text(), "tm_basis");
    EXPECT_EQ(j["betrieb"]["thema"].Ganz(), 3);
    EXPECT_EQ(j["anzahlfragen"].Ganz(), 10);
    EXPECT_EQ(j["maximalezeit"].Ganz(), 300);
    EXPECT_EQ(j["schrift"].Text(), "Arial,9,0001,$00FF0000");
    // Four windows (1, 2, 4 and 5) with four values each.
    EXPECT_EQ(j["fenster"].Objekt().size(), 16u);
    EXPECT_EQ(j["fenster"]["form5width"].Ganz(), 17);
    std::string b = Bytes(ordner.pfad / EinstellungsDateiName);
    // The leading CR LF ties the match to the start of a line: the key is now lower case and
    // without blanks, while the é is still the one byte E9.
    EXPECT_NE(b.find("\r\nletzterbenutzer=Ren\xE9\r\n"), std::string::npos);
    EXPECT_NE(b.find("\r\nletzteart=basis\r\nletztestufe=3\r\n"), std::string::npos);
}

TEST(Einstellungen, Schrifttext) {
    struct Fall {
        std::string text, name;
        int groesse;
        bool fett, kursiv, unter, durch;
        TFarbe farbe;
    };
    // The four digits stand for bold, italic, underlined and struck out. Every part falls back on
    // its own: in "Arial,gross,11,lila" the size becomes 10, the two missing digits count as off
    // and the colour becomes clWindowText, but bold and italic hold.
    const Fall faelle[] = {
        {"MS Sans Serif,10,1000,clBlack", "MS Sans Serif", 10, true, false, false, false, 0x000000},
        {"Arial,12,0101,clMaroon", "Arial", 12, false, true, false, true, 0x000080},
        {"Arial,12,0010,clmoneygreen", "Arial", 12, false, false, true, false, 0xC0DCC0},
        {"Courier New,8,0000,$00FF8000", "Courier New", 8, false, false, false, false, 0xFF8000},
        {"", "MS Sans Serif", 10, false, false, false, false, clWindowText},
        {"   ", "MS Sans Serif", 10, false, false, false, false, clWindowText},
        {"Arial", "Arial", 10, false, false, false, false, clWindowText},
        {"Arial,gross,11,lila", "Arial", 10, true, true, false, false, clWindowText},
        {"Arial,14,1,clWindowText", "Arial", 14, true, false, false, false, clWindowText},
    };
    for (const Fall& f : faelle) {
        EXPECT_EQ(SchriftName(f.text), f.name) << f.text;
        EXPECT_EQ(SchriftGroesse(f.text), f.groesse) << f.text;
        TSchriftStil s = SchriftStil(f.text);
        EXPECT_EQ(s.fett, f.fett) << f.text;
        EXPECT_EQ(s.kursiv, f.kursiv) << f.text;
        EXPECT_EQ(s.unterstrichen, f.unter) << f.text;
        EXPECT_EQ(s.durchgestrichen, f.durch) << f.text;
        EXPECT_EQ(SchriftFarbe(f.text), f.farbe) << f.text;
    }
    TSchrift s;
    s.name = "Times New Roman";
    s.groesse = 11;
    s.stil.kursiv = true;
    s.farbe = 0xC0DCC0;
    // A colour with a known name is written by that name; any other becomes "$" and eight hex
    // digits, which SchriftFarbe reads back to the same value.
    EXPECT_EQ(SchriftText(s), "Times New Roman,11,0100,clMoneyGreen");
    s.farbe = 0x123456;
    EXPECT_EQ(SchriftText(s), "Times New Roman,11,0100,$00123456");
    EXPECT_EQ(SchriftFarbe(SchriftText(s)), 0x123456u);
    // A TFarbe holds red in its lowest byte, so red and blue change places on the way to RGB. This
    // is also why clMaroon is 0x000080 above.
    EXPECT_EQ(FarbeAlsRgb(0x0000FF), 0xFF0000u); // clRed
}

TEST(Einstellungen, Datenordner) {
    TempOrdner ordner;
    const std::string start = (ordner.pfad / "start").string();
    fs::create_directories(start);
    fs::create_directories(ordner.pfad / "appdata");
    fs::create_directories(ordner.pfad / "home");
    // No directory can be created beneath a plain file, so a base path pointing here is unusable
    // whatever the user's rights.
    std::ofstream(ordner.pfad / "datei") << "x";
    const std::string vorher = fs::current_path().string();

    // The base paths for AppData, XDG and home come in as arguments, null for one that is not set,
    // so the test need not touch the environment.
    TDatenordner d =
        RichteDatenordnerEin((ordner.pfad / "appdata").c_str(), nullptr, nullptr, start);
    EXPECT_EQ(d.initpfad, (ordner.pfad / "appdata" / "morvella").string());
    EXPECT_EQ(d.einstellungsdatei, d.initpfad + "/morvella312.init");
    EXPECT_TRUE(fs::is_directory(d.datenordner));
    EXPECT_TRUE(fs::is_directory(d.initpfad + "/spezial312"));
    EXPECT_EQ(d.aktpfad, start);

    // AppData unbrauchbar (fehlt, ist eine Datei): XDG, dann ~/.local/share, dann der Startordner.
    d = RichteDatenordnerEin((ordner.pfad / "gibtsnicht").c_str(), (ordner.pfad / "xdg").c_str(),
                             nullptr, start);
    // The test never created "xdg", yet it is accepted, whereas the missing AppData directory was
    // passed over.
    EXPECT_EQ(d.initpfad, (ordner.pfad / "xdg" / "morvella").string());
    d = RichteDatenordnerEin((ordner.pfad / "datei").c_str(), nullptr,
                             (ordner.pfad / "home").c_str(), start);
    EXPECT_EQ(d.initpfad, (ordner.pfad / "home" / ".local" / "share" / "morvella").string());
    d = RichteDatenordnerEin(nullptr, (ordner.pfad / "datei").c_str(), nullptr, start);
    // The start directory is used as it is, without a "morvella" level, so daten312 lies directly
    // in it.
    EXPECT_EQ(d.initpfad, start);
    EXPECT_TRUE(fs::is_directory(start + "/daten312"));
    EXPECT_EQ(fs::current_path().string(), vorher); // das aktuelle Verzeichnis bleibt
}

// Ein Fund des Fuzzers: eine Datei mit UTF-8-BOM, danach Bytes, die kein UTF-8 sind,
// gab eine Klasse, die selbst kein gültiges UTF-8 war. Jetzt wird jedes ungültige
// Byte als Windows-1252-Zeichen gelesen; geschrieben und wieder gelesen bleibt es
// dabei, vom zweiten Schreiben an Byte für Byte.
TEST(Einstellungen, BomMitUngueltigemUtf8) {
    const std::string b =
        Bytes(fs::path(MORVELLA_TESTDATEN) / "einstellungen_bom_ungueltiges_utf8.init");
    // An empty string would mean that the test file was not found, and the checks would then run
    // on mere defaults.
    ASSERT_FALSE(b.empty());
    TEinstellungen e = Lies(b);
    for (const std::string* t : {&e.benutzer, &e.klasse, &e.schule, &e.schrift})
        EXPECT_TRUE(IstGueltigesUtf8(*t)) << *t;
    // "<1", NUL, dreimal 0xFF als «ÿ»: das NUL und das Steuerzeichen 0x0E am Ende fallen weg.
    EXPECT_EQ(e.klasse, "<1\xC3\xBF\xC3\xBF\xC3\xBF");
    // The length 5 is needed because the text contains NULs; without it the string would end after
    // the first two bytes. Unlike the class, the font text keeps its NULs.
    EXPECT_EQ(e.schrift, std::string("\xC2\x81\0\0%", 5)); // 0x81: unbelegt, wie Latin-1
    // The time is passed in fixed, so that the texts can be compared byte for byte.
    const std::string einmal = EinstellungenText(e, "01.01.2020/00:00:00");
    TEinstellungen z = Lies(einmal);
    EXPECT_TRUE(IstGueltigesUtf8(z.klasse));
    EXPECT_EQ(z.klasse, "<1\xC3\xBF\xC3\xBF\xC3\xBF");
    const std::string zweimal = EinstellungenText(z, "01.01.2020/00:00:00");
    EXPECT_EQ(zweimal, einmal);
    EXPECT_EQ(EinstellungenText(Lies(zweimal), "01.01.2020/00:00:00"), zweimal);
}
