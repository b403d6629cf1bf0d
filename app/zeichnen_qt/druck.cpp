// Druck eines Blatts: die Fragen über ZeichneFrage im Druckmodus, die Lösungen
// über ZeichneLoesung. Lage auf der Seite, Kopf und Seitenwechsel der Fragen
// bestimmt der Satz selbst; hier steht nur die Reihenfolge des Auftrags.
#include "app/zeichnen_qt/druck.h"

#include <QGuiApplication>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QScreen>
#include <algorithm>
#include <climits>
#include <cmath>
#include <memory>

#include "app/zeichnen_qt/ausmass.h"
#include "app/zeichnen_qt/qtleinwand.h"
#include "fragen/antwortfeld.h"

int BreitesteDruckfrage(Leinwand& l, const TFragen& fragen, int anzahl) {
    // Jede Frage wird als erste eines Auftrags gemessen: dann steht sie bei x0 = 80, und
    // Kopf und Nummer (beide bei 40) zählen nicht mit.
    auto kopie = std::make_unique<TFragen>();
    EinfachesAntwortfeld feld1, feld2;
    Zeichenlage lage;
    const int faktorx = std::max(1, l.Seitenbreite() / 800);
    int breiteste = 0;
    for (int i = 1; i <= std::clamp(anzahl, 0, MaxFragen); ++i) {
        (*kopie)[1] = fragen[i];
        (*kopie)[1].edit1 = &feld1;
        (*kopie)[1].edit2 = &feld2;
        Ausmass mass(l);
        mass.ohneTexteBeiX = 40 * faktorx;
        lage.druckseite = 0;
        ZeichneFrage(mass, lage, Rechteck{}, *kopie, 1, true);
        if (mass.Rechts() != INT_MIN) breiteste = std::max(breiteste, mass.Rechts() - 80 * faktorx);
    }
    return breiteste;
}

int PasseDruckschriftAn(Leinwand& l, const TFragen& fragen, int anzahl) {
    // Jede Spalte reicht von x0 bis vor die Nummern der rechten Spalte (bzw. bis zum
    // Seitenrand): 340 logische Einheiten, davon 10 Luft.
    const int platz = 330 * std::max(1, l.Seitenbreite() / 800);
    const int anfang = l.Schriftgroesse();
    int breite = BreitesteDruckfrage(l, fragen, anzahl);
    while (breite > platz && l.Schriftgroesse() > KleinsteDruckschrift) {
        l.SetzeSchriftgroesse(l.Schriftgroesse() - 1);
        const int neu = BreitesteDruckfrage(l, fragen, anzahl);
        // Eine Fläche, deren Texte mit der Schrift nicht schmaler werden, bleibt, wie sie war.
        if (neu >= breite) {
            l.SetzeSchriftgroesse(anfang);
            break;
        }
        breite = neu;
    }
    return l.Schriftgroesse();
}

void DruckeBlatt(Leinwand& l, Zeichenlage& lage, const TFragen& fragen, int anzahl,
                 const std::string& betriebname) {
    anzahl = std::clamp(anzahl, 0, MaxFragen);
    // Eine Frage, die breiter ist als ihre Spalte, liefe in die rechte Spalte oder über den
    // Seitenrand, und ihre Felder gingen verloren: lieber das ganze Blatt etwas kleiner.
    PasseDruckschriftAn(l, fragen, anzahl);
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
