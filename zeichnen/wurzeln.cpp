// Wurzeln, Potenzen und Zehnerpotenzen (Typen 106 bis 141): Wurzelzeichen über dem
// Radikanden, Brüche übereinander und Hochzahlen als gewöhnlicher Text, der ein paar
// Einheiten höher steht als die Basis. Gehört die Antwort selbst unter eine Wurzel,
// steht ein leeres Wurzelzeichen über sieben Leerzeichen, und das Feld liegt darin.
// Die Typen 107, 109, 113 und 122 ("{n}² = " und ein Feld) zeichnet das Standardlayout.
#include <algorithm>

#include "fragen/typtabelle.h"
#include "zeichnen/rahmen.h"

namespace {

// So breit ist die Lücke unter einem leeren Wurzelzeichen, in die ein Feld kommt.
const std::string SiebenLeer = "       ";

// Ein Feld unter einem leeren Wurzelzeichen (und sein Partner davor): es steht
// tiefer als ein gewöhnliches Feld und ist ein Gerätepixel niedriger als ch, damit
// es unter dem Überstrich bleibt.
Feldlage FlachesFeld(FrageZeichnung& z, int left, int top) {
    Feldlage f = z.Feld(left, top, " 99 ");
    f.height = z.ch - 1;
    return f;
}

// √T1 = Feld (106, 112, 121); die dritte Wurzel (108) trägt den kleinen Index "3".
void WurzelGleichFeld(FrageZeichnung& z) {
    Leinwand& l = z.l;
    const int ywurzel = z.y0 / z.lage.faktory;
    if (z.frage.fragetyp == ft_wurzel2v)
        ZeichneNteWurzel(l, z.lage, z.x0, ywurzel, z.T1, "3");
    else
        ZeichneWurzel(l, z.lage, z.x0, ywurzel, z.T1);
    z.p = z.skalx(z.x0) + (7 * z.cw) / 3 + z.Breite(z.T1);
    l.TextOut(z.p, z.y0, " =");
    z.box1 = z.Feld(z.p + z.Breite(" =   "), z.y0 + z.skaly(7), " 999 ");
}

// Teilweises Wurzelziehen, 110: √T1 = Feld · √Feld.
void TeilweiseWurzelVor(FrageZeichnung& z) {
    Leinwand& l = z.l;
    const int ywurzel = z.y0 / z.lage.faktory;
    ZeichneWurzel(l, z.lage, z.x0, ywurzel, z.T1);
    z.p = z.skalx(z.x0) + (7 * z.cw) / 3 + z.Breite(z.T1);
    l.TextOut(z.p, z.y0, " =");
    z.box1 = FlachesFeld(z, z.p + z.Breite(" =   "), z.y0 + z.skaly(9));
    z.p = z.box1.left + z.box1.width;
    l.TextOut(z.p, z.y0, "·");
    z.p = z.p + z.Breite("·") + z.skalx(6);
    z.box2 = FlachesFeld(z, z.p + z.skalx(24), z.box1.top);
    ZeichneWurzel(l, z.lage, z.p / z.lage.faktorx, ywurzel, SiebenLeer);
}

// Teilweises Wurzelziehen rückwärts, 111: T1 · √T2 = √Feld.
void TeilweiseWurzelZurueck(FrageZeichnung& z) {
    Leinwand& l = z.l;
    const int ywurzel = z.y0 / z.lage.faktory;
    l.TextOut(z.skalx(z.x0), z.y0, z.T1);
    z.p = z.skalx(z.x0) + z.Breite(z.T1) + z.skalx(5);
    l.TextOut(z.p, z.y0, "·");
    z.p = z.p + z.Breite("·") + z.skalx(6);
    ZeichneWurzel(l, z.lage, z.p / z.lage.faktorx, ywurzel, z.T2);
    z.p = z.p + z.Breite(z.T2) + z.skalx(25);
    l.TextOut(z.p, z.y0, " =");
    z.p = z.p + z.Breite(" =") + z.skalx(9);
    z.box1 = FlachesFeld(z, z.p + z.skalx(24), z.y0 + z.skaly(9));
    ZeichneWurzel(l, z.lage, z.p / z.lage.faktorx, ywurzel, SiebenLeer);
}

// Brüche, 114 bis 120, drei Zeilen hoch: links der gegebene Bruch (unter einer Wurzel,
// ohne, oder in Klammern zum Quadrat), rechts Feld über Feld.
void BruchGleichFelder(FrageZeichnung& z) {
    Leinwand& l = z.l;
    const int typ = z.frage.fragetyp;
    const int ybruch = (z.y0 + z.ch / 2) / z.lage.faktory;
    std::string zaehler = z.T1, nenner = z.T2;
    // Bei 115 und 116 steht im Text nur das Quadrat; das "²" setzt erst die Figur dazu.
    if (typ == ft_wurzel5v2) zaehler += "²";
    if (typ == ft_wurzel5v3) nenner += "²";
    const int breiter = std::max(z.Breite(zaehler), z.Breite(nenner));
    std::string gleich = " =  ";
    if (typ <= ft_wurzel5v3) {
        // Erst der Bruch, dann das Wurzelzeichen: der Zähler steht auf der Höhe des
        // Überstrichs und würde ihn mit seinem deckenden Hintergrund löschen.
        ZeichneBruch(l, z.lage, z.x0 + ((16 * z.cw) / 5) / z.lage.faktorx, ybruch, zaehler, nenner);
        ZeichneWurzelRahmen(l, z.lage, z.x0, ybruch, 2, 3);
        z.p = z.skalx(z.x0) + (7 * z.cw) / 3 + breiter;
    } else if (typ != ft_wurzel5r4) {
        ZeichneBruch(l, z.lage, z.x0 + ((8 * z.cw) / 5) / z.lage.faktorx, ybruch, zaehler, nenner);
        z.p = z.skalx(z.x0) + z.cw / 2 + breiter;
    } else {
        const int p1 = z.skalx(z.x0) + (12 * z.cw) / 10 + z.Breite("(");
        l.TextOut(z.skalx(z.x0), z.y0 + z.ch, "(");
        ZeichneBruch(l, z.lage, p1 / z.lage.faktorx, ybruch, zaehler, nenner);
        z.p = p1 + (2 * breiter) / 3;
        gleich = ")² =  ";
    }
    l.TextOut(z.p, z.y0 + z.ch, gleich);
    z.p = z.p + z.Breite(gleich);
    z.FelderAlsBruch();
}

// Gleichartige Wurzeln zusammenfassen, 123 bis 126: T1 · √T2 ± T3 · √T4 = Feld · √Feld.
void WurzelSumme(FrageZeichnung& z) {
    Leinwand& l = z.l;
    const int typ = z.frage.fragetyp;
    const int ywurzel = z.y0 / z.lage.faktory;
    const std::string op = (typ == ft_wurzel7s || typ == ft_wurzel7s2) ? " + " : " - ";
    l.TextOut(z.skalx(z.x0), z.y0, z.T1 + " · ");
    z.p = z.skalx(z.x0) + z.Breite(z.T1 + " · ");
    ZeichneWurzel(l, z.lage, z.p / z.lage.faktorx, ywurzel, z.T2);
    z.p = z.p + (7 * z.cw) / 3 + z.Breite(z.T2);
    l.TextOut(z.p, z.y0, op);
    z.p = z.p + z.Breite(op);
    l.TextOut(z.p, z.y0, z.T3 + " · ");
    z.p = z.p + z.Breite(z.T3 + " · ");
    ZeichneWurzel(l, z.lage, z.p / z.lage.faktorx, ywurzel, z.T4);
    z.p = z.p + (7 * z.cw) / 3 + z.Breite(z.T4);
    l.TextOut(z.p, z.y0, " =  ");
    z.p = z.p + z.Breite(" =   ");
    z.box1 = FlachesFeld(z, z.p, z.y0 + z.skaly(9));
    z.p = z.box1.left + z.box1.width;
    l.TextOut(z.p, z.y0, " · ");
    z.p = z.p + z.Breite(" · ");
    ZeichneWurzel(l, z.lage, z.p / z.lage.faktorx, ywurzel, SiebenLeer);
    z.box2 = FlachesFeld(z, z.p + z.skalx(24), z.box1.top);
}

// Eine Zeile aus Basen und Hochzahlen; Z läuft ab skalx(x0).
struct Potenzzeile {
    FrageZeichnung& z;
    int Z;
    int ybasis() const { return z.y0 + z.skaly(10); }
    int yhoch() const { return z.y0 + z.skaly(2); }
    void Text(const std::string& t, int y) { z.l.TextOut(z.skalx(z.x0) + Z, y, t); }
    void Basis(const std::string& t) { Text(t, ybasis()); }
    void Hoch(const std::string& t) { Text(t, yhoch()); }
};

// Potenzgesetze, 127 bis 134: b^m · b^n = b^Feld oder b^m · b^Feld = b^n, mit ": "
// beim Teilen.
void Potenzregel(FrageZeichnung& z) {
    const int typ = z.frage.fragetyp;
    const bool mal = typ <= ft_potenz2r;
    const std::string op = mal ? "· " : ": ";
    const bool exponentGesucht =
        typ == ft_potenz1v || typ == ft_potenz2v || typ == ft_potenz3v || typ == ft_potenz4v;
    Potenzzeile s{z, z.skalx(5)};
    s.Basis(z.T1);
    s.Z = s.Z + z.Breite(z.T1);
    s.Hoch(z.T2);
    s.Z = s.Z + z.Breite(z.T2) + z.skalx(2);
    s.Basis(op);
    s.Z = s.Z + z.Breite(op) + z.skalx(2);
    s.Basis(z.T1);
    s.Z = s.Z + z.Breite(z.T1);
    if (exponentGesucht) {
        s.Hoch(z.T3);
        s.Z = s.Z + z.Breite(z.T3) + z.skalx(2);
        s.Basis("= ");
        s.Z = s.Z + z.Breite("= ") + z.skalx(2);
        s.Basis(z.T1);
        s.Z = s.Z + z.Breite(z.T1);
        z.box1 = z.Feld(z.skalx(z.x0) + z.cw + s.Z, z.y0 + z.skaly(6), " 191 ");
        return;
    }
    z.box1 = z.Feld(z.skalx(z.x0) + (9 * z.cw) / 10 + s.Z, z.y0 + z.skaly(6), " 191 ");
    s.Z = s.Z + (9 * z.cw) / 10 + z.box1.width;
    s.Basis("= ");
    s.Z = s.Z + z.Breite("= ") + z.skalx(2);
    s.Basis(z.T1);
    s.Z = s.Z + z.Breite(z.T1);
    s.Hoch(z.T3);
}

// "= 10" und das Feld als Hochzahl der Zehn (136, 137, 138).
void GleichZehnHochFeld(Potenzzeile& s) {
    FrageZeichnung& z = s.z;
    s.Basis("= ");
    s.Z = s.Z + z.Breite("= ") + z.skalx(2);
    s.Basis("10");
    s.Z = s.Z + z.Breite("10") + z.skalx(2);
    z.box1 = z.Feld(z.skalx(z.x0) + (9 * z.cw) / 10 + s.Z, z.y0 + z.skaly(6), " 999 ");
}

// Zehnerpotenzen, 135 bis 138.
void Zehnerpotenz(FrageZeichnung& z) {
    Potenzzeile s{z, z.skalx(5)};
    switch (z.frage.fragetyp) {
    case ft_potenz5v:
        // 10^T1 = Feld; die Hochzahl steht hier nur 6 Einheiten über der Basis, und
        // das Feld für die ausgeschriebene Zahl sitzt auf der Zeile der Basis.
        s.Basis("10");
        s.Z = s.Z + z.Breite("10") + z.skalx(2);
        s.Text(z.T1, z.y0 + z.skaly(4));
        s.Z = s.Z + z.Breite(z.T1) + z.skalx(2);
        s.Basis("= ");
        s.Z = s.Z + z.Breite("= ") + z.skalx(2);
        z.box1 = z.Feld(z.skalx(z.x0) + (9 * z.cw) / 10 + s.Z, z.y0 + (8 * z.ch) / 10, " 99999 ");
        break;
    case ft_potenz6:
        // 1/10^n als gestapelter Bruch; weiter geht es hinter der Breite des
        // ungestapelten Texts. Der Bruch beginnt oben an der Zeichnung: zwei Einheiten
        // tiefer stieße der Nenner an die Linie unter der Zeile.
        ZeichneBruchText(z.l, z.lage, z.x0 + (z.Breite(z.T1) / 2) / z.lage.faktorx,
                         z.y0 / z.lage.faktory, z.T1);
        s.Z = z.Breite(z.T1) + z.skalx(2);
        GleichZehnHochFeld(s);
        break;
    default: // 136 und 138: T1 = 10^Feld
        s.Basis(z.T1);
        s.Z = s.Z + z.Breite(z.T1) + z.skalx(2);
        GleichZehnHochFeld(s);
        break;
    }
}

// Halbzahlige Hochzahlen, 139 bis 141: x^n · √x, √x · x^n und x^n : √x = x^Feld.
void HalbeHochzahl(FrageZeichnung& z) {
    const int typ = z.frage.fragetyp;
    const int ywurzel = z.y0 / z.lage.faktory + 7;
    Potenzzeile s{z, z.skalx(5)};
    if (typ == ft_potenz8b) {
        ZeichneWurzel(z.l, z.lage, z.x0 + 5, ywurzel, "x");
        s.Z = z.skalx(5) + z.Breite("x") + 2 * z.cw;
        s.Text(" · ", z.y0 + z.skaly(11));
        s.Z = s.Z + z.Breite(" · ") + z.skalx(2);
        s.Basis("x");
        s.Z = s.Z + z.Breite("x") + z.skalx(2);
        s.Hoch(z.T1);
        s.Z = s.Z + z.Breite(z.T1) + z.skalx(2);
        s.Basis("=  x");
        s.Z = s.Z + z.Breite("=  x") + z.skalx(2);
        z.box1 = z.Feld(z.skalx(z.x0) + (9 * z.cw) / 10 + s.Z, z.y0 + z.skaly(6), " 999 ");
        return;
    }
    const bool geteilt = typ == ft_potenz9;
    const std::string op = geteilt ? " : " : " · ";
    s.Basis("x");
    s.Z = s.Z + z.Breite("x") + z.skalx(2);
    s.Hoch(z.T1);
    s.Z = s.Z + z.Breite(z.T1) + z.skalx(2);
    s.Basis(op);
    s.Z = s.Z + z.Breite(op) + z.skalx(2);
    ZeichneWurzel(z.l, z.lage, s.Z / z.lage.faktorx + z.x0, ywurzel, "x");
    if (!geteilt) {
        s.Z = s.Z + z.Breite("x") + z.skalx(22);
        s.Basis("=  x");
        s.Z = s.Z + z.Breite("=  x") + z.skalx(2);
        z.box1 = z.Feld(z.skalx(z.x0) + (9 * z.cw) / 10 + s.Z, z.y0 + z.skaly(6), " 999 ");
        return;
    }
    // Beim Teilen steht "= x" mit einem Leerzeichen, der Vorschub ist aber der von
    // "=  x": das Feld beginnt eine Leerstelle weiter rechts, dafür mit 7cw/10.
    s.Z = s.Z + z.Breite("x") + 3 * z.cw;
    s.Basis("= x");
    s.Z = s.Z + z.Breite("=  x");
    z.box1 = z.Feld(z.skalx(z.x0) + (7 * z.cw) / 10 + s.Z, z.y0 + z.skaly(6), " 999 ");
}

} // namespace

