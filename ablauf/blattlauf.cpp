// Der Lebenslauf eines Blatts ohne Fenster.
#include "ablauf/blattlauf.h"

#include <algorithm>
#include <cstdio>
#include <utility>

#include "ablauf/codeblatt.h"
#include "ablauf/kontext.h"
#include "daten/dateien.h"
#include "fragen/antwort.h"
#include "fragen/lehrplan.h"
#include "fragen/version.h"

void TBlattlauf::Einmal(TMeldungstexte& meldungen, const std::string& meldung) {
    if (!meldung.empty() && z_.gemeldet.insert(meldung).second) meldungen.push_back(meldung);
}

TBlattlauf::TEinstellungsstart TBlattlauf::EinstellungenLesen() {
    TEinstellungsstart start;
    z_.ausgewertet = false;
    // Ein Datenordner, der sich nur lesen lässt, bleibt der Datenordner; gesagt wird das
    // einmal, bevor etwas nicht gespeichert wird.
    Einmal(start.meldungen, DatenordnerMeldung(z_.ordner));
    std::string meldung;
    start.gelesen = ::EinstellungenLaden(z_.einstellungen, z_.ordner.einstellungsdatei, &meldung);
    // Eine Einstellungsdatei, die keine ist (eine Pipe, zu groß), einmal nennen.
    Einmal(start.meldungen, meldung);
    if (vorgemerkt_) {
        z_.einstellungen.betrieb = vorgemerkterBetrieb_;
        z_.einstellungen.anzahlfragen = vorgemerkt_->anzahl;
    }
    return start;
}

TBlattlauf::TBlattstart TBlattlauf::NeuesBlatt() {
    TBlattstart start;
    // Was beim letzten Mal nicht geschrieben werden konnte, kommt jetzt ins Journal; gelingt
    // es wieder nicht, zählt es trotzdem wie geschrieben.
    ErgebnisseNachtragen(z_.Journalpfad(), z_.offen);
    TBlattquelle quelle;
    quelle.betrieb = z_.einstellungen.betrieb;
    quelle.spezialordner = z_.ordner.spezialordner;
    quelle.journalpfad = z_.Journalpfad();
    quelle.offen = &z_.offen;
    // Jedes Blatt zieht aus seiner eigenen Saat; so nennt sein Code es ganz.
    const std::optional<TBlattcode> code = std::exchange(vorgemerkt_, std::nullopt);
    z_.blattsaat = code ? code->saat : z_.zufall->Random(CodeSaaten);
    UhrZufall blattzufall(static_cast<std::uint64_t>(z_.blattsaat));
    quelle.zufall = &blattzufall;
    GesammelteMeldungen erzeuger;
    quelle.meldungen = &erzeuger;
    TKontextmeldungen gelesen;
    TKontext kontext = BlattKontext(quelle, z_.journal, z_.gewichte, gelesen);
    Einmal(start.meldungen, NeueLeseprobleme(gelesen.leseprobleme, z_.gemeldet));
    Einmal(start.meldungen, gelesen.auswahl);
    // Ein Codeblatt zieht ohne die Gewichte dieses Schülers, wie mit leerem Journal.
    if (code) OhneGewichte(kontext);
    const bool voll = BaueBlatt(z_.fragen, z_.Anzahl(), kontext) == 0;
    z_.blattcode = BlattcodeFuer(kontext.betrieb, kontext.auswahl, z_.Anzahl(),
                                 static_cast<unsigned long long>(z_.blattsaat));
    if (kontext.betrieb.art == tm_jahrgang &&
        GewichteSteuern(kontext.gewichte, kontext.ergebnisanzahl))
        z_.blattcode.reset();
    start.meldungen.insert(start.meldungen.end(), erzeuger.texte.begin(), erzeuger.texte.end());
    if (!voll) {
        start.meldungen.push_back("+++ Es sind nicht genügend Fragen erzeugbar.");
        z_.einstellungen.anzahlfragen = 3;
        start.exitcode = NichtGenugFragenCode;
        return start;
    }
    z_.sekunden = 0;
    z_.blattDa = true;
    start.gebaut = true;
    return start;
}

TBlattlauf::TSekunde TBlattlauf::Sekunde() {
    ++z_.sekunden;
    return {z_.sekunden > z_.einstellungen.maximalezeit, z_.sekunden};
}

std::string TBlattlauf::Restzeit() const {
    const int rest = std::max(0, z_.einstellungen.maximalezeit - z_.sekunden);
    char text[32];
    std::snprintf(text, sizeof text, "%d:%02d", rest / 60, rest % 60);
    return text;
}

