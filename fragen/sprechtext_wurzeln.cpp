// Sprechtexte der Wurzeln und Potenzen: "Quadratwurzel aus 144", "dritte Wurzel aus 27",
// "5 hoch minus 2", "10 hoch Lücke". Wo hinter einer Wurzel weitergerechnet wird, sagt der
// Satz, wo sie endet.
#include <string>

#include "fragen/sprechsatz.h"
#include "fragen/typtabelle.h"

namespace {

// Builds the spoken sentence for a root or power question, leaving gaps where the answers go. The
// two public functions look up the variant of the question type and pass the same sentence object
// on to one helper, which appends words, numbers and gaps in speaking order. The helpers tell
// types apart by their enum values, in places by range, so they depend on the order of the type
// list.
std::string Z(const std::string& t) {
    return SprichZahl(t);
}

// Zähler oder Nenner der Brüche unter der Wurzel: "144" oder "12²" mit dem Quadrat.
std::string Teil(const std::string& t, bool quadrat = false) {
    return quadrat ? Potenz(SprichTerm(t), "2") : SprichTerm(t);
}

void EinfacheWurzel(Sprechsatz& s) {
    const TFrage& f = s.frage;
    switch (f.fragetyp) {
    case ft_wurzel1v:
        s << Wurzel(Z(f.fragetext1), 2, Danach::gleich) << "gleich" << s.Luecke(1);
        break;
    case ft_wurzel2v:
        s << Wurzel(Z(f.fragetext1), 3, Danach::gleich) << "gleich" << s.Luecke(1);
        break;
    default: // "12² = " und "3³ = "
        s.Term(f.fragetext1).L(1);
        break;
    }
}

// 3v splits a root into a factor and a smaller root, as in √72 = 6 · √2 with two gaps; 3r goes
// back from 6 · √2 to √72 and leaves only the last radicand open.
void TeilweiseWurzel(Sprechsatz& s) {
    const TFrage& f = s.frage;
    if (f.fragetyp == ft_wurzel3v)
        s << Wurzel(Z(f.fragetext1), 2, Danach::gleich) << "gleich" << s.Luecke(1) << "mal"
          << Wurzel(s.Luecke(2));
    else
        s << Z(f.fragetext1) << "mal" << Wurzel(Z(f.fragetext2), 2, Danach::gleich) << "gleich"
          << Wurzel(s.Luecke(1));
}

void DezimalWurzel(Sprechsatz& s) {
    const TFrage& f = s.frage;
    if (f.fragetyp == ft_wurzel4v)
        s << Wurzel(Z(f.fragetext1), 2, Danach::gleich) << "gleich" << s.Luecke(1);
    else
        s.Term(f.fragetext1).L(1);
}

void BruchWurzel(Sprechsatz& s) {
    const TFrage& f = s.frage;
    const TFrageTyp t = f.fragetyp;
    const std::string felder = Bruch(s.Luecke(1), s.Luecke(2));
    // Only 5v2 squares the numerator and only 5v3 the denominator; for the other types both stay
    // plain.
    const std::string zaehler = Teil(f.fragetext1, t == ft_wurzel5v2);
    const std::string nenner = Teil(f.fragetext2, t == ft_wurzel5v3);
    // Relies on the list order 5v, 5v2, 5v3, 5r to 5r4: the first three put the fraction under a
    // root, 5r to 5r3 read it bare, and 5r4 squares it in brackets.
    if (t <= ft_wurzel5v3) {
        s << Wurzel(Bruch(zaehler, nenner), 2, Danach::gleich) << "gleich" << felder;
    } else if (t != ft_wurzel5r4) {
        s << Bruch(zaehler, nenner) << "gleich" << felder;
    } else {
        s << "Klammer auf" << SprichTerm(f.fragetext1 + "/" + f.fragetext2)
          << "Klammer zu Quadrat gleich" << felder;
    }
}

void RundeWurzel(Sprechsatz& s) {
    const TFrage& f = s.frage;
    if (f.fragetyp == ft_wurzel6v)
        s << Wurzel(Z(f.fragetext1), 2, Danach::gleich) << "gleich" << s.Luecke(1);
    else
        s.Term(f.fragetext1).L(1);
}

// T1 · √T2 ± T3 · √T4 = Feld · √Feld
void WurzelSumme(Sprechsatz& s) {
    const TFrage& f = s.frage;
    const bool summe = f.fragetyp == ft_wurzel7s || f.fragetyp == ft_wurzel7s2;
    // The first root is followed by plus or minus and the second by the equals sign, hence the
    // different Danach values.
    s << Z(f.fragetext1) << "mal" << Wurzel(Z(f.fragetext2), 2, Danach::rechnung)
      << (summe ? "plus" : "minus") << Z(f.fragetext3) << "mal"
      << Wurzel(Z(f.fragetext4), 2, Danach::gleich) << "gleich" << s.Luecke(1) << "mal"
      << Wurzel(s.Luecke(2));
}

// b^m · b^n = b^Feld, b^m · b^Feld = b^n und dasselbe mit ":".
void GleicheBasis(Sprechsatz& s) {
    const TFrage& f = s.frage;
    const TFrageTyp t = f.fragetyp;
    // True for 1v to 2r by list order; 3v to 4r divide.
    const bool mal = t <= ft_potenz2r;
    // The v types ask for the exponent of the result, the r types for that of the second power:
    // with texts 2, 3 and 4, 1v reads 2^3 · 2^4 = 2^gap and 1r reads 2^3 · 2^gap = 2^4.
    const bool exponentGesucht =
        t == ft_potenz1v || t == ft_potenz2v || t == ft_potenz3v || t == ft_potenz4v;
    const std::string b = Z(f.fragetext1);
    auto hoch = [&](const std::string& e) { return Potenz(b, SprichZahl(e)); };
    s << hoch(f.fragetext2) << (mal ? "mal" : "geteilt durch");
    if (exponentGesucht)
        s << hoch(f.fragetext3) << "gleich" << b + " hoch " + s.Luecke(1);
    else
        s << b + " hoch " + s.Luecke(1) << "gleich" << hoch(f.fragetext3);
}

void Zehnerpotenz(Sprechsatz& s) {
    const TFrage& f = s.frage;
    switch (f.fragetyp) {
    case ft_potenz5v:
        s << Potenz("10", Z(f.fragetext1)) << "gleich" << s.Luecke(1);
        // Leaves at once, since this sentence already has its equals sign and gap; a break would
        // add a second ending.
        return;
    case ft_potenz6:
        s.Term(f.fragetext1);
        break;
    default:
        s << Z(f.fragetext1);
        break;
    }
    s << "gleich 10 hoch" << s.Luecke(1);
}

// x^n · √x, √x · x^n und x^n : √x = x^Feld
void HalbeHochzahl(Sprechsatz& s) {
    const TFrage& f = s.frage;
    const std::string xn = Potenz("x", Z(f.fragetext1));
    if (f.fragetyp == ft_potenz8b)
        s << Wurzel("x", 2, Danach::rechnung) << "mal" << xn;
    else
        s << xn << (f.fragetyp == ft_potenz9 ? "geteilt durch" : "mal")
          << Wurzel("x", 2, Danach::gleich);
    s << "gleich x hoch" << s.Luecke(1);
}

} // namespace

void SprichWurzel(Sprechsatz& s) {
    switch (TypDaten(s.frage.fragetyp).variante) {
    case va_einfacheWurzel:
        EinfacheWurzel(s);
        break;
    case va_teilweiseWurzel:
        TeilweiseWurzel(s);
        break;
    case va_dezimalWurzel:
        DezimalWurzel(s);
        break;
    case va_bruchWurzel:
        BruchWurzel(s);
        break;
    case va_rundeWurzel:
        RundeWurzel(s);
        break;
    // wurzelSumme has no case of its own, and a type from another family would land here too, so
    // pass root types only.
    default:
        WurzelSumme(s);
        break;
    }
}

void SprichPotenz(Sprechsatz& s) {
    switch (TypDaten(s.frage.fragetyp).variante) {
    case va_gleicheBasis:
        GleicheBasis(s);
        break;
    case va_zehnerpotenz:
        Zehnerpotenz(s);
        break;
    // Stands for halberExponent.
    default:
        HalbeHochzahl(s);
        break;
    }
}
