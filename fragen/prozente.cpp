// Prozentrechnung und Dreisatz: noch nicht gebaut; die Fragen bleiben "Unbekannter Fragetyp".
#include "fragen/familien.h"

void ErzeugeProzent(TFrage& frage, TFrageTyp, Zufall&) { ErzeugeUnbekannt(frage); }
