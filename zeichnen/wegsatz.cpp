// Der Satz eines Lösungswegs. Ein Bruch steht mit seinem Strich auf der Mitte der Zeile,
// die Texte daneben mittig dazu, so dass "3/4 + 5/6 = ..." wie an der Tafel aussieht.
#include "zeichnen/wegsatz.h"

#include <algorithm>

#include "zeichnen/zeichnen.h"

namespace {

// Brüche zeichnet ZeichneBruch; mit dieser Lage sind seine Koordinaten Pixel der Leinwand.
const Zeichenlage Pixellage{};

bool HatBruch(const TWegZeile& z) {
    return std::any_of(z.stuecke.begin(), z.stuecke.end(), [](const TWegStueck& s) {
        return s.art == TWegStueck::Bruch || s.art == TWegStueck::GemischteZahl;
    });
}

// Halbe Breite eines Bruchs, wie ZeichneBruch sie nimmt (mindestens eine Ziffer breit).
int HalbeBruchbreite(Leinwand& l, const TWegStueck& s) {
    return std::max({l.TextBreite(s.zaehler), l.TextBreite(s.nenner), l.TextBreite("8")}) / 2;
}

} // namespace

int WegZeilenabstand(Leinwand& l) {
    return std::max(2, l.TextHoehe("A") / 3);
}

int WegBalkenplatz(Leinwand& l) {
    return std::max(6, l.TextBreite("0"));
}

Wegzeilenmass SetzeWegzeile(Leinwand& l, int x, int y, const TWegZeile& zeile, bool zeichnen) {
    const int th = l.TextHoehe("A");
    const bool bruch = HatBruch(zeile);
    // Mit Brüchen: Zähler, Strich, Nenner; der Strich liegt auf th, die Texte mittig dazu.
    const int hoehe = bruch ? 2 * th + 1 : th;
    const int texty = bruch ? y + th / 2 : y;
    const int luft = std::max(1, l.TextBreite(" ") / 2);
    int cx = x;
    auto text = [&](const std::string& t) {
        if (t.empty()) return;
        if (zeichnen) l.TextOut(cx, texty, t);
        cx += l.TextBreite(t);
    };
    auto stapel = [&](const TWegStueck& s) {
        const int half = HalbeBruchbreite(l, s);
        cx += luft;
        if (zeichnen) ZeichneBruch(l, Pixellage, cx + half, y, s.zaehler, s.nenner);
        cx += 2 * half + luft;
    };
    for (const TWegStueck& s : zeile.stuecke) {
        switch (s.art) {
        case TWegStueck::Text:
            text(s.text);
            break;
        case TWegStueck::Bruch:
            stapel(s);
            break;
        case TWegStueck::GemischteZahl:
            text(s.text);
            stapel(s);
            break;
        case TWegStueck::Potenz: {
            text(s.text);
            // Die Hochzahl kleiner und um gut ein Drittel der Zeile höher.
            const int groesse = l.Schriftgroesse();
            l.SetzeSchriftgroesse(std::max(1, groesse * 2 / 3));
            if (zeichnen) l.TextOut(cx, texty - th * 2 / 5, s.exponent);
            cx += l.TextBreite(s.exponent);
            l.SetzeSchriftgroesse(groesse);
            break;
        }
        }
    }
    return {cx - x, hoehe};
}

int SetzeLoesungsweg(Leinwand& l, int x, int y, const TLoesungsweg& weg, int markiert,
                     bool zeichnen) {
    const int abstand = WegZeilenabstand(l);
    const int balken = WegBalkenplatz(l);
    int cy = y;
    for (std::size_t i = 0; i < weg.zeilen.size(); ++i) {
        const Wegzeilenmass m = SetzeWegzeile(l, x + balken, cy, weg.zeilen[i], false);
        if (zeichnen) {
            if (int(i) == markiert) {
                const Farbe vorher = l.Pinselfarbe();
                l.SetzePinselfarbe(farben::Rot);
                l.FillRect(x, cy, x + std::max(3, balken / 2), cy + m.hoehe);
                l.SetzePinselfarbe(vorher);
            }
            SetzeWegzeile(l, x + balken, cy, weg.zeilen[i], true);
        }
        cy += m.hoehe + abstand;
    }
    return cy - y;
}
