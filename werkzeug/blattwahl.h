// Die Blattwahl der Werkzeugbefehle fragen, bild und drucke: welche Fragen
// (--typ, --jahrgang, --thema, --auswahl), wie viele, mit welcher Saat.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "fragen/blatt.h"
#include "fragen/zufall.h"
#include "werkzeug/befehle.h"

struct Blattwahl {
    TKontext kontext;
    bool betriebGesetzt = false;
    int anzahl = 10;
    bool anzahlGesetzt = false;
    std::optional<unsigned long long> saat;
    bool einzeln = false;
    bool antworten = false;
    std::string daten;         // Datenordner (--daten)
    std::string benutzer;      // --benutzer
    std::string spezialordner; // Ordner der Auswahl (--auswahl mit Pfad, sonst im Datenordner)
    std::unique_ptr<Zufall> zufall;
    std::unique_ptr<TGewichte> gewichte; // aus dem Journal von --benutzer
};

// Liest eine Option der Blattwahl bei args[i]; rückt i weiter. Gibt false zurück,
// wenn args[i] keine Option der Blattwahl ist; fehler ist gesetzt bei Unsinn.
bool LiesBlattOption(const Argumente& args, std::size_t& i, Blattwahl& wahl, std::string& fehler);

// Nach dem Lesen: Zufall und Ordner einrichten; fehler bei fehlender Wahl.
bool RichteBlattwahlEin(Blattwahl& wahl, std::string& fehler);

// Liest eine ganze Zahl in [min, max]; false bei allem anderen.
bool LiesGanzzahl(const std::string& text, long long min, long long max, long long& wert);
