// Punkte auf einer Geraden (Typen 62, 63): der Satz läuft über zwei Zeilen,
// in der zweiten stehen die beiden Felder der Koordinaten.
#include "zeichnen/rahmen.h"

void ZeichneGeradenLayout(FrageZeichnung&) {}
