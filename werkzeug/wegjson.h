// Der Lösungsweg einer Frage im JSON des Werkzeugs: "weg" (die Anzeigezeilen als
// Stücke) und "weg_linear" (die Zeilen in linearer Schreibweise). Ohne Qt.
#pragma once

#include <string>

#include "fragen/frage.h"

// Das JSON-Objekt der Frage (aus FrageAlsJson) mit den beiden Schlüsseln dahinter.
std::string MitLoesungsweg(const std::string& frageJson, const TFrage& frage);
