// Bruchrechnen und gemischte Zahlen (Typen 32 bis 41): gestapelte Brüche
// mit dem Feld im Ergebnis, im Operanden oder als Zähler und Nenner.
#include "zeichnen/rahmen.h"

void ZeichneBruchLayout(FrageZeichnung&) {}
