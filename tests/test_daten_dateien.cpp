// Texte an der Dateigrenze: Windows-1252 und UTF-8 in beide Richtungen, die
// Zeilen, sichere Dateinamen und das atomare Ersetzen.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "daten/dateien.h"
#include "daten/journal.h"
#include "fragen/text.h"

namespace fs = std::filesystem;

TEST(Dateien, KodierungInBeideRichtungen) {
    struct Fall {
        std::string utf8, datei; // datei: die geschriebenen Bytes
    };
    const Fall faelle[] = {
        {"Anna", "Anna"},
        {"J\xC3\xB6rg \xC3\x9F\xC3\x84", "J\xF6rg \xDF\xC4"},
        {"\xE2\x82\xAC 5", "\x80 5"},                     // Euro
        {"\xC5\x92\xC5\xBE", "\x8C\x9E"},                 // Œž
        {"\xC5\x81ukasz", "\xC5\x81ukasz"},               // Ł passt nicht: UTF-8
        {"J\xC3\xB6rg \xC5\x81", "J\xC3\xB6rg \xC5\x81"}, // dann der ganze Text als UTF-8
        {"\xC3\x83\xC2\xA4", "\xC3\x83\xC2\xA4"},         // «Ã¤» wäre als 1252 gültiges UTF-8
    };
    for (const Fall& f : faelle) {
        EXPECT_EQ(Utf8NachDateitext(f.utf8), f.datei) << f.utf8;
        EXPECT_EQ(DateitextNachUtf8(f.datei), f.utf8) << f.utf8;
    }
    EXPECT_EQ(DateitextNachUtf8("\xEF\xBB\xBF"
                                "abc"),
              "abc");
    EXPECT_EQ(DateitextNachUtf8("\x81\x8D"), "\xC2\x81\xC2\x8D"); // unbelegte Bytes wie Latin-1
    EXPECT_FALSE(IstGueltigesUtf8("\xC0\xAF"));                   // Überlänge
    EXPECT_FALSE(IstGueltigesUtf8("\xED\xA0\x80"));               // Surrogat
    EXPECT_EQ(TextZeilen("a\r\nb\n\nc\r\n"), (std::vector<std::string>{"a", "b", "", "c"}));
    EXPECT_EQ(SchneideZeichen("\xC3\xA4\xC3\xB6\xC3\xBC", 2), "\xC3\xA4\xC3\xB6");
    EXPECT_EQ(SchneideBytes("\xC3\xA4\xC3\xB6", 3), "\xC3\xA4");
}

TEST(Dateien, SichereNamen) {
    const std::pair<std::string, std::string> faelle[] = {
        {"anna", "anna"},
        {"anna maria", "anna maria"},
        {"m\xC3\xBCller", "m\xC3\xBCller"},
        {"../x", "%2E.%2Fx"},
        {"a/b", "a%2Fb"},
        {"a%2Fb", "a%252Fb"},
        {"a\\b", "a%5Cb"},
        {"..", "%2E."},
        {".", "%2E"},
        {"", "%00"},
        {std::string("a\0b", 3), "a%00b"},
        {"a\nb", "a%0Ab"},
    };
    for (const auto& [name, datei] : faelle) {
        EXPECT_EQ(SichererDateiname(name), datei);
        EXPECT_TRUE(NameBleibtImOrdner(SichererDateiname(name)));
    }
    std::string lang = SichererDateiname(std::string(10000, 'q') + ".auswahl", ".auswahl");
    EXPECT_LE(lang.size(), 180u);
    EXPECT_EQ(lang.substr(lang.size() - 8), ".auswahl");
    EXPECT_NE(lang, SichererDateiname(std::string(10001, 'q') + ".auswahl", ".auswahl"));
}

TEST(Dateien, AtomaresErsetzen) {
    char muster[] = "/tmp/morvella_dateien_XXXXXX";
    fs::path ordner = mkdtemp(muster);
    const std::string pfad = (ordner / "f").string();
    ASSERT_TRUE(ErsetzeDateiAtomar(pfad, "eins"));
    ASSERT_TRUE(ErsetzeDateiAtomar(pfad, std::string(100000, 'z')));
    std::string inhalt;
    ASSERT_TRUE(LiesDatei(pfad, inhalt));
    EXPECT_EQ(inhalt, std::string(100000, 'z'));
    EXPECT_EQ(DateienImOrdner(ordner.string()), std::vector<std::string>{"f"});
    std::size_t eintraege = 0;
    for ([[maybe_unused]] const auto& e : fs::directory_iterator(ordner)) ++eintraege;
    EXPECT_EQ(eintraege, 1u);
    // Ein Ordner, der fehlt: kein Schreiben, kein Absturz.
    EXPECT_FALSE(ErsetzeDateiAtomar((ordner / "fehlt" / "f").string(), "x"));
    EXPECT_FALSE(LiesDatei(ordner.string(), inhalt)); // ein Ordner ist keine Datei
    fs::remove_all(ordner);
}

