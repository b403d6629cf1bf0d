// Legt einen Datenordner mit Einstellungen (Jahrgang 2, zehn Fragen) und einem Journal
// von ANZAHL Blättern an, für Messungen des ganzen Programms (startmessung.sh):
//   bench_journal_erzeugen ORDNER ANZAHL [SCHUELER]
// Danach startet AppData=ORDNER den Trainer ohne Einstellungsdialog. Mit SCHUELER steht
// statt dessen eine Klasse da: so viele Journale von je ANZAHL Blättern im Jahrgang 7, ein
// Blatt je Tag ab dem 1.1.2020 (klassenmessung.sh).
#include <cstdio>
#include <cstdlib>
#include <string>

#include "bench/bench_journal.h"
#include "daten/datenordner.h"
#include "daten/einstellungen.h"
#include "daten/tagesnummern.h"

int main(int argc, char** argv) {
    if (argc != 3 && argc != 4) {
        std::fprintf(stderr, "Aufruf: %s ORDNER ANZAHL [SCHUELER]\n", argv[0]);
        return 2;
    }
    const std::string initpfad = std::string(argv[1]) + "/morvella";
    const int anzahl = std::atoi(argv[2]);
    const int schueler = argc == 4 ? std::atoi(argv[3]) : 0;
    const std::string journale = initpfad + "/" + JournalOrdnerName;
    LegeOrdnerAn(journale);
    LegeOrdnerAn(initpfad + "/" + AuswahlOrdnerName);
    TEinstellungen e;
    e.anzahlfragen = 10;
    e.betrieb = {tm_jahrgang, 2, 0, ""};
    e.form1 = {10, 10, 700, 900};
    bool gut = EinstellungenSpeichern(e, initpfad + "/" + EinstellungsDateiName) &&
               (schueler > 0 || SchreibeMessjournal(JournalPfad(journale, e.benutzer), anzahl));
    for (int s = 1; gut && s <= schueler; ++s) {
        const std::string name = "Schüler " + std::to_string(100 + s).substr(1);
        gut = SchreibeMessjournal(JournalPfad(journale, name), anzahl, name, 7,
                                  TagesnummerVon(2020, 1, 1));
    }
    if (!gut) {
        std::fprintf(stderr, "%s lässt sich nicht schreiben.\n", initpfad.c_str());
        return 1;
    }
    return 0;
}
