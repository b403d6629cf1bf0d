// Die Grundformen des Formelsatzes: Brüche, Wurzeln, Integral, Baum, Vierfeldertafel
// und Achsen. Sie messen jedes Mal mit der Schrift der Leinwand und merken sich nichts,
// damit Gitter und Drucker sie mit ihrer eigenen Schrift teilen können.
#include <algorithm>
#include <cmath>

#include "fragen/text.h"
#include "zeichnen/zeichnen.h"

namespace {

// Zeichen eines UTF-8-Texts (nicht Bytes): die Beschriftung der Tafel rückt nach
// der Anzahl der Buchstaben ein.
int AnzahlZeichen(const std::string& s) {
    int n = 0;
    for (unsigned char c : s)
        if ((c & 0xC0) != 0x80) ++n;
    return n;
}

void Linie(Leinwand& l, int x1, int y1, int x2, int y2) {
    l.MoveTo(x1, y1);
    l.LineTo(x2, y2);
}

// Linienzug in logischen Einheiten, beim Ausgeben skaliert.
void LogischeLinie(Leinwand& l, const Zeichenlage& lage, int x1, int y1, int x2, int y2) {
    Linie(l, skalx(lage, x1), skaly(lage, y1), skalx(lage, x2), skaly(lage, y2));
}

void LogischeEllipse(Leinwand& l, const Zeichenlage& lage, int x1, int y1, int x2, int y2) {
    l.Ellipse(skalx(lage, x1), skaly(lage, y1), skalx(lage, x2), skaly(lage, y2));
}

// Die Maße eines Bruchs: b die Breite des Strichs, half die halbe Breite, um die der
// Bruch links der Mitte beginnt, hz die Höhe des Zählers (dort liegt der Strich).
struct Bruchmass {
    int wz, wn, b, half, hz;
};

Bruchmass MissBruch(Leinwand& l, const std::string& zaehler, const std::string& nenner) {
    Bruchmass m{};
    m.wz = l.TextBreite(zaehler);
    m.wn = l.TextBreite(nenner);
    m.b = std::max(m.wz, m.wn);
    m.half = std::max(m.b, l.TextBreite("8")) / 2;
    m.hz = l.TextHoehe(zaehler);
    return m;
}

void BruchMitMass(Leinwand& l, const Zeichenlage& lage, int x, int y, const std::string& zaehler,
                  const std::string& nenner, const Bruchmass& m) {
    const int X = skalx(lage, x), Y = skaly(lage, y);
    l.TextOut(X - m.half + (m.b - m.wz) / 2, Y, zaehler);
    Linie(l, X - m.half, Y + m.hz, X - m.half + m.b, Y + m.hz);
    l.TextOut(X - m.half + (m.b - m.wn) / 2, skaly(lage, y + 1) + m.hz, nenner);
}

} // namespace

void ZeichneBruch(Leinwand& l, const Zeichenlage& lage, int x, int y, const std::string& zaehler,
                  const std::string& nenner) {
    BruchMitMass(l, lage, x, y, zaehler, nenner, MissBruch(l, zaehler, nenner));
}

void ZeichneBruchText(Leinwand& l, const Zeichenlage& lage, int x, int y, const std::string& text) {
    const auto strich = text.find('/');
    if (strich == std::string::npos) return;
    std::string zaehler = Trimme(text.substr(0, strich));
    std::string nenner = Trimme(text.substr(strich + 1));
    if (zaehler.empty() || nenner.empty()) return;
    // Das Vorzeichen steht vor dem Bruch, nicht im Zähler oder Nenner.
    bool minus = false;
    if (zaehler[0] == '-') {
        zaehler.erase(0, 1);
        minus = true;
    }
    if (nenner[0] == '-') {
        nenner.erase(0, 1);
        minus = !minus;
    }
    const Bruchmass m = MissBruch(l, zaehler, nenner);
    BruchMitMass(l, lage, x, y, zaehler, nenner, m);
    if (minus) {
        const int Y = skaly(lage, y);
        Linie(l, skalx(lage, x - 10) - m.half, Y + m.hz, skalx(lage, x - 3) - m.half, Y + m.hz);
    }
}

