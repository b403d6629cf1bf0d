// Geradengleichungen (Typen 62 und 63): die Gerade durch zwei Punkte aufstellen
// und umgekehrt fehlende Koordinaten zweier Punkte auf einer gegebenen Geraden
// finden. Zwei Antwortfelder in der zweiten Zeile.
#include <string>

#include "fragen/familien.h"
#include "fragen/zahltext.h"

namespace {

// Steigung und Achsenabschnitt der Geraden durch P(a|b) und Q(c|d) als
// Bruchterme, über dem gemeinsamen Nenner c - a.
std::string Steigungsterm(long long a, long long b, long long c, long long d) {
    return VorzeichenBruch(d - b, c - a, false);
}
std::string Abschnittsterm(long long a, long long b, long long c, long long d) {
    return VorzeichenBruch((c - a) * b - (d - b) * a, c - a, true);
}

void ErzeugeGeradeVorwaerts(TFrage& frage, Zufall& zufall) {
    const long long a = zufall.Von(0, 4);
    const long long b = zufall.Von(0, 5);
    long long c = zufall.Von(0, 4);
    while (c == a) c = zufall.Von(0, 4); // keine senkrechte Gerade
    const long long d = zufall.Von(0, 5);
    frage.wegzahlen = {static_cast<int>(a), static_cast<int>(b), static_cast<int>(c),
                       static_cast<int>(d)};
    frage.fragetext1 = "Die Gleichung von PQ mit P(" + std::to_string(a) + "|" + std::to_string(b) +
                       ") und Q(" + std::to_string(c) + "|" + std::to_string(d) + ") lautet:  y = ";
    frage.fragetext2 = " · x + ";
    frage.fragetext3 = "";
    // Eingegeben wird dezimal; die genaue Gerade steht in der Lösung.
    const double m = static_cast<double>(d - b) / static_cast<double>(c - a);
    frage.antwtext1 = ZweiDezimalKomma(m);
    frage.antwtext2 = ZweiDezimalKomma(static_cast<double>(b) - static_cast<double>((d - b) * a) /
                                                                    static_cast<double>(c - a));
    frage.ausgabetext = "y = " + Steigungsterm(a, b, c, d) + "·x " + Abschnittsterm(a, b, c, d);
}

void ErzeugeGeradeRueckwaerts(TFrage& frage, Zufall& zufall) {
    const long long a = zufall.Von(0, 4);
    const long long b = zufall.Von(0, 6);
    long long c = zufall.Von(0, 5);
    while (c == a) c = zufall.Von(0, 5);
    long long d = zufall.Von(0, 6);
    while (d == b) d = zufall.Von(0, 6); // Q soll sich in beiden Koordinaten von P unterscheiden
    frage.wegzahlen = {static_cast<int>(a), static_cast<int>(b), static_cast<int>(c),
                       static_cast<int>(d)};
    frage.fragetext1 = "Auf einer Geraden mit y = " + Steigungsterm(a, b, c, d) + " · x " +
                       Abschnittsterm(a, b, c, d) + " liegen die Punkte:  P(" + std::to_string(a) +
                       "|";
    frage.fragetext2 = "), Q(";
    frage.fragetext3 = "|" + std::to_string(d) + ")";
    frage.antwtext1 = std::to_string(b);
    frage.antwtext2 = std::to_string(c);
    frage.ausgabetext = "P(" + std::to_string(a) + "|" + std::to_string(b) + "), Q(" +
                        std::to_string(c) + "|" + std::to_string(d) + ")";
}

} // namespace

void ErzeugeGerade(TFrage& frage, TFrageTyp typ, Zufall& zufall) {
    if (typ == ft_gerade1v)
        ErzeugeGeradeVorwaerts(frage, zufall);
    else
        ErzeugeGeradeRueckwaerts(frage, zufall);
}
