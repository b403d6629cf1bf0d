// Potenzrechnung (Typen 127 bis 141): Potenzgesetze bei gleicher Basis,
// Zehnerpotenzen und halbzahlige Exponenten. Gefragt ist immer ein Exponent
// oder der Wert einer Zehnerpotenz.
#include <cmath>
#include <cstdio>
#include <string>

#include "fragen/familien.h"
#include "fragen/typtabelle.h"
#include "fragen/zahltext.h"

namespace {

std::string Ganz(long long n) {
    return std::to_string(n);
}

// 10^e in einfacher Genauigkeit, als Festkommatext: zwei Stellen für negative e
// (0.01, 0.10), sonst keine (1 bis 1000000). Die Rundung auf zwei Stellen macht
// aus dem ungenauen 0.1f wieder 0.10.
std::string ZehnerpotenzText(int e) {
    const float wert = static_cast<float>(std::pow(10.0, e));
    return FestText(wert, e < 0 ? 2 : 0);
}

// Potenzgesetze bei gleicher Basis (127..134): b^m · b^n und b^m : b^n, vorwärts
// nach dem Ergebnisexponenten, rückwärts nach dem fehlenden Exponenten gefragt.
void GleicheBasis(TFrage& frage, TFrageTyp typ, Zufall& zufall) {
    // 129, 130, 133, 134 üben negative Exponenten.
    const bool negativ =
        typ == ft_potenz2v || typ == ft_potenz2r || typ == ft_potenz4v || typ == ft_potenz4r;
    const int von = negativ ? -10 : 0, bis = negativ ? 9 : 19;
    long long b = zufall.Von(2, 11);
    long long m = zufall.Von(von, bis);
    long long n = zufall.Von(von, bis);
    frage.wegzahlen = {static_cast<int>(b), static_cast<int>(m), static_cast<int>(n)};
    frage.fragetext1 = Ganz(b);
    frage.fragetext2 = Ganz(m);
    frage.fragetext3 = Ganz(n);
    long long exponent;
    switch (typ) {
    case ft_potenz1v:
    case ft_potenz2v:
        exponent = m + n;
        break; // b^m · b^n = b^?
    case ft_potenz1r:
    case ft_potenz2r:
        exponent = n - m;
        break; // b^m · b^? = b^n
    default:
        exponent = m - n;
        break; // b^m : b^n = b^? und b^m : b^? = b^n
    }
    frage.antwtext1 = Ganz(exponent);
    frage.ausgabetext = frage.antwtext1;
}

// Zehnerpotenzen (135..138): Wert einer Zehnerpotenz und Exponent zu einem Wert,
// zu 1/10^n und zu 0,0...01.
void Zehnerpotenz(TFrage& frage, TFrageTyp typ, Zufall& zufall) {
    switch (typ) {
    case ft_potenz5v: {
        int e = zufall.Von(-2, 6);
        frage.wegzahlen = {e};
        frage.fragetext1 = Ganz(e);
        frage.antwtext1 = ZehnerpotenzText(e);
        frage.ausgabetext = frage.antwtext1;
        PunktZuKomma(frage.ausgabetext);
        return;
    }
    case ft_potenz5r: {
        int e = zufall.Von(-2, 6);
        frage.wegzahlen = {e};
        frage.fragetext1 = ZehnerpotenzText(e);
        PunktZuKomma(frage.fragetext1);
        frage.antwtext1 = Ganz(e);
        break;
    }
    case ft_potenz6: {
        int n = zufall.Von(1, 6);
        frage.wegzahlen = {n};
        long long z = 1;
        for (int i = 0; i < n; ++i) z *= 10;
        frage.fragetext1 = "1/" + Ganz(z);
        frage.antwtext1 = Ganz(-n);
        break;
    }
    default: { // ft_potenz7
        int n = zufall.Von(1, 6);
        frage.wegzahlen = {n};
        double v = 1.0;
        for (int i = 0; i < n; ++i) v *= 0.1;
        // Mit n Stellen gerundet ergibt das ungenaue Produkt genau 0,0...01.
        frage.fragetext1 = FestText(v, n);
        PunktZuKomma(frage.fragetext1);
        frage.antwtext1 = Ganz(-n);
        break;
    }
    }
    frage.ausgabetext = frage.antwtext1;
}

// Halbzahlige Exponenten (139..141): x^n · √x und x^n : √x; die Wurzel ist x^0,5,
// die Antwort daher eine Dezimalzahl mit dem Systemtrenner.
void HalberExponent(TFrage& frage, TFrageTyp typ, Zufall& zufall) {
    int n = zufall.Von(1, 6);
    frage.wegzahlen = {n};
    frage.fragetext1 = Ganz(n);
    frage.antwtext1 = DezimalText(typ == ft_potenz9 ? n - 0.5 : n + 0.5);
    frage.ausgabetext = frage.antwtext1;
}

} // namespace

void ErzeugePotenz(TFrage& frage, TFrageTyp typ, Zufall& zufall) {
    switch (TypDaten(typ).variante) {
    case va_gleicheBasis:
        GleicheBasis(frage, typ, zufall);
        break;
    case va_zehnerpotenz:
        Zehnerpotenz(frage, typ, zufall);
        break;
    case va_halberExponent:
        HalberExponent(frage, typ, zufall);
        break;
    default:
        ErzeugeUnbekannt(frage);
        break;
    }
}
