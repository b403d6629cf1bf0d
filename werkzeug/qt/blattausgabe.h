// Was vom Werkzeug Qt braucht: ein gebautes Blatt als Bild der Fragenspalte (wie das
// Gitter sie malt) und als PDF (wie der Menüpunkt "Drucken"). Die Befehle bild und
// drucke lesen ihre Optionen und bauen das Blatt ohne Qt; erst hier wird gezeichnet.
// Die Kopfzeile ist frei von Qt, damit die Befehle sie einbinden können.
#pragma once

#include <string>

#include "fragen/blatt.h"

// Die Fragen 1..anzahl (Antwortfelder gesetzt) untereinander als PNG der Breite breite,
// zoom-fach vergrößert. false, wenn die Datei nicht zu schreiben ist. punkte: die Größe
// der Gitterschrift (0: die Entwurfsschrift des Gitters).
bool SchreibeBlattbild(TFragen& fragen, int anzahl, int breite, int zoom, const std::string& png,
                       int punkte = 0);

// Das Blatt mit Lösungsseite als PDF, kopf im Kopf jeder Seite. false, wenn die Datei
// nicht zu schreiben ist. punkte wie bei SchreibeBlattbild; mit loesungswege
// folgen der Lösungsseite die Lösungswege.
bool SchreibeBlattPdf(const TFragen& fragen, int anzahl, const std::string& kopf,
                      const std::string& pdf, int punkte = 0, bool loesungswege = false,
                      const std::string& blattcode = {});
