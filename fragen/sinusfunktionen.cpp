// Sinusfunktionen (Typen 166 bis 171): am Graphen einer gestreckten, gestauchten
// oder verschobenen Sinuskurve sind Amplitude, Frequenz oder Verschiebung abzulesen.
// Halbe Werte stehen verdoppelt in fragetext1/2, weil die Zeichnung ganze Zahlen liest.
#include <string>

#include "fragen/familien.h"
#include "fragen/zahltext.h"

namespace {

// Eine Zahl mit zufälligem Vorzeichen: ein weiterer Münzwurf, 0 heißt negativ.
int MitVorzeichen(int zahl, Zufall& zufall) {
    return zufall.Random(2) == 0 ? -zahl : zahl;
}

std::string Haelfte(int doppelt) {
    return DezimalText(doppelt / 2.0);
}

} // namespace

void ErzeugeSinusfunktion(TFrage& frage, TFrageTyp typ, Zufall& zufall) {
    const bool zweiFelder = typ == ft_sinfkt5 || typ == ft_sinfkt6;
    switch (typ) {
    case ft_sinfkt1: { // f(x) = (a/2)·sin(x)
        const int a = zufall.Von(1, 6);
        frage.wegzahlen = {a};
        frage.fragetext1 = std::to_string(a);
        frage.antwtext1 = Haelfte(a);
        break;
    }
    case ft_sinfkt2: { // f(x) = sin(x) + d/2
        int d = zufall.Von(1, 5);
        d = MitVorzeichen(d, zufall);
        frage.wegzahlen = {d};
        frage.fragetext1 = std::to_string(d);
        frage.antwtext1 = Haelfte(d);
        break;
    }
    case ft_sinfkt3: { // f(x) = sin(x - c), ganze Verschiebung
        int c = zufall.Von(1, 3);
        c = MitVorzeichen(c, zufall);
        frage.wegzahlen = {c};
        frage.fragetext1 = std::to_string(c);
        frage.antwtext1 = std::to_string(c);
        break;
    }
    case ft_sinfkt4: { // f(x) = sin((b/2)·x)
        const int b = zufall.Von(1, 5);
        frage.wegzahlen = {b};
        frage.fragetext1 = std::to_string(b);
        frage.antwtext1 = Haelfte(b);
        break;
    }
    case ft_sinfkt5: { // f(x) = (a/2)·sin((b/2)·x)
        const int a = zufall.Von(1, 6);
        const int b = zufall.Von(1, 5);
        frage.wegzahlen = {a, b};
        frage.fragetext1 = std::to_string(a);
        frage.fragetext2 = std::to_string(b);
        frage.antwtext1 = Haelfte(a);
        frage.antwtext2 = Haelfte(b);
        break;
    }
    default: { // ft_sinfkt6: f(x) = sin((b/2)·(x - c/2))
        const int b = zufall.Von(1, 5);
        int c = zufall.Von(1, 3);
        c = MitVorzeichen(c, zufall);
        frage.wegzahlen = {b, c};
        frage.fragetext1 = std::to_string(b);
        frage.fragetext2 = std::to_string(c);
        frage.antwtext1 = Haelfte(b);
        frage.antwtext2 = Haelfte(c);
        break;
    }
    }
    frage.ausgabetext = zweiFelder ? frage.antwtext1 + "; " + frage.antwtext2 : frage.antwtext1;
}
