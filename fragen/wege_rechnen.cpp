// Lösungswege des Kopfrechnens, der Brüche und der ganzen Zahlen: Zerlegen in Zehner
// und Einer, Hauptnenner vor dem Addieren, Kehrwert beim Teilen, Gegenzahl beim
// Subtrahieren, Vorzeichenregel beim Malnehmen.
#include <cstdlib>
#include <numeric>
#include <string>

#include "fragen/wegsatz.h"

namespace {

// Rebuilds the worked solution of an arithmetic question from the numbers in f.wegzahlen and
// writes it into w as sentences and calculations. Typical wrong results are filed next to these
// steps, each with the message a pupil gets for it. The type in f.fragetyp picks the branch, and
// in many types the given side of the question is first computed back from the solution. Fehler
// takes the zero-based index of the step where the mistake happens, so adding, dropping or
// reordering a Satz or Rechnung call means adjusting the indices behind it.
enum Rechnung { plus, minus, mal, geteilt };

// Was bei einem Typ des Kopfrechnens gesucht ist: das Ergebnis, der zweite oder der
// erste Wert der Rechnung (so wie der Erzeuger die Zahlen a, b zieht).
enum Gesucht { ergebnis, zweiter, erster };

struct Kopftyp {
    Rechnung rechnung;
    Gesucht gesucht;
};

// Je Rechenart die acht Formen v, v, r, r, vu, vu, ru, ru; bei minus, mal und geteilt
// fragt die zweite ru-Form nach dem ersten Wert.
constexpr Gesucht formen[8] = {ergebnis, ergebnis, zweiter, zweiter,
                               ergebnis, ergebnis, zweiter, zweiter};

// Splits the type number into blocks of eight: the quotient picks the operation, the remainder the
// form. Type 15 gives 15 / 8 = 1, minus, and 15 % 8 = 7, the question for the first value. Only 0
// to 31 fit the four operations.
Kopftyp KopftypVon(int typ) {
    const Rechnung r = static_cast<Rechnung>(typ / 8);
    Gesucht g = formen[typ % 8];
    // Addition keeps asking for the second value here, because swapping the summands changes
    // nothing. The tables for the first value below rely on this and leave their plus entry empty.
    if (typ % 8 == 7 && r != plus) g = erster;
    return {r, g};
}

// Indexed by Rechnung, so the order must follow the enum.
const char* const Zeichen[] = {" + ", " - ", " * ", " : "};

} // namespace

