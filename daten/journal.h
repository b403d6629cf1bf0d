// Das Ergebnisjournal: eine Datei je Benutzer im Ordner daten312 mit je einem
// Satz TErgebnis (2432 Byte) pro ausgewertetem Blatt, ältester zuerst; daraus
// die Gewichte, mit denen der Jahrgangsbetrieb schwache Typen bevorzugt.
//
// Alles in einem: der Satz (ergebnissatz.h), die Datei mit ihren offenen Sätzen
// (journaldatei.h), die Gewichte (gewichte.h) und die Tagesnummern (tagesnummern.h).
#pragma once

#include "daten/ergebnissatz.h"
#include "daten/gewichte.h"
#include "daten/journaldatei.h"
#include "daten/tagesnummern.h"
