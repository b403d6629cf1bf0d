// Der Lebenslauf eines Blatts ohne Fenster: ein neues Blatt (offene Ergebnisse, Journal,
// Gewichte, Kontext des Erzeugers, Bau), der Countdown, die Auswertung samt Journalsatz,
// der Titel, das Löschen der Ergebnisse, das Speichern der Einstellungen und das Nachtragen
// offener Ergebnisse beim Beenden. Jeder Schritt gibt zurück, was herauskam und was dem
// Benutzer zu sagen ist; das Fenster zeigt es nur.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "ablauf/zustand.h"
#include "daten/zusammenfuehren.h"

// Meldungen an den Benutzer, in der Reihenfolge, in der das Fenster sie zeigt.
using TMeldungstexte = std::vector<std::string>;

class TBlattlauf {
  public:
    // Der Exitcode, mit dem das Programm endet, wenn sich ein Blatt nicht füllen lässt.
    static constexpr int NichtGenugFragenCode = 9;

    explicit TBlattlauf(TZustand& zustand) : z_(zustand) {}

    TZustand& Zustand() { return z_; }
    const TZustand& Zustand() const { return z_; }

    // Vor einem neuen Blatt: die Meldung über einen Datenordner, der sich nicht beschreiben
    // lässt, und das Lesen der Einstellungen. gelesen ist false, wenn es keine Einstellungen
    // gibt; dann zeigt das Fenster den Einstellungsdialog.
    struct TEinstellungsstart {
        bool gelesen = false;
        TMeldungstexte meldungen;
    };
    TEinstellungsstart EinstellungenLesen();

    // Baut das Blatt: offene Ergebnisse nachtragen, Journal und Gewichte laden, Kontext
    // zusammenstellen, Fragen erzeugen; der Countdown steht danach auf 0. Lässt sich das
    // Blatt nicht füllen, ist gebaut false, die Fragenzahl auf 3 gesetzt (damit der nächste
    // Start gelingt), und das Programm soll nach dem Speichern der Einstellungen mit
    // exitcode enden.
    struct TBlattstart {
        bool gebaut = false;
        int exitcode = 0;
        TMeldungstexte meldungen;
    };
    TBlattstart NeuesBlatt();

    // Eine Sekunde des Countdowns. abgelaufen: die Zeit ist über das Maximum hinaus, das
    // Blatt wird jetzt ausgewertet.
    struct TSekunde {
        bool abgelaufen = false;
        int sekunden = 0; // seit Beginn des Blatts
    };
    TSekunde Sekunde();
    // Die Restzeit als «4:32»; nie unter 0.
    std::string Restzeit() const;

    // Wertet das Blatt aus (die Antworten stehen in den Feldern der Fragen) und hängt den
    // Satz an das Journal; die Gewichte gelten danach schon mit diesem Ergebnis. Nach einem
    // abgelaufenen Countdown steht er danach wieder auf 0.
    struct TAuswertung {
        int summe = 0;
        TMeldungstexte meldungen;
    };
    TAuswertung Auswerten();

    // Der Fenstertitel: Version, Benutzer, Klasse und Übungsart.
    std::string Titel() const;

    // Die Frage vor dem Löschen der Ergebnisse des Benutzers; leer, wenn er keine hat (dann
    // gibt es nichts zu fragen).
    std::string LoeschFrage() const;
    TMeldungstexte ErgebnisseLoeschen();

    // Schreibt die Einstellungen. Ein Fehler wird einmal gemeldet, bis das Speichern wieder
    // gelingt, und immer beim Beenden; nie, wenn der Datenordner schon als nicht
    // beschreibbar gemeldet ist.
    TMeldungstexte EinstellungenSpeichern(bool beimBeenden = false);

    // Beim Beenden: trägt offene Ergebnisse aller Journale nach und nennt, was verloren geht.
    TMeldungstexte OffeneErgebnisseNachtragen();

    // "Blatt nach Code…": liest den eingetippten Code, sucht zu einem Auswahlcode die
    // Auswahl mit denselben Typen und prüft, dass sich das Blatt bauen lässt. Gelingt das,
    // übernimmt das nächste EinstellungenLesen Übungsart und Fragenzahl des Codes (wie der
    // Einstellungsdialog), und das nächste NeuesBlatt baut genau dieses Blatt; sonst ändert
    // sich nichts, und meldungen sagt, warum.
    struct TCodewahl {
        bool angenommen = false;
        TMeldungstexte meldungen;
    };
    TCodewahl CodeVormerken(const std::string& eingabe);

    // Was das Fenster über den Code des Blatts sagt: «Code: K7Q-4MX-2P», oder dass ein nach
    // den Ergebnissen gewichtetes Blatt keinen hat. Leer vor dem ersten Blatt.
    std::string CodeAnzeige() const;
    // Die Erklärung dazu (Tooltip).
    std::string CodeErklaerung() const;

    // "Ergebnisse mitnehmen…": die Ergebnisse des Benutzers (samt offenen) mit seinem Namen in
    // die Datei; die Meldung sagt, wie viele wohin kamen, oder was nicht ging.
    TMeldungstexte ErgebnisseMitnehmen(const std::string& datei);
    // Der Dateiname, den der Dialog vorschlägt: «anna.mvergebnisse».
    std::string MitnahmeVorschlag() const;

    // "Ergebnisse übernehmen…" in zwei Schritten: lesen (ist die Datei abgelehnt, steht der
    // Grund in daten.fehler; gehört sie einem anderen Schüler, nennt frage ihn, und das
    // Fenster fragt, bevor es weitergeht), dann zusammenführen. Danach gelten Journal und
    // Gewichte mit den übernommenen Sätzen.
    struct TUebernahme {
        TFremdeErgebnisse daten;
        std::string frage;
    };
    TUebernahme UebernahmeLesen(const std::string& datei) const;
    TMeldungstexte UebernahmeAusfuehren(const TFremdeErgebnisse& daten);

  private:
    // Hängt meldung an, wenn sie nicht leer ist und noch nicht gesagt wurde.
    void Einmal(TMeldungstexte& meldungen, const std::string& meldung);

    TZustand& z_;
    bool einstellungsfehlerGemeldet_ = false;
    // Das Blatt, das der nächste Bau aus einem Code baut, mit seiner Übungsart (bei einer
    // Auswahl samt der gefundenen Datei).
    std::optional<TBlattcode> vorgemerkt_;
    TBetrieb vorgemerkterBetrieb_;
};
