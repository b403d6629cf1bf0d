// QtLeinwand: die Zeichenbefehle des Satzes auf einem QPainter. Rechtecke und
// Ellipsen schließen die rechte und untere Kante aus, damit jede Kante das Pixel
// trifft, das die Layouts ausrechnen. Text steht deckend auf der Pinselfarbe, damit
// eine Beschriftung auf Gitter und Achsen lesbar bleibt. Zelle, Bild und Druck
// zeichnen so gleich, jedes in seinem eigenen Maßstab.
#include "app/zeichnen_qt/qtleinwand.h"

#include <QFontMetrics>
#include <QPagedPaintDevice>
#include <QPaintDevice>
#include <QPen>
#include <QPolygon>
#include <algorithm>
#include <cmath>
#include <numbers>
#include <unordered_map>

#include "app/zeichnen_qt/schriftgroesse.h"

// Was eine Schrift auf einem Gerät misst: Höhe, Oberlänge und die Breite jedes Texts, der
// schon einmal gemessen wurde. Der Satz misst jeden Text, ehe er ihn setzt, und das Gitter
// setzt bei jedem Neuzeichnen dieselben Texte: so formt Qt einen Text nur noch zum Malen.
struct TSchriftmasse {
    int hoehe = 0, oberlaenge = 0;
    std::unordered_map<QString, int> breiten;
};

namespace {

QColor AlsQColor(Farbe f) {
    return QColor(f.r, f.g, f.b);
}
QString AlsQString(const std::string& s) {
    return QString::fromUtf8(s.data(), qsizetype(s.size()));
}

// Je Schrift (QFont::key) und Auflösung des Geräts; die Knoten bleiben an ihrem Platz, ein
// Zeiger auf ihre Maße gilt also, solange das Programm läuft.
TSchriftmasse& SchriftmasseVon(const QFont& schrift, QPaintDevice* geraet) {
    static std::unordered_map<QString, TSchriftmasse> alle;
    QString schluessel = schrift.key();
    if (geraet)
        schluessel += QLatin1Char('|') + QString::number(geraet->logicalDpiX()) + QLatin1Char('|') +
                      QString::number(geraet->logicalDpiY());
    auto [eintrag, neu] = alle.try_emplace(std::move(schluessel));
    if (neu) {
        const QFontMetrics m(schrift, geraet);
        eintrag->second.hoehe = m.height();
        eintrag->second.oberlaenge = m.ascent();
    }
    return eintrag->second;
}

// Richtung eines Punkts von der Mitte aus, in Grad gegen den Uhrzeigersinn (y nach oben).
double Winkel(double mx, double my, int x, int y) {
    return std::atan2(-(y - my), x - mx) * 180.0 / std::numbers::pi;
}

} // namespace

QtLeinwand::QtLeinwand(QPainter& painter) : painter_(painter), schrift_(painter.font()) {
    // Der Satz rechnet in Punkten (Hochzahlen drei Punkte kleiner); eine Schrift in
    // Pixeln wird dafür umgerechnet.
    if (painter_.device()) schrift_ = InPunkten(schrift_, painter_.device()->logicalDpiY());
    punkte_ = schrift_.pointSize();
    masse_ = nullptr;
    painter_.setFont(schrift_);
    StiftSetzen();
}

// Der Painter kann zwischen zwei Befehlen von anderen benutzt worden sein (das
// Gitter malt Kopf und Nachbarzellen mit demselben): Stift und Schrift werden darum
// vor jedem Zeichnen neu gesetzt.
void QtLeinwand::StiftSetzen() {
    QPen stift(AlsQColor(Stiftfarbe()));
    stift.setWidth(Stiftbreite());
    stift.setStyle(StiftartJetzt() == Stiftart::gepunktet ? Qt::DotLine : Qt::SolidLine);
    stift.setCapStyle(Qt::FlatCap);
    painter_.setPen(stift);
}

TSchriftmasse& QtLeinwand::Masse() {
    if (!masse_) masse_ = &SchriftmasseVon(schrift_, painter_.device());
    return *masse_;
}

int QtLeinwand::Breite(const QString& text) {
    TSchriftmasse& m = Masse();
    if (auto it = m.breiten.find(text); it != m.breiten.end()) return it->second;
    // Ein Gitter zeigt eine Handvoll Texte; so viele verschiedene sammelt nur ein sehr
    // langer Lauf, und dann beginnt die Sammlung von vorn.
    if (m.breiten.size() > 20000) m.breiten.clear();
    const int breite = QFontMetrics(schrift_, painter_.device()).horizontalAdvance(text);
    m.breiten.emplace(text, breite);
    return breite;
}

void QtLeinwand::TextOut(int x, int y, const std::string& text) {
    const QString t = AlsQString(text);
    const TSchriftmasse& m = Masse();
    painter_.fillRect(QRect(x, y, Breite(t), m.hoehe), AlsQColor(Pinselfarbe()));
    painter_.setFont(schrift_);
    painter_.setPen(AlsQColor(Schriftfarbe()));
    painter_.drawText(QPoint(x, y + m.oberlaenge), t);
    StiftSetzen();
}

Textgroesse QtLeinwand::TextGroesse(const std::string& text) {
    return {Breite(AlsQString(text)), Masse().hoehe};
}

void QtLeinwand::MoveTo(int x, int y) {
    stiftx_ = x;
    stifty_ = y;
}

