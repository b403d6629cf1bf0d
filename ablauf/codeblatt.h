// Blätter aus einem Code: die Auswahl auf diesem Rechner, die zum Code einer Auswahl passt,
// und der Kontext, mit dem Trainer und Werkzeug das Blatt eines Codes bauen. Ohne Qt.
#pragma once

#include <string>

#include "fragen/blattcode.h"
#include "fragen/erzeugen.h"

// Der Name der Auswahl im Ordner, deren Typen die Prüfsumme des Codes haben; zuerst wird
// bevorzugt versucht (die Auswahl, die gerade eingestellt ist), dann die Dateien des Ordners
// in ihrer Reihenfolge. Leer, wenn keine passt.
std::string AuswahlZumCode(const std::string& spezialordner, int pruefsumme,
                           const std::string& bevorzugt = {});

// Die Meldung, wenn keine Auswahl zum Code passt.
std::string KeineAuswahlZumCode(const std::string& code, const std::string& spezialordner);

// Stellt den Kontext auf das Blatt des Codes um: ohne die Gewichte eines Journals, wie mit
// leerem Journal. Die Zufallsquelle des Kontexts muss UhrZufall(code.saat) sein.
void OhneGewichte(TKontext& kontext);
