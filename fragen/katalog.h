// Der Katalog der Fragetypen: Kürzel wie "add1v" zu jedem Typ und zurück.
#pragma once

#include <string>

#include "fragen/frage.h"

// Das Kürzel des Typs; für ft_keiner (oder jeden anderen Wert) "unbekannter Aufgabentyp N".
std::string TypCode(int typ);

// Der Typ zu einem Kürzel, genau und mit Groß-/Kleinschreibung; sonst ft_keiner.
TFrageTyp TypAusCode(const std::string& code);
