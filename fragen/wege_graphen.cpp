// Lösungswege der Graphen: was man am Graphen abliest (ein Punkt, durch den er geht, die
// Verschiebung, die Periode, die Amplitude, die Asymptote) und wie daraus jeder Parameter
// folgt. Typische Fehler: die Verschiebung mit dem falschen Vorzeichen, Periode und
// Frequenz verwechselt.
#include <cmath>
#include <cstdio>
#include <string>

#include "fragen/wegsatz.h"

namespace {

// Eine Zahl der Rechenschrift hinter einem Rechenzeichen: negative in Klammern.
std::string KD(Q q) {
    return q.z < 0 ? InKlammern(D(q)) : D(q);
}

// Eine Zahl als Basis einer Potenz: Brüche und negative Zahlen in Klammern.
std::string Basis(Q q) {
    // A power binds tighter than a minus sign or a fraction bar, so without parentheses the
    // exponent would apply to just a part of the base.
    return q.n != 1 || q.z < 0 ? InKlammern(D(q)) : D(q);
}

// Eine Zahl im Satz, wie man sie liest: mit Komma.
std::string Komma(Q q) {
    std::string s = D(q);
    for (char& c : s)
        if (c == '.') c = ',';
    // The typographic minus takes several bytes in UTF-8, so it cannot replace the hyphen as a
    // single character the way the comma replaces the point; the string is put together anew
    // instead.
    if (s[0] == '-') s = "−" + s.substr(1);
    return s;
}

// "x - 2", "x + 2" für eine Verschiebung um s nach rechts.
std::string XMinus(Q s) {
    return s.z < 0 ? "x + " + D(Rat(-s.z, s.n)) : "x - " + D(s);
}

// Ein gerundeter Wert als Antworttext, so genau, dass der Vergleich auf 0,01 ihn trifft.
std::string Genau(double v) {
    char puffer[32];
    // Four decimals leave a rounding error of at most 0.00005, far inside the tolerance. Unlike
    // Komma, this keeps the plain hyphen in front of negative values.
    std::snprintf(puffer, sizeof puffer, "%.4f", v);
    std::string s = puffer;
    for (char& c : s)
        if (c == '.') c = ',';
    return s;
}

std::string Richtung(long long s, const char* plus, const char* minus) {
    // Zero would be given the word for the negative direction, so callers need a real shift.
    return s > 0 ? plus : minus;
}

} // namespace

