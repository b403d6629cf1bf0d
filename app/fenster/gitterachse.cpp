// Eine Richtung eines selbst gemalten Gitters.
#include "app/fenster/gitterachse.h"

#include <algorithm>

int TGitterachse::Summe() const {
    int summe = 0;
    for (int g : groessen) summe += g + Linie;
    return summe;
}

int TGitterachse::Letzte(int flaeche) const {
    const int n = Anzahl();
    int frei = flaeche;
    for (int i = 0; i < fest && i < n; ++i) frei -= groessen[i] + Linie;
    // Starting at n - 1 keeps the last cell reachable even when it alone is larger than frei. With
    // sizes 20, 30, 30, 30, fest 1 and flaeche 90, frei is 69; two cells take 62, a third would
    // make 93, so the result is 2.
    int summe = 0, letzte = n - 1;
    for (int i = n - 1; i >= fest; --i) {
        summe += groessen[i] + Linie;
        if (summe > frei) break;
        letzte = i;
    }
    return std::max(fest, letzte);
}

int TGitterachse::Anfang(int i) const {
    if (i < 0 || i >= Anzahl()) return -1;
    if (i >= fest && i < erste) return -1;
    int pos = 0;
    for (int k = 0; k < std::min(i, fest); ++k) pos += groessen[k] + Linie;
    for (int k = erste; k < i; ++k) pos += groessen[k] + Linie;
    return pos;
}

int TGitterachse::Bei(int pos) const {
    // Sichtbare lists cells that start before its limit, so pos + 1 is needed to include one
    // starting exactly at pos.
    for (const auto& [i, anfang] : Sichtbare(pos + 1))
        if (pos >= anfang && pos < anfang + groessen[i] + Linie) return i;
    return -1;
}

std::vector<std::pair<int, int>> TGitterachse::Sichtbare(int flaeche) const {
    std::vector<std::pair<int, int>> liste; // Index, Anfang
    int pos = 0;
    const int n = Anzahl();
    auto dazu = [&](int i) {
        liste.emplace_back(i, pos);
        pos += groessen[i] + Linie;
    };
    for (int i = 0; i < std::min(fest, n) && pos < flaeche; ++i) dazu(i);
    // Needs erste >= fest, otherwise fixed cells are listed twice. The last cell listed may extend
    // past flaeche.
    for (int i = erste; i < n && pos < flaeche; ++i) dazu(i);
    return liste;
}
