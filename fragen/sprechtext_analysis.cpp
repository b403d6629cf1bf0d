// Sprechtexte der Graphen, Ableitungen und Integrale. Ein Graph wird beschrieben, wie man
// ihn abliest: welche Art Kurve, welche Punkte auf Gitterpunkten liegen, wo sie am höchsten
// steht; dann folgt die Gleichung mit ihren Lücken. Ableitungen heißen "f Strich von x".
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <numbers>
#include <string>
#include <vector>

#include "fragen/sprechsatz.h"
#include "fragen/zahltext.h"

namespace {

std::string Z(long long n) {
    return SprichZahl(std::to_string(n));
}

// Eine Dezimalzahl mit höchstens zwei Stellen, gesprochen; "ungefähr", wo gerundet wurde.
std::string Ungefaehr(double w) {
    // The value is rounded to hundredths first, so that r can later be compared with w to tell
    // whether anything was lost. For 1.5708 r is 1.57 and the text gets "ungefähr"; for 1.5 both
    // agree and the number is spoken plainly.
    const double r = std::round(w * 100) / 100;
    char puffer[32];
    std::snprintf(puffer, sizeof puffer, "%.2f", r);
    // For a finite number the format writes a point and two digits, so stripping zeros stops at
    // the point at the latest and the zeros of the whole part survive: 10 goes from "10.00" over
    // "10." to "10".
    std::string t = puffer;
    while (t.back() == '0') t.pop_back();
    if (t.back() == '.') t.pop_back();
    // A small negative value such as -0.001 rounds to negative zero and prints as "-0.00"; without
    // this line the listener would hear "minus 0".
    if (t == "-0") t = "0";
    // The tolerance absorbs floating-point noise, so a computed 0.30000000000000004 is not
    // announced as approximate.
    return (std::fabs(r - w) > 1e-9 ? "ungefähr " : "") + SprichZahl(t);
}

std::string Punktliste(const std::vector<std::pair<double, double>>& punkte) {
    std::string s;
    for (std::size_t i = 0; i < punkte.size(); ++i) {
        // Each point already contains a comma, so points are separated by a semicolon and the last
        // one by "und": three points read "A; B und C". An empty list gives an empty string, which
        // the callers check for before they build a sentence around it.
        if (i > 0) s += i + 1 == punkte.size() ? " und " : "; ";
        s += "x gleich " + Ungefaehr(punkte[i].first) + ", y gleich " + Ungefaehr(punkte[i].second);
    }
    return s;
}

// Die Gitterpunkte (ganze x, ganze y) im Bild von -r bis r, durch die der Graph geht.
std::vector<std::pair<double, double>> Gitterpunkte(const std::function<double(double)>& f, int r) {
    std::vector<std::pair<double, double>> p;
    for (int x = -r; x <= r; ++x) {
        const double y = f(x);
        // At a pole std::pow returns infinity, which must be dropped before it is rounded. Values
        // above or below the visible square are skipped as well.
        if (!std::isfinite(y) || std::fabs(y) > r) continue;
        // The rounded y is stored, not the computed one, so that Ungefaehr finds no remainder and
        // speaks a plain whole number. For 1/x with r = 4 just x = -1 and x = 1 remain: 0 is a
        // pole, and 1/2, 1/3 and 1/4 are not whole.
        if (std::fabs(y - std::round(y)) < 1e-9) p.push_back({double(x), std::round(y)});
    }
    return p;
}

} // namespace

// ---- Potenzfunktionen: x^n, (x - s)^n, x^n + s im Bild -4..4

