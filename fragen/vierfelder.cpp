// Vierfeldertafeln: noch nicht gebaut; die Fragen bleiben "Unbekannter Fragetyp".
#include "fragen/familien.h"

void ErzeugeVierfelder(TFrage& frage, TFrageTyp, Zufall&) { ErzeugeUnbekannt(frage); }
