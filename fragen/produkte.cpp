// Produkte von Summen und Differenzen (Typen 64 bis 67) und die drei
// binomischen Formeln (68 bis 73): ausmultiplizieren (v) oder zurück in
// Faktoren zerlegen (r), mit ein oder zwei Antwortfeldern in der Gleichung.
#include <array>
#include <string>

#include "fragen/familien.h"
#include "fragen/text.h"

namespace {

// In den Mustern: {a}, {b}, {s} (a+b), {m} (a·b), {z} (2a), {q} (a²).
struct Produkttyp {
    const char* text1;
    const char* text2;
    const char* text3;
    const char* antwort1;
    const char* antwort2;
    const char* ausgabe; // leer: die erste Antwort
};

// Die breiten Gleichheitszeichen "  =  " trennen die beiden Seiten deutlich.
const std::array<Produkttyp, 10> produkttypen = {{
    {"(x + {a}) · (x + {b})  =  x² + ", " · x + ", "", "{s}", "{m}", "x²+{s}x+{m}"},
    {"x² + {s} · x + {m}  =  (x + ", ") · (x + ", ")", "{a}", "{b}", "(x+{a})·(x+{b})"},
    {"(x - {a}) · (x - {b})  =  x² - ", " · x + ", "", "{s}", "{m}", "x²-{s}x+{m}"},
    {"x² - {s} · x + {m}  =  (x - ", ") · (x - ", ")", "{a}", "{b}", "(x-{a})·(x-{b})"},
    {"(x + {a})²  =  x² + ", " · x + ", "", "{z}", "{q}", "x²+{z}x+{q}"},
    {"x² + {z} x + {q}  =  (x + ", ")²", "", "{a}", "", "(x+{a})²"},
    {"(x - {a})²  =  x² - ", " · x + ", "", "{z}", "{q}", "x²-{z}x+{q}"},
    {"x² - {z} x + {q}  =  (x - ", ")²", "", "{a}", "", "(x-{a})²"},
    {"(x + {a}) · (x - {a})  =  x² - ", "", "", "{q}", "", ""},
    {"x² - {q}  =  (x + ", ") · (x - ", ")", "{a}", "{a}", "(x+{a})·(x-{a})"},
}};

} // namespace

void ErzeugeProdukt(TFrage& frage, TFrageTyp typ, Zufall& zufall) {
    const Produkttyp& t = produkttypen[typ - ft_prodsum1v];
    long long a, b = 0;
    if (typ < ft_binform1v) {
        // Beim Zerlegen bleiben die Zahlen kleiner, damit a·b im Kopf zu zerlegen ist.
        const bool zerlegen = typ == ft_prodsum1r || typ == ft_proddiff1r;
        const int hoechstens = zerlegen ? 12 : 16;
        a = zufall.Von(1, hoechstens);
        b = zufall.Von(1, hoechstens);
    } else {
        a = zufall.Von(1, 20);
    }
    frage.wegzahlen = {static_cast<int>(a), static_cast<int>(b)};
    const Platzhalter werte[] = {{"a", a},     {"b", b},     {"s", a + b},
                                 {"m", a * b}, {"z", 2 * a}, {"q", a * a}};
    frage.fragetext1 = Fuelle(t.text1, werte);
    frage.fragetext2 = Fuelle(t.text2, werte);
    frage.fragetext3 = Fuelle(t.text3, werte);
    frage.antwtext1 = Fuelle(t.antwort1, werte);
    frage.antwtext2 = Fuelle(t.antwort2, werte);
    frage.ausgabetext = *t.ausgabe ? Fuelle(t.ausgabe, werte) : frage.antwtext1;
}
