// Ableitungen und Integrale (Typen 184 bis 200): ein Satz mit breitem Feld, Wurzeln mit
// gestapelten Brüchen und Feldern als Index oder Hochzahl, und das Integralzeichen mit
// seinen Grenzen, das Feld hinter dem Gleichheitszeichen oder an der Stelle einer Grenze.
#include <string>

#include <algorithm>

#include "zeichnen/rahmen.h"

namespace {

// Anzahl der Zeichen (nicht Bytes): nach ihr rücken die Grenzen des Integrals ein.
int Laenge(const std::string& t) {
    int n = 0;
    for (unsigned char c : t)
        if ((c & 0xC0) != 0x80) ++n;
    return n;
}

// Die Größen, in denen diese Figuren gerechnet sind: h und d Höhe und Breite der "8"
// (Gerätepixel), X0 der linke Rand in Gerätepixeln, X(u) eine Stelle u logische
// Einheiten rechts davon, W(t) die Breite eines Texts. Ein laufender Versatz P zählt in
// Gerätepixeln ab X0; die Grundformen bekommen ihn als x0 + P div faktorx.
struct Formel {
    explicit Formel(FrageZeichnung& zeichnung)
        : z(zeichnung), l(zeichnung.l), lage(zeichnung.lage), x0(zeichnung.x0), y0(zeichnung.y0),
          h(zeichnung.ch), d(zeichnung.cw), faktorx(zeichnung.lage.faktorx),
          faktory(zeichnung.lage.faktory), X0(zeichnung.skalx(zeichnung.x0)), T1(zeichnung.T1),
          T2(zeichnung.T2), T3(zeichnung.T3), T4(zeichnung.T4), box1(zeichnung.box1),
          box2(zeichnung.box2) {}

    FrageZeichnung& z;
    Leinwand& l;
    const Zeichenlage& lage;
    const int x0, y0, h, d, faktorx, faktory, X0;
    const std::string &T1, &T2, &T3, &T4;
    Feldlage &box1, &box2;

