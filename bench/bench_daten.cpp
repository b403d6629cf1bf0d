// Die Datenseite unter Last: der Weg des Starts mit Journalen von 0, 1 000 und 10 000
// Blättern (Lesen, Gewichte, erstes Blatt) und seine Teile, ein Blatt mit 150 Fragen im
// Jahrgang 2 mit einem Journal von 10 000 Sätzen und das Anhängen eines Satzes daran.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <map>
#include <memory>

#include "bench/bench_journal.h"
#include "daten/journal.h"
#include "fragen/blatt.h"

namespace {

namespace fs = std::filesystem;

// Die Journale aller gemessenen Größen. main schreibt sie vor der ersten Messung, damit
// das Schreiben von 10 000 Sätzen in keiner Messung steckt, und löscht sie am Ende.
std::map<int, std::string> journale;

const std::string& Journal(int saetze) {
    return journale.at(saetze);
}

void Groessen(benchmark::internal::Benchmark* b) {
    b->Arg(0)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);
}

void JournalLesen(benchmark::State& state) {
    const std::string& pfad = Journal(static_cast<int>(state.range(0)));
    for (auto _ : state) benchmark::DoNotOptimize(ErgebnisseLaden(pfad).Anzahl());
}
BENCHMARK(JournalLesen)->Apply(Groessen);

void GewichteBerechnen(benchmark::State& state) {
    const TJournal liste = ErgebnisseLaden(Journal(static_cast<int>(state.range(0))));
    for (auto _ : state) benchmark::DoNotOptimize(BerechneGewichte(liste));
}
BENCHMARK(GewichteBerechnen)->Apply(Groessen);

// Was das Hauptfenster beim Start tut: offene Sätze nachtragen (keine), das Journal
// samt offenen Sätzen lesen, die Gewichte, dann das erste Blatt mit zehn Fragen.
void StartBisZumErstenBlatt(benchmark::State& state) {
    const std::string& pfad = Journal(static_cast<int>(state.range(0)));
    UhrZufall z(42);
    auto fragen = std::make_unique<TFragen>();
    TOffeneErgebnisse offen;
    for (auto _ : state) {
        ErgebnisseNachtragen(pfad, offen);
        const TJournal liste = ErgebnisseLaden(pfad, &offen);
        const TGewichte g = BerechneGewichte(liste);
        TKontext k;
        k.zufall = &z;
        k.betrieb.jahrgang = 2;
        k.gewichte = &g;
        k.ergebnisanzahl = static_cast<int>(liste.Anzahl());
        benchmark::DoNotOptimize(BaueBlatt(*fragen, 10, k));
    }
}
BENCHMARK(StartBisZumErstenBlatt)->Apply(Groessen);

// Das Blatt selbst: die Gewichte stehen fest (ein Journalstand), jede Typwahl zieht damit.
void BlattJahrgang2MitJournal(benchmark::State& state) {
    const TJournal liste = ErgebnisseLaden(Journal(10000));
    TGewichte g = BerechneGewichte(liste);
    UhrZufall z(42);
    TKontext k;
    k.zufall = &z;
    k.betrieb.jahrgang = 2;
    k.gewichte = &g;
    k.ergebnisanzahl = static_cast<int>(liste.Anzahl());
    auto fragen = std::make_unique<TFragen>();
    for (auto _ : state) benchmark::DoNotOptimize(BaueBlatt(*fragen, 150, k));
}
BENCHMARK(BlattJahrgang2MitJournal)->Unit(benchmark::kMillisecond);

// Anhängen eines Satzes an ein Journal mit 10 000 Sätzen (mit fdatasync).
void SatzAnhaengen(benchmark::State& state) {
    fs::path kopie = Journal(10000) + "-anhaengen";
    fs::copy_file(Journal(10000), kopie, fs::copy_options::overwrite_existing);
    TErgebnis e;
    e.benutzer = "Bench";
    for (auto _ : state) benchmark::DoNotOptimize(HaengeErgebnisAn(kopie.string(), e));
    fs::remove(kopie);
}
BENCHMARK(SatzAnhaengen)->Unit(benchmark::kMillisecond);

// Die ganze Auswertung nach dem Blatt: Satz bauen, anhängen, die geladene Liste
// fortschreiben (neu gelesen wird nur beim ersten Mal, die Liste ist dann noch leer).
void ErgebnisAnhaengenMitListe(benchmark::State& state) {
    fs::path kopie = Journal(10000) + "-neuladen";
    fs::copy_file(Journal(10000), kopie, fs::copy_options::overwrite_existing);
    auto fragen = std::make_unique<TFragen>();
    for (int i = 1; i <= 10; ++i) (*fragen)[i].fragetyp = ft_add1v;
    TEinstellungen einst;
    TJournal liste;
    TOffeneErgebnisse offen;
    for (auto _ : state)
        benchmark::DoNotOptimize(
            ErgebnisAnhaengen(kopie.string(), liste, offen, *fragen, 10, 5, 60, einst));
    fs::remove(kopie);
}
BENCHMARK(ErgebnisAnhaengenMitListe)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    const Messordner ordner("morvella-bench-daten");
    for (int saetze : {0, 1000, 10000}) {
        const std::string pfad = (ordner.Pfad() / ("journal" + std::to_string(saetze))).string();
        if (!SchreibeMessjournal(pfad, saetze, "Bench")) {
            std::fprintf(stderr, "%s lässt sich nicht schreiben.\n", pfad.c_str());
            return 1;
        }
        journale[saetze] = pfad;
    }
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
