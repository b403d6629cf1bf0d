// Wahrscheinlichkeitsbäume: noch nicht gebaut; die Fragen bleiben "Unbekannter Fragetyp".
#include "fragen/familien.h"

void ErzeugeBaum(TFrage& frage, TFrageTyp, Zufall&) { ErzeugeUnbekannt(frage); }
