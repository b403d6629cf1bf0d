// Vierfeldertafeln (Typen 102 bis 105): Zeilen A, B und Spalten C, D mit Summen, alles
// in Prozent. 102 und 103 fragen zwei Felder der Tafel, 104 und 105 zwei Anzahlen
// zu einer Geschichte; zu allen gibt es Nachlernmaterial.
#include <string>

#include "fragen/familien.h"

namespace {

int Stufe(Zufall& zufall, int von, int bis, int schritt) {
    return zufall.Random((bis - von) / schritt + 1) * schritt + von;
}

std::string Prozent(int n) {
    return std::to_string(n) + "%";
}

} // namespace

void ErzeugeVierfelder(TFrage& frage, TFrageTyp typ, Zufall& zufall) {
    int p, q, s;
    switch (typ) {
    case ft_vierfelder1:
        // Gegeben A∩C = p, Zeile A = q, B∩D = s; die Bedingungen halten jedes Feld positiv.
        p = Stufe(zufall, 5, 40, 5);
        do q = Stufe(zufall, 5, 50, 5);
        while (q <= p);
        do s = Stufe(zufall, 5, 70, 5);
        while (s >= 100 - q);
        frage.fragetext1 = Prozent(p);
        frage.fragetext2 = Prozent(q);
        frage.fragetext3 = Prozent(s);
        frage.antwtext1 = std::to_string(q - p);           // A∩D
        frage.antwtext2 = std::to_string(p - q - s + 100); // Spalte C
        frage.ausgabetext = frage.antwtext1 + "% | " + frage.antwtext2 + "%";
        break;
    case ft_vierfelder2:
        // Gegeben B∩C = p, B∩D = q, Spalte D = s; nur s wird neu gezogen.
        p = Stufe(zufall, 5, 40, 5);
        q = Stufe(zufall, 5, 40, 5);
        do s = Stufe(zufall, 5, 80, 5);
        while (s <= q || p >= 100 - s);
        frage.fragetext1 = Prozent(p);
        frage.fragetext2 = Prozent(q);
        frage.fragetext3 = Prozent(s);
        frage.antwtext1 = std::to_string(100 - p - s); // A∩C
        frage.antwtext2 = std::to_string(100 - p - q); // Zeile A
        frage.ausgabetext = frage.antwtext1 + "% | " + frage.antwtext2 + "%";
        break;
    default: {
        p = Stufe(zufall, 10, 40, 10);
        q = Stufe(zufall, 10, 40, 10);
        do s = Stufe(zufall, 10, 80, 10);
        while (!(s > q && p < 100 - s));
        const int n = Stufe(zufall, 500, 1500, 500);
        frage.fragetext1 = Prozent(s);
        frage.fragetext2 = Prozent(p);
        frage.fragetext3 = Prozent(q);
        frage.fragetext4 = std::to_string(n);
        // Vielfache von 10 und eine Gesamtzahl aus Fünfhundertern: die Anzahlen gehen auf.
        const long long innen = static_cast<long long>(q) * s * n / 10000;
        const long long aussen = static_cast<long long>(100 - s) * (100 - p) * n / 10000;
        // 104: geimpft und jung, dann weder noch; 105: männlich ohne Brille, dann weiblich ohne.
        const bool schafe = typ == ft_vierfelder3;
        frage.antwtext1 = std::to_string(schafe ? innen : aussen);
        frage.antwtext2 = std::to_string(schafe ? aussen : innen);
        frage.ausgabetext = frage.antwtext1 + " | " + frage.antwtext2;
        break;
    }
    }
}
