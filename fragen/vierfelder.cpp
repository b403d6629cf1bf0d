// Vierfeldertafeln (Typen 102 bis 105): Zeilen A, B und Spalten C, D mit Summen, alles
// in Prozent. 102 und 103 fragen zwei Felder der Tafel, 104 und 105 zwei Anzahlen
// zu einer Geschichte; zu allen gibt es Nachlernmaterial.
#include <string>

#include "fragen/familien.h"
#include "fragen/zahltext.h"

void ErzeugeVierfelder(TFrage& frage, TFrageTyp typ, Zufall& zufall) {
    int p, q, s;
    switch (typ) {
    case ft_vierfelder1:
        // Gegeben A∩C = p, Zeile A = q, B∩D = s; die Bedingungen halten jedes Feld positiv.
        p = zufall.Stufe(5, 40, 5);
        do q = zufall.Stufe(5, 50, 5);
        while (q <= p);
        do s = zufall.Stufe(5, 70, 5);
        while (s >= 100 - q);
        frage.fragetext1 = ProzentText(p);
        frage.fragetext2 = ProzentText(q);
        frage.fragetext3 = ProzentText(s);
        frage.antwtext1 = std::to_string(q - p);           // A∩D
        frage.antwtext2 = std::to_string(p - q - s + 100); // Spalte C
        frage.ausgabetext = frage.antwtext1 + "% | " + frage.antwtext2 + "%";
        frage.wegzahlen = {p, q, s};
        break;
    case ft_vierfelder2:
        // Gegeben B∩C = p, B∩D = q, Spalte D = s; nur s wird neu gezogen.
        p = zufall.Stufe(5, 40, 5);
        q = zufall.Stufe(5, 40, 5);
        do s = zufall.Stufe(5, 80, 5);
        while (s <= q || p >= 100 - s);
        frage.fragetext1 = ProzentText(p);
        frage.fragetext2 = ProzentText(q);
        frage.fragetext3 = ProzentText(s);
        frage.antwtext1 = std::to_string(100 - p - s); // A∩C
        frage.antwtext2 = std::to_string(100 - p - q); // Zeile A
        frage.ausgabetext = frage.antwtext1 + "% | " + frage.antwtext2 + "%";
        frage.wegzahlen = {p, q, s};
        break;
    default: {
        p = zufall.Stufe(10, 40, 10);
        q = zufall.Stufe(10, 40, 10);
        do s = zufall.Stufe(10, 80, 10);
        while (!(s > q && p < 100 - s));
        const int n = zufall.Stufe(500, 1500, 500);
        frage.fragetext1 = ProzentText(s);
        frage.fragetext2 = ProzentText(p);
        frage.fragetext3 = ProzentText(q);
        frage.fragetext4 = std::to_string(n);
        // Vielfache von 10 und eine Gesamtzahl aus Fünfhundertern: die Anzahlen gehen auf.
        const long long innen = static_cast<long long>(q) * s * n / 10000;
        const long long aussen = static_cast<long long>(100 - s) * (100 - p) * n / 10000;
        // 104: geimpft und jung, dann weder noch; 105: männlich ohne Brille, dann weiblich ohne.
        const bool schafe = typ == ft_vierfelder3;
        frage.antwtext1 = std::to_string(schafe ? innen : aussen);
        frage.antwtext2 = std::to_string(schafe ? aussen : innen);
        frage.ausgabetext = frage.antwtext1 + " | " + frage.antwtext2;
        frage.wegzahlen = {p, q, s, n};
        break;
    }
    }
}
