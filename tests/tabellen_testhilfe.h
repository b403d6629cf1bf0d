// Tabellen benannter Fälle: jede Zeile läuft für sich. Ihre Fehler tragen ihren Namen,
// und ein ASSERT in der Prüfung beendet nur die Zeile, an der er scheitert; die übrigen
// Zeilen der Tabelle laufen weiter. So sagt ein roter Test gleich, welche Fälle betroffen
// sind, statt nur den ersten.
#pragma once

#include <gtest/gtest.h>

#include <sstream>
#include <string>

// Der Name einer Zeile: ihr Feld name, wo sie eins hat, sonst gibt ihn der Aufrufer.
template <class Zeilen, class Namensgeber, class Pruefung>
void FuerJedeZeile(const Zeilen& zeilen, const Namensgeber& name, const Pruefung& pruefe) {
    for (const auto& zeile : zeilen) {
        std::ostringstream s;
        s << name(zeile);
        SCOPED_TRACE(s.str());
        pruefe(zeile);
    }
}
template <class Zeilen, class Pruefung>
void FuerJedeZeile(const Zeilen& zeilen, const Pruefung& pruefe) {
    FuerJedeZeile(
        zeilen, [](const auto& zeile) { return zeile.name; }, pruefe);
}
