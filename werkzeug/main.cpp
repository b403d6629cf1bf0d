// morvella-werkzeug: die Bibliotheken des Trainers auf der Kommandozeile, für
// Lehrkräfte (Blätter ohne Fenster) und für die Prüfungen der Tests. Hier stehen die
// Aufruftexte, die Tafel der Befehle und die einzige Stelle, die auf stderr schreibt.
#include <cstdio>
#include <cstring>
#include <iostream>
#include <map>

#include "fragen/meldung.h"
#include "werkzeug/befehle.h"

namespace {

// Turns the first command-line word into a call through a table of handlers and returns the
// handler's int as the exit code. main looks the word up, points the shared aufruftext at the
// usage text stored with that entry, and passes the remaining words on as Argumente. Bedienfehler,
// Fehler and NichtGenugFragen print to stderr and hand back the exit code (2, 1 and 9), so a
// caller can report and leave in a single return statement. Bedienfehler and Hilfe read
// aufruftext, so it has to be set before the handler runs.
const char* const Gebrauch =
    "Aufruf: morvella-werkzeug BEFEHL [OPTIONEN]\n"
    "Befehle:\n"
    "  codes                       die 201 Aufgabenarten: Nummer TAB Kürzel\n"
    "  fragen (--typ KÜRZEL | --jahrgang N | --thema N | --auswahl DATEI)\n"
    "         [--anzahl N] [--seed S] [--einzeln] [--dezimal ,|.]\n"
    "         [--daten ORDNER] [--benutzer NAME] [--weg] [--sprechtext]\n"
    "                              Fragen als JSON, eine Zeile je Frage (mit --weg\n"
    "                              samt Lösungsweg, mit --sprechtext samt Vorlesetext)\n"
    "  drucke (--typ KÜRZEL | --jahrgang N | --thema N | --auswahl DATEI)\n"
    "         [--anzahl N] [--seed S] [--antworten] [--schrift PUNKTE] [--loesungswege]\n"
    "         --pdf DATEI\n"
    "                              Blatt mit Lösungsseite als PDF\n"
    "  bild (--typ KÜRZEL | --jahrgang N | --thema N | --auswahl DATEI)\n"
    "         [--anzahl N] [--seed S] [--antworten] [--breite PIXEL] [--zoom N]\n"
    "         [--schrift PUNKTE]\n"
    "         (--png DATEI | --svg DATEI)\n"
    "                              Fragenspalte des Blatts als PNG oder SVG (beide geht)\n"
    "  aufzeichnung (--typ KÜRZEL | --jahrgang N | --thema N | --auswahl DATEI)\n"
    "         [--anzahl N] [--seed S] [--einzeln] [--dezimal ,|.] [--breite B]\n"
    "         [--druck [--seite B,H] [--zeichen B,H]]\n"
    "                              was jede Frage zeichnet, Befehl für Befehl, als\n"
    "                              JSON (Zeichen 8 x 16; Felder an der Stelle des Satzes)\n"
    "  moodle (--typ KÜRZEL | --jahrgang N | --thema N | --auswahl DATEI)\n"
    "         [--varianten N] [--seed S] [--dezimal ,|.] --datei DATEI\n"
    "                              Fragensammlung als Moodle-XML: je Aufgabenart eine\n"
    "                              Kategorie mit N (20) Lückentextfragen samt Figur (SVG)\n"
    "  pruefe --typ KÜRZEL GEGEBEN ERWARTET   richtig oder falsch\n"
    "  pruefe --typ KÜRZEL --seed S [--nummer N] ANTWORT [ANTWORT2]\n"
    "                              die N-te Frage von fragen --einzeln --seed S\n"
    "                              bewertet, mit dem typischen Fehler, wenn einer passt\n"
    "  gewichte --daten ORDNER --benutzer NAME   Gewichte aus dem Journal\n"
    "  dauerschreiben --daten ORDNER [--pruefe N --mindestens M]\n"
    "                              Journal und Einstellungen ohne Ende schreiben\n"
    "                              (für scripts/kill-soak.sh) oder prüfen\n"
    "  journal --daten ORDNER --benutzer NAME    Journalsätze als JSON\n"
    "  einstellungen --daten ORDNER [--neu-schreiben]   Einstellungen als JSON\n"
    "  klasse --daten ORDNER [--klasse KLASSE] [--seit DATUM] [--typen]\n"
    "         (--html DATEI | --csv DATEI | --pdf DATEI)\n"
    "                              Übersicht einer Klasse aus allen Journalen\n"
    "                              (mehr: morvella-werkzeug klasse --hilfe)\n"
    "  klasse --daten ORDNER --code CODE [--klasse KLASSE]\n"
    "                              wer das Blatt des Codes gemacht hat, und wie\n"
    "  mitnehmen --daten ORDNER --benutzer NAME --datei DATEI\n"
    "                              die Ergebnisse in eine Datei zum Mitnehmen\n"
    "                              (Endung .mvergebnisse)\n"
    "  zusammenfuehren --daten ORDNER --benutzer NAME [--anderer-name] DATEI...\n"
    "                              mitgenommene Ergebnisse oder Journale anderer\n"
    "                              Rechner ins Journal (Vereinigung)\n"
    "Die Blattbefehle nehmen statt der Übungsart auch --code CODE (das Blatt des\n"
    "Codes); fragen --zeige-code schreibt den Code des Blatts auf stderr.\n";

// klasse hat mehr zu erklären, als in die Liste oben passt; ihre Bedienfehler zeigen
// deshalb diesen Text statt der Liste.
const char* const KlasseGebrauch =
    "Aufruf: morvella-werkzeug klasse --daten ORDNER [--klasse KLASSE] [--seit DATUM] [--typen]\n"
    "                          (--html DATEI | --csv DATEI | --pdf DATEI)\n"
    "  Übersicht aller Journale im Datenordner: je Schüler/in die Gewichte je Thema (mit\n"
    "  --typen je Typ, nur Typen, die vorkamen), Blätter, letztes Blatt, Punkte; dazu die zehn\n"
    "  Typen, die der Klasse am wenigsten gelingen.\n"
    "  --klasse KLASSE   nur diese Klasse (wie gespeichert, ohne Leerzeichen am Rand)\n"
    "  --seit DATUM      nur Blätter ab diesem Tag (TT.MM.JJJJ oder JJJJ-MM-TT); Blätter\n"
    "                    ohne Datum (aus älteren Versionen) zählen dann nicht\n"
    "Aufruf: morvella-werkzeug klasse --daten ORDNER --code CODE [--klasse KLASSE]\n"
    "  Wer das Blatt des Codes gemacht hat: je Blatt Name, Klasse, Tag und Uhrzeit, Punkte,\n"
    "  ganz richtige Fragen und Zeit, als Text auf stdout.\n";

// Ein Befehl und der Aufruftext, den seine Bedienfehler und Hilfe() zeigen.
struct Befehl {
    // Receives the arguments after the command name; its return value becomes the exit code of the
    // process.
    int (*lauf)(const Argumente&);
    // Applies to table entries that give just a handler: {BefehlCodes} keeps the general list,
    // {BefehlKlasse, KlasseGebrauch} replaces it. The entries are filled by position, so the order
    // of the two members matters.
    const char* gebrauch = Gebrauch;
};

// Ein Befehl je Zeile: ein neuer Befehl ist eine Zeile mehr.
// clang-format off
const std::map<std::string, Befehl>& Befehle() {
    // Built on the first call and kept until the program ends. main compares an iterator from one
    // call with end() from another, which is valid only because both calls return the same map.
    // Without MORVELLA_MIT_QT the names drucke and bild are not in the table and end in main's
    // branch for unknown commands.
    static const std::map<std::string, Befehl> befehle = {
        {"codes", {BefehlCodes}},
        {"dauerschreiben", {BefehlDauerschreiben}},
        {"fragen", {BefehlFragen}},
        {"aufzeichnung", {BefehlAufzeichnung}},
        {"moodle", {BefehlMoodle}},
#ifdef MORVELLA_MIT_QT
        {"drucke", {BefehlDrucke}},
        {"bild", {BefehlBild}},
#endif
        {"pruefe", {BefehlPruefe}},
        {"gewichte", {BefehlGewichte}},
        {"journal", {BefehlJournal}},
        {"einstellungen", {BefehlEinstellungen}},
        {"klasse", {BefehlKlasse, KlasseGebrauch}},
        {"mitnehmen", {BefehlMitnehmen}},
        {"zusammenfuehren", {BefehlZusammenfuehren}},
    };
    return befehle;
}
// clang-format on

// Der Aufruftext des laufenden Befehls; vor der Wahl des Befehls die Liste aller.
const char* aufruftext = Gebrauch;

} // namespace

