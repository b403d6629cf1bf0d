// Lösungswege der Gleichungen: lineare Gleichungssysteme mit dem Additionsverfahren,
// Verhältnisgleichungen, Äquivalenzumformungen auf beiden Seiten und der Satz von Vieta.
#include <cstdlib>
#include <string>

#include "fragen/wegsatz.h"
#include "fragen/zahltext.h"

namespace {

// Ein Glied mit Namen: "x", "-x", "3x".
std::string Glied(long long n, const std::string& name) {
    return n == 1 ? name : n == -1 ? "-" + name : T(n) + name;
}

// Die Umformung am Rand: "| - 2", "| + 2".
std::string Rand(long long n, const std::string& name = {}) {
    // A term is removed by the opposite operation, so the sign after the bar is the reverse of its
    // own: -3 gives "| + 3", and 5 with the name x gives "| - 5x".
    return n > 0 ? " | - " + Glied(n, name) : " | + " + Glied(-n, name);
}

} // namespace

// The task stores the solution, and both right-hand sides are computed from it. With x = 3, y = 2
// and m = 4 at x, the sums are s = 5 and t = 14, and subtracting leaves 3x = 9. m must not be 1,
// or both unknowns would drop out.
void WegGleichungssystem(const TFrage& f, Wegentwurf& w) {
    const long long x = f.wegzahlen[0], y = f.wegzahlen[1], m = f.wegzahlen[2];
    // Im System steht die Gleichung mit dem Faktor m bei x (Typen 79, 81) oder bei y.
    const bool beiX = f.fragetyp == ft_lingleich1 || f.fragetyp == ft_lingleich3;
    const bool summeZuerst = f.fragetyp == ft_lingleich1 || f.fragetyp == ft_lingleich2;
    const long long s = x + y, t = beiX ? m * x + y : x + m * y;
    const std::string summe = "x + y = " + T(s);
    const std::string andere =
        (beiX ? Glied(m, "x") + " + y" : "x + " + Glied(m, "y")) + " = " + T(t);
    w.Rechnung(summeZuerst ? summe + " und " + andere : andere + " und " + summe);
    // Die Gleichung mit m minus die Summengleichung: eine Unbekannte fällt weg.
    const std::string erst = beiX ? "x" : "y", dann = beiX ? "y" : "x";
    const long long erstWert = beiX ? x : y, dannWert = beiX ? y : x;
    w.Rechnung(
        "(" + (beiX ? Glied(m, "x") + " + y" : "x + " + Glied(m, "y")) +
        ") - (x + y) = " + Glied(m - 1, erst) + " = " + T(t) + " - " + T(s) + " = " + T(t - s) +
        (summeZuerst ? " | zweite minus erste Gleichung" : " | erste minus zweite Gleichung"));
    // Both branches write a single row, which keeps the insertion at row 3 and the result at row 4
    // for the error entries. With m = 2 the remaining factor is already 1, so there is nothing to
    // divide.
    if (m == 2)
        w.Rechnung(erst + " = " + T(erstWert) + " | " + dann + " ist weggefallen");
    else
        w.Rechnung(erst + " = " + T(t - s) + " : " + T(m - 1) + " = " + T(erstWert) +
                   " | beide Seiten durch " + T(m - 1));
    w.Rechnung(dann + " = " + T(s) + " - " + T(erstWert) + " = " + T(dannWert) +
               " | eingesetzt in x + y");
    w.Rechnung("x = " + T(x) + " und y = " + T(y), "(x; y) = (" + T(x) + "; " + T(y) + ")");
    // Die Fehler als Paare (x, y).
    auto paar = [&](long long e, long long d) {
        // The first argument belongs to the unknown found first. The error entries take x before
        // y, so the pair is turned round when y was found first.
        return beiX ? std::pair{Rat(e), Rat(d)} : std::pair{Rat(d), Rat(e)};
    };
    auto [k1, k2] = paar(erstWert, s);
    w.Fehler("Du hast " + erst + " richtig berechnet, für " + dann +
                 " aber die Summe abgeschrieben.",
             3, k1, k2);
    auto [g1, g2] = paar(erstWert, erstWert);
    w.Fehler("Du hast für " + dann + " denselben Wert wie für " + erst + " genommen.", 3, g1, g2);
    // With m = 4 the undivided 9 is taken for x, and y follows as 5 - 9 = -4. For m = 2 the same
    // formula would produce the correct solution, so it must not be entered as an error.
    if (m != 2) {
        auto [h1, h2] = paar(t - s, s - (t - s));
        w.Fehler("Du hast nicht beide Seiten durch " + T(m - 1) + " geteilt.", 2, h1, h2);
    }
    w.Fehler("Du hast x und y vertauscht.", 4, Rat(y), Rat(x));
}

