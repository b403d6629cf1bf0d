// Die Unterbefehle des Werkzeugs. Jeder bekommt die Argumente nach seinem Namen
// und gibt den Exitcode zurück; falsche Argumente geben 2 mit einer Meldung.
#pragma once

#include <string>
#include <vector>

using Argumente = std::vector<std::string>;

int BefehlCodes(const Argumente& args);
int BefehlDauerschreiben(const Argumente& args);
int BefehlFragen(const Argumente& args);
int BefehlDrucke(const Argumente& args); // nur mit Qt
int BefehlBild(const Argumente& args);   // nur mit Qt
int BefehlAufzeichnung(const Argumente& args);
int BefehlPruefe(const Argumente& args);
int BefehlGewichte(const Argumente& args);
int BefehlJournal(const Argumente& args);
int BefehlEinstellungen(const Argumente& args);
int BefehlKlasse(const Argumente& args); // Übersicht einer Klasse (HTML, CSV, PDF mit Qt)

// Meldet einen Bedienfehler auf stderr und gibt 2 zurück.
int Bedienfehler(const std::string& text);
