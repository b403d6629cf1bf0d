// Die messende Fläche: zählt nur die rechte Kante mit.
#include "zeichnen/ausmass.h"

#include <cmath>

// Drawing calls widen a running right, top and bottom extent, with Bis and BisY applying the
// current reduction first. Font settings and text measuring go straight to innen_, so the
// constructor saves its font name, size and style and the destructor puts them back; innen_ must
// therefore outlive this object.
Ausmass::Ausmass(Leinwand& innen)
    : innen_(innen), name_(innen.Schriftname()), groesse_(innen.Schriftgroesse()),
      stil_(innen.SchriftstilJetzt()) {}

Ausmass::~Ausmass() {
    innen_.SetzeSchriftname(name_);
    innen_.SetzeSchriftgroesse(groesse_);
    innen_.SetzeSchriftstil(stil_);
}

void Ausmass::TextOut(int x, int y, const std::string& text) {
    if (x == ohneTexteBeiX) return;
    const Textgroesse g = innen_.TextGroesse(text);
    Bis(x + g.cx);
    BisY(y);
    BisY(y + g.cy);
}

void Ausmass::LineTo(int x, int y) {
    // The start point is counted here because MoveTo alone leaves the extent unchanged.
    Bis(std::max(stiftx_, x));
    BisY(stifty_);
    BisY(y);
    stiftx_ = x;
    stifty_ = y;
}

void Ausmass::Polyline(const std::vector<Punkt>& punkte) {
    for (const Punkt& p : punkte) Bis(p.x), BisY(p.y);
    if (!punkte.empty()) stiftx_ = punkte.back().x, stifty_ = punkte.back().y;
}

void Ausmass::Ellipse(int x1, int y1, int x2, int y2) {
    Bis(std::max(x1, x2));
    BisY(y1), BisY(y2);
}

void Ausmass::Arc(int x1, int y1, int x2, int y2, int, int, int, int) {
    Bis(std::max(x1, x2));
    BisY(y1), BisY(y2);
}

void Ausmass::Rectangle(int x1, int y1, int x2, int y2) {
    Bis(std::max(x1, x2));
    BisY(y1), BisY(y2);
}

void Ausmass::FillRect(int x1, int y1, int x2, int y2) {
    Bis(std::max(x1, x2));
    BisY(y1), BisY(y2);
}

void Ausmass::Bis(int x) {
    if (faktor_ != 1.0) x = ankerx_ + int(std::lround((x - ankerx_) * faktor_));
    rechts_ = std::max(rechts_, x);
}

void Ausmass::BisY(int y) {
    if (faktor_ != 1.0) y = ankery_ + int(std::lround((y - ankery_) * faktor_));
    // The first y sets both edges, since oben_ starts at INT_MAX and unten_ at INT_MIN.
    oben_ = std::min(oben_, y);
    unten_ = std::max(unten_, y);
}