void SprichPotenzfunktion(Sprechsatz& s) {
    const TFrage& f = s.frage;
    const int n = f.wegzahlen[0], v = f.wegzahlen[1];
    // The types come in consecutive blocks of four, and integer division turns the offset into the
    // form: 0 to 3 is x^n, 4 to 7 shifts along x, 8 to 11 shifts along y. Reordering the
    // enumerators would change the form that is spoken.
    const int art = (f.fragetyp - ft_potenzfkt1) / 4;
    const double dx = art == 1 ? v : 0, dy = art == 2 ? v : 0;
    // n is a whole number, so std::pow also gives a real result for a negative base. With a
    // negative n the value at x = dx is infinite, and Gitterpunkte leaves that point out.
    auto fn = [&](double x) { return std::pow(x - dx, n) + dy; };
    std::string form;
    const std::string mitte = "x gleich " + Z(int(dx)) + ", y gleich " + Z(int(dy));
    // Parity is tested against 0 because in C++ the remainder of a negative odd number is -1: -3 %
    // 2 == 1 would be false, and the curve would end up in the wrong branch.
    if (n > 0 && n % 2 == 0)
        form = "eine nach oben geöffnete, zu ihrer Mittelachse symmetrische Kurve mit dem "
               "tiefsten Punkt bei " +
               mitte;
    else if (n > 0)
        form = "eine Kurve, die von links unten nach rechts oben steigt und bei " + mitte +
               " waagerecht durchläuft";
    else if (n % 2 == 0)
        form = "eine Kurve aus zwei Ästen, beide oberhalb der waagerechten Geraden y gleich " +
               Z(int(dy)) + ", mit einer Polstelle bei x gleich " + Z(int(dx));
    else
        form = "eine Kurve aus zwei Ästen, rechts oben und links unten, mit einer Polstelle bei "
               "x gleich " +
               Z(int(dx)) + " und der waagerechten Asymptote y gleich " + Z(int(dy));
    s << "Ein Koordinatensystem von minus 4 bis 4 mit einem Graphen: " + form + ".";
    // The radius matches the range from minus 4 to 4 announced just before. For x² the points from
    // x = -2 to 2 are read out, since 3² = 9 already lies outside the picture.
    const auto punkte = Gitterpunkte(fn, 4);
    if (!punkte.empty()) s << "Er geht durch die Gitterpunkte " + Punktliste(punkte) + ".";
    s << "Der Graph gehört zur Potenzfunktion f mit:";
    switch (art) {
    case 0:
        s << "f von x gleich x hoch" << s.Luecke(1);
        break;
    case 1:
        // Gaps are numbered in the order they are heard. Here the first gap is the shift inside
        // the bracket and the second the exponent; in the form shifted along y it is the other way
        // round.
        s << "f von x gleich Klammer auf x plus" << s.Luecke(1) << "Klammer zu hoch" << s.Luecke(2);
        break;
    default:
        s << "f von x gleich x hoch" << s.Luecke(1) << "plus" << s.Luecke(2);
        break;
    }
    s.Punkt();
}

// ---- Sinusfunktionen im Bild -5..5; halbe Parameter stehen verdoppelt in den Texten.

void SprichSinusfunktion(Sprechsatz& s) {
    const TFrage& f = s.frage;
    const double t1 = f.wegzahlen[0], t2 = f.wegzahlen[1];
    // These defaults describe the plain sine, so each type sets just the parameters it varies. t1
    // and t2 are doubles, which keeps the halves: a stored 3 becomes 1.5. In ft_sinfkt3 the shift
    // is stored undoubled and is taken as it is.
    double a = 1, b = 1, c = 0, d = 0; // a · sin(b · (x - c)) + d
    switch (f.fragetyp) {
    case ft_sinfkt1:
        a = t1 / 2;
        break;
    case ft_sinfkt2:
        d = t1 / 2;
        break;
    case ft_sinfkt3:
        c = t1;
        break;
    case ft_sinfkt4:
        b = t1 / 2;
        break;
    case ft_sinfkt5:
        a = t1 / 2, b = t2 / 2;
        break;
    default:
        b = t1 / 2, c = t2 / 2;
        break;
    }
    // b must not be zero. The description also relies on positive a and b: then d + a is the
    // maximum, the curve rises through its middle line at c, and the peak follows a quarter period
    // later. With b = 2 and c = 0 the period is about 3.14 and the peak lies at about 0.79.
    const double periode = 2 * std::numbers::pi / b;
    s << "Ein Koordinatensystem von minus 5 bis 5 mit einer Sinuskurve. Ihr höchster Wert ist " +
             Ungefaehr(d + a) + ", ihr tiefster " + Ungefaehr(d - a) +
             ". Sie steigt durch ihre Mittellinie y gleich " + Ungefaehr(d) + " bei x gleich " +
             Ungefaehr(c) + " und hat den nächsten Hochpunkt bei x gleich " +
             Ungefaehr(c + periode / 4) + ". Eine ganze Schwingung ist " + Ungefaehr(periode) +
             " lang.";
    s << "Der Graph gehört zur Sinusfunktion f mit";
    switch (f.fragetyp) {
    case ft_sinfkt1:
        s << "f von x gleich" << s.Luecke(1) << "mal Sinus von x";
        break;
    case ft_sinfkt2:
        s << "f von x gleich Sinus von x plus" << s.Luecke(1);
        break;
    case ft_sinfkt3:
        s << "f von x gleich Sinus von Klammer auf x minus" << s.Luecke(1) << "Klammer zu";
        break;
    case ft_sinfkt4:
        s << "f von x gleich Sinus von" << s.Luecke(1) << "mal x";
        break;
    case ft_sinfkt5:
        s << "f von x gleich" << s.Luecke(1) << "mal Sinus von" << s.Luecke(2) << "mal x";
        break;
    default:
        s << "f von x gleich Sinus von" << s.Luecke(1) << "mal Klammer auf x minus" << s.Luecke(2)
          << "Klammer zu";
        break;
    }
    s.Punkt();
}

