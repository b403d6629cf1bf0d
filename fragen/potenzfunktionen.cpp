// Potenzfunktionen: noch nicht gebaut; die Fragen bleiben "Unbekannter Fragetyp".
#include "fragen/familien.h"

void ErzeugePotenzfunktion(TFrage& frage, TFrageTyp, Zufall&) { ErzeugeUnbekannt(frage); }
