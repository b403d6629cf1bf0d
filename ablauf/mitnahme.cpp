// Ergebnisse zwischen Rechnern aus der Sicht des Trainers: mitnehmen, lesen, nachfragen,
// zusammenführen, danach Journal und Gewichte neu.
#include "ablauf/blattlauf.h"
#include "daten/dateien.h"

namespace {

// Puts a count in front of its noun: 1 gives "ein Ergebnis", 0 and 3 give "0 Ergebnisse" and "3
// Ergebnisse". The fixed "ein" means the singular passed in must be neuter.
std::string Anzahltext(std::size_t n, const char* einzahl, const char* mehrzahl) {
    return n == 1 ? std::string("ein ") + einzahl : std::to_string(n) + " " + mehrzahl;
}

} // namespace

std::string TBlattlauf::MitnahmeVorschlag() const {
    return JournalDateiname(z_.einstellungen.benutzer) + MitnahmeEndung;
}

TMeldungstexte TBlattlauf::ErgebnisseMitnehmen(const std::string& datei) {
    std::size_t anzahl = 0;
    // The leading :: is needed: inside this method the bare name would find the method itself, not
    // the free function.
    const int grund = ::ErgebnisseMitnehmen(z_.Journalpfad(), &z_.offen, z_.einstellungen.benutzer,
                                            datei, &anzahl);
    if (grund != 0)
        return {"+++ Die Ergebnisse konnten nicht geschrieben werden: " + datei + " (" +
                FehlerInWorten(grund) + ")."};
    return {"+++ " + Anzahltext(anzahl, "Ergebnis", "Ergebnisse") + " von " +
            z_.einstellungen.benutzer + " steht" + (anzahl == 1 ? "" : "en") + " jetzt in " +
            datei + "."};
}

TBlattlauf::TUebernahme TBlattlauf::UebernahmeLesen(const std::string& datei) const {
    TUebernahme u;
    u.daten = LiesFremdeErgebnisse(datei);
    // When reading failed, frage stays empty just as it does for a matching pupil, so callers must
    // look at daten.fehler before taking an empty frage as consent.
    if (!u.daten.fehler.empty()) return u;
    const std::string& hier = z_.einstellungen.benutzer;
    if (!GleicherSchueler(u.daten.name, hier))
        u.frage = "Die Datei enthält die Ergebnisse von „" + u.daten.name + "“, nicht von „" +
                  hier + "“. Trotzdem in das Journal von " + hier + " übernehmen?";
    return u;
}

TMeldungstexte TBlattlauf::UebernahmeAusfuehren(const TFremdeErgebnisse& daten) {
    // Was noch auf sein Schreiben wartet, gehört vorher ins Journal.
    ErgebnisseNachtragen(z_.Journalpfad(), z_.offen);
    const TZusammenfuehrung z = FuehreZusammen(z_.Journalpfad(), daten.saetze);
    // Leaving here keeps the loaded journal and weights as they were, though the pending results
    // have already been handed to ErgebnisseNachtragen.
    if (z.fehler != 0) return {z.meldung};
    z_.journal = z_.LadeJournal();
    // The weights come from the journal, so it has to be reloaded first.
    z_.gewichte = BerechneGewichte(z_.journal);
    // The sizes are unsigned; min keeps the difference from wrapping below zero. With 5 records
    // read and 3 new ones, 2 were already there.
    const std::size_t schonDa = daten.saetze.size() - std::min(daten.saetze.size(), z.neu);
    std::string text = "+++ " + Anzahltext(z.neu, "Ergebnis", "Ergebnisse") + " übernommen";
    if (schonDa > 0)
        text += " (" + Anzahltext(schonDa, "weiteres war", "weitere waren") + " schon da)";
    return {text + "; das Journal von " + z_.einstellungen.benutzer + " hat jetzt " +
            Anzahltext(z.nachher, "Blatt", "Blätter") + "."};
}
