// Ableitungen (Typen 184 bis 195): Polynome, Sinus und Kosinus ab- und aufleiten,
// Wurzeln als Potenzen ableiten und Werte der Ableitung an einer Stelle.
// Termantworten stehen in zwei Schreibweisen da ("*", "^2" gegen Leerzeichen, "²").
#include <span>
#include <string>
#include <vector>

#include "fragen/familien.h"
#include "fragen/text.h"
#include "fragen/zahltext.h"

namespace {

std::string Ganz(long long n) {
    return std::to_string(n);
}

// Was ein Ableitungstyp beim Ableiten (v) und beim Aufleiten (r) dasteht: der Fragetext
// und die Antwort in ihren zwei Schreibweisen. Ist die zweite leer, zählt nur die eine.
struct Termform {
    const char* text_v;
    const char* antwort_v1;
    const char* antwort_v2;
    const char* text_r;
    const char* antwort_r1;
    const char* antwort_r2;
};

// Beim Ableiten steht der Term im Satz vor dem Feld, beim Aufleiten die Ableitung dahinter.
void FuelleTermform(TFrage& frage, const Termform& form, bool ableiten,
                    std::span<const Platzhalter> w) {
    if (ableiten) {
        frage.fragetext1 = Fuelle(form.text_v, w);
        frage.fragetext2 = ".";
        frage.antwtext1 = Fuelle(form.antwort_v1, w);
        frage.antwtext2 = Fuelle(form.antwort_v2, w);
    } else {
        frage.fragetext2 = Fuelle(form.text_r, w);
        frage.antwtext1 = Fuelle(form.antwort_r1, w);
        frage.antwtext2 = Fuelle(form.antwort_r2, w);
    }
}

// Die Polynome von 184 bis 187. {op} ist das Vorzeichen des zweiten Glieds, {2a}, {3a},
// {2b} sind die Koeffizienten der Ableitung.
const Termform quadratisch = {"Der Ableitungsterm zu {a}x² {op} {b}x + {c} lautet ",
                              "{2a}x{op}{b}",
                              "",
                              " ergibt abgeleitet {2a}x {op} {b}.",
                              "{a}x²{op}{b}x + C",
                              "{a}x²{op}{b}x"};
const Termform kubisch = {"Der Ableitungsterm zu {a}x³ {op} {b}x² + {c}x + {d} lautet ",
                          "{3a}x^2{op}{2b}x+{c}",
                          "{3a}x²{op}{2b}x+{c}",
                          " ergibt abgeleitet {3a}x² {op} {2b}x + {c}.",
                          "{a}x³{op}{b}x²+{c}x + C",
                          "{a}x³{op}{b}x²+{c}x"};

// Sinus und Kosinus: die acht Formen von 188 (ableiten) und 189 (aufleiten).
const Termform trigformen[8] = {
    {"Der Ableitungsterm zu {a}·sin(x) lautet ", "{a}*cos(x)", "{a} cos(x)",
     " ergibt abgeleitet {a}·cos(x) .", "{a}*sin(x) + C", "{a} sin(x) + C"},
    {"Der Ableitungsterm zu {a}·cos(x) lautet ", "-{a}*sin(x)", "-{a} sin(x)",
     " ergibt abgeleitet -{a}·sin(x) .", "{a}*cos(x) + C", "{a} cos(x) + C"},
    {"Der Ableitungsterm zu -{a}·sin(x) lautet ", "-{a}*cos(x)", "-{a} cos(x)",
     " ergibt abgeleitet -{a}·cos(x) .", "-{a}*sin(x) + C", "-{a} sin(x) + C"},
    {"Der Ableitungsterm zu -{a}·cos(x) lautet ", "{a}*sin(x)", "{a} sin(x)",
     " ergibt abgeleitet {a}·sin(x) .", "-{a}*cos(x) + C", "-{a} cos(x) + C"},
    {"Der Ableitungsterm zu {a}·sin(x) + {e} lautet ", "{a}*cos(x)", "{a} cos(x)",
     " ergibt abgeleitet {a}·cos(x) + {e}.", "{a}*sin(x) + {e}*x + C", "{a} sin(x) + {e}x + C"},
    {"Der Ableitungsterm zu {a}·cos(x) + {e} lautet ", "-{a}*sin(x)", "-{a} sin(x)",
     " ergibt abgeleitet -{a}·sin(x) + {e}.", "{a}*cos(x) + {e}*x + C", "{a} cos(x) + {e}x + C"},
    {"Der Ableitungsterm zu -{a}·sin(x) + {e} lautet ", "-{a}*cos(x)", "-{a} cos(x)",
     " ergibt abgeleitet -{a}·cos(x) + {e}.", "-{a}*sin(x) + {e}*x + C", "-{a} sin(x) + {e}x + C"},
    {"Der Ableitungsterm zu -{a}·cos(x) + {e} lautet ", "{a}*sin(x)", "{a} sin(x)",
     " ergibt abgeleitet {a}·sin(x) + {e}.", "-{a}*cos(x) + {e}*x + C", "-{a} cos(x) + {e}x + C"},
};

} // namespace

