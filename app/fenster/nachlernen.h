// Wo das Nachlernmaterial (PDF) einer Frage gesucht wird: im Datenordner, unter dem
// Startordner, im Startordner und zuletzt im installierten Datenordner des Programms,
// wo eine Schule es für alle Benutzer ablegt.
#pragma once

#include <string>
#include <vector>

#include "daten/datenordner.h"

// <Programmordner>/../share/morvella/Nachlernmaterial, wie die Installation ihn anlegt.
std::string InstallierterNachlernordner();

// Die Orte in der Reihenfolge, in der sie versucht werden.
std::vector<std::string> NachlernOrte(const TDatenordner& ordner, const std::string& pdf);

// Der erste Ort, an dem die Datei liegt; leer, wenn es sie nirgends gibt.
std::string FindeNachlernmaterial(const TDatenordner& ordner, const std::string& pdf);
