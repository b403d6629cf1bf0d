// Rechtwinklige Dreiecke: noch nicht gebaut; die Fragen bleiben "Unbekannter Fragetyp".
#include "fragen/familien.h"

void ErzeugePythagoras(TFrage& frage, TFrageTyp, Zufall&) { ErzeugeUnbekannt(frage); }
