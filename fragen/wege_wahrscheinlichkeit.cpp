// Lösungswege der Wahrscheinlichkeitsbäume und Vierfeldertafeln: Pfadregel und
// Summenregel an den Ästen und Blättern des Baums, Zeilen- und Spaltensummen der Tafel.
// Im Baum sind die Blätter von oben nach unten 1 bis 4; der obere erste Ast führt zu
// Blatt 1 und 2, der untere zu Blatt 3 und 4.
#include <string>

#include "fragen/wegsatz.h"
#include "fragen/zahltext.h"

namespace {

// Prozent als Anteil: 30 -> "0.3".
Q Anteil(long long prozent) {
    // The share stays an exact fraction, so the later divisions and differences add no rounding
    // error.
    return Rat(prozent, 100);
}
std::string A(long long prozent) {
    // Used for the given percentages; results computed as Q go through D directly, which keeps
    // both spelled the same way in a line.
    return D(Anteil(prozent));
}

// Die Antwortzeile: beide Anteile in Prozent, der zweite gerundet, wo er nicht aufgeht.
void InProzent(Wegentwurf& w, Q erster, Q zweiter) {
    // Callers pass a first share built by adding or multiplying whole percentages, so its decimal
    // ends. The second may come from a division by the lower first branch and need not end, which
    // is why only p2 gets the rounding check.
    const Q p1 = erster * Rat(100), p2 = zweiter * Rat(100);
    std::string zeile =
        D(erster) + " * 100 = " + D(p1) + " und " + D(zweiter) + " * 100 = " + D(p2);
    // A slash in the text shows that D wrote a fraction because the decimal does not end. For 20 %
    // divided by 60 % the share is 1/3 and p2 is 100/3, so the rounded value from 100.0 / 3.0 is
    // added after the "~". The conversion to double serves this text alone.
    if (D(p2).find('/') != std::string::npos)
        zeile += " ~ " + ZweiDezimalText(static_cast<double>(p2.z) / static_cast<double>(p2.n));
    w.Rechnung(zeile);
}

} // namespace

