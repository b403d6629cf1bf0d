// Das Ergebnisjournal: eine Datei je Benutzer im Ordner daten312 mit je einem
// Satz TErgebnis (2432 Byte) pro ausgewertetem Blatt, ältester zuerst; daraus
// die Gewichte, mit denen der Jahrgangsbetrieb schwache Typen bevorzugt.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <set>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "daten/einstellungen.h"
#include "fragen/blatt.h"
#include "fragen/erzeugen.h"
#include "fragen/lehrplan.h"

constexpr std::size_t ErgebnisGroesse = 2432;

// Ein Satz des Journals; Texte in UTF-8.
struct TErgebnis {
    std::string benutzer; // höchstens 100 Byte in der Datei
    std::string klasse;
    std::string schule;
    TBetrieb betrieb;
    double uhrzeit = 0; // Bruchteil des Tages, 0 <= x < 1
    // Der Tag des Blatts als Tagesnummer (Tage seit dem 30.12.1899, die Zählung, zu der
    // uhrzeit als Bruchteil gehört); 0 = unbekannt. Er steht in den drei Füllbytes vor
    // uhrzeit, die ältere Sätze mit 0 füllen: alte Journale bleiben lesbar, ihre Blätter
    // haben nur kein Datum.
    std::int32_t datum = 0;
    std::array<std::uint8_t, MaxFragen + 1>
        typen{};                               // typen[k] = Typ der Frage k (k = 1..150); [0] frei
    std::array<double, 202> erfolg{};          // Anteil ganz richtig je Typnummer 0..201
    std::array<std::uint8_t, 202> vorhanden{}; // 1, wenn der Typ auf dem Blatt vorkam
    std::int32_t punktsumme = 0;
    std::int32_t dauer = 0;   // Sekunden bei der Auswertung
    std::int32_t maxzeit = 0; // maximalezeit bei der Auswertung
};

// Ganze Sätze, wie sie in der Datei stehen (Schreiben eines ganzen Journals, Prüfen).
using TErgebnisliste = std::vector<TErgebnis>;

// Ein Typ eines Satzes im geladenen Journal: sein Anteil und ob er auf dem Blatt vorkam.
struct TTypErfolg {
    double erfolg = 0;
    std::uint8_t typ = 0;
    bool vorhanden = false;
};

// Das geladene Journal, knapp: je Satz nur die Typen, die vorkamen oder einen Anteil
// tragen (meist eine Handvoll statt 202 Felder), Punkte und Dauer. Mehr brauchen
// Gewichte und Ergebnistabelle nicht; ein Journal von Jahren bleibt so klein im Speicher.
class TJournal {
  public:
    std::size_t Anzahl() const { return punkte_.size(); }
    bool Leer() const { return punkte_.empty(); }
    // Satz j, 0 = ältester.
    std::int32_t Punkte(std::size_t j) const { return punkte_[j]; }
    std::int32_t Dauer(std::size_t j) const { return dauer_[j]; }
    // Tagesnummer des Satzes j (siehe TErgebnis::datum), 0 = unbekannt.
    std::int32_t Datum(std::size_t j) const { return datum_[j]; }
    // Die Typen 0..200 des Satzes j, die vorkamen oder einen Anteil ungleich 0 tragen,
    // aufsteigend.
    std::span<const TTypErfolg> Typen(std::size_t j) const {
        return {eintraege_.data() + beginn_[j], eintraege_.data() + beginn_[j + 1]};
    }
    // Der Benutzer im ältesten Satz (Titel der Ergebnistabelle).
    const std::string& ErsterBenutzer() const { return ersterBenutzer_; }
    // Die 2432 Bytes des jüngsten Satzes; leer, wenn es keinen gibt.
    const std::string& LetzterSatz() const { return letzter_; }

    // Nimmt den Satz (2432 Bytes) als jüngsten auf.
    void Aufnehmen(const unsigned char* satz);

  private:
    std::vector<std::int32_t> punkte_, dauer_, datum_;
    std::vector<std::uint32_t> beginn_{0}; // Einträge von Satz j: [beginn_[j], beginn_[j + 1])
    std::vector<TTypErfolg> eintraege_;
    std::string ersterBenutzer_;
    std::string letzter_;
};

// Der Dateiname des Journals: Benutzername mit A..Z klein, über SichererDateiname («Anna», «ANNA»
// -> «anna»).
std::string JournalDateiname(const std::string& benutzer);

// datenordner + "/" + JournalDateiname(benutzer).
std::string JournalPfad(const std::string& datenordner, const std::string& benutzer);

// Die 2432 Bytes eines Satzes (Reservebytes und Feldreste 0, naechster 0).
std::string ErgebnisAlsBytes(const TErgebnis& e);

// Liest einen Satz aus genau 2432 Bytes (Kurzstrings auf ihr Feld begrenzt).
TErgebnis ErgebnisAusBytes(const unsigned char* satz);

// Alle ganzen Sätze aus Dateibytes; ein Rest unter 2432 Byte am Ende fällt weg. Ungeprüft:
// so, wie die Bytes dastehen (Prüfprogramme, Tests).
TErgebnisliste ErgebnisseAusBytes(std::string_view bytes);

