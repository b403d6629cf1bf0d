// mitnehmen --daten D --benutzer NAME --datei F: die Ergebnisse eines Schülers in eine
// Datei zum Mitnehmen. zusammenfuehren --daten D --benutzer NAME [--anderer-name] DATEI…:
// mitgenommene Ergebnisse oder Journale anderer Rechner in das Journal hier, als
// Vereinigung. Geprüft wird jede Datei, bevor etwas geschrieben wird; eine abgelehnte hält
// alle auf.
#include <iostream>

#include "daten/dateien.h"
#include "daten/datenordner.h"
#include "daten/zusammenfuehren.h"
#include "werkzeug/befehle.h"

namespace {

// Moves a pupil's results between computers: one command exports a journal to a file, the other
// gathers the records of several files in memory and merges them into the local journal in one
// call. Both check their options first and turn failures into error messages. Messages from the
// data layer may begin with "+++ ", and these four characters are cut off before the text is
// passed on as an error.
std::string OhneVorsatz(const std::string& meldung) {
    return meldung.rfind("+++ ", 0) == 0 ? meldung.substr(4) : meldung;
}

} // namespace

int BefehlMitnehmen(const Argumente& args) {
    std::string daten, benutzer, datei;
    const std::vector<Option> optionen = {Textoption("--daten", daten),
                                          Textoption("--benutzer", benutzer),
                                          Textoption("--datei", datei)};
    if (int rc = LiesOptionen(args, optionen); rc != 0) return rc;
    if (daten.empty()) return Bedienfehler("Es fehlt --daten ORDNER.");
    if (benutzer.empty()) return Bedienfehler("Es fehlt --benutzer NAME.");
    if (datei.empty())
        return Bedienfehler(std::string("Es fehlt --datei DATEI (etwa NAME") + MitnahmeEndung +
                            ").");
    const std::string pfad = JournalPfad(ImDatenordner(daten, JournalOrdnerName), benutzer);
    // Checked first so that a mistyped name is reported as a missing journal and does not reach
    // the export, whose failures are all worded as trouble writing the target file.
    if (!IstGewoehnlicheDatei(pfad))
        return Fehler("Von \"" + benutzer + "\" gibt es kein Journal.");
    std::size_t anzahl = 0;
    // A nonzero result is the reason for the failure and goes through FehlerInWorten; anzahl is
    // printed only after success.
    if (int grund = ErgebnisseMitnehmen(pfad, nullptr, benutzer, AbsoluterPfad(datei), &anzahl);
        grund != 0)
        return Fehler("\"" + datei + "\" lässt sich nicht schreiben: " + FehlerInWorten(grund) +
                      ".");
    std::cout << anzahl << (anzahl == 1 ? " Ergebnis" : " Ergebnisse") << " von " << benutzer
              << " in " << datei << "\n";
    return 0;
}

int BefehlZusammenfuehren(const Argumente& args) {
    std::string daten, benutzer;
    bool andererName = false;
    std::vector<std::string> dateien;
    const std::vector<Option> optionen = {Textoption("--daten", daten),
                                          Textoption("--benutzer", benutzer),
                                          Schalter("--anderer-name", andererName)};
    std::string unbekannt;
    if (int rc = LiesOptionen(args, optionen,
                              [&](const std::string& a) {
                                  // Arguments outside the option table arrive here. The first one
                                  // starting with "--" is remembered as unknown; it also lands in
                                  // dateien, but the check after parsing returns before that list
                                  // is used.
                                  if (a.rfind("--", 0) == 0 && unbekannt.empty()) unbekannt = a;
                                  dateien.push_back(a);
                              });
        rc != 0)
        return rc;
    if (!unbekannt.empty()) return Bedienfehler("Unbekannte Option \"" + unbekannt + "\".");
    if (daten.empty()) return Bedienfehler("Es fehlt --daten ORDNER.");
    if (benutzer.empty()) return Bedienfehler("Es fehlt --benutzer NAME.");
    if (dateien.empty()) return Bedienfehler("Es fehlt die Datei mit den Ergebnissen.");
    const std::string ordner = ImDatenordner(daten, JournalOrdnerName);
    const std::string pfad = JournalPfad(ordner, benutzer);
    std::vector<std::string> saetze;
    // The first rejected file ends the command. The consent given by --anderer-name covers all
    // files of the call, not just one.
    for (const std::string& d : dateien) {
        const TFremdeErgebnisse f = LiesFremdeErgebnisse(AbsoluterPfad(d));
        if (!f.fehler.empty()) return Fehler(OhneVorsatz(f.fehler));
        // Ein Name, der nicht zu diesem Schüler gehört, braucht die ausdrückliche Zustimmung.
        if (!GleicherSchueler(f.name, benutzer) && !andererName)
            return Fehler("\"" + d + "\" enthält die Ergebnisse von \"" + f.name +
                          "\", nicht von \"" + benutzer +
                          "\"; mit --anderer-name werden sie trotzdem übernommen.");
        // Records are appended in the order of the arguments, without removing duplicates here.
        saetze.insert(saetze.end(), f.saetze.begin(), f.saetze.end());
    }
    // Comes only after the loop, so a rejected file leaves before this call; the two journal steps
    // below then have their folder.
    LegeOrdnerAn(ordner);
    // Was noch auf sein Schreiben wartet, kommt vorher ins Journal.
    TOffeneErgebnisse offen;
    ErgebnisseNachtragen(pfad, offen);
    const TZusammenfuehrung z = FuehreZusammen(pfad, saetze);
    if (z.fehler != 0) return Fehler(OhneVorsatz(z.meldung));
    // The second number is what was read minus what was new: 10 records with 4 new give "4 neu, 6
    // schon da". The sizes are unsigned, so std::min keeps the difference at 0 instead of wrapping
    // round to a huge number should neu ever exceed the count read.
    std::cout << z.neu << " neu, " << saetze.size() - std::min(saetze.size(), z.neu)
              << " schon da; das Journal von " << benutzer << " hat " << z.nachher
              << (z.nachher == 1 ? " Satz" : " Sätze") << "\n";
    return 0;
}
