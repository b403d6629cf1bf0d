// Wurzelrechnung (Typen 106 bis 126): Quadrat- und Kubikwurzeln, teilweises
// Wurzelziehen, Wurzeln aus Brüchen, Dezimalzahlen und großen runden Zahlen,
// Summen und Differenzen gleichartiger Wurzeln. Die Zahlen werden so gezogen,
// dass jede Wurzel aufgeht.
#include <cstdio>
#include <string>

#include "fragen/familien.h"
#include "fragen/typtabelle.h"
#include "fragen/zahltext.h"

namespace {

std::string Ganz(long long n) {
    return std::to_string(n);
}

// Eine Münze: eine Ziehung in 0..1.
bool Muenze(Zufall& zufall) {
    return zufall.Random(2) == 1;
}

// Einzelne Wurzeln und Quadrate (106..109): eine Zahl, ihre Potenz oder Wurzel,
// ein Antwortfeld.
void EinfacheWurzel(TFrage& frage, TFrageTyp typ, Zufall& zufall) {
    long long n;
    switch (typ) {
    case ft_wurzel1v:
        n = zufall.Von(6, 25);
        frage.fragetext1 = Ganz(n * n);
        frage.antwtext1 = Ganz(n);
        break;
    case ft_wurzel1r:
        n = zufall.Von(6, 20);
        frage.fragetext1 = Ganz(n) + "² = ";
        frage.antwtext1 = Ganz(n * n);
        break;
    case ft_wurzel2v:
        n = zufall.Von(1, 5);
        frage.fragetext1 = Ganz(n * n * n);
        frage.antwtext1 = Ganz(n);
        break;
    default: // ft_wurzel2r
        n = zufall.Von(1, 5);
        frage.fragetext1 = Ganz(n) + "³ = ";
        frage.antwtext1 = Ganz(n * n * n);
        break;
    }
    frage.wegzahlen = {static_cast<int>(n)};
    frage.ausgabetext = frage.antwtext1;
}

// Teilweises Wurzelziehen (110, 111): √(n²·m) = n·√m mit m aus {2, 3, 5}. n = m
// wird neu gezogen, sonst stünde eine reine Potenz von m unter der Wurzel.
void TeilweiseWurzel(TFrage& frage, TFrageTyp typ, Zufall& zufall) {
    static const int radikanden[3] = {2, 3, 5};
    long long m = radikanden[zufall.Random(3)];
    long long n;
    do n = zufall.Von(2, 11);
    while (n == m);
    frage.wegzahlen = {static_cast<int>(n), static_cast<int>(m)};
    if (typ == ft_wurzel3v) {
        frage.fragetext1 = Ganz(n * n * m);
        frage.antwtext1 = Ganz(n);
        frage.antwtext2 = Ganz(m);
        frage.ausgabetext = Ganz(n) + "; " + Ganz(m);
    } else {
        frage.fragetext1 = Ganz(n);
        frage.fragetext2 = Ganz(m);
        frage.antwtext1 = Ganz(n * n * m);
        frage.ausgabetext = frage.antwtext1;
    }
}

// Wurzeln aus Dezimalzahlen und ihre Quadrate (112, 113): n/10 oder n/100.
// Die erwartete Antwort ist ein Festkommatext mit Punkt, nur die Lösungsanzeige
// bekommt das Komma.
void DezimalWurzel(TFrage& frage, TFrageTyp typ, Zufall& zufall) {
    long long n;
    do n = zufall.Von(2, 21);
    while (n == 10 || n == 20); // sonst wäre die Zahl nur eine verkleidete ganze
    bool hundertstel = Muenze(zufall);
    const double teiler = hundertstel ? 100.0 : 10.0;
    const int stellen = hundertstel ? 4 : 2;
    frage.wegzahlen = {static_cast<int>(n), hundertstel ? 100 : 10};
    if (typ == ft_wurzel4v) {
        frage.fragetext1 = DezimalText(static_cast<double>(n * n) / (teiler * teiler));
        frage.antwtext1 = FestText(static_cast<double>(n) / teiler, stellen);
    } else {
        frage.fragetext1 = DezimalText(static_cast<double>(n) / teiler) + "² = ";
        frage.antwtext1 = FestText(static_cast<double>(n * n) / (teiler * teiler), stellen);
    }
    frage.ausgabetext = frage.antwtext1;
    PunktZuKomma(frage.ausgabetext);
}

// Wurzeln aus Brüchen und Quadrate von Brüchen (114..120): Zähler und Nenner in
// zwei Feldern. Der Bruch wird nie gekürzt, gefragt sind die Zahlen selbst.
void BruchWurzel(TFrage& frage, TFrageTyp typ, Zufall& zufall) {
    const bool kleinesA = typ == ft_wurzel5v2;
    const bool kleinesB = typ == ft_wurzel5v3;
    const bool grossVorwaerts = typ == ft_wurzel5v || kleinesA || kleinesB;
    const int bisA = kleinesA ? 12 : grossVorwaerts ? 25 : 20;
    const int bisB = kleinesB ? 12 : grossVorwaerts ? 25 : 20;
    long long a = zufall.Von(kleinesA ? 3 : 6, bisA);
    long long b;
    do b = zufall.Von(kleinesB ? 3 : 6, bisB);
    while (b == a);
    frage.wegzahlen = {static_cast<int>(a), static_cast<int>(b)};
    const std::string a2 = Ganz(a * a), b2 = Ganz(b * b);
    const std::string aq = Ganz(a) + "²", bq = Ganz(b) + "²";
    switch (typ) {
    case ft_wurzel5v:
        frage.fragetext1 = a2, frage.fragetext2 = b2;
        frage.antwtext1 = Ganz(a), frage.antwtext2 = Ganz(b);
        break;
    case ft_wurzel5v2: // das "²" über a² setzt erst die Zeichnung dazu
        frage.fragetext1 = a2, frage.fragetext2 = b2;
        frage.antwtext1 = a2, frage.antwtext2 = Ganz(b);
        break;
    case ft_wurzel5v3:
        frage.fragetext1 = a2, frage.fragetext2 = b2;
        frage.antwtext1 = Ganz(a), frage.antwtext2 = b2;
        break;
    case ft_wurzel5r:
        frage.fragetext1 = aq, frage.fragetext2 = bq;
        frage.antwtext1 = a2, frage.antwtext2 = b2;
        break;
    case ft_wurzel5r2:
        frage.fragetext1 = aq, frage.fragetext2 = Ganz(b);
        frage.antwtext1 = a2, frage.antwtext2 = Ganz(b);
        break;
    case ft_wurzel5r3:
        frage.fragetext1 = Ganz(a), frage.fragetext2 = bq;
        frage.antwtext1 = Ganz(a), frage.antwtext2 = b2;
        break;
    default: // ft_wurzel5r4: (a/b)²
        frage.fragetext1 = Ganz(a), frage.fragetext2 = Ganz(b);
        frage.antwtext1 = a2, frage.antwtext2 = b2;
        break;
    }
    frage.ausgabetext = frage.antwtext1 + "/" + frage.antwtext2;
}

// Wurzeln aus großen runden Zahlen (121, 122): n·10 oder n·100, ohne n = 10,
// damit keine zweite Schreibweise derselben Zahl entsteht.
void RundeWurzel(TFrage& frage, TFrageTyp typ, Zufall& zufall) {
    long long n;
    do n = zufall.Von(2, 16);
    while (n == 10);
    const long long w = n * (Muenze(zufall) ? 100 : 10);
    frage.wegzahlen = {static_cast<int>(n), static_cast<int>(w)};
    if (typ == ft_wurzel6v) {
        frage.fragetext1 = Ganz(w * w);
        frage.antwtext1 = Ganz(w);
    } else {
        frage.fragetext1 = Ganz(w) + "² = ";
        frage.antwtext1 = Ganz(w * w);
    }
    frage.ausgabetext = frage.antwtext1;
}

// Summen und Differenzen gleichartiger Wurzeln (123..126): T1·√T2 ± T3·√T4 ist
// eine einzige Wurzel; gefragt sind Beiwert und Radikand. k ist nie eine
// Quadratzahl, sonst ginge die Wurzel auf.
void WurzelSumme(TFrage& frage, TFrageTyp typ, Zufall& zufall) {
    const bool mitQ = typ == ft_wurzel7s || typ == ft_wurzel7d;
    const bool summe = typ == ft_wurzel7s || typ == ft_wurzel7s2;
    long long k;
    do k = zufall.Von(2, 10);
    while (k == 4 || k == 9);
    long long m = zufall.Von(2, 12);
    long long q = mitQ ? zufall.Von(2, 6) : 1;
    long long p = zufall.Von(2, 12);
    bool vorn = Muenze(zufall); // 1: der Term mit p steht vorn
    frage.wegzahlen = {static_cast<int>(k), static_cast<int>(m), static_cast<int>(q),
                       static_cast<int>(p), vorn ? 1 : 0};
    // Mit q steht k·q² unter der Wurzel; teilweise gezogen wird daraus q·√k.
    const long long radikandP = k * q * q;
    long long beiwert;
    if (vorn) {
        frage.fragetext1 = Ganz(p), frage.fragetext2 = Ganz(radikandP);
        frage.fragetext3 = Ganz(m), frage.fragetext4 = Ganz(k);
        beiwert = summe ? p * q + m : p * q - m;
    } else {
        frage.fragetext1 = Ganz(m), frage.fragetext2 = Ganz(k);
        frage.fragetext3 = Ganz(p), frage.fragetext4 = Ganz(radikandP);
        beiwert = summe ? m + p * q : m - p * q;
    }
    frage.antwtext1 = Ganz(beiwert);
    frage.antwtext2 = Ganz(k);
    frage.ausgabetext = frage.antwtext1 + " · _/" + frage.antwtext2 + "'";
}

} // namespace

void ErzeugeWurzel(TFrage& frage, TFrageTyp typ, Zufall& zufall) {
    switch (TypDaten(typ).variante) {
    case va_einfacheWurzel:
        EinfacheWurzel(frage, typ, zufall);
        break;
    case va_teilweiseWurzel:
        TeilweiseWurzel(frage, typ, zufall);
        break;
    case va_dezimalWurzel:
        DezimalWurzel(frage, typ, zufall);
        break;
    case va_bruchWurzel:
        BruchWurzel(frage, typ, zufall);
        break;
    case va_rundeWurzel:
        RundeWurzel(frage, typ, zufall);
        break;
    case va_wurzelSumme:
        WurzelSumme(frage, typ, zufall);
        break;
    default:
        ErzeugeUnbekannt(frage);
        break;
    }
}
