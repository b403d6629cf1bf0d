// Der Kontext des Erzeugers für ein Blatt, an einer Stelle zusammengestellt: Trainer und
// Werkzeug wählen so aus derselben Übungsart, derselben Auswahl, demselben Journal und
// derselben Saat dieselben Fragen.
#pragma once

#include <string>

#include "daten/journal.h"
#include "fragen/erzeugen.h"

// Woraus ein Blatt entsteht.
struct TBlattquelle {
    TBetrieb betrieb;
    int festerTyp = -1;                       // >= 0: nur dieser Typ (Werkzeug)
    std::string spezialordner;                // wo die Auswahl liegt (tm_spezial)
    std::string journalpfad;                  // leer: ohne Journal und ohne Gewichte
    const TOffeneErgebnisse* offen = nullptr; // offene Sätze, die nur im Speicher liegen
    Zufall* zufall = nullptr;
    Meldungen* meldungen = nullptr; // die Meldungen des Erzeugers
};

// Was beim Lesen für den Kontext zu sagen ist; der Aufrufer meldet es auf seine Art.
struct TKontextmeldungen {
    TLeseprobleme leseprobleme; // Journal und offene Sätze
    std::string auswahl;        // warum die Auswahl nicht zu lesen war; leer sonst
};

// Der Kontext für ein Blatt aus quelle. Die Auswahl wird einmal je Blatt gelesen (tm_spezial
// ohne festen Typ). Mit Journalpfad kommen das Journal samt offener Sätze nach journal und
// seine Gewichte nach gewichte; der Kontext zeigt dann auf gewichte, das also länger leben
// muss als er.
TKontext BlattKontext(const TBlattquelle& quelle, TJournal& journal, TGewichte& gewichte,
                      TKontextmeldungen& meldungen);