// ---- Die eine Prüfung eines Satzes
//
// Jeder Leser des Journals (Trainer, Ergebnisdialog, Gewichte, Einstellungsdialog, jeder
// Werkzeugbefehl und die Klassenübersicht) nimmt nur Sätze, die sie bestehen: Textlängen
// bis 100 (Auswahlname bis 128), Übungsart 0..2, Vorkommen 0 oder 1, Erfolg endlich in 0..1,
// Uhrzeit in 0..1, Typnummern bis 201 und mindestens ein Typ auf dem Blatt. Ein Satz, der
// sie nicht besteht, zählt nirgends und ist nie die Quelle eines Namens, einer Klasse, einer
// Schule oder einer Zeit; die Sätze um ihn herum zählen überall gleich.

// Leer, wenn der Satz (2432 Bytes) plausibel ist; sonst der Grund in Worten.
std::string SatzFehler(const unsigned char* satz);
inline bool SatzPlausibel(const unsigned char* satz) {
    return SatzFehler(satz).empty();
}

// Ein Satz, den ein abgebrochenes Anhängen zurückließ: Übungsart noch 0xFF (sie wird als
// Letztes geschrieben) oder kein Typ. Am Ende des Journals übergehen ihn die Leser still,
// und der nächste Schreiber schreibt an seine Stelle.
bool SatzUnfertig(const unsigned char* satz);

// Was beim Lesen nicht zählte: eine Datei, die nicht zu lesen ist (satz 0), oder ein Satz
// (Nummer in seiner Datei, ab 1), der die Prüfung nicht besteht.
struct TLeseproblem {
    std::string datei;
    std::size_t satz = 0;
    std::string grund;
    bool operator==(const TLeseproblem&) const = default;
};
using TLeseprobleme = std::vector<TLeseproblem>;

// «/pfad/anna, Satz 2: Erfolg von Typ 5 außerhalb 0..1» bzw. «/pfad/anna: grund».
std::string LeseproblemText(const TLeseproblem& p);

// Die Meldung an den Benutzer über die Probleme, die noch nicht in gemeldet stehen; sie
// werden dort vermerkt, so sieht er jedes nur einmal. Leer, wenn es nichts Neues gibt.
std::string NeueLeseprobleme(const TLeseprobleme& probleme, std::set<std::string>& gemeldet);

// Sätze, die nicht ins Journal geschrieben werden konnten (voller Datenträger, keine
// Schreibrechte). Sie liegen in einer kleinen Datei neben dem Journal (OffenPfad,
// dieselben 2432-Byte-Sätze) und, wenn auch die nicht zu schreiben ist, hier im
// Speicher, je Journalpfad. Sie werden vor dem nächsten Satz, beim Beenden und beim
// nächsten Start nachgetragen, jeder genau einmal.
struct TOffeneErgebnisse {
    std::map<std::string, std::vector<std::string>> imSpeicher; // Pfad -> Satzbytes
};

// Die offene Datei eines Journals: "." + Dateiname + ".offen" im selben Ordner (der
// führende Punkt hält sie aus der Benutzerliste).
std::string OffenPfad(const std::string& journalpfad);

// Geht die Sätze des Journals und danach die offenen Sätze (aus der offenen Datei und,
// wenn angegeben, aus dem Speicher) der Reihe nach durch, wie ErgebnisseLaden sie
// zählt; gelesen wird in einem Puffer fester Größe. besuch bekommt die 2432 Bytes
// eines Satzes und gibt false zurück, um aufzuhören.
// Nur Sätze, die die Prüfung bestehen, kommen zu besuch; die anderen und Dateien, die nicht
// zu lesen sind (ein Link, eine Pipe), stehen danach in probleme. Journal und offene Datei
// werden ohne Warten und ohne einem Link zu folgen geöffnet.
void SaetzeDurchgehen(const std::string& pfad, const TOffeneErgebnisse* offen,
                      const std::function<bool(const unsigned char*)>& besuch,
                      TLeseprobleme* probleme = nullptr);

// Lädt das Journal samt den offenen Sätzen, als wären sie geschrieben; leer, wenn
// nichts zu lesen ist.
TJournal ErgebnisseLaden(const std::string& pfad, const TOffeneErgebnisse* offen = nullptr,
                         TLeseprobleme* probleme = nullptr);

// Der älteste plausible Satz des Journals (samt offener Datei); false, wenn es keinen gibt.
bool ErsterSatz(const std::string& pfad, TErgebnis& satz, TLeseprobleme* probleme = nullptr);

// Der Name, unter dem das Journal seinen Benutzer führt: der des ältesten Satzes, dessen
// Name taugt (nicht leer, höchstens 100 Zeichen, keine Steuerzeichen); leer, wenn keiner
// taugt oder die Datei sich nicht lesen lässt. So heißt ein Benutzer in der Liste, wie ihn
// der Titel nach seiner Wahl nennt, nicht wie seine Datei («Lena» statt «lena»).
std::string GespeicherterName(const std::string& pfad);

