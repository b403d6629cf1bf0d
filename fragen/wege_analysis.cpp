// Lösungswege des Ab- und Aufleitens und der bestimmten Integrale: die Regel je Glied
// (Potenzregel, Faktor bleibt, Summe gliedweise, Konstante fällt weg), die Stammfunktion
// und die eingesetzten Grenzen. Typische Fehler: der Exponent nicht verkleinert, der
// Faktor vergessen, die Grenzen vertauscht, die Konstante C nicht weggehoben.
#include <string>

#include "fragen/wegsatz.h"
#include "fragen/zahltext.h"

namespace {

// Ein Glied c·x^e als Term, wie man ihn tippt: "6x^2", "-5x", "7"; leer bei c = 0.
std::string Glied(long long c, int e) {
    // A zero coefficient gives an empty text, so a caller that joins terms has to skip it before
    // it writes a sign.
    if (c == 0) return "";
    // A factor of 1 or -1 is left out only where an x follows: c = -1, e = 2 gives "-x^2", while c
    // = 1, e = 0 must still give "1", or the constant would vanish.
    std::string s = c == 1 && e > 0 ? "" : c == -1 && e > 0 ? "-" : T(c);
    if (e >= 1) s += "x";
    if (e >= 2) s += "^" + T(e);
    return s;
}

// Ein Polynom aus Gliedern (Koeffizient, Exponent), mit Vorzeichen dazwischen: "6x^2 - 5x + 2".
std::string Polynom(std::initializer_list<std::pair<long long, int>> glieder) {
    std::string s;
    for (const auto& [c, e] : glieder) {
        // Skipping zeros here keeps a separator from being written without a term behind it:
        // (2,2), (0,1), (-5,0) becomes "2x^2 - 5".
        if (c == 0) continue;
        // The first term that remains carries its own sign without spaces. For later ones the sign
        // moves into the separator and Glied gets the absolute value, so "+ -5x" cannot arise.
        if (s.empty())
            s = Glied(c, e);
        else
            s += (c < 0 ? " - " : " + ") + Glied(c < 0 ? -c : c, e);
    }
    // If all coefficients are 0, nothing was appended, and the polynomial still needs a readable
    // text.
    return s.empty() ? "0" : s;
}

// Derselbe Term ohne Leerzeichen, so wie die Frage ihre Antworten schreibt.
std::string Dicht(const std::string& s) {
    std::string d;
    // Only the space character is dropped. Signs such as ² or − pass through intact, because in
    // UTF-8 no byte of a multi-byte character equals a space.
    for (char c : s)
        if (c != ' ') d += c;
    return d;
}

long long Hoch(long long x, int e) {
    // Starting at 1 makes x^0 equal 1; a negative e also yields 1, since the loop does not run.
    // There is no overflow check, so callers must keep base and exponent small.
    long long p = 1;
    for (int i = 0; i < e; ++i) p *= x;
    return p;
}

// Die ganze e-te Wurzel von v, wenn es eine gibt (bei geradem e die nichtnegative).
bool GanzeWurzel(Q v, int e, long long& w) {
    // With n other than 1 there is no search at all, and w keeps its old content. Callers may read
    // w only after a true result.
    if (v.n != 1) return false;
    // Trying every base is enough for the small bounds used here; a root beyond 50 in absolute
    // value counts as not found. For an even e the negative base is passed over: 9 with e = 2
    // skips -3 and returns 3, while -8 with e = 3 returns -2.
    for (long long k = -50; k <= 50; ++k)
        if (Hoch(k, e) == v.z && (e % 2 == 1 || k >= 0)) {
            w = k;
            return true;
        }
    return false;
}

// Polynome ableiten (184, 186) und aufleiten (185, 187).
void Polynomweg(const TFrage& f, Wegentwurf& w) {
    // The coefficients run from the highest power down. The quadratic types use a, b and c, with c
    // as the constant; d then enters no text. Slots 0 to 4 are read for both degrees, so they have
    // to be filled or at least present.
    const long long a = f.wegzahlen[0], b = f.wegzahlen[1], c = f.wegzahlen[2], d = f.wegzahlen[3];
    // The flag in slot 4 turns only the sign of b. The calculation texts print b bare behind op,
    // so b itself is expected without a minus; otherwise two signs would meet.
    const long long s = f.wegzahlen[4] != 0 ? -1 : 1;
    const bool kubisch = f.fragetyp == ft_ableit2v || f.fragetyp == ft_ableit2r;
    const bool ableiten = f.fragetyp == ft_ableit1v || f.fragetyp == ft_ableit2v;
    if (ableiten) {
        // Example for the cubic case with a = 2, b = 5, c = 4, d = 7 and the flag set: f(x) = 2x^3
        // - 5x^2 + 4x + 7.
        const std::string fx = kubisch ? Polynom({{a, 3}, {s * b, 2}, {c, 1}, {d, 0}})
                                       : Polynom({{a, 2}, {s * b, 1}, {c, 0}});
        const std::string op = s < 0 ? " - " : " + ";
        // The unsimplified line shows each exponent as a factor, and the constant as + 0. With the
        // numbers above: 3*2x^2 - 2*5x + 1*4 + 0, which ab then sums up as 6x^2 - 10x + 4.
        const std::string regel =
            kubisch ? "3*" + T(a) + "x^2" + op + "2*" + T(b) + "x + 1*" + T(c) + " + 0"
                    : "2*" + T(a) + "x" + op + "1*" + T(b) + " + 0";
        const std::string ab = kubisch ? Polynom({{3 * a, 2}, {s * 2 * b, 1}, {c, 0}})
                                       : Polynom({{2 * a, 1}, {s * b, 0}});
        w.Rechnung("f(x) = " + fx);
        w.Satz("Je Glied die Potenzregel: der Exponent kommt als Faktor nach vorn und wird um 1 "
               "kleiner; der Faktor davor bleibt, die Konstante " +
               T(kubisch ? d : c) + " fällt weg.");
        w.Rechnung("f'(x) = " + regel + " = " + ab);
        // All mistakes of this branch point at the same step: counted from 0, the f'(x) line is
        // number 2, after the function and the rule. Adding a step before it means changing k.
        const int k = 2;
        if (kubisch) {
            // Each wrong answer below is built from the same a, b, c and s as the right one with
            // just one rule broken, and then passed without spaces. Here the factors 3 and 2 are
            // applied but the powers stay: 6x^3 - 10x^2 + 4x.
            w.FehlerText("Du hast die Exponenten nicht um 1 verkleinert.", k,
                         Dicht(Polynom({{3 * a, 3}, {s * 2 * b, 2}, {c, 1}})));
            w.FehlerText("Der Exponent kommt als Faktor nach vorn: (" + T(a) + "x³)' = 3·" + T(a) +
                             "x².",
                         k, Dicht(Polynom({{a, 2}, {s * b, 1}, {c, 0}})));
            w.FehlerText("Der Faktor " + T(a) + " bleibt beim Ableiten stehen: (" + T(a) +
                             "x³)' = " + T(a) + "·3x².",
                         k, Dicht(Polynom({{3, 2}, {s * 2 * b, 1}, {c, 0}})));
            // Here the right derivative is kept and the constant is merely appended, so the text
            // has one term too many.
            w.FehlerText("Die Konstante " + T(d) + " fällt beim Ableiten weg.", k,
                         Dicht(ab + " + " + T(d)));
        } else {
            // The quadratic case repeats the four mistakes one degree lower; with a = 3, b = 4 and
            // no minus the first one is 6x^2 + 4x instead of 6x + 4.
            w.FehlerText("Du hast die Exponenten nicht um 1 verkleinert.", k,
                         Dicht(Polynom({{2 * a, 2}, {s * b, 1}})));
            w.FehlerText("Der Exponent kommt als Faktor nach vorn: (" + T(a) + "x²)' = 2·" + T(a) +
                             "x.",
                         k, Dicht(Polynom({{a, 1}, {s * b, 0}})));
            w.FehlerText("Der Faktor " + T(a) + " bleibt beim Ableiten stehen: (" + T(a) +
                             "x²)' = " + T(a) + "·2x.",
                         k, Dicht(Polynom({{2, 1}, {s * b, 0}})));
            w.FehlerText("Die Konstante " + T(c) + " fällt beim Ableiten weg.", k,
                         Dicht(ab + " + " + T(c)));
        }
        // The return separates the two directions; everything below treats the derivative as given
        // and uses its own step numbers.
        return;
    }
    // Aufleiten: gegeben ist die Ableitung, gesucht eine Stammfunktion.
    const std::string gegeben =
        kubisch ? Polynom({{3 * a, 2}, {s * 2 * b, 1}, {c, 0}}) : Polynom({{2 * a, 1}, {s * b, 0}});
    const std::string op = s < 0 ? " - " : " + ";
    // The given coefficients are already multiples of the new exponents, so each division comes
    // out whole: 6/3, 10/2 and 4/1 lead back to 2x^3 - 5x^2 + 4x.
    const std::string regel =
        kubisch ? T(3 * a) + "/3 * x^3" + op + T(2 * b) + "/2 * x^2 + " + T(c) + "/1 * x + C"
                : T(2 * a) + "/2 * x^2" + op + T(b) + "/1 * x + C";
    const std::string stamm =
        kubisch ? Polynom({{a, 3}, {s * b, 2}, {c, 1}}) : Polynom({{a, 2}, {s * b, 1}});
    w.Rechnung("F'(x) = " + gegeben + " | gesucht: F mit dieser Ableitung");
    w.Satz("Je Glied rückwärts: den Exponenten um 1 erhöhen und durch den neuen Exponenten "
           "teilen; dazu eine beliebige Konstante C.");
    w.Rechnung("F(x) = " + regel + " = " + stamm + " + C");
    // Exponents raised, coefficients left as given: 6x^3 - 10x^2 + 4x for the numbers above.
    const std::string nichtGeteilt =
        kubisch ? Polynom({{3 * a, 3}, {s * 2 * b, 2}, {c, 1}}) : Polynom({{2 * a, 2}, {s * b, 1}});
    // The wrong term is handed over both with and without + C, since the missing division is the
    // same mistake in either spelling.
    w.FehlerText("Du hast den Exponenten erhöht, aber nicht durch den neuen Exponenten geteilt.", 2,
                 Dicht(nichtGeteilt) + " + C", Dicht(nichtGeteilt));
    // The derivative of the given function, that is the second derivative of F: 6x^2 - 10x + 4
    // becomes 12x - 10, and in the quadratic case only 2a is left.
    const std::string abgeleitet =
        kubisch ? Polynom({{6 * a, 1}, {s * 2 * b, 0}}) : Polynom({{2 * a, 0}});
    w.FehlerText("Du hast abgeleitet statt aufgeleitet.", 1, Dicht(abgeleitet));
}

// Sinus und Kosinus ab- und aufleiten (188, 189). Die acht Formen: Vorzeichen, sin oder cos,
// mit oder ohne Konstante e.
void Winkelweg(const TFrage& f, Wegentwurf& w) {
    const long long a = f.wegzahlen[0], e = f.wegzahlen[1];
    const int form = f.wegzahlen[2];
    // The form number packs three choices. Form 6, for example: 6 % 4 = 2 gives the minus, 6 is
    // even and so sine, and 6 >= 4 adds the constant e.
    const bool minus = form % 4 >= 2, sinus = form % 2 == 0, mitE = form >= 4;
    // F ist die Funktion, f ihre Ableitung: F = ±a·sin oder ±a·cos, f = F'.
    const std::string fn = sinus ? "sin(x)" : "cos(x)", ab = sinus ? "cos(x)" : "sin(x)";
    const long long fa = minus ? -a : a;   // Faktor der Funktion
    // Sine passes its factor on, cosine turns its sign. Form 3 with a = 4 is -4 * cos(x), so fa =
    // -4 and aa = 4, matching the derivative 4 * sin(x).
    const long long aa = sinus ? fa : -fa; // Faktor der Ableitung
    // The factor is written out even when it is 1, unlike in Glied.
    auto term = [](long long k, const std::string& t) { return T(k) + " * " + t; };
    const std::string plusE = mitE ? " + " + T(e) : "";
    if (f.fragetyp == ft_ableit3v) {
        w.Rechnung("f(x) = " + term(fa, fn) + plusE);
        w.Satz(std::string("(sin x)' = cos x und (cos x)' = −sin x; der Faktor ") + T(fa) +
               " bleibt" + (mitE ? ", die Konstante " + T(e) + " fällt weg." : "."));
        const std::string regel =
            T(fa) + " * " + (sinus ? "cos(x)" : "(-sin(x))") + (mitE ? " + 0" : "");
        // For sine without a constant, the rule line and the result would be the same text, so the
        // rule is left out there instead of printing the equation twice.
        w.Rechnung("f'(x) = " + (sinus && !mitE ? "" : regel + " = ") + term(aa, ab));
        const std::string richtig = Dicht(T(aa) + "*" + ab);
        w.FehlerText(sinus ? "Die Ableitung von sin(x) ist cos(x), ohne Minus."
                           : "Die Ableitung von cos(x) ist −sin(x): das Minus fehlt.",
                     1, Dicht(T(-aa) + "*" + ab));
        // Only the number is dropped, the sign of the right factor stays: -4 * sin(x) becomes
        // -sin(x).
        w.FehlerText("Der Faktor " + T(fa) + " bleibt beim Ableiten stehen.", 2,
                     (aa < 0 ? "-" : "") + ab);
        if (mitE)
            w.FehlerText("Die Konstante " + T(e) + " fällt beim Ableiten weg.", 2,
                         richtig + "+" + T(e));
        return;
    }
    // Aufleiten: gegeben f = F', gesucht F + C.
    w.Rechnung("F'(x) = " + term(aa, ab) + plusE + " | gesucht: F mit dieser Ableitung");
    // Both directions share fa and aa; here aa * ab is the given side and fa * fn the wanted one.
    // With form 5, a = 3, e = 2 the given function is -3 * sin(x) + 2, and F is 3 * cos(x) + 2x +
    // C.
    w.Satz(std::string("sin x ist eine Stammfunktion von cos x, −cos x eine von sin x") +
           (mitE ? "; aus der Konstante " + T(e) + " wird " + T(e) + "x" : "") + "; dazu + C.");
    w.Rechnung("F(x) = " + term(fa, fn) + (mitE ? " + " + T(e) + "x" : "") + " + C");
    const std::string eText = mitE ? "+" + T(e) + "*x" : "";
    // The otherwise right answer without + C; the next mistake has the constant but turns the sign
    // of the sine or cosine term, leaving the e part untouched.
    w.FehlerText("Beim Aufleiten gehört eine Konstante + C dazu.", 2,
                 Dicht(T(fa) + "*" + fn + eText));
    w.FehlerText(sinus ? "Eine Stammfunktion von cos(x) ist sin(x), ohne Minus."
                       : "Eine Stammfunktion von sin(x) ist −cos(x): das Vorzeichen dreht sich.",
                 1, Dicht(T(-fa) + "*" + fn + eText + "+C"));
    if (mitE)
        w.FehlerText("Aus der Konstante " + T(e) + " wird beim Aufleiten " + T(e) + "x.", 2,
                     Dicht(T(fa) + "*" + fn + "+" + T(e) + "+C"));
}

// Wurzeln als Potenzen ableiten (190 bis 193).
void Wurzelweg(const TFrage& f, Wegentwurf& w) {
    // The forward types lead to two results, factor and exponent; the backward types lead to the
    // numbers of the root itself. The default branch takes every type that WegAbleitung does not
    // assign elsewhere.
    switch (f.fragetyp) {
    case ft_ableit4v: {
        const long long n = f.wegzahlen[0];
        const std::string e = "1/" + T(n);
        w.Rechnung("f(x) = x^(" + e + ") | die " + T(n) + ". Wurzel als Potenz");
        // 1/n - 1 is written over the common denominator as (1 - n)/n; for n = 3 the result is 1/3
        // * x^(-2/3).
        w.Rechnung("f'(x) = " + e + " * x^(" + e + " - 1) = " + e + " * x^(" + T(1 - n) + "/" +
                   T(n) + ") | Potenzregel");
        // In these three mistakes the factor is right and only the exponent is off. For n = 3 the
        // right one is -2/3, the wrong ones are 1/3, 4/3 and 2/3.
        w.FehlerText("Der Exponent wird um 1 kleiner: " + e + " − 1 = " + T(1 - n) + "/" + T(n) +
                         ".",
                     1, e, e);
        w.FehlerText("Beim Ableiten wird der Exponent um 1 kleiner, nicht größer.", 1, e,
                     T(1 + n) + "/" + T(n));
        w.FehlerText("Du hast 1 − " + e + " gerechnet statt " + e + " − 1.", 1, e,
                     T(n - 1) + "/" + T(n));
        break;
    }
    case ft_ableit4r: {
        const long long n = f.wegzahlen[0];
        const std::string e = "1/" + T(n);
        w.Rechnung(e + " * x^(" + T(1 - n) + "/" + T(n) + ") = " + e + " * x^(" + e +
                   " - 1) | die Ableitung als Potenz");
        w.Rechnung("f(x) = x^(" + e + ") | Potenzregel rückwärts: " + e + " ist der alte Exponent");
        w.Rechnung("n = " + T(n));
        // Both wrong values come from the numerator of the given exponent (1 - n)/n: for n = 3
        // these are -2 and, without its sign, 2.
        w.Fehler("Du hast den Exponenten unter der Wurzel genommen; gesucht ist der "
                 "Wurzelexponent.",
                 0, Rat(1 - n));
        w.Fehler("Du hast den Exponenten unter der Wurzel ohne Vorzeichen genommen; gesucht ist "
                 "der Wurzelexponent.",
                 0, Rat(n - 1));
        break;
    }
    case ft_ableit5v: {
        // Here the power comes first and the root second; ft_ableit5r stores them the other way
        // round.
        const long long p = f.wegzahlen[0], q = f.wegzahlen[1];
        const std::string e = T(p) + "/" + T(q);
        w.Rechnung("f(x) = x^(" + e + ") | die " + T(q) + ". Wurzel aus x^" + T(p) + " als Potenz");
        w.Rechnung("f'(x) = " + e + " * x^(" + e + " - 1) = " + e + " * x^(" + T(p - q) + "/" +
                   T(q) + ") | Potenzregel");
        // The calculation keeps p/q as drawn, so that subtracting q/q stays visible; this line
        // links it to the form in which the answers are compared.
        w.Rechnung(e + " = " + BruchOderZahl(p, q) + " und " + T(p - q) + "/" + T(q) + " = " +
                   BruchOderZahl(p - q, q));
        w.FehlerText("Der Exponent wird um 1 kleiner.", 1, BruchOderZahl(p, q),
                     BruchOderZahl(p, q));
        // Taking 1 from the numerator alone turns 3/4 into 2/4, where 3/4 - 4/4 = -1/4 is right.
        w.FehlerText("1 abziehen heißt " + T(q) + "/" + T(q) +
                         " abziehen, nicht nur 1 vom "
                         "Zähler.",
                     1, BruchOderZahl(p, q), BruchOderZahl(p - 1, q));
        break;
    }
    default: { // ft_ableit5r
        // Slot 0 is the root and slot 1 the power, so the exponent is m/n. With n = 5, m = 2 the
        // given derivative is 2/5 * x^(-3/5).
        const long long n = f.wegzahlen[0], m = f.wegzahlen[1];
        const std::string e = T(m) + "/" + T(n);
        w.Rechnung(e + " * x^(" + T(m - n) + "/" + T(n) + ") = " + e + " * x^(" + e +
                   " - 1) | die Ableitung als Potenz");
        w.Rechnung("f(x) = x^(" + e + ") | Potenzregel rückwärts: " + e + " ist der alte Exponent");
        w.Rechnung("n = " + T(n) + " und m = " + T(m));
        w.Fehler("Du hast Wurzelexponent und Hochzahl vertauscht.", 2, Rat(m), Rat(n));
        w.Fehler("Unter der Wurzel steht x hoch " + T(m) + ", nicht hoch " + T(m - n) +
                     ": das ist schon die Ableitung.",
                 1, Rat(n), Rat(m - n));
        break;
    }
    }
}

// Der Wert der Ableitung an einer Stelle (194, 195).
void Stellenweg(const TFrage& f, Wegentwurf& w) {
    const long long a = f.wegzahlen[0], b = f.wegzahlen[1], c = f.wegzahlen[2], d = f.wegzahlen[3],
                    p = f.wegzahlen[4];
    // The sign flag sits in slot 5 here, because slot 4 holds the place p; as in Polynomweg it
    // applies to b alone.
    const long long s = f.wegzahlen[5] != 0 ? -1 : 1;
    const bool kubisch = f.fragetyp == ft_ableit7;
    const std::string fx = kubisch ? Polynom({{a, 3}, {s * b, 2}, {c, 1}, {d, 0}})
                                   : Polynom({{a, 2}, {s * b, 1}, {c, 0}});
    const std::string op = s < 0 ? " - " : " + ";
    const std::string ab =
        kubisch ? Polynom({{3 * a, 2}, {s * 2 * b, 1}, {c, 0}}) : Polynom({{2 * a, 1}, {s * b, 0}});
    const std::string regel = kubisch ? "3*" + T(a) + "x^2" + op + "2*" + T(b) + "x + " + T(c)
                                      : "2*" + T(a) + "x" + op + T(b);
    // Example for the cubic case with a = 2, b = 3, c = 4, p = 2 and the flag set: 3*2*4 - 2*3*2 +
    // 4 = 16. This must stay in step with the texts ab and eingesetzt, which are built separately.
    const long long wert = kubisch ? 3 * a * p * p + s * 2 * b * p + c : 2 * a * p + s * b;
    w.Rechnung("f(x) = " + fx + " | gesucht: f'(" + T(p) + ")");
    w.Rechnung("f'(x) = " + regel + " = " + ab +
               " | Potenzregel je Glied, die Konstante fällt weg");
    const std::string eingesetzt =
        kubisch ? T(3 * a) + " * " + K(p) + "^2" + op + T(2 * b) + " * " + K(p) + " + " + T(c)
                : T(2 * a) + " * " + K(p) + op + T(b);
    w.Rechnung("f'(" + T(p) + ") = " + eingesetzt + " = " + T(wert) + " | " + T(p) + " eingesetzt");
    // For the same numbers and d = 5 the function itself gives 16 - 12 + 8 + 5 = 17.
    const long long funktionswert =
        kubisch ? a * p * p * p + s * b * p * p + c * p + d : a * p * p + s * b * p + c;
    w.Fehler("Du hast den Funktionswert f(" + T(p) + ") berechnet, nicht den Wert der Ableitung.",
             2, Rat(funktionswert));
    // With every power one too high each term gains a factor p, so the example gives 48 - 24 + 8 =
    // 32.
    const long long nichtKleiner =
        kubisch ? 3 * a * p * p * p + s * 2 * b * p * p + c * p : 2 * a * p * p + s * b * p;
    w.Fehler("Du hast die Exponenten beim Ableiten nicht um 1 verkleinert.", 1, Rat(nichtKleiner));
    w.Fehler("Die Konstante " + T(kubisch ? d : c) + " fällt beim Ableiten weg.", 1,
             Rat(wert + (kubisch ? d : c)));
}

} // namespace

