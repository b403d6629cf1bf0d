// Zeiten des Hauptfensters: vom Anlegen bis zum ersten gemalten Blatt (mit Journalen
// von 0, 1 000 und 10 000 Blättern), ein ganzes Neuzeichnen eines Blatts mit 150
// Fragen, und das Öffnen der Ergebnistabelle mit 10 000 Blättern.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QTemporaryDir>
#include <QTimer>
#include <cstdlib>

#include "app/fenster/ergebnisse.h"
#include "app/fenster/gitter.h"
#include "app/fenster/hauptsache.h"
#include "bench/bench_journal.h"
#include "daten/dateien.h"
#include "daten/datenordner.h"
#include "daten/einstellungen.h"
#include "fragen/zahltext.h"

namespace {

QApplication& App() {
    static int argc = 1;
    static char name[] = "bench_gui_fenster";
    static char* argv[] = {name, nullptr};
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    // Nie zerstört: beim Programmende räumen sonst statische Objekte von Qt in falscher
    // Reihenfolge ab (Absturz nach dem letzten Test).
    static QApplication* app = new QApplication(argc, argv);
    return *app;
}

// Ein Datenordner mit Einstellungen, damit der Start ohne Dialog durchläuft, und einem
// Journal von so vielen Blättern.
QTemporaryDir& Datenordner(int anzahl, int saetze = 0, int jahrgang = 9) {
    static QTemporaryDir ordner;
    setenv("AppData", ordner.path().toUtf8().constData(), 1);
    const std::string initpfad = ordner.path().toStdString() + "/morvella";
    LegeOrdnerAn(initpfad + "/" + JournalOrdnerName);
    TEinstellungen e;
    e.anzahlfragen = anzahl;
    e.betrieb = {tm_jahrgang, jahrgang, 0, ""};
    e.form1 = {10, 10, 700, 900};
    EinstellungenSpeichern(e, initpfad + "/" + EinstellungsDateiName);
    SchreibeMessjournal(JournalPfad(initpfad + "/" + JournalOrdnerName, e.benutzer), saetze);
    return ordner;
}

TOberflaeche Stumm() {
    TOberflaeche ui;
    static GesammelteMeldungen meldungen;
    ui.meldungen = &meldungen;
    ui.dialogAusfuehren = [](QDialog&) { return true; };
    ui.beenden = [](int) {};
    return ui;
}

// Im Jahrgang 2, damit die Gewichte des Journals die Typwahl steuern.
void StartBisZumErstenBlatt(benchmark::State& state) {
    App();
    SetzeDezimaltrenner(',');
    Datenordner(10, static_cast<int>(state.range(0)), 2);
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
    Datenordner(150);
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
}
BENCHMARK(NeuzeichnenHundertfuenfzig)->Unit(benchmark::kMillisecond);

// "Auswerten" mit einem Journal von 10 000 Blättern: die Tabelle wird aus der Datei
// aufgebaut und einmal ganz gemalt, wie beim Öffnen.
void ErgebnistabelleOeffnen(benchmark::State& state) {
    App();
    SetzeDezimaltrenner(',');
    Datenordner(10, static_cast<int>(state.range(0)), 2);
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

} // namespace

BENCHMARK_MAIN();
