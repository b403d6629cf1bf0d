// Kopfrechnen (Typen 0 bis 31): Text und Feld in einer Zeile, das Feld hinten
// (gesucht ist das Ergebnis), vorn oder zwischen zwei Texten.
#include "zeichnen/rahmen.h"

namespace {

enum class Form { text_feld, feld_text, text_feld_text };

// Je Rechenart: v und r fragen das Ergebnis, vu und ru einen Operanden.
Form FormVon(int typ) {
    switch (typ) {
    case ft_add1vu:
    case ft_add2vu:
    case ft_add1ru:
    case ft_add2ru:
    case ft_sub1vu:
    case ft_sub2vu:
    case ft_sub2ru:
    case ft_mult1vu:
    case ft_mult2vu:
    case ft_mult2ru:
    case ft_div1vu:
    case ft_div2vu:
    case ft_div2ru:
        return Form::feld_text;
    case ft_sub1ru:
    case ft_mult1ru:
    case ft_div1ru:
        return Form::text_feld_text;
    default:
        return Form::text_feld;
    }
}

} // namespace

void ZeichneGrundrechnenLayout(FrageZeichnung& z) {
    Leinwand& l = z.l;
    const int ytext = z.y0 + z.skaly(2);
    const int boxtop = z.y0 + z.skaly(8);
    switch (FormVon(z.frage.fragetyp)) {
    case Form::text_feld:
        l.TextOut(z.skalx(z.x0 + 6), ytext, z.T1);
        z.box1 = z.Feld(z.skalx(z.x0 + 12) + z.Breite(z.T1), boxtop, " 999 ");
        break;
    case Form::feld_text:
        z.box1 = z.Feld(z.skalx(z.x0 + 8), boxtop, " 999 ");
        l.TextOut(z.skalx(z.x0 + 4) + z.box1.width, ytext, z.T1);
        break;
    case Form::text_feld_text:
        l.TextOut(z.skalx(z.x0 + 6), ytext, z.T1);
        z.box1 = z.Feld(z.skalx(z.x0 + 12) + z.Breite(z.T1), boxtop, " 999 ");
        l.TextOut(z.box1.left + z.box1.width - z.skalx(4), ytext, z.T2);
        break;
    }
}
