// Schriftgrößen zwischen Pixeln und Punkten. Der Satz rechnet in Punkten (Hochzahlen drei
// Punkte kleiner), die Einstellungsdatei speichert Punkte, und auf dem Drucker mit seinen
// 1200 dpi wäre eine Schrift in Bildschirmpixeln winzig: eine Schrift in Pixeln wird darum
// an jeder dieser Stellen mit derselben Funktion in Punkte umgerechnet.
#pragma once

#include <QFont>
#include <algorithm>
#include <cmath>

#include "daten/einstellungen.h"

// Pixel bei dpi Punkten je Zoll in ganze Punkte, zur nächsten Zahl gerundet (wenigstens 1):
// so bleibt die Entwurfsschrift des Gitters, 13 Pixel bei 96 dpi, die 10 Punkte, die der
// Schrifttext der Einstellungen für sie nennt. Ohne brauchbare Auflösung gelten 96 dpi.
inline int PunkteAusPixeln(int pixel, double dpi) {
    if (!(dpi > 0)) dpi = 96;
    return std::max(1, static_cast<int>(std::lround(pixel * 72.0 / dpi)));
}

// Die Schrift mit einer Punktgröße; eine Schrift, die schon Punkte hat, bleibt, wie sie ist.
inline QFont InPunkten(QFont schrift, double dpi) {
    if (schrift.pointSize() <= 0 && schrift.pixelSize() > 0)
        schrift.setPointSize(PunkteAusPixeln(schrift.pixelSize(), dpi));
    return schrift;
}

// Die Entwurfsschrift des Gitters als QFont: Fenster, Bild und Druck fangen mit ihr an.
inline QFont GitterEntwurfsschrift() {
    QFont schrift(QString::fromUtf8(GitterschriftName));
    schrift.setPointSize(GitterschriftGroesse);
    return schrift;
}
