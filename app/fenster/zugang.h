// Das Blatt für Screenreader: das gemalte Gitter bekommt eine Tabelle mit Zellen,
// deren Text die Frage als Sprechtext wiedergibt (fragen/sprechtext.h, Felder als "Lücke"),
// auch Lösung, Punkte und Status; jedes Antwortfeld nennt Frage und erwartete Form,
// und die Auswertung wird angesagt.
#pragma once

#include <QString>
#include <string>

#include "ablauf/zellansicht.h"
#include "ablauf/zustand.h"

class QLabel;
class TAntwortEdit;
class TDrawGrid;

// Meldet Qt, dass TDrawGrid eine eigene Tabellenschnittstelle hat (einmal genügt).
void ZugangEinrichten();

// Name, Beschreibung, Hinweis und Tooltip der beiden Felder von Frage i nach ihrem Typ.
void FelderBeschriften(TAntwortEdit* feld1, TAntwortEdit* feld2, const TFrage& frage, int i);

// Sagt das Ergebnis der Auswertung an (Summe und Punkte), einmal je Auswertung.
void AuswertungAnsagen(QLabel* summe, const TZustand& z, int punkte);

// Hört jede Ansage mit, zusätzlich zu Qt. Qt reicht Ereignisse nur weiter, solange ein
// Screenreader angemeldet ist; ohne Bildschirm ist das nie so, ein Test hört hier zu.
class QAccessibleEvent;
using Ansagenmithoerer = void (*)(QAccessibleEvent*);
void SetzeAnsagenmithoerer(Ansagenmithoerer mithoerer);

// Der Screenreader soll der aktuellen Zelle folgen.
void ZelleAlsFokusMelden(TDrawGrid* gitter, int spalte, int zeile);