// f(x) = x^n, (x - s)^n, x^n + s.
void WegPotenzfunktion(const TFrage& f, Wegentwurf& w) {
    const long long n = f.wegzahlen[0], s = f.wegzahlen[1];
    // The question types come in consecutive groups of four: the first group has no shift, the
    // second shifts sideways, and the rest shift up or down. Inserting a type in between would
    // send the following ones to the wrong case.
    const int art = (f.fragetyp - ft_potenzfkt1) / 4;
    const bool gerade = n % 2 == 0;
    const std::string nText = T(n);
    // Die Form des Graphen verrät, ob n gerade oder ungerade, positiv oder negativ ist.
    std::string form;
    if (n > 0 && gerade)
        form = "Der Graph ist symmetrisch zur y-Achse und nach oben offen wie eine Parabel: "
               "der Exponent ist gerade und positiv.";
    else if (n > 0)
        form = "Der Graph steigt überall und ist punktsymmetrisch wie x³: der Exponent ist "
               "ungerade und positiv.";
    else if (gerade)
        form = "Der Graph hat einen Pol und liegt auf beiden Seiten darüber: der Exponent ist "
               "gerade und negativ.";
    else
        form = "Der Graph hat einen Pol und wechselt dort die Seite wie 1/x: der Exponent ist "
               "ungerade und negativ.";
    // Ein Punkt, der den Exponenten vom anderen der gleichen Form trennt.
    const long long andere = n == 2    ? 4
                             : n == 4  ? 2
                             : n == 3  ? 5
                             : n == 5  ? 3
                             : n == -2 ? -4
                             : n == -4 ? -2
                             : n == -1 ? -3
                                       : -1;
    // At x = 1 every power is 1, so the reading is taken beside it, on the side where the values
    // exceed 1. 1.2 separates 1.44 from 2.07 for the exponents 2 and 4, and 0.8 separates 1.25
    // from 1.95 for -1 and -3. The text and x0 below must stay the same number.
    const std::string stelle = n > 0 ? "1.2" : "0.8";
    const double x0 = n > 0 ? 1.2 : 0.8;
    char wert[64], wertAndere[64];
    std::snprintf(wert, sizeof wert, "%.2f", std::pow(x0, static_cast<double>(n)));
    std::snprintf(wertAndere, sizeof wertAndere, "%.2f", std::pow(x0, static_cast<double>(andere)));
    auto komma = [](std::string t) {
        for (char& c : t)
            if (c == '.') c = ',';
        return t;
    };
    // The calculation before the bar keeps the decimal point, and the reading note after it uses
    // the comma. On a shifted graph the distance counts from the moved point and not from x = 0.
    const std::string punkt =
        stelle + "^" + nText + " ~ " + wert + " | " +
        (art == 0 ? "bei x = " + komma(stelle) : komma(stelle) + " rechts vom verschobenen Punkt") +
        " abgelesen; mit Exponent " + T(andere) + " wären es " + komma(wertAndere);

    switch (art) {
    case 0:
        w.Satz(form);
        w.Rechnung(punkt);
        w.Rechnung("n = " + nText);
        w.Fehler("Das Vorzeichen des Exponenten stimmt nicht: " +
                     std::string(n > 0 ? "ein negativer Exponent gäbe einen Pol bei x = 0."
                                       : "ein Pol bei x = 0 heißt negativer Exponent."),
                 0, Rat(-n));
        w.Fehler("Gerade oder ungerade stimmt, aber vergleiche den Wert bei x = " + komma(stelle) +
                     ": mit " + T(andere) + " wäre es " + komma(wertAndere) + ".",
                 1, Rat(andere));
        break;
    case 1: {
        w.Satz(std::string(n > 0 ? "Der Punkt, der bei xⁿ im Ursprung liegt, liegt hier bei ("
                                 : "Der Pol, der bei xⁿ bei x = 0 liegt, liegt hier bei x = ") +
               (n > 0 ? T(s) + "|0)" : T(s)) + ": der Graph ist um " + T(s < 0 ? -s : s) +
               Richtung(s, " nach rechts", " nach links") + " verschoben, also steht x " +
               (s > 0 ? "− " : "+ ") + T(s < 0 ? -s : s) + " in der Klammer.");
        w.Satz(form);
        w.Rechnung(punkt);
        w.Rechnung(s > 0 ? "f(x) = (x - " + T(s) + ")^" + nText + " = (x + " + K(-s) + ")^" + nText
                         : "f(x) = (x + " + T(-s) + ")^" + nText);
        // The answer holds the number added to x, so for a shift s the correct pair is (-s, n).
        // With s = 2 and n = 3 the function is (x + (-2))^3, and the reversed sign shows up as (2,
        // 3).
        w.Fehler("Eine Verschiebung nach " + std::string(s > 0 ? "rechts" : "links") + " heißt x " +
                     (s > 0 ? "− " : "+ ") + T(s < 0 ? -s : s) +
                     ": du hast das Vorzeichen der Verschiebung umgedreht.",
                 0, Rat(s), Rat(n));
        w.Fehler("Das Vorzeichen des Exponenten stimmt nicht.", 1, Rat(-s), Rat(-n));
        break;
    }
    default:
        w.Satz(std::string(n > 0 ? "Der Punkt, der bei xⁿ im Ursprung liegt, liegt hier bei (0|"
                                 : "Die waagrechte Asymptote, bei xⁿ die x-Achse, ist hier y = ") +
               T(s) + (n > 0 ? ")" : "") + ": der Graph ist um " + T(s < 0 ? -s : s) +
               Richtung(s, " nach oben", " nach unten") + " verschoben.");
        w.Satz(form);
        w.Rechnung(punkt);
        w.Rechnung("f(x) = x^" + nText + (s > 0 ? " + " + T(s) : " - " + T(-s)));
        // Here the exponent comes first and the shift second, the other way round from the
        // sideways case, and the shift keeps its own sign. For n = 3 and s = 2 the correct pair is
        // (3, 2), and this slip is (3, -2).
        w.Fehler("Der Graph ist nach " + std::string(s > 0 ? "oben" : "unten") +
                     " verschoben, also steht " + (s > 0 ? "+ " : "− ") + T(s < 0 ? -s : s) +
                     " da: du hast das Vorzeichen umgedreht.",
                 0, Rat(n), Rat(-s));
        w.Fehler("Das Vorzeichen des Exponenten stimmt nicht.", 1, Rat(-n), Rat(s));
        break;
    }
}

