// Das Aufgabenblatt: jede Position bekommt eine Frage, die es auf dem Blatt
// noch nicht gibt; nach 100 Versuchen gibt der Bau auf.
#include "fragen/blatt.h"

bool FrageIstNeu(const TFragen& fragen, const TFrage& q, int i) {
    for (int j = 1; j < i; ++j)
        if (fragen[j].fragetext1 == q.fragetext1 && fragen[j].fragetext2 == q.fragetext2)
            return false;
    return true;
}

int BaueBlatt(TFragen& fragen, int anzahl, TKontext& kontext) {
    for (int i = 1; i <= anzahl && i <= MaxFragen; ++i) {
        bool neu = false;
        for (int versuch = 0; versuch < MaxVersuche && !neu; ++versuch) {
            ErzeugeFrage(fragen[i], kontext);
            neu = FrageIstNeu(fragen, fragen[i], i);
        }
        if (!neu) return i;
    }
    return 0;
}
