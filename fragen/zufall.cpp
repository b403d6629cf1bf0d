// Die Zufallsquellen: die Uhrquelle des Programms und die Skriptquelle der Tests.
#include "fragen/zufall.h"

#include <chrono>
#include <string>

UhrZufall::UhrZufall()
    : gen_(static_cast<std::uint64_t>(
          std::chrono::high_resolution_clock::now().time_since_epoch().count())) {}

// Die Abbildung der 64-Bit-Zahlen des Generators auf 0..n-1 steht hier selbst, statt sie
// der Verteilung der Standardbibliothek zu überlassen: deren Verfahren legt der Standard
// nicht fest. So baut ein Blattcode (Saat) auf jedem Rechner dieselben Fragen. Das
// Verfahren (Produkt mit n, Verwerfen unter der Schwelle) ist das, mit dem die Blätter
// schon immer gezogen wurden; die Tests vergleichen es mit der Verteilung.
int UhrZufall::Random(int n) {
    if (n <= 1) return 0;
    const std::uint64_t bereich = static_cast<std::uint64_t>(n);
    unsigned __int128 produkt = static_cast<unsigned __int128>(gen_()) * bereich;
    auto unten = static_cast<std::uint64_t>(produkt);
    if (unten < bereich) {
        const std::uint64_t schwelle = (0 - bereich) % bereich;
        while (unten < schwelle) {
            produkt = static_cast<unsigned __int128>(gen_()) * bereich;
            unten = static_cast<std::uint64_t>(produkt);
        }
    }
    return static_cast<int>(produkt >> 64);
}

int SkriptZufall::Random(int n) {
    if (pos_ >= ziehungen_.size())
        throw SkriptFehler("Skript erschöpft: Random(" + std::to_string(n) + ") nach " +
                           std::to_string(pos_) + " Ziehungen");
    const Ziehung& z = ziehungen_[pos_];
    if (z.n != n)
        throw SkriptFehler("Ziehung " + std::to_string(pos_) + ": erwartet Random(" +
                           std::to_string(z.n) + "), verlangt Random(" + std::to_string(n) + ")");
    if (z.wert < 0 || z.wert >= n)
        throw SkriptFehler("Ziehung " + std::to_string(pos_) + ": Wert außerhalb 0.." +
                           std::to_string(n - 1));
    ++pos_;
    return z.wert;
}