// The usage text follows the message after a blank line, and which one depends on how far main
// got: the general list before a command is chosen, afterwards the text of that command. Exit code
// 2 separates a wrong call from a failure during the work, which gives 1.
int Bedienfehler(const std::string& text) {
    std::cerr << "morvella-werkzeug: " << text << "\n\n" << aufruftext;
    return 2;
}

// Help that was asked for goes to stdout with exit code 0, so it can be piped and counts as
// success; Bedienfehler sends the same text to stderr.
int Hilfe() {
    std::cout << aufruftext;
    return 0;
}

// Adds no program name and returns no code: the caller carries on after the line.
// ErzeugerMeldungen sends its texts through here as well.
void Meldezeile(const std::string& zeile) {
    std::cerr << zeile << "\n";
}

// Leaves out the usage text, since the call itself was understood. main also uses it for
// exceptions that escape a handler.
int Fehler(const std::string& text) {
    std::cerr << "morvella-werkzeug: " << text << "\n";
    return 1;
}

// The separate code 9 lets a calling script tell too few questions from a wrong call (2) or
// another failure (1).
int NichtGenugFragen() {
    std::cerr << "+++ Es sind nicht genügend Fragen erzeugbar.\n";
    return 9;
}

// Adapts the Meldungen interface to Meldezeile. The object is static, so the returned reference
// stays valid after the call, and every caller shares the same object, which holds no data of its
// own.
Meldungen& ErzeugerMeldungen() {
    class StderrMeldungen : public Meldungen {
      public:
        void Zeige(const std::string& text) override { Meldezeile(text); }
    };
    static StderrMeldungen meldungen;
    return meldungen;
}

int main(int argc, char** argv) {
    if (argc < 2) return Bedienfehler("Es fehlt der Befehl.");
    std::string name = argv[1];
    // Checked before the table and only in first position, while aufruftext still points at the
    // general list. In "klasse --hilfe" the option is passed to the handler instead.
    if (name == "--hilfe" || name == "-h" || name == "--help") return Hilfe();
    auto it = Befehle().find(name);
    if (it == Befehle().end()) return Bedienfehler("Unbekannter Befehl \"" + name + "\".");
    // Must come before lauf: a usage error inside the handler would otherwise print the general
    // list even for klasse.
    aufruftext = it->second.gebrauch;
    // Skips the program name and the command. "codes" alone has argc 2, so both pointers are equal
    // and args is empty; with "klasse --daten X", args[0] is "--daten".
    Argumente args(argv + 2, argv + argc);
    // An exception derived from std::exception becomes a one-line message and exit code 1 instead
    // of ending the program through std::terminate.
    try {
        return it->second.lauf(args);
    } catch (const std::exception& e) {
        return Fehler(e.what());
    }
}
