// Lineare Gleichungssysteme (Typen 79 bis 82): zwei Gleichungen in x und y, rückwärts
// aus einer kleinen ganzen Lösung gebaut; zwei Felder, erst x, dann y.
#include <string>

#include "fragen/familien.h"

void ErzeugeGleichungssystem(TFrage& frage, TFrageTyp typ, Zufall& zufall) {
    const int x = zufall.Von(1, 5);
    const int y = zufall.Von(1, 5);
    const int m = zufall.Von(2, 5); // ab 2 ist die Lösung eindeutig
    frage.wegzahlen = {x, y, m};

    const std::string summe = "x + y = " + std::to_string(x + y);
    const std::string mx = std::to_string(m) + "x + y = " + std::to_string(m * x + y);
    const std::string my = "x + " + std::to_string(m) + "y = " + std::to_string(m * y + x);
    std::string system;
    switch (typ) {
    case ft_lingleich1:
        system = summe + " und " + mx;
        break;
    case ft_lingleich2:
        system = summe + " und " + my;
        break;
    case ft_lingleich3:
        system = mx + " und " + summe;
        break;
    default:
        system = my + " und " + summe;
        break;
    }
    frage.fragetext1 = system + "  genau dann, wenn  x = ";
    frage.fragetext2 = " und y = ";
    frage.fragetext3 = ".";
    frage.antwtext1 = std::to_string(x);
    frage.antwtext2 = std::to_string(y);
    frage.ausgabetext = "(" + frage.antwtext1 + "; " + frage.antwtext2 + ")";
}
