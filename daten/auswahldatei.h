// Auswahldateien im Ordner spezial312: die Versionszeile, dann ein Typkürzel je
// Zeile. Geschrieben vom Auswahleditor; gelesen von einem Leser hier, für das Blatt
// (einmal je Blatt, die Kürzel gehen an den Erzeuger), den Ergebnisdialog, das
// Werkzeug und den Editor.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "fragen/lehrplan.h"

// Eine gelesene Auswahldatei: ob die erste Zeile die Versionszeile ist (getrimmt
// verglichen), und alle Zeilen ab Zeile 2 so, wie sie dastehen, in UTF-8.
struct Auswahlinhalt {
    bool versionszeile = false;
    std::vector<std::string> zeilen;
};

// Der Leser: Dateibytes nach UTF-8 (Windows-1252 oder UTF-8, ein BOM vorn fällt weg),
// an LF in Zeilen zerlegt, ein CR am Zeilenende fällt weg.
Auswahlinhalt AuswahlAusText(std::string_view bytes);

// Die Kürzel nach den Regeln des Lehrplans: Zeilen getrimmt, leere und "%"-Zeilen
// fallen weg; nullopt, wenn die erste Zeile nicht die Versionszeile ist.
TAuswahlCodes AuswahlCodes(const Auswahlinhalt& inhalt);
TAuswahlCodes AuswahlCodesAusText(std::string_view bytes);

// Eine Auswahl nennt höchstens 201 Typen, auch mit Kommentaren und Wiederholungen sind das
// wenige KiB; eine Datei über 1 MiB ist keine Auswahl und wird nicht gelesen.
constexpr std::size_t MaxAuswahlGroesse = 1024 * 1024;

// Dasselbe aus einer Datei; nullopt auch, wenn sie nicht zu öffnen ist. Ist sie keine
// gewöhnliche Datei (eine Pipe, ein Gerät) oder zu groß, sagt meldung, warum sie nicht
// gelesen wurde; sonst bleibt meldung leer.
TAuswahlCodes LiesAuswahlCodes(const std::string& pfad, std::string* meldung = nullptr);

// Der Pfad der Auswahldatei spezname im Ordner spezialordner; leer, wenn der Name
// den Ordner verlassen würde.
std::string AuswahlPfad(const std::string& spezialordner, const std::string& spezname);

// Die Kürzel der Auswahl spezname im Auswahlordner, so wie der Erzeuger sie braucht.
TAuswahlCodes LiesAuswahl(const std::string& spezialordner, const std::string& spezname,
                          std::string* meldung = nullptr);

// Der Dateiname zu einer Eingabe: ".auswahl" angehängt, wenn die Eingabe es nirgends enthält; im
// Ordner sicher.
std::string AuswahlDateiname(const std::string& eingabe);

// Die Bytes einer Auswahldatei: Versionszeile und die Kürzel, CR LF.
std::string AuswahlText(const std::vector<std::string>& codes);

// Schreibt die Auswahl atomar nach spezialordner/AuswahlDateiname(eingabe); gibt den Dateinamen
// zurück, leer bei Fehlern.
std::string AuswahlSpeichern(const std::string& spezialordner, const std::string& eingabe,
                             const std::vector<std::string>& codes);

// Die Zeilen ab Zeile 2 unverändert (auch Kommentare und Leerzeilen), wie der Editor sie zeigt;
// nullopt, wenn nicht zu öffnen (meldung wie bei LiesAuswahlCodes).
std::optional<std::vector<std::string>> AuswahlZeilenFuerEditor(const std::string& pfad,
                                                                std::string* meldung = nullptr);

// Alle Dateinamen im Auswahlordner, gleich welche Endung, sortiert.
std::vector<std::string> AuswahlDateien(const std::string& spezialordner);
