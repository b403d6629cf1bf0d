// Punkte auf einer Geraden (Typen 62, 63): der Satz läuft über zwei Zeilen, weil
// er mit den beiden Koordinatenfeldern nicht in eine Zelle passt.
#include "zeichnen/rahmen.h"

void ZeichneGeradenLayout(FrageZeichnung& z) {
    Leinwand& l = z.l;
    // Die erste Zeile endet mit dem ersten ":", der Rest beginnt die zweite.
    const auto doppelpunkt = z.T1.find(':');
    const std::string zeile1 =
        doppelpunkt == std::string::npos ? z.T1 : z.T1.substr(0, doppelpunkt + 1);
    const std::string rest =
        doppelpunkt == std::string::npos ? std::string() : z.T1.substr(doppelpunkt + 1);
    l.TextOut(z.skalx(z.x0 + 4), z.y0 + z.skaly(2), zeile1);
    const int y0 = z.y0 + z.ch + z.skaly(1);
    const int ytext = y0 + z.skaly(2);
    l.TextOut(z.skalx(z.x0 + 8), ytext, rest);
    z.box1 = z.Feld(z.skalx(z.x0 + 16) + z.Breite(rest), y0 + z.skaly(8), " 999 ");
    l.TextOut(z.box1.left + z.box1.width - z.skalx(2), ytext, z.T2);
    z.box2 = z.box1;
    z.box2.left = z.box1.left + z.box1.width + z.Breite(z.T2) + z.skalx(7);
    l.TextOut(z.box2.left + z.box2.width - z.skaly(2), ytext, z.T3);
}
