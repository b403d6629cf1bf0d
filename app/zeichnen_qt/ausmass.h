// Eine Fläche, die nichts zeichnet, sondern nur mitzählt, wie weit nach rechts eine
// Frage reicht. Gemessen wird mit der Schrift und dem Gerät einer echten Fläche
// (Gitter oder Drucker), damit die Breite genau die ist, die dort gezeichnet würde.
#pragma once

#include <algorithm>
#include <climits>

#include "zeichnen/leinwand.h"

class Ausmass : public Leinwand {
  public:
    // innen misst die Texte; seine Schrift wird nur für die Dauer der Messung verstellt.
    explicit Ausmass(Leinwand& innen);
    ~Ausmass() override;

    // Die rechte Kante von allem, was seit dem Anlegen (oder Zuruecksetzen) gezeichnet
    // wurde; INT_MIN, wenn nichts.
    int Rechts() const { return rechts_; }
    void Zuruecksetzen() { rechts_ = INT_MIN; }
    // Texte, die genau bei dieser x-Lage beginnen, zählen nicht (Kopf und Nummer des Drucks).
    int ohneTexteBeiX = INT_MIN;

    void TextOut(int x, int y, const std::string& text) override;
    Textgroesse TextGroesse(const std::string& text) override { return innen_.TextGroesse(text); }
    void MoveTo(int x, int y) override { (void)y, stiftx_ = x; }
    void LineTo(int x, int y) override;
    void Polyline(const std::vector<Punkt>& punkte) override;
    void Ellipse(int x1, int y1, int x2, int y2) override;
    void Arc(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4) override;
    void Rectangle(int x1, int y1, int x2, int y2) override;
    void FillRect(int x1, int y1, int x2, int y2) override;

    void SetzeStiftfarbe(Farbe f) override { stift_ = f; }
    Farbe Stiftfarbe() const override { return stift_; }
    void SetzeStiftbreite(int b) override { stiftbreite_ = b; }
    int Stiftbreite() const override { return stiftbreite_; }
    void SetzeStiftart(Stiftart a) override { stiftart_ = a; }
    Stiftart StiftartJetzt() const override { return stiftart_; }
    void SetzePinselfarbe(Farbe f) override { pinsel_ = f; }
    Farbe Pinselfarbe() const override { return pinsel_; }

    void SetzeSchriftname(const std::string& n) override { innen_.SetzeSchriftname(n); }
    std::string Schriftname() const override { return innen_.Schriftname(); }
    void SetzeSchriftgroesse(int p) override { innen_.SetzeSchriftgroesse(p); }
    int Schriftgroesse() const override { return innen_.Schriftgroesse(); }
    void SetzeSchriftstil(int s) override { innen_.SetzeSchriftstil(s); }
    int SchriftstilJetzt() const override { return innen_.SchriftstilJetzt(); }
    void SetzeSchriftfarbe(Farbe f) override { schriftfarbe_ = f; }
    Farbe Schriftfarbe() const override { return schriftfarbe_; }

    int Seitenbreite() const override { return innen_.Seitenbreite(); }
    int Seitenhoehe() const override { return innen_.Seitenhoehe(); }

  private:
    void Bis(int x) { rechts_ = std::max(rechts_, x); }

    Leinwand& innen_;
    std::string name_;
    int groesse_, stil_;
    int rechts_ = INT_MIN;
    int stiftx_ = 0;
    Farbe stift_ = farben::Schwarz, pinsel_ = farben::Weiss, schriftfarbe_ = farben::Schwarz;
    int stiftbreite_ = 1;
    Stiftart stiftart_ = Stiftart::durchgezogen;
};
