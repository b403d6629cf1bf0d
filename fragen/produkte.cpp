// Produkte von Summen und binomische Formeln: noch nicht gebaut; die Fragen bleiben "Unbekannter Fragetyp".
#include "fragen/familien.h"

void ErzeugeProdukt(TFrage& frage, TFrageTyp, Zufall&) { ErzeugeUnbekannt(frage); }
