// Druck eines Blatts: die Fragen über ZeichneFrage im Druckmodus, die Lösungen
// über ZeichneLoesung. Lage auf der Seite, Kopf und Seitenwechsel der Fragen
// bestimmt der Satz selbst; hier steht nur die Reihenfolge des Auftrags.
#include "app/zeichnen_qt/druck.h"

#include <QGuiApplication>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QScreen>
#include <algorithm>
#include <cmath>

#include "app/zeichnen_qt/qtleinwand.h"

void DruckeBlatt(Leinwand& l, Zeichenlage& lage, const TFragen& fragen, int anzahl,
                 const std::string& betriebname) {
    anzahl = std::clamp(anzahl, 0, MaxFragen);
    // Die Lage jeder Frage wird aus den Höhen der früheren neu gerechnet; damit jede
    // Seite genau einmal beginnt, muss der Zähler am Anfang des Auftrags auf 0 stehen.
    lage.druckseite = 0;
    // Das Rechteck zählt nur auf dem Bildschirm; der Druck legt die Lage selbst fest.
    const Rechteck egal{};
    for (int i = 1; i <= anzahl; ++i) ZeichneFrage(l, lage, egal, fragen, i, true, betriebname);
    l.NeueSeite();
    l.SetzeSchriftname(LoesungsSchrift);
    l.SetzeSchriftgroesse(LoesungsSchriftgroesse);
    l.SetzeSchriftfarbe(farben::Schwarz);
    l.SetzeSchriftstil(ss_normal);
    for (int i = 1; i <= anzahl; ++i) ZeichneLoesung(l, lage, egal, fragen[i], i, true);
}

bool DruckeBlatt(QPagedPaintDevice& geraet, const TFragen& fragen, int anzahl,
                 const std::string& betriebname, const QFont& fragenschrift, Zeichenlage& lage) {
    QPainter painter;
    if (!painter.begin(&geraet)) return false;
    // Eine Schrift in Pixeln wäre auf dem Drucker mit seinen 1200 dpi winzig; sie wird
    // in die Punktgröße umgerechnet, die sie auf dem Bildschirm hat.
    QFont schrift = fragenschrift;
    if (schrift.pointSize() <= 0 && schrift.pixelSize() > 0) {
        const QScreen* bildschirm = QGuiApplication::primaryScreen();
        const double dpi = bildschirm ? bildschirm->logicalDotsPerInchY() : 96.0;
        schrift.setPointSize(std::max(1, int(std::lround(schrift.pixelSize() * 72.0 / dpi))));
    }
    painter.setFont(schrift);
    {
        QtLeinwand leinwand(painter);
        DruckeBlatt(leinwand, lage, fragen, anzahl, betriebname);
    }
    return painter.end();
}
