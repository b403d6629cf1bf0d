// Verhältnisgleichungen (Typen 83 bis 86): zwei Brüche gleichgesetzt, x steht an
// einer der vier Stellen; die Antwort ist ein Bruch, gekürzt oder ungekürzt.
#include <string>

#include "fragen/familien.h"
#include "fragen/zahltext.h"

namespace {

// Eine Zahl aus -5..9, neu gezogen, solange sie ausgeschlossen ist. Die 0 fällt immer
// heraus: sie stünde im Nenner oder machte x zu 0. Ohne +-1 wird die Zahl gezogen,
// durch die sonst nur trivial geteilt oder malgenommen würde.
long long Ziehe(Zufall& zufall, bool ohneEins) {
    for (;;) {
        const long long n = zufall.Random(15) - 5;
        if (n == 0 || (ohneEins && (n == 1 || n == -1))) continue;
        return n;
    }
}

} // namespace

void ErzeugeVerhaeltnis(TFrage& frage, TFrageTyp typ, Zufall& zufall) {
    // Welche der drei Zahlen ohne +-1 gezogen wird, hängt vom Typ ab.
    const bool aOhneEins = typ == ft_verhgleich1;
    const bool bOhneEins = typ == ft_verhgleich3 || typ == ft_verhgleich4;
    const bool cOhneEins = typ != ft_verhgleich4;
    const long long a = Ziehe(zufall, aOhneEins);
    const long long b = Ziehe(zufall, bOhneEins);
    const long long c = Ziehe(zufall, cOhneEins);
    frage.wegzahlen = {static_cast<int>(a), static_cast<int>(b), static_cast<int>(c)};

    long long p, q; // x = p/q, ungekürzt
    switch (typ) {
    case ft_verhgleich1: // x/a = b/c
        frage.fragetext1 = std::to_string(a);
        frage.fragetext2 = BruchText(b, c);
        p = a * b;
        q = c;
        break;
    case ft_verhgleich2: // a/x = b/c
        frage.fragetext1 = std::to_string(a);
        frage.fragetext2 = BruchText(b, c);
        p = a * c;
        q = b;
        break;
    case ft_verhgleich3: // a/b = x/c
        frage.fragetext1 = BruchText(a, b);
        frage.fragetext2 = std::to_string(c);
        p = a * c;
        q = b;
        break;
    default: // a/b = c/x
        frage.fragetext1 = BruchText(a, b);
        frage.fragetext2 = std::to_string(c);
        p = b * c;
        q = a;
        break;
    }
    frage.antwtext1 = GekuerzterBruch(p, q);
    frage.antwtext2 = BruchText(p, q);
    frage.ausgabetext = frage.antwtext1;
}