void WegVerhaeltnis(const TFrage& f, Wegentwurf& w) {
    const long long a = f.wegzahlen[0], b = f.wegzahlen[1], c = f.wegzahlen[2];
    auto br = [](long long z, long long n) { return T(z) + "/" + K(n); };
    // Der Bruch, wie er beim Rechnen entsteht, und gekürzt, wenn das etwas ändert.
    auto ergebnis = [&br](long long z, long long n) {
        // The two texts are compared so that a fraction in lowest terms is not repeated: 12/3
        // becomes "12/3 = 4", while 2/3 stays alone.
        const std::string roh = br(z, n), gekuerzt = T(Rat(z, n));
        return roh == gekuerzt ? roh : roh + " = " + gekuerzt;
    };
    Q x;
    int schritt = 1;
    switch (f.fragetyp) {
    case ft_verhgleich1: // x/a = b/c
        // x/6 = 2/3 gives 12/3 = 4. Dividing by 6 instead leads to 2/18 = 1/9, and the crosswise
        // slip to 18/2 = 9.
        x = Rat(a * b, c);
        w.Rechnung("x/" + K(a) + " = " + br(b, c) + " | * " + K(a));
        w.Rechnung("x = " + br(b, c) + " * " + K(a) + " = " + ergebnis(a * b, c));
        w.Fehler("Du hast durch " + T(a) + " geteilt statt mit " + T(a) + " malgenommen.", 1,
                 Rat(b, c * a));
        w.Fehler("Du hast über Kreuz mit den falschen Zahlen gerechnet.", 1, Rat(a * c, b));
        break;
    // With x in the denominator both sides are inverted first, which costs one more row and puts
    // the result at row 2, hence the changed schritt. 6/x = 2/3 becomes x/6 = 3/2 and x = 9;
    // without inverting one gets 4.
    case ft_verhgleich2: // a/x = b/c
        x = Rat(a * c, b);
        w.Rechnung(T(a) + "/x = " + br(b, c) + " | Kehrwerte auf beiden Seiten");
        w.Rechnung("x/" + K(a) + " = " + br(c, b) + " | * " + K(a));
        w.Rechnung("x = " + br(c, b) + " * " + K(a) + " = " + ergebnis(a * c, b));
        w.Fehler("Du hast den Kehrwert vergessen.", 1, Rat(a * b, c));
        schritt = 2;
        break;
    case ft_verhgleich3: // a/b = x/c
        x = Rat(a * c, b);
        w.Rechnung(br(a, b) + " = x/" + K(c) + " | * " + K(c));
        w.Rechnung("x = " + br(a, b) + " * " + K(c) + " = " + ergebnis(a * c, b));
        w.Fehler("Du hast durch " + T(c) + " geteilt statt mit " + T(c) + " malgenommen.", 1,
                 Rat(a, b * c));
        w.Fehler("Du hast den Kehrwert genommen, wo keiner hingehört.", 1, Rat(b * c, a));
        break;
    default: // a/b = c/x
        x = Rat(b * c, a);
        w.Rechnung(br(a, b) + " = " + T(c) + "/x | Kehrwerte auf beiden Seiten");
        w.Rechnung(br(b, a) + " = x/" + K(c) + " | * " + K(c));
        w.Rechnung("x = " + br(b, a) + " * " + K(c) + " = " + ergebnis(b * c, a));
        w.Fehler("Du hast den Kehrwert vergessen.", 1, Rat(a * c, b));
        schritt = 2;
        break;
    }
    w.Fehler("Dein Ergebnis hat das falsche Vorzeichen.", schritt, Rat(0) - x);
}

