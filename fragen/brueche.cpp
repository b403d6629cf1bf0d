// Brüche und gemischte Zahlen: noch nicht gebaut; die Fragen bleiben "Unbekannter Fragetyp".
#include "fragen/familien.h"

void ErzeugeBruch(TFrage& frage, TFrageTyp, Zufall&) { ErzeugeUnbekannt(frage); }
