// Eine Zeichenfläche ohne Bildschirm, die jeden Befehl mitschreibt. Jedes Zeichen
// ist gleich breit und hoch: so lassen sich die Lagen eines Layouts von Hand
// nachrechnen und in Tests genau prüfen.
#pragma once

#include <string>
#include <vector>

#include "zeichnen/leinwand.h"

struct Zeichenbefehl {
    enum Art {
        text,
        linie,
        ellipse,
        bogen,
        rechteck,
        flaeche,
        neue_seite,
        ausschnitt,
        ausschnitt_ende
    };
    Art art = text;
    // Text: (x1, y1); Linie: von (x1, y1) nach (x2, y2); Ellipse, Rechteck, Fläche:
    // die Ecken; Bogen: die Ecken und die Richtungspunkte (x3, y3), (x4, y4); Ausschnitt:
    // die Ecken des Rechtecks, auf das alles bis zum nächsten ausschnitt_ende beschränkt ist.
    int x1 = 0, y1 = 0, x2 = 0, y2 = 0, x3 = 0, y3 = 0, x4 = 0, y4 = 0;
    std::string inhalt;
    Farbe stift, pinsel;
    Stiftart stiftart = Stiftart::durchgezogen;
    int stiftbreite = 1;
    int schriftgroesse = 0;
    int schriftstil = 0; // Bitmaske wie Schriftstil
    int seite = 0;       // wie viele Seitenwechsel vorher kamen
    // Die Verkleinerung, unter der der Befehl kam (1: keine). Die Koordinaten sind schon
    // verkleinert; ein Text ist auf der Fläche so viel kleiner als seine Zeichenmaße.
    double massstab = 1.0;
};

class Aufzeichnung : public LeinwandMitZustand {
  public:
    // Feste Maße jedes Zeichens (UTF-8-Zeichen, nicht Bytes), unabhängig von der Schrift.
    int zeichenbreite = 8;
    int zeichenhoehe = 16;
    int seitenbreite = DruckseiteBreite;
    int seitenhoehe = DruckseiteHoehe;
    std::vector<Zeichenbefehl> befehle;

    Aufzeichnung() = default;
    Aufzeichnung(int breite, int hoehe) : seitenbreite(breite), seitenhoehe(hoehe) {}

    // Auswahl aus den Befehlen.
    std::vector<Zeichenbefehl> Alle(Zeichenbefehl::Art art) const;
    // Der erste Text mit genau diesem Inhalt; nullptr, wenn es keinen gibt.
    const Zeichenbefehl* Text(const std::string& inhalt) const;
    int Seiten() const { return seite_; }
    void Leere() { befehle.clear(); }

    void TextOut(int x, int y, const std::string& text) override;
    Textgroesse TextGroesse(const std::string& text) override;
    void MoveTo(int x, int y) override;
    void LineTo(int x, int y) override;
    void Polyline(const std::vector<Punkt>& punkte) override;
    void Ellipse(int x1, int y1, int x2, int y2) override;
    void Arc(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4) override;
    void Rectangle(int x1, int y1, int x2, int y2) override;
    void FillRect(int x1, int y1, int x2, int y2) override;

    void SetzeSchriftname(const std::string& n) override { schriftname_ = n; }
    std::string Schriftname() const override { return schriftname_; }
    void SetzeSchriftgroesse(int p) override { schriftgroesse_ = p; }
    int Schriftgroesse() const override { return schriftgroesse_; }
    void SetzeSchriftstil(int s) override { schriftstil_ = s; }
    int SchriftstilJetzt() const override { return schriftstil_; }
    int Seitenbreite() const override { return seitenbreite; }
    int Seitenhoehe() const override { return seitenhoehe; }
    void SetzeAusschnitt(int x1, int y1, int x2, int y2) override;
    void AusschnittAufheben() override;
    void NeueSeite() override;
    void SetzeVerkleinerung(int ankerx, int ankery, double faktor) override;
    void VerkleinerungAufheben() override { faktor_ = 1.0; }

  private:
    Zeichenbefehl Neu(Zeichenbefehl::Art art) const;
    // Ein Punkt, wie er unter der Verkleinerung auf der Fläche steht.
    int X(int x) const;
    int Y(int y) const;

    int x_ = 0, y_ = 0;
    std::string schriftname_ = "Arial";
    int schriftgroesse_ = 10;
    int schriftstil_ = ss_normal;
    int seite_ = 0;
    int ankerx_ = 0, ankery_ = 0;
    double faktor_ = 1.0;
};
