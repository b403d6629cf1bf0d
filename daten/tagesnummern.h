// Tagesnummern: Tage seit dem 30.12.1899, die Zählung, zu der die Uhrzeit der Sätze als
// Bruchteil des Tages gehört; dazu die Uhrzeit selbst.
#pragma once

#include <cstdint>
#include <string>

// Die jetzige Ortszeit als Bruchteil des Tages.
double Tageszeit();

// Der heutige Tag (Ortszeit) als Tagesnummer (Tage seit dem 30.12.1899).
std::int32_t HeutigeTagesnummer();

// Tagesnummer eines Kalendertags und zurück (gregorianisch); TagAusNummer liefert
// false für 0 und Nummern außerhalb der Jahre 1900..9999.
std::int32_t TagesnummerVon(int jahr, int monat, int tag);
bool TagAusNummer(std::int32_t nummer, int& jahr, int& monat, int& tag);

// Der Tag als «TT.MM.JJJJ»; leer, wenn er unbekannt ist.
std::string TagesnummerText(std::int32_t nummer);
