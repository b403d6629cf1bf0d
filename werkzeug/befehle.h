// Die Unterbefehle des Werkzeugs. Jeder bekommt die Argumente nach seinem Namen
// und gibt den Exitcode zurück; falsche Argumente geben 2 mit einer Meldung.
#pragma once

#include <string>

#include "werkzeug/optionen.h"

class Meldungen;

// Was das Werkzeug auf stderr schreibt, geht durch diese Funktionen und Bedienfehler
// (unten); sie stehen in main.cpp neben dem Aufruftext.
int Fehler(const std::string& text);       // "morvella-werkzeug: text", gibt 1 zurück
int NichtGenugFragen();                    // das Blatt ist nicht zu füllen, gibt 9 zurück
Meldungen& ErzeugerMeldungen();            // die Meldungen des Erzeugers, je eine Zeile
void Meldezeile(const std::string& zeile); // eine Zeile wie "Hinweis: ...", ohne Vorsatz

int BefehlCodes(const Argumente& args);
int BefehlDauerschreiben(const Argumente& args);
int BefehlFragen(const Argumente& args);
int BefehlDrucke(const Argumente& args); // nur mit Qt
int BefehlBild(const Argumente& args);   // nur mit Qt
int BefehlAufzeichnung(const Argumente& args);
int BefehlMoodle(const Argumente& args); // Fragensammlung als Moodle-XML
int BefehlPruefe(const Argumente& args);
int BefehlGewichte(const Argumente& args);
int BefehlJournal(const Argumente& args);
int BefehlEinstellungen(const Argumente& args);
int BefehlKlasse(const Argumente& args); // Übersicht einer Klasse (HTML, CSV, PDF mit Qt)
int BefehlMitnehmen(const Argumente& args);       // Ergebnisse in eine Datei zum Mitnehmen
int BefehlZusammenfuehren(const Argumente& args); // Ergebnisse anderer Rechner ins Journal

// Meldet einen Bedienfehler auf stderr, dahinter den Aufruftext des Befehls (klasse hat
// einen eigenen, die anderen die Liste aller Befehle), und gibt 2 zurück.
int Bedienfehler(const std::string& text);
// Schreibt denselben Aufruftext auf stdout und gibt 0 zurück.
int Hilfe();
