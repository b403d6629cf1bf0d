// Lineare Gleichungssysteme: noch nicht gebaut; die Fragen bleiben "Unbekannter Fragetyp".
#include "fragen/familien.h"

void ErzeugeGleichungssystem(TFrage& frage, TFrageTyp, Zufall&) { ErzeugeUnbekannt(frage); }
