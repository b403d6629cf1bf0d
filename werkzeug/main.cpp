// morvella-werkzeug: die Bibliotheken des Trainers auf der Kommandozeile, für
// Lehrkräfte (Blätter ohne Fenster) und für die Prüfungen der Tests. Hier stehen der
// Aufruftext, die Tafel der Befehle und die einzige Stelle, die auf stderr schreibt.
#include <cstdio>
#include <cstring>
#include <iostream>
#include <map>

#include "fragen/meldung.h"
#include "werkzeug/befehle.h"

namespace {

const char* const Gebrauch =
    "Aufruf: morvella-werkzeug BEFEHL [OPTIONEN]\n"
    "Befehle:\n"
    "  codes                       die 201 Aufgabenarten: Nummer TAB Kürzel\n"
    "  fragen (--typ KÜRZEL | --jahrgang N | --thema N | --auswahl DATEI)\n"
    "         [--anzahl N] [--seed S] [--einzeln] [--dezimal ,|.]\n"
    "         [--daten ORDNER] [--benutzer NAME]\n"
    "                              Fragen als JSON, eine Zeile je Frage\n"
    "  drucke (--typ KÜRZEL | --jahrgang N | --thema N | --auswahl DATEI)\n"
    "         [--anzahl N] [--seed S] [--antworten] --pdf DATEI\n"
    "                              Blatt mit Lösungsseite als PDF\n"
    "  bild (--typ KÜRZEL | --jahrgang N | --thema N | --auswahl DATEI)\n"
    "         [--anzahl N] [--seed S] [--antworten] [--breite PIXEL] [--zoom N]\n"
    "         --png DATEI\n"
    "                              Fragenspalte des Blatts als PNG\n"
    "  aufzeichnung (--typ KÜRZEL | --jahrgang N | --thema N | --auswahl DATEI)\n"
    "         [--anzahl N] [--seed S] [--einzeln] [--dezimal ,|.] [--breite B]\n"
    "         [--druck [--seite B,H]]\n"
    "                              was jede Frage zeichnet, Befehl für Befehl, als\n"
    "                              JSON (Zeichen 8 x 16; Felder an der Stelle des Satzes)\n"
    "  pruefe --typ KÜRZEL GEGEBEN ERWARTET   richtig oder falsch\n"
    "  gewichte --daten ORDNER --benutzer NAME   Gewichte aus dem Journal\n"
    "  dauerschreiben --daten ORDNER [--pruefe N --mindestens M]\n"
    "                              Journal und Einstellungen ohne Ende schreiben\n"
    "                              (für scripts/kill-soak.sh) oder prüfen\n"
    "  journal --daten ORDNER --benutzer NAME    Journalsätze als JSON\n"
    "  einstellungen --daten ORDNER [--neu-schreiben]   Einstellungen als JSON\n";

using Befehl = int (*)(const Argumente&);

// Ein Befehl je Zeile: ein neuer Befehl ist eine Zeile mehr.
// clang-format off
const std::map<std::string, Befehl>& Befehle() {
    static const std::map<std::string, Befehl> befehle = {
        {"codes", BefehlCodes},
        {"dauerschreiben", BefehlDauerschreiben},
        {"fragen", BefehlFragen},
        {"aufzeichnung", BefehlAufzeichnung},
#ifdef MORVELLA_MIT_QT
        {"drucke", BefehlDrucke},
        {"bild", BefehlBild},
#endif
        {"pruefe", BefehlPruefe},
        {"gewichte", BefehlGewichte},
        {"journal", BefehlJournal},
        {"einstellungen", BefehlEinstellungen},
        {"klasse", BefehlKlasse},
    };
    return befehle;
}
// clang-format on

} // namespace

int Bedienfehler(const std::string& text) {
    std::cerr << "morvella-werkzeug: " << text << "\n\n" << Gebrauch;
    return 2;
}

int Fehler(const std::string& text) {
    std::cerr << "morvella-werkzeug: " << text << "\n";
    return 1;
}

int NichtGenugFragen() {
    std::cerr << "+++ Es sind nicht genügend Fragen erzeugbar.\n";
    return 9;
}

Meldungen& ErzeugerMeldungen() {
    class StderrMeldungen : public Meldungen {
      public:
        void Zeige(const std::string& text) override { std::cerr << text << "\n"; }
    };
    static StderrMeldungen meldungen;
    return meldungen;
}

int main(int argc, char** argv) {
    if (argc < 2) return Bedienfehler("Es fehlt der Befehl.");
    std::string name = argv[1];
    if (name == "--hilfe" || name == "-h" || name == "--help") {
        std::cout << Gebrauch;
        return 0;
    }
    auto it = Befehle().find(name);
    if (it == Befehle().end()) return Bedienfehler("Unbekannter Befehl \"" + name + "\".");
    Argumente args(argv + 2, argv + argc);
    try {
        return it->second(args);
    } catch (const std::exception& e) {
        return Fehler(e.what());
    }
}
