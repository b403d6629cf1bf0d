// Wie lange der Bau eines Blatts mit 150 Fragen in jeder Übungsart dauert.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "bench/bench_journal.h"
#include "daten/auswahldatei.h"
#include "fragen/blatt.h"
#include "fragen/katalog.h"

namespace {

// Der Auswahlordner der Messung mit "alle.auswahl"; main legt ihn vor der ersten Messung an.
std::string auswahlordner;

void Blatt(benchmark::State& state, TBetrieb betrieb, std::string spezialordner) {
    UhrZufall z(42);
    TKontext k;
    k.zufall = &z;
    k.betrieb = betrieb;
    auto fragen = std::make_unique<TFragen>();
    for (auto _ : state) {
        // Wie im Programm: die Auswahl wird je Blatt einmal gelesen.
        if (betrieb.art == tm_spezial) k.auswahl = LiesAuswahl(spezialordner, betrieb.spezname);
        benchmark::DoNotOptimize(BaueBlatt(*fragen, 150, k));
    }
}

void Jahrgang(benchmark::State& s) {
    TBetrieb b;
    b.art = tm_jahrgang;
    b.jahrgang = static_cast<int>(s.range(0));
    Blatt(s, b, "");
}

void Thema(benchmark::State& s) {
    TBetrieb b;
    b.art = tm_basis;
    b.thema = static_cast<int>(s.range(0));
    Blatt(s, b, "");
}

// Eine Auswahl mit allen 201 Typen.
void Spezial(benchmark::State& s) {
    TBetrieb b;
    b.art = tm_spezial;
    b.spezname = "alle.auswahl";
    Blatt(s, b, auswahlordner);
}

} // namespace

BENCHMARK(Jahrgang)->Arg(2)->Arg(7)->Arg(13)->Unit(benchmark::kMillisecond);
BENCHMARK(Thema)->Arg(1)->Arg(11)->Unit(benchmark::kMillisecond);
BENCHMARK(Spezial)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    const Messordner ordner("morvella-bench-spezial");
    std::vector<std::string> codes;
    for (int t = 0; t < AnzahlTypen; ++t) codes.push_back(TypCode(t));
    auswahlordner = ordner.Pfad().string();
    if (AuswahlSpeichern(auswahlordner, "alle", codes) != "alle.auswahl") {
        std::fprintf(stderr, "%s/alle.auswahl lässt sich nicht schreiben.\n",
                     auswahlordner.c_str());
        return 1;
    }
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
