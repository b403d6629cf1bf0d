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

// Der Ablauf auf einer schon geöffneten Fläche (Schrift der Fragen schon gesetzt): jede
// Frage, die nicht in ihre Spalte passt, als Ganzes verkleinert (BerechneDruckverkleinerung),
// Fragen 1..anzahl, Seitenwechsel, Lösungen. Setzt
// lage.druckseite vorher auf 0; danach ist sie die Nummer der letzten Fragenseite (die erste hat
// 0). Mit loesungswege folgen auf neuen Seiten die Lösungswege aller Fragen, die einen haben,
// in der Schrift der Fragen; ohne bleiben die Seiten genau, wie sie waren.
void DruckeBlatt(Leinwand& l, Zeichenlage& lage, const TFragen& fragen, int anzahl,
                 const std::string& betriebname, bool loesungswege = false);

// Der Maßstab der Schrift auf dem Gerät: Punkte mal massstab ergeben auf dem Gerät so viele
// Pixel wie auf dem Bildschirm (bildschirmdpi) mal faktory; dehnung in Prozent gleicht eine
// Seite mit faktorx ungleich faktory in der Breite aus.
struct Schriftmassstab {
    double massstab = 1.0;
    int dehnung = 100;
};
Schriftmassstab DruckSchriftmassstab(int faktorx, int faktory, double bildschirmdpi,
                                     double geraetedpi);

// Druckt auf ein Seitengerät (QPrinter, QPdfWriter): Dokument beginnen, Fragen in
// der Schrift fragenschrift, Lösungsseite, Dokument beenden. Die Schrift steht auf Papier
// so groß wie auf dem Bildschirm mal die Faktoren der Seite (DruckSchriftmassstab), damit
// jede Figur auf Papier ihr Bild vom Bildschirm ist, nur größer. Gibt false zurück, wenn
// das Gerät sich nicht öffnen ließ (etwa eine PDF-Datei ohne Schreibrecht).
bool DruckeBlatt(QPagedPaintDevice& geraet, const TFragen& fragen, int anzahl,
                 const std::string& betriebname, const QFont& fragenschrift, Zeichenlage& lage,
                 bool loesungswege = false);
