// Ganze Zahlen (Typen 42 bis 57): das Feld steht in Klammern, damit
// ein negatives Ergebnis wie in der Schreibweise des Unterrichts aussieht.
#include "zeichnen/rahmen.h"

void ZeichneGanzzahlLayout(FrageZeichnung&) {}
