// Lösungswege der Produkte von Summen und der binomischen Formeln: jedes Glied mit
// jedem malnehmen und zusammenfassen, rückwärts zwei Zahlen zu Summe und Produkt.
#include <string>

#include "fragen/wegsatz.h"

namespace {

// Ein Glied mit x: "x", "7x".
std::string Gx(long long n) {
    // The sign stays outside: callers join the terms with " + " or " - ", so n is meant to arrive
    // as a positive size. Gx(1) gives "x" without the 1, Gx(7) gives "7x".
    return n == 1 ? "x" : T(n) + "x";
}

} // namespace

// a and b are sizes without a sign; the sign comes from the question type through op, which lets
// one branch serve the sum form and the difference form. Both numbers are read before the switch,
// although the binomial cases work with a alone. The index given to Fehler counts the lines
// written by Satz and Rechnung from 0, so inserting or moving a line means adjusting the indices
// that follow.
void WegProdukt(const TFrage& f, Wegentwurf& w) {
    const long long a = f.wegzahlen[0], b = f.wegzahlen[1];
    switch (f.fragetyp) {
    case ft_prodsum1v:
    case ft_proddiff1v: {
        const bool plus = f.fragetyp == ft_prodsum1v;
        const std::string op = plus ? " + " : " - ";
        // With a = 3 and b = 5 the minus form reads (x - 3)*(x - 5) = x^2 - 5x - 3x + 3*5. The
        // last product is joined with a plus in both forms.
        w.Rechnung("(x" + op + T(a) + ")*(x" + op + T(b) + ") = x^2" + op + Gx(b) + op + Gx(a) +
                   " + " + T(a) + "*" + T(b) +
                   (plus ? " | jedes Glied mit jedem"
                         : " | jedes Glied mit jedem, minus mal minus gibt plus"));
        w.Rechnung("x^2" + op + Gx(b) + op + Gx(a) + " + " + T(a) + "*" + T(b) + " = x^2" + op +
                   Gx(a + b) + " + " + T(a * b));
        w.Fehler("Du hast nur die ersten und die letzten Glieder malgenommen.", 0, Rat(0),
                 Rat(a * b));
        // The answers come as x coefficient first, last term second. For 3 and 5 they are 8 and
        // 15, and this mistake gives 15 and 8.
        w.Fehler("Du hast die Zahlen fürs x-Glied malgenommen und fürs letzte Glied addiert.", 1,
                 Rat(a * b), Rat(a + b));
        if (!plus)
            w.Fehler("Minus mal minus ergibt plus: das letzte Glied ist positiv.", 0, Rat(a + b),
                     Rat(-a * b));
        break;
    }
    case ft_prodsum1r:
    case ft_proddiff1r: {
        const bool plus = f.fragetyp == ft_prodsum1r;
        const std::string op = plus ? " + " : " - ";
        w.Satz("Gesucht sind zwei Zahlen mit der Summe " + T(a + b) + " und dem Produkt " +
               T(a * b) + ".");
        w.Rechnung(T(a) + " + " + T(b) + " = " + T(a + b) + " und " + T(a) + "*" + T(b) + " = " +
                   T(a * b));
        w.Rechnung("x^2" + op + Gx(a + b) + " + " + T(a * b) + " = (x" + op + T(a) + ")*(x" + op +
                   T(b) + ")");
        w.Fehler(
            "In den Klammern steht das Vorzeichen schon: gesucht sind die Zahlen ohne Vorzeichen.",
            2, Rat(-a), Rat(-b));
        // The pair 1 and a*b has the right product but is only a mistake when it is not the answer
        // itself. For 2 and 3 the pair 1 and 6 has the sum 7 instead of 5; for 1 and 6 it is
        // correct, so the entry is left out, in either order.
        if (!((a == 1 && b == a * b) || (b == 1 && a == a * b)))
            w.Fehler("Deine Zahlen ergeben das Produkt, aber nicht die Summe.", 1, Rat(1),
                     Rat(a * b));
        break;
    }
    case ft_binform1v:
    case ft_binform2v: {
        const bool plus = f.fragetyp == ft_binform1v;
        const std::string op = plus ? " + " : " - ";
        w.Rechnung("(x" + op + T(a) + ")^2 = x^2" + op + "2*" + T(a) + "*x + " + T(a) + "^2 | " +
                   (plus ? "1." : "2.") + " binomische Formel");
        // For a = 5 the answers are 10 and 25. The mistakes below then give 0 and 25, 5 and 25,
        // and 10 and 10.
        w.Rechnung("x^2" + op + "2*" + T(a) + "*x + " + T(a) + "^2 = x^2" + op + Gx(2 * a) + " + " +
                   T(a * a));
        w.Fehler("Du hast das Glied 2·" + T(a) + "·x vergessen.", 0, Rat(0), Rat(a * a));
        w.Fehler("Beim mittleren Glied fehlt die 2.", 0, Rat(a), Rat(a * a));
        w.Fehler("Du hast " + T(a) + " mal 2 statt " + T(a) + " hoch 2 gerechnet.", 1, Rat(2 * a),
                 Rat(2 * a));
        if (!plus)
            w.Fehler("Das letzte Glied ist positiv: (-" + T(a) + ")² ist " + T(a * a) + ".", 0,
                     Rat(2 * a), Rat(-a * a));
        break;
    }
    case ft_binform1r:
    case ft_binform2r: {
        const bool plus = f.fragetyp == ft_binform1r;
        const std::string op = plus ? " + " : " - ";
        // Halving the middle term finds a, squaring it only confirms the last term: 10 : 2 = 5 and
        // 5^2 = 25.
        w.Rechnung(T(2 * a) + " : 2 = " + T(a) + " und " + T(a) + "^2 = " + T(a * a) +
                   " | mittleres Glied halbieren, letztes prüfen");
        w.Rechnung("x^2" + op + Gx(2 * a) + " + " + T(a * a) + " = x^2" + op + "2*" + T(a) +
                   "*x + " + T(a) + "^2 = (x" + op + T(a) + ")^2");
        w.Fehler("Du hast das letzte Glied abgeschrieben, statt die Wurzel zu ziehen.", 0,
                 Rat(a * a));
        w.Fehler("Du hast das mittlere Glied nicht durch 2 geteilt.", 0, Rat(2 * a));
        if (!plus)
            w.Fehler("In der Klammer steht das Minus schon: gesucht ist die Zahl ohne Vorzeichen.",
                     1, Rat(-a));
        break;
    }
    case ft_binform3v:
        w.Rechnung("(x + " + T(a) + ")*(x - " + T(a) + ") = x^2 - " + Gx(a) + " + " + Gx(a) +
                   " - " + T(a) + "^2 | 3. binomische Formel");
        w.Rechnung("x^2 - " + Gx(a) + " + " + Gx(a) + " - " + T(a) + "^2 = x^2 - " + T(a * a));
        w.Fehler("Du hast " + T(a) + " mal 2 statt " + T(a) + " hoch 2 gerechnet.", 1, Rat(2 * a));
        w.Fehler("Du hast vergessen, " + T(a) + " zu quadrieren.", 1, Rat(a));
        break;
    default: // binform3r
        w.Rechnung(T(a) + "^2 = " + T(a * a) + " | 3. binomische Formel rückwärts");
        w.Rechnung("x^2 - " + T(a * a) + " = x^2 - " + T(a) + "^2 = (x + " + T(a) + ")*(x - " +
                   T(a) + ")");
        w.Fehler("Du hast die Wurzel nicht gezogen.", 0, Rat(a * a), Rat(a * a));
        w.Fehler("Die Vorzeichen stehen schon in den Klammern: beide Zahlen sind positiv.", 1,
                 Rat(-a), Rat(a));
        break;
    }
}
