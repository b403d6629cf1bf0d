// Texte an der Dateigrenze: Windows-1252 und UTF-8, Zeilen, Kürzen an Zeichengrenzen und
// die sicheren Dateinamen für Namen von außen samt ihrer Umkehrung.
//
// Kodierung der Textdateien und Kurzstrings: Im Speicher ist alles UTF-8. Beim
// Schreiben nehmen wir Windows-1252, solange jedes Zeichen hineinpasst (so lesen
// ältere Installationen die Dateien weiter); sonst schreiben wir den ganzen Text
// als UTF-8, damit ein Name wie «Łukasz» nicht verloren geht. Beim Lesen gilt ein
// Text als UTF-8, wenn er gültiges UTF-8 ist und Bytes über 127 enthält, sonst
// als Windows-1252; in Textdateien gilt das für jede Zeile einzeln, damit ein einziges
// fremdes Byte nicht die ganze Datei umdeutet (aus «Müller» würde sonst «MÃ¼ller» und
// damit ein anderer Benutzer). Ein vorangestelltes UTF-8-BOM wird überlesen.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// Wahr, wenn s gültiges UTF-8 ist (keine Überlängen, keine Surrogate, höchstens U+10FFFF).
bool IstGueltigesUtf8(std::string_view s);

// Windows-1252-Bytes nach UTF-8 (die fünf unbelegten Bytes 81, 8D, 8F, 90, 9D wie in Latin-1).
std::string Cp1252NachUtf8(std::string_view s);

// UTF-8 nach Windows-1252; false (und ziel unbestimmt), wenn ein Zeichen nicht hineinpasst.
bool Utf8NachCp1252(std::string_view s, std::string& ziel);

// UTF-8 mit Ersatz: gültige Folgen bleiben, jedes Byte einer ungültigen Folge wird als
// Windows-1252-Zeichen gelesen. Das Ergebnis ist immer gültiges UTF-8.
std::string Utf8MitErsatz(std::string_view bytes);

// Dateibytes nach UTF-8 nach der Regel oben, Zeile für Zeile: nach einem BOM UTF-8 mit
// Ersatz (Utf8MitErsatz); ohne BOM ist jede Zeile UTF-8, wenn sie gültig ist, sonst
// Windows-1252. Das Ergebnis ist immer gültiges UTF-8. Dieselbe Regel gilt für die
// Kurzstrings des Journals, nur ohne BOM: ein Kurzstring ist keine Datei.
std::string DateitextNachUtf8(std::string_view bytes);

// Eine Zeile aus der Mitte einer Datei ohne BOM: UTF-8, wenn sie gültig ist, sonst
// Windows-1252 (ein BOM gilt nur am Anfang der Datei).
std::string TextzeileNachUtf8(std::string_view zeile);

// UTF-8 nach Dateibytes: Windows-1252, wenn alles passt und keine Zeile dabei zufällig wie
// gültiges UTF-8 aussieht (der Leser läse sie sonst anders); sonst UTF-8 unverändert.
std::string Utf8NachDateitext(std::string_view utf8);

// Ruft zeile(z) für jede Zeile des Texts (an LF getrennt, CR am Ende weg, eine leere letzte
// Zeile entfällt), ohne die Zeilen zu kopieren.
template <typename F> void FuerJedeTextzeile(std::string_view text, F zeile) {
    std::size_t a = 0;
    while (a < text.size()) {
        const std::size_t e = text.find('\n', a);
        std::size_t z = e == std::string_view::npos ? text.size() : e;
        if (z > a && text[z - 1] == '\r') --z;
        zeile(text.substr(a, z - a));
        if (e == std::string_view::npos) break;
        a = e + 1;
    }
}

// Ohne Steuerzeichen (U+0000..U+001F, U+007F..U+009F): für Namen, Klassen und Schulen aus
// Dateien. Ein NUL oder Tabulator in einem Namen machte sonst aus einem Schüler zwei.
std::string EntferneSteuerzeichen(std::string_view utf8);

// Zerlegt einen Text an LF in Zeilen und nimmt ein CR am Zeilenende weg; eine leere letzte Zeile
// entfällt.
std::vector<std::string> TextZeilen(std::string_view text);

// Schneidet einen UTF-8-Text nach höchstens zeichen Zeichen ab (an einer Zeichengrenze).
std::string SchneideZeichen(const std::string& utf8, std::size_t zeichen);

// Schneidet nach höchstens bytes Bytes ab, ohne ein UTF-8-Zeichen zu zerteilen.
std::string SchneideBytes(const std::string& utf8, std::size_t bytes);

// Ein Dateiname für einen Namen von außen, der immer im Ordner bleibt: gewöhnliche Namen
// bleiben, wie sie sind; "%", "/", "\\", Steuerzeichen und ein führender "." werden als
// %XX geschrieben; zu lange Namen werden gekürzt und bekommen "~" und einen Hash. endung
// bleibt beim Kürzen erhalten (sie wird nicht angehängt, nur geschützt).
std::string SichererDateiname(const std::string& name, std::string_view endung = {});

// Die Umkehrung von SichererDateiname: der Name eines Benutzers aus dem Namen seiner Datei.
// Was dort als %XX steht, wird wieder zum Zeichen (die Umschreibung schützt nur den Ordner,
// sie gehört nicht zum Namen). Was sich nicht zurückverwandeln lässt, bleibt, wie es ist;
// Steuerzeichen fallen weg. Gekürzte Namen (mit "~" und Hash) kommen nicht ganz zurück.
std::string NameAusDateiname(const std::string& datei);
