// Funktionsgraphen der Potenz-, Sinus- und Exponentialfunktionen (Typen 142 bis 153 und 166 bis
// 175): links ein quadratisches Gitter mit dem Graphen, rechts vier Zeilen Text, die in der
// Funktionsgleichung enden. Die Felder stehen in der Gleichung an der Stelle der Parameter, die
// der Schüler am Graphen abliest. Die Parameter liest die Zeichnung aus fragetext1/2 zurück.
#include <algorithm>
#include <cmath>
#include <vector>

#include "zeichnen/rahmen.h"

namespace {

// Jedes Feld dieser Familie ist so breit wie " 191 " und so hoch wie die "8".
const char* const Feldmuster = " 191 ";

// Ganze Zahl aus einem Fragetext (Exponent n, Verschiebung s). Ein unsinniger Text darf die
// Zeichnung nicht sprengen, daher die Grenze.
int GanzeZahl(const std::string& text) {
    return static_cast<int>(Rund(std::clamp(TextZahl(text), -1e6, 1e6)));
}

// Die Basis g aus b: b > 0 ist die Basis selbst, b < 0 steht für 1/|b|.
double Basis(double b) {
    return b < 0 ? -1 / b : b;
}

// Weiter als so viele logische Einheiten über oder unter dem Block liegt kein Punkt, zu dem der
// Stift mehr als nur fährt (ein Schritt von 0,01 kommt aus dem Block nicht so weit hinaus);
// die Grenze hält die Gerätekoordinaten in int, wenn ein Pol 10^10 liefert.
constexpr long long Fernab = 100000;

int Hoehe(const FrageZeichnung& z, long long y, int U) {
    return z.skaly(static_cast<int>(std::clamp(y, U - Fernab, U + Fernab)));
}

// Hundertfacher Funktionswert, gerundet. Unendliche Werte an einem Pol (und NaN aus einem
// unsinnigen Parameter) gelten als sehr groß und liegen damit sicher außerhalb.
long long Hundertstel(double wert) {
    const double w = wert * 100;
    if (std::isnan(w)) return Rund(1e15);
    return Rund(std::clamp(w, -1e15, 1e15));
}

using Funktion = std::function<double(double)>;

// Die Funktion jedes Typs. Die Potenz ist die reelle Potenz mit ganzem Exponenten, auch für
// negative x; ein negativer Exponent gibt 1/x^|n|.
Funktion PotenzVon(int art, int n, int s) {
    switch (art) {
    case 0:
        return [n](double x) { return std::pow(x, n); };
    case 1:
        return [n, s](double x) { return std::pow(x - s, n); };
    default:
        return [n, s](double x) { return std::pow(x, n) + s; };
    }
}

// Sinus im Bogenmaß. Halbe Parameter stehen verdoppelt in den Texten: t1, t2 sind a, b, c, d
// so, wie sie in fragetext1/2 stehen.
Funktion SinusVon(int typ, double t1, double t2) {
    switch (typ) {
    case ft_sinfkt1: // a = t1
        return [t1](double x) { return std::sin(x) * (t1 / 2); };
    case ft_sinfkt2: // d = t1
        return [t1](double x) { return std::sin(x) + t1 / 2; };
    case ft_sinfkt3: // c = t1, ganz, nicht halbiert
        return [t1](double x) { return std::sin(x - t1); };
    case ft_sinfkt4: // b = t1
        return [t1](double x) { return std::sin(x * t1 / 2); };
    case ft_sinfkt5: // a = t1, b = t2
        return [t1, t2](double x) { return std::sin(x * t2 / 2) * (t1 / 2); };
    default: // ft_sinfkt6: b = t1, c = t2
        return [t1, t2](double x) { return std::sin((x - t2 / 2) * t1 / 2); };
    }
}

Funktion ExponentialVon(int typ, double t1, double t2) {
    const double g = Basis(t1);
    switch (typ) {
    case ft_expfkt1: // a = t1
        return [t1](double x) { return std::pow(2.0, x) * (t1 / 2); };
    case ft_expfkt2: // b = t1
        return [g](double x) { return std::pow(g, x); };
    case ft_expfkt3: // a = t1
        return [t1](double x) { return std::pow(3.0, x) * t1; };
    default: // ft_expfkt4: b = t1, c = t2
        return [g, t2](double x) { return std::pow(g, x) + t2 / 2; };
    }
}

int X(const FrageZeichnung& z, int u) {
    return z.skalx(z.x0 + u);
}

// ---- Potenzfunktionen, Q = 8

void Potenzfunktion(FrageZeichnung& z) {
    Leinwand& l = z.l;
    const int typ = z.frage.fragetyp;
    const int art = (typ - ft_potenzfkt1) / 4; // 0: x^n, 1: (x - s)^n, 2: x^n + s
    const int n = GanzeZahl(z.T1);
    const int s = GanzeZahl(z.T2);
    // Bei (x - s)^n bleibt x = s aus (der Pol bei negativem n), x = 0 wird gezeichnet.
    ZeichneGraph(z, 8, PotenzVon(art, n, s), art == 1 ? s : 0);

    const int h = z.ch, d = z.cw, y0 = z.y0, fx = z.lage.faktorx;
    const int S = Zellseite(z, 8);
    const int Z0 = 8 * S + 10;
    l.TextOut(X(z, Z0), y0 + h, "Der Graph gehört");
    l.TextOut(X(z, Z0), y0 + 2 * h, "zur Potenzfunktion");
    l.TextOut(X(z, Z0), y0 + 3 * h, "f mit:");
    const int zeile = y0 + 4 * h;
    if (art == 0) {
        // Die Gleichung beginnt hinter dem Ende von "f mit:", eine Zeile tiefer.
        const int Z1 = Z0 + z.Breite("f mit:") / fx + 5;
        l.TextOut(X(z, Z1), zeile, "f(x) = x");
        const int Z2 = Z1 + z.Breite("f(x) = x") / fx + 7;
        z.box1 = z.Feld(X(z, Z2) + 2, y0 + (38 * h) / 10, Feldmuster); // hochgestellt
    } else if (art == 1) {
        l.TextOut(X(z, Z0), zeile, "f(x) = (x + ");
        const int Z1 = Z0 + z.Breite("f(x) = (x + ") / fx + 2;
        z.box1 = z.Feld(X(z, Z1) + (5 * d) / 10, y0 + (43 * h) / 10, Feldmuster);
        // Die Klammer steht hinter dem Feld, nicht 3,7 Ziffern hinter seinem Anfang: so breit
        // wie " 191 " ist das Feld rund vier Ziffern, die Klammer läge sonst darunter.
        const int Z2 = Z1 + ((5 * d) / 10 + z.box1.width) / fx;
        l.TextOut(X(z, Z2), zeile, ")");
        z.box2 = z.Feld(X(z, Z2) + (18 * d) / 10, y0 + (38 * h) / 10, Feldmuster);
    } else {
        l.TextOut(X(z, Z0), zeile, "f(x) = x");
        const int Z1 = Z0 + z.Breite("f(x) = x") / fx + 4;
        z.box1 = z.Feld(X(z, Z1) + (6 * d) / 10, y0 + (39 * h) / 10, Feldmuster); // hochgestellt
        // Das "+" steht hinter dem Exponentenfeld statt 3,9 Ziffern hinter seinem Anfang, wo
        // es halb unter dem Feld verschwände.
        const int Z2 = Z1 + ((6 * d) / 10 + z.box1.width) / fx;
        l.TextOut(X(z, Z2), zeile, "+");
        z.box2 = z.Feld(X(z, Z2) + (21 * d) / 10, y0 + (43 * h) / 10, Feldmuster);
    }
}

// ---- Sinusfunktionen, Q = 10. Halbe Parameter stehen verdoppelt in den Texten.

void Sinusfunktion(FrageZeichnung& z) {
    Leinwand& l = z.l;
    const int typ = z.frage.fragetyp;
    ZeichneGraph(z, 10, SinusVon(typ, TextZahl(z.T1), TextZahl(z.T2)), 0);

    const int h = z.ch, d = z.cw, y0 = z.y0, fx = z.lage.faktorx;
    const int S = Zellseite(z, 10);
    const int Z0 = 10 * S + 10;
    l.TextOut(X(z, Z0), y0 + h, "Der Graph gehört");
    l.TextOut(X(z, Z0), y0 + 2 * h, "zur Sinusfunktion f");
    const bool zweiFelder = typ == ft_sinfkt5 || typ == ft_sinfkt6;
    l.TextOut(X(z, Z0), y0 + 3 * h, zweiFelder ? "mit f(x) =" : "mit:");
    const int zeile = y0 + 4 * h;
    // Die beiden Felder von 170 und 171 stehen unter "mit f(x) ="; ihr grüner Rand (skaly(7)
    // über dem Feld) beginnt erst skaly(1) unter dieser Zeile, sonst deckt er ihren Fuß zu.
    const int oben =
        zweiFelder ? std::max(y0 + (43 * h) / 10, zeile + z.skaly(8)) : y0 + (43 * h) / 10;
    const int B1 = z.Breite(Feldmuster), B2 = B1;
    switch (typ) {
    case ft_sinfkt1:
    case ft_sinfkt2:
    case ft_sinfkt3:
    case ft_sinfkt4: {
        // Ein Feld: der Text davor, die Lücke bis zum Feld und der Text dahinter.
        struct Einfeldzeile {
            const char* vorn;
            int luecke;
            const char* hinten; // leer: das Feld schließt die Zeile
        };
        static const Einfeldzeile zeilen[4] = {
            {"f(x) = ", 6, "· sin(x)"},
            {"f(x) = sin(x) + ", 6, ""},
            {"f(x) = sin(x - ", 6, ")"},
            {"f(x) = sin( ", 4, "· x )"},
        };
        const Einfeldzeile& e = zeilen[typ - ft_sinfkt1];
        l.TextOut(X(z, Z0), zeile, e.vorn);
        const int Z1 = Z0 + z.Breite(e.vorn) / fx + e.luecke;
        z.box1 = z.Feld(X(z, Z1), oben, Feldmuster);
        const int Z2 = Z1 + B1 / fx - 2;
        if (*e.hinten) l.TextOut(X(z, Z2), zeile, e.hinten);
        break;
    }
    case ft_sinfkt5: {
        z.box1 = z.Feld(X(z, Z0) + d, oben, Feldmuster);
        const int Z1 = Z0 + B1 / fx;
        l.TextOut(X(z, Z1) + d, zeile, "· sin( ");
        const int Z2 = Z1 + (z.Breite("· sin( ") + d) / fx + 4;
        z.box2 = z.Feld(X(z, Z2), oben, Feldmuster);
        const int Z3 = Z2 + B2 / fx - 2;
        l.TextOut(X(z, Z3), zeile, "· x)");
        break;
    }
    default: {
        l.TextOut(X(z, Z0), zeile, " sin(");
        const int Z1 = Z0 + (z.Breite(" sin(") + d) / fx;
        z.box1 = z.Feld(X(z, Z1), oben, Feldmuster);
        const int Z2 = Z1 + B1 / fx;
        l.TextOut(X(z, Z2), zeile, "· (x - ");
        const int Z3 = Z2 + z.Breite("· (x - ") / fx + 4;
        z.box2 = z.Feld(X(z, Z3), oben, Feldmuster);
        const int Z4 = Z3 + B2 / fx - 2;
        l.TextOut(X(z, Z4), zeile, "))");
        break;
    }
    }
}

// ---- Exponentialfunktionen, Q = 10

void Exponentialfunktion(FrageZeichnung& z) {
    Leinwand& l = z.l;
    const int typ = z.frage.fragetyp;
    ZeichneGraph(z, 10, ExponentialVon(typ, TextZahl(z.T1), TextZahl(z.T2)), 0);

    const int h = z.ch, y0 = z.y0, fx = z.lage.faktorx;
    const int S = Zellseite(z, 10);
    const int Z0 = 10 * S + 8;
    l.TextOut(X(z, Z0), y0, "Der Graph gehört");
    l.TextOut(X(z, Z0), y0 + h, "zur Exponential-");
    l.TextOut(X(z, Z0), y0 + 2 * h, "funktion f mit:");
    const int zeile = y0 + 4 * h;
    l.TextOut(X(z, Z0), zeile, "f(x) = ");
    // Das "x" des Exponenten steht um ein Drittel der Ziffernhöhe höher.
    const int hoch = zeile - z.l.TextHoehe("2") / 3;
    const int oben = y0 + (43 * h) / 10;
    const int B1 = z.Breite(Feldmuster);
    // Das erste Feld (a oder b) steht bei allen vier hinter "f(x) = ", bei 166 zwei Einheiten
    // weiter; verschieden ist, was ihm folgt.
    const int Z1 = Z0 + z.Breite("f(x) = ") / fx + (typ == ft_expfkt1 ? 6 : 4);
    z.box1 = z.Feld(X(z, Z1), oben, Feldmuster);
    const int Z2 = Z1 + B1 / fx - 2;
    switch (typ) {
    case ft_expfkt1: {
        l.TextOut(X(z, Z2), zeile, "· 2");
        const int Z3 = Z2 + z.Breite("· 2") / fx + 4;
        l.TextOut(X(z, Z3), hoch, "x");
        break;
    }
    case ft_expfkt2:
        l.TextOut(X(z, Z2), hoch, "x");
        break;
    case ft_expfkt3: {
        l.TextOut(X(z, Z2), zeile, "· 3");
        const int Z3 = Z2 + z.Breite("· 3") / fx + 2;
        l.TextOut(X(z, Z3), hoch, "x");
        break;
    }
    default: {
        l.TextOut(X(z, Z2), hoch, "x");
        const int Z3 = Z2 + z.Breite("x") / fx;
        l.TextOut(X(z, Z3), zeile, " + ");
        // Der Vorschub misst "x + ", nicht den gezeichneten Text " + ".
        const int Z4 = Z3 + z.Breite("x + ") / fx + 2;
        z.box2 = z.Feld(X(z, Z4), oben, Feldmuster);
        break;
    }
    }
}

} // namespace

