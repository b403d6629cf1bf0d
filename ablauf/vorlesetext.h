// Was "Vorlesen" sagt: die Frage, an der man ist, als Sprechtext, nach der Auswertung mit
// ihrer Lösung. Ohne Qt.
#pragma once

#include <string>

#include "ablauf/zustand.h"

// "Frage 3. drei Viertel plus ein Halb gleich Lücke." und nach der Auswertung dahinter
// "Lösung: fünf Viertel."; leer, wenn es die Frage nicht gibt.
std::string Vorlesetext(const TZustand& z, int zeile);
