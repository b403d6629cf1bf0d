// Die Zeichenfläche über einem QPainter: dieselbe Klasse für die Gitterzelle,
// ein QImage (Werkzeug, Tests) und den Drucker. Der Painter gehört dem Aufrufer
// und muss aktiv sein, solange die Leinwand benutzt wird.
#pragma once

#include <QFont>
#include <QPainter>

#include "zeichnen/leinwand.h"

class QtLeinwand : public LeinwandMitZustand {
  public:
    // Übernimmt die Schrift des Painters als Anfangsschrift; Stift schwarz, Breite 1,
    // Pinsel weiß.
    explicit QtLeinwand(QPainter& painter);
    // Ein nicht aufgehobener Ausschnitt bliebe sonst am Painter des Aufrufers hängen.
    ~QtLeinwand() override;

    QPainter& Painter() { return painter_; }

    // Jede Punktgröße, die der Satz setzt, erscheint mal massstab und in der Breite auf
    // dehnung Prozent gestreckt (der Druck: die Bildschirmschrift mal den Faktoren der
    // Seite). Gilt ab sofort, auch für die jetzige Schrift.
    void SetzeSchriftmassstab(double massstab, int dehnung);

    void TextOut(int x, int y, const std::string& text) override;
    Textgroesse TextGroesse(const std::string& text) override;

    void MoveTo(int x, int y) override;
    void LineTo(int x, int y) override;
    void Polyline(const std::vector<Punkt>& punkte) override;
    void Ellipse(int x1, int y1, int x2, int y2) override;
    void Arc(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4) override;
    void Rectangle(int x1, int y1, int x2, int y2) override;
    void FillRect(int x1, int y1, int x2, int y2) override;

    void SetzeSchriftname(const std::string& name) override;
    std::string Schriftname() const override;
    void SetzeSchriftgroesse(int punkte) override;
    int Schriftgroesse() const override;
    void SetzeSchriftstil(int stil) override;
    int SchriftstilJetzt() const override { return schriftstil_; }

    // Der Ausschnitt schneidet mit dem, den der Painter schon hat (die Gitterzelle).
    void SetzeAusschnitt(int x1, int y1, int x2, int y2) override;
    void AusschnittAufheben() override;

    // Die Verkleinerung als Abbildung des Painters: Schrift, Striche und Abstände
    // schrumpfen genau gleich, gemessen wird weiter in voller Größe.
    void SetzeVerkleinerung(int ankerx, int ankery, double faktor) override;
    void VerkleinerungAufheben() override;

    int Seitenbreite() const override;
    int Seitenhoehe() const override;
    // Beim Drucker (QPagedPaintDevice) eine neue Seite, sonst nichts.
    void NeueSeite() override;

  protected:
    // Der neue Stift geht sofort an den Painter.
    void StiftGeaendert() override { StiftSetzen(); }

  private:
    void StiftSetzen();
    // Höhe, Oberlänge und gemessene Breiten der jetzigen Schrift auf diesem Gerät.
    struct TSchriftmasse& Masse();
    int Breite(const QString& text);

    QPainter& painter_;
    QFont schrift_;
    int punkte_ = 0; // die Größe, die der Satz gesetzt hat
    double schriftmassstab_ = 1.0;
    int schriftstil_ = ss_normal;
    int stiftx_ = 0, stifty_ = 0;
    int ausschnitte_ = 0;                   // offene SetzeAusschnitt, je ein save() des Painters
    bool verkleinert_ = false;              // eine offene Verkleinerung, ein save() des Painters
    struct TSchriftmasse* masse_ = nullptr; // die Maße von schrift_; nullptr nach jeder Änderung
};
