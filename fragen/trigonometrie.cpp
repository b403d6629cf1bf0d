// Trigonometrie im rechtwinkligen Dreieck: noch nicht gebaut; die Fragen bleiben "Unbekannter Fragetyp".
#include "fragen/familien.h"

void ErzeugeTrigonometrie(TFrage& frage, TFrageTyp, Zufall&) { ErzeugeUnbekannt(frage); }
