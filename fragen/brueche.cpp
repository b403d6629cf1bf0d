// Bruchrechnen (Typen 32 bis 39) und gemischte Zahlen (40, 41). Jeder Bruch
// steht als ein Text "Zähler/Nenner" im Datensatz, damit die Zeichnung ihn
// gestapelt setzen kann.
#include <array>
#include <string>

#include "fragen/familien.h"
#include "fragen/zahltext.h"

namespace {

enum Rechnung { plus, minus, mal, geteilt };

// Vorwärts fragt nach dem Ergebnis, rückwärts nach dem zweiten Bruch.
struct Bruchtyp {
    Rechnung rechnung;
    bool rueckwaerts;
};

const std::array<Bruchtyp, 8> bruchtypen = {{
    {plus, false},
    {plus, true},
    {minus, false},
    {minus, true},
    {mal, false},
    {mal, true},
    {geteilt, false},
    {geteilt, true},
}};

void ErzeugeBruchrechnung(TFrage& frage, TFrageTyp typ, Zufall& zufall) {
    const Bruchtyp& t = bruchtypen[typ - ft_bruchadd1v];
    // Beim Addieren und Subtrahieren sollen beide Brüche schon gekürzt sein,
    // sonst nimmt das Kürzen der Aufgabe die Arbeit vorweg.
    const bool gekuerzt = t.rechnung == plus || t.rechnung == minus;
    long long a = zufall.Von(2, 7);
    long long b = zufall.Von(2, 6);
    while (gekuerzt && (b == a || Ggt(a, b) != 1)) b = zufall.Von(2, 6);
    long long c = zufall.Von(2, 6);
    long long d = zufall.Von(2, 7);
    while (gekuerzt && (d == c || Ggt(c, d) != 1)) d = zufall.Von(2, 7);

    // Ergebnis als Zähler über Nenner, ungekürzt.
    long long z = 0, n = 1;
    const long long l = Kgv(b, d);
    switch (t.rechnung) {
    case plus:
        z = l * a / b + l * c / d;
        n = l;
        break;
    case minus:
        z = l * a / b - l * c / d;
        n = l;
        break;
    case mal:
        z = a * c;
        n = b * d;
        break;
    case geteilt:
        z = a * d;
        n = b * c;
        break;
    }

    frage.fragetext1 = BruchText(a, b);
    if (!t.rueckwaerts) {
        frage.fragetext2 = BruchText(c, d);
        frage.antwtext1 = GekuerzterBruch(z, n);
        // Ein ganzzahliges Ergebnis darf auch ohne Nenner stehen.
        frage.antwtext2 = BruchOderZahl(z, n);
    } else {
        // Summe und Differenz stehen über dem Hauptnenner, wie sie beim Rechnen entstehen.
        frage.fragetext2 = gekuerzt ? BruchText(z, n) : GekuerzterBruch(z, n);
        frage.antwtext1 = GekuerzterBruch(c, d);
    }
    frage.ausgabetext = frage.antwtext1;
    frage.wegzahlen = {static_cast<int>(a), static_cast<int>(b), static_cast<int>(c),
                       static_cast<int>(d)};
}

void ErzeugeGemischteZahl(TFrage& frage, TFrageTyp typ, Zufall& zufall) {
    const long long a = zufall.Von(2, 11); // ganzer Teil
    const long long b = zufall.Von(2, 8);
    long long c = zufall.Von(2, 10);
    while (b >= c) c = zufall.Von(2, 10); // echter Bruchteil
    const long long zaehler = a * c + b;
    const long long g = Ggt(zaehler, c);
    frage.wegzahlen = {static_cast<int>(a), static_cast<int>(b), static_cast<int>(c)};
    if (typ == ft_gembruchv) {
        frage.fragetext1 = std::to_string(a);
        frage.fragetext2 = GekuerzterBruch(b, c);
        frage.antwtext1 = std::to_string(zaehler / g);
        frage.antwtext2 = std::to_string(c / g);
        frage.ausgabetext = GekuerzterBruch(zaehler, c);
    } else {
        frage.fragetext1 = GekuerzterBruch(zaehler, c);
        frage.fragetext2 = std::to_string(c / g);
        frage.antwtext1 = std::to_string(a);
        frage.antwtext2 = std::to_string(b / g);
        frage.ausgabetext = frage.antwtext1 + "; " + frage.antwtext2;
    }
}

} // namespace

void ErzeugeBruch(TFrage& frage, TFrageTyp typ, Zufall& zufall) {
    if (typ >= ft_gembruchv)
        ErzeugeGemischteZahl(frage, typ, zufall);
    else
        ErzeugeBruchrechnung(frage, typ, zufall);
}
