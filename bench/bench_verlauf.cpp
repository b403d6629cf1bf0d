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
#include <random>

#include "daten/dateien.h"
#include "daten/datenordner.h"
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

// Zehn Fragen je Blatt aus den Typen des Jahrgangs, mit wechselndem Erfolg.
bool SchreibeJournal(const std::string& pfad, int saetze, int jahrgang) {
    std::vector<int> typen;
    for (int t = 0; t < AnzahlTypen; ++t)
        if (FrageImJahrgang(t, jahrgang, nullptr)) typen.push_back(t);
    std::mt19937 z(5);
    std::string bytes;
    bytes.reserve(static_cast<std::size_t>(saetze) * ErgebnisGroesse);
    for (int j = 0; j < saetze; ++j) {
        TErgebnis e;
        e.benutzer = "Zifferix";
        e.betrieb.jahrgang = jahrgang;
        e.datum = TagesnummerVon(2000, 1, 1) + j;
        std::array<int, 202> anzahl{}, richtig{};
        for (int k = 1; k <= 10; ++k) {
            const int t = typen[z() % typen.size()];
            e.typen[k] = static_cast<std::uint8_t>(t);
            ++anzahl[t];
            richtig[t] += z() % 5 < 3;
        }
        for (int t = 0; t < 202; ++t)
            if (anzahl[t]) {
                e.vorhanden[t] = 1;
                e.erfolg[t] = static_cast<double>(richtig[t]) / anzahl[t];
                e.punktsumme += richtig[t] * 2;
            }
        e.dauer = 100;
        e.maxzeit = 300;
        bytes += ErgebnisAlsBytes(e);
    }
    return ErsetzeDateiAtomar(pfad, bytes);
}

TOberflaeche Stumm() {
    TOberflaeche ui;
    static GesammelteMeldungen meldungen;
    ui.meldungen = &meldungen;
    ui.dialogAusfuehren = [](QDialog&) { return true; };
    ui.beenden = [](int) {};
    return ui;
}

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
    SchreibeJournal(JournalPfad(initpfad + "/" + JournalOrdnerName, e.benutzer),
                    static_cast<int>(state.range(0)), 7);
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