// Schreibt die ganze Liste atomar (temporäre Datei, rename); false (Grund in fehler) bei
// Fehlern, die alte Datei bleibt dann ganz.
bool ErgebnisseSpeichern(const std::string& pfad, const TErgebnisliste& liste,
                         int* fehler = nullptr);

// Baut den Satz eines bewerteten Blatts (Fragen 1..anzahlfragen, geschafft gesetzt).
TErgebnis BaueErgebnis(const TFragen& fragen, int anzahlfragen, int punktsumme, int sekunden,
                       const TEinstellungen& einstellungen, double uhrzeit, std::int32_t datum = 0);

// Hängt einen Satz an die Datei an, ganz oder gar nicht: die Datei wächst in einem Schritt
// um einen ganzen Satz, der Satz wird mit der Übungsart 0xFF geschrieben und synchronisiert,
// erst dann kommt das eine Byte der Übungsart und ein zweites Sync. Bricht das Programm
// dazwischen ab, hält die Datei nur ganze Sätze, und der unfertige letzte zählt nicht (siehe
// SatzUnfertig). Ein angebrochener oder unfertiger Rest am Ende wird vorher abgeschnitten.
// Ein Journal, das ein Link oder keine gewöhnliche Datei ist, wird nicht geschrieben.
// false (Grund in fehler) bei Fehlern.
bool HaengeErgebnisAn(const std::string& pfad, const TErgebnis& e, int* fehler = nullptr);

// Baut den Satz des Blatts mit der jetzigen Uhrzeit und hängt ihn an, nach den offenen
// Sätzen; liste zeigt danach Journal und offene Sätze. Gibt 0 zurück oder den errno-Wert,
// wenn nichts geschrieben werden konnte: dann ist der Satz unter den offenen.
int ErgebnisAnhaengen(const std::string& pfad, TJournal& liste, TOffeneErgebnisse& offen,
                      const TFragen& fragen, int anzahlfragen, int punktsumme, int sekunden,
                      const TEinstellungen& einstellungen);

// Trägt die offenen Sätze eines Journals nach; 0, wenn keine mehr offen sind, sonst der
// errno-Wert (die Sätze bleiben offen).
int ErgebnisseNachtragen(const std::string& pfad, TOffeneErgebnisse& offen);

// Die Gewichte: Summe über die Sätze von e^(-(n-j)/10) * erfolg[t]; nicht endliche Anteile zählen
// 0.
TGewichte BerechneGewichte(const TJournal& liste);

// Dasselbe nach den ersten k Sätzen (k <= Anzahl): die Gewichte, die ein Journal aus genau
// diesen Sätzen hätte.
TGewichte BerechneGewichte(const TJournal& liste, std::size_t k);

// Das Gegenstück für das Vorkommen: Summe von e^(-(k-j)/10) über die ersten k Sätze, in denen
// der Typ vorkam. Gewicht durch Vorkommen ist der gewichtete Anteil ganz richtiger Fragen
// (0 bis 1): "wie gut geht der Typ in letzter Zeit", unabhängig davon, wie oft er drankam.
TGewichte BerechneVorkommen(const TJournal& liste, std::size_t k);

// Gewicht und Vorkommen einer Menge von Typen (etwa eines Themas) nach jedem Satz.
struct TVerlaufspunkt {
    double gewicht = 0;   // Summe von BerechneGewichte(liste, k)[t] über die Typen, aufsteigend
    double vorkommen = 0; // ebenso mit BerechneVorkommen
    // Der gewichtete Anteil 0..1; -1, solange keiner der Typen vorkam.
    double Anteil() const { return vorkommen > 0 ? gewicht / vorkommen : -1; }
};

// Punkt k - 1 gilt nach dem Satz k (k = 1..Anzahl); dieselben Zahlen wie die beiden
// Routinen oben für jedes k, ohne sie für jedes k neu über alle Typen zu rechnen.
std::vector<TVerlaufspunkt> GewichtsVerlauf(const TJournal& liste,
                                            const std::array<bool, AnzahlTypen>& typen);

// Löscht das Journal eines Benutzers samt seinen offenen Sätzen; 0, oder der errno-Wert,
// wenn es danach noch existiert.
int JournalLoeschen(const std::string& datenordner, const std::string& benutzer,
                    TOffeneErgebnisse* offen = nullptr);

// Die jetzige Ortszeit als Bruchteil des Tages.
double Tageszeit();

// Der heutige Tag (Ortszeit) als Tagesnummer (Tage seit dem 30.12.1899).
std::int32_t HeutigeTagesnummer();

// Tagesnummer eines Kalendertags und zurück (gregorianisch); TagAusNummer liefert
// false für 0 und Nummern außerhalb der Jahre 1900..9999.
std::int32_t TagesnummerVon(int jahr, int monat, int tag);
bool TagAusNummer(std::int32_t nummer, int& jahr, int& monat, int& tag);

// Der Tag als «TT.MM.JJJJ»; leer, wenn er unbekannt ist.
std::string TagesnummerText(std::int32_t nummer);
