// Der Befehl drucke: ein Blatt mit Lösungsseite als PDF, ohne Fenster. So macht
// eine Lehrkraft Arbeitsblätter auf der Kommandozeile; die Seiten sind dieselben,
// die der Menüpunkt "Drucken" liefert. Gedruckt wird mit Qt; ohne Qt gibt es den
// Befehl nicht.
#ifdef MORVELLA_MIT_QT

#include <memory>

#include "werkzeug/blattwahl.h"
#include "werkzeug/qt/blattausgabe.h"

int BefehlDrucke(const Argumente& args) {
    Blattwahl wahl;
    std::string pdf;
    long long punkte = 0;
    bool loesungswege = false;
    const std::vector<Option> eigene = {
        Textoption("--pdf", pdf),
        {"--schrift", true,
         [&](const std::string& wert) -> std::string {
             return LiesGanzzahl(wert, 6, 48, punkte)
                        ? ""
                        : "Schrift \"" + wert + "\" ist ungültig (Punkte, 6 bis 48).";
         }},
        Schalter("--loesungswege", loesungswege),
    };
    if (int rc = LiesBlattbefehl(args, wahl, eigene); rc != 0) return rc;
    if (wahl.einzeln) return Bedienfehler("drucke druckt ein Blatt; --einzeln passt nicht dazu.");
    if (pdf.empty()) return Bedienfehler("Es fehlt --pdf DATEI.");
    auto fragen = std::make_unique<TFragen>();
    if (int rc = BaueBefehlsblatt(wahl, *fragen); rc != 0) return rc;
    // Ohne --antworten druckt der Satz leere Rahmen; mit --antworten stehen die
    // erwarteten Antworten darin, wie ein Lösungsblatt zum Vergleichen.
    Blattfelder felder(*fragen, wahl.anzahl, wahl.antworten);
    // Der Code steht im Kopf der Fragen und der Lösungen: mit ihm baut jeder das Blatt nach.
    const std::optional<TBlattcode> code = BlattcodeDerWahl(wahl);
    if (!SchreibeBlattPdf(*fragen, wahl.anzahl, Blattkopf(wahl), pdf, int(punkte), loesungswege,
                          code ? BlattcodeText(*code) : std::string()))
        return Fehler("\"" + pdf + "\" lässt sich nicht schreiben.");
    return 0;
}

#endif
