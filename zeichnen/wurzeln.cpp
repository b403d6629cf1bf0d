// Wurzeln, Potenzen und Zehnerpotenzen (Typen 106 bis 141).
// Bis die Figuren dieser Familie stehen, zeichnet sie das Standardlayout.
#include "zeichnen/rahmen.h"

void ZeichneWurzelLayout(FrageZeichnung& z) {
    ZeichneStandardLayout(z);
}
