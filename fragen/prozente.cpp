// Prozentrechnung (Typen 58 bis 60) und Dreisatz (61): kurze Sätze mit einer
// Einheit oder Ware, das Antwortfeld steht mitten im Satz.
#include <array>
#include <string>

#include "fragen/familien.h"
#include "fragen/text.h"
#include "fragen/zahltext.h"

namespace {

// In den Mustern: {p} Prozentsatz, {g} Grundwert, {w} Prozentwert, {u} Einheit.
struct Prozenttyp {
    const char* text1;
    const char* text2;
    const char* antwort;
};

const std::array<Prozenttyp, 3> prozenttypen = {{
    {"{p} Prozent von {g} {u} sind ", " {u}. ", "{w}"},
    {"", " Prozent von {g} {u} sind {w} {u}. ", "{p}"},
    {"{w} {u} von {g} {u} sind ", " Prozent.", "{p}"},
}};

void ErzeugeProzentsatz(TFrage& frage, TFrageTyp typ, Zufall& zufall) {
    const Prozenttyp& t = prozenttypen[typ - ft_proz1v];
    const long long p = zufall.Von(2, 7);
    const long long g = zufall.Random(12) * 100 + 200; // volle Hunderter: w bleibt ganz
    const std::string einheit = ZufallsEinheit(zufall);
    const long long w = p * g / 100;
    frage.wegzahlen = {static_cast<int>(p), static_cast<int>(g)};
    const Platzhalter werte[] = {{"p", p}, {"g", g}, {"w", w}, {"u", einheit}};
    frage.fragetext1 = Fuelle(t.text1, werte);
    frage.fragetext2 = Fuelle(t.text2, werte);
    frage.antwtext1 = Fuelle(t.antwort, werte);
    frage.ausgabetext = frage.antwtext1;
}

void ErzeugeDreisatz(TFrage& frage, Zufall& zufall) {
    const int a = zufall.Von(2, 6);
    int b = zufall.Von(2, 7);
    while (b == a) b = zufall.Von(2, 7); // sonst kostet eine Einheit genau einen Euro
    int c = zufall.Von(2, 6);
    while (c == a) c = zufall.Von(2, 6); // sonst steht der Preis schon da
    const std::string ware = ZufallsWare(zufall);
    frage.wegzahlen = {a, b, c};
    frage.fragetext1 = std::to_string(a) + " " + ware + " kosten " + std::to_string(b) + " Euro. " +
                       std::to_string(c) + " " + ware + " kosten ";
    frage.fragetext2 = " Euro.";
    // Geldbeträge immer mit zwei Nachkommastellen, auch wenn sie aufgehen.
    frage.antwtext1 = ZweiDezimalKomma(static_cast<double>(c) * b / a);
    frage.ausgabetext = frage.antwtext1;
}

} // namespace

void ErzeugeProzent(TFrage& frage, TFrageTyp typ, Zufall& zufall) {
    if (typ == ft_dreisatz1)
        ErzeugeDreisatz(frage, zufall);
    else
        ErzeugeProzentsatz(frage, typ, zufall);
}
