// JSON-Formen der gespeicherten Daten für die Werkzeugbefehle journal und
// einstellungen: die Übungsart und Zahlen, die JSON halten kann.
#pragma once

#include <string>

#include "daten/journal.h"

#include "fragen/lehrplan.h"

// {"art":"tm_jahrgang","jahrgang":7}, {"art":"tm_basis","thema":2} oder
// {"art":"tm_spezial","spezname":"x.auswahl"}.
std::string BetriebAlsJson(const TBetrieb& b);

// Eine Kommazahl mit %.17g; null für NaN und Unendlich, die JSON nicht kennt.
std::string DoubleAlsJson(double d);

// Meldet auf stderr, was beim Lesen nicht zählte, eine Zeile je Datei oder Satz
// («Hinweis: /pfad/anna, Satz 2: Uhrzeit außerhalb 0..1 (zählt nicht)»).
void MeldeLeseprobleme(const TLeseprobleme& probleme);