void ZeichneWurzel(Leinwand& l, const Zeichenlage& lage, int x, int y, const std::string& text) {
    const int X = skalx(lage, x), Y = skaly(lage, y);
    const int w8 = l.TextBreite("8");
    const Textgroesse g = l.TextGroesse(text);
    const int h = g.cy, t = g.cx;
    l.TextOut(X + w8 * 5 / 3, skaly(lage, y + 1), text);
    l.MoveTo(X, Y + h / 2);
    l.LineTo(X + w8 * 2 / 3, Y + h / 2);
    l.LineTo(X + w8, Y + h);
    l.LineTo(X + w8 * 3 / 2, Y);
    l.LineTo(X + 2 * w8 + t, Y);
    l.LineTo(X + 2 * w8 + t, Y + h / 4);
}

void ZeichneNteWurzel(Leinwand& l, const Zeichenlage& lage, int x, int y,
                      const std::string& radikand, const std::string& index) {
    const int groesse = l.Schriftgroesse();
    l.SetzeSchriftgroesse(groesse - 3);
    l.TextOut(skalx(lage, x + 1), skaly(lage, y - 4), index);
    l.SetzeSchriftgroesse(groesse);
    ZeichneWurzel(l, lage, x, y, radikand);
}

void ZeichneWurzelRahmen(Leinwand& l, const Zeichenlage& lage, int x, int y, int zeilen,
                         int ziffern) {
    const int X = skalx(lage, x), Y = skaly(lage, y);
    const int w8 = l.TextBreite("8");
    const int H = zeilen * l.TextHoehe("8");
    l.MoveTo(X, Y + H / 2);
    l.LineTo(X + w8 * 2 / 3, Y + H / 2);
    l.LineTo(X + w8, Y + H);
    l.LineTo(X + w8 * 3 / 2, Y);
    l.LineTo(X + 2 * w8 + ziffern * w8, Y);
    l.LineTo(X + 2 * w8 + ziffern * w8, Y + H / 4);
}

void ZeichneWurzelPotenz(Leinwand& l, const Zeichenlage& lage, int x, int y,
                         const std::string& basis, const std::string& exponent,
                         const std::string& index) {
    const int X = skalx(lage, x), Y = skaly(lage, y);
    const int w8 = l.TextBreite("8");
    const int h = l.TextHoehe(basis);
    // Alle Breiten in der normalen Schrift: so bleibt der Überstrich lang genug, auch
    // wenn die kleinere Schrift schmaler wäre.
    const int wi = l.TextBreite(index), wb = l.TextBreite(basis), we = l.TextBreite(exponent);
    const int groesse = l.Schriftgroesse();
    l.SetzeSchriftgroesse(groesse - 3);
    l.TextOut(X, Y - (2 * h) / 10, index);
    l.SetzeSchriftgroesse(groesse);
    l.TextOut(X + w8 + wi + 1, Y, basis);
    l.SetzeSchriftgroesse(groesse - 2);
    l.TextOut(X + w8 + wi + wb + 2, Y - (33 * h) / 100, exponent);
    l.SetzeSchriftgroesse(groesse);
    const int ende = skalx(lage, x + 15) + wi + wb + we;
    l.MoveTo(X, Y + h / 2);
    l.LineTo(skalx(lage, x + 1) + wi, Y + h / 2);
    l.LineTo(skalx(lage, x + 4) + wi, Y + h);
    l.LineTo(skalx(lage, x + 8) + wi, Y - h / 3);
    l.LineTo(ende, Y - h / 3);
    l.LineTo(ende, skaly(lage, y + 3));
}

void ZeichneWurzelFeld(Leinwand& l, const Zeichenlage& lage, int x, int y,
                       const std::string& text) {
    const int X = skalx(lage, x), Y = skaly(lage, y);
    const int w8 = l.TextBreite("8");
    const int h = l.TextHoehe(text);
    const int r = l.TextBreite(" 99 ");
    l.TextOut(X + 2 * w8, Y, text);
    const int oben = Y - (6 * h) / 10;
    const int ende = X + (42 * w8) / 10 + r;
    l.MoveTo(X, Y + h / 2);
    l.LineTo(X + w8, Y + h / 2);
    l.LineTo(skalx(lage, x + 4) + w8, Y + h);
    l.LineTo(X + 2 * w8, oben);
    l.LineTo(ende, oben);
    l.LineTo(ende, skaly(lage, y + 3) - (6 * h) / 10);
}

