// journal --daten ORDNER --benutzer NAME: die Sätze des Journals als JSON, ein
// Objekt je Zeile, ältester zuerst.
#include <iostream>

#include "daten/datenordner.h"
#include "daten/journal.h"
#include "werkzeug/befehle.h"
#include "werkzeug/datenjson.h"
#include "werkzeug/json.h"

// Walks one user's journal and turns each raw record into a JSON line inside the callback, so no
// list of records builds up. Reading problems are gathered along the way and reported only after
// the walk, apart from the JSON lines.
int BefehlJournal(const Argumente& args) {
    std::string daten, benutzer;
    if (!OptionsWert(args, "--daten", daten)) return Bedienfehler("Es fehlt --daten ORDNER.");
    if (!OptionsWert(args, "--benutzer", benutzer))
        return Bedienfehler("Es fehlt --benutzer NAME.");
    // Satz für Satz: auch ein Journal von Jahren braucht nur den Lesepuffer.
    const std::string pfad = JournalPfad(ImDatenordner(daten, JournalOrdnerName), benutzer);
    TLeseprobleme probleme;
    SaetzeDurchgehen(
        pfad, nullptr,
        [](const unsigned char* satz) {
            const TErgebnis e = ErgebnisAusBytes(satz);
            std::string s = "{\"benutzer\":" + JsonText(e.benutzer);
            s += ",\"klasse\":" + JsonText(e.klasse);
            s += ",\"schule\":" + JsonText(e.schule);
            s += ",\"betrieb\":" + BetriebAlsJson(e.betrieb);
            s += ",\"uhrzeit\":" + DoubleAlsJson(e.uhrzeit);
            s += ",\"typen\":[";
            // The question slots count from 1, so index 0 is not printed; the position in the
            // array is the slot minus one.
            for (int k = 1; k <= MaxFragen; ++k) {
                if (k > 1) s += ',';
                s += std::to_string(e.typen[k]);
            }
            s += "],\"erfolg\":{";
            // Only types marked in vorhanden get a key. With just 3 and 32 present the keys are
            // "3" and "32"; the first hit can be any t, so a flag decides about the comma, not the
            // index.
            bool erster = true;
            for (int t = 0; t < 202; ++t)
                if (e.vorhanden[t]) {
                    s += erster ? "\"" : ",\"";
                    s += std::to_string(t) + "\":" + DoubleAlsJson(e.erfolg[t]);
                    erster = false;
                }
            s += "},\"punktsumme\":" + std::to_string(e.punktsumme);
            s += ",\"dauer\":" + std::to_string(e.dauer);
            s += ",\"maxzeit\":" + std::to_string(e.maxzeit) + "}";
            std::cout << s << "\n";
            return true;
        },
        &probleme);
    // Problems do not change the return value: 0 does not mean that every record was readable.
    MeldeLeseprobleme(probleme);
    return 0;
}
