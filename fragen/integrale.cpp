// Bestimmte Integrale (Typen 196 bis 200) über k'·x^m mit ganzen Grenzen u < o.
// Der Faktor k' = (m+1)·k macht die Stammfunktion k·x^(m+1) ganzzahlig, so ist
// jeder Wert eine ganze Zahl. Die r-Typen geben den Wert und fragen eine Grenze.
#include <string>

#include "fragen/familien.h"

namespace {

std::string Ganz(long long n) {
    return std::to_string(n);
}

long long Hoch(long long x, int m) {
    long long p = 1;
    for (int i = 0; i < m; ++i) p *= x;
    return p;
}

struct Integraltyp {
    int grad;       // Exponent der Stammfunktion: 2, 3 oder 4
    int uVon, uBis; // untere Grenze
    int oVon, oBis; // obere Grenze, neu gezogen bis o > u
    int kBis;       // k in 1..kBis
    bool grenzeGefragt;
};

const Integraltyp integraltypen[5] = {
    {2, -3, 4, -3, 5, 4, false},
    // Beide Grenzen >= 0: nur so bestimmt (o² - u²)·k die fehlende Grenze eindeutig.
    {2, 0, 4, 0, 5, 4, true},
    {3, -2, 3, -2, 4, 3, false},
    {3, -2, 3, -2, 4, 3, true},
    {4, -2, 3, -2, 4, 2, false},
};

} // namespace

void ErzeugeIntegral(TFrage& frage, TFrageTyp typ, Zufall& zufall) {
    if (typ < ft_integr1v || typ > ft_integr3v) {
        ErzeugeUnbekannt(frage);
        return;
    }
    const Integraltyp& t = integraltypen[typ - ft_integr1v];
    int u = zufall.Von(t.uVon, t.uBis);
    int o;
    do o = zufall.Von(t.oVon, t.oBis);
    while (o <= u);
    int k = zufall.Von(1, t.kBis);
    // u, o, k und was gefragt ist: 0 der Wert, 1 die untere, 2 die obere Grenze.
    frage.wegzahlen = {u, o, k, 0};
    long long wert = (Hoch(o, t.grad) - Hoch(u, t.grad)) * k;
    std::string faktor = Ganz(static_cast<long long>(t.grad) * k);
    if (!t.grenzeGefragt) {
        frage.fragetext1 = Ganz(u);
        frage.fragetext2 = Ganz(o);
        frage.fragetext3 = faktor;
        frage.antwtext1 = Ganz(wert);
    } else {
        // Die Zeichnung erkennt am leeren fragetext1, dass die untere Grenze gefragt ist.
        frage.fragetext2 = Ganz(wert);
        frage.fragetext4 = faktor;
        if (zufall.Random(2) == 1) {
            frage.fragetext3 = Ganz(o);
            frage.antwtext1 = Ganz(u);
            frage.wegzahlen[3] = 1;
        } else {
            frage.fragetext1 = Ganz(u);
            frage.antwtext1 = Ganz(o);
            frage.wegzahlen[3] = 2;
        }
    }
    frage.ausgabetext = frage.antwtext1;
}
