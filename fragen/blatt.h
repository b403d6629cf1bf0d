// Das Aufgabenblatt: Positionen 1..n, jede mit einer Frage, die sich von allen
// früheren des Blatts unterscheidet.
#pragma once

#include <array>

#include "fragen/erzeugen.h"
#include "fragen/frage.h"

// Index 0 bleibt frei, damit Frage i an Position i steht wie im Gitter.
using TFragen = std::array<TFrage, MaxFragen + 1>;

// Wahr, wenn (fragetext1, fragetext2) von q sich von allen Fragen 1..i-1 unterscheidet.
bool FrageIstNeu(const TFragen& fragen, const TFrage& q, int i);

constexpr int MaxVersuche = 100;

// Füllt die Positionen 1..anzahl; höchstens 100 Versuche je Position. Gibt die
// erste Position zurück, für die keine neue Frage kam, oder 0, wenn alles gelang.
int BaueBlatt(TFragen& fragen, int anzahl, TKontext& kontext);
