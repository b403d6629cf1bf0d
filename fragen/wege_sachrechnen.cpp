// Lösungswege der Prozentrechnung, des Dreisatzes und der Geraden: Prozentwert gleich
// Grundwert mal Prozentsatz, erst der Preis für eins, Steigung aus dem Steigungsdreieck.
#include <string>

#include "fragen/wegsatz.h"
#include "fragen/zahltext.h"

namespace {

// Das Wort zwischen vorn und hinten im Text, so wie der Erzeuger es eingesetzt hat
// (Einheit, Ware); leer, wenn es nicht zu finden ist.
std::string Zwischen(const std::string& text, const std::string& vorn, const std::string& hinten) {
    // The search for hinten starts behind vorn, so an earlier match is ignored. From "3 Hefte
    // kosten", with "3 " and " kosten", this returns "Hefte".
    const std::size_t p = text.find(vorn);
    if (p == std::string::npos) return {};
    const std::size_t q = text.find(hinten, p + vorn.size());
    if (q == std::string::npos) return {};
    return text.substr(p + vorn.size(), q - p - vorn.size());
}

} // namespace

void WegProzent(const TFrage& f, Wegentwurf& w) {
    // Handled first because its three numbers mean something different from the percentage numbers
    // read below.
    if (f.fragetyp == ft_dreisatz1) {
        const long long a = f.wegzahlen[0], b = f.wegzahlen[1], c = f.wegzahlen[2];
        const std::string ware = Zwischen(f.fragetext1, T(a) + " ", " kosten");
        // Kept as an exact fraction: if 3 cost 7 Euro, 5 cost 35/3. Only the calculation line adds
        // the rounded amount.
        const Q preis = Rat(c * b, a);
        w.Satz(T(a) + " " + ware + " kosten " + T(b) + " Euro, gesucht ist der Preis für " + T(c) +
               " " + ware + ".");
        w.Rechnung(T(b) + " : " + T(a) + " = " + T(Rat(b, a)) + " | Preis für 1 " + ware);
        w.Rechnung(T(Rat(b, a)) + " * " + T(c) + " = " + T(preis) + " ~ " +
                   ZweiDezimalText(static_cast<double>(c) * b / a));
        // These mistakes point at index 1, the price for one, where the choice of divisor is made.
        w.Fehler("Du hast durch die falsche Menge geteilt.", 1, Rat(b * a, c));
        w.Fehler("Du hast vergessen, durch " + T(a) + " zu teilen.", 1, Rat(b * c));
        w.Fehler("Du hast Menge und Preis vertauscht.", 1, Rat(a * c, b));
        return;
    }
    // Integer division, so p * g has to be a multiple of 100 for the steps to agree: 15 % of 60 is
    // 900 / 100 = 9.
    const long long p = f.wegzahlen[0], g = f.wegzahlen[1], wert = p * g / 100;
    // Both parts of the text are joined so that the unit is found in either one.
    const std::string u = Zwischen(f.fragetext1 + f.fragetext2, "von " + T(g) + " ", " sind");
    if (f.fragetyp == ft_proz1v) {
        w.Satz("Gegeben: Grundwert " + T(g) + " " + u + ", Prozentsatz " + T(p) + " %.");
        w.Satz("Prozentwert ist Grundwert mal Prozentsatz.");
        w.Rechnung(T(g) + " * " + T(p) + "/100 = " + T(g * p) + "/100 = " + T(wert));
        // Index 2 is the calculation, as two sentences come before it.
        w.Fehler("Du hast vergessen, durch 100 zu teilen.", 2, Rat(g * p));
        w.Fehler("Du hast den Grundwert durch den Prozentsatz geteilt.", 2, Rat(g, p));
        return;
    }
    w.Satz("Gegeben: Grundwert " + T(g) + " " + u + ", Prozentwert " + T(wert) + " " + u + ".");
    w.Satz("Prozentsatz ist Prozentwert durch Grundwert.");
    // The way back from 9 and 60: 9/60 = 15/100, so 15 %.
    w.Rechnung(T(wert) + "/" + T(g) + " = " + T(p) + "/100 | als Hundertstel");
    w.Rechnung(T(wert) + "/" + T(g) + " * 100 = " + T(p) + " | in Prozent");
    w.Fehler("Du hast Grundwert und Prozentwert vertauscht.", 2, Rat(g * 100, wert));
    w.Fehler("Du hast den Anteil nicht in Prozent umgerechnet.", 3, Rat(wert, g));
}