// Bei der Division ist m = a·b der Dividend: gefragt wird m : b = a.
void WegGrundrechnen(const TFrage& f, Wegentwurf& w) {
    const long long a = f.wegzahlen[0], b = f.wegzahlen[1];
    const Kopftyp t = KopftypVon(f.fragetyp);
    // Die Rechnung als x op y = e, dazu die gesuchte Zahl.
    long long x = a, y = b, e = 0;
    switch (t.rechnung) {
    case plus:
        e = a + b;
        break;
    case minus:
        e = a - b;
        break;
    case mal:
        e = a * b;
        break;
    case geteilt:
        // Building the dividend from the solution makes every division come out even: a = 6 and b
        // = 7 become 42 : 7 = 6.
        x = a * b, y = b, e = a;
        break;
    }
    const std::string op = Zeichen[t.rechnung];
    const std::string aufgabe = T(x) + op + T(y);

    if (t.gesucht == ergebnis) {
        // Only the second operand is split, so 27 becomes 20 and 7. The branches below go from
        // special to general, and each writes exactly two steps.
        const long long zehner = y - y % 10, einer = y % 10;
        if (t.rechnung == plus && y >= 10 && einer != 0) {
            // 48 + 27 becomes 48 + 20 + 7, then 68 + 7 = 75. A y with no ones, such as 20, has
            // nothing to split and falls through to the plain sentence.
            w.Rechnung(aufgabe + " = " + T(x) + " + " + T(zehner) + " + " + T(einer));
            w.Rechnung(T(x) + " + " + T(zehner) + " + " + T(einer) + " = " + T(x + zehner) + " + " +
                       T(einer) + " = " + T(e));
        } else if (t.rechnung == plus && x % 10 != 0 && x % 10 + y > 10 && y < 10) {
            // 8 + 5 needs 2 to reach the ten, which leaves 3: 8 + 2 + 3 = 10 + 3 = 13. The
            // condition asks for more than 10, since with 8 + 2 the remainder would be 0 and the
            // step pointless.
            const long long bis = 10 - x % 10;
            w.Rechnung(aufgabe + " = " + T(x) + " + " + T(bis) + " + " + T(y - bis) +
                       " | bis zum nächsten Zehner");
            w.Rechnung(T(x) + " + " + T(bis) + " + " + T(y - bis) + " = " + T(x + bis) + " + " +
                       T(y - bis) + " = " + T(e));
        } else if (t.rechnung == minus && y >= 10 && einer != 0) {
            // Tens first, then ones: 85 - 27 = 85 - 20 - 7 = 65 - 7 = 58.
            w.Rechnung(aufgabe + " = " + T(x) + " - " + T(zehner) + " - " + T(einer));
            w.Rechnung(T(x) + " - " + T(zehner) + " - " + T(einer) + " = " + T(x - zehner) + " - " +
                       T(einer) + " = " + T(e));
        } else if (t.rechnung == minus && x > 10 && x % 10 != 0 && x % 10 < y && y < 10) {
            // 13 - 5 first takes away the 3 ones and then the remaining 2: 13 - 3 - 2 = 10 - 2 =
            // 8. Because x % 10 is smaller than y, the remainder is at least 1.
            const long long bis = x % 10;
            w.Rechnung(aufgabe + " = " + T(x) + " - " + T(bis) + " - " + T(y - bis) +
                       " | erst bis zum Zehner");
            w.Rechnung(T(x) + " - " + T(bis) + " - " + T(y - bis) + " = " + T(x - bis) + " - " +
                       T(y - bis) + " = " + T(e));
        } else if (t.rechnung == mal && (x > 10 || y > 10)) {
            // Den größeren Faktor in Zehner und Einer zerlegen.
            const long long gross = x > 10 ? x : y, klein = x > 10 ? y : x;
            // Exactly one ten is split off: 6 * 14 = 6 * 10 + 6 * 4 = 60 + 24 = 84. If both
            // factors are above 10, x is the one that gets split.
            w.Rechnung(aufgabe + " = " + T(klein) + " * 10 + " + T(klein) + " * " + T(gross - 10));
            w.Rechnung(T(klein) + " * 10 + " + T(klein) + " * " + T(gross - 10) + " = " +
                       T(klein * 10) + " + " + T(klein * (gross - 10)) + " = " + T(e));
            // For 6 * 14 this is 60 + 4 = 64. It sits inside the branch because the mistake only
            // makes sense where a factor was split.
            w.Fehler("Du hast nur die Zehner malgenommen und die Einer dazugezählt.", 0,
                     Rat(klein * 10 + gross - 10));
        } else if (t.rechnung == geteilt) {
            // This sentence takes index 0, which moves the calculation to index 1.
            w.Satz("Welche Zahl mal " + T(y) + " ergibt " + T(x) + "?");
            w.Rechnung(aufgabe + " = " + T(e) + " | denn " + T(e) + " * " + T(y) + " = " + T(x));
        } else {
            // Also indexed by Rechnung. The empty entry for division is not reached, as the branch
            // above catches it; without the placeholders, find would return npos and replace would
            // throw.
            static const char* const saetze[] = {"Zähle {x} und {y} zusammen.",
                                                 "Ziehe {y} von {x} ab.",
                                                 "Einmaleins: {x} mal {y}.", ""};
            std::string satz = saetze[t.rechnung];
            satz.replace(satz.find("{x}"), 3, T(x));
            satz.replace(satz.find("{y}"), 3, T(y));
            w.Satz(satz);
            w.Rechnung(aufgabe + " = " + T(e));
        }
        // Read only after all steps are written, so it points at the line holding the result.
        const int letzte = static_cast<int>(w.zeilen.size()) - 1;
        switch (t.rechnung) {
        case plus:
            // Only where the ones really carry: 48 + 27 has 8 + 7 = 15, and losing the carry gives
            // 65 instead of 75.
            if (x % 10 + y % 10 >= 10)
                w.Fehler("Du hast den Zehnerübergang vergessen.", letzte, Rat(e - 10));
            // The absolute value is used because someone who subtracts by mistake in 3 + 8 will
            // write 5, not -5.
            w.Fehler("Du hast subtrahiert statt addiert.", 0, Rat(std::llabs(x - y)));
            break;
        case minus:
            w.Fehler("Du hast addiert statt subtrahiert.", 0, Rat(x + y));
            // In 52 - 27 the ones 2 and 7 get swapped: (5 - 2) * 10 + (7 - 2) = 35 instead of 25.
            // If the upper ones digit is not the smaller one, this mistake cannot occur.
            if (x >= 10 && x % 10 < y % 10)
                w.Fehler("Du hast bei den Einern die kleinere von der größeren Ziffer abgezogen.",
                         letzte, Rat((x / 10 - y / 10) * 10 + (y % 10 - x % 10)));
            break;
        case mal:
            w.Fehler("Du hast addiert statt malgenommen.", 0, Rat(x + y));
            break;
        case geteilt:
            // Both division mistakes belong to the calculation, not to the question in front of
            // it.
            w.Fehler("Du hast subtrahiert statt geteilt.", letzte, Rat(x - y));
            w.Fehler("Du hast malgenommen statt geteilt.", letzte, Rat(x * y));
            break;
        }
        return;
    }

    // Gesucht ist ein Wert der Rechnung: mit der Umkehraufgabe.
    if (t.gesucht == zweiter) {
        // The entries for division stay empty because it gets a sentence of its own below.
        static const char* const verben[] = {" addiert", " abzieht", " malnimmt", ""};
        static const char* const artikel[] = {"zu ", "von ", "mit ", ""};
        // Beim Teilen: durch welche Zahl teilt man x und erhält e?
        if (t.rechnung == geteilt)
            w.Satz("Gesucht ist die Zahl, durch die man " + T(x) + " teilt, um " + T(e) +
                   " zu erhalten.");
        else
            w.Satz("Gesucht ist die Zahl, die man " + std::string(artikel[t.rechnung]) + T(x) +
                   verben[t.rechnung] + ", um " + T(e) + " zu erhalten.");
        // The sentence above is step 0 and the inverse calculation step 1, hence the index 1 in
        // all the mistakes here.
        switch (t.rechnung) {
        case plus:
            w.Rechnung(T(e) + " - " + T(x) + " = " + T(y) + " | Umkehraufgabe");
            w.Fehler("Du hast addiert statt subtrahiert.", 1, Rat(e + x));
            break;
        case minus:
            // Subtraction is undone by another subtraction when the second value is missing: 30 -
            // □ = 12 leads to 30 - 12 = 18, not to a sum.
            w.Rechnung(T(x) + " - " + T(e) + " = " + T(y) + " | Umkehraufgabe");
            w.Fehler("Du hast addiert statt subtrahiert.", 1, Rat(x + e));
            break;
        case mal:
            w.Rechnung(T(e) + " : " + T(x) + " = " + T(y) + " | Umkehraufgabe");
            w.Fehler("Du hast subtrahiert statt geteilt.", 1, Rat(e - x));
            w.Fehler("Du hast malgenommen statt geteilt.", 1, Rat(e * x));
            break;
        case geteilt:
            // The same holds for division: 42 : □ = 6 leads to 42 : 6 = 7.
            w.Rechnung(T(x) + " : " + T(e) + " = " + T(y) + " | Umkehraufgabe");
            w.Fehler("Du hast malgenommen statt geteilt.", 1, Rat(x * e));
            break;
        }
        return;
    }
    // Der erste Wert: von welcher Zahl zieht man y ab, welche nimmt man mal y, welche
    // teilt man durch y?
    static const char* const verben[] = {"", " abzieht", " malnimmt", " teilt"};
    // Together with verben this frames the number y, giving for minus "von der man 5 abzieht". The
    // two tables must stay in step with the enum.
    static const char* const vorsatz[] = {"", "von der man ", "die man mit ", "die man durch "};
    w.Satz("Gesucht ist die Zahl, " + std::string(vorsatz[t.rechnung]) + T(y) + verben[t.rechnung] +
           ", um " + T(e) + " zu erhalten.");
    switch (t.rechnung) {
    case minus:
        w.Rechnung(T(e) + " + " + T(y) + " = " + T(x) + " | Umkehraufgabe");
        w.Fehler("Du hast subtrahiert statt addiert.", 1, Rat(e - y));
        break;
    case mal:
        w.Rechnung(T(e) + " : " + T(y) + " = " + T(x) + " | Umkehraufgabe");
        w.Fehler("Du hast subtrahiert statt geteilt.", 1, Rat(e - y));
        w.Fehler("Du hast malgenommen statt geteilt.", 1, Rat(e * y));
        break;
    // Only division is left here, since KopftypVon does not return the first value for plus.
    // Multiplying restores the dividend: 6 * 7 = 42.
    default:
        w.Rechnung(T(e) + " * " + T(y) + " = " + T(x) + " | Umkehraufgabe");
        w.Fehler("Du hast geteilt statt malgenommen.", 1, Rat(e, y));
        break;
    }
}

