// Journale für Messungen: ein Schüler, der viele Blätter in einem Jahrgang (sonst 2)
// gerechnet hat, zehn Fragen je Blatt aus den Typen des Jahrgangs, mit wechselndem Erfolg;
// mit ersterTag > 0 ein Blatt je Tag ab dieser Tagesnummer, sonst ohne Datum.
#pragma once

#include <stdlib.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <random>
#include <string>
#include <system_error>
#include <vector>

#include "daten/dateien.h"
#include "daten/journal.h"
#include "fragen/lehrplan.h"

inline bool SchreibeMessjournal(const std::string& pfad, int saetze,
                                const std::string& benutzer = "Zifferix", int jahrgang = 2,
                                std::int32_t ersterTag = 0) {
    std::vector<int> typen;
    for (int t = 0; t < AnzahlTypen; ++t)
        if (FrageImJahrgang(t, jahrgang, nullptr)) typen.push_back(t);
    std::mt19937 z(5);
    std::string bytes;
    bytes.reserve(static_cast<std::size_t>(saetze) * ErgebnisGroesse);
    for (int j = 0; j < saetze; ++j) {
        TErgebnis e;
        e.benutzer = benutzer;
        e.klasse = std::to_string(jahrgang) + "A";
        e.betrieb.jahrgang = jahrgang;
        if (ersterTag > 0) e.datum = ersterTag + j;
        e.uhrzeit = (z() % 86400) / 86400.0;
        std::array<int, 202> anzahl{}, richtig{};
        for (int k = 1; k <= 10; ++k) {
            const int t = typen[z() % typen.size()];
            e.typen[k] = static_cast<std::uint8_t>(t);
            ++anzahl[t];
            richtig[t] += z() % 5 < 3;
        }
        for (int t = 0; t < 202; ++t)
            if (anzahl[t]) {
                e.vorhanden[t] = 1;
                e.erfolg[t] = static_cast<double>(richtig[t]) / anzahl[t];
                e.punktsumme += richtig[t] * 2;
            }
        e.dauer = static_cast<std::int32_t>(30 + z() % 270);
        e.maxzeit = 300;
        bytes += ErgebnisAlsBytes(e);
    }
    return ErsetzeDateiAtomar(pfad, bytes);
}

// Ein eigener, frischer Ordner im temporären Verzeichnis für die Dateien eines Messlaufs.
// Der Name ist je Lauf eindeutig, damit zwei Läufe nebeneinander sich nicht stören; der
// Destruktor löscht den Ordner samt Inhalt, damit nach dem Lauf nichts liegen bleibt.
class Messordner {
  public:
    explicit Messordner(const std::string& name) {
        std::string vorlage =
            (std::filesystem::temp_directory_path() / (name + ".XXXXXX")).string();
        if (!mkdtemp(vorlage.data())) {
            std::perror(vorlage.c_str());
            std::exit(1);
        }
        pfad_ = vorlage;
    }
    ~Messordner() {
        std::error_code fehler;
        std::filesystem::remove_all(pfad_, fehler);
    }
    Messordner(const Messordner&) = delete;
    Messordner& operator=(const Messordner&) = delete;

    const std::filesystem::path& Pfad() const { return pfad_; }

  private:
    std::filesystem::path pfad_;
};
