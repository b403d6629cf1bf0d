// Bestimmte Integrale: noch nicht gebaut; die Fragen bleiben "Unbekannter Fragetyp".
#include "fragen/familien.h"

void ErzeugeIntegral(TFrage& frage, TFrageTyp, Zufall&) { ErzeugeUnbekannt(frage); }
