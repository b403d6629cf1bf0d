// Der Antwortvergleich mit einer eingefügten Antwort von einem Megabyte: Ziffern,
// Steuerzeichen und Zeilenumbrüche, ein langer Bruch und ein langer Term. Jeder
// Schritt geht einmal über den Text; ein Bild (16 ms) ist die Messlatte.
#include <benchmark/benchmark.h>

#include <string>

#include "fragen/antwort.h"
#include "fragen/frage.h"
#include "fragen/zahltext.h"

namespace {

constexpr std::size_t Megabyte = 1 << 20;

std::string Gemischt() {
    // Was ein Schüler aus einem anderen Programm einfügen könnte: Zahlen mit
    // Zeilenumbrüchen, Tabs, Blanks, Einheiten und einem Steuerzeichen dazwischen.
    const std::string stueck = "12,5 cm\r\n\t\x1B 0\xE2\x88\x92";
    std::string s;
    while (s.size() < Megabyte) s += stueck;
    return s;
}

void Vergleich(benchmark::State& state, int typ, const std::string& gegeben,
               const std::string& erwartet) {
    SetzeDezimaltrenner(',');
    for (auto _ : state) benchmark::DoNotOptimize(AntwortRichtig(typ, gegeben, erwartet));
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * gegeben.size()));
}

void BM_Nullen(benchmark::State& state) {
    Vergleich(state, ft_add1v, std::string(Megabyte, '0') + "5", "5");
}
void BM_Gemischt(benchmark::State& state) {
    Vergleich(state, ft_add1v, Gemischt(), "5");
}
void BM_Bruch(benchmark::State& state) {
    Vergleich(state, ft_add1v, "1/" + std::string(Megabyte, '0') + "4", "0,25");
}
void BM_GenaueZahl(benchmark::State& state) {
    Vergleich(state, ft_vieta1, std::string(Megabyte, '0') + "5", "5");
}
void BM_Term(benchmark::State& state) {
    std::string term;
    while (term.size() < Megabyte) term += "3 * X ^ 2 \xC2\xB7 ";
    Vergleich(state, ft_ableit1v, term, "6x");
}

} // namespace

BENCHMARK(BM_Nullen)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Gemischt)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Bruch)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_GenaueZahl)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Term)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
