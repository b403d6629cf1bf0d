// Ganze Zahlen (Typen 42 bis 57): das Feld steht in Klammern, damit ein
// negatives Ergebnis so aussieht, wie es im Unterricht geschrieben wird.
#include "zeichnen/rahmen.h"

namespace {

// Ergebnis gesucht: "T1 (" Feld ")"; Operand vorn gesucht: "(" Feld ") T1";
// Operand in der Mitte gesucht: "T1 (" Feld ") T2".
enum class Form { text_klammer, klammer_text, text_klammer_text };

Form FormVon(int typ) {
    switch (typ) {
    case ft_ganzzadd1vu:
    case ft_ganzzadd1ru:
    case ft_ganzzsub1vu:
    case ft_ganzzmult1vu:
    case ft_ganzzmult1ru:
    case ft_ganzzdiv1vu:
        return Form::klammer_text;
    case ft_ganzzsub1ru:
    case ft_ganzzdiv1ru:
        return Form::text_klammer_text;
    default:
        return Form::text_klammer;
    }
}

} // namespace

void ZeichneGanzzahlLayout(FrageZeichnung& z) {
    Leinwand& l = z.l;
    const int ytext = z.y0 + z.skaly(2);
    const int boxtop = z.y0 + z.skaly(8);
    const Form form = FormVon(z.frage.fragetyp);
    if (form == Form::klammer_text) {
        l.TextOut(z.skalx(z.x0 + 2), ytext, "(");
        z.box1 = z.Feld(z.skalx(z.x0 + 16), boxtop, " 999 ");
        l.TextOut(z.skalx(z.x0 + 12) + z.box1.width, ytext, ")" + z.T1);
        return;
    }
    const std::string vorn = z.T1 + "(";
    l.TextOut(z.skalx(z.x0 + 6), ytext, vorn);
    z.box1 = z.Feld(z.skalx(z.x0 + 14) + z.Breite(vorn), boxtop, " 999 ");
    const std::string hinten = form == Form::text_klammer_text ? ")" + z.T2 : ")";
    l.TextOut(z.box1.left + z.box1.width - z.skalx(4), ytext, hinten);
}
