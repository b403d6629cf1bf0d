// Ein Aufgabenblatt auf Papier: die Fragen auf so vielen Seiten, wie sie brauchen,
// danach eine Seite mit der Liste der Lösungen. Dieselben Seiten gehen an einen
// Drucker oder in eine PDF-Datei.
#pragma once

#include <QFont>
#include <string>

#include "fragen/blatt.h"
#include "zeichnen/leinwand.h"
#include "zeichnen/zeichnen.h"

class QPagedPaintDevice;

// Die Lösungsliste steht in dieser Schrift, gleich welche das Gitter hat.
inline constexpr const char* LoesungsSchrift = "Arial";
inline constexpr int LoesungsSchriftgroesse = 11;

// Kleiner als so wird die Schrift der Fragen auf Papier nicht, auch wenn eine Frage dann
// noch breiter ist als ihre Spalte.
inline constexpr int KleinsteDruckschrift = 6;

// Die Breite der breitesten der Fragen 1..anzahl auf dieser Fläche im Druck, von x0 an.
int BreitesteDruckfrage(Leinwand& l, const TFragen& fragen, int anzahl);
// Verkleinert die Schrift der Fläche in ganzen Punkten, bis die breiteste Frage in ihre
// Druckspalte passt (höchstens bis KleinsteDruckschrift); gibt die Größe zurück.
int PasseDruckschriftAn(Leinwand& l, const TFragen& fragen, int anzahl);

// Der Ablauf auf einer schon geöffneten Fläche (Schrift der Fragen schon gesetzt):
// Schrift an die Spaltenbreite angepasst, Fragen 1..anzahl, Seitenwechsel, Lösungen. Setzt
// lage.druckseite vorher auf 0; danach ist sie die Nummer der letzten Fragenseite (die erste hat
// 0).
void DruckeBlatt(Leinwand& l, Zeichenlage& lage, const TFragen& fragen, int anzahl,
                 const std::string& betriebname);

// Druckt auf ein Seitengerät (QPrinter, QPdfWriter): Dokument beginnen, Fragen in
// der Schrift fragenschrift, Lösungsseite, Dokument beenden. Gibt false zurück, wenn
// das Gerät sich nicht öffnen ließ (etwa eine PDF-Datei ohne Schreibrecht).
bool DruckeBlatt(QPagedPaintDevice& geraet, const TFragen& fragen, int anzahl,
                 const std::string& betriebname, const QFont& fragenschrift, Zeichenlage& lage);