void WegGerade(const TFrage& f, Wegentwurf& w) {
    const long long a = f.wegzahlen[0], b = f.wegzahlen[1], c = f.wegzahlen[2], d = f.wegzahlen[3];
    // P and Q need different x values, otherwise the denominator is 0. For P(1|2) and Q(3|8) the
    // slope is 6/2 = 3 and the intercept 2 - 3 * 1 = -1.
    const Q m = Rat(d - b, c - a);
    const Q achse = Rat(b) - m * Rat(a);
    const std::string mText = VorzeichenBruch(d - b, c - a, false);
    // The same intercept over the common denominator c - a: (2 * 2 - 6 * 1)/2 = -1.
    const std::string bText = VorzeichenBruch((c - a) * b - (d - b) * a, c - a, true);
    if (f.fragetyp == ft_gerade1v) {
        w.Satz("Gerade durch P(" + T(a) + "|" + T(b) + ") und Q(" + T(c) + "|" + T(d) +
               "): erst die Steigung m, dann der Achsenabschnitt b.");
        w.Rechnung("m = (" + T(d) + " - " + T(b) + ")/(" + T(c) + " - " + T(a) + ") = " + T(m) +
                   " | Steigungsdreieck");
        w.Rechnung("b = " + T(b) + " - " + K(m) + " * " + T(a) + " = " + T(achse) +
                   " | P eingesetzt");
        // No operator stands between x and bText, so the text has to bring its own sign.
        w.Rechnung("y = " + mText + "*x " + bText);
        // On a horizontal line the swapped quotient would have the denominator 0.
        if (d != b) {
            const Q kehr = Rat(c - a, d - b);
            w.Fehler("Du hast die x-Differenz durch die y-Differenz geteilt.", 1, kehr,
                     Rat(b) - kehr * Rat(a));
        }
        w.Fehler("Beim Achsenabschnitt hast du m·x addiert statt abgezogen.", 2, m,
                 Rat(b) + m * Rat(a));
        w.Fehler("Du hast Steigung und Achsenabschnitt vertauscht.", 3, achse, m);
        return;
    }
    w.Satz("Die Gerade hat die Steigung " + T(m) + " und den Achsenabschnitt " + T(achse) +
           "; P hat den x-Wert " + T(a) + ", Q den y-Wert " + T(d) + ".");
    w.Rechnung("y = " + K(m) + " * " + T(a) + " + " + K(achse) + " = " + T(b) +
               " | x-Wert von P eingesetzt");
    // Solving for x divides by the slope, so d and b must differ: (8 + 1) : 3 = 3.
    w.Rechnung("x = (" + T(d) + " - " + K(achse) + ") : " + K(m) + " = " + T(c) +
               " | nach x aufgelöst");
    w.Rechnung("y = " + T(b) + " und x = " + T(c),
               "P(" + T(a) + "|" + T(b) + "), Q(" + T(c) + "|" + T(d) + ")");
    // With an intercept of 0, adding and subtracting give the same x, and the right answer would
    // be listed as a mistake.
    if (!(achse == Rat(0)))
        w.Fehler("Beim Auflösen nach x hast du den Achsenabschnitt addiert statt abgezogen.", 2,
                 Rat(b), (Rat(d) + achse) / m);
    w.Fehler("Für Q hast du den y-Wert wie einen x-Wert eingesetzt.", 2, Rat(b),
             Rat(d) * m + achse);
    // The values are ordered as y of P, then x of Q; here they are exchanged.
    w.Fehler("Du hast die beiden Lücken vertauscht.", 3, Rat(c), Rat(b));
}
