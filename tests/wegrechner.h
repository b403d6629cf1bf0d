// Ein kleiner Rechner für die lineare Schreibweise der Lösungswege: rationale Zahlen
// ohne Rundung, + - * / ^ (ganze Hochzahl), Klammern, sqrt(...) einer Quadratzahl,
// Dezimalpunkt und Namen aus einer Belegung. Was er nicht lesen kann, meldet er als
// Fehler; ein Name ohne Wert ebenso, damit der Aufrufer ihn als frei erkennt.
#pragma once

#include <cctype>
#include <cmath>
#include <map>
#include <numeric>
#include <optional>
#include <set>
#include <stdexcept>
#include <string>

struct Rational {
    __int128 z = 0, n = 1;
    static Rational Von(__int128 z, __int128 n = 1) {
        if (n == 0) throw std::domain_error("Teilung durch 0");
        if (n < 0) z = -z, n = -n;
        __int128 a = z < 0 ? -z : z, b = n;
        while (b != 0) {
            __int128 t = a % b;
            a = b;
            b = t;
        }
        if (a == 0) return {0, 1};
        return {z / a, n / a};
    }
    friend Rational operator+(Rational a, Rational b) {
        return Von(a.z * b.n + b.z * a.n, a.n * b.n);
    }
    friend Rational operator-(Rational a, Rational b) {
        return Von(a.z * b.n - b.z * a.n, a.n * b.n);
    }
    friend Rational operator*(Rational a, Rational b) { return Von(a.z * b.z, a.n * b.n); }
    friend Rational operator/(Rational a, Rational b) { return Von(a.z * b.n, a.n * b.z); }
    friend bool operator==(Rational a, Rational b) { return a.z == b.z && a.n == b.n; }
    // "3", "-3/4": so, wie man es in ein Antwortfeld tippt.
    std::string Text() const {
        auto ganz = [](__int128 v) {
            std::string s = v < 0 ? "-" : "";
            unsigned __int128 u = v < 0 ? -v : v;
            std::string d;
            do d.insert(d.begin(), char('0' + int(u % 10)));
            while ((u /= 10) != 0);
            return s + d;
        };
        return n == 1 ? ganz(z) : ganz(z) + "/" + ganz(n);
    }
};

struct FreierName : std::runtime_error {
    std::string name;
    explicit FreierName(const std::string& n) : std::runtime_error("freier Name " + n), name(n) {}
};

class Wegrechner {
  public:
    Wegrechner(const std::string& text, const std::map<std::string, Rational>& belegung)
        : s_(text), belegung_(belegung) {}

    Rational Wert() {
        Rational r = Summe();
        Leer();
        if (i_ != s_.size()) throw std::invalid_argument("Rest nicht gelesen: " + s_.substr(i_));
        return r;
    }

    // Die Namen, die im Text vorkommen (ohne sqrt).
    static std::set<std::string> Namen(const std::string& text) {
        std::set<std::string> namen;
        for (std::size_t i = 0; i < text.size();) {
            if (std::isalpha(static_cast<unsigned char>(text[i]))) {
                std::size_t j = i;
                while (j < text.size() && std::isalpha(static_cast<unsigned char>(text[j]))) ++j;
                if (text.substr(i, j - i) != "sqrt") namen.insert(text.substr(i, j - i));
                i = j;
            } else {
                ++i;
            }
        }
        return namen;
    }

  private:
    void Leer() {
        while (i_ < s_.size() && s_[i_] == ' ') ++i_;
    }
    bool Nimm(char c) {
        Leer();
        if (i_ < s_.size() && s_[i_] == c) {
            ++i_;
            return true;
        }
        return false;
    }
    Rational Summe() {
        Rational r = Produkt();
        for (;;) {
            if (Nimm('+'))
                r = r + Produkt();
            else if (Nimm('-'))
                r = r - Produkt();
            else
                return r;
        }
    }
    Rational Produkt() {
        Rational r = Vorzeichen();
        for (;;) {
            if (Nimm('*'))
                r = r * Vorzeichen();
            else if (Nimm('/'))
                r = r / Vorzeichen();
            else
                return r;
        }
    }
    Rational Vorzeichen() {
        if (Nimm('-')) return Rational{} - Vorzeichen();
        if (Nimm('+')) return Vorzeichen();
        return Potenz();
    }
    Rational Potenz() {
        Rational b = Atom();
        if (!Nimm('^')) return b;
        Rational e = Vorzeichen();
        if (e.n != 1 || e.z < 0 || e.z > 20) throw std::invalid_argument("Hochzahl");
        Rational r = Rational::Von(1);
        for (__int128 k = 0; k < e.z; ++k) r = r * b;
        return r;
    }
    Rational Atom() {
        Leer();
        if (Nimm('(')) {
            Rational r = Summe();
            if (!Nimm(')')) throw std::invalid_argument("Klammer fehlt");
            return r;
        }
        if (i_ < s_.size() && std::isdigit(static_cast<unsigned char>(s_[i_]))) {
            __int128 z = 0, n = 1;
            while (i_ < s_.size() && std::isdigit(static_cast<unsigned char>(s_[i_])))
                z = z * 10 + (s_[i_++] - '0');
            if (i_ + 1 < s_.size() && s_[i_] == '.' &&
                std::isdigit(static_cast<unsigned char>(s_[i_ + 1]))) {
                ++i_;
                while (i_ < s_.size() && std::isdigit(static_cast<unsigned char>(s_[i_])))
                    z = z * 10 + (s_[i_++] - '0'), n *= 10;
            }
            return Rational::Von(z, n);
        }
        if (i_ < s_.size() && std::isalpha(static_cast<unsigned char>(s_[i_]))) {
            std::size_t j = i_;
            while (j < s_.size() && std::isalpha(static_cast<unsigned char>(s_[j]))) ++j;
            const std::string name = s_.substr(i_, j - i_);
            i_ = j;
            if (name == "sqrt") {
                if (!Nimm('(')) throw std::invalid_argument("sqrt ohne Klammer");
                Rational r = Summe();
                if (!Nimm(')')) throw std::invalid_argument("Klammer fehlt");
                auto wurzel = [](__int128 v) -> __int128 {
                    __int128 w =
                        static_cast<__int128>(std::llround(std::sqrt(static_cast<double>(v))));
                    if (w * w != v) throw std::invalid_argument("keine Quadratzahl");
                    return w;
                };
                return Rational::Von(wurzel(r.z), wurzel(r.n));
            }
            auto it = belegung_.find(name);
            if (it == belegung_.end()) throw FreierName(name);
            return it->second;
        }
        throw std::invalid_argument("unerwartet: " + s_.substr(i_));
    }

    std::string s_;
    const std::map<std::string, Rational>& belegung_;
    std::size_t i_ = 0;
};
