// Die Frage zum Vorlesen: ein deutscher Satz, so wie eine Lehrerin die Aufgabe an der
// Tafel vorliest. Brüche heißen "drei Viertel", Potenzen "x Quadrat", Wurzeln
// "Quadratwurzel aus 2", Felder "Lücke 1"; Figuren werden beschrieben (Dreieck mit
// rechtem Winkel, Äste des Baums, Vierfeldertafel Zeile für Zeile, Graph mit Punkten).
// Gebaut wird er aus den Daten, die auch die Zeichnung liest (Texte und Zahlen der
// Frage), je Familie eine Routine. Screenreader und Vorlesen lesen denselben Text.
#pragma once

#include <string>

#include "fragen/frage.h"

// Die Frage als gesprochener Satz; leer nur für eine Frage ohne Typ.
std::string Sprechtext(const TFrage& frage);

// Die Lösung als gesprochener Satz, für nach der Auswertung: "Lösung: fünf Viertel".
std::string SprechLoesung(const TFrage& frage);

// Die Bausteine, mit denen die Familien sprechen; auch für andere Texte, die vorgelesen
// werden (Lösungen, Hinweise).

// Eine Zahl aus einem Fragetext: "-5" -> "minus 5", "3.25" oder "3,25" -> "3 Komma 2 5",
// "25%" -> "25 Prozent".
std::string SprichZahl(const std::string& zahl);

// Ein Bruch aus ganzen Zahlen: "drei Viertel", "ein Halb", "minus zwei Drittel",
// "17 durch 24"; Nenner 1 ist die Zahl selbst.
std::string SprichBruch(long long zaehler, long long nenner);

// Ein kurzer Term oder eine Gleichung, wie die Familien sie in ihre Texte schreiben
// ("x² + 5 · x + 6", "(x - 3)²", "3/4", "4·sin(x) + 2", "P(1|2)"): Zeichen werden Wörter,
// Zahlen wie bei SprichZahl, Brüche aus Zahlen wie bei SprichBruch.
std::string SprichTerm(const std::string& term);
