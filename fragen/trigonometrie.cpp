// Trigonometrie im rechtwinkligen Dreieck (Typen 154 bis 165): zwei Seiten sind
// angeschrieben, gefragt ist Sinus, Kosinus oder Tangens eines Winkels als Bruch.
// Bei den Tripeltypen fehlt die dritte Seite und muss mit Pythagoras her.
#include <string>

#include "fragen/familien.h"
#include "fragen/zahltext.h"

namespace {

// Welche Größe im Bruch p/q steht: die beiden angeschriebenen Seiten oder die
// verborgene dritte.
enum Seite { text1, text2, dritte };

struct Trigtyp {
    bool tripel;
    int kMax; // k in 1..kMax
    // Paartypen: Vielfache von k für r = 0 und r = 1, je (fragetext1, fragetext2).
    int paar[2][2];
    // Tripeltypen: das feste Tripel 5-12-13 und die Vielfachen von k aus 3-4-5,
    // je (fragetext1, fragetext2, verborgene Seite).
    int fest[3];
    int vielfach[3];
    Seite zaehler, nenner;
};

const Trigtyp trigtypen[12] = {
    /* 154 */ {false, 4, {{2, 3}, {2, 4}}, {}, {}, text1, text2},
    /* 155 */ {true, 3, {}, {13, 5, 12}, {5, 3, 4}, dritte, text1},
    /* 156 */ {false, 4, {{2, 3}, {2, 4}}, {}, {}, text1, text2},
    /* 157 */ {true, 3, {}, {13, 12, 5}, {5, 4, 3}, dritte, text1},
    /* 158 */ {false, 3, {{2, 3}, {3, 4}}, {}, {}, text1, text2},
    /* 159 */ {true, 3, {}, {13, 5, 12}, {5, 3, 4}, text2, dritte},
    /* 160 */ {false, 3, {{3, 5}, {2, 4}}, {}, {}, text1, text2},
    /* 161 */ {true, 3, {}, {13, 5, 12}, {5, 3, 4}, dritte, text1},
    /* 162 */ {true, 3, {}, {5, 13, 12}, {3, 5, 4}, dritte, text2},
    /* 163 */ {true, 3, {}, {12, 5, 13}, {4, 3, 5}, text2, dritte},
    /* 164 */ {false, 3, {{3, 4}, {2, 3}}, {}, {}, text2, text1},
    /* 165 */ {true, 3, {}, {12, 13, 5}, {4, 5, 3}, dritte, text1},
};

} // namespace

void ErzeugeTrigonometrie(TFrage& frage, TFrageTyp typ, Zufall& zufall) {
    const Trigtyp& t = trigtypen[typ - ft_trigon1];
    const int k = zufall.Von(1, t.kMax);
    int laenge[3]; // fragetext1, fragetext2, verborgene Seite
    if (t.tripel) {
        // In einem von vier Fällen das feste Tripel, damit nicht nur 3-4-5 vorkommt.
        const bool fest = zufall.Random(4) == 3;
        for (int i = 0; i < 3; ++i) laenge[i] = fest ? t.fest[i] : t.vielfach[i] * k;
    } else {
        // Die dritte Seite wird nicht gezeigt und nicht gebraucht.
        const int r = zufall.Random(2);
        laenge[0] = t.paar[r][0] * k;
        laenge[1] = t.paar[r][1] * k;
        laenge[2] = 0;
    }
    const int p = laenge[t.zaehler];
    const int q = laenge[t.nenner];

    frage.fragetext1 = std::to_string(laenge[0]);
    frage.fragetext2 = std::to_string(laenge[1]);
    frage.antwtext1 = BruchText(p, q);
    frage.antwtext2 = GekuerzterBruch(p, q);
    frage.ausgabetext = frage.antwtext2;
    frage.wegzahlen = {laenge[0], laenge[1], laenge[2]};
}
