// Satz von Vieta: noch nicht gebaut; die Fragen bleiben "Unbekannter Fragetyp".
#include "fragen/familien.h"

void ErzeugeVieta(TFrage& frage, TFrageTyp, Zufall&) { ErzeugeUnbekannt(frage); }
