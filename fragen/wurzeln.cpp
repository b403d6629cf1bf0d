// Wurzelrechnung: noch nicht gebaut; die Fragen bleiben "Unbekannter Fragetyp".
#include "fragen/familien.h"

void ErzeugeWurzel(TFrage& frage, TFrageTyp, Zufall&) { ErzeugeUnbekannt(frage); }
