// Sinusfunktionen: noch nicht gebaut; die Fragen bleiben "Unbekannter Fragetyp".
#include "fragen/familien.h"

void ErzeugeSinusfunktion(TFrage& frage, TFrageTyp, Zufall&) { ErzeugeUnbekannt(frage); }
