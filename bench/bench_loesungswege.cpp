// Was die Lösungswege ein Blatt kosten. Das Blatt hält nur die gezogenen Zahlen jeder
// Frage (TFrage::wegzahlen); der Weg entsteht, wenn ihn jemand sehen will. Gemessen:
// der Bau eines Blatts mit 150 Fragen und sein Speicher mit und ohne diese Zahlen (die
// Zeit ohne sie misst bench_blatt eines Stands ohne Lösungswege), ein einzelner Weg (das
// Feld unter dem Gitter) und alle 150 Wege eines Blatts (ein Druck mit Lösungswegen),
// dazu der Speicher, den alle Wege bräuchten, hielte man sie fest.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "fragen/blatt.h"
#include "fragen/loesungsweg.h"

namespace {

TKontext Kontext(UhrZufall& z, int jahrgang) {
    TKontext k;
    k.zufall = &z;
    k.betrieb.art = tm_jahrgang;
    k.betrieb.jahrgang = jahrgang;
    return k;
}

std::size_t Textbytes(const std::string& s) {
    return s.capacity() > 15 ? s.capacity() + 1 : 0; // was über den kurzen Text hinausgeht
}

std::size_t Blattbytes(const TFragen& fragen, int anzahl) {
    std::size_t n = sizeof(TFragen);
    for (int i = 1; i <= anzahl; ++i) {
        const TFrage& f = fragen[i];
        for (const std::string* s : {&f.fragetext1, &f.fragetext2, &f.fragetext3, &f.fragetext4,
                                     &f.antwtext1, &f.antwtext2, &f.ausgabetext, &f.nachlernpdf})
            n += Textbytes(*s);
    }
    return n;
}

std::size_t Wegbytes(const TLoesungsweg& w) {
    std::size_t n = sizeof(w) + w.zeilen.capacity() * sizeof(TWegZeile);
    for (const TWegZeile& z : w.zeilen) {
        n += Textbytes(z.linear) + Textbytes(z.gesprochen) +
             z.stuecke.capacity() * sizeof(TWegStueck);
        for (const TWegStueck& s : z.stuecke)
            n += Textbytes(s.text) + Textbytes(s.zaehler) + Textbytes(s.nenner) +
                 Textbytes(s.exponent);
    }
    return n;
}

void Blatt(benchmark::State& state) {
    UhrZufall z(42);
    TKontext k = Kontext(z, static_cast<int>(state.range(0)));
    auto fragen = std::make_unique<TFragen>();
    for (auto _ : state) benchmark::DoNotOptimize(BaueBlatt(*fragen, 150, k));
    const double mit = static_cast<double>(Blattbytes(*fragen, 150));
    const double ohne = mit - static_cast<double>((MaxFragen + 1) * sizeof(TFrage::wegzahlen));
    state.counters["Blatt_Bytes"] = mit;
    state.counters["ohne_Wegzahlen_Bytes"] = ohne;
    state.counters["Verhaeltnis"] = mit / ohne;
}

// Ein Weg für eine Frage, reihum über die Fragen des Blatts.
void EinWeg(benchmark::State& state) {
    UhrZufall z(42);
    TKontext k = Kontext(z, static_cast<int>(state.range(0)));
    auto fragen = std::make_unique<TFragen>();
    BaueBlatt(*fragen, 150, k);
    int i = 0;
    for (auto _ : state) {
        const TLoesungsweg w = Loesungsweg((*fragen)[i % 150 + 1]);
        benchmark::DoNotOptimize(w.zeilen.data());
        ++i;
    }
}

void BlattUndAlleWege(benchmark::State& state) {
    UhrZufall z(42);
    TKontext k = Kontext(z, static_cast<int>(state.range(0)));
    auto fragen = std::make_unique<TFragen>();
    std::size_t wegbytes = 0;
    int mitWeg = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(BaueBlatt(*fragen, 150, k));
        wegbytes = 0;
        mitWeg = 0;
        for (int i = 1; i <= 150; ++i) {
            const TLoesungsweg w = Loesungsweg((*fragen)[i]);
            wegbytes += Wegbytes(w);
            mitWeg += !w.zeilen.empty();
            benchmark::DoNotOptimize(w.zeilen.data());
        }
    }
    state.counters["Blatt_Bytes"] = static_cast<double>(Blattbytes(*fragen, 150));
    state.counters["Wege_Bytes"] = static_cast<double>(wegbytes);
    state.counters["Fragen_mit_Weg"] = mitWeg;
}

} // namespace

// Jahrgang 5 und 7: fast nur Typen mit Lösungsweg; 9: gemischt.
BENCHMARK(Blatt)->Arg(5)->Arg(7)->Arg(9)->Unit(benchmark::kMillisecond);
BENCHMARK(EinWeg)->Arg(5)->Arg(7)->Arg(9)->Unit(benchmark::kMicrosecond);
BENCHMARK(BlattUndAlleWege)->Arg(5)->Arg(7)->Arg(9)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
