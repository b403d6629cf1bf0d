// Die Gewichte, mit denen der Jahrgangsbetrieb schwache Typen bevorzugt: aus dem
// geladenen Journal, jüngere Blätter zählen mehr; dazu das Vorkommen je Typ und der
// Verlauf nach jedem Satz.
#pragma once

#include <array>
#include <cstddef>
#include <vector>

#include "daten/ergebnissatz.h"
#include "fragen/erzeugen.h"
#include "fragen/lehrplan.h"

// Die Gewichte: Summe über die Sätze von e^(-(n-j)/10) * erfolg[t]; nicht endliche Anteile zählen
// 0.
TGewichte BerechneGewichte(const TJournal& liste);

// Dasselbe nach den ersten k Sätzen (k <= Anzahl): die Gewichte, die ein Journal aus genau
// diesen Sätzen hätte.
TGewichte BerechneGewichte(const TJournal& liste, std::size_t k);

// Das Gegenstück für das Vorkommen: Summe von e^(-(k-j)/10) über die ersten k Sätze, in denen
// der Typ vorkam. Gewicht durch Vorkommen ist der gewichtete Anteil ganz richtiger Fragen
// (0 bis 1): "wie gut geht der Typ in letzter Zeit", unabhängig davon, wie oft er drankam.
TGewichte BerechneVorkommen(const TJournal& liste, std::size_t k);

// Gewicht und Vorkommen einer Menge von Typen (etwa eines Themas) nach jedem Satz.
struct TVerlaufspunkt {
    double gewicht = 0;   // Summe von BerechneGewichte(liste, k)[t] über die Typen, aufsteigend
    double vorkommen = 0; // ebenso mit BerechneVorkommen
    // Der gewichtete Anteil 0..1; -1, solange keiner der Typen vorkam.
    double Anteil() const { return vorkommen > 0 ? gewicht / vorkommen : -1; }
};

// Punkt k - 1 gilt nach dem Satz k (k = 1..Anzahl); dieselben Zahlen wie die beiden
// Routinen oben für jedes k, ohne sie für jedes k neu über alle Typen zu rechnen.
std::vector<TVerlaufspunkt> GewichtsVerlauf(const TJournal& liste,
                                            const std::array<bool, AnzahlTypen>& typen);
