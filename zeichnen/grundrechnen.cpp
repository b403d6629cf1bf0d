// Kopfrechnen (Typen 0 bis 31): Text und Feld in einer Zeile,
// das Feld vorn, hinten oder zwischen zwei Texten.
#include "zeichnen/rahmen.h"

void ZeichneGrundrechnenLayout(FrageZeichnung&) {}
