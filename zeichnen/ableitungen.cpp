// Ableitungen und Integrale mit Wurzeln, Brüchen und Integralzeichen (Typen 184 bis 200).
// Bis die Figuren dieser Familie stehen, zeichnet sie das Standardlayout.
#include "zeichnen/rahmen.h"

void ZeichneAnalysisLayout(FrageZeichnung& z) {
    ZeichneStandardLayout(z);
}