// ---- Exponentialfunktionen im Bild -5..5

void SprichExpfunktion(Sprechsatz& s) {
    const TFrage& f = s.frage;
    const int t1 = f.wegzahlen[0], t2 = f.wegzahlen[1];
    // A negative t1 encodes a fraction as base: -2 stands for 1/2, while 3 stands for 3 itself.
    // The literal 1.0 keeps the division out of integer arithmetic; t1 must not be 0.
    const double g = t1 > 0 ? t1 : -1.0 / t1;
    std::function<double(double)> fn;
    double asymptote = 0;
    // This stays true for the types with a fixed base of 2 or 3, which rise as long as their
    // factor t1 is positive. Where the base itself varies, g > 1 decides.
    bool steigt = true;
    switch (f.fragetyp) {
    case ft_expfkt1:
        // The product is already a double when it is divided by 2, so an odd t1 keeps its half: t1
        // = 3 gives 1.5 at x = 0.
        fn = [t1](double x) { return std::pow(2.0, x) * t1 / 2; };
        break;
    case ft_expfkt2:
        fn = [g](double x) { return std::pow(g, x); };
        steigt = g > 1;
        break;
    case ft_expfkt3:
        fn = [t1](double x) { return std::pow(3.0, x) * t1; };
        break;
    default:
        fn = [g, t2](double x) { return std::pow(g, x) + t2 / 2.0; };
        steigt = g > 1;
        asymptote = t2 / 2.0;
        break;
    }
    s << std::string("Ein Koordinatensystem von minus 5 bis 5 mit einer Exponentialkurve, die "
                     "von links nach rechts ") +
             (steigt ? "steigt" : "fällt") + " und sich " + (steigt ? "links" : "rechts") +
             " der waagerechten Geraden y gleich " + Ungefaehr(asymptote) + " nähert.";
    std::vector<std::pair<double, double>> punkte;
    // Unlike Gitterpunkte this also keeps points whose y is not whole; Punktliste then speaks them
    // rounded. For base 3 one hears about 0.33, 1 and 3, while 9 at x = 2 falls outside the
    // picture.
    for (int x = -1; x <= 2; ++x)
        if (std::fabs(fn(x)) <= 5) punkte.push_back({double(x), fn(x)});
    if (!punkte.empty()) s << "Sie geht durch die Punkte " + Punktliste(punkte) + ".";
    s << "Der Graph gehört zur Exponentialfunktion f mit: f von x gleich" << s.Luecke(1);
    switch (f.fragetyp) {
    case ft_expfkt1:
        s << "mal 2 hoch x";
        break;
    case ft_expfkt2:
        s << "hoch x";
        break;
    case ft_expfkt3:
        s << "mal 3 hoch x";
        break;
    default:
        s << "hoch x plus" << s.Luecke(2);
        break;
    }
    s.Punkt();
}

// ---- Ableitungen

