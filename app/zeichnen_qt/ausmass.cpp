// Die messende Fläche: zählt nur die rechte Kante mit.
#include "app/zeichnen_qt/ausmass.h"

// Takes drawing calls without painting and passes their right-hand x values to Bis; innen_ still
// supplies the text widths. Its font name, size and style are remembered here and put back by the
// destructor, so innen_ must outlive this object.
Ausmass::Ausmass(Leinwand& innen)
    : innen_(innen), name_(innen.Schriftname()), groesse_(innen.Schriftgroesse()),
      stil_(innen.SchriftstilJetzt()) {}

Ausmass::~Ausmass() {
    innen_.SetzeSchriftname(name_);
    innen_.SetzeSchriftgroesse(groesse_);
    innen_.SetzeSchriftstil(stil_);
}

void Ausmass::TextOut(int x, int y, const std::string& text) {
    (void)y;
    if (x == ohneTexteBeiX) return;
    Bis(x + innen_.TextBreite(text));
}

void Ausmass::LineTo(int x, int y) {
    (void)y;
    // The start counts too: a line from 80 back to 30 reaches 80.
    Bis(std::max(stiftx_, x));
    stiftx_ = x;
}

void Ausmass::Polyline(const std::vector<Punkt>& punkte) {
    for (const Punkt& p : punkte) Bis(p.x);
    if (!punkte.empty()) stiftx_ = punkte.back().x;
}

void Ausmass::Ellipse(int x1, int, int x2, int) {
    Bis(std::max(x1, x2));
}

void Ausmass::Arc(int x1, int, int x2, int, int, int, int, int) {
    Bis(std::max(x1, x2));
}

void Ausmass::Rectangle(int x1, int, int x2, int) {
    Bis(std::max(x1, x2));
}

void Ausmass::FillRect(int x1, int, int x2, int) {
    Bis(std::max(x1, x2));
}