void ZeichneWurzelLayout(FrageZeichnung& z) {
    // Die Quadrate 107, 109, 113 und 122 (und jeden Typ einer anderen Familie) schickt die
    // Verteilertabelle gar nicht hierher; kommen sie doch, stehen sie wie dort in einer Zeile.
    if (LayoutVon(z.frage.fragetyp) != ZeichneWurzelLayout) {
        ZeichneStandardLayout(z);
        return;
    }
    switch (TypDaten(z.frage.fragetyp).variante) {
    case va_einfacheWurzel:
    case va_dezimalWurzel:
    case va_rundeWurzel:
        WurzelGleichFeld(z);
        break;
    case va_teilweiseWurzel:
        if (z.frage.fragetyp == ft_wurzel3v)
            TeilweiseWurzelVor(z);
        else
            TeilweiseWurzelZurueck(z);
        break;
    case va_bruchWurzel:
        BruchGleichFelder(z);
        break;
    case va_wurzelSumme:
        WurzelSumme(z);
        break;
    case va_gleicheBasis:
        Potenzregel(z);
        break;
    case va_zehnerpotenz:
        Zehnerpotenz(z);
        break;
    case va_halberExponent:
        HalbeHochzahl(z);
        break;
    default:
        ZeichneStandardLayout(z);
        break;
    }
}
