// Verhältnisgleichungen: noch nicht gebaut; die Fragen bleiben "Unbekannter Fragetyp".
#include "fragen/familien.h"

void ErzeugeVerhaeltnis(TFrage& frage, TFrageTyp, Zufall&) { ErzeugeUnbekannt(frage); }
