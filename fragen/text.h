// Kleine Texthelfer, die überall gebraucht werden.
#pragma once

#include <functional>
#include <string>
#include <string_view>

// Entfernt vorne und hinten alle Zeichen mit Code 32 oder kleiner.
std::string Trimme(const std::string& s);

// Ein Dateiname von außen (Benutzer, Auswahl), der in seinem Ordner bleibt: nicht
// leer, kein "/", "\\" oder NUL, nicht "." oder "..".
bool NameBleibtImOrdner(const std::string& name);

// Füllt ein Muster wie "{a} + {b} = ": jedes "{name}" wird durch wert(name) ersetzt.
// Die Tabellen der Familien schreiben ihre Texte so, statt sie Stück für Stück zu bauen.
std::string FuelleMuster(std::string_view muster,
                         const std::function<std::string(std::string_view name)>& wert);
