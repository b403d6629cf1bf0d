// klasse --daten ORDNER [--klasse K] [--seit DATUM] [--typen] (--html | --csv | --pdf) DATEI:
// die Übersicht einer Klasse für die Lehrkraft aus allen Journalen des Datenordners.
// Liest nur; in den Datenordner wird nichts geschrieben.
#include <filesystem>
#include <optional>

#include "daten/dateien.h"
#include "daten/datenordner.h"
#include "werkzeug/befehle.h"
#include "werkzeug/klassenuebersicht.h"

namespace {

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
    bool hilfe = false;
    std::optional<TBlattcode> code; // --code: wer dieses Blatt gemacht hat
    // Die drei Ausgaben schließen einander aus; art merkt sich, welche gewählt ist.
    const auto ausgabeOption = [&](const std::string& name) -> Option {
        return {name, true, [&, name](const std::string& wert) -> std::string {
                    if (!art.empty()) return "Nur eine Ausgabe: --html, --csv oder --pdf.";
                    art = name;
                    ausgabe = wert;
                    return "";
                }};
    };
    const std::vector<Option> optionen = {
        Textoption("--daten", daten),
        Textoption("--klasse", wahl.klasse),
        {"--seit", true,
         [&](const std::string& wert) -> std::string {
             return LiesTag(wert, wahl.seit)
                        ? ""
                        : "\"" + wert +
                              "\" ist kein Datum; --seit nimmt TT.MM.JJJJ oder JJJJ-MM-TT.";
         }},
        Schalter("--typen", wahl.typen),
        {"--code", true,
         [&](const std::string& wert) -> std::string {
             const TCodelesung l = LiesBlattcode(wert);
             code = l.code;
             return l.code ? "" : l.fehler.substr(4);
         }},
        ausgabeOption("--html"),
        ausgabeOption("--csv"),
        ausgabeOption("--pdf"),
        Schalter("--hilfe", hilfe),
        Schalter("-h", hilfe),
        Schalter("--help", hilfe),
    };
    if (int rc = LiesOptionen(args, optionen); rc != 0) return rc;
    if (hilfe) return Hilfe();
    if (daten.empty()) return Bedienfehler("Es fehlt --daten ORDNER.");
    if (code && !art.empty())
        return Bedienfehler(
            "Mit --code schreibt klasse Text auf stdout, ohne --html, --csv oder --pdf.");
    if (art.empty() && !code)
        return Bedienfehler("Es fehlt die Ausgabe: --html, --csv oder --pdf DATEI.");
#ifndef MORVELLA_MIT_QT
    if (art == "--pdf") return Bedienfehler("--pdf gibt es nur im Bau mit Qt.");
#endif
    // Nicht DatenordnerVon: das legte fehlende Ordner an, und wir schreiben dort nichts.
    const std::string ordner = AbsoluterPfad(daten) + "/" + JournalOrdnerName;
    if (!std::filesystem::is_directory(ordner))
        return Bedienfehler("In \"" + daten + "\" gibt es keinen Journalordner " +
                            JournalOrdnerName + ".");
    // Eine Ausgabe im Journalordner wäre beim nächsten Mal eine fremde Datei, mit dem Namen
    // eines Schülers gar sein überschriebenes Journal.
    if (code) return KlasseNachCode(ordner, *code, wahl);
    if (LiegtIn(ausgabe, ordner))
        return Bedienfehler("Die Ausgabe darf nicht in den Journalordner.");

    const TKlasse klasse = LiesKlasse(ordner, wahl);
    for (const auto& m : klasse.meldungen) Meldezeile(m);

    std::string inhalt;
    if (art == "--csv") {
        inhalt = KlassenCsv(klasse, wahl);
    } else {
        inhalt = KlassenHtml(klasse, wahl);
#ifdef MORVELLA_MIT_QT
        if (art == "--pdf") {
            std::string pdf, fehler;
            if (!KlassenPdf(inhalt, pdf, fehler))
                return Fehler("Das PDF ließ sich nicht erzeugen: " + fehler);
            inhalt = std::move(pdf);
        }
#endif
    }
    int fehler = 0;
    if (!ErsetzeDateiAtomar(AbsoluterPfad(ausgabe), inhalt, &fehler))
        return Fehler("\"" + ausgabe + "\" lässt sich nicht schreiben: " + FehlerInWorten(fehler) +
                      ".");
    return 0;
}
