// Die Zeichenfläche über einem QPainter: dieselbe Klasse für die Gitterzelle,
// ein QImage (Werkzeug, Tests) und den Drucker. Der Painter gehört dem Aufrufer
// und muss aktiv sein, solange die Leinwand benutzt wird.
#pragma once

#include <QFont>
#include <QPainter>

#include "zeichnen/leinwand.h"

class QtLeinwand : public Leinwand {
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

    void SetzeStiftfarbe(Farbe f) override;
    Farbe Stiftfarbe() const override { return stiftfarbe_; }
    void SetzeStiftbreite(int breite) override;
    int Stiftbreite() const override { return stiftbreite_; }
    void SetzeStiftart(Stiftart art) override;
    Stiftart StiftartJetzt() const override { return stiftart_; }

    void SetzePinselfarbe(Farbe f) override { pinselfarbe_ = f; }
    Farbe Pinselfarbe() const override { return pinselfarbe_; }

    void SetzeSchriftname(const std::string& name) override;
    std::string Schriftname() const override;
    void SetzeSchriftgroesse(int punkte) override;
    int Schriftgroesse() const override;
    void SetzeSchriftstil(int stil) override;
    int SchriftstilJetzt() const override { return schriftstil_; }
    void SetzeSchriftfarbe(Farbe f) override { schriftfarbe_ = f; }
    Farbe Schriftfarbe() const override { return schriftfarbe_; }

    // Der Ausschnitt schneidet mit dem, den der Painter schon hat (die Gitterzelle).
    void SetzeAusschnitt(int x1, int y1, int x2, int y2) override;
    void AusschnittAufheben() override;

    int Seitenbreite() const override;
    int Seitenhoehe() const override;
    // Beim Drucker (QPagedPaintDevice) eine neue Seite, sonst nichts.
    void NeueSeite() override;

  private:
    void StiftSetzen();

    QPainter& painter_;
    QFont schrift_;
    Farbe stiftfarbe_ = farben::Schwarz;
    int stiftbreite_ = 1;
    Stiftart stiftart_ = Stiftart::durchgezogen;
    Farbe pinselfarbe_ = farben::Weiss;
    Farbe schriftfarbe_ = farben::Schwarz;
    int schriftstil_ = ss_normal;
    int stiftx_ = 0, stifty_ = 0;
    int ausschnitte_ = 0; // offene SetzeAusschnitt, je ein save() des Painters
};
