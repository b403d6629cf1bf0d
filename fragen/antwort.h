// Der Antwortvergleich: eine getippte Antwort gegen eine erwartete, nach der
// Klasse des Fragetyps (Term, genaue Zahl, Zahl auf 0,01), und die Bewertung
// eines ganzen Blatts mit ganzen, halben oder keinen Punkten.
#pragma once

#include <string>

#include "fragen/blatt.h"

// Ist die Antwort gegeben für die erwartete Antwort erwartet beim Typ typ richtig?
bool AntwortRichtig(int typ, const std::string& gegeben, const std::string& erwartet);

// "," und ";" -> ".", "-" "." und Ziffern bleiben, alles andere fällt weg (typografische Minus ->
// "-").
std::string ZahlNormieren(const std::string& s);

// "z/n" -> Quotient als kürzeste Dezimalform mit Systemtrenner; "undefiniert", wenn ein Teil keine
// Zahl ist oder n = 0.
std::string BruchAuswerten(const std::string& s);

// "²" -> "2", "³" -> "3"; Leerzeichen, "*", "^" und "·" fallen weg.
std::string TermNormieren(const std::string& s);

// A..Z klein, dann TermNormieren, dann genau gleich.
bool TermGleich(const std::string& a, const std::string& b);

// Der einfache Dezimalleser: Leerzeichen vorn, Vorzeichen, Ziffern, optional "." mit Ziffern; alles
// verbraucht.
bool LiesDezimalzahl(const std::string& s, double& wert);

// Ersetzt die typografischen Minuszeichen (U+2212, U+2012, U+2013, U+FE63, U+FF0D) durch "-".
std::string MinusVereinheitlichen(const std::string& s);

// Bewertet das Blatt: liest erst alle Antworttexte (edit1/edit2, nullptr = leer, getrimmt),
// setzt dann geschafft und punkte2 jeder Frage 1..anzahlfragen und gibt die Summe zurück.
int BewerteBlatt(TFragen& fragen, int anzahlfragen);
