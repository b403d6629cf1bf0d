// Rechnen mit ganzen Zahlen: noch nicht gebaut; die Fragen bleiben "Unbekannter Fragetyp".
#include "fragen/familien.h"

void ErzeugeGanzzahl(TFrage& frage, TFrageTyp, Zufall&) { ErzeugeUnbekannt(frage); }
