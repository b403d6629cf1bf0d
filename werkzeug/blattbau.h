// Gemeinsamer Schritt der Blattbefehle bild und drucke: nach dem Lesen der
// Optionen das Blatt prüfen und bauen. Beide Befehle sollen dieselben Grenzen und
// Meldungen haben, darum steht das nur einmal hier.
#pragma once

#include "fragen/blatt.h"
#include "werkzeug/blattwahl.h"

// Prüft die Anzahl, richtet die Wahl ein und baut das Blatt in fragen. Gibt 0
// zurück, wenn das Blatt steht, sonst den Rückgabewert des Befehls: 2 bei einem
// Bedienfehler (schon gemeldet), 9, wenn nicht genügend Fragen erzeugbar sind.
// Meldungen des Erzeugers gehen nach stderr.
int BaueBefehlsblatt(Blattwahl& wahl, TFragen& fragen);
