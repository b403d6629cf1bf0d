// klasse --code: wer das Blatt eines Codes gemacht hat, und wie. Die Sätze tragen den Code
// des Blatts (ergebnissatz.h); Punkte, ganz richtige Fragen und Zeit stehen im Satz.
#include <algorithm>
#include <array>
#include <cstdio>
#include <iostream>
#include <tuple>

#include "daten/dateien.h"
#include "daten/journal.h"
#include "fragen/typtabelle.h"
#include "werkzeug/befehle.h"
#include "werkzeug/klassenuebersicht.h"

namespace {

// One row of the output, for one record. The order of the fields matters, as KlasseNachCode fills
// them by position.
struct TZeile {
    std::string name, klasse;
    std::int32_t datum = 0;
    double uhrzeit = 0;
    int punkte = 0, hoechstens = 0, richtig = 0, fragen = 0, dauer = 0;
};

std::string Uhrzeit(double tagesbruch) {
    // The day fraction is rounded to whole seconds: 0.75 gives 64800 and so 18:00. Just before
    // midnight rounding can reach 86400; the remainder by 24 then makes it 00:00 instead of 24:00.
    const int s = static_cast<int>(tagesbruch * 86400 + 0.5);
    char t[16];
    std::snprintf(t, sizeof t, "%02d:%02d", s / 3600 % 24, s / 60 % 60);
    return t;
}

} // namespace

int KlasseNachCode(const std::string& ordner, const TBlattcode& code, const TKlassenwahl& wahl) {
    std::vector<TZeile> zeilen;
    for (const std::string& datei : DateienImOrdner(ordner)) {
        if (datei.empty() || datei[0] == '.') continue;
        TLeseprobleme probleme;
        SaetzeDurchgehen(
            ordner + "/" + datei, nullptr,
            [&](const unsigned char* satz) {
                const TErgebnis e = ErgebnisAusBytes(satz);
                if (!SatzVonCode(e, code)) return true;
                // An empty class in wahl means no filter. Spaces around the names do not count.
                if (!wahl.klasse.empty() && Getrimmt(e.klasse) != Getrimmt(wahl.klasse))
                    return true;
                TZeile z{e.benutzer, e.klasse, e.datum,     e.uhrzeit, e.punktsumme,
                         0,          0,        code.anzahl, e.dauer};
                // Ganz richtig: je Typ sein Anteil mal die Zahl seiner Fragen auf dem Blatt.
                std::array<int, 202> anzahl{};
                // typen counts from 1, like the questions of the sheet. A number without a
                // question type is counted but adds nothing to the highest possible score.
                for (int k = 1; k <= code.anzahl; ++k) {
                    ++anzahl[e.typen[k]];
                    if (e.typen[k] < AnzahlTypen)
                        z.hoechstens += static_cast<int>(TypDaten(e.typen[k]).punkte);
                }
                // The record holds only a share per type, so the number of fully correct questions
                // is recovered by multiplying and rounding the sum: a share of 0.33 with 3
                // questions gives 0.99 and thus 1.
                double richtig = 0;
                for (int t = 0; t < 202; ++t) richtig += e.erfolg[t] * anzahl[t];
                z.richtig = static_cast<int>(richtig + 0.5);
                zeilen.push_back(std::move(z));
                return true;
            },
            &probleme);
        for (const TLeseproblem& p : probleme) Meldezeile("Nicht gezählt: " + LeseproblemText(p));
    }
    // In order of time over all files, not grouped by name; whoever did the sheet twice appears
    // twice.
    std::sort(zeilen.begin(), zeilen.end(), [](const TZeile& a, const TZeile& b) {
        return std::tie(a.datum, a.uhrzeit, a.name) < std::tie(b.datum, b.uhrzeit, b.name);
    });
    std::cout << "Blatt " << BlattcodeText(code) << " (" << CodeBeschreibung(code) << "): "
              << (zeilen.empty()       ? std::string("niemand")
                  : zeilen.size() == 1 ? std::string("ein Blatt")
                                       : std::to_string(zeilen.size()) + " Blätter")
              << "\n";
    // The heading has already said "niemand", so the column titles are left out.
    if (zeilen.empty()) return 0;
    std::cout << "Name\tKlasse\tTag\tUhrzeit\tPunkte\tganz richtig\tZeit\n";
    for (const TZeile& z : zeilen) {
        char zeit[16];
        // Minutes are not carried into hours: 125 seconds give 2:05, 3700 give 61:40.
        std::snprintf(zeit, sizeof zeit, "%d:%02d", z.dauer / 60, z.dauer % 60);
        std::cout << z.name << "\t" << z.klasse << "\t" << TagAlsText(z.datum) << "\t"
                  << Uhrzeit(z.uhrzeit) << "\t" << z.punkte << " von " << z.hoechstens << "\t"
                  << z.richtig << " von " << z.fragen << "\t" << zeit << "\n";
    }
    return 0;
}
