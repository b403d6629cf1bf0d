// Der Rahmen des Erzeugers: setzt eine Frage zurück, wählt den Typ nach der
// Übungsart und ruft die Quelle der Familie, die den Typ erzeugt.
#pragma once

#include <array>
#include <string>

#include "fragen/frage.h"
#include "fragen/lehrplan.h"
#include "fragen/meldung.h"
#include "fragen/zufall.h"

using TGewichte = std::array<double, AnzahlTypen>;

// Was der Erzeuger vom Programm braucht.
struct TKontext {
    TBetrieb betrieb;
    Zufall* zufall = nullptr;
    TAuswahlCodes auswahl;               // tm_spezial: die Kürzel, einmal je Blatt gelesen
    Meldungen* meldungen = nullptr;      // darf fehlen
    const TGewichte* gewichte = nullptr; // aus dem Journal; fehlt = kein Journal
    int ergebnisanzahl = 0;              // Anzahl der Journalsätze
    int festerTyp = -1;                  // >= 0: nur dieser Typ (Werkzeug, Tests)
};

// Setzt die Frage zurück (die Antwortfelder bleiben), wählt den Typ und erzeugt sie.
void ErzeugeFrage(TFrage& frage, TKontext& kontext);

// Erzeugt eine Frage des gegebenen Typs (nach dem Zurücksetzen), ohne Typwahl.
void ErzeugeFrageVomTyp(TFrage& frage, int typ, Zufall& zufall);

// Setzt alle Felder außer den Antwortfeldern auf die Anfangswerte.
void SetzeFrageZurueck(TFrage& frage);

// Die gewichtete Ziehung eines Typs über alle 201 Typen.
TFrageTyp ZufallsTyp(const TGewichte* gewichte, int ergebnisanzahl, Zufall& zufall);

// Wahr, wenn die Gewichte die Ziehung steuern; sonst zieht ZufallsTyp mit gleichen Chancen,
// Ziehung für Ziehung genau wie ohne Journal.
bool GewichteSteuern(const TGewichte* gewichte, int ergebnisanzahl);

// Der Typ einer Jahrgangsfrage: ZufallsTyp, bis ein Typ des Jahrgangs kommt.
TFrageTyp ZieheJahrgangsTyp(TKontext& kontext);
