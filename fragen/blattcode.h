// Der Blattcode: acht Zeichen (zum Lesen «K7Q-4MX-2P»), die ein Blatt ganz bestimmen:
// Übungsart mit Jahrgang, Thema oder der Prüfsumme einer Auswahl, die Zahl der Fragen und
// die Saat der Ziehung. Dasselbe Blatt entsteht aus dem Code auf jedem Rechner, für jeden
// Schüler und an jedem Tag: ein Codeblatt zieht ohne die Gewichte eines Journals.
//
// Zeichen: Ziffern und Großbuchstaben ohne I, L, O und U (32 Zeichen, je 5 Bit); sieben
// tragen den Wert, das achte prüft. Beim Lesen zählen Groß- und Kleinschreibung,
// Leerzeichen und Striche nicht, O gilt als 0, I und L als 1, U als V. Das Prüfzeichen
// erkennt jedes einzelne falsche Zeichen und jede Vertauschung zweier Nachbarn.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "fragen/lehrplan.h"

// So viele Saaten kennt ein Code (0..65535), so viele Werte hat die Prüfsumme einer Auswahl.
constexpr int CodeSaaten = 65536;
constexpr int AuswahlPruefwerte = 3457;

struct TBlattcode {
    TModus art = tm_jahrgang;
    int stufe = 7;      // tm_jahrgang: 2..13; tm_basis: Thema 0..25; tm_spezial: 0
    int pruefsumme = 0; // tm_spezial: AuswahlPruefsumme der Typen, 0..AuswahlPruefwerte-1
    int anzahl = 10;    // 1..MaxFragen
    int saat = 0;       // 0..CodeSaaten-1
    bool operator==(const TBlattcode&) const = default;
};

// Die Prüfsumme der Menge der Typen, die eine Auswahl nennt (Reihenfolge, doppelte und
// unbekannte Kürzel zählen nicht, so wie bei der Ziehung); -1, wenn sie keinen Typ nennt.
int AuswahlPruefsumme(const TAuswahlCodes& codes);

// Der Code des Blatts, das aus betrieb (mit der gelesenen Auswahl), anzahl Fragen und der
// Saat entsteht, wenn ohne Gewichte gezogen wird; keiner, wenn die Saat nicht in einen Code
// passt, die Anzahl außerhalb 1..MaxFragen liegt oder die Auswahl keinen Typ nennt.
std::optional<TBlattcode> BlattcodeFuer(const TBetrieb& betrieb, const TAuswahlCodes& auswahl,
                                        int anzahl, unsigned long long saat);

// Die acht Zeichen in Gruppen zu drei, drei und zwei: «K7Q-4MX-2P».
std::string BlattcodeText(const TBlattcode& code);

// Ein eingetippter Code: gelesen (code gesetzt) oder mit dem Grund in fehler, einer
// Meldung für den Benutzer.
struct TCodelesung {
    std::optional<TBlattcode> code;
    std::string fehler;
};
TCodelesung LiesBlattcode(std::string_view eingabe);

// Die Übungsart des Codes (für tm_spezial ohne Dateinamen).
TBetrieb BetriebVonCode(const TBlattcode& code);

// «Jahrgang 7, 20 Fragen», «Bruchrechnung, 10 Fragen», «eine Auswahl, 12 Fragen».
std::string CodeBeschreibung(const TBlattcode& code);