    int X(int u) const { return z.skalx(x0 + u); }
    int W(const std::string& t) { return l.TextBreite(t); }
    void Text(int x, int y, const std::string& t) { l.TextOut(x, y, t); }
    Feldlage Feld(int left, int top, const std::string& muster) {
        return z.Feld(left, top, muster);
    }
};

// Ein Satz mit einem breiten Feld für einen ganzen Term (184 bis 189, 194, 195). In den
// r-Typen ist T1 leer: dann steht das Feld am Zeilenanfang und der Satz folgt ihm.
void SatzMitTermfeld(Formel& f) {
    f.Text(f.X0, f.y0, f.T1);
    f.box1 = f.Feld(f.X0 + f.d + f.W(f.T1), f.y0 + (4 * f.h) / 10, " 999999999999 ");
    f.Text(f.box1.left + f.box1.width - f.z.skalx(1), f.y0, f.T2);
}

// 190: n-te Wurzel aus x ergibt abgeleitet (Feld) · x hoch (Feld).
void NteWurzelAbleiten(Formel& f) {
    const int x0 = f.x0, y0 = f.y0, h = f.h, d = f.d, X0 = f.X0;
    ZeichneNteWurzel(f.l, f.lage, x0 + 3, (h / 2 + y0) / f.faktory, "x", f.T1);
    int P = f.W(f.T1) + f.W("x") + 2 * d;
    f.Text(X0 + P, y0 + h / 2, " ergibt abgeleitet ");
    P = P + f.W(" ergibt abgeleitet ");
    f.box1 = f.Feld(X0 + d + P, y0 + (8 * h) / 10, " 191 ");
    P = P + f.box1.width + d;
    f.Text(X0 + P, y0 + h / 2, "· x");
    P = P + f.W("· x") + 1;
    // Die Hochzahl: das zweite Feld steht höher als das erste.
    f.box2 = f.Feld(X0 + d + P, y0 + (3 * h) / 10, " 191 ");
    P = P + f.box2.width + d;
    f.Text(X0 + P, y0 + h / 2, ".");
}

// 191: (Feld)-te Wurzel aus x ergibt abgeleitet 1/n · n-te Wurzel aus x hoch (1 - n).
void WurzelindexGesucht(Formel& f) {
    const int x0 = f.x0, y0 = f.y0, h = f.h, d = f.d, X0 = f.X0;
    f.box1 = f.Feld(X0 + d, y0 + (3 * h) / 10, " 99 ");
    // Der grüne Rand des Indexfelds endet skaly(2) vor dem Fuß des aufsteigenden Strichs
    // der Wurzel (w8 hinter ihrem Anfang); breiter als " 99 " wird es nicht.
    const int wurzel = (25 * d) / 10 / f.faktorx + x0;
    f.box1.width = std::min(f.box1.width, f.z.skalx(wurzel) + d + f.z.skaly(2) - f.box1.left);
    ZeichneWurzel(f.l, f.lage, wurzel, ((7 * h) / 10 + y0) / f.faktory, "x");
    int P = (62 * d) / 10;
    f.Text(X0 + P, y0 + (7 * h) / 10, "ergibt abgeleitet");
    P = P + f.W("ergibt abgeleitet") + (15 * d) / 10;
    ZeichneBruchText(f.l, f.lage, P / f.faktorx + x0, ((2 * h) / 10 + y0) / f.faktory, "1/" + f.T1);
    P = P + d;
    f.Text(X0 + P, y0 + (7 * h) / 10, "·");
    P = P + (12 * d) / 10;
    ZeichneWurzelPotenz(f.l, f.lage, P / f.faktorx + x0, ((7 * h) / 10 + y0) / f.faktory, "x", f.T2,
                        f.T1);
    P = P + 6 * d;
    f.Text(X0 + P, y0 + (7 * h) / 10, ".");
}

// 192: q-te Wurzel aus x hoch p ergibt abgeleitet (Feld) · x hoch (Feld).
void WurzelPotenzAbleiten(Formel& f) {
    const int x0 = f.x0, y0 = f.y0, h = f.h, d = f.d, X0 = f.X0;
    ZeichneWurzelPotenz(f.l, f.lage, x0 + 5, ((7 * h) / 10 + y0) / f.faktory, "x", f.T1, f.T2);
    int P = f.W(f.T1) + f.W(f.T2) + 4 * d;
    f.Text(X0 + P, y0 + (7 * h) / 10, "ergibt abgeleitet");
    P = P + f.W("ergibt abgeleitet") + 2 * d;
    f.box1 = f.Feld(X0 + P, y0 + (9 * h) / 10, " 191 ");
    P = P + f.box1.width;
    f.Text(X0 + P, y0 + (7 * h) / 10, "· x");
    P = P + f.W("· x") + (12 * d) / 10;
    f.box2 = f.Feld(X0 + P, y0 + (4 * h) / 10, " 191 ");
    P = P + f.box2.width + d / 2;
    f.Text(X0 + P, y0 + (7 * h) / 10, ".");
}

// 193: (Feld)-te Wurzel aus x hoch (Feld) ergibt abgeleitet m/n · n-te Wurzel aus x hoch
// (m - n). Die Wurzel lässt unter ihrem Strich Platz für das Feld der Hochzahl.
void WurzelindexUndHochzahlGesucht(Formel& f) {
    const int x0 = f.x0, y0 = f.y0, h = f.h, d = f.d, X0 = f.X0;
    f.box1 = f.Feld(X0 + d, y0 + (3 * h) / 10, " 99 ");
    // Der Abstand nach unten ist hier ein Teil der Ziffernbreite, nicht der Zeilenhöhe.
    const int wurzel = (23 * d) / 10 / f.faktorx + x0;
    ZeichneWurzelFeld(f.l, f.lage, wurzel, ((16 * d) / 10 + y0) / f.faktory, "x");
    f.box2 = f.Feld(X0 + (62 * d) / 10, y0 + (6 * h) / 10, " 191 ");
    // Das Hochzahlfeld steht unter dem Strich der Wurzel: sein grüner Rand endet skaly(2)
    // vor deren Endhaken (und damit vor " ergibt"); breiter als " 191 " wird es nicht.
    const int haken = f.z.skalx(wurzel) + (42 * d) / 10 + f.W(" 99 ");
    f.box2.width = std::min(f.box2.width, haken - f.z.skaly(2) + f.z.skaly(4) - f.box2.left);
    int P = (19 * d) / 2;
    f.Text(X0 + P, y0 + (7 * h) / 10, " ergibt abgeleitet ");
    P = P + f.W(" ergibt abgeleitet ") + d;
    ZeichneBruchText(f.l, f.lage, P / f.faktorx + x0, ((2 * h) / 10 + y0) / f.faktory,
                     f.T2 + "/" + f.T1);
    P = P + d;
    f.Text(X0 + P, y0 + (7 * h) / 10, "·");
    P = P + f.W("·") + f.z.skalx(3);
    ZeichneWurzelPotenz(f.l, f.lage, P / f.faktorx + x0, ((7 * h) / 10 + y0) / f.faktory, "x", f.T3,
                        f.T1);
    P = P + 6 * d;
    f.Text(X0 + P, y0 + (7 * h) / 10, ".");
}

// Der Integrand mit dx und Gleichheitszeichen; der Faktor steht in den v-Typen in T3,
// in den r-Typen in T4.
std::string Integrand(int typ, const std::string& faktor) {
    const char* potenz = "·x dx = ";
    if (typ == ft_integr2v || typ == ft_integr2r) potenz = "·x² dx = ";
    if (typ == ft_integr3v) potenz = "·x³ dx = ";
    return " " + faktor + potenz;
}

// 196, 198, 200: Grenzen links am Integralzeichen, der Wert im Feld hinter "=". Eine
// einstellige Grenze rückt um eine halbe Ziffer ein, "-3" gar nicht.
void IntegralWertGesucht(Formel& f) {
    const int x0 = f.x0, y0 = f.y0, h = f.h, d = f.d, X0 = f.X0;
    const std::string I = Integrand(f.z.frage.fragetyp, f.T3);
    f.Text(X0 + ((2 - Laenge(f.T1)) * d) / 2, y0 + (13 * h) / 10, f.T1);
    // Die obere Grenze steht 2 Gerätepixel über dem Rand, auch auf Papier.
    f.Text(f.X(1) + ((2 - Laenge(f.T2)) * d) / 2, y0 - 2, f.T2);
    f.Text(X0 + 3 * d, y0 + (6 * h) / 10, I);
    f.box1 = f.Feld(X0 + f.W(I) + 4 * d, y0 + (9 * h) / 10, " 999 ");
    ZeichneIntegral(f.l, f.lage, (27 * d) / 10 / f.faktorx + x0, y0 / f.faktory);
}

// 197, 199: der Wert steht hinter "=", gefragt ist eine Grenze. Ist T1 (die untere
// Grenze) gegeben, steht das Feld oben; sonst steht T3 oben und das Feld unten.
void IntegralGrenzeGesucht(Formel& f) {
    const int x0 = f.x0, y0 = f.y0, h = f.h, d = f.d, X0 = f.X0;
    const std::string I = Integrand(f.z.frage.fragetyp, f.T4);
    int integralx;
    if (!f.T1.empty()) {
        f.box1 = f.Feld(X0 + d, y0 + (3 * h) / 10, " 99 ");
        f.Text(X0 + ((3 - Laenge(f.T1)) * d) / 2, y0 + (13 * h) / 10, f.T1);
        integralx = (37 * d) / 10;
    } else {
        f.Text(X0 + ((3 - Laenge(f.T3)) * d) / 2, y0 - h / 10, f.T3);
        f.box1 = f.Feld(X0 + d, y0 + (14 * h) / 10, " 99 ");
        integralx = (38 * d) / 10;
        // Der grüne Rand des Felds endet skaly(2) vor dem unteren Haken des Integralzeichens
        // (9 Einheiten links vom Strich), sonst deckte er ihn zu; schmaler als ein halbes
        // " 99 " wird es nicht.
        const int haken = f.X(integralx / f.faktorx - 9);
        f.box1.width =
            std::max(std::min(f.box1.width, haken - f.z.skaly(2) + f.z.skaly(4) - f.box1.left),
                     f.box1.width / 2);
    }
    f.Text(X0 + 4 * d, y0 + (6 * h) / 10, I + f.T2);
    ZeichneIntegral(f.l, f.lage, integralx / f.faktorx + x0, y0 / f.faktory);
}

} // namespace

void ZeichneAnalysisLayout(FrageZeichnung& z) {
    Formel f(z);
    switch (z.frage.fragetyp) {
    case ft_ableit1v:
    case ft_ableit1r:
    case ft_ableit2v:
    case ft_ableit2r:
    case ft_ableit3v:
    case ft_ableit3r:
    case ft_ableit6:
    case ft_ableit7:
        SatzMitTermfeld(f);
        break;
    case ft_ableit4v:
        NteWurzelAbleiten(f);
        break;
    case ft_ableit4r:
        WurzelindexGesucht(f);
        break;
    case ft_ableit5v:
        WurzelPotenzAbleiten(f);
        break;
    case ft_ableit5r:
        WurzelindexUndHochzahlGesucht(f);
        break;
    case ft_integr1v:
    case ft_integr2v:
    case ft_integr3v:
        IntegralWertGesucht(f);
        break;
    case ft_integr1r:
    case ft_integr2r:
        IntegralGrenzeGesucht(f);
        break;
    default:
        ZeichneStandardLayout(z);
        break;
    }
}
