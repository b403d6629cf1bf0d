// Eine Fläche, die nichts zeichnet, sondern nur mitzählt, wie weit nach rechts, oben
// und unten eine Frage reicht. Gemessen wird mit der Schrift und dem Gerät einer echten Fläche
// (Gitter oder Drucker), damit die Breite genau die ist, die dort gezeichnet würde.
#pragma once

#include <algorithm>
#include <climits>

#include "zeichnen/leinwand.h"

class Ausmass : public LeinwandMitZustand {
  public:
    // innen misst die Texte; seine Schrift wird nur für die Dauer der Messung verstellt.
    explicit Ausmass(Leinwand& innen);
    ~Ausmass() override;

    // Die rechte Kante von allem, was seit dem Anlegen (oder Zuruecksetzen) gezeichnet
    // wurde; INT_MIN, wenn nichts.
    int Rechts() const { return rechts_; }
    // Die obere und untere Kante (INT_MAX bzw. INT_MIN, wenn nichts gezeichnet wurde).
    int Oben() const { return oben_; }
    int Unten() const { return unten_; }
    void Zuruecksetzen() {
        rechts_ = unten_ = INT_MIN;
        oben_ = INT_MAX;
    }
    // Texte, die genau bei dieser x-Lage beginnen, zählen nicht (Kopf und Nummer des Drucks).
    int ohneTexteBeiX = INT_MIN;

    void TextOut(int x, int y, const std::string& text) override;
    Textgroesse TextGroesse(const std::string& text) override { return innen_.TextGroesse(text); }
    void MoveTo(int x, int y) override { stiftx_ = x, stifty_ = y; }
    void LineTo(int x, int y) override;
    void Polyline(const std::vector<Punkt>& punkte) override;
    void Ellipse(int x1, int y1, int x2, int y2) override;
    void Arc(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4) override;
    void Rectangle(int x1, int y1, int x2, int y2) override;
    void FillRect(int x1, int y1, int x2, int y2) override;

    void SetzeSchriftname(const std::string& n) override { innen_.SetzeSchriftname(n); }
    std::string Schriftname() const override { return innen_.Schriftname(); }
    void SetzeSchriftgroesse(int p) override { innen_.SetzeSchriftgroesse(p); }
    int Schriftgroesse() const override { return innen_.Schriftgroesse(); }
    void SetzeSchriftstil(int s) override { innen_.SetzeSchriftstil(s); }
    int SchriftstilJetzt() const override { return innen_.SchriftstilJetzt(); }

    int Seitenbreite() const override { return innen_.Seitenbreite(); }
    int Seitenhoehe() const override { return innen_.Seitenhoehe(); }

    void SetzeVerkleinerung(int ankerx, int ankery, double faktor) override {
        ankerx_ = ankerx;
        ankery_ = ankery;
        faktor_ = faktor;
    }
    void VerkleinerungAufheben() override { faktor_ = 1.0; }

  private:
    // Die rechte Kante, wie sie nach einer Verkleinerung auf der Fläche steht.
    void Bis(int x);
    void BisY(int y);

    Leinwand& innen_;
    std::string name_;
    int groesse_, stil_;
    int rechts_ = INT_MIN;
    int oben_ = INT_MAX, unten_ = INT_MIN;
    int stiftx_ = 0, stifty_ = 0;
    int ankerx_ = 0, ankery_ = 0;
    double faktor_ = 1.0;
};