// ---- Brüche

namespace {

// Ein Bruch in der Rechenschrift, so wie er dasteht (ungekürzt).
std::string Br(long long z, long long n) {
    return T(z) + "/" + K(n);
}
// Ein Bruch als Glied hinter einem Rechenzeichen: negativ in Klammern.
std::string KBr(long long z, long long n) {
    // Needed after a minus sign, where a negative result would otherwise put two signs next to
    // each other, as in 1/4 - (-1/4).
    return z < 0 || n < 0 ? InKlammern(Br(z, n)) : Br(z, n);
}

// Kürzen, wenn es etwas zu kürzen gibt: die Zeile z/n = Ergebnis.
void Kuerze(Wegentwurf& w, long long z, long long n) {
    const Q q = Rat(z, n);
    // Comparing the written forms decides whether a step is worth showing. If the reduced fraction
    // reads the same, no line is added, so the number of steps varies. Callers therefore write
    // this step last and let their mistakes point at earlier lines.
    if (T(q) == Br(z, n)) return;
    const long long g = std::gcd(std::llabs(z), std::llabs(n));
    // A whole result such as 8/4 = 2 is shown without naming the factor, while 6/8 = 3/4 gets the
    // remark that 2 was cancelled.
    if (Ganz(q))
        w.Rechnung(Br(z, n) + " = " + T(q));
    else
        w.Rechnung(Br(z, n) + " = " + T(q) + " | gekürzt mit " + T(g));
}

} // namespace

