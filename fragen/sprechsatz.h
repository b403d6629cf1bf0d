// Innen: was die Sprechtexte der Familien gemeinsam brauchen. Eine Familie setzt ihren
// Satz aus Stücken zusammen (Wörter, Terme, Lücken, Wurzeln, Potenzen); sprechtext.cpp
// fügt sie mit Leerzeichen zusammen und glättet die Satzzeichen.
#pragma once

#include <string>
#include <vector>

#include "fragen/frage.h"
#include "fragen/sprechtext.h"

// "eins" bis "zwölf" als Zahlwort in der Form vor einem Nomen ("ein", "zwei", ...), sonst
// die Ziffern.
std::string Zahlwort(long long n);
// Die Ordnungszahl vor "Wurzel": "dritte", "vierte", ... "neunte"; ab 20 "n-te" mit Ziffern
// und Bindestrich getrennt gesprochen ("20 te").
std::string Ordnungswort(long long n);

// Was hinter einer Wurzel steht: nichts, ein Gleichheitszeichen oder eine Rechnung. Folgt
// eine Rechnung, sagt der Satz, wo die Wurzel endet; bei "gleich" nur, wenn unter der
// Wurzel mehr als ein Wort steht.
enum class Danach { nichts, gleich, rechnung };
// "Quadratwurzel aus 2", "dritte Wurzel aus 8", mit "Ende der Wurzel", wo es nötig ist.
// inhalt ist schon gesprochen.
std::string Wurzel(const std::string& inhalt, long long grad = 2, Danach danach = Danach::nichts);
// "x Quadrat", "x hoch 3", "10 hoch minus 4"; basis und exponent schon gesprochen. Die Zehn
// bekommt immer "hoch", auch mit 2.
std::string Potenz(const std::string& basis, const std::string& exponent);
// Ein Bruch aus zwei gesprochenen Teilen: "a durch b"; steht in einem Teil mehr als ein Wort,
// "Bruch mit Zähler a und Nenner b".
std::string Bruch(const std::string& zaehler, const std::string& nenner);

struct Sprechsatz {
    const TFrage& frage;
    std::vector<std::string> stuecke;

    // Ein Stück, schon gesprochen.
    Sprechsatz& operator<<(const std::string& s) {
        if (!s.empty()) stuecke.push_back(s);
        return *this;
    }
    // Ein Text der Frage als Term (SprichTerm).
    Sprechsatz& Term(const std::string& t) { return *this << SprichTerm(t); }
    // Feld n: "Lücke", bei zwei Feldern "Lücke 1" und "Lücke 2".
    std::string Luecke(int n) const {
        return frage.einganzahl == 2 ? "Lücke " + std::to_string(n) : "Lücke";
    }
    Sprechsatz& L(int n) { return *this << Luecke(n); }
    // Ein Satzende: schließt das letzte Stück mit einem Punkt ab.
    Sprechsatz& Punkt();
};

// Die Routinen der Familien, je eine.
void SprichGrundrechnen(Sprechsatz&);
void SprichBruchfamilie(Sprechsatz&);
void SprichGanzzahl(Sprechsatz&);
void SprichProzent(Sprechsatz&);
void SprichGerade(Sprechsatz&);
void SprichProdukt(Sprechsatz&);
void SprichGleichungssystem(Sprechsatz&);
void SprichVerhaeltnis(Sprechsatz&);
void SprichAequivalenz(Sprechsatz&);
void SprichVieta(Sprechsatz&);

void SprichPythagoras(Sprechsatz&);
void SprichStrahlensatz(Sprechsatz&);
void SprichBaum(Sprechsatz&);
void SprichVierfelder(Sprechsatz&);
void SprichTrigonometrie(Sprechsatz&);

void SprichWurzel(Sprechsatz&);
void SprichPotenz(Sprechsatz&);

void SprichPotenzfunktion(Sprechsatz&);
void SprichSinusfunktion(Sprechsatz&);
void SprichExpfunktion(Sprechsatz&);
void SprichAbleitung(Sprechsatz&);
void SprichIntegral(Sprechsatz&);
