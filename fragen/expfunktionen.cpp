// Exponentialfunktionen: noch nicht gebaut; die Fragen bleiben "Unbekannter Fragetyp".
#include "fragen/familien.h"

void ErzeugeExpfunktion(TFrage& frage, TFrageTyp, Zufall&) { ErzeugeUnbekannt(frage); }
