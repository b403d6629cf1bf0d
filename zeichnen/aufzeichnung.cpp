// Die mitschreibende Zeichenfläche: Grundlage der Lageprüfungen und des Drucks
// ohne Drucker.
#include "zeichnen/aufzeichnung.h"

#include <cmath>

// Drawing calls become Zeichenbefehl records, appended to befehle in call order. Neu stamps a
// record with the pen, brush, font size and style, page and scale in force at that moment, and the
// drawing method adds coordinates passed through X and Y. State must therefore be set before the
// call it should affect; later changes leave existing records untouched. Alle and Text search the
// list afterwards.
std::vector<Zeichenbefehl> Aufzeichnung::Alle(Zeichenbefehl::Art art) const {
    std::vector<Zeichenbefehl> aus;
    for (const auto& b : befehle)
        if (b.art == art) aus.push_back(b);
    return aus;
}

// The result points into befehle, so a further drawing call or Leere can invalidate it.
const Zeichenbefehl* Aufzeichnung::Text(const std::string& inhalt) const {
    for (const auto& b : befehle)
        if (b.art == Zeichenbefehl::text && b.inhalt == inhalt) return &b;
    return nullptr;
}

Zeichenbefehl Aufzeichnung::Neu(Zeichenbefehl::Art art) const {
    Zeichenbefehl b;
    b.art = art;
    b.stift = Stiftfarbe();
    b.pinsel = Pinselfarbe();
    b.stiftart = StiftartJetzt();
    b.stiftbreite = Stiftbreite();
    b.schriftgroesse = schriftgroesse_;
    b.schriftstil = schriftstil_;
    b.seite = seite_;
    b.massstab = faktor_;
    return b;
}

void Aufzeichnung::SetzeVerkleinerung(int ankerx, int ankery, double faktor) {
    ankerx_ = ankerx;
    ankery_ = ankery;
    faktor_ = faktor;
}

// Ohne Verkleinerung bleibt jede Koordinate genau, wie der Satz sie ausrechnet.
int Aufzeichnung::X(int x) const {
    // Only the distance from the anchor is scaled, so the anchor itself stays put: with anchor 100
    // and factor 0.5, x = 141 gives 100 + lround(20.5) = 121.
    return faktor_ == 1.0 ? x : ankerx_ + int(std::lround((x - ankerx_) * faktor_));
}
int Aufzeichnung::Y(int y) const {
    return faktor_ == 1.0 ? y : ankery_ + int(std::lround((y - ankery_) * faktor_));
}

void Aufzeichnung::TextOut(int x, int y, const std::string& text) {
    Zeichenbefehl b = Neu(Zeichenbefehl::text);
    b.x1 = X(x);
    b.y1 = Y(y);
    b.inhalt = text;
    befehle.push_back(b);
}

Textgroesse Aufzeichnung::TextGroesse(const std::string& text) {
    int n = 0;
    // UTF-8 continuation bytes (10xxxxxx) are skipped: "für" has four bytes but counts as three,
    // 24 wide at the default 8.
    for (unsigned char c : text)
        if ((c & 0xC0) != 0x80) ++n;
    return {n * zeichenbreite, zeichenhoehe};
}

void Aufzeichnung::MoveTo(int x, int y) {
    x_ = x;
    y_ = y;
}

void Aufzeichnung::LineTo(int x, int y) {
    Zeichenbefehl b = Neu(Zeichenbefehl::linie);
    b.x1 = X(x_);
    b.y1 = Y(y_);
    b.x2 = X(x);
    b.y2 = Y(y);
    befehle.push_back(b);
    // The pen position stays unscaled; storing X(x) here would scale the start of the next line
    // twice.
    x_ = x;
    y_ = y;
}

void Aufzeichnung::Polyline(const std::vector<Punkt>& punkte) {
    if (punkte.empty()) return;
    MoveTo(punkte[0].x, punkte[0].y);
    // n points give n - 1 line records; a single point only moves the pen.
    for (std::size_t k = 1; k < punkte.size(); ++k) LineTo(punkte[k].x, punkte[k].y);
}

void Aufzeichnung::Ellipse(int x1, int y1, int x2, int y2) {
    Zeichenbefehl b = Neu(Zeichenbefehl::ellipse);
    b.x1 = X(x1), b.y1 = Y(y1), b.x2 = X(x2), b.y2 = Y(y2);
    befehle.push_back(b);
}

void Aufzeichnung::Arc(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4) {
    Zeichenbefehl b = Neu(Zeichenbefehl::bogen);
    b.x1 = X(x1), b.y1 = Y(y1), b.x2 = X(x2), b.y2 = Y(y2);
    b.x3 = X(x3), b.y3 = Y(y3), b.x4 = X(x4), b.y4 = Y(y4);
    befehle.push_back(b);
}

void Aufzeichnung::Rectangle(int x1, int y1, int x2, int y2) {
    Zeichenbefehl b = Neu(Zeichenbefehl::rechteck);
    b.x1 = X(x1), b.y1 = Y(y1), b.x2 = X(x2), b.y2 = Y(y2);
    befehle.push_back(b);
}

void Aufzeichnung::FillRect(int x1, int y1, int x2, int y2) {
    Zeichenbefehl b = Neu(Zeichenbefehl::flaeche);
    b.x1 = X(x1), b.y1 = Y(y1), b.x2 = X(x2), b.y2 = Y(y2);
    befehle.push_back(b);
}

void Aufzeichnung::SetzeAusschnitt(int x1, int y1, int x2, int y2) {
    Zeichenbefehl b = Neu(Zeichenbefehl::ausschnitt);
    b.x1 = X(x1), b.y1 = Y(y1), b.x2 = X(x2), b.y2 = Y(y2);
    befehle.push_back(b);
}

void Aufzeichnung::AusschnittAufheben() {
    befehle.push_back(Neu(Zeichenbefehl::ausschnitt_ende));
}

void Aufzeichnung::NeueSeite() {
    befehle.push_back(Neu(Zeichenbefehl::neue_seite));
    // Raised after recording, so the page break still carries the number of the page it ends.
    ++seite_;
}
