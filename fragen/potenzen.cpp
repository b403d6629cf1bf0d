// Potenzrechnung: noch nicht gebaut; die Fragen bleiben "Unbekannter Fragetyp".
#include "fragen/familien.h"

void ErzeugePotenz(TFrage& frage, TFrageTyp, Zufall&) { ErzeugeUnbekannt(frage); }
