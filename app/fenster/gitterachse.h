// Eine Richtung eines selbst gemalten Gitters: die Größen der Zellen, wie viele vorn fest
// stehen und die erste sichtbare bewegliche. Das Gitter des Blatts (Zeilen zeilenweise,
// Spalten pixelweise geblättert) und die Ergebnistabelle (beides zellweise) rechnen damit
// Lage, Treffer und Bildlauf. Ohne Qt.
#pragma once

#include <utility>
#include <vector>

struct TGitterachse {
    static constexpr int Linie = 1; // Breite der Gitterlinien

    std::vector<int> groessen;
    int fest = 1;
    int erste = 1;

    int Anzahl() const { return static_cast<int>(groessen.size()); }
    // Alle Zellen mit ihren Linien, ohne Bildlauf.
    int Summe() const;
    // Die größte erste Zelle, bei der die letzten Zellen die Fläche noch füllen.
    int Letzte(int flaeche) const;
    // Anfang der Zelle auf der Fläche; -1, wenn sie weggeblättert ist oder es sie nicht gibt.
    int Anfang(int i) const;
    // Die Zelle, in der pos liegt (samt ihrer Linie); -1 außerhalb.
    int Bei(int pos) const;
    // Die Zellen, die auf einer Fläche dieser Größe zu sehen sind, mit ihrem Anfang: erst die
    // festen, dann ab der ersten beweglichen.
    std::vector<std::pair<int, int>> Sichtbare(int flaeche) const;
};
