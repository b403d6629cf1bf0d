// Strahlensatzfiguren (Typen 87 bis 96).
// Bis die Figuren dieser Familie stehen, zeichnet sie das Standardlayout.
#include "zeichnen/rahmen.h"

void ZeichneStrahlensatzLayout(FrageZeichnung& z) {
    ZeichneStandardLayout(z);
}
