// Der Name und die Version des Programms: Fenstertitel, Informationsfenster, die
// erste Zeile der Einstellungsdatei und die Versionszeile der Auswahldateien.
#pragma once

inline constexpr const char* Versionstext = "Morvella v3.12 Tansor";
