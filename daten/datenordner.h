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
    // 0, wenn sich im Datenordner speichern lässt; sonst der errno-Wert, warum nicht. Ein
    // Datenordner, der sich lesen, aber nicht beschreiben lässt (ein schreibgeschütztes
    // Home, ein gesperrtes Schulkonto), bleibt der Datenordner: Einstellungen und Journale
    // kommen von dort, Ergebnisse bleiben offen.
    int schreibgrund = 0;
};

// Bestimmt initpfad aus der Umgebung (AppData, sonst XDG_DATA_HOME bzw. ~/.local/share, sonst
// Startordner) und legt die Ordner an. Ein Kandidat gilt, wenn es den Ordner gibt und er sich
// lesen lässt (oder er sich anlegen lässt); ob man hineinschreiben kann, sagt schreibgrund.
TDatenordner RichteDatenordnerEin();

// Wie oben, mit ausdrücklichen Umgebungswerten (nullptr = nicht gesetzt); für Tests.
TDatenordner RichteDatenordnerEin(const char* appdata, const char* xdgDataHome, const char* home,
                                  const std::string& startordner);

// Die Pfade zu einem gegebenen initpfad (Werkzeug --daten, Tests); legt die Unterordner an
// und setzt schreibgrund.
TDatenordner DatenordnerVon(const std::string& initpfad);

// Die Meldung an den Benutzer, wenn sich im Datenordner nicht speichern lässt; leer sonst.
std::string DatenordnerMeldung(const TDatenordner& d);

// Macht einen Pfad absolut (relativ zum aktuellen Ordner) und schreibt ihn mit "/".
std::string AbsoluterPfad(const std::string& pfad);
