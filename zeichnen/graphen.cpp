// Funktionsgraphen der Potenz-, Sinus- und Exponentialfunktionen (Typen 142 bis 153 und 166 bis
// 175). Bis die Figuren dieser Familie stehen, zeichnet sie das Standardlayout.
#include "zeichnen/rahmen.h"

void ZeichneGraphLayout(FrageZeichnung& z) {
    ZeichneStandardLayout(z);
}
