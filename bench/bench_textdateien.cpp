// Textdateien von außen: eine Einstellungs- oder Auswahldatei aus lauter leeren Zeilen.
// Gemessen wird Zeit und der größte Speicher, den das Lesen zusätzlich belegt, als Vielfaches
// der Dateigröße (Zähler "Speicher/Datei"): ein Durchgang in Speicher der Dateigröße gibt
// höchstens etwa 1; ein Leser, der jede Zeile als eigenen Text ablegt, käme bei leeren Zeilen
// auf über 30. Dateien über ihrer Grenze (Einstellungen 64 KiB, Auswahl 1 MiB) werden gar
// nicht gelesen: dann steht dort fast 0.
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <atomic>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <new>

#include "daten/auswahldatei.h"
#include "daten/dateien.h"
#include "daten/einstellungen.h"

namespace {

std::atomic<long long> belegt{0}, spitze{0};

void Zaehle(long long n) {
    const long long jetzt = belegt += n;
    long long alt = spitze.load();
    while (jetzt > alt && !spitze.compare_exchange_weak(alt, jetzt)) {
    }
}

} // namespace

// Jede Belegung trägt ihre Größe vor sich her, damit delete sie wieder abziehen kann.
void* operator new(std::size_t n) {
    auto* p = static_cast<std::size_t*>(std::malloc(n + sizeof(std::max_align_t)));
    if (!p) throw std::bad_alloc();
    *p = n;
    Zaehle(static_cast<long long>(n));
    return reinterpret_cast<char*>(p) + sizeof(std::max_align_t);
}
void operator delete(void* p) noexcept {
    if (!p) return;
    auto* kopf = reinterpret_cast<std::size_t*>(static_cast<char*>(p) - sizeof(std::max_align_t));
    Zaehle(-static_cast<long long>(*kopf));
    std::free(kopf);
}
void operator delete(void* p, std::size_t) noexcept {
    operator delete(p);
}

namespace {

namespace fs = std::filesystem;

fs::path Ordner() {
    static const fs::path o = [] {
        char muster[] = "/tmp/morvella_bench_text_XXXXXX";
        return fs::path(mkdtemp(muster));
    }();
    return o;
}

// Eine Datei aus kopf und so vielen leeren Zeilen (CR LF), dass sie groesse Byte hat.
std::string Datei(const std::string& name, const std::string& kopf, std::size_t groesse) {
    const fs::path p = Ordner() / name;
    if (!fs::exists(p)) {
        std::string inhalt = kopf;
        while (inhalt.size() + 2 <= groesse) inhalt += "\r\n";
        std::ofstream(p, std::ios::binary) << inhalt;
    }
    return p.string();
}

template <typename Lesen> void Miss(benchmark::State& state, const std::string& pfad, Lesen lesen) {
    const double groesse = static_cast<double>(fs::file_size(pfad));
    double hoechstens = 0;
    for (auto _ : state) {
        const long long vorher = belegt.load();
        spitze = vorher;
        lesen(pfad);
        hoechstens = std::max(hoechstens, static_cast<double>(spitze.load() - vorher));
    }
    state.counters["Speicher/Datei"] = hoechstens / groesse;
    state.counters["Datei_MB"] = groesse / 1e6;
}

constexpr std::size_t ZehnMB = 10 * 1000 * 1000;

void EinstellungenLeereZeilen(benchmark::State& state) {
    const std::size_t groesse = static_cast<std::size_t>(state.range(0));
    const std::string pfad = Datei("init" + std::to_string(groesse),
                                   "letzterbenutzer=Anna\r\nmaximalezeit=60\r\n", groesse);
    Miss(state, pfad, [](const std::string& p) {
        TEinstellungen e;
        std::string meldung;
        EinstellungenLaden(e, p, &meldung);
        benchmark::DoNotOptimize(e.benutzer);
    });
}
BENCHMARK(EinstellungenLeereZeilen)
    ->Arg(MaxEinstellungsGroesse)
    ->Arg(ZehnMB)
    ->Unit(benchmark::kMillisecond);

void AuswahlLeereZeilen(benchmark::State& state) {
    const std::size_t groesse = static_cast<std::size_t>(state.range(0));
    const std::string pfad =
        Datei("auswahl" + std::to_string(groesse), "Morvella v3.12 Tansor\r\nadd1v\r\n", groesse);
    Miss(state, pfad, [](const std::string& p) {
        std::string meldung;
        benchmark::DoNotOptimize(LiesAuswahlCodes(p, &meldung));
    });
}
BENCHMARK(AuswahlLeereZeilen)->Arg(MaxAuswahlGroesse)->Arg(ZehnMB)->Unit(benchmark::kMillisecond);

// Die Leser selbst über 10 MB leerer Zeilen, ohne Grenze (das Werkzeug und der Fuzzer geben
// ihnen Bytes direkt): ein Durchgang ohne eine Kopie je Zeile.
void TextLeserOhneGrenze(benchmark::State& state) {
    const std::string pfad =
        Datei("roh", "Morvella v3.12 Tansor\r\nletzterbenutzer=Anna\r\n", ZehnMB);
    Miss(state, pfad, [](const std::string& p) {
        std::string bytes;
        LiesDatei(p, bytes);
        TEinstellungen e;
        EinstellungenAusText(e, bytes);
        benchmark::DoNotOptimize(AuswahlCodesAusText(bytes));
    });
}
BENCHMARK(TextLeserOhneGrenze)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    fs::remove_all(Ordner());
    return 0;
}
