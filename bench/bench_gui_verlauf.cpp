// Der Verlauf im Ergebnisdialog mit einem Journal von 10 000 Blättern im Jahrgang 7 (mehrere
// Themen, ein Blatt je Tag): Öffnen des Dialogs (Tabelle) und Zeigen der Seite "Verlauf", mit
// dem ersten Thema und mit allen Themen des Jahrgangs. Jedes Öffnen lädt das Journal neu und
// rechnet die Linien neu.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QImage>
#include <QListWidget>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTimer>
#include <algorithm>
#include <cstdlib>

#include "app/fenster/ergebnisse.h"
#include "app/fenster/hauptsache.h"
#include "app/fenster/verlauf.h"
#include "bench/bench_gui.h"
#include "bench/bench_journal.h"

#include "daten/dateien.h"
#include "daten/datenordner.h"
#include "daten/einstellungen.h"
#include "fragen/zahltext.h"

namespace {

// range(0): Blätter im Journal; range(1): 0 = nur das erste Thema, 1 = alle Themen gewählt;
// range(2): 0 = bis die Seite gezeigt ist (die Linien rechnet dann ein Faden), 1 = bis die
// Linien gerechnet und gemalt sind.
void VerlaufOeffnen(benchmark::State& state) {
    App();
    SetzeDezimaltrenner(',');
    // Aufbau außerhalb der Messung: Datenordner, Einstellungen, Journal. Der Ordner
    // verschwindet am Ende der Funktion.
    QTemporaryDir ordner;
    setenv("AppData", ordner.path().toUtf8().constData(), 1);
    const std::string initpfad = ordner.path().toStdString() + "/morvella";
    LegeOrdnerAn(initpfad + "/" + JournalOrdnerName);
    TEinstellungen e;
    e.anzahlfragen = 10;
    e.betrieb = {tm_jahrgang, 7, 0, ""};
    e.form2 = {10, 10, 600, 900};
    EinstellungenSpeichern(e, initpfad + "/" + EinstellungsDateiName);
    SchreibeMessjournal(JournalPfad(initpfad + "/" + JournalOrdnerName, e.benutzer),
                        static_cast<int>(state.range(0)), e.benutzer, 7,
                        TagesnummerVon(2000, 1, 1));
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

    // Gemalt wird in ein Bild: repaint() malt offscreen nichts, solange das Fenster nicht
    // freigelegt ist, und die Linien würden dann gar nicht gerechnet.
    QImage bild(d.size(), QImage::Format_RGB32);
    const bool warten = state.range(2) == 1;
    for (auto _ : state) {
        d.show();
        d.StringGrid1->viewport()->render(&bild);
        d.Seiten->setCurrentIndex(1);
        d.Verlaufsbild->render(&bild); // zeigt den Hinweis und startet das Rechnen
        // Bis die Linien da sind und gemalt: so lange wartet der Benutzer auf das Bild
        // (das Fenster bleibt dabei bedienbar).
        while (warten && d.Verlaufsbild->Rechnet())
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        if (warten) d.Verlaufsbild->render(&bild);
        d.hide();
        d.Seiten->setCurrentIndex(0);
    }
    // Ein Faden, der noch rechnet, soll nicht in die nächste Messung hineinlaufen.
    while (d.Verlaufsbild->Rechnet())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    std::size_t punkte = 0;
    for (int i : d.Verlaufsbild->Gewaehlt())
        punkte = std::max(punkte, d.Verlaufsbild->Linie(i).size());
    state.counters["themen"] = static_cast<double>(d.Verlaufsbild->Gewaehlt().size());
    state.counters["punkte_je_linie"] = static_cast<double>(punkte);
}
BENCHMARK(VerlaufOeffnen)
    ->Args({10000, 0, 0})
    ->Args({10000, 0, 1})
    ->Args({10000, 1, 1})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(5);

} // namespace

BENCHMARK_MAIN();
