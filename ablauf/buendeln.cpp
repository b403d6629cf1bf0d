// Bündel aufeinanderfolgender Blätter für Linien und Balken des Verlaufs.
#include "ablauf/buendeln.h"

#include <algorithm>

namespace {

// Das Bündel b von anzahl über n Blätter: [n * b / anzahl, n * (b + 1) / anzahl). So sind die
// Bündel höchstens ein Blatt verschieden groß, und das letzte endet genau beim letzten Blatt.
std::size_t Grenze(std::size_t n, std::size_t b, std::size_t anzahl) {
    return n * b / anzahl;
}

} // namespace

std::vector<std::size_t> BuendelAuswahl(std::span<const double> werte, std::size_t grenze) {
    const std::size_t n = werte.size();
    std::vector<std::size_t> auswahl;
    if (n <= grenze || grenze < 4) {
        // Mit weniger als vier Plätzen passt kein Bündel mit allen vier Blättern; dann lieber
        // alle als eine Linie, die Spitzen verschweigt.
        auswahl.resize(n);
        for (std::size_t j = 0; j < n; ++j) auswahl[j] = j;
        return auswahl;
    }
    const std::size_t anzahl = grenze / 4;
    auswahl.reserve(anzahl * 4);
    for (std::size_t b = 0; b < anzahl; ++b) {
        const std::size_t von = Grenze(n, b, anzahl), bis = Grenze(n, b + 1, anzahl);
        std::size_t kleinst = von, groesst = von;
        bool gefunden = false;
        for (std::size_t j = von; j < bis; ++j) {
            if (werte[j] < 0) continue;
            if (!gefunden || werte[j] < werte[kleinst]) kleinst = j;
            if (!gefunden || werte[j] > werte[groesst]) groesst = j;
            gefunden = true;
        }
        std::size_t vier[] = {von, kleinst, groesst, bis - 1};
        std::sort(std::begin(vier), std::end(vier));
        for (std::size_t j : vier)
            if (auswahl.empty() || auswahl.back() != j) auswahl.push_back(j);
    }
    return auswahl;
}

std::vector<TBalken> BalkenBuendeln(std::span<const std::int32_t> punkte, std::size_t grenze) {
    const std::size_t n = punkte.size();
    const std::size_t anzahl = std::min(n, std::max<std::size_t>(grenze, 1));
    std::vector<TBalken> balken;
    balken.reserve(anzahl);
    for (std::size_t b = 0; b < anzahl; ++b) {
        const std::size_t von = Grenze(n, b, anzahl), bis = Grenze(n, b + 1, anzahl);
        double summe = 0;
        for (std::size_t j = von; j < bis; ++j) summe += punkte[j];
        balken.push_back({von, bis - 1, summe / static_cast<double>(bis - von)});
    }
    return balken;
}