void SprichAbleitung(Sprechsatz& s) {
    const TFrage& f = s.frage;
    const int n = f.wegzahlen[0], m = f.wegzahlen[1];
    switch (f.fragetyp) {
    case ft_ableit1v:
    case ft_ableit2v:
    case ft_ableit3v: {
        // "Der Ableitungsterm zu T lautet " Feld "."
        const std::string& t = f.fragetext1;
        const std::size_t zu = t.find(" zu "), lautet = t.rfind(" lautet");
        // Without both markers in this order the length passed to substr would wrap around to a
        // huge value, so the sentence is then spoken unsplit, with the gap between its two parts.
        if (zu == std::string::npos || lautet == std::string::npos || lautet < zu) {
            s.Term(t).L(1).Term(f.fragetext2);
            break;
        }
        // The 4 is the length of " zu ". In "Der Ableitungsterm zu T lautet " the markers are
        // found at 18 and 23, so the term starts at 22 and is 23 - 18 - 4 = 1 character long.
        s << "Der Ableitungsterm zu f von x gleich" << SprichTerm(t.substr(zu + 4, lautet - zu - 4))
          << "lautet: f Strich von x gleich" << s.Luecke(1);
        s.Punkt();
        break;
    }
    case ft_ableit1r:
    case ft_ableit2r:
    case ft_ableit3r: {
        // Feld " ergibt abgeleitet T."
        const std::string& t = f.fragetext2;
        const std::string vorn = " ergibt abgeleitet ";
        const std::size_t p = t.find(vorn);
        if (p == std::string::npos) {
            s.L(1).Term(t);
            break;
        }
        s << "f von x gleich" << s.Luecke(1) << "ergibt abgeleitet f Strich von x gleich"
          << SprichTerm(t.substr(p + vorn.size()));
        break;
    }
    case ft_ableit4v:
        // The n-th root of x is x^(1/n), so the gaps take the factor 1/n and the exponent 1/n - 1:
        // for n = 3 these are 1/3 and -2/3.
        s << Wurzel("x", n, Danach::rechnung) << "ergibt abgeleitet" << s.Luecke(1) << "mal x hoch"
          << s.Luecke(2);
        s.Punkt();
        break;
    case ft_ableit4r:
        s << "Die Wurzel mit dem Wurzelexponenten" << s.Luecke(1) << "aus x ergibt abgeleitet"
          << SprichBruch(1, n) << "mal" << Wurzel(Potenz("x", Z(1 - n)), n, Danach::nichts);
        s.Punkt();
        break;
    case ft_ableit5v:
        // Here n is the exponent under the root and m the root index; in the reverse type below
        // the two swap roles. For n = 2 and m = 3 the gaps are 2/3 and -1/3.
        s << Wurzel(Potenz("x", Z(n)), m, Danach::rechnung) << "ergibt abgeleitet" << s.Luecke(1)
          << "mal x hoch" << s.Luecke(2);
        s.Punkt();
        break;
    case ft_ableit5r:
        // m/n · n-te Wurzel aus x^(m-n); gefragt n (Wurzelexponent) und m (Hochzahl).
        s << "Die Wurzel mit dem Wurzelexponenten" << s.Luecke(1) << "aus x hoch" << s.Luecke(2)
          << "ergibt abgeleitet" << SprichBruch(m, n) << "mal"
          << Wurzel(Potenz("x", Z(m - n)), n, Danach::nichts);
        s.Punkt();
        break;
    default: // 194, 195: ein Satz mit dem Feld am Ende
        s.Term(f.fragetext1).L(1).Term(f.fragetext2);
        break;
    }
}

// ---- Integrale über k'·x^m

void SprichIntegral(Sprechsatz& s) {
    const TFrage& f = s.frage;
    const TFrageTyp t = f.fragetyp;
    const char* potenz = "x";
    if (t == ft_integr2v || t == ft_integr2r) potenz = "x Quadrat";
    if (t == ft_integr3v) potenz = "x hoch 3";
    // This flag decides how the text slots are read. If the value is sought, the slots hold lower
    // limit, upper limit and factor. Otherwise the second slot holds the value of the integral and
    // the fourth the factor, and one of the limits is the gap.
    const bool wertGesucht = t == ft_integr1v || t == ft_integr2v || t == ft_integr3v;
    const std::string faktor = SprichZahl(wertGesucht ? f.fragetext3 : f.fragetext4);
    std::string von, bis;
    if (wertGesucht) {
        von = SprichZahl(f.fragetext1);
        bis = SprichZahl(f.fragetext2);
    } else if (!f.fragetext1.empty()) {
        von = SprichZahl(f.fragetext1);
        bis = s.Luecke(1);
    } else {
        // An empty first slot marks the lower limit as the unknown; the upper limit then comes
        // from the third slot.
        von = s.Luecke(1);
        bis = SprichZahl(f.fragetext3);
    }
    s << "Das Integral von " + von + " bis " + bis + " über " + faktor + " mal " + potenz +
             " d x gleich";
    s << (wertGesucht ? s.Luecke(1) : SprichZahl(f.fragetext2));
    s.Punkt();
}
