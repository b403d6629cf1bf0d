// Rechnen mit ganzen Zahlen (Typen 42 bis 57): die vier Grundrechenarten mit
// Vorzeichen. Jede Zahl steht mit ausdrücklichem Vorzeichen in Klammern; die
// Klammern um das Antwortfeld zeichnet die Darstellung.
#include <array>
#include <cstdlib>
#include <string>

#include "fragen/familien.h"
#include "fragen/text.h"
#include "fragen/zahltext.h"

namespace {

// In den Mustern steht {a}, {b}, {s} (a+b), {d} (a-b), {e} (b-a), {m} (a·b)
// für eine Zahl. Im Fragetext erscheint sie mit Vorzeichen, in der Antwort schlicht.
struct Ganzzahltyp {
    int bereich; // Random(bereich) - bereich/2: symmetrisch um 0, ohne die 0
    const char* text1;
    const char* text2;
    const char* antwort;
};

const std::array<Ganzzahltyp, 16> ganzzahltypen = {{
    {40, "({a}) + ({b}) = ", "", "{s}"},
    {40, " = ({a}) + ({b})", "", "{s}"},
    {30, "({s}) = ({b}) + ", "", "{a}"},
    {30, " + ({b}) = ({s})", "", "{a}"},
    {40, "({a}) - ({b}) = ", "", "{d}"},
    {40, " = ({a}) - ({b})", "", "{d}"},
    {30, "({e}) = ({b}) - ", "", "{a}"},
    {30, "({s}) - ", " = ({b})", "{a}"},
    {20, "({a}) · ({b}) = ", "", "{m}"},
    {20, " = ({a}) · ({b})", "", "{m}"},
    {20, "({m}) = ({b}) · ", "", "{a}"},
    {20, " · ({b}) = ({m})", "", "{a}"},
    // Beim Teilen ist m = a·b der Dividend, so geht die Division auf.
    {20, "({m}) : ({b}) = ", "", "{a}"},
    {20, " = ({m}) : ({b})", "", "{a}"},
    {20, "({b}) = ({m}) : ", "", "{a}"},
    {20, "({m}) : ", " = ({b})", "{a}"},
}};

// +7, -3 und 0.
std::string MitVorzeichen(long long x) {
    return VorzeichenText(x) + std::to_string(std::llabs(x));
}

// Eine Zahl ohne die 0: eine gezogene 0 wird sofort neu gezogen.
long long OhneNull(Zufall& zufall, int bereich) {
    long long x;
    do x = zufall.Random(bereich) - bereich / 2;
    while (x == 0);
    return x;
}

} // namespace

void ErzeugeGanzzahl(TFrage& frage, TFrageTyp typ, Zufall& zufall) {
    const Ganzzahltyp& g = ganzzahltypen[typ - ft_ganzzadd1v];
    const long long a = OhneNull(zufall, g.bereich);
    const long long b = OhneNull(zufall, g.bereich);
    const Platzhalter mitVorzeichen[] = {{"a", MitVorzeichen(a)},     {"b", MitVorzeichen(b)},
                                         {"s", MitVorzeichen(a + b)}, {"d", MitVorzeichen(a - b)},
                                         {"e", MitVorzeichen(b - a)}, {"m", MitVorzeichen(a * b)}};
    const Platzhalter schlicht[] = {{"a", a},     {"b", b},     {"s", a + b},
                                    {"d", a - b}, {"e", b - a}, {"m", a * b}};
    frage.fragetext1 = Fuelle(g.text1, mitVorzeichen);
    frage.fragetext2 = Fuelle(g.text2, mitVorzeichen);
    frage.antwtext1 = Fuelle(g.antwort, schlicht);
    frage.ausgabetext = frage.antwtext1;
    frage.wegzahlen = {static_cast<int>(a), static_cast<int>(b)};
}
