// Womit das Werkzeug seine SVG-Figuren misst: mit Qt die Schrift des Gitters auf einem Bild
// von 96 dpi, genau wie bild sie malt; ohne Qt die festen Zeichen 8 x 16 der Aufzeichnung.
// Die Kopfzeile ist frei von Qt, damit die Befehle sie einbinden können.
#pragma once

#include <functional>
#include <string>

#include "ablauf/fragensammlung.h"
#include "fragen/blatt.h"

// Richtet die Messung ein (punkte: Größe der Gitterschrift, 0 wie das Gitter anfängt), ruft
// arbeit damit und gibt deren Ergebnis zurück.
int MitSvgMass(int punkte, const std::function<int(TSammlungsmass&)>& arbeit);

// Die Fragen 1..anzahl (Antwortfelder gesetzt) untereinander als SVG der Breite breite, wie
// bild sie als PNG malt: Zeilen so hoch wie im Gitter, die Eingabefelder als Rahmen mit
// ihrem Text. false, wenn die Datei nicht zu schreiben ist.
bool SchreibeBlattSvg(TFragen& fragen, int anzahl, int breite, const std::string& svg,
                      int punkte = 0);
