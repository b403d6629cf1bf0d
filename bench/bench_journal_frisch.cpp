// Das Journal, wie der Start es liest: in einem frischen Prozess (fork je Messung), also mit
// neuem Speicher und seinen Seitenfehlern, nicht in einer Schleife, die denselben Speicher
// wieder nimmt. Daneben der Boden: eine schlichte Leseschleife über dieselbe Datei, im
// selben Puffer fester Größe. Beide zahlen fork und Ende des Kindes gleich.
//   bench_journal_frisch --benchmark_repetitions=9 --benchmark_enable_random_interleaving=true
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <map>
#include <vector>

#include "bench/bench_journal.h"
#include "daten/journal.h"

namespace {

std::map<int, std::string> journale;

// Lässt tun in einem Kind laufen; die Zeit von fork bis zum Ende des Kindes, dazu seine
// Seitenfehler und seine Rechenzeit (user + sys, in ms) als Zähler. Auf einem Rechner, den
// andere mitbenutzen, ist die Rechenzeit die ruhigere Zahl.
template <typename Tun> void ImKind(benchmark::State& state, Tun tun) {
    long fehler = 0;
    double rechenzeit = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        const pid_t kind = fork();
        if (kind == 0) _exit(tun() ? 0 : 1);
        int status = 0;
        rusage nutzung{};
        wait4(kind, &status, 0, &nutzung);
        const auto ende = std::chrono::steady_clock::now();
        state.SetIterationTime(std::chrono::duration<double>(ende - start).count());
        if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) state.SkipWithError("Kind scheiterte");
        fehler += nutzung.ru_minflt;
        for (const timeval& t : {nutzung.ru_utime, nutzung.ru_stime})
            rechenzeit +=
                static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_usec) / 1e3;
    }
    state.counters["rechenzeit_ms"] =
        benchmark::Counter(rechenzeit, benchmark::Counter::kAvgIterations);
    state.counters["seitenfehler"] =
        benchmark::Counter(static_cast<double>(fehler), benchmark::Counter::kAvgIterations);
}

void Groessen(benchmark::internal::Benchmark* b) {
    b->Arg(10000)->Arg(100000)->UseManualTime()->Unit(benchmark::kMillisecond);
}

void JournalFrischLaden(benchmark::State& state) {
    const std::string& pfad = journale.at(static_cast<int>(state.range(0)));
    ImKind(state, [&] {
        return ErgebnisseLaden(pfad).Anzahl() == static_cast<std::size_t>(state.range(0));
    });
}
BENCHMARK(JournalFrischLaden)->Apply(Groessen);

// Der Boden: dieselbe Datei in Stücken von 16 Sätzen lesen und jede Cache-Zeile einmal ansehen.
void DateiLeseschleife(benchmark::State& state) {
    const std::string& pfad = journale.at(static_cast<int>(state.range(0)));
    ImKind(state, [&] {
        const int fd = ::open(pfad.c_str(), O_RDONLY | O_CLOEXEC);
        if (fd < 0) return false;
        std::vector<unsigned char> puffer(16 * ErgebnisGroesse);
        unsigned summe = 0;
        ssize_t n;
        while ((n = ::read(fd, puffer.data(), puffer.size())) > 0)
            for (ssize_t i = 0; i < n; i += 64) summe += puffer[static_cast<std::size_t>(i)];
        ::close(fd);
        benchmark::DoNotOptimize(summe);
        return true;
    });
}
BENCHMARK(DateiLeseschleife)->Apply(Groessen);

} // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    const Messordner ordner("morvella-bench-frisch");
    for (int saetze : {10000, 100000}) {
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
