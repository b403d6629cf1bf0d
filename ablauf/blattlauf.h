// Der Lebenslauf eines Blatts ohne Fenster: ein neues Blatt (offene Ergebnisse, Journal,
// Gewichte, Kontext des Erzeugers, Bau), der Countdown, die Auswertung samt Journalsatz,
// der Titel, das Löschen der Ergebnisse, das Speichern der Einstellungen und das Nachtragen
// offener Ergebnisse beim Beenden. Jeder Schritt gibt zurück, was herauskam und was dem
// Benutzer zu sagen ist; das Fenster zeigt es nur.
#pragma once

#include <string>
#include <vector>

#include "ablauf/zustand.h"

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

  private:
    // Hängt meldung an, wenn sie nicht leer ist und noch nicht gesagt wurde.
    void Einmal(TMeldungstexte& meldungen, const std::string& meldung);

    TZustand& z_;
    bool einstellungsfehlerGemeldet_ = false;
};
