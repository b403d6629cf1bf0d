// Die Maße des Blatts im Gitter: Spaltenbreiten und Zeilenhöhen aus der Breite des Rahmens,
// den Textbreiten und der breitesten Frage. Das Fenster misst, hier wird gerechnet; das
// Werkzeug rechnet die Zeilenhöhen genauso.
#pragma once

#include "fragen/frage.h"

// Zeilenhöhen: Text plus Rand; eine Fragezeile hat platz.cy Textzeilen.
constexpr int KopfzeileRand = 6, FragezeileRand = 8;
inline int Kopfzeilenhoehe(int texthoehe) {
    return texthoehe + KopfzeileRand;
}
inline int Fragezeilenhoehe(int texthoehe, const TFrage& f) {
    return texthoehe * f.platz.cy + FragezeileRand;
}

// Die Spalten: Nummer, Frage, Antwort, Punkte, Ampel.
struct TBlattspalten {
    int breite[5] = {};
    // So breit müsste der Rahmen sein, damit alle Spalten zu sehen sind.
    int noetigeRahmenbreite = 0;
};

// Frage und Antwort teilen sich, was Nummer, Punkte, Ampel und die Reserve für Linien und
// Bildlaufleiste von rahmenbreite übrig lassen, drei zu eins; die Frage ist dabei wenigstens
// so breit wie die breiteste Frage (rechter Rand ihrer Zeichnung) und ihr Rand.
TBlattspalten BlattSpaltenbreiten(int rahmenbreite, int nummernbreite, int punktebreite,
                                  int breitesteFrage);
