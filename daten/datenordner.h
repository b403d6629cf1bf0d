// Der Datenordner des Benutzers (initpfad) mit den Unterordnern daten312 und
// spezial312 und der Einstellungsdatei. Alle Pfade sind absolut, mit "/"; das
// aktuelle Verzeichnis wird nie gewechselt.
#pragma once

#include <string>

// Die Namen im Datenordner, an einer Stelle; Werkzeug, Tests und Benchmarks bauen ihre
// Pfade aus diesen Namen oder über DatenordnerVon.
inline constexpr const char* JournalOrdnerName = "daten312";
inline constexpr const char* AuswahlOrdnerName = "spezial312";
inline constexpr const char* EinstellungsDateiName = "morvella312.init";

struct TDatenordner {
    std::string initpfad;          // der Datenordner selbst
    std::string datenordner;       // initpfad + "/daten312": die Ergebnisjournale
    std::string spezialordner;     // initpfad + "/spezial312": die Auswahldateien
    std::string einstellungsdatei; // initpfad + "/morvella312.init"
    std::string aktpfad;           // der Ordner beim Start (Nachlernmaterial)
};

// Bestimmt initpfad aus der Umgebung (AppData, sonst XDG_DATA_HOME bzw. ~/.local/share, sonst
// Startordner) und legt die Ordner an.
TDatenordner RichteDatenordnerEin();

// Wie oben, mit ausdrücklichen Umgebungswerten (nullptr = nicht gesetzt); für Tests.
TDatenordner RichteDatenordnerEin(const char* appdata, const char* xdgDataHome, const char* home,
                                  const std::string& startordner);

// Die Pfade zu einem gegebenen initpfad (Werkzeug --daten, Tests); legt die Unterordner an.
TDatenordner DatenordnerVon(const std::string& initpfad);

// Macht einen Pfad absolut (relativ zum aktuellen Ordner) und schreibt ihn mit "/".
std::string AbsoluterPfad(const std::string& pfad);
