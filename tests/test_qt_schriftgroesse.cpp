// Die Umrechnung einer Schrift in Pixeln in Punkte, die Gitter, Einstellungen und Druck
// gemeinsam benutzen, und die Entwurfsschrift des Gitters.
#include <gtest/gtest.h>

#include "app/zeichnen_qt/schriftgroesse.h"
#include "qt_testhilfe.h"

TEST(Schriftgroesse, PixelInPunkten) {
    App();
    struct Fall {
        const char* name;
        int pixel;
        double dpi;
        int punkte;
    };
    const Fall faelle[] = {
        {"Entwurfsschrift des Gitters", 13, 96, 10}, // 9,75 wird aufgerundet
        {"genau", 12, 96, 9},
        {"abgerundet", 15, 96, 11},            // 11,25
        {"halb wird aufgerundet", 14, 96, 11}, // 10,5
        {"Drucker", 100, 1200, 6},
        {"winzig bleibt lesbar", 1, 1200, 1},
        {"ohne Auflösung gelten 96 dpi", 13, 0, 10},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        EXPECT_EQ(PunkteAusPixeln(f.pixel, f.dpi), f.punkte);
        QFont schrift;
        schrift.setPixelSize(f.pixel);
        EXPECT_EQ(InPunkten(schrift, f.dpi).pointSize(), f.punkte);
    }
    // Eine Schrift, die schon Punkte hat, bleibt, wie sie ist.
    QFont punkte;
    punkte.setPointSize(7);
    EXPECT_EQ(InPunkten(punkte, 1200).pointSize(), 7);
}

TEST(Schriftgroesse, EntwurfsschriftWieImSchrifttext) {
    // Ohne gewählte Schrift beschreibt der leere Schrifttext dieselbe Schrift, mit der das
    // Gitter anfängt.
    App();
    const QFont f = GitterEntwurfsschrift();
    EXPECT_EQ(f.family().toStdString(), SchriftName(""));
    EXPECT_EQ(f.pointSize(), SchriftGroesse(""));
}
