// Der Satz des Ergebnisjournals: 2432 Byte je ausgewertetem Blatt, little-endian, Texte
// als Kurzstrings (Längenbyte und Zeichen). Die Lage der Felder, Lesen und Schreiben
// eines Satzes, die eine Prüfung, die jeder Leser anwendet, und die knappe Form, in der
// das geladene Journal seine Sätze hält. Die Datei selbst: journaldatei.h.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "daten/einstellungen.h"
#include "fragen/blatt.h"
#include "fragen/blattcode.h"
#include "fragen/erzeugen.h"
#include "fragen/lehrplan.h"

constexpr std::size_t ErgebnisGroesse = 2432;

// Die Lage der Felder im Satz (Byte ab dem Satzanfang). Texte sind Kurzstrings: ein
// Längenbyte, dann die Zeichen in der Datei-Kodierung (dateien.h).
namespace satzlage {
constexpr std::size_t OffBenutzer = 4, OffKlasse = 105, OffSchule = 206, OffArt = 307,
                      OffStufe = 308, OffDatum = 437, OffUhrzeit = 440, OffTypen = 447,
                      OffErfolg = 600, OffVorhanden = 2216, OffPunkte = 2420, OffDauer = 2424,
                      OffMaxzeit = 2428;
// Der Blattcode in Füllbytes, die ältere Sätze mit 0 füllen: die Saat in den zwei Bytes nach
// den Typen, die Anzahl (0 = kein Code) und das untere Byte der Prüfsumme einer Auswahl in
// den zwei Bytes vor der Punktsumme. Die Übungsart steht schon im Satz.
constexpr std::size_t OffCodeSaat = 598, OffCodeAnzahl = 2418, OffCodeAuswahl = 2419;
// Die Feldgrößen der Kurzstrings samt Längenbyte: Benutzer, Klasse, Schule; der Name einer
// Auswahl steht an der Stelle der Stufe.
constexpr std::size_t TextFeld = 101, SpeznameFeld = 129;
// Die Übungsart eines Satzes, dessen Anhängen noch nicht fertig ist.
constexpr unsigned char UnfertigeArt = 0xFF;
} // namespace satzlage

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
    // Der Blattcode des Blatts, soweit der Satz ihn nicht schon trägt (siehe satzlage):
    // codeanzahl 0 heißt, das Blatt hatte keinen Code (ältere Sätze, gewichtete Blätter).
    std::uint16_t codesaat = 0;
    std::uint8_t codeanzahl = 0;
    std::uint8_t codeauswahl = 0; // unteres Byte der Prüfsumme einer Auswahl
};

// Trägt den Code in den Satz ein (code fehlt: kein Code).
void SetzeSatzcode(TErgebnis& e, const TBlattcode* code);
// Wahr, wenn der Satz zum Blatt des Codes gehört: gleiche Übungsart und Stufe, Anzahl und
// Saat, bei einer Auswahl dazu das untere Byte der Prüfsumme.
bool SatzVonCode(const TErgebnis& e, const TBlattcode& code);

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
    // Wie Aufnehmen, behält die Bytes des Satzes aber nicht: wer ein ganzes Journal lädt,
    // kopiert nur den letzten (MerkeLetztenSatz), nicht jeden Satz ein zweites Mal.
    void AufnehmenOhneBytes(const unsigned char* satz);
    void MerkeLetztenSatz(const unsigned char* satz);
    // Platz für so viele Sätze, ehe sie kommen: das Laden wächst dann nicht in Schritten.
    void Reservieren(std::size_t saetze);

  private:
    std::vector<std::int32_t> punkte_, dauer_, datum_;
    std::vector<std::uint32_t> beginn_{0}; // Einträge von Satz j: [beginn_[j], beginn_[j + 1])
    std::vector<TTypErfolg> eintraege_;
    std::string ersterBenutzer_;
    std::string letzter_;
};

// Die 2432 Bytes eines Satzes (Reservebytes und Feldreste 0, naechster 0).
std::string ErgebnisAlsBytes(const TErgebnis& e);

// Liest einen Satz aus genau 2432 Bytes (Kurzstrings auf ihr Feld begrenzt).
TErgebnis ErgebnisAusBytes(const unsigned char* satz);
// Nur der Tag eines Satzes (TErgebnis::datum), ohne den Satz ganz zu lesen.
std::int32_t SatzDatum(const unsigned char* satz);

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

// Baut den Satz eines bewerteten Blatts (Fragen 1..anzahlfragen, geschafft gesetzt).
TErgebnis BaueErgebnis(const TFragen& fragen, int anzahlfragen, int punktsumme, int sekunden,
                       const TEinstellungen& einstellungen, double uhrzeit, std::int32_t datum = 0,
                       const TBlattcode* code = nullptr);
