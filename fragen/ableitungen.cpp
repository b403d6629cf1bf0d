// Ableitungen: noch nicht gebaut; die Fragen bleiben "Unbekannter Fragetyp".
#include "fragen/familien.h"

void ErzeugeAbleitung(TFrage& frage, TFrageTyp, Zufall&) { ErzeugeUnbekannt(frage); }
