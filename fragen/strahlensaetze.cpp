// Strahlensätze (Typen 87 bis 96): drei Strecken a, b, c aus 2..9, die vierte ist
// gefragt. Eine Zahl wird einmal gezogen, die anderen beiden so lange, bis die
// Antwort ein echter Bruch ist; die Texte halten nur die Zahlen für die Figur.
#include <array>
#include <string>

#include "fragen/familien.h"
#include "fragen/zahltext.h"

namespace {

// Fest gezogen wird a (dann b, c neu) oder c (dann a, b neu).
enum Fest { fest_a, fest_c };
// Bedingung neben der Teilbarkeit: c <= b, b <= a oder a + 2 <= b.
enum Lage { c_bis_b, b_bis_a, a_plus_2_bis_b };
// Der Bruch x = p/q aus a, b, c.
enum Bruch { ab_c, ac_b, ca_b, cb_a, a_bmc_c, ac_bmc };

struct Strahltyp {
    Fest fest;
    Lage lage;
    Bruch probe; // was nicht ganz sein darf
    Bruch antwort;
};

const std::array<Strahltyp, 10> strahltypen = {{
    {fest_a, c_bis_b, ab_c, ab_c},
    {fest_a, c_bis_b, ac_b, ac_b},
    {fest_c, b_bis_a, ca_b, ca_b},
    {fest_c, b_bis_a, cb_a, cb_a},
    {fest_a, c_bis_b, ab_c, a_bmc_c},
    // Hier prüft die Bedingung a·b/c und nicht die Antwort: a·c/(b-c) darf ganz sein.
    {fest_a, c_bis_b, ab_c, ac_bmc},
    {fest_a, c_bis_b, ab_c, ab_c},
    {fest_a, c_bis_b, ac_b, ac_b},
    {fest_c, a_plus_2_bis_b, cb_a, cb_a},
    {fest_c, a_plus_2_bis_b, ca_b, ca_b},
}};

void Bilde(Bruch bruch, long long a, long long b, long long c, long long& p, long long& q) {
    p = 0;
    q = 1;
    switch (bruch) {
    case ab_c:
        p = a * b, q = c;
        break;
    case ac_b:
        p = a * c, q = b;
        break;
    case ca_b:
        p = c * a, q = b;
        break;
    case cb_a:
        p = c * b, q = a;
        break;
    case a_bmc_c:
        p = a * (b - c), q = c;
        break;
    case ac_bmc:
        p = a * c, q = b - c;
        break;
    }
}

bool Angenommen(const Strahltyp& t, long long a, long long b, long long c) {
    bool lage = false;
    switch (t.lage) {
    case c_bis_b:
        lage = c <= b;
        break;
    case b_bis_a:
        lage = b <= a;
        break;
    case a_plus_2_bis_b:
        lage = a + 2 <= b;
        break;
    }
    long long p = 0, q = 1;
    Bilde(t.probe, a, b, c, p, q);
    return lage && p % q != 0;
}

} // namespace

void ErzeugeStrahlensatz(TFrage& frage, TFrageTyp typ, Zufall& zufall) {
    const Strahltyp& t = strahltypen[typ - ft_strahl1];
    long long a, b, c;
    if (t.fest == fest_a) {
        a = zufall.Von(2, 9);
        do {
            b = zufall.Von(2, 9);
            c = zufall.Von(2, 9);
        } while (!Angenommen(t, a, b, c));
    } else {
        c = zufall.Von(2, 9);
        do {
            a = zufall.Von(2, 9);
            b = zufall.Von(2, 9);
        } while (!Angenommen(t, a, b, c));
    }

    frage.fragetext1 = std::to_string(a);
    frage.fragetext2 = std::to_string(b);
    frage.fragetext3 = std::to_string(c);
    long long p = 0, q = 1;
    Bilde(t.antwort, a, b, c, p, q);
    frage.antwtext1 = GekuerzterBruch(p, q);
    frage.antwtext2 = BruchText(p, q);
    frage.ausgabetext = frage.antwtext1;
    frage.wegzahlen = {static_cast<int>(a), static_cast<int>(b), static_cast<int>(c)};
}
