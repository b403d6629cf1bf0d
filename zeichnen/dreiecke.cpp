// Rechtwinklige Dreiecke, Rechteck, Abstand zweier Punkte und Verhältnisgleichungen (Typen 74 bis
// 78 und 83 bis 86). Bis die Figuren dieser Familie stehen, zeichnet sie das Standardlayout.
#include "zeichnen/rahmen.h"

void ZeichneDreieckLayout(FrageZeichnung& z) {
    ZeichneStandardLayout(z);
}
