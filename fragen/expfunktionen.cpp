// Exponentialfunktionen (Typen 172 bis 175): am Graphen sind Anfangswert, Basis
// oder Verschiebung nach oben/unten abzulesen. Die Zeichnung liest fragetext1/2
// als ganze Zahlen: halbe Werte stehen verdoppelt, die Basis als b (siehe unten).
#include <string>

#include "fragen/familien.h"
#include "fragen/zahltext.h"

namespace {

int MitVorzeichen(int zahl, Zufall& zufall) {
    return zufall.Random(2) == 0 ? -zahl : zahl;
}

// Die Basis wird als b in 2..4 mit Vorzeichen gezogen und so gespeichert; ein
// negatives b steht für den Kehrwert 1/|b|, damit auch fallende Graphen vorkommen.
double Basis(int b) {
    return b > 0 ? b : -1.0 / b;
}

} // namespace

void ErzeugeExpfunktion(TFrage& frage, TFrageTyp typ, Zufall& zufall) {
    switch (typ) {
    case ft_expfkt1: { // f(x) = (a/2)·2^x
        const int a = zufall.Von(1, 8);
        frage.wegzahlen = {a};
        frage.fragetext1 = std::to_string(a);
        frage.antwtext1 = DezimalText(a / 2.0);
        frage.ausgabetext = frage.antwtext1;
        break;
    }
    case ft_expfkt2: { // f(x) = g^x
        int b = zufall.Von(2, 4);
        b = MitVorzeichen(b, zufall);
        frage.wegzahlen = {b};
        frage.fragetext1 = std::to_string(b);
        frage.antwtext1 = DezimalText(Basis(b));
        frage.ausgabetext = frage.antwtext1;
        break;
    }
    case ft_expfkt3: { // f(x) = a·3^x
        const int a = zufall.Von(1, 3);
        frage.wegzahlen = {a};
        frage.fragetext1 = std::to_string(a);
        frage.antwtext1 = DezimalText(a);
        frage.ausgabetext = frage.antwtext1;
        break;
    }
    default: { // ft_expfkt4: f(x) = g^x + c/2
        int b = zufall.Von(2, 4);
        b = MitVorzeichen(b, zufall);
        int c = zufall.Von(1, 4);
        c = MitVorzeichen(c, zufall);
        frage.wegzahlen = {b, c};
        frage.fragetext1 = std::to_string(b);
        frage.fragetext2 = std::to_string(c);
        frage.antwtext1 = DezimalText(Basis(b));
        frage.antwtext2 = DezimalText(c / 2.0);
        frage.ausgabetext = frage.antwtext1 + ", " + frage.antwtext2;
        break;
    }
    }
}
