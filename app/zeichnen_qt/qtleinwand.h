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

    int Seitenbreite() const override;
    int Seitenhoehe() const override;
    // Beim Drucker (QPagedPaintDevice) eine neue Seite, sonst nichts.
    void NeueSeite() override;

  protected:
    // Der neue Stift geht sofort an den Painter.
    void StiftGeaendert() override { StiftSetzen(); }

  private:
    void StiftSetzen();

    QPainter& painter_;
    QFont schrift_;
    int schriftstil_ = ss_normal;
    int stiftx_ = 0, stifty_ = 0;
    int ausschnitte_ = 0; // offene SetzeAusschnitt, je ein save() des Painters
};
