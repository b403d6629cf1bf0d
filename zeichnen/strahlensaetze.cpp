// Strahlensatzfiguren (Typen 87 bis 96): zwei Strahlen oder zwei sich kreuzende Geraden,
// geschnitten von zwei Parallelen, mit den drei gegebenen Zahlen und dem gesuchten "x" an
// den Strecken. Die Figuren sind maßstäblich: die nähere Parallele teilt die Strahlen im
// Verhältnis der angeschriebenen Zahlen, so lässt sich die Antwort am Bild nachvollziehen.
#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <string>

#include "zeichnen/rahmen.h"

namespace {

struct Strahlenfigur {
    FrageZeichnung& z;
    int a, b, c; // T1, T2, T3 als ganze Zahlen
    int Hs;      // die Höhe der Zeichnung in logischen Einheiten

    // Bezug aller Lagen der Figur: 14 logische Einheiten rechts vom Rand.
    int X(int m) const { return z.skalx(z.x0 + 14) + z.skalx(m); }
    void Text(int x, int y, const std::string& t) { z.l.TextOut(x, y, t); }
    void Zug(std::initializer_list<Punkt> punkte) { z.l.Polyline(punkte); }
};

int R(double wert) {
    return int(Rund(wert));
}

// Ein Verhältnis zweier Zahlen; ohne Nenner (Texte, die keine Zahlen sind) keine Teilung.
double Verhaeltnis(int zaehler, int nenner) {
    return nenner == 0 ? 0.0 : double(zaehler) / nenner;
}

// Der Text der Strecke vom Scheitel bis zur nahen Parallele steht an seiner Stelle, solange
// der andere Strahl ihn nicht berührt. Bei kleinem Verhältnis liegen die Strahlen dort so eng,
// dass der andere Strahl durch ihn liefe: dann steht er mittig im Inkreis des kleinen Dreiecks
// aus dem Scheitel und den Enden der nahen Parallele, wo er von allen drei Strichen am
// weitesten weg ist.
Punkt AmScheitel(Strahlenfigur& f, Punkt stelle, const std::string& text, Punkt strahlVon,
                 Punkt strahlBis, Punkt scheitel, Punkt nah1, Punkt nah2) {
    const int w = f.z.Breite(text), h = f.z.ch;
    if (!StreckeBeruehrtRechteck(strahlVon, strahlBis, stelle.x, stelle.y, stelle.x + w,
                                 stelle.y + h))
        return stelle;
    // Jede Ecke zählt mit der Länge der Seite, die ihr gegenüberliegt.
    const double a = std::hypot(nah2.x - nah1.x, nah2.y - nah1.y);
    const double b = std::hypot(nah2.x - scheitel.x, nah2.y - scheitel.y);
    const double c = std::hypot(nah1.x - scheitel.x, nah1.y - scheitel.y);
    if (a + b + c <= 0) return stelle;
    const double mx = (a * scheitel.x + b * nah1.x + c * nah2.x) / (a + b + c);
    const double my = (a * scheitel.y + b * nah1.y + c * nah2.y) / (a + b + c);
    return {R(mx - w / 2.0), R(my - h / 2.0)};
}

// Die Höhe der waagerechten Geraden durch den Kreuzungspunkt der Figur F4.
int KreuzungY(const Strahlenfigur& f) {
    return f.z.y0 + f.z.skaly(R(f.Hs * Verhaeltnis(f.b, f.a + f.b)));
}

// "x = " mit dem Feld dahinter: über der Figur, wo sie links oben Platz lässt, sonst unten.
void FeldMitX(Strahlenfigur& f) {
    FrageZeichnung& z = f.z;
    int lx = z.skalx(z.x0 + 14), ly = z.y0 + z.skaly(7), by = z.y0 + z.skaly(14);
    // Unten steht das Feld skaly(14) über dem Ende der Zeichnung, "x = " skaly(7) höher. Bei
    // großer Schrift ragte es so in die nächste Zeile und würde abgeschnitten: dann endet
    // sein grüner Rand (skaly(4) über seiner Unterkante) mit der Zeichnung, und "x = "
    // rückt mit.
    const int feldUnten = std::min(z.y0 + z.H - z.skaly(14), z.y0 + z.H - z.ch + z.skaly(4));
    switch (z.frage.fragetyp) {
    case ft_strahl3:
    case ft_strahl4:
    case ft_strahl7:
    case ft_strahl8:
        lx = z.skalx(z.x0 + 240);
        ly = feldUnten - z.skaly(7);
        by = feldUnten;
        break;
    case ft_strahl9:
    case ft_strahl10:
        // Liegt die Kreuzung tief (b viel größer als a), liefe die Waagerechte durch
        // "x = " und verschwände unter dem Feld; dann kommen beide nach links oben, wo
        // die Figur bei jedem Verhältnis frei bleibt.
        if (KreuzungY(f) <= feldUnten - z.skaly(7)) {
            ly = feldUnten - z.skaly(7);
            by = feldUnten;
        }
        break;
    default:
        break;
    }
    z.l.TextOut(lx, ly, "x = ");
    z.box1 = z.Feld(lx + z.Breite("x = ") + z.cw, by, " 9999 ");
}

// F1: Scheitel links unten, r = c/b. L1/L2 am unteren Strahl, U1/U2 am oberen,
// FP an der fernen, NP an der nahen Parallele; ein leerer Text lässt die Stelle frei.
void FigurScheitelLinksUnten(Strahlenfigur& f, const std::string& l1, const std::string& l2,
                             const std::string& u1, const std::string& u2, const std::string& fp,
                             const std::string& np) {
    FrageZeichnung& z = f.z;
    const int y0 = z.y0, H = z.H, Hs = f.Hs, ch = z.ch, cw = z.cw;
    const double r = Verhaeltnis(f.c, f.b);
    if (!l1.empty()) {
        const Punkt scheitel{f.X(0), y0 + H};
        const Punkt an =
            AmScheitel(f, {f.X(R(300 * r / 2)), y0 + H - ch}, l1, scheitel,
                       {f.X(240), y0 + z.skaly(20)}, scheitel, {f.X(R(300 * r)), y0 + H},
                       {f.X(R(240 * r)), y0 + H - z.skaly(R((Hs - 20) * r))});
        f.Text(an.x, an.y, l1);
    }
    if (!l2.empty()) f.Text(f.X(300 - R((300 - 300 * r) / 2)) - cw, y0 + H - ch, l2);
    if (!u1.empty())
        f.Text(f.X(R(240 * r / 2)), y0 + H - z.skaly(R((Hs - 20) * r / 2)) - (12 * ch) / 10, u1);
    if (!u2.empty())
        f.Text(f.X(R(240 - (240 - 240 * r) / 2)) - cw,
               y0 + z.skaly(R(((Hs - 20) - (Hs - 20) * r) / 2) + 20) - ch, u2);
    if (!fp.empty()) f.Text(f.X(275), y0 + H / 2 - z.skaly(10), fp);
    if (!np.empty()) f.Text(f.X(R(270 * r)) + (3 * cw) / 4, y0 + R(H - H * r / 2) - ch / 3, np);

    f.Zug({{f.X(0), y0 + H}, {f.X(300), y0 + H}});
    f.Zug({{f.X(0), y0 + H}, {f.X(240), y0 + z.skaly(20)}, {f.X(300), y0 + H}});
    f.Zug({{f.X(R(300 * r)), y0 + H}, {f.X(R(240 * r)), y0 + H - z.skaly(R((Hs - 20) * r))}});
}

// F2: Scheitel rechts oben, r = b/a; die ferne Parallele schräg links.
void FigurScheitelRechtsObenSchraeg(Strahlenfigur& f, const std::string& v, const std::string& w,
                                    const std::string& fp, const std::string& np) {
    FrageZeichnung& z = f.z;
    const int y0 = z.y0, H = z.H, Hs = f.Hs, ch = z.ch, cw = z.cw;
    const double r = Verhaeltnis(f.b, f.a);
    const int oben = y0 + z.skaly(10);
    const Punkt scheitel{f.X(280), oben};
    const Punkt an = AmScheitel(f, {f.X(R(280 - 280 * r / 2)) - cw / 2, oben}, v, scheitel,
                                {f.X(100), y0 + H}, scheitel, {f.X(R(280 - 280 * r)), oben},
                                {f.X(R(280 - 180 * r)), y0 + z.skaly(R((Hs - 10) * r) + 10)});
    f.Text(an.x, an.y, v);
    f.Text(f.X(R((280 - 280 * r) / 2)) + cw / 2, oben, w);
    f.Text(f.X(40) - cw / 2, y0 + H / 2, fp);
    f.Text(f.X(R(280 - 280 * r + 100 * r / 2)) - (17 * cw) / 10,
           y0 + z.skaly(R((Hs - 12) * r / 2 + 12)) - ch / 2, np);

    f.Zug({{f.X(0), oben}, {f.X(280), oben}, {f.X(100), y0 + H}, {f.X(0), oben}});
    f.Zug({{f.X(R(280 - 280 * r)), oben},
           {f.X(R(280 - 180 * r)), y0 + z.skaly(R((Hs - 10) * r) + 10)}});
}

// F3: Scheitel rechts oben, r = c/b; beide Parallelen senkrecht.
void FigurScheitelRechtsObenSenkrecht(Strahlenfigur& f, const std::string& v, const std::string& w,
                                      const std::string& fp, const std::string& np) {
    FrageZeichnung& z = f.z;
    const int y0 = z.y0, H = z.H, Hs = f.Hs, ch = z.ch, cw = z.cw;
    const double r = Verhaeltnis(f.c, f.b);
    const int oben = y0 + z.skaly(12);
    const int nah = R(300 - 300 * r);
    f.Text(f.X(R(300 - 300 * r / 2)) - cw, oben, v);
    f.Text(f.X(R((300 - 300 * r) / 2)) - cw / 2, oben, w);
    f.Text(f.X(6), y0 + H / 2 + z.skaly(6) - ch / 2, fp);
    f.Text(f.X(nah + 6), y0 + z.skaly(R((Hs - 12) * r / 2 + 12)) - ch / 2, np);

    f.Zug({{f.X(0), oben}, {f.X(300), oben}, {f.X(0), y0 + H}, {f.X(0), oben}});
    f.Zug({{f.X(nah), oben}, {f.X(nah), y0 + z.skaly(R((Hs - 12) * r + 12))}});
}

// F4: zwei Geraden, die sich zwischen den Parallelen kreuzen, r = b/(a + b).
void FigurGekreuzt(Strahlenfigur& f, const std::string& hl, const std::string& hr,
                   const std::string& vd, const std::string& vu) {
    FrageZeichnung& z = f.z;
    const int y0 = z.y0, H = z.H, Hs = f.Hs, ch = z.ch, cw = z.cw;
    const double r = Verhaeltnis(f.b, f.a + f.b);
    const int yz = KreuzungY(f), xz = R(300 * r);
    f.Text(f.X(R(300 * r / 2)), yz, hl);
    f.Text(f.X(R(300 - (300 - 300 * r) / 2)) - cw, yz, hr);
    f.Text(f.X(xz) - (3 * cw) / 2, y0 + H + ch / 2 - z.skaly(R(Hs - Hs * r)), vd);
    f.Text(f.X(xz) - (3 * cw) / 2, y0 + H - z.skaly(R(Hs - Hs * r / 2)) - ch / 2, vu);

    f.Zug({{f.X(0), yz}, {f.X(300), yz}, {f.X(xz), y0 + H}, {f.X(xz), y0}, {f.X(0), yz}});
}

} // namespace

