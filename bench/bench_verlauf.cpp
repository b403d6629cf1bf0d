// Der Verlauf im Ergebnisdialog mit einem Journal von 10 000 Blättern: Öffnen des Dialogs
// (Tabelle) und Zeigen der Seite "Verlauf", mit dem ersten Thema und mit allen Themen des
// Jahrgangs. Jedes Öffnen lädt das Journal neu und rechnet die Linien neu.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QListWidget>
#include <QTabWidget>
#include <QTemporaryDir>
#include <cstdlib>

#include "app/fenster/ergebnisse.h"
#include "app/fenster/hauptsache.h"
#include "app/fenster/verlauf.h"
#include "bench/bench_journal.h"
#include "daten/dateien.h"
#include "daten/einstellungen.h"
#include "fragen/zahltext.h"

namespace {

QApplication& App() {
    static int argc = 1;
    static char name[] = "bench_verlauf";
    static char* argv[] = {name, nullptr};
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    // Nie zerstört: beim Programmende räumen sonst statische Objekte von Qt in falscher
    // Reihenfolge ab.
    static QApplication* app = new QApplication(argc, argv);
    return *app;
}

TOberflaeche Stumm() {
    TOberflaeche ui;
    static GesammelteMeldungen meldungen;
    ui.meldungen = &meldungen;
    ui.dialogAusfuehren = [](QDialog&) { return true; };
    ui.beenden = [](int) {};
    return ui;
}

// range(0): Blätter im Journal; range(1): 0 = nur das erste Thema, 1 = alle Themen gewählt.
void VerlaufOeffnen(benchmark::State& state) {
    App();
    SetzeDezimaltrenner(',');
    // Aufbau außerhalb der Messung: Datenordner, Einstellungen, Journal. Der Ordner
    // verschwindet am Ende der Funktion.
    QTemporaryDir ordner;
    setenv("AppData", ordner.path().toUtf8().constData(), 1);
    const std::string initpfad = ordner.path().toStdString() + "/morvella";
    LegeOrdnerAn(initpfad + "/daten312");
    TEinstellungen e;
    e.anzahlfragen = 10;
    e.betrieb = {tm_jahrgang, 2, 0, ""};
    e.form2 = {10, 10, 600, 900};
    EinstellungenSpeichern(e, initpfad + "/morvella312.init");
    SchreibeMessjournal(JournalPfad(initpfad + "/daten312", e.benutzer),
                        static_cast<int>(state.range(0)));
    TForm1 f(Stumm());
    f.show();
    f.Timer1->stop(); // nicht auswerten: das Journal bleibt bei seiner Länge
    TForm2& d = *f.Form2;
    d.show(); // einmal zeigen, damit die Themenliste steht
    if (state.range(1) == 1)
        for (int i = 0; i < d.Themenliste->count(); ++i)
            d.Themenliste->item(i)->setCheckState(Qt::Checked);
    d.hide();
    d.Seiten->setCurrentIndex(0);

    for (auto _ : state) {
        d.show();
        d.StringGrid1->viewport()->repaint();
        d.Seiten->setCurrentIndex(1);
        d.Verlaufsbild->repaint();
        d.hide();
        d.Seiten->setCurrentIndex(0);
    }
    std::size_t punkte = 0;
    for (int i : d.Verlaufsbild->Gewaehlt())
        punkte = std::max(punkte, d.Verlaufsbild->Linie(i).size());
    state.counters["themen"] = static_cast<double>(d.Verlaufsbild->Gewaehlt().size());
    state.counters["punkte_je_linie"] = static_cast<double>(punkte);
}
BENCHMARK(VerlaufOeffnen)
    ->Args({10000, 0})
    ->Args({10000, 1})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(5);

} // namespace

BENCHMARK_MAIN();
