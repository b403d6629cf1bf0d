// Rechtwinklige Dreiecke mit Sinus, Kosinus und Tangens (Typen 154 bis 165): links das
// Dreieck ABC mit zwei angeschriebenen Seiten und einem markierten spitzen Winkel,
// rechts vier Zeilen Frage und das Feld für den Bruch. Alle zwölf Typen teilen eine
// Zeichnung; der Typ wählt eine von fünf Formen, die Seiten der Zahlen und die Marke.
// Ein Zeichen für den rechten Winkel gibt es nicht: ihn zu erkennen gehört zur Aufgabe.
#include "zeichnen/rahmen.h"

namespace {

// Die festen Maße der Figur. h und d sind Höhe und Breite der "8" (Gerätepixel), die
// Versätze in Einheiten skalieren mit dem Druck, die Vielfachen von h und d nicht.
struct Dreieckslage {
    const FrageZeichnung& z;
    int h, d, H, y0;
    int X0;
    int yb, yt, ym, yL, yU; // Grundlinie, oben, Spitzen, untere und obere Buchstaben

    explicit Dreieckslage(const FrageZeichnung& fz)
        : z(fz), h(fz.ch), d(fz.cw), H(fz.H), y0(fz.y0), X0(fz.skalx(fz.x0)),
          yb(y0 + H - fz.skaly(10)), yt(y0 + fz.skaly(1)), ym(y0 + H / 8),
          yL(y0 + H - h - fz.skaly(2)), yU(y0 - fz.skaly(1)) {}

    int X(int u) const { return z.skalx(z.x0 + u); }
};

// Die Formen: wo der rechte Winkel liegt und wo die Ecken und ihre Buchstaben stehen.
struct Form {
    Punkt ecke[3]; // der Linienzug, geschlossen zurück zur ersten Ecke
    Punkt a, b, c; // die Buchstaben
};

Form FormVon(const Dreieckslage& g, int typ) {
    const int X0 = g.X0, d = g.d;
    switch (typ) {
    case ft_trigon7:
    case ft_trigon8: // rechter Winkel bei B unten rechts
        return {{{X0 + 2 * d, g.yb}, {X0 + 19 * d, g.yb}, {X0 + 19 * d, g.yt}},
                {g.X(5), g.yL},
                {g.X(5) + 19 * d, g.yL},
                {g.X(5) + 19 * d, g.yU}};
    case ft_trigon9: // rechter Winkel bei C oben links
        return {{{X0 + 2 * d, g.yb}, {X0 + 19 * d, g.yt}, {X0 + 2 * d, g.yt}},
                {g.X(5), g.yL},
                {g.X(5) + 19 * d, g.yU},
                {g.X(5), g.yU}};
    case ft_trigon10: // rechter Winkel bei A unten links
        return {{{X0 + 2 * d, g.yb}, {X0 + 19 * d, g.yb}, {X0 + 2 * d, g.yt}},
                {g.X(5), g.yL},
                {g.X(5) + 19 * d, g.yL},
                {g.X(5), g.yU}};
    case ft_trigon11:
    case ft_trigon12: // rechter Winkel bei B unten in der Mitte, die Spitze zeigt nach unten
        return {{{X0 + 2 * d, g.ym}, {X0 + 12 * d, g.yb}, {X0 + 19 * d, g.ym}},
                {g.X(5), g.yU},
                {X0 + 13 * d, g.yL},
                {g.X(5) + 19 * d, g.yU}};
    default: // 154 bis 159: rechter Winkel bei C oben
        return {{{X0 + 2 * d, g.yb}, {X0 + 12 * d, g.ym}, {X0 + 19 * d, g.yb}},
                {g.X(5), g.yL},
                {g.X(5) + 19 * d, g.yL},
                {g.X(-3) + 13 * d, g.yU}};
    }
}

// Wo die beiden Seitenlängen stehen; die Seite steht jeweils dahinter.
struct Seitenzahlen {
    Punkt t1, t2;
};

Seitenzahlen ZahlenVon(const Dreieckslage& g, int typ) {
    const int X0 = g.X0, d = g.d, h = g.h, H = g.H, y0 = g.y0;
    const Punkt bcRechts{X0 + 16 * d, y0 + H / 4 + h / 2};
    // Eine Zahl an der Grundlinie steht ganz über ihr: ihre Zeile endet skaly(2) über der Linie,
    // sonst liefe die Linie durch die Ziffern.
    const int ueberGrund = g.yb - g.z.skaly(2) - h;
    const Punkt abUnten{X0 + 10 * d, ueberGrund};
    const Punkt acLinks{X0 + (11 * d) / 2, y0 + H / 4 + h / 2};
    switch (typ) {
    case ft_trigon1:
        return {bcRechts, abUnten};
    case ft_trigon2:
        return {abUnten, bcRechts};
    case ft_trigon3:
        return {acLinks, abUnten};
    case ft_trigon4:
        return {abUnten, acLinks};
    case ft_trigon5:
        return {bcRechts, acLinks};
    case ft_trigon6:
        return {abUnten, bcRechts};
    case ft_trigon7: // BC rechts, AC die Schräge
        return {{X0 + 17 * d, y0 + H / 4 + h / 2}, {X0 + 9 * d, y0 + H / 4}};
    case ft_trigon8: // AC die Schräge, AB unten
        return {{X0 + 9 * d, y0 + H / 4}, {X0 + 11 * d, ueberGrund}};
    case ft_trigon9: // AC links, AB die Schräge
        return {{X0 + (5 * d) / 2, y0 + H / 3}, {X0 + 11 * d, y0 + H - (27 * h) / 10}};
    case ft_trigon10: // AB unten, AC links
        return {{X0 + 9 * d, ueberGrund}, {X0 + (5 * d) / 2, y0 + H / 3}};
    case ft_trigon11: // BC rechts, AB links
        return {{X0 + 16 * d, y0 + H / 4 + h}, {X0 + 5 * d, y0 + H / 4 + h}};
    default: // 165: AB links, AC oben
        return {{X0 + 5 * d, y0 + H / 4 + h}, {X0 + (21 * d) / 2, y0 + (6 * h) / 10}};
    }
}

// Der Strich quer über den markierten Winkel, dicht an seiner Ecke.
struct Strich {
    Punkt von, bis;
};

Strich MarkeVon(const Dreieckslage& g, int typ) {
    const int X0 = g.X0, d = g.d, h = g.h, H = g.H, y0 = g.y0;
    switch (typ) {
    case ft_trigon2:
    case ft_trigon4: // bei B
        return {{X0 + 16 * d, g.yb}, {X0 + (175 * d) / 10, y0 + H - (14 * h) / 10}};
    case ft_trigon7:
    case ft_trigon8: // bei A
        return {{X0 + 5 * d, g.yb}, {X0 + (44 * d) / 10, y0 + H - (12 * h) / 10}};
    case ft_trigon9: // bei A
        return {{X0 + (44 * d) / 10, y0 + H - (11 * h) / 10}, {X0 + 2 * d, y0 + H - (18 * h) / 10}};
    case ft_trigon10: // bei B
        return {{X0 + 15 * d, g.yb}, {X0 + (160 * d) / 10, y0 + H - (14 * h) / 10}};
    case ft_trigon11: // bei C
        return {{X0 + 16 * d, y0 + (65 * h) / 100}, {X0 + (173 * d) / 10, y0 + (16 * h) / 10}};
    case ft_trigon12: // bei A
        return {{X0 + 5 * d, y0 + (65 * h) / 100}, {X0 + (43 * d) / 10, y0 + (15 * h) / 10}};
    default: // 154, 156, 158, 159: bei A
        return {{X0 + 5 * d, g.yb}, {X0 + (42 * d) / 10, y0 + H - (13 * h) / 10}};
    }
}

const char* Verhaeltnis(int typ) {
    switch (typ) {
    case ft_trigon3:
    case ft_trigon4:
        return "Kosinus des markierten";
    case ft_trigon5:
    case ft_trigon6:
    case ft_trigon11:
    case ft_trigon12:
        return "Tangens des markierten";
    default:
        return "Sinus des markierten";
    }
}

} // namespace

