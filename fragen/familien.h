// Die Quellen der Fragefamilien. Bevor eine Quelle läuft, hat der Rahmen fragetyp,
// punkte, platz.cy, einganzahl und loesfolge aus der Typtabelle gesetzt (und das
// Nachlernmaterial der Familie); die Quelle zieht ihre Zahlen in fester Reihenfolge
// und schreibt die Texte. Welche Typen zu welcher Familie gehören, sagt die
// Familienspalte der Typtabelle (fragen/typtabelle.h).
#pragma once

#include "fragen/frage.h"
#include "fragen/zufall.h"

using Familienquelle = void (*)(TFrage& frage, TFrageTyp typ, Zufall& zufall);

void ErzeugeGrundrechnen(TFrage&, TFrageTyp, Zufall&);
void ErzeugeBruch(TFrage&, TFrageTyp, Zufall&);
void ErzeugeGanzzahl(TFrage&, TFrageTyp, Zufall&);
void ErzeugeProzent(TFrage&, TFrageTyp, Zufall&);
void ErzeugeGerade(TFrage&, TFrageTyp, Zufall&);
void ErzeugeProdukt(TFrage&, TFrageTyp, Zufall&);
void ErzeugePythagoras(TFrage&, TFrageTyp, Zufall&);
void ErzeugeGleichungssystem(TFrage&, TFrageTyp, Zufall&);
void ErzeugeVerhaeltnis(TFrage&, TFrageTyp, Zufall&);
void ErzeugeStrahlensatz(TFrage&, TFrageTyp, Zufall&);
void ErzeugeBaum(TFrage&, TFrageTyp, Zufall&);
void ErzeugeVierfelder(TFrage&, TFrageTyp, Zufall&);
void ErzeugeWurzel(TFrage&, TFrageTyp, Zufall&);
void ErzeugePotenz(TFrage&, TFrageTyp, Zufall&);
void ErzeugePotenzfunktion(TFrage&, TFrageTyp, Zufall&);
void ErzeugeTrigonometrie(TFrage&, TFrageTyp, Zufall&);
void ErzeugeSinusfunktion(TFrage&, TFrageTyp, Zufall&);
void ErzeugeExpfunktion(TFrage&, TFrageTyp, Zufall&);
void ErzeugeAequivalenz(TFrage&, TFrageTyp, Zufall&);
void ErzeugeVieta(TFrage&, TFrageTyp, Zufall&);
void ErzeugeAbleitung(TFrage&, TFrageTyp, Zufall&);
void ErzeugeIntegral(TFrage&, TFrageTyp, Zufall&);

// Für einen Typ außerhalb des Katalogs: die Frage bleibt auf den Anfangswerten mit
// "Unbekannter Fragetyp".
void ErzeugeUnbekannt(TFrage& frage);
