// Der Satz eines Lösungswegs: jede Zeile aus ihren Stücken (Text, gestapelter Bruch,
// gemischte Zahl, Potenz) in der Schrift der Leinwand, wie das Blatt seine Fragen setzt.
// Fenster und Druck teilen ihn; gerechnet wird in Pixeln der Leinwand.
#pragma once

#include <string>

#include "fragen/loesungsweg.h"
#include "zeichnen/leinwand.h"

// Breite und Höhe einer Zeile; mit zeichnen false wird nur gemessen.
struct Wegzeilenmass {
    int breite = 0;
    int hoehe = 0;
};
Wegzeilenmass SetzeWegzeile(Leinwand& l, int x, int y, const TWegZeile& zeile, bool zeichnen);

// Der ganze Weg ab (x, y), Zeile unter Zeile; die Zeile markiert (0 ist die erste, -1 keine)
// bekommt links einen farbigen Balken: dort bog der Weg ab. Gibt die Höhe zurück.
int SetzeLoesungsweg(Leinwand& l, int x, int y, const TLoesungsweg& weg, int markiert,
                     bool zeichnen = true);

// Der Abstand zwischen zwei Zeilen und der Platz links für den Balken.
int WegZeilenabstand(Leinwand& l);
int WegBalkenplatz(Leinwand& l);
