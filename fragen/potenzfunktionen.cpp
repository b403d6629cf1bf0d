// Potenzfunktionen (Typen 142 bis 153): der Graph von x^n, verschoben nach rechts
// oder links oder nach oben oder unten; abzulesen sind Exponent und Verschiebung.
// Die Zeichnung liest fragetext1 (n) und fragetext2 (s) als ganze Zahlen zurück.
#include <string>

#include "fragen/familien.h"
#include "fragen/zahltext.h"

namespace {

// Je Gruppe die beiden Exponenten, zwischen denen ein Münzwurf wählt. 0 und 1
// kommen nie vor: dort gäbe es keinen Graphen, an dem man den Exponenten abliest.
const int exponenten[4][2] = {{2, 4}, {3, 5}, {-2, -4}, {-1, -3}};

} // namespace

void ErzeugePotenzfunktion(TFrage& frage, TFrageTyp typ, Zufall& zufall) {
    const int nummer = typ - ft_potenzfkt1; // 0..11
    const int gruppe = nummer % 4;          // Exponentenmenge
    const int art = nummer / 4;             // 0: x^n, 1: (x - s)^n, 2: x^n + s
    const int n = exponenten[gruppe][zufall.Random(2)];
    // Die Verschiebung ist nie 0, sonst wäre der Graph nicht verschoben: die Mitte
    // wird neu gezogen.
    int s = 0;
    if (art != 0) {
        int r;
        do r = zufall.Random(5);
        while (r == 2);
        s = r - 2;
    }

    frage.wegzahlen = {n, s};
    const std::string nText = std::to_string(n);
    frage.fragetext1 = nText;
    switch (art) {
    case 0:
        frage.antwtext1 = nText;
        frage.ausgabetext = frage.antwtext1;
        break;
    case 1:
        // Auf dem Bildschirm steht (x + □)^□: ins erste Feld gehört -s.
        frage.fragetext2 = std::to_string(s);
        frage.antwtext1 = std::to_string(-s);
        frage.antwtext2 = nText;
        frage.ausgabetext = "f(x) = (x" + VorzeichenZahl(-s) + ")^" + nText;
        break;
    default:
        frage.fragetext2 = std::to_string(s);
        frage.antwtext1 = nText;
        frage.antwtext2 = std::to_string(s);
        frage.ausgabetext = "f(x) = x^" + nText + VorzeichenZahl(s);
        break;
    }
}
