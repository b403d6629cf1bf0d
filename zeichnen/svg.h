// Eine Zeichenfläche, die ein SVG-Bild schreibt: dieselben Befehle wie jede Fläche, als
// Elemente des Bilds. Gemessen wird mit einer anderen Fläche, wie beim Ausmaß: mit der
// mitschreibenden stehen alle Lagen genau wie in der Aufzeichnung, mit der Qt-Fläche so wie
// im Bild des Gitters. Ohne Qt.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "zeichnen/leinwand.h"

class SvgLeinwand : public LeinwandMitZustand {
  public:
    // messen misst die Texte; seine Schrift folgt der Schrift dieser Fläche und wird am
    // Ende zurückgestellt. breite und hoehe: das Bild in Pixeln.
    SvgLeinwand(Leinwand& messen, int breite, int hoehe);
    ~SvgLeinwand() override;

    // Abstand von der Oberkante eines Texts bis zu seiner Grundlinie in der jetzigen Schrift;
    // ohne Angabe vier Fünftel der Texthöhe (so viel hat eine übliche Schrift über der Linie).
    std::function<int()> oberlaenge;
    // Pixel je Punkt der Schrift: 96 dpi wie der Bildschirm.
    double pixelJePunkt = 96.0 / 72.0;
    // Die Größe der jetzigen Schrift in Pixeln, wie die messende Fläche sie wirklich setzt
    // (Qt rundet 10 Punkte bei 96 dpi auf 13 Pixel); ohne Angabe Punkte mal pixelJePunkt.
    std::function<double()> schriftpixel;
    // Die grünen Rechtecke der Antwortfelder weglassen: dort steht dann ein echtes
    // Eingabefeld (die Lücke der Lernplattform) über dem Bild.
    bool felderWeglassen = false;

    // Das ganze Bild als SVG-Dokument, mit XML-Kopf; noch offene Gruppen sind geschlossen.
    std::string Svg() const;
    // Dasselbe ohne XML-Kopf (zum Einbetten).
    std::string SvgOhneKopf() const;

    void TextOut(int x, int y, const std::string& text) override;
    Textgroesse TextGroesse(const std::string& text) override { return messen_.TextGroesse(text); }
    void MoveTo(int x, int y) override { stiftx_ = x, stifty_ = y; }
    void LineTo(int x, int y) override;
    void Polyline(const std::vector<Punkt>& punkte) override;
    void Ellipse(int x1, int y1, int x2, int y2) override;
    void Arc(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4) override;
    void Rectangle(int x1, int y1, int x2, int y2) override;
    void FillRect(int x1, int y1, int x2, int y2) override;

    void SetzeSchriftname(const std::string& n) override { messen_.SetzeSchriftname(n); }
    std::string Schriftname() const override { return messen_.Schriftname(); }
    void SetzeSchriftgroesse(int p) override { messen_.SetzeSchriftgroesse(p); }
    int Schriftgroesse() const override { return messen_.Schriftgroesse(); }
    void SetzeSchriftstil(int s) override { messen_.SetzeSchriftstil(s); }
    int SchriftstilJetzt() const override { return messen_.SchriftstilJetzt(); }

    int Seitenbreite() const override { return breite_; }
    int Seitenhoehe() const override { return hoehe_; }

    void SetzeAusschnitt(int x1, int y1, int x2, int y2) override;
    void AusschnittAufheben() override;
    void SetzeVerkleinerung(int ankerx, int ankery, double faktor) override;
    void VerkleinerungAufheben() override;

  private:
    // Striche liegen eine halbe Einheit versetzt in einer eigenen Gruppe: so deckt ein Strich
    // der Breite 1 genau die Pixelreihe, die der Satz meint, und die Zahlen im Bild bleiben
    // die des Satzes. Flächen und Texte stehen außerhalb dieser Gruppe.
    void Striche();
    void KeineStriche();
    std::string StiftAttribute() const;
    // Schließt Gruppen bis einschließlich der letzten der Art art.
    void Schliesse(char art);

    Leinwand& messen_;
    std::string name_;
    int groesse_, stil_;
    int breite_, hoehe_;
    std::string inhalt_;
    std::vector<char> gruppen_; // 'a' Ausschnitt, 'v' Verkleinerung
    bool inStrichen_ = false;
    int ausschnitte_ = 0;
    int stiftx_ = 0, stifty_ = 0;
};

// Ein Text für XML: &, <, >, " als Entitäten; Steuerzeichen, die XML nicht kennt, fallen weg.
std::string XmlText(const std::string& text);
