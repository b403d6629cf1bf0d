// Wie lange der Bau eines Blatts mit 150 Fragen in jeder Übungsart dauert.
#include <benchmark/benchmark.h>
#include <filesystem>
#include <fstream>
#include <memory>

#include "daten/auswahldatei.h"
#include "fragen/blatt.h"
#include "fragen/katalog.h"
#include "fragen/version.h"

namespace {

// The generator, context and question array are set up once per call, outside the timed loop, so
// each iteration refills the same array and draws on from where the last one left the generator.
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

// Arg(7) arrives here as range(0), giving jahrgang 7; the folder stays empty because only
// tm_spezial reads it.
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

void Spezial(benchmark::State& s) {
    // Eine Auswahl mit allen 201 Typen.
    auto ordner = std::filesystem::temp_directory_path() / "morvella-bench-spezial";
    std::filesystem::create_directories(ordner);
    {
        // The inner block closes the stream, so the file is complete on disk before Blatt reads
        // it; opening truncates, so a repeated call does not append.
        std::ofstream aus(ordner / "alle.auswahl");
        aus << Versionstext << "\r\n";
        for (int t = 0; t < AnzahlTypen; ++t) aus << TypCode(t) << "\r\n";
    }
    TBetrieb b;
    b.art = tm_spezial;
    b.spezname = "alle.auswahl";
    Blatt(s, b, ordner.string());
}

} // namespace

BENCHMARK(Jahrgang)->Arg(2)->Arg(7)->Arg(13)->Unit(benchmark::kMillisecond);
BENCHMARK(Thema)->Arg(1)->Arg(11)->Unit(benchmark::kMillisecond);
// Takes no Arg, since Spezial never asks for range(0).
BENCHMARK(Spezial)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