// The meaning of p, q and s changes with the question type, so each case has to be read with its
// own opening sentence. Every case divides by the lower first branch, which must not be 0: p, or p
// + q in the last case, has to stay below 100. Mistakes that divide by the upper branch also need
// it above 0. The answers are percentages, hence the factor 100 on each share handed to Fehler.
void WegBaum(const TFrage& f, Wegentwurf& w) {
    const long long p = f.wegzahlen[0], q = f.wegzahlen[1], s = f.wegzahlen[2];
    const std::string pfadAddiert = "Du hast die Wahrscheinlichkeiten entlang des Pfads addiert "
                                    "statt sie malzunehmen.";
    const std::string obererAst =
        "Du hast durch den oberen ersten Ast geteilt; Blatt 4 hängt am unteren, dessen "
        "Wahrscheinlichkeit die Gegenwahrscheinlichkeit ist.";
    const std::string malStattGeteilt = "Du hast malgenommen statt zu teilen.";
    const std::string blattSumme = "Du hast die Blätter malgenommen statt sie zu addieren.";
    const std::string rueckwaerts = " | Pfadregel rückwärts: das Blatt geteilt durch den Ast davor";

    switch (f.fragetyp) {
    case ft_wbaum1: {
        // Leaf 1 is computed forwards, the branch to leaf 4 backwards. With p = 40, q = 30 and s =
        // 12, leaf 1 is 0.4 * 0.3 = 0.12, the lower branch is 0.6 and the branch to leaf 4 is 0.12
        // : 0.6 = 0.2, so the answers are 12 and 20.
        const Q blatt1 = Anteil(p) * Anteil(q), unten = Rat(1) - Anteil(p),
                ast4 = Anteil(s) / unten;
        w.Satz("Am Baum stehen " + T(p) + " % am oberen ersten Ast, " + T(q) +
               " % am Ast zu Blatt 1 und " + T(s) + " % an Blatt 4.");
        w.Rechnung(A(p) + " * " + A(q) + " = " + D(blatt1) +
                   " | Pfadregel: die Äste zu Blatt 1 malnehmen");
        w.Rechnung("1 - " + A(p) + " = " + D(unten) +
                   " | unterer erster Ast: Gegenwahrscheinlichkeit");
        w.Rechnung(A(s) + " : " + D(unten) + " = " + D(ast4) + rueckwaerts);
        InProzent(w, blatt1, ast4);
        w.Fehler(pfadAddiert, 1, Rat(p + q), ast4 * Rat(100));
        // s : p in percent, written as one fraction: 12 * 100 / 40 = 30 instead of 20. The first
        // answer stays correct, so the entry describes a slip in the second one alone.
        w.Fehler(obererAst, 2, blatt1 * Rat(100), Rat(s * 100, p));
        w.Fehler(malStattGeteilt, 3, blatt1 * Rat(100), Anteil(s) * unten * Rat(100));
        return;
    }
    case ft_wbaum2: {
        // Here q belongs to leaf 2 and s to leaf 3, so both branches that matter are reached
        // through a complement. With p = 40, q = 30 and s = 12: ast1 = 0.7, leaf 1 = 0.28, unten =
        // 0.6, ast3 = 0.2 and ast4 = 0.8, giving 28 and 80.
        const Q ast1 = Rat(1) - Anteil(q), blatt1 = Anteil(p) * ast1, unten = Rat(1) - Anteil(p),
                ast3 = Anteil(s) / unten, ast4 = Rat(1) - ast3;
        w.Satz("Am Baum stehen " + T(p) + " % am oberen ersten Ast, " + T(q) +
               " % am Ast zu Blatt 2 und " + T(s) + " % an Blatt 3.");
        w.Rechnung("1 - " + A(q) + " = " + D(ast1) +
                   " | Ast zu Blatt 1: Gegenwahrscheinlichkeit zum Ast zu Blatt 2");
        w.Rechnung(A(p) + " * " + D(ast1) + " = " + D(blatt1) + " | Pfadregel für Blatt 1");
        w.Rechnung("1 - " + A(p) + " = " + D(unten) + " und " + A(s) + " : " + D(unten) + " = " +
                   D(ast3) + " | unterer erster Ast, dann der Ast zu Blatt 3");
        w.Rechnung("1 - " + D(ast3) + " = " + D(ast4) +
                   " | Ast zu Blatt 4: Gegenwahrscheinlichkeit");
        InProzent(w, blatt1, ast4);
        w.Fehler("Du hast den Ast zu Blatt 2 genommen; zu Blatt 1 führt die "
                 "Gegenwahrscheinlichkeit.",
                 1, Anteil(p) * Anteil(q) * Rat(100), ast4 * Rat(100));
        // p is already in percent while ast1 is a share, so only ast1 is multiplied by 100. In the
        // example this makes 40 + 70 = 110.
        w.Fehler(pfadAddiert, 2, Rat(p) + ast1 * Rat(100), ast4 * Rat(100));
        // Index 4 is the line that takes the complement of ast3, the step this mistake leaves out.
        w.Fehler("Du hast den Ast zu Blatt 3 angegeben; zu Blatt 4 führt die "
                 "Gegenwahrscheinlichkeit.",
                 4, blatt1 * Rat(100), ast3 * Rat(100));
        return;
    }
    case ft_wbaum3: {
        // Gegeben sind Blatt 1 und Blatt 4 als Prozente; die ersten Äste sind gefragt.
        const Q blatt1 = Anteil(p) * Anteil(q), oben = Anteil(p), unten = Rat(1) - oben,
                blatt4 = Anteil(s) * unten;
        // The stored numbers are the answers p and s together with q; both leaves are worked out
        // from them and shown as given. With p = 40, q = 30 and s = 20 the text shows 12 % at leaf
        // 1 and 12 % at leaf 4, and the solution divides its way back to 40 and 20. q must not be
        // 0, since leaf 1 is divided by it.
        w.Satz("Am Baum stehen " + D(blatt1 * Rat(100)) + " % an Blatt 1, " + T(q) +
               " % am Ast zu Blatt 1 und " + D(blatt4 * Rat(100)) + " % an Blatt 4.");
        w.Rechnung(D(blatt1) + " : " + A(q) + " = " + D(oben) +
                   " | oberer erster Ast: Blatt 1 geteilt durch den Ast zu Blatt 1");
        w.Rechnung("1 - " + D(oben) + " = " + D(unten) +
                   " | unterer erster Ast: Gegenwahrscheinlichkeit");
        w.Rechnung(D(blatt4) + " : " + D(unten) + " = " + A(s) + rueckwaerts);
        InProzent(w, oben, Anteil(s));
        w.Fehler(malStattGeteilt, 1, blatt1 * Anteil(q) * Rat(100), Rat(s));
        w.Fehler(obererAst, 3, Rat(p), blatt4 / oben * Rat(100));
        w.Fehler(malStattGeteilt, 3, Rat(p), blatt4 * unten * Rat(100));
        return;
    }
    default: {
        // 100 und 101: Blatt 1 und 2 gegeben, der obere erste Ast ist ihre Summe.
        const Q oben = Anteil(p + q), unten = Rat(1) - oben;
        const bool mitBlatt3 = f.fragetyp == ft_wbaum5;
        // The four leaves add up to 100 %, so leaf 3 is what the other three leave over. With p =
        // 30, q = 10 and s = 15 it is 45; the branches are oben = 0.4 and unten = 0.6, and ast4 is
        // 0.15 : 0.6 = 0.25.
        const long long blatt3 = 100 - p - q - s;
        const Q ast4 = Anteil(s) / unten;
        w.Satz("Am Baum stehen " + T(p) + " % an Blatt 1, " + T(q) + " % an Blatt 2 und " +
               (mitBlatt3 ? T(blatt3) + " % an Blatt 3." : T(s) + " % an Blatt 4."));
        w.Rechnung(A(p) + " + " + A(q) + " = " + D(oben) +
                   " | Summenregel: der obere erste Ast führt zu Blatt 1 und 2");
        w.Rechnung("1 - " + D(oben) + " = " + D(unten) +
                   " | unterer erster Ast: Gegenwahrscheinlichkeit");
        // This extra line recovers leaf 4 when leaf 3 is given: 0.6 - 0.45 = 0.15. It lengthens
        // the path by one, which shifts the lines after it.
        if (mitBlatt3)
            w.Rechnung(D(unten) + " - " + A(blatt3) + " = " + A(s) +
                       " | Blatt 4: der untere Ast ohne Blatt 3");
        w.Rechnung(A(s) + " : " + D(unten) + " = " + D(ast4) + rueckwaerts);
        InProzent(w, oben, ast4);
        // Counted from the end so that it hits the division line in both variants: InProzent has
        // just written the last line and the division stands right before it. That is index 4 with
        // the leaf 3 line and index 3 without it. It must be taken after InProzent.
        const int letzte = static_cast<int>(w.zeilen.size()) - 2;
        w.Fehler(blattSumme, 1, Anteil(p) * Anteil(q) * Rat(100), ast4 * Rat(100));
        w.Fehler(obererAst, letzte, Rat(p + q), Anteil(s) / oben * Rat(100));
        if (mitBlatt3) {
            w.Fehler("Du hast den Ast zu Blatt 3 berechnet, nicht den zu Blatt 4.", 3, Rat(p + q),
                     Anteil(blatt3) / unten * Rat(100));
            // Index 3 in the entry above is the subtraction line, which exists only in this
            // variant. Here the division is skipped and s itself is given as the answer, 15
            // instead of 25.
            w.Fehler("Du hast Blatt 4 nicht durch den unteren ersten Ast geteilt.", letzte,
                     Rat(p + q), Rat(s));
        } else {
            w.Fehler(malStattGeteilt, letzte, Rat(p + q), Anteil(s) * unten * Rat(100));
        }
        return;
    }
    }
}

