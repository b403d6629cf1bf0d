// Innen: was die Lösungswege der Familien gemeinsam brauchen. Eine Familie schreibt
// ihre Zeilen in einer knappen Rechenschrift (die lineare Schreibweise mit wenigen
// Zusätzen, siehe loesungsweg.cpp) und nennt ihre typischen Fehler mit den Antworten,
// die sie ergäben; Anzeige, lineare Form und Vorlesetext macht loesungsweg.cpp daraus.
#pragma once

#include <string>
#include <vector>

#include "fragen/frage.h"

// Eine rationale Zahl, gekürzt, Nenner positiv. Die Zahlen der Fragen sind klein.
struct Q {
    long long z = 0;
    long long n = 1;
};
Q Rat(long long z, long long n = 1);
Q operator+(Q a, Q b);
Q operator-(Q a, Q b);
Q operator*(Q a, Q b);
Q operator/(Q a, Q b);
inline bool operator==(Q a, Q b) {
    return a.z == b.z && a.n == b.n;
}
inline bool Ganz(Q q) {
    return q.n == 1;
}

// "(" s ")", ohne die Verkettung mit einem Literal vorn (gcc 12 warnt dort grundlos).
inline std::string InKlammern(const std::string& s) {
    std::string k;
    k.reserve(s.size() + 2);
    k += '(';
    k += s;
    k += ')';
    return k;
}

// "3", "-3/4": Rechenschrift und Antworttext zugleich.
std::string T(Q q);
std::string T(long long n);
// Negative Werte in Klammern, wie man sie hinter ein Rechenzeichen schreibt: "(-3)".
std::string K(Q q);
std::string K(long long n);

// Ein typischer Fehler: sein Satz, die Zeile, an der er passiert, und die Antworten,
// zu denen er führt (bei einem Feld nur die erste).
// Wo die falsche Antwort kein Bruch ist (gerundete Dezimalzahl, Term mit Wurzel), steht
// sie als Text da, so, wie man sie tippt.
struct Wegfehler {
    std::string satz;
    int schritt;
    Q antwort1;
    Q antwort2;
    bool alsText = false;
    std::string text1;
    std::string text2;
};

struct Wegentwurf {
    struct Zeile {
        std::string schrift; // die Rechenschrift, "# " vor einem Satz
        std::string anzeige; // leer: wie die Schrift; sonst ein eigener Text der Anzeige
    };
    std::vector<Zeile> zeilen;
    std::vector<Wegfehler> fehler;

    void Rechnung(std::string schrift, std::string anzeige = {}) {
        zeilen.push_back({std::move(schrift), std::move(anzeige)});
    }
    void Satz(const std::string& text) { zeilen.push_back({"# " + text, {}}); }
    // Ein Fehler an der zuletzt geschriebenen Zeile oder an einer gegebenen.
    void Fehler(std::string satz, int schritt, Q a1, Q a2 = {}) {
        fehler.push_back({std::move(satz), schritt, a1, a2, false, {}, {}});
    }
    void FehlerText(std::string satz, int schritt, std::string a1, std::string a2 = {}) {
        fehler.push_back({std::move(satz), schritt, {}, {}, true, std::move(a1), std::move(a2)});
    }
};

// Die Wege der Familien. Jede liest die Zahlen aus frage.wegzahlen in der Reihenfolge,
// in der ihre Quelle sie zieht.
void WegGrundrechnen(const TFrage&, Wegentwurf&);
void WegBruch(const TFrage&, Wegentwurf&);
void WegGanzzahl(const TFrage&, Wegentwurf&);
void WegProzent(const TFrage&, Wegentwurf&);
void WegGerade(const TFrage&, Wegentwurf&);
void WegProdukt(const TFrage&, Wegentwurf&);
void WegGleichungssystem(const TFrage&, Wegentwurf&);
void WegVerhaeltnis(const TFrage&, Wegentwurf&);
void WegAequivalenz(const TFrage&, Wegentwurf&);
void WegVieta(const TFrage&, Wegentwurf&);

// Die Familien mit Dreiecken, Strahlen, Bäumen und Tafeln.
void WegPythagoras(const TFrage&, Wegentwurf&);
void WegStrahlensatz(const TFrage&, Wegentwurf&);
void WegBaum(const TFrage&, Wegentwurf&);
void WegVierfelder(const TFrage&, Wegentwurf&);
void WegTrigonometrie(const TFrage&, Wegentwurf&);
// Eine Zahl als Dezimalzahl der Rechenschrift ("1.5", "-0.25"), wo der Nenner nur 2 und 5
// enthält; sonst als Bruch wie T.
inline std::string D(Q q) {
    long long rest = q.n;
    while (rest % 2 == 0) rest /= 2;
    while (rest % 5 == 0) rest /= 5;
    if (rest != 1) return T(q);
    long long zehn = 1;
    int stellen = 0;
    while (zehn % q.n != 0) zehn *= 10, ++stellen;
    if (stellen == 0) return T(q);
    const long long wert = q.z * (zehn / q.n), b = wert < 0 ? -wert : wert;
    std::string nach = std::to_string(b % zehn);
    nach.insert(0, static_cast<std::size_t>(stellen) - nach.size(), '0');
    return (wert < 0 ? "-" : "") + std::to_string(b / zehn) + "." + nach;
}

// Wurzeln und Potenzen, Graphen, Ableiten und Integrale.
void WegWurzel(const TFrage&, Wegentwurf&);
void WegPotenz(const TFrage&, Wegentwurf&);
void WegPotenzfunktion(const TFrage&, Wegentwurf&);
void WegSinusfunktion(const TFrage&, Wegentwurf&);
void WegExpfunktion(const TFrage&, Wegentwurf&);
void WegAbleitung(const TFrage&, Wegentwurf&);
void WegIntegral(const TFrage&, Wegentwurf&);
