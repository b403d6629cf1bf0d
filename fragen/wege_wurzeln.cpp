// Lösungswege der Wurzeln und Potenzen: die Regel, die gilt, ausgeschrieben und mit den
// Zahlen der Frage angewandt; typische Fehler wie √(a + b) = √a + √b oder Hochzahlen, die
// malgenommen statt addiert werden.
#include <string>

#include "fragen/wegsatz.h"

namespace {

// b hoch e als Rechenschrift: negative Hochzahlen ohne Klammer (2^-3).
std::string Hoch(long long b, long long e) {
    return T(b) + "^" + T(e);
}

// Eine Summe von Hochzahlen, wie man sie hinschreibt: "3 + 5", "3 - 5", "-3 + 5".
std::string Plus(long long a, long long b) {
    return T(a) + (b < 0 ? " - " + T(-b) : " + " + T(b));
}
// Subtracting a negative number is written as an addition so that two signs never meet: Minus(3,
// -5) gives "3 + 5", Minus(-3, 5) gives "-3 - 5". The result is text only; the caller computes the
// value itself.
std::string Minus(long long a, long long b) {
    return T(a) + (b < 0 ? " + " + T(-b) : " - " + T(b));
}

// n is the root, and the square or cube shown under the root sign is built from it, so every root
// here comes out whole. The forward types ask for n, the reverse types for its power.
void EinfacheWurzel(const TFrage& f, Wegentwurf& w) {
    const long long n = f.wegzahlen[0];
    switch (f.fragetyp) {
    case ft_wurzel1v:
        w.Rechnung(T(n) + " * " + T(n) + " = " + T(n * n) +
                   " | gesucht: die Zahl, die mit sich selbst malgenommen " + T(n * n) + " ergibt");
        w.Rechnung("sqrt(" + T(n * n) + ") = sqrt(" + Hoch(n, 2) + ") = " + T(n));
        // A fraction, because half of an odd square is not whole: for n = 7 it is 49/2.
        w.Fehler("Du hast die Zahl halbiert, statt die Wurzel zu ziehen.", 1, Rat(n * n, 2));
        break;
    case ft_wurzel1r:
        w.Satz(T(n) + "² heißt: " + T(n) + " mit sich selbst malnehmen.");
        w.Rechnung(Hoch(n, 2) + " = " + T(n) + " * " + T(n) + " = " + T(n * n));
        w.Fehler("Du hast mit 2 malgenommen statt die Zahl mit sich selbst.", 1, Rat(2 * n));
        break;
    case ft_wurzel2v:
        w.Rechnung(T(n) + " * " + T(n) + " * " + T(n) + " = " + T(n * n * n) +
                   " | gesucht: die Zahl, die dreimal malgenommen " + T(n * n * n) + " ergibt");
        // The same line is passed twice, once with the exponent 1/3 and once with the cube root
        // sign. Both texts have to be changed together.
        w.Rechnung(T(n * n * n) + "^(1/3) = " + T(n), "∛" + T(n * n * n) + " = " + T(n));
        w.Fehler("Du hast durch 3 geteilt, statt die dritte Wurzel zu ziehen.", 1,
                 Rat(n * n * n, 3));
        break;
    default: // ft_wurzel2r
        w.Satz(T(n) + "³ heißt: dreimal die " + T(n) + " als Faktor.");
        w.Rechnung(Hoch(n, 3) + " = " + T(n) + " * " + T(n) + " * " + T(n) + " = " + T(n * n * n));
        w.Fehler("Du hast mit 3 malgenommen statt die Zahl dreimal mit sich selbst.", 1,
                 Rat(3 * n));
        // Separate from tripling: for n = 4 the cube is 64, tripling gives 12 and stopping at the
        // square gives 16.
        w.Fehler("Du hast nur quadriert: hoch 3 sind drei gleiche Faktoren.", 1, Rat(n * n));
        break;
    }
}

// √(n²·m) = n·√m und rückwärts.
void TeilweiseWurzel(const TFrage& f, Wegentwurf& w) {
    // n is the factor in front of the root, m what stays under it. m must have no square factor
    // above 1, otherwise the remark about the largest square number is false: n = 2 and m = 12
    // would split 48 into 4 * 12 although 16 divides it.
    const long long n = f.wegzahlen[0], m = f.wegzahlen[1];
    const std::string regel = " | √(a·b) = √a · √b";
    if (f.fragetyp == ft_wurzel3v) {
        w.Rechnung(T(n * n * m) + " = " + T(n * n) + " * " + T(m) + " = " + Hoch(n, 2) + " * " +
                   T(m) + " | größte Quadratzahl als Faktor");
        // With n = 3 and m = 5 the line runs from sqrt(45) over sqrt(3^2 * 5) to 3 * sqrt(5). The
        // answers are the number in front and the number under the root, in this order.
        w.Rechnung("sqrt(" + T(n * n * m) + ") = sqrt(" + Hoch(n, 2) + " * " + T(m) + ") = sqrt(" +
                   Hoch(n, 2) + ") * sqrt(" + T(m) + ") = " + T(n) + " * sqrt(" + T(m) + ")" +
                   regel);
        // Gives 9 and 5 in the example: the split is right, but the square is moved out without
        // taking its root.
        w.Fehler("Du hast " + T(n * n) +
                     " vor die Wurzel geschrieben, ohne die Wurzel daraus "
                     "zu ziehen.",
                 1, Rat(n * n), Rat(m));
        w.Fehler("Du hast die Zahl vor der Wurzel und die Zahl unter der Wurzel vertauscht.", 1,
                 Rat(m), Rat(n));
        return;
    }
    // The way back, reached by any type other than ft_wurzel3v: 3 * sqrt(5) becomes sqrt(9 * 5) =
    // sqrt(45). The single answer is n * n * m, and pulling in n without squaring it gives 15.
    w.Rechnung(T(n) + " * sqrt(" + T(m) + ") = sqrt(" + Hoch(n, 2) + ") * sqrt(" + T(m) +
               ") = sqrt(" + Hoch(n, 2) + " * " + T(m) + ")" + regel);
    w.Rechnung(Hoch(n, 2) + " * " + T(m) + " = " + T(n * n) + " * " + T(m) + " = " + T(n * n * m));
    w.Fehler("Du hast " + T(n) + " unter die Wurzel gezogen, ohne es zu quadrieren.", 1,
             Rat(n * m));
}

// √(n²/t²) = n/t mit t = 10 oder 100, und (n/t)².
void DezimalWurzel(const TFrage& f, Wegentwurf& w) {
    const long long n = f.wegzahlen[0], t = f.wegzahlen[1];
    // Both texts come from exact fractions over a power of ten. With n = 7 and t = 10 they are
    // 7/10 and 49/100, that is 0.7 and 0.49.
    const std::string zahl = D(Rat(n, t)), quadrat = D(Rat(n * n, t * t));
    if (f.fragetyp == ft_wurzel4v) {
        w.Rechnung("sqrt(" + quadrat + ") = sqrt(" + T(n * n) + "/" + T(t * t) + ") = sqrt(" +
                   T(n * n) + ") : sqrt(" + T(t * t) + ") | √(a : b) = √a : √b");
        w.Rechnung("sqrt(" + T(n * n) + ") : sqrt(" + T(t * t) + ") = " + T(n) + " : " + T(t) +
                   " = " + zahl);
        // Keeps the denominator t * t under the root, so 0.49 leads to 0.07 instead of 0.7.
        w.Fehler("Die Wurzel halbiert die Zahl der Nachkommastellen: du hast sie behalten.", 1,
                 Rat(n, t * t));
        return;
    }
    w.Rechnung(zahl + "^2 = " + zahl + " * " + zahl + " = " + T(n * n) + "/" + T(t * t) +
               " | (a : b)² = a² : b²");
    w.Rechnung(T(n * n) + "/" + T(t * t) + " = " + quadrat +
               " | doppelt so viele Nachkommastellen");
    // Divides by t only once: 0.7 squared becomes 4.9 instead of 0.49.
    w.Fehler("Beim Quadrieren verdoppelt sich die Zahl der Nachkommastellen: du hast sie "
             "behalten.",
             1, Rat(n * n, t));
    w.Fehler("Du hast mit 2 malgenommen statt die Zahl mit sich selbst.", 0, Rat(2 * n, t));
}

// Wurzeln aus Brüchen und Quadrate von Brüchen: Zähler und Nenner einzeln.
void BruchWurzel(const TFrage& f, Wegentwurf& w) {
    // a and b are the plain numbers before squaring. Depending on the type, the numerator and the
    // denominator carry no square, one or two, so the answer for each part is either the number or
    // its square. All answers come as numerator first, denominator second.
    const long long a = f.wegzahlen[0], b = f.wegzahlen[1];
    const std::string a2 = T(a * a), b2 = T(b * b);
    const std::string regel = " | √(a : b) = √a : √b";
    switch (f.fragetyp) {
    case ft_wurzel5v:
        // With a = 3 and b = 5 this is sqrt(9/25) and the answers are 3 and 5. Halving gives 9/2
        // and 25/2, again kept as fractions.
        w.Rechnung("sqrt(" + a2 + "/" + b2 + ") = sqrt(" + a2 + ") : sqrt(" + b2 + ")" + regel);
        w.Rechnung("sqrt(" + a2 + ") = " + T(a) + " und sqrt(" + b2 + ") = " + T(b));
        w.Fehler("Du hast Zähler und Nenner halbiert, statt die Wurzel zu ziehen.", 1,
                 Rat(a * a, 2), Rat(b * b, 2));
        return;
    case ft_wurzel5v2:
        // The numerator is squared once more, so the root only removes that outer square:
        // sqrt((9^2)/25) has the answers 9 and 5. Going on to 3 means taking the root twice, which
        // is the mistake listed below.
        w.Rechnung("sqrt((" + a2 + "^2)/" + b2 + ") = sqrt(" + a2 + "^2) : sqrt(" + b2 + ")" +
                   regel);
        w.Rechnung("sqrt(" + a2 + "^2) = " + a2 + " und sqrt(" + b2 + ") = " + T(b));
        w.Fehler("Im Zähler steht " + a2 + "², die Wurzel daraus ist " + a2 + ".", 1, Rat(a),
                 Rat(b));
        return;
    case ft_wurzel5v3:
        // The mirror image of the case before, with the extra square in the denominator:
        // sqrt(9/(25^2)) has the answers 3 and 25.
        w.Rechnung("sqrt(" + a2 + "/(" + b2 + "^2)) = sqrt(" + a2 + ") : sqrt(" + b2 + "^2)" +
                   regel);
        w.Rechnung("sqrt(" + a2 + ") = " + T(a) + " und sqrt(" + b2 + "^2) = " + b2);
        w.Fehler("Im Nenner steht " + b2 + "², die Wurzel daraus ist " + b2 + ".", 1, Rat(a),
                 Rat(b));
        return;
    case ft_wurzel5r:
        w.Satz("Zähler " + T(a) + "² und Nenner " + T(b) + "² werden einzeln quadriert.");
        w.Rechnung(Hoch(a, 2) + " = " + a2 + " und " + Hoch(b, 2) + " = " + b2);
        w.Fehler("Du hast mit 2 malgenommen statt zu quadrieren.", 1, Rat(2 * a), Rat(2 * b));
        return;
    case ft_wurzel5r2:
        w.Satz("Nur der Zähler " + T(a) + "² wird quadriert, der Nenner " + T(b) + " bleibt.");
        // The second half prints the denominator as equal to itself, for example "5 = 5", so that
        // the line names both answers even though nothing is computed there. The next case does
        // the same for the numerator.
        w.Rechnung(Hoch(a, 2) + " = " + a2 + " und " + T(b) + " = " + T(b));
        w.Fehler("Du hast auch den Nenner quadriert; dort steht kein Quadrat.", 1, Rat(a * a),
                 Rat(b * b));
        w.Fehler("Du hast mit 2 malgenommen statt zu quadrieren.", 1, Rat(2 * a), Rat(b));
        return;
    case ft_wurzel5r3:
        w.Satz("Nur der Nenner " + T(b) + "² wird quadriert, der Zähler " + T(a) + " bleibt.");
        w.Rechnung(T(a) + " = " + T(a) + " und " + Hoch(b, 2) + " = " + b2);
        w.Fehler("Du hast auch den Zähler quadriert; dort steht kein Quadrat.", 1, Rat(a * a),
                 Rat(b * b));
        w.Fehler("Du hast mit 2 malgenommen statt zu quadrieren.", 1, Rat(a), Rat(2 * b));
        return;
    default: // ft_wurzel5r4
        w.Rechnung("(" + T(a) + "/" + T(b) + ")^2 = " + Hoch(a, 2) + " : " + Hoch(b, 2) +
                   " | (a : b)² = a² : b²");
        w.Rechnung(Hoch(a, 2) + " = " + a2 + " und " + Hoch(b, 2) + " = " + b2);
        w.Fehler("Das Quadrat gilt für Zähler und Nenner: du hast nur den Zähler quadriert.", 0,
                 Rat(a * a), Rat(b));
        w.Fehler("Du hast mit 2 malgenommen statt zu quadrieren.", 1, Rat(2 * a), Rat(2 * b));
        return;
    }
}

// √((n·t)²) = n·t mit t = 10 oder 100, und (n·t)².
void RundeWurzel(const TFrage& f, Wegentwurf& w) {
    // z is the whole round number, and t is recovered from it. The division must come out even and
    // n must not be 0: n = 7 and z = 70 give t = 10, and z * z splits into 49 * 100.
    const long long n = f.wegzahlen[0], z = f.wegzahlen[1], t = z / n;
    if (f.fragetyp == ft_wurzel6v) {
        w.Rechnung("sqrt(" + T(z * z) + ") = sqrt(" + T(n * n) + " * " + T(t * t) + ") = sqrt(" +
                   T(n * n) + ") * sqrt(" + T(t * t) + ") | √(a·b) = √a · √b");
        w.Rechnung("sqrt(" + T(n * n) + ") * sqrt(" + T(t * t) + ") = " + T(n) + " * " + T(t) +
                   " = " + T(z) + " | halb so viele Nullen");
        // All zeros of the square are kept: sqrt(4900) becomes 7 * 100 = 700 instead of 70.
        w.Fehler("Die Wurzel halbiert die Zahl der Nullen: du hast alle behalten.", 1,
                 Rat(n * t * t));
        return;
    }
    w.Rechnung(Hoch(z, 2) + " = " + Hoch(n, 2) + " * " + Hoch(t, 2) + " | (a·b)² = a² · b²");
    w.Rechnung(Hoch(n, 2) + " * " + Hoch(t, 2) + " = " + T(n * n) + " * " + T(t * t) + " = " +
               T(z * z) + " | doppelt so viele Nullen");
    // The reverse slip: 70^2 becomes 49 * 10 = 490 instead of 4900.
    w.Fehler("Beim Quadrieren verdoppelt sich die Zahl der Nullen: du hast sie behalten.", 1,
             Rat(n * n * t));
}

// m·√k ± p·√(k·q²): erst teilweise die Wurzel ziehen, dann gleiche Wurzeln zusammenfassen.
void WurzelSumme(const TFrage& f, Wegentwurf& w) {
    // m belongs to the root of k, p to the root of k * q * q. With k = 3, m = 5, q = 2 and p = 4
    // the sum is 5 * sqrt(3) + 4 * sqrt(12) = 5 * sqrt(3) + 8 * sqrt(3) = 13 * sqrt(3).
    const long long k = f.wegzahlen[0], m = f.wegzahlen[1], q = f.wegzahlen[2], p = f.wegzahlen[3];
    // When set, the term with the larger root stands first. For a sum this changes only the
    // writing; for a difference it changes the sign, so all pairs below have to follow the same
    // order.
    const bool vorn = f.wegzahlen[4] != 0;
    const bool summe = f.fragetyp == ft_wurzel7s || f.fragetyp == ft_wurzel7s2;
    const std::string op = summe ? " + " : " - ";
    const long long r = k * q * q;
    // Die Glieder, wie sie dastehen: erst (c1, r1), dann (c2, r2).
    const long long c1 = vorn ? p : m, r1 = vorn ? r : k, c2 = vorn ? m : p, r2 = vorn ? k : r;
    // The root comes as finished text, so the same helper writes sqrt(k), the undivided root and
    // the split form sqrt(q^2 * k).
    auto glied = [](long long c, const std::string& wurzel) { return T(c) + " * " + wurzel; };
    const std::string wk = "sqrt(" + T(k) + ")";
    const std::string aufgabe =
        glied(c1, "sqrt(" + T(r1) + ")") + op + glied(c2, "sqrt(" + T(r2) + ")");
    // Nach dem teilweisen Wurzelziehen: Beiwerte vor √k.
    const long long d1 = vorn ? p * q : m, d2 = vorn ? m : p * q;
    // d1 and d2 already follow the written order, so a plain d1 - d2 is right. With the larger
    // root first the example as a difference gives 8 - 5 = 3.
    const long long beiwert = summe ? d1 + d2 : d1 - d2;
    // With q = 1 both roots are equal and there is nothing to split, so a sentence takes the place
    // of the calculation. Each branch writes exactly one line, which keeps the combining step at
    // index 1.
    if (q > 1) {
        const std::string zerlegt = "sqrt(" + Hoch(q, 2) + " * " + T(k) + ")";
        const std::string mitQ = T(p) + " * " + T(q) + " * " + wk;
        w.Rechnung(aufgabe + " = " +
                       (vorn ? glied(p, zerlegt) + op + glied(m, wk)
                             : glied(m, wk) + op + glied(p, zerlegt)) +
                       " = " + (vorn ? mitQ + op + glied(m, wk) : glied(m, wk) + op + mitQ) +
                       " | √(a·b) = √a · √b",
                   {});
    } else {
        w.Satz("Unter beiden Wurzeln steht " + T(k) + ": " + T(c1) + " · √" + T(r1) + op + T(c2) +
               " · √" + T(r2) + " fasst man zusammen wie " + T(c1) + "x" + op + T(c2) + "x.");
    }
    w.Rechnung(glied(d1, wk) + op + glied(d2, wk) + " = (" + T(d1) + op + T(d2) + ") * " + wk +
               " = " + glied(beiwert, wk) + " | gleiche Wurzeln zusammenfassen");
    // √a + √b ist nicht √(a + b).
    const long long falschR = summe ? r1 + r2 : r1 - r2;
    // The wrong root has to be positive to be a plausible answer. 5 * sqrt(3) - 4 * sqrt(12) would
    // need sqrt(-9), and with q = 1 a difference gives 0; both are skipped. The sum in the example
    // gives 9 * sqrt(15).
    if (falschR > 0)
        w.Fehler(summe ? "Wurzeln addiert man nicht wie Zahlen: √a + √b ist nicht √(a + b)."
                       : "Wurzeln zieht man nicht ab wie Zahlen: √a − √b ist nicht √(a − b).",
                 static_cast<int>(w.zeilen.size()) - 1, Rat(summe ? c1 + c2 : c1 - c2),
                 Rat(falschR));
    // With q = 1 the two mistakes below would produce exactly the right coefficient, so they are
    // offered only when a factor really moves out.
    if (q > 1) {
        w.Fehler("Du hast √" + T(r) + " wie √" + T(k) + " behandelt, ohne " + T(q) +
                     " vor die Wurzel zu ziehen.",
                 0, Rat(summe ? c1 + c2 : c1 - c2), Rat(k));
        // Here q * q is put in front instead of q: 4 * 4 = 16 for the second term, so the example
        // ends in 21 instead of 13.
        const long long e1 = vorn ? p * q * q : m, e2 = vorn ? m : p * q * q;
        w.Fehler("Vor die Wurzel kommt √" + T(q * q) + " = " + T(q) + ", nicht " + T(q * q) + ".",
                 0, Rat(summe ? e1 + e2 : e1 - e2), Rat(k));
    }
}

} // namespace

