// Rechtwinklige Dreiecke mit Sinus, Kosinus und Tangens (Typen 154 bis 165).
// Bis die Figuren dieser Familie stehen, zeichnet sie das Standardlayout.
#include "zeichnen/rahmen.h"

void ZeichneTrigonometrieLayout(FrageZeichnung& z) {
    ZeichneStandardLayout(z);
}