namespace {

// Die Strecke wird an den vier Seiten des Rechtecks beschnitten (Liang-Barsky); bleibt etwas
// übrig, berührt sie es.
bool Beruehrt(double ax, double ay, double bx, double by, double x1, double y1, double x2,
              double y2) {
    const double dx = bx - ax, dy = by - ay;
    double t0 = 0, t1 = 1;
    const double p[4] = {-dx, dx, -dy, dy};
    const double q[4] = {ax - x1, x2 - ax, ay - y1, y2 - ay};
    for (int k = 0; k < 4; ++k) {
        if (p[k] == 0) {
            if (q[k] < 0) return false;
            continue;
        }
        const double t = q[k] / p[k];
        if (p[k] < 0)
            t0 = std::max(t0, t);
        else
            t1 = std::min(t1, t);
        if (t0 > t1) return false;
    }
    return true;
}

} // namespace

bool StreckeBeruehrtRechteck(Punkt a, Punkt b, int x1, int y1, int x2, int y2) {
    return Beruehrt(a.x, a.y, b.x, b.y, x1, y1, x2, y2);
}

int Zellseite(const FrageZeichnung& z, int Q) {
    return (z.H / Q) / z.lage.faktory;
}

void ZeichneGraph(FrageZeichnung& z, int Q, const std::function<double(double)>& f, int auslassen) {
    Leinwand& l = z.l;
    const int R = Q / 2;
    const int S = Zellseite(z, Q);
    const int U = z.y0 / z.lage.faktory;
    const int unten = U + z.H / z.lage.faktory;
    const int x0 = z.x0;
    // Die Potenzfunktionen (Q = 8) zeichnen die Prüfordinate selbst, Sinus und Exponential
    // runden U - (V/100 - R) S als Ganzes; bis auf Reste der Gleitkommarechnung derselbe Punkt.
    const bool potenz = Q == 8;

    // Die Kurve als Folge von Stiftbewegungen, zuerst nur berechnet: die Beschriftung der
    // Achsen sucht sich eine Stelle, durch die sie nicht läuft. Dafür hat jeder Punkt auch
    // seine Lage in logischen Einheiten von der linken oberen Ecke des Gitters (x nach rechts,
    // y nach unten), ohne die Rundung auf x0 und U: so wählen Bildschirm und Papier dieselbe
    // Stelle, auch wo die Kurve eine Beschriftung nur knapp verfehlt.
    struct Schritt {
        bool strich;
        Punkt p;
        int gx, gy;
    };
    const int hoehe = unten - U;
    std::vector<Schritt> kurve;
    kurve.reserve(std::size_t(200 * R + 2));
    long long V = Hundertstel(f(-R));
    const long long start = -Rund((V / 100.0 - R) * S);
    kurve.push_back({false,
                     {z.skalx(x0 + 5),
                      Hoehe(z, std::clamp<long long>(Rund(U - (V / 100.0 - R) * S), U, unten), U)},
                     0,
                     int(std::clamp<long long>(start, 0, hoehe))});
    for (int i = -100 * R; i <= 100 * R; ++i) {
        if (i == 100 * auslassen) continue;
        const double x = i / 100.0;
        V = Hundertstel(f(x));
        const long long y = U - Rund((V / 100.0 - R) * S);
        const long long gezeichnet = potenz ? y : Rund(U - (V / 100.0 - R) * S);
        const int p = static_cast<int>(Rund((x + R) * S + x0 + 5));
        const int gx = static_cast<int>(Rund((x + R) * S));
        const int gy = int(std::clamp<long long>(y - U, 0, hoehe));
        // Nur ein Punkt echt innerhalb des Blocks wird verbunden; einer auf dem Rand oder
        // darüber hinaus hebt den Stift, so überbrückt der Graph keinen Pol. Der Stift wartet
        // dann am Rand des Blocks: kommt die Kurve zurück, beginnt ihr Strich dort statt an
        // einem Punkt weit über oder unter der Frage.
        if (U < y && y < unten)
            kurve.push_back({true, {z.skalx(p), Hoehe(z, gezeichnet, U)}, gx, gy});
        else
            kurve.push_back({false,
                             {z.skalx(p), Hoehe(z, std::clamp<long long>(gezeichnet, U, unten), U)},
                             gx,
                             gy});
    }

    // Frei ist ein Rechteck (logische Einheiten), das kein Strich der Kurve berührt; verglichen
    // wird vom Gitter aus, mit einer Einheit Rand, um die die gezeichnete Kurve gerundet
    // abweichen kann. Die Punkte laufen von links nach rechts: nur die Striche, die in seine
    // Breite reichen, können es berühren.
    auto frei = [&](int x1, int y1, int x2, int y2) {
        const double l1 = x1 - (x0 + 5) - 1, r1 = x2 - (x0 + 5) + 1;
        const double o1 = y1 - U - 1, u1 = y2 - U + 1;
        auto k = std::size_t(std::lower_bound(kurve.begin(), kurve.end(), l1,
                                              [](const Schritt& s, double x) { return s.gx < x; }) -
                             kurve.begin());
        for (k = std::max<std::size_t>(k, 1); k < kurve.size() && kurve[k - 1].gx <= r1; ++k)
            if (kurve[k].strich && Beruehrt(kurve[k - 1].gx, kurve[k - 1].gy, kurve[k].gx,
                                            kurve[k].gy, l1, o1, r1, u1))
                return false;
        return true;
    };
    ZeichneAchsen(l, z.lage, x0, U, Q, R, S, 5, frei);
    for (const Schritt& s : kurve) {
        if (s.strich)
            l.LineTo(s.p.x, s.p.y);
        else
            l.MoveTo(s.p.x, s.p.y);
    }
}

void ZeichneGraphLayout(FrageZeichnung& z) {
    const int typ = z.frage.fragetyp;
    if (typ >= ft_potenzfkt1 && typ <= ft_potenzfkt12)
        Potenzfunktion(z);
    else if (typ >= ft_sinfkt1 && typ <= ft_sinfkt6)
        Sinusfunktion(z);
    else if (typ >= ft_expfkt1 && typ <= ft_expfkt4)
        Exponentialfunktion(z);
    else
        ZeichneStandardLayout(z);
}
