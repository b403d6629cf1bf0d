// Geradengleichungen: noch nicht gebaut; die Fragen bleiben "Unbekannter Fragetyp".
#include "fragen/familien.h"

void ErzeugeGerade(TFrage& frage, TFrageTyp, Zufall&) { ErzeugeUnbekannt(frage); }
