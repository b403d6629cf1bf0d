// Zweistufige Wahrscheinlichkeitsbäume (Typen 97 bis 101): drei Prozentwerte an Ästen
// oder Blättern gegeben, zwei gefragt. Die Blätter sind von oben nach unten 1 bis 4
// numeriert, 1 und 2 unter A; gefragt wird immer zuletzt der Ast von nicht-A zu Blatt 4.
#include <string>

#include "fragen/familien.h"
#include "fragen/zahltext.h"

void ErzeugeBaum(TFrage& frage, TFrageTyp typ, Zufall& zufall) {
    int p, q, s;
    switch (typ) {
    case ft_wbaum4:
        p = zufall.Stufe(10, 45, 5);
        do q = zufall.Stufe(10, 50, 10);
        while (p + q >= 70);
        // Blatt 3 = 100 - p - q - s muss echt positiv bleiben.
        do s = zufall.Stufe(5, 80, 5);
        while (s >= 100 - p - q);
        break;
    case ft_wbaum5:
        p = zufall.Stufe(20, 40, 10);
        do q = zufall.Stufe(10, 50, 10);
        while (p + q >= 70);
        do s = zufall.Stufe(10, 80, 10);
        while (s >= 100 - p - q);
        break;
    default:
        p = zufall.Stufe(20, 80, 10);
        q = zufall.Stufe(10, 80, 10);
        // Blatt 4 ist kleiner als P(nicht A), sonst wäre Blatt 3 nicht positiv.
        do s = zufall.Stufe(10, 80, 10);
        while (s >= 100 - p);
        break;
    }

    // Die Teilungen durch 100 gehen auf, weil die Faktoren Vielfache von 10 sind.
    switch (typ) {
    case ft_wbaum1:
        frage.fragetext1 = ProzentText(p);
        frage.fragetext2 = ProzentText(q);
        frage.fragetext3 = ProzentText(s);
        frage.antwtext1 = std::to_string(p * q / 100);
        frage.antwtext2 = ZweiDezimalKomma(s * 100.0 / (100 - p));
        break;
    case ft_wbaum2:
        frage.fragetext1 = ProzentText(p);
        frage.fragetext2 = ProzentText(q);
        frage.fragetext3 = ProzentText(s);
        frage.antwtext1 = std::to_string(p * (100 - q) / 100);
        frage.antwtext2 = ZweiDezimalKomma(100 - s * 100.0 / (100 - p));
        break;
    case ft_wbaum3:
        frage.fragetext1 = ProzentText(p * q / 100);
        frage.fragetext2 = ProzentText(q);
        frage.fragetext3 = ProzentText(s * (100 - p) / 100);
        frage.antwtext1 = std::to_string(p);
        frage.antwtext2 = std::to_string(s);
        break;
    case ft_wbaum4:
        frage.fragetext1 = ProzentText(p);
        frage.fragetext2 = ProzentText(q);
        frage.fragetext3 = ProzentText(s);
        frage.antwtext1 = std::to_string(p + q);
        frage.antwtext2 = ZweiDezimalKomma(s * 100.0 / (100 - p - q));
        break;
    default:
        frage.fragetext1 = ProzentText(p);
        frage.fragetext2 = ProzentText(q);
        frage.fragetext3 = ProzentText(100 - p - q - s);
        frage.antwtext1 = std::to_string(p + q);
        frage.antwtext2 = ZweiDezimalKomma(s * 100.0 / (100 - p - q));
        break;
    }
    frage.ausgabetext = frage.antwtext1 + "% | " + frage.antwtext2 + "%";
    frage.wegzahlen = {p, q, s};
}
