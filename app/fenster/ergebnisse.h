// Der Ergebnisdialog: das Journal des Benutzers als Tabelle, eine Zeile je
// Fragetyp der jetzigen Übungsart, eine Spalte je ausgewertetem Blatt.
#pragma once

#include <QDialog>

#include "app/fenster/zustand.h"

class QTableWidget;
class QPushButton;

class TForm2 : public QDialog {
    Q_OBJECT
  public:
    explicit TForm2(TZustand& zustand, QWidget* eltern = nullptr);

    // Baut die Tabelle aus der Datei neu auf (beim Zeigen).
    void FormShow();
    void FormResize();

    QTableWidget* StringGrid1;
    QPushButton* Button1;

  protected:
    void showEvent(QShowEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;

  private:
    TZustand& z_;
};

// Rückt ein Fenster auf den Bildschirm, wenn es über den Rand hinausreicht.
void AufBildschirmHolen(QWidget* fenster);
