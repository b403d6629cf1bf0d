// Ein kleiner Rechner für die lineare Schreibweise der Lösungswege: + - * / ^, Klammern,
// Dezimalpunkt, Namen aus einer Belegung und die Funktionen der Wege. Zwei Zahlarten:
// Wegrechner rechnet rational ohne Rundung (ganze Hochzahl, sqrt(...) nur einer
// Quadratzahl, keine Winkelfunktionen); Reellrechner rechnet in double und kann auch
// sqrt, Hochzahlen aus Brüchen, sin/cos/tan in Grad ("30°" oder sin(30)), ln, lg, exp,
// pi und e. Was er nicht lesen kann, meldet er als Fehler (std::invalid_argument); ein
// Name ohne Wert ebenso (FreierName), damit der Aufrufer ihn als frei erkennt. Ein
// rationales Ergebnis, das 128 Bit sprengt, ist ebenfalls nicht lesbar.
// Funktionen der Wege (f(3), f'(-2), F(u)) rechnet er aus ihren Termen in x, wenn der
// Aufrufer sie ihm gibt.
#pragma once

#include <cctype>
#include <cmath>
#include <map>
#include <numeric>
#include <optional>
#include <set>
#include <stdexcept>
#include <string>

// Evaluates an arithmetic text by recursive descent: Wert starts Summe, which descends through
// Produkt, Vorzeichen and Potenz to Atom, all moving the shared read position i_. What differs
// between exact fractions and double comes from Zahlart, so one grammar serves both. Rational is
// the exact case, a reduced fraction with a positive denominator; Von establishes that form and
// the operators keep it by returning through Von, which is why comparing the two fields is enough
// for equality.
struct Rational {
    __int128 z = 0, n = 1;
    // The built-in reports overflow, which would otherwise be undefined for signed numbers. It
    // sees the unreduced product, so a calculation can be refused although its reduced result
    // would fit.
    static __int128 Mal(__int128 a, __int128 b) {
        __int128 r;
        if (__builtin_mul_overflow(a, b, &r)) throw std::invalid_argument("zu groß");
        return r;
    }
    static __int128 Plus(__int128 a, __int128 b) {
        __int128 r;
        if (__builtin_add_overflow(a, b, &r)) throw std::invalid_argument("zu groß");
        return r;
    }
    static Rational Von(__int128 z, __int128 n = 1) {
        if (n == 0) throw std::domain_error("Teilung durch 0");
        // The sign moves to the numerator, so 6/-8 goes on as -6/8.
        if (n < 0) z = -z, n = -n;
        __int128 a = z < 0 ? -z : z, b = n;
        // Euclid's algorithm leaves the greatest common divisor in a: 6 and 8 pass through (8, 6)
        // and (6, 2) to (2, 0), so -6/8 becomes -3/4. For 0/5 it ends at 5, which gives the single
        // zero 0/1.
        while (b != 0) {
            __int128 t = a % b;
            a = b;
            b = t;
        }
        if (a == 0) return {0, 1};
        return {z / a, n / a};
    }
    friend Rational operator+(Rational a, Rational b) {
        return Von(Plus(Mal(a.z, b.n), Mal(b.z, a.n)), Mal(a.n, b.n));
    }
    friend Rational operator-(Rational a, Rational b) {
        return Von(Plus(Mal(a.z, b.n), -Mal(b.z, a.n)), Mal(a.n, b.n));
    }
    friend Rational operator*(Rational a, Rational b) { return Von(Mal(a.z, b.z), Mal(a.n, b.n)); }
    // The new denominator can be negative or 0, and Von handles both: (1/2) / (-3/4) gives 4/-6
    // and then -2/3, while a zero divisor throws std::domain_error, not std::invalid_argument.
    friend Rational operator/(Rational a, Rational b) { return Von(Mal(a.z, b.n), Mal(a.n, b.z)); }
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

// Was die zwei Zahlarten verschieden machen.
template <class T> struct Zahlart;

template <> struct Zahlart<Rational> {
    static Rational Von(__int128 z, __int128 n) { return Rational::Von(z, n); }
    // Multiplies repeatedly and inverts at the end: (2/3)^-2 builds 4/9 and returns 9/4. Exponent
    // 0 gives 1, and base 0 with a negative exponent ends in the std::domain_error of Von.
    static Rational Hoch(Rational b, Rational e) {
        if (e.n != 1 || e.z < -20 || e.z > 20) throw std::invalid_argument("Hochzahl");
        Rational r = Rational::Von(1);
        for (__int128 k = 0; k < (e.z < 0 ? -e.z : e.z); ++k) r = r * b;
        return e.z < 0 ? Rational::Von(1) / r : r;
    }
    static Rational Funktion(const std::string& name, Rational x) {
        if (name != "sqrt") throw std::invalid_argument("nicht rational: " + name);
        auto wurzel = [](__int128 v) -> __int128 {
            if (v < 0) throw std::invalid_argument("Wurzel einer negativen Zahl");
            // The rounded double root is only a candidate; squaring it in integers decides.
            // Numerator and denominator can be tested separately because the fraction is reduced:
            // 8/18 arrives as 4/9 and gives 2/3.
            __int128 w = static_cast<__int128>(std::llround(std::sqrt(static_cast<double>(v))));
            if (w * w != v) throw std::invalid_argument("keine Quadratzahl");
            return w;
        };
        return Rational::Von(wurzel(x.z), wurzel(x.n));
    }
    static Rational Grad(Rational) { throw std::invalid_argument("Grad"); }
    static std::optional<Rational> Konstante(const std::string& name) {
        // Returning empty here would make Atom report pi as a free name, which is what happens to
        // e in rational calculation.
        if (name == "pi") throw std::invalid_argument("nicht rational: pi");
        return std::nullopt;
    }
};

template <> struct Zahlart<double> {
    static double Von(__int128 z, __int128 n) {
        return static_cast<double>(z) / static_cast<double>(n);
    }
    // Winkel sonst in Grad; eine Kurve in x (Ableiten von sin x) rechnet im Bogenmaß.
    static inline bool bogenmass = false;
    static double Hoch(double b, double e) { return std::pow(b, e); }
    static double Funktion(const std::string& name, double x) {
        // Read on each call from a static switch, so setting bogenmass affects every Reellrechner
        // until it is set back. In degrees, sin(30) becomes the sine of about 0.5236, that is 0.5.
        const double grad = bogenmass ? 1.0 : 3.14159265358979323846 / 180.0;
        if (name == "sqrt") return std::sqrt(x);
        if (name == "sin") return std::sin(x * grad);
        if (name == "cos") return std::cos(x * grad);
        if (name == "tan") return std::tan(x * grad);
        if (name == "ln") return std::log(x);
        if (name == "lg") return std::log10(x);
        if (name == "exp") return std::exp(x);
        throw std::invalid_argument("unbekannte Funktion " + name);
    }
    // Ein Winkel in Grad ist hier die Zahl selbst; die Winkelfunktionen rechnen in Grad.
    static double Grad(double x) { return x; }
    static std::optional<double> Konstante(const std::string& name) {
        if (name == "pi") return 3.14159265358979323846;
        if (name == "e") return 2.71828182845904523536;
        return std::nullopt;
    }
};

inline bool IstWegfunktion(const std::string& name) {
    static const std::set<std::string> funktionen = {"sqrt", "sin", "cos", "tan",
                                                     "ln",   "lg",  "exp"};
    return funktionen.count(name) > 0;
}

// Die Funktionen eines Wegs: Name ("f", "f'", "F") und ihr Term in x.
using Wegfunktionen = std::map<std::string, std::string>;

template <class T> class GrundRechner {
  public:
    GrundRechner(const std::string& text, const std::map<std::string, T>& belegung,
                 const Wegfunktionen* funktionen = nullptr)
        : s_(text), belegung_(belegung), funktionen_(funktionen) {}

    // Rejects leftovers, so 2x or "3." is an error instead of being cut to 2 or 3. The read
    // position is not reset, which makes an object good for one evaluation.
    T Wert() {
        T r = Summe();
        Leer();
        if (i_ != s_.size()) throw std::invalid_argument("Rest nicht gelesen: " + s_.substr(i_));
        return r;
    }

    // Die Namen, die im Text vorkommen (ohne die Funktionen).
    static std::set<std::string> Namen(const std::string& text) {
        std::set<std::string> namen;
        for (std::size_t i = 0; i < text.size();) {
            if (std::isalpha(static_cast<unsigned char>(text[i]))) {
                std::size_t j = i;
                while (j < text.size() && std::isalpha(static_cast<unsigned char>(text[j]))) ++j;
                const std::string name = text.substr(i, j - i);
                // Direkt vor "(" oder "'" steht eine Funktion (f(3), f'(x)), kein Name.
                const bool aufruf = j < text.size() && (text[j] == '(' || text[j] == '\'');
                // e stays in the set, because in Wegrechner it needs a value like other names.
                if (!IstWegfunktion(name) && name != "pi" && !aufruf) namen.insert(name);
                i = j;
            } else {
                ++i;
            }
        }
        return namen;
    }

  private:
    using Z = Zahlart<T>;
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
    // "°" hinter einer Zahl oder Klammer.
    bool NimmGrad() {
        Leer();
        if (s_.compare(i_, 2, "\xC2\xB0") == 0) {
            i_ += 2;
            return true;
        }
        return false;
    }
    T Summe() {
        // Looping here instead of recursing on the right makes the operators left-associative:
        // 10-4-3 is (10-4)-3 = 3. Produkt works the same way for * and /.
        T r = Produkt();
        for (;;) {
            if (Nimm('+'))
                r = r + Produkt();
            else if (Nimm('-'))
                r = r - Produkt();
            else
                return r;
        }
    }
    T Produkt() {
        T r = Vorzeichen();
        for (;;) {
            if (Nimm('*'))
                r = r * Vorzeichen();
            else if (Nimm('/'))
                r = r / Vorzeichen();
            else
                return r;
        }
    }
    T Vorzeichen() {
        // The operand is read down to Potenz before the sign applies, so -2^2 is 0 - 4 = -4.
        // Subtracting from T{}, which is zero for both number types, spares Rational a unary
        // minus.
        if (Nimm('-')) return T{} - Vorzeichen();
        if (Nimm('+')) return Vorzeichen();
        return Potenz();
    }
    T Potenz() {
        T b = Atom();
        if (NimmGrad()) b = Z::Grad(b);
        if (!Nimm('^')) return b;
        // Reading the exponent with Vorzeichen allows 2^-1 and leads back into Potenz, so powers
        // group to the right: 2^3^2 is 2^9 = 512.
        return Z::Hoch(b, Vorzeichen());
    }
    T Atom() {
        Leer();
        if (Nimm('(')) {
            T r = Summe();
            if (!Nimm(')')) throw std::invalid_argument("Klammer fehlt");
            return r;
        }
        if (i_ < s_.size() && std::isdigit(static_cast<unsigned char>(s_[i_]))) {
            __int128 z = 0, n = 1;
            while (i_ < s_.size() && std::isdigit(static_cast<unsigned char>(s_[i_])))
                z = z * 10 + (s_[i_++] - '0');
            // The point counts only if a digit follows. 2.5 is collected as 25 over 10, so
            // Rational gets exactly 5/2.
            if (i_ + 1 < s_.size() && s_[i_] == '.' &&
                std::isdigit(static_cast<unsigned char>(s_[i_ + 1]))) {
                ++i_;
                while (i_ < s_.size() && std::isdigit(static_cast<unsigned char>(s_[i_])))
                    z = z * 10 + (s_[i_++] - '0'), n *= 10;
            }
            return Z::Von(z, n);
        }
        if (i_ < s_.size() && std::isalpha(static_cast<unsigned char>(s_[i_]))) {
            std::size_t j = i_;
            while (j < s_.size() && std::isalpha(static_cast<unsigned char>(s_[j]))) ++j;
            const std::string name = s_.substr(i_, j - i_);
            i_ = j;
            if (funktionen_) {
                std::string mitStrich = name;
                std::size_t k = i_;
                while (k < s_.size() && s_[k] == '\'') mitStrich += '\'', ++k;
                // Strokes belong to the name, so f' is looked up apart from f. i_ moves past them
                // only if a term is found and a bracket follows directly; otherwise reading goes
                // on behind the letters.
                auto f = funktionen_->find(mitStrich);
                if (f != funktionen_->end() && k < s_.size() && s_[k] == '(') {
                    i_ = k + 1;
                    const T stelle = Summe();
                    if (!Nimm(')')) throw std::invalid_argument("Klammer fehlt");
                    // The term sees the caller's values but its own x: for f = x^2+a with a = 1,
                    // f(3) gives 10. The copy leaves the outer x unchanged and lives until the
                    // inner calculation returns.
                    std::map<std::string, T> b = belegung_;
                    b["x"] = stelle;
                    return GrundRechner(f->second, b, funktionen_).Wert();
                }
            }
            if (IstWegfunktion(name)) {
                if (!Nimm('(')) throw std::invalid_argument(name + " ohne Klammer");
                T r = Summe();
                if (!Nimm(')')) throw std::invalid_argument("Klammer fehlt");
                return Z::Funktion(name, r);
            }
            auto it = belegung_.find(name);
            // A given value comes before a constant, so a variable called e hides Euler's number
            // in Reellrechner.
            if (it != belegung_.end()) return it->second;
            if (auto k = Z::Konstante(name)) return *k;
            throw FreierName(name);
        }
        throw std::invalid_argument("unerwartet: " + s_.substr(i_));
    }

    std::string s_;
    // Not copied, like the terms behind funktionen_: both must outlive the evaluation. A null
    // funktionen_ means there are no function terms.
    const std::map<std::string, T>& belegung_;
    const Wegfunktionen* funktionen_;
    std::size_t i_ = 0;
};

using Wegrechner = GrundRechner<Rational>;
using Reellrechner = GrundRechner<double>;