void WegAbleitung(const TFrage& f, Wegentwurf& w) {
    switch (f.fragetyp) {
    case ft_ableit1v:
    case ft_ableit1r:
    case ft_ableit2v:
    case ft_ableit2r:
        Polynomweg(f, w);
        break;
    case ft_ableit3v:
    case ft_ableit3r:
        Winkelweg(f, w);
        break;
    case ft_ableit6:
    case ft_ableit7:
        Stellenweg(f, w);
        break;
    // A type of this family without its own case ends up in Wurzelweg, and there in its default
    // branch; a new type therefore needs a case here first.
    default:
        Wurzelweg(f, w);
        break;
    }
}

// Bestimmte Integrale über (g·k)·x^(g−1): Stammfunktion k·x^g, obere minus untere Grenze;
// rückwärts die fehlende Grenze aus dem Wert.
void WegIntegral(const TFrage& f, Wegentwurf& w) {
    static const int grade[] = {2, 2, 3, 3, 4};
    // The offset from ft_integr1v is used as an index without a check: the function may only be
    // called for that type and the four that follow it, and grade must keep their order.
    const int g = grade[f.fragetyp - ft_integr1v];
    const long long u = f.wegzahlen[0], o = f.wegzahlen[1], k = f.wegzahlen[2];
    // 0 asks for the value of the integral, 1 for the lower limit, anything else for the upper
    // one.
    const int gefragt = f.wegzahlen[3];
    // The factor contains g, so dividing by the new exponent is exact: g = 3, k = 2 gives 6x^2
    // with the antiderivative 2x^3.
    const long long faktor = g * k;
    // The value is recomputed from the limits, even where a limit is asked for. With u = 1, o = 3,
    // g = 3, k = 2: Fo = 54, Fu = 2, wert = 52.
    const long long Fo = k * Hoch(o, g), Fu = k * Hoch(u, g), wert = Fo - Fu;
    const std::string integrand = Glied(faktor, g - 1);
    const std::string stamm = Glied(k, g);
    // Takes text, not a number, so that the same form serves for inserted limits and for the
    // unknown "u" or "o".
    auto F = [&](const std::string& x) { return (k == 1 ? "" : T(k) + " * ") + x + "^" + T(g); };
    const std::string stammzeile = "F(x) = " + T(faktor) + "/" + T(g) + " * x^" + T(g) + " = " +
                                   stamm + " | Exponent um 1 erhöhen, durch " + T(g) + " teilen";
    if (gefragt == 0) {
        w.Rechnung("f(x) = " + integrand + " | von " + T(u) + " bis " + T(o));
        w.Rechnung(stammzeile);
        w.Rechnung("F(" + T(o) + ") - F(" + T(u) + ") = " + F(K(o)) + " - " + F(K(u)) + " = " +
                   T(Fo) + " - " + K(Fu) + " = " + T(wert) + " | obere minus untere Grenze");
        w.Fehler("Du hast die Grenzen vertauscht: obere minus untere Grenze.", 2, Rat(-wert));
        w.Fehler("Du hast nur die obere Grenze eingesetzt; F(" + T(u) + ") muss abgezogen werden.",
                 2, Rat(Fo));
        // Without the division by g the whole difference is g times too large: 162 - 6 = 156
        // instead of 52.
        w.Fehler("Du hast den Exponenten erhöht, aber nicht durch den neuen Exponenten geteilt.", 1,
                 Rat(wert * g));
        w.FehlerText("Die Konstante C hebt sich beim Abziehen weg: (F(" + T(o) + ") + C) − (F(" +
                         T(u) + ") + C) hat kein C.",
                     2, T(wert) + " + C", T(wert) + "+C");
        return;
    }
    // Eine Grenze gesucht: F(o) − F(u) = Wert, nach der fehlenden aufgelöst.
    const bool unten = gefragt == 1;
    const std::string name = unten ? "u" : "o";
    // The wanted limit is already known from the question; the steps below show the way to it
    // rather than compute it by solving.
    const long long bekannt = unten ? o : u, gesucht = unten ? u : o;
    w.Rechnung("f(x) = " + integrand + " | " + (unten ? "obere" : "untere") + " Grenze " +
               T(bekannt) + ", Wert " + T(wert));
    w.Rechnung(stammzeile);
    const std::string gleichung =
        unten ? "F(" + T(o) + ") - F(u) = " + T(Fo) + " - " + F("u") + " = " + T(wert)
              : "F(o) - F(" + T(u) + ") = " + F("o") + " - " + K(Fu) + " = " + T(wert);
    w.Rechnung(gleichung + " | obere minus untere Grenze");
    // k·gesucht^g = Fo − Wert (unten) oder Wert + Fu (oben).
    const std::string rechts =
        unten ? InKlammern(T(Fo) + " - " + K(wert)) : InKlammern(T(wert) + " + " + K(Fu));
    const long long potenz = Hoch(gesucht, g);
    // For k = 1 there is no division, so the brackets are cut off again; this relies on InKlammern
    // adding exactly one character at each end. An even g would also allow the negative root,
    // hence the added remark.
    w.Rechnung(name + "^" + T(g) + " = " +
               (k == 1 ? rechts.substr(1, rechts.size() - 2) : rechts + " : " + T(k)) + " = " +
               T(potenz) + " = " + K(gesucht) + "^" + T(g) +
               (g % 2 == 0 ? " | die Grenzen sind hier nicht negativ" : ""));
    w.Rechnung(name + " = " + T(gesucht));
    // Vertauschte Grenzen: F(bekannt) − F(gesucht) = Wert gelöst.
    long long falsch;
    // Swapped limits change the sign of wert: for the lower limit k·u^g = Fo + wert, for the upper
    // one k·o^g = Fu - wert. With g = 2, k = 1, u = 1, o = 5 and the lower limit wanted: 25 + 24 =
    // 49, so the wrong answer is 7.
    const Q vertauscht = unten ? Rat(Fo + wert, k) : Rat(Fu - wert, k);
    // The mistake is entered only if it leads to a whole number; falsch has no value before
    // GanzeWurzel returns true.
    if (GanzeWurzel(vertauscht, g, falsch))
        w.Fehler("Du hast die Grenzen vertauscht: obere minus untere Grenze.", 2, Rat(falsch));
    const Q nurOben = Rat(wert, k);
    // Only for a wanted upper limit, because the message names F(u) as known. With g = 2, k = 1, u
    // = 4, o = 5 the value is 9, and forgetting F(4) = 16 leads to 3.
    if (!unten && GanzeWurzel(nurOben, g, falsch))
        w.Fehler("Du hast F(" + T(u) + ") nicht abgezogen.", 2, Rat(falsch));
}
