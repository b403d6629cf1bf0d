// Dateien an der Dateigrenze: atomares Ersetzen, Anhängen mit fsync, Lesen nur gewöhnlicher
// Dateien, die Stelle, an der Tests Schreibfehler einspeisen. Die Texte darin (Windows-1252
// und UTF-8, sichere Dateinamen) stehen in textkodierung.h, das hier mitkommt.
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

#include "daten/textkodierung.h"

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