TBlattlauf::TAuswertung TBlattlauf::Auswerten() {
    TAuswertung a;
    z_.ausgewertet = true;
    a.summe = BewerteBlatt(z_.fragen, z_.Anzahl());
    const int grund =
        ErgebnisAnhaengen(z_.Journalpfad(), z_.journal, z_.offen, z_.fragen, z_.Anzahl(), a.summe,
                          z_.sekunden, z_.einstellungen, z_.blattcode ? &*z_.blattcode : nullptr);
    // Das nächste Jahrgangsblatt wählt seine Typen schon nach diesem Ergebnis, auch wenn es
    // noch nicht geschrieben ist.
    z_.gewichte = BerechneGewichte(z_.journal);
    // Lässt sich im ganzen Datenordner nichts speichern, ist das schon gesagt.
    if (grund != 0 && z_.ordner.schreibgrund == 0)
        a.meldungen.push_back(
            "+++ Das Ergebnis konnte nicht gespeichert werden: " + z_.Journalpfad() + " (" +
            FehlerInWorten(grund) + "). Es wird beim nächsten Mal erneut versucht.");
    // Ein abgelaufener Countdown beginnt von vorn.
    if (z_.sekunden > z_.einstellungen.maximalezeit) z_.sekunden = 0;
    return a;
}

std::string TBlattlauf::Titel() const {
    const TEinstellungen& e = z_.einstellungen;
    return std::string(Versionstext) + " - " + e.benutzer + ", " + e.klasse + " [" +
           BetriebName(e.betrieb) + "]";
}

std::string TBlattlauf::LoeschFrage() const {
    const std::size_t anzahl = z_.LadeJournal().Anzahl();
    if (anzahl == 0) return {};
    const std::string& name = z_.einstellungen.benutzer;
    return anzahl == 1 ? "Das eine Ergebnis von " + name + " löschen?"
                       : "Alle " + std::to_string(anzahl) + " Ergebnisse von " + name + " löschen?";
}

TMeldungstexte TBlattlauf::ErgebnisseLoeschen() {
    const int grund = JournalLoeschen(z_.ordner.datenordner, z_.einstellungen.benutzer, &z_.offen);
    if (grund == 0) return {};
    return {"+++ Die Ergebnisse konnten nicht gelöscht werden: " + z_.Journalpfad() + " (" +
            FehlerInWorten(grund) + ")."};
}

TMeldungstexte TBlattlauf::EinstellungenSpeichern(bool beimBeenden) {
    int grund = 0;
    if (::EinstellungenSpeichern(z_.einstellungen, z_.ordner.einstellungsdatei, &grund)) {
        einstellungsfehlerGemeldet_ = false;
        return {};
    }
    // Die alte Datei bleibt ganz. Gemeldet wird ein Fehler einmal, bis das Speichern
    // wieder gelingt, und immer beim Beenden, bevor das Fenster zugeht.
    if (einstellungsfehlerGemeldet_ && !beimBeenden) return {};
    if (z_.ordner.schreibgrund != 0) return {}; // der Datenordner ist schon als solcher gemeldet
    einstellungsfehlerGemeldet_ = true;
    return {"+++ Die Einstellungen konnten nicht gespeichert werden: " +
            z_.ordner.einstellungsdatei + " (" + FehlerInWorten(grund) + ")."};
}

TMeldungstexte TBlattlauf::OffeneErgebnisseNachtragen() {
    TMeldungstexte meldungen;
    // Alle Journale mit offenen Sätzen: das des Benutzers und die, deren Sätze nur noch
    // im Speicher liegen (der Benutzer wurde inzwischen gewechselt).
    std::vector<std::string> pfade{z_.Journalpfad()};
    for (const auto& [pfad, saetze] : z_.offen.imSpeicher)
        if (pfad != pfade.front()) pfade.push_back(pfad);
    for (const std::string& pfad : pfade) {
        const int grund = ErgebnisseNachtragen(pfad, z_.offen);
        if (grund == 0) continue;
        auto it = z_.offen.imSpeicher.find(pfad);
        // Was in der offenen Datei liegt, kommt beim nächsten Start ins Journal; nur was
        // auch dort keinen Platz fand, ginge mit dem Programm verloren.
        if (it != z_.offen.imSpeicher.end() && !it->second.empty())
            meldungen.push_back(
                (it->second.size() == 1
                     ? std::string("+++ Ein Ergebnis konnte nicht gespeichert werden und geht")
                     : "+++ " + std::to_string(it->second.size()) +
                           " Ergebnisse konnten nicht gespeichert werden und gehen") +
                " beim Beenden verloren: " + pfad + " (" + FehlerInWorten(grund) + ").");
    }
    return meldungen;
}
