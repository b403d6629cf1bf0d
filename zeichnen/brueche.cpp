// Bruchrechnen und gemischte Zahlen (Typen 32 bis 41): gestapelte Brüche mit dem
// Feld im Ergebnis, im zweiten Operanden oder als Zähler und Nenner.
#include "zeichnen/rahmen.h"

namespace {

// Das Rechenzeichen zwischen den Brüchen; Platz wird immer für " + " gelassen.
const char* Rechenzeichen(int typ) {
    switch (typ) {
    case ft_bruchadd1v:
    case ft_bruchadd1r:
        return " + ";
    case ft_bruchsub1v:
    case ft_bruchsub1r:
        return " - ";
    case ft_bruchmult1v:
    case ft_bruchmult1r:
        return " · ";
    default:
        return " : ";
    }
}

// Der erste Bruch und das Rechenzeichen, mit denen beide Rechenlayouts beginnen. Danach
// steht z.p hinter dem Zeichen; zurück kommt die Zeile der Bruchtexte (logische Einheiten).
int ErsterBruchMitZeichen(FrageZeichnung& z) {
    Leinwand& l = z.l;
    const int fy = z.y0 / z.lage.faktory + 1;
    ZeichneBruchText(l, z.lage, z.x0 + 14, fy, z.T1);
    l.TextOut(z.skalx(z.x0 + 12) + z.cw, z.y0 + z.ch / 2, Rechenzeichen(z.frage.fragetyp));
    z.p = z.skalx(z.x0 + 18) + z.cw + z.Breite(" + ");
    return fy;
}

// Bruch op Bruch = Feld.
void ErgebnisGesucht(FrageZeichnung& z) {
    Leinwand& l = z.l;
    const int fy = ErsterBruchMitZeichen(z);
    ZeichneBruchText(l, z.lage, z.p / z.lage.faktorx, fy, z.T2);
    l.TextOut(z.p + z.cw, z.y0 + z.ch / 2, "=");
    z.p = z.p + z.cw + z.cw / 2 + z.Breite(" = ");
    z.box1 = z.Feld(z.p, z.y0 + z.skaly(7) + z.ch / 2, " 9999 ");
}

// Bruch op Feld = Bruch.
void OperandGesucht(FrageZeichnung& z) {
    Leinwand& l = z.l;
    const int fy = ErsterBruchMitZeichen(z);
    z.box1 = z.Feld(z.p, z.y0 + z.skaly(7) + z.ch / 2, " 9999 ");
    z.p = z.p + z.box1.width + z.skalx(1);
    l.TextOut(z.p, z.y0 + z.ch / 2, " = ");
    // Ein negatives Ergebnis bekommt sein Minus vor den Bruch: dafür Platz lassen.
    z.p = z.p + z.Breite(" = ") + z.skalx(14);
    if (!z.T2.empty() && z.T2[0] == '-') z.p += z.Breite("-");
    ZeichneBruchText(l, z.lage, z.p / z.lage.faktorx, fy, z.T2);
}

// Gemischte Zahl = Feld über Feld (Zähler und Nenner des unechten Bruchs).
void GemischtZuBruch(FrageZeichnung& z) {
    Leinwand& l = z.l;
    l.TextOut(z.skalx(z.x0), z.y0 + z.ch, z.T1);
    z.p = z.skalx(z.x0) + z.Breite(z.T1) + z.Breite(z.T2) / 2 - z.cw / 3;
    ZeichneBruchText(l, z.lage, z.p / z.lage.faktorx, (z.y0 + z.ch / 2) / z.lage.faktory, z.T2);
    l.TextOut(z.p + z.cw, z.y0 + z.ch, " =  ");
    z.p = z.p + z.cw + z.Breite(" =  ");
    z.FelderAlsBruch();
}

// Unechter Bruch = Feld (Ganze) und Feld über dem gegebenen Nenner.
void BruchZuGemischt(FrageZeichnung& z) {
    Leinwand& l = z.l;
    z.p = z.skalx(z.x0 + 4) + z.cw;
    ZeichneBruchText(l, z.lage, z.p / z.lage.faktorx, z.y0 / z.lage.faktory, z.T1);
    z.p = z.p + z.Breite(z.T1) / 3;
    l.TextOut(z.p, z.y0 + z.ch / 2, " = ");
    z.p = z.p + z.Breite(" =   ");
    z.box1 = z.Feld(z.p, z.y0 + (3 * z.ch) / 4, " 99 ");
    z.p = z.p + z.box1.width + z.cw / 2;
    z.box2 = z.Feld(z.p + z.cw / 2, z.y0 + (25 * z.ch) / 100, " 99 ");
    const int strich = z.y0 + (115 * z.ch) / 100;
    l.MoveTo(z.p, strich);
    l.LineTo(z.p + z.box1.width, strich);
    l.TextOut(z.p + z.box1.width / 2 - z.Breite(z.T2) / 2, z.y0 + (125 * z.ch) / 100, z.T2);
}

} // namespace

void ZeichneBruchLayout(FrageZeichnung& z) {
    switch (z.frage.fragetyp) {
    case ft_bruchadd1v:
    case ft_bruchsub1v:
    case ft_bruchmult1v:
    case ft_bruchdiv1v:
        ErgebnisGesucht(z);
        break;
    case ft_bruchadd1r:
    case ft_bruchsub1r:
    case ft_bruchmult1r:
    case ft_bruchdiv1r:
        OperandGesucht(z);
        break;
    case ft_gembruchv:
        GemischtZuBruch(z);
        break;
    default:
        BruchZuGemischt(z);
        break;
    }
}
