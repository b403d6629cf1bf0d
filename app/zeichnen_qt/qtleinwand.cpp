// QtLeinwand: die Zeichenbefehle des Satzes auf einem QPainter.
#include "app/zeichnen_qt/qtleinwand.h"

QtLeinwand::QtLeinwand(QPainter& painter) : painter_(painter), schrift_(painter.font()) {}
void QtLeinwand::TextOut(int, int, const std::string&) {}
Textgroesse QtLeinwand::TextGroesse(const std::string&) {
    return {};
}
void QtLeinwand::MoveTo(int x, int y) {
    stiftx_ = x;
    stifty_ = y;
}
void QtLeinwand::LineTo(int x, int y) {
    stiftx_ = x;
    stifty_ = y;
}
void QtLeinwand::Polyline(const std::vector<Punkt>&) {}
void QtLeinwand::Ellipse(int, int, int, int) {}
void QtLeinwand::Arc(int, int, int, int, int, int, int, int) {}
void QtLeinwand::Rectangle(int, int, int, int) {}
void QtLeinwand::FillRect(int, int, int, int) {}
void QtLeinwand::SetzeStiftfarbe(Farbe f) {
    stiftfarbe_ = f;
}
void QtLeinwand::SetzeStiftbreite(int b) {
    stiftbreite_ = b;
}
void QtLeinwand::SetzeStiftart(Stiftart a) {
    stiftart_ = a;
}
void QtLeinwand::SetzeSchriftname(const std::string&) {}
std::string QtLeinwand::Schriftname() const {
    return {};
}
void QtLeinwand::SetzeSchriftgroesse(int) {}
int QtLeinwand::Schriftgroesse() const {
    return 0;
}
void QtLeinwand::SetzeSchriftstil(int s) {
    schriftstil_ = s;
}
int QtLeinwand::Seitenbreite() const {
    return 0;
}
int QtLeinwand::Seitenhoehe() const {
    return 0;
}
void QtLeinwand::NeueSeite() {}
void QtLeinwand::StiftSetzen() {}
