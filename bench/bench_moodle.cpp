// Die Fragensammlung für Moodle mit allen 201 Aufgabenarten zu je 20 Varianten (so viele,
// wie jede Art verschiedene hergibt): Fragen erzeugen, jede Figur messen und als SVG zeichnen,
// Vorlesetext, Lücken und XML; nur das Schreiben der Datei fehlt. Schranke: unter 10 s
// Rechenzeit, auch im Testbau mit Sanitizern; gemessen mit den festen Zeichenmaßen der
// Aufzeichnung und, wo Qt da ist, mit der Schrift des Gitters wie im Werkzeug. Gezählt wird
// die Rechenzeit des Prozesses, weil die Wanduhr auf einer geteilten Maschine nichts sagt.
#include <benchmark/benchmark.h>

#include "ablauf/fragensammlung.h"
#include "daten/einstellungen.h"
#include "fragen/zahltext.h"
#include "zeichnen/aufzeichnung.h"
#ifdef MORVELLA_MIT_QT
#include "werkzeug/svgmass.h"
#endif

namespace {

std::vector<TSammlungstyp> AlleTypen(int varianten) {
    std::vector<TSammlungstyp> typen;
    for (int t = 0; t < AnzahlTypen; ++t) {
        UhrZufall zufall(1);
        typen.push_back({t, 0, TypVarianten(t, varianten, zufall)});
    }
    return typen;
}

void BM_Sammlung201x20_FesteMasse(benchmark::State& state) {
    SetzeDezimaltrenner(',');
    for (auto _ : state) {
        Aufzeichnung messen;
        messen.SetzeSchriftname(GitterschriftName);
        TSammlungsmass mass;
        mass.messen = &messen;
        const std::string xml = MoodleXml(AlleTypen(20), mass);
        state.counters["MB"] = double(xml.size()) / 1e6;
    }
}
BENCHMARK(BM_Sammlung201x20_FesteMasse)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1)
    ->MeasureProcessCPUTime();

#ifdef MORVELLA_MIT_QT
void BM_Sammlung201x20_Qt(benchmark::State& state) {
    SetzeDezimaltrenner(',');
    for (auto _ : state) {
        MitSvgMass(0, [&](TSammlungsmass& mass) {
            const std::string xml = MoodleXml(AlleTypen(20), mass);
            state.counters["MB"] = double(xml.size()) / 1e6;
            return 0;
        });
    }
}
BENCHMARK(BM_Sammlung201x20_Qt)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1)
    ->MeasureProcessCPUTime();
#endif

} // namespace

BENCHMARK_MAIN();
