// Das SVG des Blatts und, ohne Qt, die Messung mit festen Zeichenmaßen.
#include "werkzeug/svgmass.h"

#include <algorithm>
#include <vector>

#include "daten/dateien.h"
#include "daten/einstellungen.h"
#include "werkzeug/blattwahl.h"
#include "zeichnen/aufzeichnung.h"
#include "zeichnen/svg.h"
#include "zeichnen/zeichnen.h"

#ifndef MORVELLA_MIT_QT
// The canvas and the measure live only for this call, so arbeit must not keep a pointer to either
// once it returns.
int MitSvgMass(int punkte, const std::function<int(TSammlungsmass&)>& arbeit) {
    Aufzeichnung messen;
    messen.SetzeSchriftname(GitterschriftName);
    messen.SetzeSchriftgroesse(punkte > 0 ? punkte : GitterschriftGroesse);
    TSammlungsmass mass;
    mass.messen = &messen;
    return arbeit(mass);
}
#endif

namespace {

// Das Eingabefeld, wie bild es über die Zeichnung malt: weiß mit dünnem grauem Rand, die
// Schrift zwei Punkte kleiner, der Text links und nur, was hineinpasst.
void MaleEingabefeld(Leinwand& l, const Antwortfeld& feld) {
    const int x = feld.Left(), y = feld.Top(), b = feld.Width(), h = feld.Height();
    l.SetzeStiftfarbe(Farbe{122, 122, 122});
    l.SetzePinselfarbe(farben::Weiss);
    l.Rectangle(x, y, x + b, y + h);
    l.SetzeStiftfarbe(farben::Schwarz);
    const std::string text = feld.Text();
    // An empty field ends here with its frame drawn; font size and clipping have not been touched
    // yet, so nothing needs restoring.
    if (text.empty()) return;
    const int groesse = l.Schriftgroesse();
    // The smaller size is set before TextHoehe is called, so the centring uses the height actually
    // drawn: a field 24 high with text 16 high starts 4 below y. The old size must come back
    // afterwards, because the next question is drawn on the same canvas.
    l.SetzeSchriftgroesse(groesse - 2);
    l.SetzeAusschnitt(x + 1, y + 1, x + b - 1, y + h - 1);
    l.TextOut(x + 2, y + (h - l.TextHoehe(text)) / 2, text);
    l.AusschnittAufheben();
    l.SetzeSchriftgroesse(groesse);
}

} // namespace

bool SchreibeBlattSvg(TFragen& fragen, int anzahl, int breite, const std::string& pfad,
                      int punkte) {
    std::string svg;
    // The finished SVG leaves the callback through the captured string, since the canvases end
    // with the call; the returned 0 is not evaluated.
    MitSvgMass(punkte, [&](TSammlungsmass& mass) {
        Leinwand& m = *mass.messen;
        std::vector<int> hoehen(std::size_t(anzahl) + 1);
        int gesamt = 0;
        // Questions count from 1, so hoehen[0] stays unused. The extra 1 per row holds the grid
        // line: rows of 40 and 56 give 41 + 57 = 98.
        for (int i = 1; i <= anzahl; ++i) {
            hoehen[std::size_t(i)] = Zeilenhoehe(m, fragen[i]);
            gesamt += hoehen[std::size_t(i)] + 1;
        }
        SvgLeinwand l(m, breite, std::max(1, gesamt));
        l.oberlaenge = mass.oberlaenge;
        l.schriftpixel = mass.schriftpixel;
        l.SetzePinselfarbe(farben::Weiss);
        l.FillRect(0, 0, breite, std::max(1, gesamt));
        Zeichenlage lage;
        int y = 0;
        for (int i = 1; i <= anzahl; ++i) {
            const Rechteck zelle{0, y, breite, y + hoehen[std::size_t(i)]};
            ZeichneFrage(l, lage, zelle, fragen, i, false);
            const TFrage& f = fragen[i];
            // edit1 must be set for each question, and edit2 wherever einganzahl is 2, as both are
            // dereferenced unchecked.
            MaleEingabefeld(l, *f.edit1);
            if (f.einganzahl == 2) MaleEingabefeld(l, *f.edit2);
            l.SetzeStiftfarbe(Farbe{192, 192, 192});
            l.MoveTo(0, zelle.bottom);
            l.LineTo(breite - 1, zelle.bottom);
            l.SetzeStiftfarbe(farben::Schwarz);
            // The next row starts below the line: a first row 40 high has its line at 40 and the
            // second begins at 41.
            y = zelle.bottom + 1;
        }
        svg = l.Svg();
        return 0;
    });
    return ErsetzeDateiAtomar(pfad, svg);
}
