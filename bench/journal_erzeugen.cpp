// Legt einen Datenordner mit Einstellungen (Jahrgang 2, zehn Fragen) und einem Journal
// von ANZAHL Blättern an, für Messungen des ganzen Programms (startmessung.sh):
//   bench_journal_erzeugen ORDNER ANZAHL
// Danach startet AppData=ORDNER den Trainer ohne Einstellungsdialog.
#include <cstdio>
#include <cstdlib>
#include <string>

#include "bench/bench_journal.h"
#include "daten/datenordner.h"
#include "daten/einstellungen.h"

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "Aufruf: %s ORDNER ANZAHL\n", argv[0]);
        return 2;
    }
    const std::string initpfad = std::string(argv[1]) + "/morvella";
    const int anzahl = std::atoi(argv[2]);
    LegeOrdnerAn(initpfad + "/" + JournalOrdnerName);
    LegeOrdnerAn(initpfad + "/" + AuswahlOrdnerName);
    TEinstellungen e;
    e.anzahlfragen = 10;
    e.betrieb = {tm_jahrgang, 2, 0, ""};
    e.form1 = {10, 10, 700, 900};
    if (!EinstellungenSpeichern(e, initpfad + "/" + EinstellungsDateiName) ||
        !SchreibeMessjournal(JournalPfad(initpfad + "/" + JournalOrdnerName, e.benutzer), anzahl)) {
        std::fprintf(stderr, "%s lässt sich nicht schreiben.\n", initpfad.c_str());
        return 1;
    }
    return 0;
}