void WegBruch(const TFrage& f, Wegentwurf& w) {
    // The first types read these as the fractions a/b and c/d. The mixed numbers in the default
    // branch use a as the whole part and b over c as the fraction.
    const long long a = f.wegzahlen[0], b = f.wegzahlen[1], c = f.wegzahlen[2], d = f.wegzahlen[3];
    const Q x = Rat(a, b), y = Rat(c, d);
    switch (f.fragetyp) {
    case ft_bruchadd1v:
    case ft_bruchsub1v: {
        const bool add = f.fragetyp == ft_bruchadd1v;
        const std::string op = add ? " + " : " - ";
        // This is the least common multiple, so l / b and l / d divide evenly. For 1/4 + 1/6 it is
        // 24 / 2 = 12, the numerators become 3 and 2, and the sum is 5/12.
        const long long l = b * d / std::gcd(b, d);
        const long long za = a * (l / b), zc = c * (l / d), s = add ? za + zc : za - zc;
        w.Rechnung(Br(a, b) + op + Br(c, d) + " = " + Br(za, l) + op + Br(zc, l) +
                   " | Hauptnenner " + T(l));
        w.Rechnung(Br(za, l) + op + Br(zc, l) + " = (" + T(za) + op + T(zc) + ")/" + T(l) + " = " +
                   Br(s, l));
        // s and l are passed on unreduced so that cancelling becomes a step of its own: 1/6 + 1/3
        // gives 3/6, then 1/2.
        Kuerze(w, s, l);
        if (add) {
            // For 1/4 + 1/6 this is 2/10, and the next mistake gives 2/12.
            w.Fehler("Du hast Zähler und Nenner einzeln addiert.", 0, Rat(a + c, b + d));
            w.Fehler("Du hast nur die Nenner gleichnamig gemacht, die Zähler aber nicht erweitert.",
                     0, Rat(a + c, l));
        } else {
            // With equal denominators b - d would be 0 and there would be no fraction to compare
            // with.
            if (b != d)
                w.Fehler("Du hast Zähler und Nenner einzeln subtrahiert.", 0, Rat(a - c, b - d));
            w.Fehler("Du hast nur die Nenner gleichnamig gemacht, die Zähler aber nicht erweitert.",
                     0, Rat(a - c, l));
        }
        break;
    }
    case ft_bruchmult1v:
        w.Rechnung(Br(a, b) + " * " + Br(c, d) + " = (" + T(a) + " * " + T(c) + ")/(" + T(b) +
                   " * " + T(d) + ") | Zähler mal Zähler, Nenner mal Nenner");
        // The product is multiplied out before cancelling: 2/3 * 3/4 = 6/12, which Kuerze turns
        // into 1/2.
        w.Rechnung(InKlammern(T(a) + " * " + T(c)) + "/(" + T(b) + " * " + T(d) +
                   ") = " + Br(a * c, b * d));
        Kuerze(w, a * c, b * d);
        w.Fehler("Du hast geteilt statt malgenommen.", 0, x / y);
        w.Fehler("Du hast die Nenner addiert statt malgenommen.", 0, Rat(a * c, b + d));
        break;
    case ft_bruchdiv1v:
        w.Rechnung(Br(a, b) + " : " + Br(c, d) + " = " + Br(a, b) + " * " + Br(d, c) +
                   " | mal dem Kehrwert");
        // 2/3 : 4/5 becomes 2/3 * 5/4 = 10/12, then 5/6. c moves into the denominator, so it must
        // not be 0.
        w.Rechnung(Br(a, b) + " * " + Br(d, c) + " = (" + T(a) + " * " + T(d) + ")/(" + T(b) +
                   " * " + T(c) + ") = " + Br(a * d, b * c));
        Kuerze(w, a * d, b * c);
        w.Fehler("Du hast malgenommen, ohne den Kehrwert zu bilden.", 0, x * y);
        // Flipping the first fraction instead gives 3/2 * 4/5 = 6/5, exactly the reciprocal of the
        // right result.
        w.Fehler("Du hast den Kehrwert des ersten Bruchs genommen statt des zweiten.", 0, y / x);
        break;
    case ft_bruchadd1r:
    case ft_bruchsub1r: {
        const bool add = f.fragetyp == ft_bruchadd1r;
        // Here c/d is the solution and s/l the given side, computed from it. 1/4 + □ = 5/12 leads
        // to 5/12 - 3/12 = 2/12, and Kuerze makes 1/6 of it.
        const long long l = b * d / std::gcd(b, d);
        const long long za = a * (l / b), zc = c * (l / d), s = add ? za + zc : za - zc;
        if (add) {
            w.Satz("Gesucht ist der Bruch, der zu " + Br(a, b) + " addiert " + Br(s, l) +
                   " ergibt.");
            w.Rechnung(Br(s, l) + " - " + Br(a, b) + " = " + Br(s, l) + " - " + Br(za, l) + " = " +
                       Br(zc, l) + " | Umkehraufgabe");
            w.Fehler("Du hast addiert statt subtrahiert.", 1, Rat(s, l) + x);
            w.Fehler("Du hast Zähler und Nenner einzeln subtrahiert.", 1, Rat(s - a, l - b));
        } else {
            w.Satz("Gesucht ist der Bruch, den man von " + Br(a, b) + " abzieht, um " + Br(s, l) +
                   " zu erhalten.");
            // s can be negative: 1/4 - □ = -1/4 gives 1/4 - (-1/4) = 2/4. That is why KBr is used
            // here, while the addition above gets by with Br.
            w.Rechnung(Br(a, b) + " - " + KBr(s, l) + " = " + Br(za, l) + " - " + KBr(s, l) +
                       " = " + Br(zc, l) + " | Umkehraufgabe");
            // The swapped order yields the solution with the opposite sign.
            w.Fehler("Du hast in der falschen Reihenfolge subtrahiert.", 1, Rat(s, l) - x);
            w.Fehler("Du hast addiert statt subtrahiert.", 1, x + Rat(s, l));
        }
        Kuerze(w, zc, l);
        break;
    }
    case ft_bruchmult1r:
    case ft_bruchdiv1r: {
        const bool malr = f.fragetyp == ft_bruchmult1r;
        // Die gegebene rechte Seite, gekürzt wie in der Frage.
        const Q p = malr ? x * y : x / y;
        const std::string ps = Br(p.z, p.n);
        if (malr) {
            w.Satz("Gesucht ist der Bruch, der mit " + Br(a, b) + " malgenommen " + ps +
                   " ergibt.");
            // With 2/3 * □ = 1/3 the step reads 1/3 * 3/2 = 3/6. Although the given side is
            // already reduced, the result may not be, so Kuerze follows.
            w.Rechnung(ps + " : " + Br(a, b) + " = " + ps + " * " + Br(b, a) + " = " +
                       Br(p.z * b, p.n * a) + " | Umkehraufgabe, mal dem Kehrwert");
            Kuerze(w, p.z * b, p.n * a);
            w.Fehler("Du hast malgenommen statt geteilt.", 1, p * x);
        } else {
            w.Satz("Gesucht ist der Bruch, durch den man " + Br(a, b) + " teilt, um " + ps +
                   " zu erhalten.");
            // Dividing a/b by the given result returns the divisor: 2/3 : □ = 5/6 leads to 2/3 *
            // 6/5 = 12/15 = 4/5.
            w.Rechnung(Br(a, b) + " : " + ps + " = " + Br(a, b) + " * " + Br(p.n, p.z) + " = " +
                       Br(a * p.n, b * p.z) + " | mal dem Kehrwert");
            Kuerze(w, a * p.n, b * p.z);
            w.Fehler("Du hast malgenommen statt geteilt.", 1, x * p);
            // Swapping the two gives the reciprocal of the solution, 5/4 in place of 4/5.
            w.Fehler("Du hast die beiden Brüche vertauscht.", 1, p / x);
        }
        break;
    }
    default: {
        // Gemischte Zahlen: a b/c, der Bruchteil gekürzt wie in der Frage.
        const long long g = std::gcd(b, c);
        // The fraction is reduced first, then the wholes are brought to its denominator. For 2 and
        // 6/8 this gives z = 3, n = 4 and ganz = 8, so the improper fraction is 11/4.
        const long long z = b / g, n = c / g, ganz = a * n;
        if (f.fragetyp == ft_gembruchv) {
            w.Rechnung(T(a) + "&" + Br(z, n) + " = " + Br(ganz, n) + " + " + Br(z, n) +
                       " | die Ganzen als Bruch");
            w.Rechnung(Br(ganz, n) + " + " + Br(z, n) + " = (" + T(ganz) + " + " + T(z) + ")/" +
                       T(n) + " = " + Br(ganz + z, n));
            // Two values are compared here, numerator and denominator: 2 + 3 = 5 over 4 instead of
            // 11 over 4.
            w.Fehler("Du hast die Ganzen zum Zähler addiert, ohne sie mit dem Nenner malzunehmen.",
                     0, Rat(a + z), Rat(n));
            w.Fehler("Du hast den Zähler des Bruchteils vergessen.", 1, Rat(ganz), Rat(n));
        } else {
            // The way back uses division with remainder: 11 : 4 = 2 Rest 3. This only holds while
            // z is smaller than n.
            w.Rechnung(Br(ganz + z, n) + " = " + Br(ganz, n) + " + " + Br(z, n) + " | " +
                       T(ganz + z) + " : " + T(n) + " = " + T(a) + " Rest " + T(z));
            w.Rechnung(Br(ganz, n) + " + " + Br(z, n) + " = " + T(a) + "&" + Br(z, n));
            // In this direction the two values are the wholes and the numerator: 2 and 11 here, 2
            // and 11 - 2 = 9 for the next mistake.
            w.Fehler("Du hast vom Zähler die Ganzen nicht abgezogen.", 0, Rat(a), Rat(ganz + z));
            w.Fehler("Du hast vom Zähler nur die Zahl der Ganzen abgezogen statt Ganze mal Nenner.",
                     0, Rat(a), Rat(ganz + z - a));
        }
        break;
    }
    }
}

