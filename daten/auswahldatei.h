// Auswahldateien im Ordner spezial312: die Versionszeile, dann ein Typkürzel je
// Zeile. Geschrieben vom Auswahleditor, gelesen vom Lehrplan (fragen/lehrplan.h,
// LiesAuswahlCodes) und vom Editor selbst.
#pragma once

#include <optional>
#include <string>
#include <vector>

// Der Dateiname zu einer Eingabe: ".auswahl" angehängt, wenn die Eingabe es nirgends enthält; im
// Ordner sicher.
std::string AuswahlDateiname(const std::string& eingabe);

// Die Bytes einer Auswahldatei: Versionszeile und die Kürzel, CR LF.
std::string AuswahlText(const std::vector<std::string>& codes);

// Schreibt die Auswahl atomar nach spezialordner/AuswahlDateiname(eingabe); gibt den Dateinamen
// zurück, leer bei Fehlern.
std::string AuswahlSpeichern(const std::string& spezialordner, const std::string& eingabe,
                             const std::vector<std::string>& codes);

// Die Zeilen ab Zeile 2 unverändert (auch Kommentare und Leerzeilen), wie der Editor sie zeigt;
// nullopt, wenn nicht zu öffnen.
std::optional<std::vector<std::string>> AuswahlZeilenFuerEditor(const std::string& pfad);

// Alle Dateinamen im Auswahlordner, gleich welche Endung, sortiert.
std::vector<std::string> AuswahlDateien(const std::string& spezialordner);
