// Blätter aus einem Code: Auswahl suchen, vormerken, prüfen; was das Fenster über den Code
// des Blatts sagt.
#include "ablauf/codeblatt.h"

#include <memory>

#include "ablauf/blattlauf.h"
#include "ablauf/kontext.h"
#include "daten/auswahldatei.h"

// Turns a typed sheet code into a prepared sheet and words what the window says about the code of
// the current one. CodeVormerken reads the code, looks for a selection with the same checksum if
// the code stands for one, builds a trial sheet and only then stores code and exercise type.
// EinstellungenLesen copies both into the settings, and NeuesBlatt takes the stored code out
// again, so they have to run in that order. The two display texts depend only on blattDa and
// blattcode.
std::string AuswahlZumCode(const std::string& spezialordner, int pruefsumme,
                           const std::string& bevorzugt) {
    std::vector<std::string> namen;
    if (!bevorzugt.empty()) namen.push_back(bevorzugt);
    for (const std::string& n : AuswahlDateien(spezialordner))
        if (n != bevorzugt) namen.push_back(n);
    // The first match wins. Two selections with the same checksum are interchangeable here, so the
    // order of namen decides which name the sheet carries.
    for (const std::string& n : namen)
        if (AuswahlPruefsumme(LiesAuswahl(spezialordner, n)) == pruefsumme) return n;
    return {};
}

std::string KeineAuswahlZumCode(const std::string& code, const std::string& spezialordner) {
    return "+++ Der Blattcode " + code +
           " gehört zu einer Auswahl von Aufgabenarten, die es auf diesem Rechner nicht gibt: "
           "keine Auswahl in " +
           spezialordner +
           " nennt dieselben Aufgabenarten. Die Auswahldatei der Lehrkraft gehört in diesen "
           "Ordner.";
}

void OhneGewichte(TKontext& kontext) {
    kontext.gewichte = nullptr;
    kontext.ergebnisanzahl = 0;
}

TBlattlauf::TCodewahl TBlattlauf::CodeVormerken(const std::string& eingabe) {
    TCodewahl wahl;
    const TCodelesung lesung = LiesBlattcode(eingabe);
    // This return and the ones below come before vorgemerkt_ is written, so a rejected code leaves
    // an earlier accepted one in place.
    if (!lesung.code) {
        wahl.meldungen.push_back(lesung.fehler);
        return wahl;
    }
    const TBlattcode& code = *lesung.code;
    TBetrieb betrieb = BetriebVonCode(code);
    if (code.art == tm_spezial) {
        // The current name is a candidate only while a selection is set; otherwise the empty
        // string means no preference.
        const TBetrieb& jetzt = z_.einstellungen.betrieb;
        betrieb.spezname = AuswahlZumCode(z_.ordner.spezialordner, code.pruefsumme,
                                          jetzt.art == tm_spezial ? jetzt.spezname : std::string());
        if (betrieb.spezname.empty()) {
            wahl.meldungen.push_back(
                KeineAuswahlZumCode(BlattcodeText(code), z_.ordner.spezialordner));
            return wahl;
        }
    }
    // Zur Probe bauen: ein Code, dessen Übungsart nicht genug verschiedene Fragen hergibt,
    // soll das Programm nicht beenden wie ein solches Blatt aus den Einstellungen.
    TBlattquelle quelle;
    quelle.betrieb = betrieb;
    quelle.spezialordner = z_.ordner.spezialordner;
    // Seed and question count are those NeuesBlatt will use for this code, so the trial draws the
    // same questions and its result holds for the real sheet.
    UhrZufall zufall(static_cast<std::uint64_t>(code.saat));
    quelle.zufall = &zufall;
    GesammelteMeldungen erzeuger;
    quelle.meldungen = &erzeuger;
    // Local journal and weights keep the trial away from those in z_, which belong to the running
    // sheet.
    TJournal journal;
    TGewichte gewichte{};
    TKontextmeldungen gelesen;
    TKontext kontext = BlattKontext(quelle, journal, gewichte, gelesen);
    OhneGewichte(kontext);
    auto probe = std::make_unique<TFragen>();
    if (BaueBlatt(*probe, code.anzahl, kontext) != 0) {
        wahl.meldungen.push_back("+++ Aus dem Blattcode " + BlattcodeText(code) + " (" +
                                 CodeBeschreibung(code) +
                                 ") sind nicht genügend verschiedene Fragen erzeugbar.");
        return wahl;
    }
    vorgemerkt_ = code;
    vorgemerkterBetrieb_ = betrieb;
    wahl.angenommen = true;
    return wahl;
}

std::string TBlattlauf::CodeAnzeige() const {
    if (!z_.blattDa) return {};
    if (z_.blattcode) return "Code: " + BlattcodeText(*z_.blattcode);
    return "Ohne Code (gewichtet)";
}

std::string TBlattlauf::CodeErklaerung() const {
    if (!z_.blattDa) return {};
    if (z_.blattcode)
        return "Mit diesem Code baut „Blatt nach Code…“ (Strg+G) auf jedem Rechner genau dieses "
               "Blatt: " +
               CodeBeschreibung(*z_.blattcode) + ".";
    return "Die Aufgabenarten dieses Blatts sind nach deinen bisherigen Ergebnissen gewählt; "
           "ein Code baut Blätter ohne diese Gewichte und könnte dieses Blatt nicht "
           "wiederholen.";
}