// Was immer in einer Datei oder einem Kurzstring steht, gelesen wird gültiges UTF-8.
// Die Kodierung gilt für den Text als Ganzes: mit BOM UTF-8, und dann bleibt jedes
// gültige Zeichen, wie es ist, und jedes ungültige Byte wird als Windows-1252 gelesen;
// ohne BOM UTF-8 nur, wenn der ganze Text gültig ist, sonst der ganze Text Windows-1252.
TEST(Dateien, GelesenWirdImmerGueltigesUtf8) {
    const std::string bom = "\xEF\xBB\xBF";
    const std::pair<std::string, std::string> faelle[] = {
        {bom + "J\xC3\xB6rg \xF6", "J\xC3\xB6rg \xC3\xB6"},     // gültig bleibt, 0xF6 wird «ö»
        {bom + "\x80 5", "\xE2\x82\xAC 5"},                     // Euro
        {bom + "a\xC3", "a\xC3\x83"},                           // abgebrochene Folge am Ende
        {bom + "\xC3\x28", "\xC3\x83("},                        // Folgebyte fehlt
        {bom + "\xED\xA0\x80", "\xC3\xAD\xC2\xA0\xE2\x82\xAC"}, // Surrogat
        {bom + "\xF4\x90\x80\x80!", "\xC3\xB4\xC2\x90\xE2\x82\xAC\xE2\x82\xAC!"}, // über U+10FFFF
        {bom + "\xC0\xAF", "\xC3\x80\xC2\xAF"},                                   // Überlänge
        {"J\xC3\xB6rg \xF6", "J\xC3\x83\xC2\xB6rg \xC3\xB6"}, // ohne BOM: ganz Windows-1252
    };
    for (const auto& [datei, utf8] : faelle) {
        EXPECT_EQ(DateitextNachUtf8(datei), utf8);
        EXPECT_TRUE(IstGueltigesUtf8(DateitextNachUtf8(datei)));
    }
    // Die Kurzstrings des Journals: dieselbe Regel ohne BOM (ein Kurzstring ist keine
    // Datei), für benutzer, klasse, schule und den Namen der Auswahl.
    std::string satz(ErgebnisGroesse, '\0');
    auto kurz = [&](std::size_t stelle, const std::string& bytes) {
        satz[stelle] = static_cast<char>(bytes.size());
        satz.replace(stelle + 1, bytes.size(), bytes);
    };
    kurz(4, "J\xF6rg");
    kurz(105, bom + "\xFF");
    kurz(206, "Sch\xC3\xBCle \xC3");
    satz[307] = 2; // Auswahl
    kurz(308, "\xE4.auswahl");
    TErgebnis e = ErgebnisAusBytes(reinterpret_cast<const unsigned char*>(satz.data()));
    EXPECT_EQ(e.benutzer, "J\xC3\xB6rg");
    EXPECT_EQ(e.klasse, "\xC3\xAF\xC2\xBB\xC2\xBF\xC3\xBF");
    EXPECT_EQ(e.schule, "Sch\xC3\x83\xC2\xBCle \xC3\x83");
    EXPECT_EQ(e.betrieb.spezname, "\xC3\xA4.auswahl");
}

TEST(Dateien, NameAusDateinameKehrtSichereNamenUm) {
    // Hin und zurück: jeder Name, den ein Benutzer tippen kann, kommt aus seinem Dateinamen
    // wieder heraus, auch mit Umlauten, Leerzeichen und allem, was als %XX geschützt wird.
    const std::string namen[] = {
        "Anna",
        "Anna Maria ",
        "J\xC3\xB6rg Wei\xC3\x9F",    // Jörg Weiß
        "\xC5\x81ukasz \xC3\x84rger", // Łukasz Ärger
        "../x",
        "a/b\\c",
        "a%2Fb",
        "100%",
        "%",
        ".versteckt",
        "..",
        ".",
        "",
    };
    for (const std::string& name : namen)
        EXPECT_EQ(NameAusDateiname(SichererDateiname(name)), name) << SichererDateiname(name);

    // Was nicht zurückgeht: Steuerzeichen fallen weg, ein %XX, das kein gültiges UTF-8
    // ergäbe oder unvollständig ist, bleibt stehen, wie es ist.
    const std::pair<std::string, std::string> dateien[] = {
        {SichererDateiname("a\nb"), "ab"},
        {SichererDateiname(std::string("a\0b", 3)), "ab"},
        {"%C3", "%C3"},
        {"a%4", "a%4"},
        {"a%zz", "a%zz"},
        {"ab%41", "abA"},
        {"m%c3%bcller", "m\xC3\xBCller"},
    };
    for (const auto& [datei, name] : dateien) EXPECT_EQ(NameAusDateiname(datei), name) << datei;
}
