// klasse --daten ORDNER [--klasse K] [--seit DATUM] [--typen] (--html | --csv | --pdf) DATEI:
// die Übersicht einer Klasse für die Lehrkraft aus allen Journalen des Datenordners.
// Liest nur; in den Datenordner wird nichts geschrieben.
#include <filesystem>
#include <iostream>

#include "daten/dateien.h"
#include "daten/datenordner.h"
#include "werkzeug/befehle.h"
#include "werkzeug/klassenuebersicht.h"

namespace {

const char* const KlasseGebrauch =
    "Aufruf: morvella-werkzeug klasse --daten ORDNER [--klasse KLASSE] [--seit DATUM] [--typen]\n"
    "                          (--html DATEI | --csv DATEI | --pdf DATEI)\n"
    "  Übersicht aller Journale im Datenordner: je Schüler/in die Gewichte je Thema (mit\n"
    "  --typen je Typ, nur Typen, die vorkamen), Blätter, letztes Blatt, Punkte; dazu die zehn\n"
    "  Typen, die der Klasse am wenigsten gelingen.\n"
    "  --klasse KLASSE   nur diese Klasse (wie gespeichert, ohne Leerzeichen am Rand)\n"
    "  --seit DATUM      nur Blätter ab diesem Tag (TT.MM.JJJJ oder JJJJ-MM-TT); Blätter\n"
    "                    ohne Datum (aus älteren Versionen) zählen dann nicht\n";

int KlasseFehler(const std::string& text) {
    std::cerr << "morvella-werkzeug klasse: " << text << "\n\n" << KlasseGebrauch;
    return 2;
}

// Wahr, wenn pfad im Ordner ordner läge (auch wenn es die Datei noch nicht gibt).
bool LiegtIn(const std::string& pfad, const std::string& ordner) {
    namespace fs = std::filesystem;
    std::error_code f;
    const fs::path o = fs::weakly_canonical(ordner, f);
    const fs::path p = fs::weakly_canonical(fs::absolute(pfad, f).parent_path(), f);
    return !o.empty() && p == o;
}

} // namespace

int BefehlKlasse(const Argumente& args) {
    std::string daten, ausgabe, art;
    TKlassenwahl wahl;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        if (a == "--hilfe" || a == "-h" || a == "--help") {
            std::cout << KlasseGebrauch;
            return 0;
        }
        if (a == "--typen") {
            wahl.typen = true;
            continue;
        }
        if (a != "--daten" && a != "--klasse" && a != "--seit" && a != "--html" && a != "--csv" &&
            a != "--pdf")
            return KlasseFehler("Unbekannte Option \"" + a + "\".");
        if (i + 1 >= args.size()) return KlasseFehler("Die Option " + a + " braucht einen Wert.");
        const std::string& wert = args[++i];
        if (a == "--daten") {
            daten = wert;
        } else if (a == "--klasse") {
            wahl.klasse = wert;
        } else if (a == "--seit") {
            if (!LiesTag(wert, wahl.seit))
                return KlasseFehler("\"" + wert +
                                    "\" ist kein Datum; --seit nimmt TT.MM.JJJJ oder JJJJ-MM-TT.");
        } else {
            if (!art.empty()) return KlasseFehler("Nur eine Ausgabe: --html, --csv oder --pdf.");
            art = a;
            ausgabe = wert;
        }
    }
    if (daten.empty()) return KlasseFehler("Es fehlt --daten ORDNER.");
    if (art.empty()) return KlasseFehler("Es fehlt die Ausgabe: --html, --csv oder --pdf DATEI.");
#ifndef MORVELLA_MIT_QT
    if (art == "--pdf") return KlasseFehler("--pdf gibt es nur im Bau mit Qt.");
#endif
    // Nicht DatenordnerVon: das legte fehlende Ordner an, und wir schreiben dort nichts.
    const std::string ordner = AbsoluterPfad(daten) + "/" + JournalOrdnerName;
    if (!std::filesystem::is_directory(ordner))
        return KlasseFehler("In \"" + daten + "\" gibt es keinen Journalordner " +
                            JournalOrdnerName + ".");
    // Eine Ausgabe im Journalordner wäre beim nächsten Mal eine fremde Datei, mit dem Namen
    // eines Schülers gar sein überschriebenes Journal.
    if (LiegtIn(ausgabe, ordner))
        return KlasseFehler("Die Ausgabe darf nicht in den Journalordner.");

    const TKlasse klasse = LiesKlasse(ordner, wahl);
    for (const auto& m : klasse.meldungen) std::cerr << m << "\n";

    std::string inhalt;
    if (art == "--csv") {
        inhalt = KlassenCsv(klasse, wahl);
    } else {
        inhalt = KlassenHtml(klasse, wahl);
#ifdef MORVELLA_MIT_QT
        if (art == "--pdf") {
            std::string pdf, fehler;
            if (!KlassenPdf(inhalt, pdf, fehler)) {
                std::cerr << "morvella-werkzeug: Das PDF ließ sich nicht erzeugen: " << fehler
                          << "\n";
                return 1;
            }
            inhalt = std::move(pdf);
        }
#endif
    }
    int fehler = 0;
    if (!ErsetzeDateiAtomar(AbsoluterPfad(ausgabe), inhalt, &fehler)) {
        std::cerr << "morvella-werkzeug: \"" << ausgabe
                  << "\" lässt sich nicht schreiben: " << FehlerInWorten(fehler) << ".\n";
        return 1;
    }
    return 0;
}