void ZeichneIntegral(Leinwand& l, const Zeichenlage& lage, int x, int y) {
    const int X = skalx(lage, x), Y = skaly(lage, y);
    const int h8 = l.TextHoehe("8");
    const int H = (19 * h8) / 10;
    auto sx = [&](int n) { return skalx(lage, n); };
    auto sy = [&](int n) { return skaly(lage, n); };
    l.Arc(X, sy(y + 1), sx(x + 10), sy(y + 11), sx(x + 10), sy(y + 5), sx(x - 10), sy(y + 10));
    l.Arc(sx(x - 9), sy(y - 5) + H, X, sy(y + 5) + H, sx(x - 10), Y + H, sx(x + 10), Y + H);
    Linie(l, X, Y + (3 * h8) / 10, X, Y + H);
}

void ZeichneBaum(Leinwand& l, const Zeichenlage& lage, int x, int y, int c) {
    l.SetzePinselfarbe(farben::Weiss);
    const int m = y + c / 2, o = y + c / 4, u = y + (3 * c) / 4;
    LogischeLinie(l, lage, x, m, x + 91, o);
    LogischeLinie(l, lage, x, m, x + 91, u - 5);
    LogischeEllipse(l, lage, x + 92, o - 9, x + 110, o + 9);
    LogischeEllipse(l, lage, x + 92, u - 14, x + 110, u + 4);

    LogischeLinie(l, lage, x + 110, o, x + 200, y + 7);
    LogischeLinie(l, lage, x + 110, o, x + 200, m - 12);
    LogischeEllipse(l, lage, x + 200, y, x + 214, y + 14);
    LogischeEllipse(l, lage, x + 200, m - 19, x + 214, m - 5);

    LogischeLinie(l, lage, x + 110, u - 5, x + 200, m + 10);
    LogischeLinie(l, lage, x + 110, u - 5, x + 200, y + c - 12);
    LogischeEllipse(l, lage, x + 200, m + 3, x + 214, m + 17);
    LogischeEllipse(l, lage, x + 200, y + c - 19, x + 214, y + c - 5);
}

void ZeichneVierfeldertafel(Leinwand& l, const Zeichenlage& lage, int x, int y, int g, int f,
                            const std::string& zeile1, const std::string& zeile2,
                            const std::string& spalte1, const std::string& spalte2) {
    l.SetzePinselfarbe(farben::Weiss);
    const int X = skalx(lage, x);
    const int w8 = l.TextBreite("8");
    const int links = X + f, rechts = X + 20 * w8 + f;
    for (int zy : {y + g / 4 - 2, y + g / 4, y + g / 2, y + (3 * g) / 4, y + (3 * g) / 4 + 2})
        Linie(l, links, skaly(lage, zy), rechts, skaly(lage, zy));
    const int oben = skaly(lage, y + 4), unten = skaly(lage, y + g - 4);
    const int X2 = skalx(lage, x + 2);
    for (int sx : {X + (25 * w8) / 10, X2 + (25 * w8) / 10, X + (87 * w8) / 10, X + (147 * w8) / 10,
                   X2 + (147 * w8) / 10})
        Linie(l, sx + f, oben, sx + f, unten);
    // Kurze Zeilenköpfe rücken weiter ein; ein leerer Kopf (kommt nicht vor) darf
    // nicht durch null teilen.
    auto einzug = [](const std::string& s) { return 5 / std::max(1, AnzahlZeichen(s)); };
    l.TextOut(skalx(lage, x + einzug(zeile1)) + f, skaly(lage, y + g / 4 + 4), zeile1);
    l.TextOut(skalx(lage, x + einzug(zeile2)) + f, skaly(lage, y + g / 2 + 4), zeile2);
    l.TextOut(X + (9 * w8) / 2 + f, skaly(lage, y + 3), spalte1);
    l.TextOut(X + (21 * w8) / 2 + f, skaly(lage, y + 3), spalte2);
}

void ZeichneAchsen(Leinwand& l, const Zeichenlage& lage, int x, int y, int n, int e, int d, int c) {
    ZeichneAchsen(l, lage, x, y, n, e, d, c, FreieStelle{});
}