void WegAequivalenz(const TFrage& f, Wegentwurf& w) {
    const auto& z = f.wegzahlen;
    switch (f.fragetyp) {
    case ft_aequiv1: {
        // r is built from the chosen solution, so the division comes out even. a = 3, b = -4, x =
        // 5 give 3x - 4 = 11 and 3x = 15; the slips below lead to 7/3, 45 and 12.
        const long long a = z[0], b = z[1], x = z[2], r = a * x + b;
        w.Rechnung(T(a) + "x " + VorzeichenZahl(b) + " = " + T(r) + Rand(b));
        w.Rechnung(T(a) + "x = " + T(r - b) + " | : " + K(a));
        w.Rechnung("x = " + T(r - b) + " : " + K(a) + " = " + T(x));
        w.Fehler("Du hast " + T(std::llabs(b)) +
                     " mit dem falschen Vorzeichen auf die andere Seite gebracht.",
                 0, Rat(r + b, a));
        w.Fehler("Du hast mit " + T(a) + " malgenommen statt durch " + T(a) + " geteilt.", 1,
                 Rat((r - b) * a));
        w.Fehler("Du hast " + T(a) + " abgezogen statt durch " + T(a) + " geteilt.", 1,
                 Rat(r - b - a));
        break;
    }
    case ft_aequiv2: {
        // e is chosen so that x solves the equation, and a and c must differ because a - c becomes
        // the divisor. 5, 2, 3 and x = 4 give 5x + 2 = 3x + 10, then 2x = 8.
        const long long a = z[0], b = z[1], c = z[2], x = z[3], e = x * (a - c) + b;
        w.Rechnung(T(a) + "x " + VorzeichenZahl(b) + " = " + T(c) + "x" +
                   (e != 0 ? " " + VorzeichenZahl(e) : "") + Rand(c, "x"));
        w.Rechnung(Glied(a - c, "x") + " " + VorzeichenZahl(b) + " = " + T(e) + Rand(b));
        w.Rechnung(Glied(a - c, "x") + " = " + T(e - b) + " | : " + K(a - c));
        w.Rechnung("x = " + T(e - b) + " : " + K(a - c) + " = " + T(x));
        // The wrong sign turns the factor a - c into a + c, here 8/8 = 1 instead of 4. When a and
        // c cancel, that slip has no solution and would divide by zero.
        if (a + c != 0)
            w.Fehler("Du hast " + Glied(c, "x") +
                         " mit dem falschen Vorzeichen auf die andere Seite gebracht.",
                     0, Rat(e - b, a + c));
        w.Fehler("Du hast " + T(std::llabs(b)) +
                     " mit dem falschen Vorzeichen auf die andere Seite gebracht.",
                 1, Rat(e + b, a - c));
        break;
    }
    case ft_aequiv3: {
        const long long n = z[0];
        w.Rechnung("x^2 - " + T(n * n) + " = 0 | + " + T(n * n));
        w.Rechnung("x^2 = " + T(n * n) + " = " + T(n) + "^2 | Wurzel ziehen: zwei Lösungen");
        w.Rechnung("x = " + T(-n) + " oder x = " + T(n));
        w.Fehler("Du hast vergessen, die Wurzel zu ziehen.", 1, Rat(n * n), Rat(-n * n));
        // The positive solution stands in both places, which represents an answer that gives n
        // alone.
        w.Fehler("Du hast die negative Lösung vergessen.", 2, Rat(n), Rat(n));
        break;
    }
    default: { // x² ± n·x = 0
        const long long n = z[0];
        const bool plus = f.fragetyp == ft_aequiv4;
        const std::string op = plus ? " + " : " - ";
        w.Rechnung("x^2" + op + T(n) + "*x = 0 | x ausklammern");
        w.Rechnung("x(x" + op + T(n) + ") = 0");
        w.Satz("Ein Produkt ist null, wenn einer seiner Faktoren null ist.");
        w.Rechnung("x = 0 oder x = " + T(plus ? -n : n));
        // The sentence about the zero product takes row 2, so the solutions are row 3. For x^2 +
        // 5*x the factor x + 5 gives -5, and the slip gives 5.
        w.Fehler("Beim zweiten Faktor hast du das Vorzeichen verdreht.", 3, Rat(0),
                 Rat(plus ? n : -n));
        break;
    }
    }
}

void WegVieta(const TFrage& f, Wegentwurf& w) {
    // a and b are the numbers inside the factors, so the solutions are -a and -b. For 2 and -5 the
    // equation is x^2 - 3x - 10 = 0, with solutions -2 and 5, sum 3 and product -10.
    const long long a = f.wegzahlen[0], b = f.wegzahlen[1], p = a + b, q = a * b;
    // Die Gleichung wie in der Frage, mit "1x" und ohne x-Glied bei p = 0.
    auto vz = [](long long n) { return std::string(n < 0 ? " - " : " + "); };
    // Sign and absolute value are written separately to avoid "+ -3". When a and b cancel the x
    // term disappears: 3 and -3 give x^2 - 9.
    const std::string gleichung = "x^2" +
                                  (p != 0 ? vz(p) + T(std::llabs(p)) + "x" : std::string()) +
                                  vz(q) + T(std::llabs(q));
    w.Rechnung(gleichung + " = 0");
    w.Satz("Satz von Vieta: die Lösungen haben die Summe " + T(-p) + " und das Produkt " + T(q) +
           ".");
    w.Rechnung(K(-a) + " + " + K(-b) + " = " + T(-p) + " und " + K(-a) + "*" + K(-b) + " = " +
               T(q));
    w.Rechnung(gleichung + " = (x" + vz(a) + T(std::llabs(a)) + ")*(x" + vz(b) + T(std::llabs(b)) +
               ")");
    w.Rechnung("x = " + T(-a) + " oder x = " + T(-b));
    // Reading 2 and -5 straight from the factors gives the solutions with reversed signs, so this
    // slip belongs to the factored row.
    w.Fehler("Du hast die Vorzeichen der Lösungen vertauscht.", 3, Rat(a), Rat(b));
    w.Fehler("Du hast die Zahlen der Gleichung abgeschrieben, statt die Lösungen zu suchen.", 1,
             Rat(p), Rat(q));
}
