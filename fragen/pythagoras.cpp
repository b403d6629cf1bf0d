// Rechtwinklige Dreiecke (Typen 74 bis 78): zwei Seiten gegeben, die dritte gefragt.
// Gezogen werden nur Katheten mit ganzer Hypotenuse; die Texte halten reine Zahlen,
// weil das Layout sie an die Seiten der Figur schreibt.
#include <cmath>
#include <string>

#include "fragen/familien.h"
#include "fragen/zahltext.h"

namespace {

// Zieht die Katheten a und b in 1..grenze, bis die Hypotenuse ganz ist. Mit Katheten
// bis 24 kommt keine andere Wurzel näher als 0,01 an eine ganze Zahl heran.
void ZieheKatheten(Zufall& zufall, int grenze, long long& a, long long& b, long long& c) {
    long double s;
    for (;;) {
        a = zufall.Von(1, grenze);
        b = zufall.Von(1, grenze);
        s = std::sqrt(static_cast<long double>(a * a + b * b));
        if (s - std::trunc(s) < 0.01L) break;
    }
    c = std::llround(s);
}

std::string Geteilt(long long zahl, int teiler) {
    return DezimalText(static_cast<double>(zahl) / teiler);
}

} // namespace

void ErzeugePythagoras(TFrage& frage, TFrageTyp typ, Zufall& zufall) {
    long long a, b, c;
    ZieheKatheten(zufall, typ == ft_pythagor2 ? 24 : typ == ft_pythagor5 ? 15 : 20, a, b, c);

    if (typ == ft_pythagor5) {
        // Abstand zweier Punkte: nur ganze Koordinaten, also kein Maßstab.
        frage.fragetext1 = std::to_string(a);
        frage.fragetext2 = std::to_string(b);
        frage.antwtext1 = std::to_string(c);
        frage.ausgabetext = frage.antwtext1;
        frage.wegzahlen = {static_cast<int>(a), static_cast<int>(b), static_cast<int>(c), 1};
        return;
    }

    // Dasselbe Dreieck erscheint auch als 0,3 / 0,4 / 0,5.
    const int k = zufall.Random(2) == 0 ? 1 : 10;
    frage.fragetext1 = Geteilt(a, k);
    switch (typ) {
    case ft_pythagor2:
        frage.fragetext2 = Geteilt(c, k);
        frage.antwtext1 = Geteilt(b, k);
        break;
    case ft_pythagor4: {
        // Die zweite Seite steht unter der Wurzel: gespeichert wird ihr Quadrat.
        const double seite = static_cast<double>(b) / k;
        frage.fragetext2 = DezimalText(seite * seite);
        frage.antwtext1 = Geteilt(c, k);
        break;
    }
    default:
        frage.fragetext2 = Geteilt(b, k);
        frage.antwtext1 = Geteilt(c, k);
        break;
    }
    frage.ausgabetext = frage.antwtext1;
    frage.wegzahlen = {static_cast<int>(a), static_cast<int>(b), static_cast<int>(c), k};
}
