// Der Kontext des Erzeugers für ein Blatt.
#include "ablauf/kontext.h"

#include "daten/auswahldatei.h"

TKontext BlattKontext(const TBlattquelle& quelle, TJournal& journal, TGewichte& gewichte,
                      TKontextmeldungen& meldungen) {
    TKontext kontext;
    kontext.betrieb = quelle.betrieb;
    kontext.festerTyp = quelle.festerTyp;
    kontext.zufall = quelle.zufall;
    kontext.meldungen = quelle.meldungen;
    if (kontext.betrieb.art == tm_spezial && kontext.festerTyp < 0)
        kontext.auswahl =
            LiesAuswahl(quelle.spezialordner, kontext.betrieb.spezname, &meldungen.auswahl);
    if (!quelle.journalpfad.empty()) {
        // Die Gewichte hängen nur vom Journal ab: einmal berechnet, gelten sie für das ganze
        // Blatt. Offene Sätze zählen, als wären sie geschrieben.
        journal = ErgebnisseLaden(quelle.journalpfad, quelle.offen, &meldungen.leseprobleme);
        gewichte = BerechneGewichte(journal);
        kontext.gewichte = &gewichte;
        kontext.ergebnisanzahl = static_cast<int>(journal.Anzahl());
    }
    return kontext;
}
