// Lösungswege der Strahlensätze: die Stücke der Figur, wie sie angeschrieben sind, das
// Verhältnis, das der Strahlensatz daraus macht, und x aus dem Verhältnis.
#include <string>

#include "fragen/wegsatz.h"

namespace {

const std::string umgedreht = "Du hast das Verhältnis umgedreht.";
const std::string stueck =
    "Du hast nur das Stück zwischen den Parallelen genommen statt der ganzen Strecke "
    "vom Scheitel bis zur fernen Parallele.";
const std::string zweiter = " | 2. Strahlensatz: die Parallelen wie die Strecken vom Scheitel";

// x = (f1 * f2)/n mit dem Bruch, wie er entsteht, und gekürzt, wenn das etwas ändert.
void Ausrechnen(Wegentwurf& w, long long f1, long long f2, long long n) {
    const Q x = Rat(f1 * f2, n);
    std::string zeile =
        "x = (" + T(f1) + " * " + T(f2) + ")/" + T(n) + " = " + T(f1 * f2) + "/" + T(n);
    if (x.n != n) zeile += " = " + T(x);
    w.Rechnung(zeile);
}

// Zweiter Strahlensatz: auf dem Strahl nah bis zur nahen Parallele und ganz bis zur fernen;
// die eine Parallele ist parallele lang, die andere x (die ferne, wenn xFern).
void ZweiParallelen(Wegentwurf& w, const std::string& strahl, long long nah, long long ganz,
                    long long parallele, bool xFern) {
    w.Satz(strahl + " Strahl: " + T(nah) + " vom Scheitel bis zur nahen Parallele, dann " +
           T(ganz - nah) + " bis zur fernen, zusammen " + T(ganz) + ". Die " +
           (xFern ? "nahe" : "ferne") + " Parallele ist " + T(parallele) + " lang, die " +
           (xFern ? "ferne" : "nahe") + " ist x.");
    if (xFern) {
        w.Rechnung("x/" + T(parallele) + " = " + T(ganz) + "/" + T(nah) + zweiter);
        Ausrechnen(w, parallele, ganz, nah);
        w.Fehler(stueck, 1, Rat(parallele * (ganz - nah), nah));
        w.Fehler(umgedreht, 1, Rat(parallele * nah, ganz));
    } else {
        w.Rechnung("x/" + T(parallele) + " = " + T(nah) + "/" + T(ganz) + zweiter);
        Ausrechnen(w, parallele, nah, ganz);
        w.Fehler(stueck, 1, Rat(parallele * nah, ganz - nah));
        w.Fehler(umgedreht, 1, Rat(parallele * ganz, nah));
    }
}

} // namespace

void WegStrahlensatz(const TFrage& f, Wegentwurf& w) {
    const long long a = f.wegzahlen[0], b = f.wegzahlen[1], c = f.wegzahlen[2];
    const std::string ganz =
        "Du hast die ganze Strecke vom Scheitel genommen statt des Stücks zwischen den "
        "Parallelen.";
    const std::string erster =
        " | 1. Strahlensatz: die Stücke auf dem einen Strahl wie die auf dem anderen";

    switch (f.fragetyp) {
    case ft_strahl1:
    case ft_strahl2:
    case ft_strahl7:
    case ft_strahl8: {
        // Auf einem Strahl c und b - c; a und x an den Parallelen.
        const bool unten = f.fragetyp == ft_strahl1 || f.fragetyp == ft_strahl2;
        const bool xFern = f.fragetyp == ft_strahl1 || f.fragetyp == ft_strahl7;
        ZweiParallelen(w, unten ? "Unterer" : "Oberer", c, b, a, xFern);
        return;
    }
    case ft_strahl3:
    case ft_strahl4: {
        // Scheitel oben rechts: auf dem oberen Strahl b und a - b.
        const bool xFern = f.fragetyp == ft_strahl3;
        ZweiParallelen(w, "Oberer", b, a, c, xFern);
        return;
    }
    case ft_strahl5: {
        // x liegt zwischen den Parallelen, a davor; auf dem anderen Strahl c und b - c.
        const std::string xStrahl = c < a ? "unteren" : "oberen",
                          anderer = c < a ? "oberen" : "unteren";
        w.Satz("Auf dem " + xStrahl + " Strahl: " + T(a) +
               " vom Scheitel bis zur nahen Parallele, " + "dann x. Auf dem " + anderer + ": " +
               T(c) + " und " + T(b - c) + ", zusammen " + T(b) + ".");
        w.Rechnung("x/" + T(a) + " = " + T(b - c) + "/" + T(c) + erster);
        Ausrechnen(w, a, b - c, c);
        w.Fehler(ganz, 1, Rat(a * b, c));
        w.Fehler(umgedreht, 1, Rat(a * c, b - c));
        return;
    }
    case ft_strahl6: {
        // x liegt am Scheitel, a zwischen den Parallelen.
        const std::string xStrahl = b - c < a ? "unteren" : "oberen",
                          anderer = b - c < a ? "oberen" : "unteren";
        w.Satz("Auf dem " + xStrahl + " Strahl: x vom Scheitel bis zur nahen Parallele, dann " +
               T(a) + ". Auf dem " + anderer + ": " + T(c) + " und " + T(b - c) + ", zusammen " +
               T(b) + ".");
        w.Rechnung("x/" + T(a) + " = " + T(c) + "/" + T(b - c) + erster);
        Ausrechnen(w, a, c, b - c);
        w.Fehler(ganz, 1, Rat(a * c, b));
        w.Fehler(umgedreht, 1, Rat(a * (b - c), c));
        return;
    }
    default: {
        // Zwei Geraden kreuzen sich zwischen den Parallelen: waagerecht b links, a rechts.
        const bool xOben = f.fragetyp == ft_strahl9;
        w.Satz("Waagerecht: " + T(b) + " links und " + T(a) +
               " rechts vom Kreuzungspunkt. Senkrecht: " +
               (xOben ? "x oben, " + T(c) + " unten." : T(c) + " oben, x unten."));
        if (xOben) {
            w.Rechnung("x/" + T(c) + " = " + T(b) + "/" + T(a) +
                       " | Strahlensatz: oben zu unten wie links zu rechts");
            Ausrechnen(w, c, b, a);
            w.Fehler("Du hast links und rechts vertauscht.", 1, Rat(c * a, b));
        } else {
            w.Rechnung("x/" + T(c) + " = " + T(a) + "/" + T(b) +
                       " | Strahlensatz: unten zu oben wie rechts zu links");
            Ausrechnen(w, c, a, b);
            w.Fehler("Du hast links und rechts vertauscht.", 1, Rat(c * b, a));
        }
        return;
    }
    }
}
