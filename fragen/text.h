// Kleine Texthelfer, die überall gebraucht werden.
#pragma once

#include <string>

// Entfernt vorne und hinten alle Zeichen mit Code 32 oder kleiner.
std::string Trimme(const std::string& s);

// Ein Dateiname von außen (Benutzer, Auswahl), der in seinem Ordner bleibt: nicht
// leer, kein "/", "\\" oder NUL, nicht "." oder "..".
bool NameBleibtImOrdner(const std::string& name);