// Only sorts the types into groups; each helper tells its own variants apart. The fraction types
// have no case of their own and arrive through default. A new type therefore needs a case here and
// one in its helper, because a missing case would quietly be worked out as a fraction or as the
// helper's last variant.
void WegWurzel(const TFrage& f, Wegentwurf& w) {
    switch (f.fragetyp) {
    case ft_wurzel1v:
    case ft_wurzel1r:
    case ft_wurzel2v:
    case ft_wurzel2r:
        EinfacheWurzel(f, w);
        break;
    case ft_wurzel3v:
    case ft_wurzel3r:
        TeilweiseWurzel(f, w);
        break;
    case ft_wurzel4v:
    case ft_wurzel4r:
        DezimalWurzel(f, w);
        break;
    case ft_wurzel6v:
    case ft_wurzel6r:
        RundeWurzel(f, w);
        break;
    case ft_wurzel7s:
    case ft_wurzel7s2:
    case ft_wurzel7d:
    case ft_wurzel7d2:
        WurzelSumme(f, w);
        break;
    default:
        BruchWurzel(f, w);
        break;
    }
}

// Potenzgesetze bei gleicher Basis, Zehnerpotenzen und halbe Hochzahlen.
void WegPotenz(const TFrage& f, Wegentwurf& w) {
    // The first number is the base in the eight types that follow and an exponent in all later
    // ones, hence the neutral name. The second and third numbers are read only inside the cases
    // that have them.
    const long long z0 = f.wegzahlen[0];
    switch (f.fragetyp) {
    case ft_potenz1v:
    case ft_potenz2v:
    case ft_potenz3v:
    case ft_potenz4v: {
        const long long b = z0, m = f.wegzahlen[1], n = f.wegzahlen[2];
        const bool mal = f.fragetyp == ft_potenz1v || f.fragetyp == ft_potenz2v;
        // The value is worked out beside its text, and both must use the same operation. For m = 3
        // and n = -5 multiplying gives "3 - 5" and -2, dividing gives "3 + 5" and 8.
        const long long e = mal ? m + n : m - n;
        const std::string summe = mal ? Plus(m, n) : Minus(m, n);
        w.Rechnung(Hoch(b, m) + (mal ? " * " : " : ") + Hoch(b, n) + " = " + T(b) + "^(" + summe +
                   ") | " +
                   (mal ? "bᵐ · bⁿ = bᵐ⁺ⁿ: gleiche Basis, Hochzahlen addieren"
                        : "bᵐ : bⁿ = bᵐ⁻ⁿ: gleiche Basis, Hochzahlen abziehen"));
        w.Rechnung(summe + " = " + T(e));
        if (mal)
            w.Fehler("Du hast die Hochzahlen malgenommen statt addiert.", 0, Rat(m * n));
        else {
            // The test for 0 has to stand first, since m % 0 is undefined. The entry appears only
            // when the quotient is whole: 8 and 2 give 4 instead of 6, while 8 and 3 give none.
            if (n != 0 && m % n == 0)
                w.Fehler("Du hast die Hochzahlen geteilt statt abgezogen.", 0, Rat(m / n));
            w.Fehler("Du hast die erste Hochzahl von der zweiten abgezogen.", 1, Rat(n - m));
        }
        break;
    }
    case ft_potenz1r:
    case ft_potenz2r:
    case ft_potenz3r:
    case ft_potenz4r: {
        const long long b = z0, m = f.wegzahlen[1], n = f.wegzahlen[2];
        const bool mal = f.fragetyp == ft_potenz1r || f.fragetyp == ft_potenz2r;
        // Here m is the known exponent and n the one of the result, so the missing exponent
        // depends on the operation. From 2^3 * 2^x = 2^8 follows x = 8 - 3 = 5, and from 2^8 : 2^x
        // = 2^3 follows x = 8 - 3 = 5 as well, with m and n in swapped roles.
        const long long x = mal ? n - m : m - n;
        w.Rechnung(Hoch(b, m) + (mal ? " * " : " : ") + T(b) + "^x = " + T(b) + "^(" + T(m) +
                   (mal ? " + x" : " - x") + ") = " + Hoch(b, n) + " | " +
                   (mal ? "bᵐ · bˣ = bᵐ⁺ˣ" : "bᵐ : bˣ = bᵐ⁻ˣ"));
        w.Rechnung(T(m) + (mal ? " + x" : " - x") + " = " + T(n) + " | Hochzahlen vergleichen");
        w.Rechnung("x = " + T(mal ? n : m) + " - " + K(mal ? m : n) + " = " + T(x));
        if (mal) {
            w.Fehler("Du hast die Hochzahlen addiert, statt die fehlende zu suchen.", 2,
                     Rat(m + n));
            // Treats m + x = n as m * x = n, so it needs a whole quotient and m other than 0. For
            // m = 2 and n = 8 it gives 4 instead of 6.
            if (m != 0 && n % m == 0)
                w.Fehler("Du hast die Hochzahlen wie Faktoren behandelt: beim Malnehmen werden "
                         "sie addiert.",
                         1, Rat(n / m));
        } else {
            w.Fehler("Du hast die Hochzahlen in der falschen Reihenfolge abgezogen.", 2,
                     Rat(n - m));
            w.Fehler("Du hast die Hochzahlen addiert, statt die fehlende zu suchen.", 2,
                     Rat(m + n));
        }
        break;
    }
    case ft_potenz5v: {
        const long long e = z0;
        // Positive, zero and negative exponents need different explanations. Each branch writes
        // one sentence and one calculation, so index 1 is the calculation in all three.
        if (e > 0) {
            long long wert = 1;
            std::string faktoren;
            // Value and text grow in the same loop: e = 3 gives 1000 and "10 * 10 * 10". A signed
            // 64-bit number holds powers of ten up to 10^18, which limits e here and in the loops
            // below.
            for (int i = 0; i < e; ++i) {
                wert *= 10;
                faktoren += i == 0 ? "10" : " * 10";
            }
            w.Satz("10 hoch " + T(e) + " heißt: " + T(e) +
                   "-mal die 10 malnehmen, das gibt eine 1 "
                   "mit " +
                   T(e) + (e == 1 ? " Null." : " Nullen."));
            w.Rechnung(Hoch(10, e) + " = " + faktoren + " = " + T(wert));
            w.Fehler("Du hast 10 mit " + T(e) + " malgenommen, statt " + T(e) +
                         "-mal die 10 zu nehmen.",
                     1, Rat(10 * e));
        } else if (e == 0) {
            w.Satz("Jede Zahl außer 0 hoch 0 ergibt 1.");
            w.Rechnung("10^0 = 1");
            w.Fehler("10 hoch 0 ist 1, nicht 0.", 1, Rat(0));
        } else {
            long long nenner = 1;
            for (int i = 0; i < -e; ++i) nenner *= 10;
            w.Satz("Eine negative Hochzahl heißt Kehrwert: 10 hoch " + T(e) +
                   " ist 1 durch 10 hoch " + T(-e) + ".");
            w.Rechnung(Hoch(10, e) + " = 1/(" + Hoch(10, -e) + ") = 1/" + T(nenner) + " = " +
                       D(Rat(1, nenner)));
            // Takes the minus for a sign of the result: 10^-2 is read as -100 instead of 1/100.
            w.Fehler("Eine negative Hochzahl gibt den Kehrwert, keine negative Zahl.", 1,
                     Rat(-nenner));
        }
        break;
    }
    case ft_potenz5r:
    case ft_potenz6:
    case ft_potenz7: {
        // Gesucht ist e mit 10^e gleich der gegebenen Zahl.
        const long long e = f.fragetyp == ft_potenz5r ? z0 : -z0;
        long long zehn = 1;
        // Loops over the size of e, so zehn is 1000 for both 3 and -3; the branches below decide
        // whether it is the number itself or the denominator.
        for (int i = 0; i < (e < 0 ? -e : e); ++i) zehn *= 10;
        if (f.fragetyp == ft_potenz6) {
            w.Rechnung("1/" + T(zehn) + " = 1/(" + Hoch(10, -e) + ") = " + Hoch(10, e) +
                       " | 1 : bⁿ = b⁻ⁿ");
        } else if (e >= 0) {
            w.Rechnung(T(zehn) + " = " + Hoch(10, e) + " | eine 1 mit " + T(e) +
                       (e == 1 ? " Null" : " Nullen"));
        } else {
            // Der Text der Frage, wie er dasteht ("0,10" bei 10^-1 in der Zehnerpotenzfrage).
            std::string zahl = f.fragetyp == ft_potenz5r ? f.fragetext1 : D(Rat(1, zehn));
            // The question text may carry a decimal comma, while calculation lines use a point.
            // The change is made in a copy, so the question keeps its own spelling.
            for (char& c : zahl)
                if (c == ',') c = '.';
            w.Rechnung(zahl + " = 1/" + T(zehn) + " = " + Hoch(10, e) + " | " + T(-e) +
                       (e == -1 ? " Stelle" : " Stellen") + " hinter dem Komma");
        }
        w.Rechnung("x = " + T(e));
        if (e < 0) {
            w.Fehler("Eine Zahl kleiner als 1 hat eine negative Hochzahl.", 0, Rat(-e));
            // 0.001 has three decimal places and four digits in all; counting the leading zero
            // gives -4 instead of -3.
            if (f.fragetyp == ft_potenz7)
                w.Fehler("Du hast die Null vor dem Komma mitgezählt.", 0, Rat(e - 1));
        } else {
            // 1000 has four digits but three zeros, so the mistake is always one too high.
            w.Fehler("Du hast alle Ziffern gezählt; die Hochzahl ist die Zahl der Nullen.", 0,
                     Rat(e + 1));
        }
        break;
    }
    default: { // ft_potenz8a, ft_potenz8b, ft_potenz9
        const long long n = z0;
        const bool geteilt = f.fragetyp == ft_potenz9;
        // The three types differ in two ways: the root stands first in ft_potenz8b, and ft_potenz9
        // divides. The three texts here repeat the same choice so that every line keeps the order
        // of the question.
        const std::string aufgabe = f.fragetyp == ft_potenz8b ? "sqrt(x) * x^" + T(n)
                                    : geteilt                 ? "x^" + T(n) + " : sqrt(x)"
                                                              : "x^" + T(n) + " * sqrt(x)";
        const std::string potenz = f.fragetyp == ft_potenz8b ? "x^(1/2) * x^" + T(n)
                                   : geteilt                 ? "x^" + T(n) + " : x^(1/2)"
                                                             : "x^" + T(n) + " * x^(1/2)";
        // The order of the factors does not matter for the value, so two forms suffice. For n = 3
        // the exponent is 7/2 when multiplying and 5/2 when dividing, kept as an exact fraction.
        const Q e = geteilt ? Rat(n) - Rat(1, 2) : Rat(n) + Rat(1, 2);
        const std::string summe = f.fragetyp == ft_potenz8b ? "1/2 + " + T(n)
                                  : geteilt                 ? T(n) + " - 1/2"
                                                            : T(n) + " + 1/2";
        w.Rechnung(aufgabe + " = " + potenz + " | √x = x hoch 1/2");
        w.Rechnung(potenz + " = x^(" + summe + ") | " +
                   (geteilt ? "bᵐ : bⁿ = bᵐ⁻ⁿ" : "bᵐ · bⁿ = bᵐ⁺ⁿ"));
        w.Rechnung(summe + " = " + D(e));
        if (geteilt) {
            w.Fehler("Beim Teilen werden die Hochzahlen abgezogen, nicht addiert.", 1,
                     Rat(n) + Rat(1, 2));
            // Dividing n by 1/2 doubles it: 3 : 1/2 = 6 instead of 5/2.
            w.Fehler("Du hast die Hochzahlen geteilt statt abgezogen.", 1, Rat(2 * n));
            w.Fehler("Die Wurzel ist x hoch 1/2, nicht x hoch 2.", 0, Rat(n - 2));
        } else {
            w.Fehler("Du hast die Hochzahlen malgenommen statt addiert.", 1, Rat(n, 2));
            w.Fehler("Die Wurzel ist x hoch 1/2, nicht x hoch 2.", 0, Rat(n + 2));
            w.Fehler("Die Wurzel ist x hoch 1/2, nicht x hoch 1.", 0, Rat(n + 1));
        }
        break;
    }
    }
}
