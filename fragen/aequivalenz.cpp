// Äquivalenzumformungen: noch nicht gebaut; die Fragen bleiben "Unbekannter Fragetyp".
#include "fragen/familien.h"

void ErzeugeAequivalenz(TFrage& frage, TFrageTyp, Zufall&) { ErzeugeUnbekannt(frage); }
