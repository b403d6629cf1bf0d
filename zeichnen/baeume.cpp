// Wahrscheinlichkeitsbäume und Vierfeldertafeln (Typen 97 bis 105).
// Bis die Figuren dieser Familie stehen, zeichnet sie das Standardlayout.
#include "zeichnen/rahmen.h"

void ZeichneBaumLayout(FrageZeichnung& z) {
    ZeichneStandardLayout(z);
}
