// Satz von Vieta (Typen 181 bis 183): x² + px + q = 0 aus zwei ganzen Lösungen
// -a und -b gebaut, p = a + b und q = a·b; beide Lösungen in beliebiger Reihenfolge.
#include <cstdlib>
#include <string>

#include "fragen/familien.h"
#include "fragen/zahltext.h"

namespace {

std::string Ganz(long long n) {
    return std::to_string(n);
}

const char* const aequivalent = " = 0   <=>   x = ";

} // namespace

void ErzeugeVieta(TFrage& frage, TFrageTyp typ, Zufall& zufall) {
    if (typ < ft_vieta1 || typ > ft_vieta3) {
        ErzeugeUnbekannt(frage);
        return;
    }
    int a, b;
    switch (typ) {
    case ft_vieta1:
        // Zwei negative Lösungen: alle Vorzeichen der Gleichung sind "+".
        a = zufall.Von(1, 10);
        b = zufall.Von(1, 10);
        frage.fragetext1 = "x² + " + Ganz(a + b) + "x + " + Ganz(a * b) + aequivalent;
        break;
    case ft_vieta2:
        // Zwei positive Lösungen: p negativ, q positiv.
        a = zufall.Von(-10, -1);
        b = zufall.Von(-10, -1);
        frage.fragetext1 = "x² - " + Ganz(std::abs(a + b)) + "x + " + Ganz(a * b) + aequivalent;
        break;
    default:
        // Lösungen beider Vorzeichen, keine 0.
        do {
            a = zufall.Von(-5, 4);
            b = zufall.Von(-5, 4);
        } while (a * b == 0);
        // Heben sich die Lösungen auf (a = -b), gibt es kein lineares Glied;
        // statt "0x" steht dann nur x² - q = 0 da.
        frage.fragetext1 = "x² ";
        if (a + b != 0)
            frage.fragetext1 += VorzeichenText(a + b) + " " + Ganz(std::abs(a + b)) + "x ";
        frage.fragetext1 += VorzeichenText(a * b) + " " + Ganz(std::abs(a * b)) + aequivalent;
        break;
    }
    frage.fragetext2 = " oder x = ";
    frage.wegzahlen = {a, b};
    frage.antwtext1 = Ganz(-a);
    frage.antwtext2 = Ganz(-b);
    frage.ausgabetext = "x=" + frage.antwtext1 + " oder x=" + frage.antwtext2;
}
