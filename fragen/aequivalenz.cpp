// Äquivalenzumformungen (Typen 176 bis 180): lineare Gleichungen mit einer Lösung
// und rein quadratische Gleichungen mit zwei Lösungen, als Satz "... gilt genau
// dann, wenn x = ..." mit einem oder zwei Antwortfeldern.
#include <string>

#include "fragen/familien.h"
#include "fragen/zahltext.h"

namespace {

// Eine Zahl ungleich 0 aus -5..4: Random(10) - 5, bei 0 neu gezogen.
int NichtNull(Zufall& zufall) {
    int k;
    do k = zufall.Random(10) - 5;
    while (k == 0);
    return k;
}

const char* const genauDann = "  gilt genau dann, wenn  x = ";

std::string Ganz(long long n) {
    return std::to_string(n);
}

// Die linearen Typen haben eine ganze Lösung, das Feld steht vor dem Punkt.
void EineLoesung(TFrage& frage, const std::string& text1, long long x) {
    frage.fragetext1 = text1;
    frage.fragetext2 = ".";
    frage.antwtext1 = Ganz(x);
    frage.ausgabetext = frage.antwtext1;
}

// Die quadratischen Typen haben zwei Lösungen, die in beliebiger Reihenfolge zählen.
void ZweiLoesungen(TFrage& frage, const std::string& text1, long long x1, long long x2) {
    frage.fragetext1 = text1;
    frage.fragetext2 = " oder x = ";
    frage.fragetext3 = ".";
    frage.antwtext1 = Ganz(x1);
    frage.antwtext2 = Ganz(x2);
    frage.ausgabetext = "x=" + frage.antwtext1 + " oder x=" + frage.antwtext2;
}

} // namespace

void ErzeugeAequivalenz(TFrage& frage, TFrageTyp typ, Zufall& zufall) {
    switch (typ) {
    case ft_aequiv1: {
        // ax + b = ax+b: die rechte Seite ist aus der Lösung x gebaut.
        int a = NichtNull(zufall);
        int b = NichtNull(zufall);
        int x = NichtNull(zufall);
        frage.wegzahlen = {a, b, x};
        EineLoesung(frage, Ganz(a) + "x " + VorzeichenZahl(b) + " = " + Ganz(a * x + b) + genauDann,
                    x);
        break;
    }
    case ft_aequiv2: {
        // x auf beiden Seiten; c = a hätte keine eindeutige Lösung, darum neu gezogen.
        int a = NichtNull(zufall);
        int b = NichtNull(zufall);
        int c;
        do c = NichtNull(zufall);
        while (c == a);
        int x = NichtNull(zufall);
        frage.wegzahlen = {a, b, c, x};
        // Ist die Konstante rechts 0, fällt ihr Term weg (dann drei Leerzeichen).
        EineLoesung(frage,
                    Ganz(a) + "x " + VorzeichenZahl(b) + " = " + Ganz(c) + "x " +
                        VorzeichenZahl(x * (a - c) + b) + genauDann,
                    x);
        break;
    }
    case ft_aequiv3: {
        // x² - n² = 0: die Lösungen -n und n.
        int n = zufall.Von(1, 20);
        frage.wegzahlen = {n};
        ZweiLoesungen(frage, "x² - " + Ganz(n * n) + " = 0" + genauDann, -n, n);
        break;
    }
    case ft_aequiv4:
    case ft_aequiv5: {
        // x² ± n·x = 0: x ausklammern, die Lösungen 0 und ∓n.
        int n = zufall.Von(1, 30);
        frage.wegzahlen = {n};
        bool plus = typ == ft_aequiv4;
        ZweiLoesungen(frage, std::string(plus ? "x² + " : "x² - ") + Ganz(n) + "·x = 0" + genauDann,
                      0, plus ? -n : n);
        break;
    }
    default:
        ErzeugeUnbekannt(frage);
        break;
    }
}
