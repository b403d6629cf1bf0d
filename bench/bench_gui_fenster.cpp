// Zeiten des Hauptfensters: vom Anlegen bis zum ersten gemalten Blatt (mit Journalen
// von 0, 1 000 und 10 000 Blättern), ein ganzes Neuzeichnen eines Blatts mit 150
// Fragen, und das Öffnen der Ergebnistabelle mit 10 000 Blättern.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QPainter>
#include <QTemporaryDir>
#include <QTimer>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <utility>
#include <vector>

#include "ablauf/zellansicht.h"
#include "app/fenster/aufgabenblatt.h"
#include "app/fenster/einstellungen.h"
#include "app/fenster/ergebnisse.h"
#include "app/fenster/gitter.h"
#include "app/fenster/hauptsache.h"
#include "app/fenster/informationen.h"
#include "bench/bench_gui.h"
#include "bench/bench_journal.h"
#include "daten/dateien.h"
#include "daten/datenordner.h"
#include "daten/einstellungen.h"
#include "fragen/zahltext.h"

namespace {

// Die Datenordner der Messungen, je mit Einstellungen, damit der Start ohne Dialog
// durchläuft, und einem Journal; main legt sie vor der ersten Messung an, damit das
// Schreiben von 10 000 Sätzen in keiner Messung steckt, und löscht sie am Ende.
struct Datenordner {
    int anzahl, saetze, jahrgang;
    std::unique_ptr<QTemporaryDir> ordner;
};
Datenordner datenordner[] = {
    {10, 0, 2, nullptr}, {10, 1000, 2, nullptr}, {10, 10000, 2, nullptr}, {150, 0, 9, nullptr}};

bool LegeDatenordnerAn() {
    for (Datenordner& d : datenordner) {
        d.ordner = std::make_unique<QTemporaryDir>();
        if (!d.ordner->isValid()) return false;
        const std::string initpfad = d.ordner->path().toStdString() + "/morvella";
        LegeOrdnerAn(initpfad + "/" + JournalOrdnerName);
        TEinstellungen e;
        e.anzahlfragen = d.anzahl;
        e.betrieb = {tm_jahrgang, d.jahrgang, 0, ""};
        e.form1 = {10, 10, 700, 900};
        if (!EinstellungenSpeichern(e, initpfad + "/" + EinstellungsDateiName) ||
            !SchreibeMessjournal(JournalPfad(initpfad + "/" + JournalOrdnerName, e.benutzer),
                                 d.saetze))
            return false;
    }
    return true;
}

// Lässt das nächste Fenster den passenden Datenordner lesen.
void NimmDatenordner(int anzahl, int saetze = 0, int jahrgang = 9) {
    for (const Datenordner& d : datenordner)
        if (d.anzahl == anzahl && d.saetze == saetze && d.jahrgang == jahrgang) {
            setenv("AppData", d.ordner->path().toUtf8().constData(), 1);
            return;
        }
    std::fprintf(stderr, "Kein Datenordner für %d Fragen, %d Sätze, Jahrgang %d.\n", anzahl, saetze,
                 jahrgang);
    std::exit(1);
}

// Im Jahrgang 2, damit die Gewichte des Journals die Typwahl steuern.
void StartBisZumErstenBlatt(benchmark::State& state) {
    App();
    SetzeDezimaltrenner(',');
    NimmDatenordner(10, static_cast<int>(state.range(0)), 2);
    for (auto _ : state) {
        TForm1 f(Stumm());
        f.show();
        f.DrawGrid1->viewport()->repaint();
        benchmark::DoNotOptimize(f.Zustand().fragen[10].fragetyp);
    }
}
BENCHMARK(StartBisZumErstenBlatt)->Arg(0)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

void NeuzeichnenHundertfuenfzig(benchmark::State& state) {
    App();
    SetzeDezimaltrenner(',');
    NimmDatenordner(150);
    TForm1 f(Stumm());
    f.show();
    // Eine hohe Fläche, damit möglichst viele der 150 Zeilen zu sehen sind.
    f.resize(900, 9000);
    QImage bild(f.DrawGrid1->viewport()->size(), QImage::Format_RGB32);
    for (auto _ : state) {
        f.DrawGrid1->viewport()->render(&bild);
        benchmark::DoNotOptimize(bild.bits());
    }
    int sichtbar = 0;
    for (int i = 1; i <= 150; ++i)
        if (!f.DrawGrid1->ZellRechteck(1, i).isEmpty()) ++sichtbar;
    state.counters["sichtbare_zeilen"] = sichtbar;
    state.counters["je_frage"] = benchmark::Counter(
        sichtbar, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(NeuzeichnenHundertfuenfzig)->Unit(benchmark::kMillisecond);

// Der Boden des Neuzeichnens: dieselben sichtbaren Zeilen desselben Blatts auf dieselbe
// Fläche, aber jede nur als ihr Text (wie der Screenreader sie liest) in der Schrift des
// Gitters, auf weißem Grund. Weniger kann ein Gitter, das Text zeigt, nicht malen.
void NeuzeichnenAlsText(benchmark::State& state) {
    App();
    SetzeDezimaltrenner(',');
    NimmDatenordner(150);
    TForm1 f(Stumm());
    f.show();
    f.resize(900, 9000);
    QImage bild(f.DrawGrid1->viewport()->size(), QImage::Format_RGB32);
    std::vector<std::pair<QRect, QString>> zeilen;
    for (int i = 1; i <= 150; ++i)
        if (const QRect r = f.DrawGrid1->ZellRechteck(1, i); !r.isEmpty())
            zeilen.emplace_back(r,
                                QString::fromStdString(ZellVorlesetext(f.Zustand(), 1, i, false)));
    for (auto _ : state) {
        QPainter p(&bild);
        p.fillRect(bild.rect(), Qt::white);
        p.setFont(f.DrawGrid1->font());
        for (const auto& [r, text] : zeilen) p.drawText(r, Qt::AlignLeft | Qt::AlignVCenter, text);
        p.end();
        benchmark::DoNotOptimize(bild.bits());
    }
    state.counters["sichtbare_zeilen"] = static_cast<double>(zeilen.size());
    state.counters["je_frage"] = benchmark::Counter(static_cast<double>(zeilen.size()),
                                                    benchmark::Counter::kIsIterationInvariantRate |
                                                        benchmark::Counter::kInvert);
}
BENCHMARK(NeuzeichnenAlsText)->Unit(benchmark::kMillisecond);

// "Auswerten" mit einem Journal von 10 000 Blättern: die Tabelle wird aus der Datei
// aufgebaut und einmal ganz gemalt, wie beim Öffnen.
void ErgebnistabelleOeffnen(benchmark::State& state) {
    App();
    SetzeDezimaltrenner(',');
    NimmDatenordner(10, static_cast<int>(state.range(0)), 2);
    TForm1 f(Stumm());
    f.show();
    f.Timer1->stop(); // nicht auswerten: das Journal bleibt bei seiner Länge
    for (auto _ : state) {
        f.Form2->show();
        f.Form2->StringGrid1->viewport()->repaint();
        f.Form2->hide();
    }
    state.counters["spalten"] = f.Form2->StringGrid1->ColCount();
}
BENCHMARK(ErgebnistabelleOeffnen)->Arg(10000)->Unit(benchmark::kMillisecond);

// Das erste Öffnen eines Dialogs, der erst dabei gebaut wird: Bau, Zeigen und erstes Malen
// von TForm2 (Ergebnisse mit 1 000 Blättern), TForm3 (Einstellungen), TForm4 (Informationen)
// und TForm5 (Auswahleditor). Das Hauptfenster davor zählt nicht.
void DialogErstesOeffnen(benchmark::State& state) {
    App();
    SetzeDezimaltrenner(',');
    NimmDatenordner(10, 1000, 2);
    for (auto _ : state) {
        state.PauseTiming();
        auto f = std::make_unique<TForm1>(Stumm());
        f->show();
        f->Timer1->stop();
        QApplication::processEvents();
        state.ResumeTiming();
        QWidget* w = nullptr;
        switch (state.range(0)) {
        case 2:
            w = f->Form2;
            break;
        case 3:
            w = f->Form3;
            break;
        case 4:
            w = f->Form4;
            break;
        default:
            w = f->Form5;
            break;
        }
        w->show();
        w->repaint();
        state.PauseTiming();
        w->hide();
        f.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(DialogErstesOeffnen)->DenseRange(2, 5)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    if (!LegeDatenordnerAn()) {
        std::fprintf(stderr, "Die Datenordner der Messung lassen sich nicht anlegen.\n");
        return 1;
    }
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    for (Datenordner& d : datenordner) d.ordner.reset();
    return 0;
}
