// Kopfrechnen in den vier Grundrechenarten (Typen 0 bis 31): eine Gleichung in
// einer Zeile mit einem Antwortfeld am Ende, am Anfang oder in der Mitte.
#include <array>
#include <string>

#include "fragen/familien.h"
#include "fragen/text.h"

namespace {

// Builds one-line arithmetic questions by drawing two operands and filling them into a text
// pattern. The type number picks a table row, which sets the operation, the size of the numbers
// and the texts around the answer field. Question and answer are filled from the same pair, so
// they agree whichever part is asked for.
enum Rechnung { plus, minus, mal, geteilt };

// Welche Zahlen gezogen werden und was gefragt ist. In den Mustern steht
// {a}, {b}, {s} (Summe), {d} (Differenz), {m} (Produkt) für Zahlen.
struct Grundtyp {
    Rechnung rechnung;
    // 9 gives operands from 2 to 10, 98 from 2 to 99; no divisor can be 0.
    int bereich; // Random(bereich) + 2
    const char* text1;
    const char* text2;
    const char* antwort;
};

// Indexed directly by type number, so the rows must keep the order of the enum. Row 14 with a = 12
// and b = 5 gives "12 - " and " = 7", answer 5.
const std::array<Grundtyp, 32> grundtypen = {{
    {plus, 18, "{a} + {b} = ", "", "{s}"},   {plus, 98, "{a} + {b} = ", "", "{s}"},
    {plus, 18, "{s} = {a} + ", "", "{b}"},   {plus, 98, "{s} = {a} + ", "", "{b}"},
    {plus, 18, " = {a} + {b}", "", "{s}"},   {plus, 98, " = {a} + {b}", "", "{s}"},
    {plus, 18, " + {a} = {s}", "", "{b}"},   {plus, 98, " + {a} = {s}", "", "{b}"},
    {minus, 19, "{a} - {b} = ", "", "{d}"},  {minus, 99, "{a} - {b} = ", "", "{d}"},
    {minus, 19, "{d} = {a} - ", "", "{b}"},  {minus, 99, "{d} = {a} - ", "", "{b}"},
    {minus, 19, " = {a} - {b}", "", "{d}"},  {minus, 99, " = {a} - {b}", "", "{d}"},
    {minus, 19, "{a} - ", " = {d}", "{b}"},  {minus, 99, " - {b} = {d}", "", "{a}"},
    {mal, 9, "{a} · {b} = ", "", "{m}"},     {mal, 14, "{a} · {b} = ", "", "{m}"},
    {mal, 9, "{m} = {a} · ", "", "{b}"},     {mal, 14, "{m} = {a} · ", "", "{b}"},
    {mal, 9, " = {a} · {b}", "", "{m}"},     {mal, 14, " = {a} · {b}", "", "{m}"},
    {mal, 9, "{a} · ", " = {m}", "{b}"},     {mal, 14, " · {b} = {m}", "", "{a}"},
    {geteilt, 9, "{m} : {b} = ", "", "{a}"}, {geteilt, 14, "{m} : {b} = ", "", "{a}"},
    {geteilt, 9, "{a} = {m} : ", "", "{b}"}, {geteilt, 14, "{a} = {m} : ", "", "{b}"},
    {geteilt, 9, " = {m} : {b}", "", "{a}"}, {geteilt, 14, " = {m} : {b}", "", "{a}"},
    {geteilt, 9, "{m} : ", " = {a}", "{b}"}, {geteilt, 14, " : {b} = {a}", "", "{m}"},
}};

} // namespace

void ErzeugeGrundrechnen(TFrage& frage, TFrageTyp typ, Zufall& zufall) {
    const Grundtyp& g = grundtypen[typ];
    long a, b;
    for (;;) {
        a = zufall.Random(g.bereich) + 2;
        b = zufall.Random(g.bereich) + 2;
        // The whole pair is drawn again: for range 18, 15 and 9 are dropped because 24 exceeds 20.
        if (g.rechnung == plus && a + b > (g.bereich == 18 ? 20 : 100)) continue;
        // Keeps the difference from going negative; equal numbers pass and give 0.
        if (g.rechnung == minus && a < b) continue;
        break;
    }
    // Division uses the product as dividend, so it comes out whole: 6 and 4 give 24 : 4 = 6.
    const Platzhalter werte[] = {{"a", a}, {"b", b}, {"s", a + b}, {"d", a - b}, {"m", a * b}};
    frage.fragetext1 = Fuelle(g.text1, werte);
    frage.fragetext2 = Fuelle(g.text2, werte);
    frage.antwtext1 = Fuelle(g.antwort, werte);
    frage.ausgabetext = frage.antwtext1;
    frage.wegzahlen = {static_cast<int>(a), static_cast<int>(b)};
}
