// Der Zustand des Programms: das Blatt, die Einstellungen, das geladene Journal,
// Maßstab und Zähler. Es gibt ihn genau einmal; er gehört dem Lauf des Blatts (TBlattlauf)
// im Hauptfenster, und die Routinen bekommen, was sie lesen, als Parameter. Ohne Qt.
#pragma once

#include <memory>
#include <optional>
#include <set>
#include <string>

#include "daten/datenordner.h"
#include "daten/einstellungen.h"
#include "daten/journal.h"
#include "fragen/blatt.h"
#include "fragen/blattcode.h"
#include "fragen/zufall.h"
#include "zeichnen/zeichnen.h"

struct TZustand {
    TFragen fragen;
    TEinstellungen einstellungen; // darin anzahlfragen, maximalezeit, benutzer, betrieb, schrift
    TDatenordner ordner;          // initpfad, aktpfad und die Unterordner
    TJournal journal;             // das Journal von benutzer samt offenen Sätzen
    TOffeneErgebnisse offen;      // Sätze, die noch nicht geschrieben werden konnten
    TGewichte gewichte{};
    int sekunden = 0;
    bool ausgewertet = false;
    bool blattDa = false; // vor dem ersten Blatt gibt es noch keine Fragen zu zeigen
    Zeichenlage lage;
    std::unique_ptr<Zufall> zufall;
    // Jedes Blatt entsteht aus seiner eigenen Saat (aus zufall gezogen); der Code nennt sie.
    // Keinen Code hat ein Jahrgangsblatt, dessen Typen die Gewichte des Journals gewählt
    // haben: aus dem Code entstünde ein anderes Blatt.
    int blattsaat = 0;
    std::optional<TBlattcode> blattcode;

    int Anzahl() const { return einstellungen.anzahlfragen; }
    std::string Journalpfad() const {
        return JournalPfad(ordner.datenordner, einstellungen.benutzer);
    }
    // Das Journal des Benutzers, wie Gewichte und Auswertung es sehen: mit den Sätzen,
    // die noch auf ihr Schreiben warten. Was dabei nicht zählte, steht in probleme.
    TJournal LadeJournal(TLeseprobleme* probleme = nullptr) const {
        return ErgebnisseLaden(Journalpfad(), &offen, probleme);
    }
    // Was dem Benutzer über Dateien schon gesagt wurde (jedes nur einmal).
    std::set<std::string> gemeldet;
};