void ZeichneAchsen(Leinwand& l, const Zeichenlage& lage, int x, int y, int n, int e, int d, int c,
                   const FreieStelle& frei) {
    l.SetzePinselfarbe(farben::Weiss);
    const int L = x + c, T = y;
    for (int k = 1; k <= n - 1; ++k) {
        l.SetzeStiftfarbe(farben::Blau);
        l.SetzeStiftart(Stiftart::gepunktet);
        LogischeLinie(l, lage, L + k * d, T + 2, L + k * d, T + n * d - 6);
        LogischeLinie(l, lage, L, T + k * d, L + n * d, T + k * d);
        l.SetzeStiftfarbe(farben::Schwarz);
        l.SetzeStiftart(Stiftart::durchgezogen);
    }
    auto sx = [&](int v) { return skalx(lage, v); };
    auto sy = [&](int v) { return skaly(lage, v); };
    // x-Achse mit Pfeil
    Linie(l, sx(L), sy(T + e * d), sx(L + n * d), sy(T + e * d));
    l.LineTo(sx(L + n * d - 7), sy(T + e * d - 3));
    Linie(l, sx(L + n * d), sy(T + e * d), sx(L + n * d - 7), sy(T + e * d + 3));
    // y-Achse mit Pfeil
    Linie(l, sx(L + e * d), sy(T + n * d - 6), sx(L + e * d), sy(T + 2));
    l.LineTo(sx(L + e * d - 3), sy(T + 9));
    Linie(l, sx(L + e * d), sy(T + 2), sx(L + e * d + 3), sy(T + 9));

    l.TextOut(sx(L + n * d + 1) - l.TextBreite("x"), sy(T + e * d + 3), "x");
    // Jede Beschriftung hat zwei Stellen je Abstand k (in halben Einheiten) von ihrem
    // üblichen Platz: k weiter auf ihrer Seite der Achse oder gespiegelt auf der anderen.
    // Sie steht an der ersten, die frei ist und im Gitter bleibt. Eine Stelle ist mit den
    // Faktoren (mx, my) gerechnet: mit denen der Fläche die Gerätepixel, mit 1 und 1 und der
    // Textgröße in logischen Einheiten das Rechteck, das frei sein muss; so wählen Bildschirm
    // und Papier dieselbe Stelle.
    const int links = sx(L), rechts = sx(L + n * d), oben = sy(T), unten = sy(T + n * d);
    const int fx = std::max(1, lage.faktorx), fy = std::max(1, lage.faktory);
    auto setze = [&](const std::string& text, auto stelle) {
        const Textgroesse g = l.TextGroesse(text);
        const Textgroesse logisch{int(std::lround(double(g.cx) / fx)),
                                  int(std::lround(double(g.cy) / fy))};
        Punkt p = stelle(0, false, g, fx, fy);
        if (frei) {
            bool gefunden = false;
            for (int k = 0; k <= 2 * n && !gefunden; ++k)
                for (bool gespiegelt : {false, true}) {
                    const Punkt q = stelle(k, gespiegelt, g, fx, fy);
                    if (q.x < links || q.x + g.cx > rechts || q.y < oben || q.y + g.cy > unten)
                        continue;
                    const Punkt r = stelle(k, gespiegelt, logisch, 1, 1);
                    if (frei(r.x, r.y, r.x + logisch.cx, r.y + logisch.cy)) {
                        p = q;
                        gefunden = true;
                        break;
                    }
                }
        }
        l.TextOut(p.x, p.y, text);
    };
    // "f(x)" links neben der Spitze der y-Achse, gespiegelt rechts hinter ihrem Pfeil.
    setze("f(x)", [&](int k, bool gespiegelt, Textgroesse g, int mx, int my) {
        const int weg = (k * d) / 2;
        return gespiegelt ? Punkt{mx * (L + e * d + 4 + weg), my * (T + 8)}
                          : Punkt{mx * (L + e * d - 1 - weg) - g.cx, my * (T + 8)};
    });
    // Die Einheit der x-Achse unter ihr, gespiegelt über ihr.
    setze("1", [&](int k, bool gespiegelt, Textgroesse g, int mx, int my) {
        const int weg = (k * d) / 2;
        const int x = mx * (L + (e + 1) * d) - g.cx / 2;
        return gespiegelt ? Punkt{x, my * (T + e * d - 3 - weg) - g.cy}
                          : Punkt{x, my * (T + e * d + 3 + weg)};
    });
    // Die Einheit der y-Achse links von ihr, gespiegelt rechts.
    setze("1", [&](int k, bool gespiegelt, Textgroesse g, int mx, int my) {
        const int weg = (k * d) / 2;
        const int y = my * (T + (e - 1) * d) - g.cy / 2;
        return gespiegelt ? Punkt{mx * (L + e * d + 3 + weg), y}
                          : Punkt{mx * (L + e * d - 3 - weg) - g.cx, y};
    });
}

int AnzahlMinus(const std::string& text) {
    const std::string t = Trimme(text);
    int n = 0;
    if (!t.empty() && t[0] == '-') ++n;
    if (t.find("/-") != std::string::npos) ++n;
    return n;
}
