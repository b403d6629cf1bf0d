// Die Gewichte aus dem geladenen Journal: je Typ die Summe der Anteile ganz richtiger
// Fragen, jüngere Blätter zählen mehr; dazu das Vorkommen und der Verlauf nach jedem Satz.
#include "daten/gewichte.h"

#include <algorithm>
#include <cmath>

namespace {

// Der Faktor des Satzes j (1..k) unter k Sätzen: der jüngste zählt 1, zehn Blätter
// zurück e^-1. Alle Gewichte rechnen mit genau diesem Ausdruck.
double Zerfall(std::size_t k, std::size_t j) {
    return std::exp(-static_cast<double>(k - j) / 10.0);
}

// Was ein Eintrag zum Gewicht beiträgt. Nicht endliche Anteile kommen nur aus beschädigten
// Dateien; sie würden alle Gewichte unbrauchbar machen und zählen daher nicht.
double Erfolgswert(const TTypErfolg& e) {
    return std::isfinite(e.erfolg) ? e.erfolg : 0.0;
}
double Vorkommenswert(const TTypErfolg& e) {
    return e.vorhanden ? 1.0 : 0.0;
}

template <typename Wert> TGewichte Zerfallssumme(const TJournal& liste, std::size_t k, Wert wert) {
    TGewichte g{};
    k = std::min(k, liste.Anzahl());
    for (std::size_t j = 1; j <= k; ++j) {
        const double faktor = Zerfall(k, j);
        if (faktor == 0) continue; // sehr alte Sätze tragen genau nichts bei
        // Je Typ werden die Beiträge in derselben Reihenfolge addiert wie über alle
        // 202 Felder; die weggelassenen Anteile 0 änderten keine Summe: dieselben Zahlen.
        for (const TTypErfolg& e : liste.Typen(j - 1)) {
            const double w = wert(e);
            if (w != 0) g[e.typ] += faktor * w;
        }
    }
    return g;
}

} // namespace

TGewichte BerechneGewichte(const TJournal& liste) {
    return Zerfallssumme(liste, liste.Anzahl(), Erfolgswert);
}

TGewichte BerechneGewichte(const TJournal& liste, std::size_t k) {
    return Zerfallssumme(liste, k, Erfolgswert);
}

TGewichte BerechneVorkommen(const TJournal& liste, std::size_t k) {
    return Zerfallssumme(liste, k, Vorkommenswert);
}

std::vector<TVerlaufspunkt> GewichtsVerlauf(const TJournal& liste,
                                            const std::array<bool, AnzahlTypen>& typen) {
    const std::size_t n = liste.Anzahl();
    // Je Typ die Sätze (1-basiert), in denen er einen Eintrag hat, mit beiden Werten.
    struct Eintrag {
        std::size_t j;
        double erfolg, vorkommen;
    };
    std::vector<std::vector<Eintrag>> je(AnzahlTypen);
    for (std::size_t j = 1; j <= n; ++j)
        for (const TTypErfolg& e : liste.Typen(j - 1))
            if (typen[e.typ]) je[e.typ].push_back({j, Erfolgswert(e), Vorkommenswert(e)});
    // Die Faktoren einmal; Zerfall(k, j) hängt nur von k - j ab.
    std::vector<double> faktor(n);
    for (std::size_t d = 0; d < n; ++d) faktor[d] = Zerfall(d, 0);

    std::vector<TVerlaufspunkt> verlauf(n);
    std::vector<double> gewicht(n), vorkommen(n);
    for (int t = 0; t < AnzahlTypen; ++t) {
        if (!typen[t] || je[t].empty()) continue;
        // Das Gewicht des Typs nach jedem Satz k, in der Reihenfolge der Sätze aufaddiert wie
        // in BerechneGewichte(liste, k); erst danach kommt es zur Summe über die Typen.
        for (std::size_t k = je[t].front().j; k <= n; ++k) {
            double g = 0, v = 0;
            for (const Eintrag& e : je[t]) {
                if (e.j > k) break;
                const double f = faktor[k - e.j];
                if (f == 0) continue;
                if (e.erfolg != 0) g += f * e.erfolg;
                if (e.vorkommen != 0) v += f * e.vorkommen;
            }
            verlauf[k - 1].gewicht += g;
            verlauf[k - 1].vorkommen += v;
        }
    }
    return verlauf;
}
