// Dateien und Texte an der Dateigrenze: atomares Ersetzen, Anhängen mit fsync,
// Windows-1252 und UTF-8, Dateinamen aus Namen, die von außen kommen.
//
// Kodierung der Textdateien und Kurzstrings: Im Speicher ist alles UTF-8. Beim
// Schreiben nehmen wir Windows-1252, solange jedes Zeichen hineinpasst (so lesen
// ältere Installationen die Dateien weiter); sonst schreiben wir den ganzen Text
// als UTF-8, damit ein Name wie «Łukasz» nicht verloren geht. Beim Lesen gilt ein
// Text als UTF-8, wenn er gültiges UTF-8 ist und Bytes über 127 enthält, sonst
// als Windows-1252; in Textdateien gilt das für jede Zeile einzeln, damit ein einziges
// fremdes Byte nicht die ganze Datei umdeutet (aus «Müller» würde sonst «MÃ¼ller» und
// damit ein anderer Benutzer). Ein vorangestelltes UTF-8-BOM wird überlesen.
//
// Dateien von außen: alles, was wir lesen, öffnen wir ohne zu warten (eine Pipe oder ein
// Gerät an der Stelle einer Datei hielte das Programm sonst für immer an) und lesen nur
// gewöhnliche Dateien. Geschrieben wird nie durch einen symbolischen Link und nie in
// etwas anderes als eine gewöhnliche Datei.
#pragma once

#include <cerrno>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// Ersetzt die Datei atomar: temporäre Datei im selben Ordner, fsync, rename, fsync des Ordners.
// Scheitert ein Schritt, bleibt die alte Datei ganz; fehler bekommt dann den errno-Wert.
// Steht an der Stelle ein symbolischer Link (ELOOP), ein Ordner (EISDIR) oder eine Datei
// anderer Art (FehlerKeineDatei), wird nichts geschrieben. Temporäre Dateien desselben
// Namens, die ein abgebrochener Lauf hinterlassen hat, räumt das nächste Ersetzen weg.
bool ErsetzeDateiAtomar(const std::string& pfad, std::string_view inhalt, int* fehler = nullptr);

// Der Fehler für eine Pipe, ein Gerät oder einen Socket an der Stelle einer Datei.
constexpr int FehlerKeineDatei = ENXIO;

// Öffnet eine gewöhnliche Datei, ohne zu warten und ohne einem Link zu folgen (flags wie bei
// open, etwa O_RDWR | O_CREAT); -1 mit errno ELOOP (Link), EISDIR oder FehlerKeineDatei, wenn
// an der Stelle etwas anderes steht.
int OeffneGewoehnlicheDatei(const std::string& pfad, int flags, unsigned modus = 0644);

// Wie eine Datei gelesen wurde.
enum class Lesestand { gelesen, fehlt, unlesbar, zuGross };

// Liest eine Datei in einem Durchgang ganz (Speicher so groß wie die Datei). Eine Pipe, ein
// Gerät oder ein Ordner wird nicht gelesen (unlesbar, grund sagt warum); eine Datei über
// grenze Byte auch nicht (zuGross). folgeLink = false: ein symbolischer Link ist unlesbar.
Lesestand LiesDateiGeprueft(const std::string& pfad, std::string& inhalt, std::string* grund,
                            std::size_t grenze = SIZE_MAX, bool folgeLink = true);

// Wahr, wenn an der Stelle eine gewöhnliche Datei steht und kein Link.
bool IstGewoehnlicheDatei(const std::string& pfad);

// 0, wenn sich im Ordner Dateien anlegen lassen, sonst der errno-Wert. Die Tests speisen hier
// über die Störung beim Öffnen einen Ordner ein, in den nicht zu schreiben ist (als root
// hielten Rechte allein sie nicht ab).
int OrdnerSchreibbar(const std::string& ordner);

// Der Grund eines Schreibfehlers in schlichten Worten («kein Platz mehr auf dem Datenträger»).
std::string FehlerInWorten(int fehler);

// ---- Schreiben über eine Stelle, an der Tests Fehler einspeisen.
//
// Alles, was Benutzerdaten schreibt (Journal, Einstellungen, Auswahl), öffnet, schreibt,
// synchronisiert und benennt um über diese Aufrufe. Eine Störung lässt den gewählten
// Schritt mit einem errno scheitern; so lassen sich ein volles Dateisystem, fehlende
// Rechte oder ein Ein-/Ausgabefehler prüfen, ohne root-Rechte oder ein besonderes
// Dateisystem (die Tests laufen als root, dort scheitern Rechte allein nicht).
enum class Dateischritt { oeffnen, schreiben, sync, umbenennen };
struct Dateistoerung {
    Dateischritt schritt = Dateischritt::schreiben;
    int fehler = 0;        // errno, mit dem der Schritt scheitert
    int ueberspringen = 0; // so viele solche Schritte gelingen noch
    // Nur beim Schreiben: der erste gestörte Aufruf schreibt noch die Hälfte der Bytes
    // (ein kurzes Schreiben), erst die folgenden scheitern.
    bool kurz = false;
    int anzahl = -1; // wie viele Schritte gestört werden (das kurze Schreiben zählt mit); -1: alle
};
// Setzt die Störung (bis zum nächsten Aufruf); ohne Argument ist alles wieder normal.
void SetzeDateistoerung(const Dateistoerung& stoerung);
void HebeDateistoerungAuf();

int DateiOeffnen(const std::string& pfad, int flags, unsigned modus = 0644);
// Schreibt alles ab versatz (pwrite, bei versatz < 0 write); false mit errno bei Fehlern.
bool DateiSchreiben(int fd, std::string_view inhalt, long long versatz = -1);
// fdatasync (nurDaten) oder fsync; false mit errno.
bool DateiSync(int fd, bool nurDaten = false);
bool DateiUmbenennen(const std::string& von, const std::string& nach);

// Liest die ganze Datei (LiesDateiGeprueft ohne Grenze); false, wenn sie nicht zu öffnen oder
// zu lesen oder keine gewöhnliche Datei ist.
bool LiesDatei(const std::string& pfad, std::string& inhalt);

// Wahr, wenn die Datei existiert (eine normale Datei ist, auch hinter einem Link).
bool DateiExistiert(const std::string& pfad);

// Löscht die Datei; false (mit dem Grund in fehler), wenn es sie danach noch gibt.
bool LoescheDatei(const std::string& pfad, int* fehler = nullptr);

// Legt den Ordner an (auch die übergeordneten); Fehler zählen nicht, wahr wenn er danach existiert.
bool LegeOrdnerAn(const std::string& pfad);

// Die Namen der normalen Dateien im Ordner, sortiert (ohne "." und ".."); leer bei Fehlern.
std::vector<std::string> DateienImOrdner(const std::string& ordner);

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
