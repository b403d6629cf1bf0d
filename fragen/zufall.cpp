// Die Zufallsquellen: die Uhrquelle des Programms und die Skriptquelle der Tests.
#include "fragen/zufall.h"

#include <chrono>
#include <string>

UhrZufall::UhrZufall()
    : gen_(static_cast<std::uint64_t>(
          std::chrono::high_resolution_clock::now().time_since_epoch().count())) {}

int UhrZufall::Random(int n) {
    if (n <= 1) return 0;
    std::uniform_int_distribution<int> vert(0, n - 1);
    return vert(gen_);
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
