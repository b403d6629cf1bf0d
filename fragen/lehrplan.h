// Lehrplan und Übungsarten: welche Typen zu einem Jahrgang, einem Thema oder
// einer gespeicherten Auswahl gehören, und der Anzeigetext der Übungsart.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "fragen/frage.h"
#include "fragen/meldung.h"
#include "fragen/zufall.h"

enum TModus : std::uint8_t { tm_jahrgang = 0, tm_basis = 1, tm_spezial = 2 };

// Die Übungsart. Im Journal liegt sie als 130 Byte mit einem variablen Teil;
// im Speicher halten wir die drei Felder nebeneinander, gelesen wird nach art.
struct TBetrieb {
    TModus art = tm_jahrgang;
    int jahrgang = 7;     // Jahrgang 2..13
    int thema = 0;        // Thema 1..25, 0 = keines
    std::string spezname; // Auswahldatei im Ordner spezial312, mit ".auswahl"
};

constexpr int AnzahlThemen = 25;
constexpr int MaxSpeznameLaenge = 128;

// Der Name eines Themas 1..25, wie Fenstertitel, Druck und Einstellungsdialog ihn zeigen;
// "- nichts -" sonst. Die Namen stehen nur in der Thementabelle von lehrplan.cpp.
std::string ThemaName(int thema);

bool FrageImJahrgang(int typ, int jahrgang, Meldungen* meldungen);
bool FrageImThema(int typ, int thema);

// Die Typen eines Themas in Tabellenreihenfolge; leer für ein unbekanntes Thema.
const std::vector<TFrageTyp>& TypenImThema(int thema);

// Die Kürzelzeilen einer Auswahldatei, wie der Leser in daten/auswahldatei.h sie liefert:
// getrimmt, ohne Leer- und "%"-Zeilen. nullopt, wenn die Datei nicht zu öffnen war oder
// ihre erste Zeile nicht die Versionszeile ist. Das Blatt liest die Datei einmal und
// reicht die Kürzel im Kontext des Erzeugers weiter.
using TAuswahlCodes = std::optional<std::vector<std::string>>;

bool FrageInAuswahl(int typ, const TAuswahlCodes& codes);

// Zieht einen Typ aus der Auswahl; ft_add1v, wenn die Datei nicht zu gebrauchen ist.
// spezname nennt die Meldung, wenn keines der Kürzel einen Typ bezeichnet.
TFrageTyp TypAusAuswahl(const TAuswahlCodes& codes, const std::string& spezname, Zufall& zufall,
                        Meldungen* meldungen);

std::string BetriebName(const TBetrieb& betrieb);

extern const char* const AuswahlVersionszeile; // der Versionstext (fragen/version.h)
