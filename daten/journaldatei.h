// Die Journaldatei: eine Datei je Benutzer im Datenordner mit je einem Satz
// (ergebnissatz.h) pro ausgewertetem Blatt, ältester zuerst. Lesen nur geprüfter Sätze,
// Anhängen ganz oder gar nicht, die offenen Sätze, die noch nicht zu schreiben waren,
// und das Löschen eines Benutzers.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "daten/einstellungen.h"
#include "daten/ergebnissatz.h"
#include "fragen/blatt.h"

// Der Dateiname des Journals: Benutzername mit A..Z klein, über SichererDateiname («Anna», «ANNA»
// -> «anna»).
std::string JournalDateiname(const std::string& benutzer);

// datenordner + "/" + JournalDateiname(benutzer).
std::string JournalPfad(const std::string& datenordner, const std::string& benutzer);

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
// blockEnde (wenn gegeben) kommt, bevor der Puffer neu gefüllt wird, nach jedem offenen Satz
// und am Ende: bis dahin bleiben die Zeiger, die besuch bekam, gültig.
void SaetzeDurchgehen(const std::string& pfad, const TOffeneErgebnisse* offen,
                      const std::function<bool(const unsigned char*)>& besuch,
                      TLeseprobleme* probleme = nullptr,
                      const std::function<void()>& blockEnde = {});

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
                      const TEinstellungen& einstellungen, const TBlattcode* code = nullptr);

// Trägt die offenen Sätze eines Journals nach; 0, wenn keine mehr offen sind, sonst der
// errno-Wert (die Sätze bleiben offen).
int ErgebnisseNachtragen(const std::string& pfad, TOffeneErgebnisse& offen);

// Löscht das Journal eines Benutzers samt seinen offenen Sätzen; 0, oder der errno-Wert,
// wenn es danach noch existiert.
int JournalLoeschen(const std::string& datenordner, const std::string& benutzer,
                    TOffeneErgebnisse* offen = nullptr);
