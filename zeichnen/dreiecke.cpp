// Rechtwinklige Dreiecke, Rechteck, Abstand zweier Punkte und Verhältnisgleichungen (Typen 74 bis
// 78 und 83 bis 86). Die Figuren stehen links, der Satz dazu rechts daneben; die Zahlen der
// Frage kommen an die Seiten, zu denen sie gehören, das Feld an die gesuchte Seite.
#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "zeichnen/rahmen.h"

namespace {

// Ecken A, B unten an den Enden der Grundseite; C je nach Figur.
void EckenAB(FrageZeichnung& z) {
    const int y = z.y0 + z.H - z.ch - z.skaly(2);
    z.l.TextOut(z.skalx(z.x0 + 5), y, "A");
    z.l.TextOut(z.skalx(z.x0 + 5) + 19 * z.cw, y, "B");
}

// Die Oberkante einer Zahl an der Grundseite: ihre Zeile endet skaly(2) über deren Strich
// (y0 + H - skaly(10)), sonst liefe die Linie durch die Ziffern.
int UeberDerGrundseite(const FrageZeichnung& z) {
    return z.y0 + z.H - z.skaly(12) - z.ch;
}

// Der Satz zur Figur, Zeile für Zeile ab y0.
void Satz(FrageZeichnung& z, int x, const std::vector<const char*>& zeilen) {
    for (int i = 0; i < int(zeilen.size()); ++i) z.l.TextOut(x, z.y0 + i * z.ch, zeilen[i]);
}

// Die größere der beiden gegebenen Zahlen nach T1: sie kommt an die längere Seite.
void GroessereNachVorn(FrageZeichnung& z) {
    if (TextZahl(z.T1) < TextZahl(z.T2)) std::swap(z.T1, z.T2);
}

// Typen 74 und 75: die Hypotenuse ist die Grundseite A'B', der rechte Winkel liegt oben
// bei C'. Der linke Schenkel ist gezeichnet länger als der rechte.
void RechtwinkligesDreieck(FrageZeichnung& z) {
    Leinwand& l = z.l;
    const int x0 = z.x0, y0 = z.y0, ch = z.ch, cw = z.cw, H = z.H;
    EckenAB(z);
    l.TextOut(z.skalx(x0 - 3) + 13 * cw, y0 - z.skaly(1), "C");
    Satz(z, z.skalx(x0) + 22 * cw,
         {"Das Dreieck ABC", "ist rechtwinklig.", "Man berechne die", "dritte Seitenlänge."});

    const int yschenkel = y0 + H / 4 + z.skaly(4);
    if (z.frage.fragetyp == ft_pythagor1) {
        GroessereNachVorn(z);
        l.TextOut(z.skalx(x0 + 4) + 5 * cw, yschenkel, z.T1);
        l.TextOut(z.skalx(x0 + 4) + 15 * cw, yschenkel, z.T2);
        z.box1 = z.Feld(z.skalx(x0 + 5) + 9 * cw, y0 + H - (3 * ch) / 2, " 999 ");
    } else {
        l.TextOut(z.skalx(x0) + 10 * cw, UeberDerGrundseite(z), z.T2);
        // Der längere der beiden Schenkel, gegeben oder gesucht, steht am längeren Strich.
        if (TextZahl(z.T1) >= TextZahl(z.frage.antwtext1)) {
            l.TextOut(z.skalx(x0 + 4) + 5 * cw, yschenkel, z.T1);
            z.box1 = z.Feld(z.skalx(x0 + 3) + 16 * cw, y0 + H / 4 + z.skaly(8), " 999 ");
        } else {
            l.TextOut(z.skalx(x0 + 4) + 15 * cw, yschenkel, z.T1);
            z.box1 = z.Feld(z.skalx(x0) + 3 * cw, y0 + H / 4 + z.skaly(10), " 999 ");
        }
    }

    const int yunten = y0 + H - z.skaly(10);
    const Punkt a{z.skalx(x0) + 2 * cw, yunten};
    l.Polyline({a, {z.skalx(x0) + 12 * cw, y0 + H / 8}, {z.skalx(x0) + 19 * cw, yunten}, a});
}

// Typ 76: Rechteck ABCD, gesucht die Diagonale AC.
void DiagonaleImRechteck(FrageZeichnung& z) {
    Leinwand& l = z.l;
    const int x0 = z.x0, y0 = z.y0, ch = z.ch, cw = z.cw, H = z.H;
    EckenAB(z);
    l.TextOut(z.skalx(x0 + 5) + 19 * cw, y0 - z.skaly(1), "C");
    l.TextOut(z.skalx(x0 + 5), y0 - z.skaly(1), "D");
    Satz(z, z.skalx(x0) + 22 * cw,
         {"Man berechne die", "Länge der Diago-", "nalen des Recht-", "ecks ABCD."});

    GroessereNachVorn(z);
    // Die kürzere Seite rechts neben BC, bündig an deren Strich.
    l.TextOut(z.skalx(x0) + (37 * cw) / 2 - z.Breite(z.T2), y0 + 2 * ch, z.T2);
    l.TextOut(z.skalx(x0) + 10 * cw, UeberDerGrundseite(z), z.T1);
    z.box1 = z.Feld(z.skalx(x0 + 5) + 5 * cw, y0 + H / 4 + z.skaly(8), " 999 ");

    const int links = z.skalx(x0) + 2 * cw, rechts = z.skalx(x0) + 19 * cw;
    const int unten = y0 + H - z.skaly(10), oben = y0 + z.skaly(4);
    const Punkt a{links, unten}, c{rechts, oben};
    l.Polyline({a, {rechts, unten}, c, {links, oben}, a, c});
}

// Typ 77: rechtwinklig bei B; BC ist gegeben, AB als Wurzel, gesucht AC.
void DreieckMitWurzel(FrageZeichnung& z) {
    Leinwand& l = z.l;
    const int x0 = z.x0, y0 = z.y0, cw = z.cw, H = z.H;
    EckenAB(z);
    l.TextOut(z.skalx(x0 + 5) + 19 * cw, y0 - z.skaly(1), "C");
    Satz(z, z.skalx(x0) + 22 * cw,
         {"Man berechne die", "Länge der Seite AC,", "so dass das Dreieck", "ABC rechtwinklig",
          "wird."});

    l.TextOut(z.skalx(x0) + (37 * cw) / 2 - z.Breite(z.T1), y0 + H / 4 + z.skaly(15), z.T1);
    // Die Wurzel über AB: ihr Radikand steht skaly(1) tiefer als ihr Zeichen und endet wie die
    // Zahlen der anderen Figuren skaly(2) über der Grundseite.
    ZeichneWurzel(l, z.lage, x0 + (9 * cw) / z.lage.faktorx,
                  (UeberDerGrundseite(z) - z.skaly(1)) / z.lage.faktory, z.T2);
    z.box1 = z.Feld(z.skalx(x0 + 5) + 5 * cw, y0 + H / 4 + z.skaly(8), " 999 ");

    const Punkt a{z.skalx(x0) + 2 * cw, y0 + H - z.skaly(10)};
    l.Polyline({a, {z.skalx(x0) + 19 * cw, a.y}, {z.skalx(x0) + 19 * cw, y0 + z.skaly(1)}, a});
}

// Typ 78: P und Q im Koordinatensystem, die Mitte der Strecke im Ursprung (oder eine halbe
// Einheit daneben). Eine Einheit sind 5 logische Einheiten; der Ursprung liegt 26 Zeichen
// rechts und auf halber Höhe.
void AbstandZweierPunkte(FrageZeichnung& z) {
    Leinwand& l = z.l;
    const int x0 = z.x0, y0 = z.y0, ch = z.ch, cw = z.cw, H = z.H;
    const int dy = int(TextZahl(z.T1)), dx = int(TextZahl(z.T2));
    const int px = int(Rund(-dx / 2.0)), py = int(Rund(-dy / 2.0));
    const int qx = px + dx, qy = py + dy;
    // (a, b) in logischen Einheiten vom Ursprung aus, y nach oben.
    auto Ort = [&](int a, int b) {
        return Punkt{z.skalx(x0 + a) + 26 * cw, y0 + H / 2 - z.skaly(b)};
    };
    auto Strich = [&](Punkt von, Punkt bis) {
        l.MoveTo(von.x, von.y);
        l.LineTo(bis.x, bis.y);
    };
    auto Kreuz = [&](int u, int v) {
        Strich(Ort(u * 5 - 3, v * 5 - 3), Ort(u * 5 + 3, v * 5 + 3));
        Strich(Ort(u * 5 - 3, v * 5 + 3), Ort(u * 5 + 3, v * 5 - 3));
    };

    Strich(Ort(5 * px, 5 * py), Ort(5 * qx, 5 * qy));
    // Bei großem Höhenunterschied (7 oder 8 Einheiten über oder unter der Achse) stünden
    // die Namen halb außerhalb der Zeile und würden abgeschnitten: "P" rückt dann auf die
    // unterste Textzeile der Zeichnung, "Q" auf die Höhe des "C" der Dreiecke.
    Kreuz(px, py);
    const int yp = y0 + H / 2 - z.skaly(5 * py) - ch / 2 + 1;
    l.TextOut(z.skalx(x0 + 5 * px - 5) + 25 * cw, std::min(yp, y0 + H - ch), "P");
    Kreuz(qx, qy);
    const int yq = y0 + H / 2 - z.skaly(5 * qy) - ch / 2 - 1;
    l.TextOut(z.skalx(x0 + 5 * qx) + 27 * cw, std::max(yq, y0 - z.skaly(1)), "Q");
    const std::string p = "P(" + std::to_string(px) + "|" + std::to_string(py) + ")";
    const std::string q = "Q(" + std::to_string(qx) + "|" + std::to_string(qy) + ")";
    l.TextOut(z.skalx(x0) + 28 * cw, y0 + H / 2 + ch / 2, p);
    l.TextOut(z.skalx(x0) + 28 * cw, y0 + H / 2 + (3 * ch) / 2, q);

    Satz(z, z.skalx(x0 + 5),
         {"Man berechne den", "Abstand vom Punkt", "P zum Punkt Q.", "Der Abstand be-", "trägt:"});
    z.box1 = z.Feld(z.skalx(x0 + 12) + z.Breite("trägt: "), y0 + (43 * ch) / 10, " 999 ");

    Strich({z.skalx(x0) + 17 * cw, y0 + H / 2}, {z.skalx(x0) + 35 * cw, y0 + H / 2});
    Strich({z.skalx(x0) + 26 * cw, y0 + z.skaly(2)}, {z.skalx(x0) + 26 * cw, y0 + H - z.skaly(4)});
    // Die beiden Hälften jeder Pfeilspitze sind um eine Einheit verschieden lang.
    l.Polyline({{z.skalx(x0 - 3) + 26 * cw, y0 + z.skaly(8)},
                {z.skalx(x0) + 26 * cw, y0 + z.skaly(2)},
                {z.skalx(x0 + 3) + 26 * cw, y0 + z.skaly(9)}});
    l.Polyline({{z.skalx(x0 - 7) + 35 * cw, y0 + H / 2 - z.skaly(3)},
                {z.skalx(x0) + 35 * cw, y0 + H / 2},
                {z.skalx(x0 - 8) + 35 * cw, y0 + H / 2 + z.skaly(3)}});
}

// Typen 83 bis 86: Bruch = Bruch <=> x = Feld, x an einer der vier Stellen.
void Verhaeltnisgleichung(FrageZeichnung& z) {
    Leinwand& l = z.l;
    const int typ = z.frage.fragetyp;
    const int fy = z.y0 / z.lage.faktory + 1;
    if (typ == ft_verhgleich1)
        ZeichneBruch(l, z.lage, z.x0 + 14, fy, "x", z.T1);
    else if (typ == ft_verhgleich2)
        ZeichneBruch(l, z.lage, z.x0 + 14, fy, z.T1, "x");
    else
        ZeichneBruchText(l, z.lage, z.x0 + 14, fy, z.T1);

    z.p = z.skalx(z.x0 + 14) + z.cw;
    l.TextOut(z.p, z.y0 + z.ch / 2, " = ");
    z.p = z.p + z.Breite(" = ") + z.cw;
    // Ein einzelnes Minus steht vor dem Bruch und braucht eine Zeichenbreite Platz.
    if (AnzahlMinus(z.T2) == 1) z.p += z.cw;

    const int px = z.p / z.lage.faktorx;
    if (typ == ft_verhgleich1 || typ == ft_verhgleich2)
        ZeichneBruchText(l, z.lage, px, fy, z.T2);
    else if (typ == ft_verhgleich3)
        ZeichneBruch(l, z.lage, px, fy, "x", z.T2);
    else
        ZeichneBruch(l, z.lage, px, fy, z.T2, "x");

    z.p = z.p + 3 * z.cw;
    l.TextOut(z.p, z.y0 + z.ch / 2, "<=>");
    z.p = z.p + z.Breite("<=>") + 2 * z.cw;
    l.TextOut(z.p, z.y0 + z.ch / 2, "x = ");
    z.p = z.p + z.Breite("x = ") + 2 * z.cw;
    z.box1 = z.Feld(z.p, z.y0 + z.skaly(7) + z.ch / 2, " 9999 ");
}

} // namespace

void ZeichneDreieckLayout(FrageZeichnung& z) {
    switch (z.frage.fragetyp) {
    case ft_pythagor1:
    case ft_pythagor2:
        RechtwinkligesDreieck(z);
        break;
    case ft_pythagor3:
        DiagonaleImRechteck(z);
        break;
    case ft_pythagor4:
        DreieckMitWurzel(z);
        break;
    case ft_pythagor5:
        AbstandZweierPunkte(z);
        break;
    case ft_verhgleich1:
    case ft_verhgleich2:
    case ft_verhgleich3:
    case ft_verhgleich4:
        Verhaeltnisgleichung(z);
        break;
    default:
        ZeichneStandardLayout(z);
        break;
    }
}
