// Die Menüpunkte "Drucken" und "Drucker einrichten". Gedruckt wird auf dem
// gewählten oder dem Standarddrucker; gibt es keinen Drucker, wird dasselbe Blatt
// als PDF-Datei geschrieben, deren Namen der Benutzer wählt. Der Countdown läuft
// dabei weiter: gedruckt werden darf jederzeit, auch ein laufendes Blatt.
#pragma once

#include <QFont>
#include <QStandardPaths>
#include <QString>
#include <functional>
#include <memory>
#include <string>

#include "fragen/blatt.h"
#include "zeichnen/zeichnen.h"

class QPrinter;
class QPrintDialog;
class QWidget;

// Der Drucker des Fensters: leer, bis "Drucker einrichten" einen gewählt hat; dieser
// dient dann allen späteren Drucken. Das Hauptfenster besitzt genau ein Objekt davon.
// Die Funktionen sind die Stellen, an denen ein Test eingreift; leer heißt: die
// echten Qt-Dialoge bzw. die Druckerliste des Systems.
class TDruckerwahl {
  public:
    TDruckerwahl();
    ~TDruckerwahl();

    // Der eingerichtete Drucker oder nullptr.
    QPrinter* Drucker() const { return drucker_.get(); }

    // Gibt es einen Drucker im System? Vorgabe: QPrinterInfo::availablePrinters().
    std::function<bool()> druckerVorhanden;
    // Fragt nach dem Namen der PDF-Datei; vorschlag liegt im Dokumentenordner.
    // Ein leerer Name bricht den Druck ab. Vorgabe: QFileDialog::getSaveFileName.
    std::function<QString(QWidget* eltern, const QString& vorschlag)> pdfNameFragen;
    // Zeigt den Druckdialog modal; wahr bei "Drucken"/OK. Vorgabe: exec().
    std::function<bool(QPrintDialog&)> druckdialogAusfuehren;
    // Der Ordner, in den das letzte PDF ging; leer bis dahin.
    QString letzterPdfOrdner;
    // "Lösungswege drucken": hinter der Lösungsseite die Lösungswege der Fragen. Gesetzt
    // im Druckdialog von "Drucker einrichten" (Karte "Blatt"); gilt für alle späteren Drucke.
    bool loesungswege = false;

  private:
    friend void Druckereinrichten1Click(QWidget*, TDruckerwahl&);
    std::unique_ptr<QPrinter> drucker_;
};

// Ein Ordner, in dem ein Dateidialog zum Speichern beginnt: der Ordner ort des Benutzers
// (Dokumente, Bilder), wenn es ihn gibt, sonst das Heimatverzeichnis.
QString Speicherordner(QStandardPaths::StandardLocation ort);

// "Drucken" (Strg+P): die Fragen 1..anzahl in der Schrift des Gitters, dann die
// Lösungsseite. lage bekommt den Druckmaßstab (das Gitter setzt ihn beim nächsten
// Zeichnen zurück). Die Antwortfelder stehen danach verborgen; das Gitter sollte neu
// gezeichnet werden, damit sie ihre Lage auf dem Bildschirm zurückbekommen.
// Gibt false zurück, wenn nicht gedruckt wurde (PDF-Name abgebrochen).
bool Drucken1Click(QWidget* eltern, const TFragen& fragen, int anzahl,
                   const std::string& betriebname, const QFont& gitterschrift, Zeichenlage& lage,
                   TDruckerwahl& wahl);

// "Drucker einrichten": der Druckdialog des Systems; der dort gewählte Drucker
// dient den späteren Drucken. Sonst geschieht nichts.
void Druckereinrichten1Click(QWidget* eltern, TDruckerwahl& wahl);
