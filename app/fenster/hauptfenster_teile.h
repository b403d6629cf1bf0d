// Was Gitter und Antwortfelder des Hauptfensters gemeinsam brauchen: das Layout der Fläche
// und eine Leinwand zum Messen. Nur für hauptsache.cpp, blattgitter.cpp und antwortfelder.cpp.
#pragma once

#include <QImage>
#include <QPainter>
#include <QRect>
#include <QWidget>

#include "app/zeichnen_qt/qtleinwand.h"

namespace hauptfenster {

inline Farbe AlsFarbe(const QColor& c) {
    return Farbe{static_cast<std::uint8_t>(c.red()), static_cast<std::uint8_t>(c.green()),
                 static_cast<std::uint8_t>(c.blue())};
}

// Eine Leinwand mit der Schrift und Auflösung eines Fensters, aber ohne Bildschirm:
// zum Messen und um die Felder zu legen, ohne auf das nächste Malen zu warten.
template <class F> void MitMessleinwand(const QWidget* w, const QFont& schrift, F tu) {
    QImage bild(1, 1, QImage::Format_RGB32);
    const int dpi = w->logicalDpiX() > 0 ? w->logicalDpiX() : 96;
    bild.setDotsPerMeterX(qRound(dpi / 0.0254));
    bild.setDotsPerMeterY(qRound((w->logicalDpiY() > 0 ? w->logicalDpiY() : 96) / 0.0254));
    QPainter p(&bild);
    p.setFont(schrift);
    QtLeinwand l(p);
    tu(l);
}

inline Rechteck AlsRechteck(const QRect& r) {
    return Rechteck{r.left(), r.top(), r.left() + r.width(), r.top() + r.height()};
}

// Das Layout des Hauptfensters: das Gitter in einem Rahmen, darunter eine Zeile mit dem
// Countdown-Balken links, "Fertig!" in der Mitte und "Summe:" mit den Punkten rechts.
constexpr int MinBreite = 480, MinHoehe = 260; // die Fläche unter dem Menü
constexpr int ZeileUnterRahmen = 32;           // so viel Höhe bleibt unter dem Rahmen
constexpr int GitterImRahmen = 3;              // Abstand des Gitters zum Rahmen, ringsum
constexpr int BalkenVonUnten = 24, BalkenHoehe = 16;
constexpr int FertigMindestbreite = 60, FertigHoehe = 25, FertigUeberBalken = 3;
constexpr int FertigInnenrand = 16; // Platz links und rechts der Beschriftung zusammen
constexpr int SummeVonRechts = 150, SummeMindestbreite = 65, SummeHoehe = 24;
constexpr int SummeInnenrand = 2;
constexpr int PunkteAbstand = 2, PunkteBreite = 80, PunkteHoehe = 20;
// Zwischen Balken und "Fertig!" und zwischen "Fertig!" und "Summe:" bleibt so viel frei,
// wenn das Fenster seine Mindestbreite hat.
constexpr int LueckeVorFertig = 1, LueckeNachFertig = 6;

} // namespace hauptfenster
