// Die Zufallsquelle des Programms: Random(n) ist eine gleichverteilte ganze Zahl
// in 0..n-1. Das Programm hat genau eine, mit der Uhr gesät; Tests spielen mit
// einer Skriptquelle vorgegebene Ziehungen in fester Reihenfolge ab.
#pragma once

#include <cstdint>
#include <random>
#include <stdexcept>
#include <utility>
#include <vector>

class Zufall {
  public:
    virtual ~Zufall() = default;
    virtual int Random(int n) = 0;

    // Eine ganze Zahl von a bis b einschließlich: Random(b - a + 1) + a.
    int Von(int a, int b) { return Random(b - a + 1) + a; }
    // Eine Zahl aus von..bis in Schritten: eine Ziehung, dann skaliert (10, 20, ... 80).
    int Stufe(int von, int bis, int schritt) {
        return Random((bis - von) / schritt + 1) * schritt + von;
    }
};

class UhrZufall : public Zufall {
  public:
    UhrZufall(); // gesät aus der Uhr
    explicit UhrZufall(std::uint64_t saat) : gen_(saat) {}
    int Random(int n) override;

  private:
    std::mt19937_64 gen_;
};

// Gibt die vorgegebenen Ziehungen der Reihe nach zurück. Jede Ziehung nennt den
// erwarteten Bereich n und den Wert; eine Ziehung mit anderem Bereich oder über
// das Skript hinaus wirft SkriptFehler, so zeigt ein Test auch die Reihenfolge.
class SkriptZufall : public Zufall {
  public:
    struct Ziehung {
        int n;
        int wert;
    };
    struct SkriptFehler : std::logic_error {
        using std::logic_error::logic_error;
    };
    SkriptZufall(std::vector<Ziehung> ziehungen) : ziehungen_(std::move(ziehungen)) {}
    int Random(int n) override;
    bool Verbraucht() const { return pos_ == ziehungen_.size(); }
    std::size_t Position() const { return pos_; }

  private:
    std::vector<Ziehung> ziehungen_;
    std::size_t pos_ = 0;
};