void QtLeinwand::LineTo(int x, int y) {
    StiftSetzen();
    painter_.setBrush(Qt::NoBrush);
    painter_.drawLine(stiftx_, stifty_, x, y);
    stiftx_ = x;
    stifty_ = y;
}

void QtLeinwand::Polyline(const std::vector<Punkt>& punkte) {
    StiftSetzen();
    if (punkte.empty()) return;
    QPolygon zug;
    for (const Punkt& p : punkte) zug << QPoint(p.x, p.y);
    painter_.setBrush(Qt::NoBrush);
    painter_.drawPolyline(zug);
    stiftx_ = punkte.back().x;
    stifty_ = punkte.back().y;
}

void QtLeinwand::Ellipse(int x1, int y1, int x2, int y2) {
    StiftSetzen();
    painter_.setBrush(AlsQColor(Pinselfarbe()));
    painter_.drawEllipse(QRect(x1, y1, x2 - x1 - 1, y2 - y1 - 1));
}

void QtLeinwand::Arc(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4) {
    const double mx = (x1 + x2) / 2.0, my = (y1 + y2) / 2.0;
    const double anfang = Winkel(mx, my, x3, y3);
    double spanne = Winkel(mx, my, x4, y4) - anfang;
    while (spanne <= 0) spanne += 360.0;
    StiftSetzen();
    painter_.setBrush(Qt::NoBrush);
    painter_.drawArc(QRectF(x1, y1, x2 - x1 - 1, y2 - y1 - 1), int(std::lround(anfang * 16)),
                     int(std::lround(spanne * 16)));
}

void QtLeinwand::Rectangle(int x1, int y1, int x2, int y2) {
    StiftSetzen();
    painter_.setBrush(AlsQColor(Pinselfarbe()));
    painter_.drawRect(QRect(x1, y1, x2 - x1 - 1, y2 - y1 - 1));
}

void QtLeinwand::FillRect(int x1, int y1, int x2, int y2) {
    painter_.fillRect(QRect(x1, y1, x2 - x1, y2 - y1), AlsQColor(Pinselfarbe()));
}

void QtLeinwand::SetzeSchriftname(const std::string& name) {
    schrift_.setFamily(AlsQString(name));
    masse_ = nullptr;
    painter_.setFont(schrift_);
}

std::string QtLeinwand::Schriftname() const {
    return schrift_.family().toStdString();
}

void QtLeinwand::SetzeSchriftgroesse(int punkte) {
    // Eine Größe unter 1 Punkt kennt Qt nicht; die kleine Schrift der Hochzahlen
    // kann bei sehr kleiner Grundschrift dorthin fallen.
    punkte_ = std::max(1, punkte);
    if (schriftmassstab_ == 1.0)
        schrift_.setPointSize(punkte_);
    else
        schrift_.setPointSizeF(punkte_ * schriftmassstab_);
    masse_ = nullptr;
    painter_.setFont(schrift_);
}

int QtLeinwand::Schriftgroesse() const {
    return punkte_;
}

void QtLeinwand::SetzeSchriftmassstab(double massstab, int dehnung) {
    schriftmassstab_ = massstab > 0 ? massstab : 1.0;
    if (dehnung != 100 || schrift_.stretch() != QFont::AnyStretch)
        schrift_.setStretch(std::clamp(dehnung, 1, 4000));
    SetzeSchriftgroesse(punkte_);
}

void QtLeinwand::SetzeSchriftstil(int stil) {
    schriftstil_ = stil;
    schrift_.setBold(stil & ss_fett);
    schrift_.setItalic(stil & ss_kursiv);
    schrift_.setUnderline(stil & ss_unterstrichen);
    schrift_.setStrikeOut(stil & ss_durchgestrichen);
    masse_ = nullptr;
    painter_.setFont(schrift_);
}

int QtLeinwand::Seitenbreite() const {
    return painter_.device() ? painter_.device()->width() : 0;
}
int QtLeinwand::Seitenhoehe() const {
    return painter_.device() ? painter_.device()->height() : 0;
}

QtLeinwand::~QtLeinwand() {
    while (ausschnitte_ > 0) AusschnittAufheben();
    VerkleinerungAufheben();
}

void QtLeinwand::SetzeVerkleinerung(int ankerx, int ankery, double faktor) {
    VerkleinerungAufheben();
    painter_.save();
    verkleinert_ = true;
    painter_.translate(ankerx, ankery);
    painter_.scale(faktor, faktor);
    painter_.translate(-ankerx, -ankery);
}

void QtLeinwand::VerkleinerungAufheben() {
    if (!verkleinert_) return;
    verkleinert_ = false;
    painter_.restore();
}

void QtLeinwand::SetzeAusschnitt(int x1, int y1, int x2, int y2) {
    painter_.save();
    ++ausschnitte_;
    const QRect r(x1, y1, std::max(0, x2 - x1), std::max(0, y2 - y1));
    painter_.setClipRect(r, painter_.hasClipping() ? Qt::IntersectClip : Qt::ReplaceClip);
}

void QtLeinwand::AusschnittAufheben() {
    if (ausschnitte_ == 0) return;
    --ausschnitte_;
    painter_.restore();
}

void QtLeinwand::NeueSeite() {
    if (auto* seiten = dynamic_cast<QPagedPaintDevice*>(painter_.device())) seiten->newPage();
}
