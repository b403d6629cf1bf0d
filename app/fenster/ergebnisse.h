// Der Ergebnisdialog: das Journal des Benutzers als Tabelle, eine Zeile je
// Fragetyp der jetzigen Übungsart, eine Spalte je ausgewertetem Blatt; auf einer
// zweiten Seite der Verlauf der Themen über die Blätter als Zeichnung.
#pragma once

#include <QAbstractScrollArea>
#include <QDialog>
#include <QString>
#include <array>
#include <functional>
#include <vector>

#include "ablauf/zustand.h"
#include "app/fenster/gitterachse.h"
#include "fragen/frage.h"

class QListWidget;
class QPagedPaintDevice;
class QPushButton;
class QTabWidget;
class TDruckerwahl;
class TVerlaufsbild;
class Meldungen;

// Das Textgitter der Ergebnistabelle: Zeile 0 und die ersten festen Spalten
// bleiben beim Blättern stehen, der Rest blättert zellweise in beide Richtungen. Die
// Texte holt das Gitter erst beim Malen (Zelle): eine Tabelle mit 10 000 Spalten
// kostet so nur ihre Breiten, nicht 10 000 mal so viele Einträge.
class TStringGrid : public QAbstractScrollArea {
    Q_OBJECT
  public:
    explicit TStringGrid(QWidget* eltern = nullptr);

    void SetzeGroesse(int spalten, int zeilen);
    int ColCount() const { return static_cast<int>(spalten_.groessen.size()); }
    int RowCount() const { return static_cast<int>(zeilen_.groessen.size()); }
    // Feste Spalten links (höchstens alle bis auf eine); Zeile 0 ist immer fest.
    void SetzeFesteSpalten(int anzahl);
    int FixedCols() const { return spalten_.fest; }
    void SetzeSpaltenbreite(int spalte, int breite);
    void SetzeZeilenhoehe(int zeile, int hoehe);
    int ColWidth(int spalte) const { return spalten_.groessen.at(spalte); }
    int RowHeight(int zeile) const { return zeilen_.groessen.at(zeile); }

    // Die erste sichtbare bewegliche Spalte und Zeile.
    int LeftCol() const { return spalten_.erste; }
    int TopRow() const { return zeilen_.erste; }
    void SetzeLeftCol(int spalte);
    void SetzeTopRow(int zeile);

    // Der Text einer Zelle, wie er gemalt wird.
    QString Cells(int spalte, int zeile) const { return Zelle ? Zelle(spalte, zeile) : QString(); }
    std::function<QString(int spalte, int zeile)> Zelle;

    // Rechteck der Zelle in Koordinaten der Zeichenfläche (viewport); leer, wenn nicht zu sehen.
    QRect ZellRechteck(int spalte, int zeile) const;

  protected:
    void paintEvent(QPaintEvent*) override;
    void resizeEvent(QResizeEvent*) override;
    void keyPressEvent(QKeyEvent*) override;

  private:
    void BildlaufNeu();

    TGitterachse spalten_, zeilen_;
    static constexpr int Standardhoehe = 17; // Höhe neuer Zeilen
    bool imBildlauf_ = false;
    bool bildlaufAlt_ = false; // Größen geändert, Bildlauf noch nicht neu bestimmt
};

class TForm2 : public QDialog {
    Q_OBJECT
  public:
    explicit TForm2(TZustand& zustand, QWidget* eltern = nullptr);

    // Baut die Tabelle aus der Datei neu auf (beim Zeigen).
    void FormShow();
    void FormResize();

    TStringGrid* StringGrid1;
    QPushButton* Button1;
    // Seite 0 "Tabelle" mit StringGrid1, Seite 1 "Verlauf".
    QTabWidget* Seiten;
    QListWidget* Themenliste; // die Themen der Übungsart zum Ankreuzen
    TVerlaufsbild* Verlaufsbild;
    QPushButton* BildSpeichern;

    // Vom Hauptfenster gesetzt; nullptr: eigener Drucker bzw. Meldungsfenster.
    TDruckerwahl* druckerwahl = nullptr;
    Meldungen* meldungen = nullptr;
    // Fragt nach dem Namen des PNG-Bilds (leer = abbrechen); leer: QFileDialog.
    std::function<QString(QWidget* eltern, const QString& vorschlag)> bildNameFragen;

    // Strg+P: der Druckdialog, dann der Verlauf auf einer Seite. False ohne Druck.
    bool VerlaufDrucken();
    // Der Verlauf auf einer Seite des Geräts; false, wenn es sich nicht öffnen ließ.
    bool DruckeVerlauf(QPagedPaintDevice& geraet);
    // Strg+S und "Als Bild speichern…": Name erfragen, PNG schreiben.
    bool BildSpeichernClick();
    // Schreibt den Verlauf als PNG-Bild; false (mit Meldung), wenn das nicht ging.
    bool SpeichereBild(const QString& pfad);

  protected:
    void showEvent(QShowEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;

  private:
    QString Zelle(int spalte, int zeile) const;
    void ThemenlisteFuellen(const std::array<bool, AnzahlTypen>& imBetrieb);
    void ThemenlisteGeaendert();
    QString Titel() const;

    TZustand& z_;
    std::vector<int> typen_; // die Typen der Zeilen 1..m
    // Die angekreuzten Themen (Nummern), über das Schließen des Dialogs hinaus.
    std::vector<int> gewaehlteThemen_;
    bool ersteWahl_ = true;
    bool fuellt_ = false; // die Liste wird gefüllt: keine Änderungsmeldungen auswerten
};