void ZeichneTrigonometrieLayout(FrageZeichnung& z) {
    Leinwand& l = z.l;
    const int typ = z.frage.fragetyp;
    const Dreieckslage g(z);
    const int X0 = g.X0, d = g.d, h = g.h, y0 = g.y0;

    const Form form = FormVon(g, typ);
    l.TextOut(form.a.x, form.a.y, "A");
    l.TextOut(form.b.x, form.b.y, "B");
    l.TextOut(form.c.x, form.c.y, "C");

    l.TextOut(X0 + 22 * d, y0, "Das Dreieck ABC ist");
    l.TextOut(X0 + 22 * d, y0 + h, "rechtwinklig. Der");
    l.TextOut(X0 + 22 * d, y0 + 2 * h, Verhaeltnis(typ));
    l.TextOut(X0 + 22 * d, y0 + 3 * h, "Winkels beträgt:");

    const Seitenzahlen zahlen = ZahlenVon(g, typ);
    l.TextOut(zahlen.t1.x, zahlen.t1.y, z.T1);
    l.TextOut(zahlen.t2.x, zahlen.t2.y, z.T2);

    z.box1 = z.Feld(X0 + 23 * d + z.Breite("Winkels beträgt: "), y0 + 3 * h + z.skaly(6), " 999 ");

    const Punkt* e = form.ecke;
    l.Polyline({e[0], e[1], e[2], e[0]});

    const Strich marke = MarkeVon(g, typ);
    l.MoveTo(marke.von.x, marke.von.y);
    l.LineTo(marke.bis.x, marke.bis.y);
}
