// Strahlensätze: noch nicht gebaut; die Fragen bleiben "Unbekannter Fragetyp".
#include "fragen/familien.h"

void ErzeugeStrahlensatz(TFrage& frage, TFrageTyp, Zufall&) { ErzeugeUnbekannt(frage); }