// The rows are A and B, the columns C and D, and the first two cases work in whole percentages
// that fill up to 100. The last two cases start from a head count in a fourth number and apply
// shares to it. The second question asks for a row sum or a column sum only in the first two.
void WegVierfelder(const TFrage& f, Wegentwurf& w) {
    const long long p = f.wegzahlen[0], q = f.wegzahlen[1], s = f.wegzahlen[2];
    const std::string vertauscht = "Du hast die beiden Werte vertauscht.";
    switch (f.fragetyp) {
    case ft_vierfelder1: {
        // Gegeben: Feld A und C, Summe der Zeile A, Feld B und D.
        const long long zeileB = 100 - q, bc = zeileB - s, ad = q - p, spalteC = p + bc;
        // With p = 20, q = 60 and s = 15, row B is 40, field B and C is 25, field A and D is 40
        // and column C is 20 + 25 = 45. The inputs must fit together, p at most q and s at most
        // 100 - q, or a field becomes negative.
        w.Satz("In der Tafel stehen " + T(p) + " % im Feld A und C, " + T(q) +
               " % als Summe der Zeile A und " + T(s) +
               " % im Feld B und D; alles zusammen sind 100 %.");
        w.Rechnung("100 - " + T(q) + " = " + T(zeileB) + " | Summe der Zeile B");
        w.Rechnung(T(zeileB) + " - " + T(s) + " = " + T(bc) +
                   " | Feld B und C: Zeile B ohne Feld B und D");
        w.Satz("Feld A und D ist Zeile A ohne Feld A und C; die Summe der Spalte C ist Feld A und "
               "C plus Feld B und C.");
        w.Rechnung(T(q) + " - " + T(p) + " = " + T(ad) + " und " + T(p) + " + " + T(bc) + " = " +
                   T(spalteC));
        w.Fehler("Du hast die Summe der Zeile B eingetragen statt der Summe der Spalte C.", 1,
                 Rat(ad), Rat(zeileB));
        // Index 4 is the last line, because the second Satz call takes index 3.
        w.Fehler("Du hast Feld A und C zur Summe der Zeile A addiert statt es abzuziehen.", 4,
                 Rat(q + p), Rat(spalteC));
        w.Fehler(vertauscht, 4, Rat(spalteC), Rat(ad));
        return;
    }
    case ft_vierfelder2: {
        // Gegeben: Feld B und C, Feld B und D, Summe der Spalte D.
        const long long spalteC = 100 - s, zeileB = p + q, ac = spalteC - p, zeileA = 100 - zeileB;
        // With p = 25, q = 15 and s = 55, column C is 45, row B is 40, field A and C is 45 - 25 =
        // 20 and row A is 60. The two answers use separate chains, one over the column and one
        // over the row.
        w.Satz("In der Tafel stehen " + T(p) + " % im Feld B und C, " + T(q) +
               " % im Feld B und D und " + T(s) +
               " % als Summe der Spalte D; alles zusammen sind 100 %.");
        w.Rechnung("100 - " + T(s) + " = " + T(spalteC) + " | Summe der Spalte C");
        w.Rechnung(T(p) + " + " + T(q) + " = " + T(zeileB) + " | Summe der Zeile B");
        w.Satz("Feld A und C ist Spalte C ohne Feld B und C; die Summe der Zeile A ist 100 % ohne "
               "die Zeile B.");
        w.Rechnung(T(spalteC) + " - " + T(p) + " = " + T(ac) + " und 100 - " + T(zeileB) + " = " +
                   T(zeileA));
        w.Fehler("Du hast die Summe der Spalte C eingetragen statt der Summe der Zeile A.", 1,
                 Rat(ac), Rat(spalteC));
        w.Fehler("Du hast die Summe der Zeile B eingetragen statt der Summe der Zeile A.", 2,
                 Rat(ac), Rat(zeileB));
        // Skips the first step and starts from s: 55 - 25 = 30 instead of 45 - 25 = 20.
        w.Fehler("Du hast Feld B und C von der Spalte D abgezogen statt von der Spalte C.", 4,
                 Rat(s - p), Rat(zeileA));
        w.Fehler(vertauscht, 4, Rat(zeileA), Rat(ac));
        return;
    }
    case ft_vierfelder3: {
        // Schafe: s % geimpft (Zeile g); jung sind q % der geimpften, p % der anderen.
        const long long n = f.wegzahlen[3];
        // With n = 200, s = 60, q = 25 and p = 30 there are 120 vaccinated and 80 others. The
        // share alt is 0.7, so the answers are 120 * 0.25 = 30 and 80 * 0.7 = 56.
        const Q g = Rat(n) * Anteil(s), ng = Rat(n) - g, alt = Rat(1) - Anteil(p);
        const Q eins = g * Anteil(q), zwei = ng * alt;
        w.Satz(T(n) + " Schafe, " + T(s) + " % davon geimpft (Zeile g); jung (Spalte J) sind " +
               T(q) + " % der geimpften und " + T(p) + " % der nicht geimpften.");
        w.Rechnung(T(n) + " * " + A(s) + " = " + D(g) + " und " + T(n) + " - " + D(g) + " = " +
                   D(ng) + " | Summen der Zeilen g und ng");
        w.Rechnung("1 - " + A(p) + " = " + D(alt) +
                   " | Anteil der nicht jungen unter den nicht geimpften");
        w.Rechnung(D(g) + " * " + A(q) + " = " + D(eins) + " und " + D(ng) + " * " + D(alt) +
                   " = " + D(zwei));
        const std::string alle = "Du hast die Anteile von allen " + T(n) +
                                 " Schafen genommen statt von der Summe ihrer Zeile.";
        // Three entries share one text because the wrong base can spoil both answers or just one
        // of them. In the example these are 50 and 140, 50 and 56, and 30 and 140.
        w.Fehler(alle, 1, Rat(n) * Anteil(q), Rat(n) * alt);
        w.Fehler(alle, 1, Rat(n) * Anteil(q), zwei);
        w.Fehler(alle, 1, eins, Rat(n) * alt);
        // Each share is applied to the other row: 80 * 0.25 = 20 and 120 * 0.7 = 84.
        w.Fehler("Du hast die Summen der Zeilen g und ng vertauscht.", 1, ng * Anteil(q), g * alt);
        w.Fehler("Du hast die jungen nicht geimpften Schafe gezählt; gesucht sind die nicht "
                 "jungen, also die Gegenwahrscheinlichkeit.",
                 2, eins, ng * Anteil(p));
        return;
    }
    default: {
        // Schüler: s % weiblich (Spalte w); Brille bei p % der männlichen, keine bei q %
        // der weiblichen.
        const long long n = f.wegzahlen[3];
        const Q wb = Rat(n) * Anteil(s), m = Rat(n) - wb, ohne = Rat(1) - Anteil(p);
        const Q eins = m * ohne, zwei = wb * Anteil(q);
        // The male group comes first in the answers although the female share is the one given.
        // Only p needs the complement, since q already counts those without glasses. With n = 200,
        // s = 60, p = 30 and q = 25 the groups are 120 and 80, and the answers are 80 * 0.7 = 56
        // and 120 * 0.25 = 30.
        w.Satz(T(n) + " Schüler, " + T(s) +
               " % davon weiblich (Spalte w); eine Brille (B) tragen " + T(p) +
               " % der männlichen, keine Brille (kB) " + T(q) + " % der weiblichen.");
        w.Rechnung(T(n) + " * " + A(s) + " = " + D(wb) + " und " + T(n) + " - " + D(wb) + " = " +
                   D(m) + " | Summen der Spalten w und m");
        w.Rechnung("1 - " + A(p) + " = " + D(ohne) + " | Anteil ohne Brille unter den männlichen");
        w.Rechnung(D(m) + " * " + D(ohne) + " = " + D(eins) + " und " + D(wb) + " * " + A(q) +
                   " = " + D(zwei));
        const std::string alle = "Du hast die Anteile von allen " + T(n) +
                                 " Schülern genommen statt von der Summe ihrer Spalte.";
        w.Fehler(alle, 1, Rat(n) * ohne, Rat(n) * Anteil(q));
        w.Fehler(alle, 1, Rat(n) * ohne, zwei);
        w.Fehler(alle, 1, eins, Rat(n) * Anteil(q));
        // Swapping the columns gives 120 * 0.7 = 84 and 80 * 0.25 = 20; the shares themselves stay
        // with the right question.
        w.Fehler("Du hast die Summen der Spalten m und w vertauscht.", 1, wb * ohne, m * Anteil(q));
        w.Fehler("Du hast die männlichen Schüler mit Brille gezählt; gesucht sind die ohne, "
                 "also die Gegenwahrscheinlichkeit.",
                 2, m * Anteil(p), zwei);
        return;
    }
    }
}
