// Die Datenseite unter Last: ein Blatt mit 150 Fragen im Jahrgang 2 mit einem
// Journal von 10 000 Sätzen (Gewichte einmal je Journalstand), das Lesen dieses
// Journals und das Anhängen eines Satzes daran.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <random>

#include "daten/journal.h"
#include "fragen/blatt.h"

namespace {

namespace fs = std::filesystem;

// Ein Schüler, der 10 000 Blätter im Jahrgang 2 gerechnet hat, mit wechselndem Erfolg.
const std::string& Journal10000() {
    static const std::string pfad = [] {
        fs::path ordner =
            fs::temp_directory_path() / ("morvella-bench-daten-" + std::to_string(getpid()));
        fs::create_directories(ordner);
        std::mt19937 z(5);
        TErgebnisliste liste(10000);
        for (TErgebnis& e : liste) {
            e.benutzer = "Bench";
            e.klasse = "2A";
            e.betrieb.jahrgang = 2;
            for (int k = 1; k <= 10; ++k) {
                static const int typen[] = {0, 2, 4, 6, 8, 10, 12, 14};
                int t = typen[z() % 8];
                e.typen[k] = static_cast<std::uint8_t>(t);
                e.vorhanden[t] = 1;
                e.erfolg[t] = (z() % 3) / 2.0;
            }
        }
        std::string p = (ordner / "bench").string();
        ErgebnisseSpeichern(p, liste);
        return p;
    }();
    return pfad;
}

void JournalLesen(benchmark::State& state) {
    const std::string& pfad = Journal10000();
    for (auto _ : state) benchmark::DoNotOptimize(ErgebnisseLaden(pfad).size());
}
BENCHMARK(JournalLesen)->Unit(benchmark::kMillisecond);

void GewichteBerechnen(benchmark::State& state) {
    TErgebnisliste liste = ErgebnisseLaden(Journal10000());
    for (auto _ : state) benchmark::DoNotOptimize(BerechneGewichte(liste));
}
BENCHMARK(GewichteBerechnen)->Unit(benchmark::kMillisecond);

// Das Blatt selbst: die Gewichte stehen fest (ein Journalstand), jede Typwahl zieht damit.
void BlattJahrgang2MitJournal(benchmark::State& state) {
    TErgebnisliste liste = ErgebnisseLaden(Journal10000());
    TGewichte g = BerechneGewichte(liste);
    UhrZufall z(42);
    TKontext k;
    k.zufall = &z;
    k.betrieb.jahrgang = 2;
    k.gewichte = &g;
    k.ergebnisanzahl = static_cast<int>(liste.size());
    auto fragen = std::make_unique<TFragen>();
    for (auto _ : state) benchmark::DoNotOptimize(BaueBlatt(*fragen, 150, k));
}
BENCHMARK(BlattJahrgang2MitJournal)->Unit(benchmark::kMillisecond);

// Wie es das Fenster tut: Gewichte aus der geladenen Liste, dann das Blatt.
void BlattJahrgang2MitGewichten(benchmark::State& state) {
    TErgebnisliste liste = ErgebnisseLaden(Journal10000());
    UhrZufall z(42);
    TKontext k;
    k.zufall = &z;
    k.betrieb.jahrgang = 2;
    k.ergebnisanzahl = static_cast<int>(liste.size());
    auto fragen = std::make_unique<TFragen>();
    for (auto _ : state) {
        TGewichte g = BerechneGewichte(liste);
        k.gewichte = &g;
        benchmark::DoNotOptimize(BaueBlatt(*fragen, 150, k));
    }
}
BENCHMARK(BlattJahrgang2MitGewichten)->Unit(benchmark::kMillisecond);

// Anhängen eines Satzes an ein Journal mit 10 000 Sätzen (mit fdatasync).
void SatzAnhaengen(benchmark::State& state) {
    fs::path kopie = Journal10000() + "-anhaengen";
    fs::copy_file(Journal10000(), kopie, fs::copy_options::overwrite_existing);
    TErgebnis e;
    e.benutzer = "Bench";
    for (auto _ : state) benchmark::DoNotOptimize(HaengeErgebnisAn(kopie.string(), e));
    fs::remove(kopie);
}
BENCHMARK(SatzAnhaengen)->Unit(benchmark::kMillisecond);

// Die ganze Auswertung nach dem Blatt: Satz bauen, anhängen, Liste neu laden.
void ErgebnisAnhaengenMitNeuLaden(benchmark::State& state) {
    fs::path kopie = Journal10000() + "-neuladen";
    fs::copy_file(Journal10000(), kopie, fs::copy_options::overwrite_existing);
    auto fragen = std::make_unique<TFragen>();
    for (int i = 1; i <= 10; ++i) (*fragen)[i].fragetyp = ft_add1v;
    TEinstellungen einst;
    TErgebnisliste liste;
    TOffeneErgebnisse offen;
    for (auto _ : state)
        benchmark::DoNotOptimize(
            ErgebnisAnhaengen(kopie.string(), liste, offen, *fragen, 10, 5, 60, einst));
    fs::remove(kopie);
}
BENCHMARK(ErgebnisAnhaengenMitNeuLaden)->Unit(benchmark::kMillisecond);

} // namespace
BENCHMARK_MAIN();