void ZeichneStrahlensatzLayout(FrageZeichnung& z) {
    const int typ = z.frage.fragetyp;
    if (typ < ft_strahl1 || typ > ft_strahl10) {
        ZeichneStandardLayout(z);
        return;
    }
    Strahlenfigur f{z, int(TextZahl(z.T1)), int(TextZahl(z.T2)), int(TextZahl(z.T3)),
                    z.H / z.lage.faktory};
    FeldMitX(f);
    z.l.SetzePinselfarbe(farben::Weiss);
    const std::string a = std::to_string(f.a), b = std::to_string(f.b), c = std::to_string(f.c);
    const std::string bc = std::to_string(f.b - f.c), ab = std::to_string(f.a - f.b);
    const std::string x = "x";
    switch (typ) {
    case ft_strahl1:
        FigurScheitelLinksUnten(f, c, bc, "", "", x, a);
        break;
    case ft_strahl2:
        FigurScheitelLinksUnten(f, c, bc, "", "", a, x);
        break;
    case ft_strahl3:
        FigurScheitelRechtsObenSchraeg(f, b, ab, x, c);
        break;
    case ft_strahl4:
        FigurScheitelRechtsObenSchraeg(f, b, ab, c, x);
        break;
    case ft_strahl5:
        // Der gegebene Abschnitt a kommt an den Strahl, auf dem er der längere Teil ist.
        if (f.c < f.a)
            FigurScheitelLinksUnten(f, a, x, c, bc, "", "");
        else
            FigurScheitelLinksUnten(f, c, bc, a, x, "", "");
        break;
    case ft_strahl6:
        if (f.b - f.c < f.a)
            FigurScheitelLinksUnten(f, x, a, c, bc, "", "");
        else
            FigurScheitelLinksUnten(f, c, bc, x, a, "", "");
        break;
    case ft_strahl7:
        FigurScheitelRechtsObenSenkrecht(f, c, bc, x, a);
        break;
    case ft_strahl8:
        FigurScheitelRechtsObenSenkrecht(f, c, bc, a, x);
        break;
    case ft_strahl9:
        FigurGekreuzt(f, b, a, c, x);
        break;
    default:
        FigurGekreuzt(f, b, a, x, c);
        break;
    }
}