// Sinuskurven im Bogenmaß: Amplitude, Verschiebung nach oben, nach rechts, Periode.
void WegSinusfunktion(const TFrage& f, Wegentwurf& w) {
    const long long z1 = f.wegzahlen[0], z2 = f.wegzahlen[1];
    // Die Periode p = 2π : k bei k = b/2 ist 4π/b.
    auto periode = [&w](long long b) {
        // The period is kept as an exact multiple of pi, which leaves three spellings: b = 4 gives
        // "pi", b = 2 gives "2pi", and b = 3 gives 4/3 times pi, about 4.19. b must not be zero.
        const Q p = Rat(4, b);
        const std::string pText = p == Rat(1) ? "pi" : Ganz(p) ? T(p) + "pi" : T(p) + " * pi";
        char gerundet[32];
        std::snprintf(gerundet, sizeof gerundet, "%.2f", 4 * M_PI / static_cast<double>(b));
        w.Rechnung("p = " + pText + " ~ " + gerundet +
                   " | eine Periode: von einem Hochpunkt zum nächsten");
        // The text is handed back so that frequenz can put it into its own row. periode therefore
        // has to run first, which also fixes the row numbers used by the error entries.
        return pText;
    };
    auto frequenz = [&w](long long b, const std::string& pText) {
        w.Rechnung("k = 2pi : p = 2pi : (" + pText + ") = " + D(Rat(b, 2)) + " | aus p = 2π : k");
    };
    switch (f.fragetyp) {
    case ft_sinfkt1: {
        // The stored number is twice the amplitude, so halves stay exact. 3 means a = 1.5,
        // calculated as (1.5 - (-1.5)) : 2, and forgetting to halve gives 3.
        const Q a = Rat(z1, 2);
        w.Satz("Der Hochpunkt bei x = π/2 ≈ 1,57 liegt auf der Höhe " + Komma(a) +
               ", der Tiefpunkt bei x = −π/2 auf " + Komma(Rat(0) - a) + ".");
        w.Rechnung("a = (" + D(a) + " - " + KD(Rat(0) - a) + ") : 2 = " + D(a) +
                   " | halber Abstand von Hoch- und Tiefpunkt");
        w.Fehler("Die Amplitude ist der halbe Abstand von Hoch- und Tiefpunkt, nicht der ganze.", 1,
                 a * Rat(2));
        break;
    }
    case ft_sinfkt2: {
        // The amplitude is 1 here, so the extremes lie one above and one below d. A stored -3
        // means d = -1.5, with high points at -0.5 and low points at -2.5, whose mean is d again.
        const Q d = Rat(z1, 2);
        w.Satz("Die Kurve schwingt um die Linie y = " + Komma(d) +
               " statt um die x-Achse: Hochpunkte auf " + Komma(d + Rat(1)) + ", Tiefpunkte auf " +
               Komma(d - Rat(1)) + ".");
        w.Rechnung("d = (" + D(d + Rat(1)) + " + " + KD(d - Rat(1)) + ") : 2 = " + D(d) +
                   " | Mitte zwischen Hoch- und Tiefpunkt");
        w.Fehler("Die Kurve ist nach " + std::string(z1 > 0 ? "oben" : "unten") +
                     " verschoben: du hast das Vorzeichen der Verschiebung umgedreht.",
                 1, Rat(0) - d);
        break;
    }
    case ft_sinfkt3: {
        const long long c = z1;
        w.Satz("Der Nulldurchgang, an dem die Kurve steigt, liegt bei x = " + T(c) +
               " statt bei x = 0: die Kurve ist um " + T(c < 0 ? -c : c) +
               Richtung(c, " nach rechts", " nach links") + " verschoben.");
        w.Rechnung(c > 0 ? "f(x) = sin(x - " + T(c) + ")"
                         : "f(x) = sin(x - " + K(c) + ") = sin(" + XMinus(Rat(c)) + ")");
        w.Rechnung("c = " + T(c));
        // The answer is c itself, as it stands in sin(x - c), so the reversed sign is -c. This
        // differs from the power functions, where the number added to x is entered.
        w.Fehler("Eine Verschiebung nach " + std::string(c > 0 ? "rechts" : "links") +
                     " heißt sin(x " + (c > 0 ? "− " : "+ ") + T(c < 0 ? -c : c) +
                     "): du hast das Vorzeichen der Verschiebung umgedreht.",
                 1, Rat(-c));
        break;
    }
    case ft_sinfkt4: {
        const long long b = z1;
        const std::string p = periode(b);
        frequenz(b, p);
        // The period is irrational and so goes in as rounded text, for b = 3 as 4,1888. The
        // reversed division in the next entry is the exact reciprocal of k, 2/3 instead of 3/2.
        w.FehlerText("Du hast die Periode eingetragen; gesucht ist der Faktor k = 2π : p.", 0,
                     Genau(4 * M_PI / static_cast<double>(b)));
        w.Fehler("Du hast p : 2π gerechnet statt 2π : p.", 1, Rat(2, b));
        break;
    }
    case ft_sinfkt5: {
        const Q a = Rat(z1, 2);
        const long long b = z2;
        w.Satz("Hochpunkte auf der Höhe " + Komma(a) + ", Tiefpunkte auf " + Komma(Rat(0) - a) +
               ": die Amplitude ist a = " + Komma(a) + ".");
        const std::string p = periode(b);
        frequenz(b, p);
        w.Rechnung("a = " + D(a) + " und k = " + D(Rat(b, 2)));
        // Both answers are passed as text because the period has no exact fraction, so even the
        // correct amplitude has to be formatted. The sentence and the two helper rows come first,
        // which makes the period row 1.
        w.FehlerText("Für k hast du die Periode eingetragen; k = 2π : p.", 1, Genau(z1 / 2.0),
                     Genau(4 * M_PI / static_cast<double>(b)));
        w.Fehler("Die Amplitude ist der halbe Abstand von Hoch- und Tiefpunkt, nicht der ganze.", 0,
                 a * Rat(2), Rat(b, 2));
        w.Fehler("Du hast Amplitude und Frequenz vertauscht.", 3, Rat(b, 2), a);
        break;
    }
    default: { // ft_sinfkt6: sin(k·(x − c))
        const long long b = z1;
        const Q c = Rat(z2, 2);
        w.Satz("Der Nulldurchgang, an dem die Kurve steigt, liegt bei x = " + Komma(c) +
               ": die Kurve ist um " + Komma(c.z < 0 ? Rat(0) - c : c) +
               Richtung(c.z, " nach rechts", " nach links") + " verschoben, c = " + Komma(c) + ".");
        const std::string p = periode(b);
        frequenz(b, p);
        w.Rechnung("k = " + D(Rat(b, 2)) + " und c = " + D(c));
        // The answer pair is k first, then c. The direction was read in the opening sentence, so a
        // reversed shift points to row 0, while the confusion of k with the period points to row
        // 1.
        w.Fehler("Eine Verschiebung nach " + std::string(c.z > 0 ? "rechts" : "links") +
                     " heißt x " + (c.z > 0 ? "− " : "+ ") + Komma(c.z < 0 ? Rat(0) - c : c) +
                     ": du hast das Vorzeichen der Verschiebung umgedreht.",
                 0, Rat(b, 2), Rat(0) - c);
        w.FehlerText("Für k hast du die Periode eingetragen; k = 2π : p.", 1,
                     Genau(4 * M_PI / static_cast<double>(b)), Genau(z2 / 2.0));
        break;
    }
    }
}

