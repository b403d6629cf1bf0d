// Was vom Werkzeug Qt braucht: ein gebautes Blatt als Bild der Fragenspalte (wie das
// Gitter sie malt) und als PDF (wie der Menüpunkt "Drucken"). Die Befehle bild und
// drucke lesen ihre Optionen und bauen das Blatt ohne Qt; erst hier wird gezeichnet.
// Die Kopfzeile ist frei von Qt, damit die Befehle sie einbinden können.
#pragma once

#include <string>

#include "fragen/blatt.h"

// Die Fragen 1..anzahl (Antwortfelder gesetzt) untereinander als PNG der Breite breite,
// zoom-fach vergrößert. false, wenn die Datei nicht zu schreiben ist.
bool SchreibeBlattbild(TFragen& fragen, int anzahl, int breite, int zoom, const std::string& png);

// Das Blatt mit Lösungsseite als PDF, kopf im Kopf jeder Seite, mit loesungswege danach
// die Lösungswege. false, wenn die Datei nicht zu schreiben ist.
bool SchreibeBlattPdf(const TFragen& fragen, int anzahl, const std::string& kopf,
                      const std::string& pdf, bool loesungswege = false);
