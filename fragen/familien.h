// Die Quellen der Fragefamilien. Jede setzt fragetyp und punkte, dann die übrigen
// Felder ihres Typs, zieht ihre Zahlen in fester Reihenfolge und schreibt die Texte.
#pragma once

#include "fragen/frage.h"
#include "fragen/zufall.h"

using Familienquelle = void (*)(TFrage& frage, TFrageTyp typ, Zufall& zufall);

void ErzeugeGrundrechnen(TFrage&, TFrageTyp, Zufall&);     // 0..31
void ErzeugeBruch(TFrage&, TFrageTyp, Zufall&);            // 32..41
void ErzeugeGanzzahl(TFrage&, TFrageTyp, Zufall&);         // 42..57
void ErzeugeProzent(TFrage&, TFrageTyp, Zufall&);          // 58..61
void ErzeugeGerade(TFrage&, TFrageTyp, Zufall&);           // 62..63
void ErzeugeProdukt(TFrage&, TFrageTyp, Zufall&);          // 64..73
void ErzeugePythagoras(TFrage&, TFrageTyp, Zufall&);       // 74..78
void ErzeugeGleichungssystem(TFrage&, TFrageTyp, Zufall&); // 79..82
void ErzeugeVerhaeltnis(TFrage&, TFrageTyp, Zufall&);      // 83..86
void ErzeugeStrahlensatz(TFrage&, TFrageTyp, Zufall&);     // 87..96
void ErzeugeBaum(TFrage&, TFrageTyp, Zufall&);             // 97..101
void ErzeugeVierfelder(TFrage&, TFrageTyp, Zufall&);       // 102..105
void ErzeugeWurzel(TFrage&, TFrageTyp, Zufall&);           // 106..126
void ErzeugePotenz(TFrage&, TFrageTyp, Zufall&);           // 127..141
void ErzeugePotenzfunktion(TFrage&, TFrageTyp, Zufall&);   // 142..153
void ErzeugeTrigonometrie(TFrage&, TFrageTyp, Zufall&);    // 154..165
void ErzeugeSinusfunktion(TFrage&, TFrageTyp, Zufall&);    // 166..171
void ErzeugeExpfunktion(TFrage&, TFrageTyp, Zufall&);      // 172..175
void ErzeugeAequivalenz(TFrage&, TFrageTyp, Zufall&);      // 176..180
void ErzeugeVieta(TFrage&, TFrageTyp, Zufall&);            // 181..183
void ErzeugeAbleitung(TFrage&, TFrageTyp, Zufall&);        // 184..195
void ErzeugeIntegral(TFrage&, TFrageTyp, Zufall&);         // 196..200

// Für Familien, die noch fehlen: die Frage bleibt auf den Anfangswerten mit
// "Unbekannter Fragetyp", wie bei einem Typ außerhalb des Katalogs.
void ErzeugeUnbekannt(TFrage& frage);
