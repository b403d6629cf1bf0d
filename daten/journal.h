// Das Ergebnisjournal: eine Datei je Benutzer im Ordner daten312 mit je einem
// Satz TErgebnis (2432 Byte) pro ausgewertetem Blatt, ältester zuerst; daraus
// die Gewichte, mit denen der Jahrgangsbetrieb schwache Typen bevorzugt.
#pragma once

#include <array>
#include <cstdint>
#include <map>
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
    std::array<std::uint8_t, MaxFragen + 1>
        typen{};                               // typen[k] = Typ der Frage k (k = 1..150); [0] frei
    std::array<double, 202> erfolg{};          // Anteil ganz richtig je Typnummer 0..201
    std::array<std::uint8_t, 202> vorhanden{}; // 1, wenn der Typ auf dem Blatt vorkam
    std::int32_t punktsumme = 0;
    std::int32_t dauer = 0;   // Sekunden bei der Auswertung
    std::int32_t maxzeit = 0; // maximalezeit bei der Auswertung
};

using TErgebnisliste = std::vector<TErgebnis>;

// Der Dateiname des Journals: Benutzername mit A..Z klein, über SichererDateiname («Anna», «ANNA»
// -> «anna»).
std::string JournalDateiname(const std::string& benutzer);

// datenordner + "/" + JournalDateiname(benutzer).
std::string JournalPfad(const std::string& datenordner, const std::string& benutzer);

// Die 2432 Bytes eines Satzes (Reservebytes und Feldreste 0, naechster 0).
std::string ErgebnisAlsBytes(const TErgebnis& e);

// Liest einen Satz aus genau 2432 Bytes (Kurzstrings auf ihr Feld begrenzt).
TErgebnis ErgebnisAusBytes(const unsigned char* satz);

// Alle ganzen Sätze aus Dateibytes; ein Rest unter 2432 Byte am Ende fällt weg.
TErgebnisliste ErgebnisseAusBytes(std::string_view bytes);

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

// Lädt das Journal samt den offenen Sätzen (aus der offenen Datei und, wenn angegeben,
// aus dem Speicher), als wären sie geschrieben; leer, wenn nichts zu lesen ist.
TErgebnisliste ErgebnisseLaden(const std::string& pfad, const TOffeneErgebnisse* offen = nullptr);

// Schreibt die ganze Liste atomar (temporäre Datei, rename); false (Grund in fehler) bei
// Fehlern, die alte Datei bleibt dann ganz.
bool ErgebnisseSpeichern(const std::string& pfad, const TErgebnisliste& liste,
                         int* fehler = nullptr);

// Baut den Satz eines bewerteten Blatts (Fragen 1..anzahlfragen, geschafft gesetzt).
TErgebnis BaueErgebnis(const TFragen& fragen, int anzahlfragen, int punktsumme, int sekunden,
                       const TEinstellungen& einstellungen, double uhrzeit);

// Hängt einen Satz an die Datei an (ein angebrochener Satz am Ende wird vorher
// abgeschnitten), mit fsync; false (Grund in fehler) bei Fehlern.
bool HaengeErgebnisAn(const std::string& pfad, const TErgebnis& e, int* fehler = nullptr);

// Baut den Satz des Blatts mit der jetzigen Uhrzeit und hängt ihn an, nach den offenen
// Sätzen; liste zeigt danach Journal und offene Sätze. Gibt 0 zurück oder den errno-Wert,
// wenn nichts geschrieben werden konnte: dann ist der Satz unter den offenen.
int ErgebnisAnhaengen(const std::string& pfad, TErgebnisliste& liste, TOffeneErgebnisse& offen,
                      const TFragen& fragen, int anzahlfragen, int punktsumme, int sekunden,
                      const TEinstellungen& einstellungen);

// Trägt die offenen Sätze eines Journals nach; 0, wenn keine mehr offen sind, sonst der
// errno-Wert (die Sätze bleiben offen).
int ErgebnisseNachtragen(const std::string& pfad, TOffeneErgebnisse& offen);

// Die Gewichte: Summe über die Sätze von e^(-(n-j)/10) * erfolg[t]; nicht endliche Anteile zählen
// 0.
TGewichte BerechneGewichte(const TErgebnisliste& liste);

// Löscht das Journal eines Benutzers samt seinen offenen Sätzen; 0, oder der errno-Wert,
// wenn es danach noch existiert.
int JournalLoeschen(const std::string& datenordner, const std::string& benutzer,
                    TOffeneErgebnisse* offen = nullptr);

// Die jetzige Ortszeit als Bruchteil des Tages.
double Tageszeit();