// ---- Ganze Zahlen

namespace {

// (+7), (-3), (0) wie in der Frage.
std::string P(long long x) {
    // Zero gets no plus sign; for negative numbers the minus already comes with the number.
    std::string v = x > 0 ? "+" : "";
    v += T(x);
    return InKlammern(v);
}
// x + y ohne Klammern: 7 - 3, -5 - 3.
std::string Ohne(long long x, long long y) {
    // The sign of y merges with the operator. Callers express a subtraction by passing the negated
    // second number, so Ohne(4, -7) reads 4 - 7.
    return T(x) + (y < 0 ? " - " + T(-y) : " + " + T(y));
}
// ±(|x| op |y|) mit der Vorzeichenregel.
std::string Betraege(long long x, long long y, const char* op, bool negativ) {
    // The sign is settled first and stands outside, the brackets hold only absolute values: -12
    // and 3 with " : " give -(12 : 3).
    return std::string(negativ ? "-" : "+") + "(" + T(std::llabs(x)) + op + T(std::llabs(y)) + ")";
}
std::string Regel(bool negativ) {
    return negativ ? " | verschiedene Vorzeichen: minus" : " | gleiche Vorzeichen: plus";
}

} // namespace

void WegGanzzahl(const TFrage& f, Wegentwurf& w) {
    const long long a = f.wegzahlen[0], b = f.wegzahlen[1];
    // The types must follow each other in blocks of four per operation, in the order plus, minus,
    // mal, geteilt. Within a block the first two ask for the result, the last two for a value: i =
    // 6 gives op = 1 and rueck.
    const int i = f.fragetyp - ft_ganzzadd1v;
    const int op = i / 4;          // +, -, ·, :
    const bool rueck = i % 4 >= 2; // ein Wert der Rechnung gesucht
    switch (op) {
    case 0:
        if (!rueck) {
            w.Rechnung(P(a) + " + " + P(b) + " = " + Ohne(a, b) +
                       (b < 0 ? " | plus eine negative Zahl heißt minus ihren Betrag" : ""));
            w.Rechnung(Ohne(a, b) + " = " + T(a + b));
            // For (+5) + (-8) the result is -3; this catches 3, and the next mistake catches 5 + 8
            // = 13.
            w.Fehler("Du hast das Vorzeichen des Ergebnisses verdreht.", 1, Rat(-(a + b)));
            w.Fehler("Du hast die Beträge addiert und die Vorzeichen übersehen.", 0,
                     Rat(std::llabs(a) + std::llabs(b)));
        } else {
            // a is the solution and s the given sum. With s = -3 and b = -8 the inverse reads -3 +
            // 8 = 5.
            const long long s = a + b;
            w.Satz("Gesucht ist die Zahl, die zu " + P(b) + " addiert " + P(s) + " ergibt.");
            w.Rechnung(P(s) + " - " + P(b) + " = " + Ohne(s, -b) + " = " + T(a) +
                       " | Umkehraufgabe");
            w.Fehler("Du hast addiert statt subtrahiert.", 1, Rat(s + b));
            w.Fehler("Du hast das Vorzeichen verdreht.", 1, Rat(-a));
        }
        break;
    case 1:
        if (!rueck) {
            // (+5) - (-8) turns into (+5) + (+8) before the brackets are dropped, so the rule and
            // the calculation stay separate steps.
            w.Rechnung(P(a) + " - " + P(b) + " = " + P(a) + " + " + P(-b) +
                       " | minus eine Zahl heißt plus ihre Gegenzahl");
            w.Rechnung(P(a) + " + " + P(-b) + " = " + Ohne(a, -b) + " = " + T(a - b));
            // The wrong value is a + b either way; only the explanation depends on the sign of b.
            w.Fehler(b < 0 ? "Beim Abziehen der negativen Zahl hast du das Vorzeichen verloren."
                           : "Du hast addiert statt subtrahiert.",
                     0, Rat(a + b));
            w.Fehler("Du hast in der falschen Reihenfolge subtrahiert.", 0, Rat(b - a));
        } else if (f.fragetyp == ft_ganzzsub1r) {
            // b is the minuend here. With a = -3 and b = 4, e is 7, and 4 - 7 leads back to -3.
            const long long e = b - a; // (e) = (b) - □
            w.Satz("Gesucht ist die Zahl, die man von " + P(b) + " abzieht, um " + P(e) +
                   " zu erhalten.");
            w.Rechnung(P(b) + " - " + P(e) + " = " + Ohne(b, -e) + " = " + T(a) +
                       " | Umkehraufgabe");
            w.Fehler("Du hast in der falschen Reihenfolge subtrahiert.", 1, Rat(e - b));
            w.Fehler("Du hast addiert statt subtrahiert.", 1, Rat(b + e));
        } else {
            // The other form builds the minuend from a + b and gives b as the result: 1 - □ = 4
            // leads to 1 - 4 = -3.
            const long long s = a + b; // (s) - □ = (b)
            w.Satz("Gesucht ist die Zahl, die man von " + P(s) + " abzieht, um " + P(b) +
                   " zu erhalten.");
            w.Rechnung(P(s) + " - " + P(b) + " = " + Ohne(s, -b) + " = " + T(a) +
                       " | Umkehraufgabe");
            w.Fehler("Du hast in der falschen Reihenfolge subtrahiert.", 1, Rat(b - s));
            w.Fehler("Du hast addiert statt subtrahiert.", 1, Rat(s + b));
        }
        break;
    case 2:
        if (!rueck) {
            // True if exactly one factor is negative. The same comparison serves for the quotients
            // below.
            const bool neg = (a < 0) != (b < 0);
            w.Rechnung(P(a) + " * " + P(b) + " = " + Betraege(a, b, " * ", neg) + Regel(neg));
            w.Rechnung(Betraege(a, b, " * ", neg) + " = " + T(a * b));
            w.Fehler("Du hast die Vorzeichenregel falsch angewandt.", 0, Rat(-(a * b)));
            w.Fehler("Du hast addiert statt malgenommen.", 0, Rat(a + b));
        } else {
            // The product is formed from the solution a, so dividing by b always returns a whole
            // number; b must not be 0.
            const long long m = a * b;
            const bool neg = (m < 0) != (b < 0);
            w.Satz("Gesucht ist die Zahl, die mit " + P(b) + " malgenommen " + P(m) + " ergibt.");
            w.Rechnung(P(m) + " : " + P(b) + " = " + Betraege(m, b, " : ", neg) + " = " + T(a) +
                       Regel(neg));
            w.Fehler("Du hast die Vorzeichenregel falsch angewandt.", 1, Rat(-a));
            w.Fehler("Du hast malgenommen statt geteilt.", 1, Rat(m * b));
        }
        break;
    default: {
        const long long m = a * b;
        const bool neg = (m < 0) != (b < 0);
        // Both directions use the same calculation, because m : b = a and m : □ = b are both
        // solved by m : b.
        if (!rueck) {
            w.Rechnung(P(m) + " : " + P(b) + " = " + Betraege(m, b, " : ", neg) + Regel(neg));
            w.Rechnung(Betraege(m, b, " : ", neg) + " = " + T(a));
        } else {
            w.Satz("Gesucht ist die Zahl, durch die man " + P(m) + " teilt, um " + P(b) +
                   " zu erhalten.");
            w.Rechnung(P(m) + " : " + P(b) + " = " + Betraege(m, b, " : ", neg) + " = " + T(a) +
                       Regel(neg));
        }
        // Index 1 fits both branches: it is the second calculation in the forward one and the
        // calculation behind the sentence in the other.
        w.Fehler("Du hast die Vorzeichenregel falsch angewandt.", 1, Rat(-a));
        w.Fehler("Du hast malgenommen statt geteilt.", 1, Rat(m * b));
        break;
    }
    }
}