// f(x) = a·2^x, g^x, a·3^x, g^x + c.
void WegExpfunktion(const TFrage& f, Wegentwurf& w) {
    const long long z1 = f.wegzahlen[0], z2 = f.wegzahlen[1];
    // Die Basis: b > 0 steht für b, b < 0 für 1/|b|.
    const Q g = z1 > 0 ? Rat(z1) : Rat(1, -z1);
    // Both g and its reciprocal are formed before the type is known, so z1 must not be zero for
    // any type, even where it describes the factor a and not the base.
    const Q kehr = Rat(1) / g;
    switch (f.fragetyp) {
    case ft_expfkt1:
    case ft_expfkt3: {
        const long long basis = f.fragetyp == ft_expfkt1 ? 2 : 3;
        // With base 2 the stored number is twice a, with base 3 it is a itself. A stored 3 with
        // base 2 means a = 1.5, and the check at x = 1 gives 3, which is also the wrong answer of
        // someone reading there.
        const Q a = f.fragetyp == ft_expfkt1 ? Rat(z1, 2) : Rat(z1);
        w.Satz("Bei x = 0 ist " + T(basis) + "⁰ = 1: der Graph schneidet die y-Achse bei (0|" +
               Komma(a) + "), das ist a.");
        w.Rechnung(D(a) + " * " + T(basis) + "^1 = " + D(a * Rat(basis)) +
                   " | Probe: der Graph geht durch (1|" + Komma(a * Rat(basis)) + ")");
        w.Rechnung("a = " + D(a));
        w.Fehler("Du hast den Wert bei x = 1 abgelesen; a ist der Wert bei x = 0.", 0,
                 a * Rat(basis));
        break;
    }
    case ft_expfkt2:
        w.Satz("Jeder Graph von gˣ geht durch (0|1); bei x = 1 liest man g ab: (1|" + Komma(g) +
               ").");
        // The check uses the reciprocal because g^-1 is 1/g: a stored -3 means g = 1/3, and the
        // graph passes through height 3 at x = -1.
        w.Rechnung(Basis(g) + "^-1 = " + D(kehr) + " | Probe: der Graph geht durch (−1|" +
                   Komma(kehr) + ")");
        w.Rechnung("g = " + T(g));
        w.Fehler(std::string("Du hast den Wert bei x = −1 abgelesen; g ist der Wert bei x = 1: "
                             "der Graph ") +
                     (z1 > 0 ? "steigt, also ist g größer als 1."
                             : "fällt, also liegt g zwischen 0 und 1."),
                 0, kehr);
        break;
    default: { // ft_expfkt4
        const Q c = Rat(z2, 2);
        // A growing graph flattens towards the left and a falling one towards the right, so the
        // side of the asymptote depends on whether the base is above or below 1.
        w.Satz(std::string("Für x gegen ") + (z1 > 0 ? "−∞" : "+∞") +
               " nähert sich der Graph der waagrechten Asymptote y = " + Komma(c) +
               ": das ist die Verschiebung c.");
        // At x = 1 the graph shows g + c. For g = 2 and c = -1.5 one reads 0.5, and 0.5 - (-1.5)
        // brings back 2.
        w.Rechnung("g = " + D(g + c) + " - " + KD(c) + " = " + T(g) + " | bei x = 1 liest man " +
                   Komma(g + c) + " ab, davon die Verschiebung weg");
        w.Rechnung("g = " + T(g) + " und c = " + D(c));
        w.Fehler("Der Graph ist nach " + std::string(z2 > 0 ? "oben" : "unten") +
                     " verschoben: du hast das Vorzeichen der Verschiebung umgedreht.",
                 0, g, Rat(0) - c);
        // The base of an exponential function is positive, so the unshifted reading is entered
        // only where it could pass for one. g = 1/2 with c = -1.5 would give -1 and is left out.
        if ((g + c).z > 0)
            w.Fehler("Für g hast du den Wert bei x = 1 genommen, ohne die Verschiebung "
                     "abzuziehen.",
                     1, g + c, c);
        break;
    }
    }
}
