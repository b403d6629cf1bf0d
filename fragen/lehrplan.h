// Lehrplan und Übungsarten: welche Typen zu einem Jahrgang, einem Thema oder
// einer gespeicherten Auswahl gehören, und der Anzeigetext der Übungsart.
#pragma once

#include <optional>
#include <string>
#include <string_view>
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

// Der Name eines Themas 1..25 (wie ihn BetriebName zeigt); "- nichts -" sonst.
std::string ThemaName(int thema);

bool FrageImJahrgang(int typ, int jahrgang, Meldungen* meldungen);
bool FrageImThema(int typ, int thema);

// Die Typen eines Themas in Tabellenreihenfolge; leer für ein unbekanntes Thema.
const std::vector<TFrageTyp>& TypenImThema(int thema);

// Liest die Kürzelzeilen einer Auswahldatei (erste Zeile muss die Versionszeile
// sein; Leerzeilen und "%"-Zeilen fallen weg, Zeilen sind getrimmt). nullopt, wenn
// die Datei nicht zu öffnen ist oder ihre erste Zeile nicht stimmt.
std::optional<std::vector<std::string>> LiesAuswahlCodes(const std::string& pfad);

// Dieselben Leseregeln auf den Bytes einer Auswahldatei (LF oder CR LF, ein BOM vorn
// wird überlesen); nullopt, wenn die erste Zeile nicht die Versionszeile ist.
std::optional<std::vector<std::string>> AuswahlCodesAusText(std::string_view inhalt);

// Der Pfad der Auswahldatei spezname im Ordner spezialordner; leer, wenn der Name
// den Ordner verlassen würde.
std::string AuswahlPfad(const std::string& spezialordner, const std::string& spezname);

bool FrageInAuswahl(int typ, const std::string& spezialordner, const std::string& spezname);

// Zieht einen Typ aus der Auswahl; ft_add1v, wenn die Datei nicht zu gebrauchen ist.
TFrageTyp TypAusAuswahl(const std::string& spezialordner, const std::string& spezname,
                        Zufall& zufall, Meldungen* meldungen);

std::string BetriebName(const TBetrieb& betrieb);

extern const char* const AuswahlVersionszeile; // "Morvella v3.12 Tansor"
