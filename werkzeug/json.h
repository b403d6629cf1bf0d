// JSON-Ausgabe des Werkzeugs: eine Frage als ein Objekt in einer Zeile.
#pragma once

#include <string>

#include "fragen/frage.h"

std::string JsonText(const std::string& s); // mit Anführungszeichen und Escapes
std::string FrageAlsJson(const TFrage& frage);