void ErzeugeAbleitung(TFrage& frage, TFrageTyp typ, Zufall& zufall) {
    switch (typ) {
    case ft_ableit1v:
    case ft_ableit1r:
    case ft_ableit2v:
    case ft_ableit2r: {
        // Quadratische (184, 185) und kubische Polynome (186, 187): v fragt die Ableitung,
        // r die Stammfunktion. Das absolute Glied zieht nur v, r zeigt es nicht.
        const bool kubischesPolynom = typ == ft_ableit2v || typ == ft_ableit2r;
        const bool ableiten = typ == ft_ableit1v || typ == ft_ableit2v;
        frage.editleer = 12;
        const long long a = zufall.Von(2, kubischesPolynom ? 10 : 8);
        const long long b = zufall.Von(2, kubischesPolynom ? 10 : 9);
        std::vector<Platzhalter> w = {
            {"a", a}, {"b", b}, {"2a", 2 * a}, {"3a", 3 * a}, {"2b", 2 * b}};
        long long c = 0, d = 0;
        if (kubischesPolynom || ableiten) w.emplace_back("c", c = zufall.Von(2, 10));
        if (kubischesPolynom && ableiten) w.emplace_back("d", d = zufall.Von(2, 10));
        // Form 1 zieht das zweite Glied ab, Form 0 zählt es dazu.
        const bool minus = zufall.Random(2) == 1;
        w.emplace_back("op", minus ? "-" : "+");
        frage.wegzahlen = {static_cast<int>(a), static_cast<int>(b), static_cast<int>(c),
                           static_cast<int>(d), minus ? 1 : 0};
        FuelleTermform(frage, kubischesPolynom ? kubisch : quadratisch, ableiten, w);
        // Bei 186 zeigt die Lösung die Schreibweise mit "²" statt "^2".
        frage.ausgabetext = typ == ft_ableit2v ? frage.antwtext2 : frage.antwtext1;
        break;
    }
    case ft_ableit3v:
    case ft_ableit3r: {
        // Sinus und Kosinus mit Faktor, in vier Formen auch mit Konstante e.
        frage.editleer = 12;
        const int a = zufall.Von(2, 8);
        const int e = zufall.Von(1, 50);
        const Platzhalter w[] = {{"a", a}, {"e", e}};
        const int form = zufall.Random(8);
        frage.wegzahlen = {a, e, form};
        FuelleTermform(frage, trigformen[form], typ == ft_ableit3v, w);
        frage.ausgabetext = frage.antwtext2;
        break;
    }
    case ft_ableit4v: {
        // n-te Wurzel aus x = x^(1/n): Faktor und Exponent der Ableitung gefragt.
        int n = zufall.Von(2, 9);
        frage.wegzahlen = {n};
        frage.fragetext1 = Ganz(n);
        frage.antwtext1 = "1/" + Ganz(n);
        frage.antwtext2 = Ganz(1 - n) + "/" + Ganz(n);
        frage.ausgabetext = frage.antwtext1 + ", " + frage.antwtext2;
        break;
    }
    case ft_ableit4r: {
        // Aus der Ableitung 1/n · n-te Wurzel aus x^(1-n) den Wurzelexponenten finden.
        int n = zufall.Von(2, 9);
        frage.wegzahlen = {n};
        frage.fragetext1 = Ganz(n);
        frage.fragetext2 = Ganz(1 - n);
        frage.antwtext1 = Ganz(n);
        frage.ausgabetext = frage.antwtext1;
        break;
    }
    case ft_ableit5v: {
        // q-te Wurzel aus x^p = x^(p/q); BruchOderZahl gibt ganze Ergebnisse als Zahl.
        int p = zufall.Von(2, 9);
        int q;
        do q = zufall.Von(2, 9);
        while (q == p);
        frage.wegzahlen = {p, q};
        frage.fragetext1 = Ganz(p);
        frage.fragetext2 = Ganz(q);
        frage.antwtext1 = BruchOderZahl(p, q);
        frage.antwtext2 = BruchOderZahl(p - q, q);
        frage.ausgabetext = frage.antwtext1 + ", " + frage.antwtext2;
        break;
    }
    case ft_ableit5r: {
        // Aus m/n · n-te Wurzel aus x^(m-n) Wurzelexponent n und Potenz m zurückgewinnen.
        int n = zufall.Von(2, 9);
        int m;
        do m = zufall.Von(2, 9);
        while (m == n);
        frage.wegzahlen = {n, m};
        frage.fragetext1 = Ganz(n);
        frage.fragetext2 = Ganz(m);
        frage.fragetext3 = Ganz(m - n);
        frage.antwtext1 = Ganz(n);
        frage.antwtext2 = Ganz(m);
        frage.ausgabetext = frage.antwtext1 + ", " + frage.antwtext2;
        break;
    }
    case ft_ableit6:
    case ft_ableit7: {
        // Wert der Ableitung an der Stelle p; bei 195 bleibt p klein, sonst wird x³ groß.
        bool kubisch = typ == ft_ableit7;
        frage.editleer = 12;
        long long a = zufall.Von(2, 8);
        long long b = zufall.Von(2, 9);
        long long c = zufall.Von(2, 10);
        long long d = kubisch ? zufall.Von(2, 10) : 0;
        long long p = kubisch ? zufall.Von(-2, 2) : zufall.Von(-2, 4);
        bool minus = zufall.Random(2) == 1;
        std::string op = minus ? " - " : " + ";
        long long s = minus ? -1 : 1;
        frage.wegzahlen = {static_cast<int>(a), static_cast<int>(b), static_cast<int>(c),
                           static_cast<int>(d), static_cast<int>(p), minus ? 1 : 0};
        if (kubisch) {
            frage.fragetext1 = "Der Wert der Ableitung von " + Ganz(a) + "x³" + op + Ganz(b) +
                               "x² + " + Ganz(c) + "x + " + Ganz(d) + " an der Stelle " + Ganz(p) +
                               " beträgt: ";
            frage.antwtext1 = Ganz(3 * a * p * p + s * 2 * b * p + c);
        } else {
            frage.fragetext1 = "Der Wert der Ableitung von " + Ganz(a) + "x²" + op + Ganz(b) +
                               "x + " + Ganz(c) + " an der Stelle " + Ganz(p) + " beträgt: ";
            frage.antwtext1 = Ganz(2 * a * p + s * b);
        }
        frage.fragetext2 = ".";
        frage.ausgabetext = frage.antwtext1;
        break;
    }
    default:
        ErzeugeUnbekannt(frage);
        break;
    }
}
