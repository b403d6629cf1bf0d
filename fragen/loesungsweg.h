// Der Lösungsweg einer Frage mit ihren eigenen Zahlen, und der typische Fehler, den
// eine falsche Antwort vermutlich verrät. Beides entsteht erst auf Anfrage aus den
// Zahlen, die der Erzeuger in der Frage gelassen hat (TFrage::wegzahlen): kein
// zweites Ziehen, der Weg gehört immer zu der Frage, die zu sehen ist.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "fragen/frage.h"

// Ein Stück einer Anzeigezeile, wie der Satz des Blatts es setzt.
struct TWegStueck {
    enum Art : std::uint8_t {
        Text,          // text, mit Dezimalkomma, "·", ":", "²"
        Bruch,         // zaehler über nenner
        GemischteZahl, // text (die Ganzen) vor zaehler über nenner
        Potenz,        // text (die Basis) mit exponent hochgestellt
    };
    Art art = Text;
    std::string text;
    std::string zaehler;
    std::string nenner;
    std::string exponent;
};

struct TWegZeile {
    std::vector<TWegStueck> stuecke; // die Anzeige, von links nach rechts
    std::string linear;              // für Rechenprogramme, siehe README ("# " vor einem Satz)
    std::string gesprochen;          // für den Screenreader, eine Zeile Klartext
    bool satz = false;               // ein deutscher Satz statt einer Rechnung
};

struct TLoesungsweg {
    std::vector<TWegZeile> zeilen; // leer: der Typ hat (noch) keinen Lösungsweg
};

// Hat dieser Typ einen Lösungsweg?
bool HatLoesungsweg(int typ);

// Der Lösungsweg der Frage: 2 bis 6 Zeilen, die letzte endet mit der erwarteten Antwort.
TLoesungsweg Loesungsweg(const TFrage& frage);

struct TTypischerFehler {
    std::string satz; // ein kurzer Satz an die Schülerin, den Schüler: "Du hast ..."
    int schritt = 0;  // die Zeile des Lösungswegs, an der der Weg abbog
};

// Passt die Antwort (bei zwei Feldern beide) zu einem typischen Fehler des Typs,
// verglichen wie die Auswertung vergleicht? Nichts, wenn die Antwort richtig ist oder
// kein Fehler der Tabelle passt: geraten wird nicht.
std::optional<TTypischerFehler> TypischerFehler(const TFrage& frage, const std::string& antwort1,
                                                const std::string& antwort2 = {});
