// Der Befehl bild: die Fragenspalte eines Blatts als PNG (und/oder SVG), so wie das
// Gitter sie malt, mit den Eingabefeldern an ihren Stellen. Zum Ansehen der Layouts ohne
// Fenster und für die Prüfung, dass nichts übereinander steht. Gezeichnet wird mit
// Qt; ohne Qt gibt es den Befehl nicht.
#ifdef MORVELLA_MIT_QT

#include <memory>

#include "werkzeug/blattwahl.h"
#include "werkzeug/qt/blattausgabe.h"
#include "werkzeug/svgmass.h"

int BefehlBild(const Argumente& args) {
    Blattwahl wahl;
    std::string png;
    std::string svg;
    long long breite = 640;
    long long zoom = 1;
    long long punkte = 0;
    const std::vector<Option> eigene = {
        Textoption("--png", png),
        Textoption("--svg", svg),
        {"--schrift", true,
         [&](const std::string& wert) -> std::string {
             return LiesGanzzahl(wert, 6, 48, punkte)
                        ? ""
                        : "Schrift \"" + wert + "\" ist ungültig (Punkte, 6 bis 48).";
         }},
        {"--breite", true,
         [&](const std::string& wert) -> std::string {
             return LiesGanzzahl(wert, 100, 4000, breite) ? ""
                                                          : "Breite \"" + wert + "\" ist ungültig.";
         }},
        {"--zoom", true,
         [&](const std::string& wert) -> std::string {
             return LiesGanzzahl(wert, 1, 8, zoom) ? "" : "Zoom \"" + wert + "\" ist ungültig.";
         }},
    };
    if (int rc = LiesBlattbefehl(args, wahl, eigene); rc != 0) return rc;
    if (png.empty() && svg.empty()) return Bedienfehler("Es fehlt --png DATEI oder --svg DATEI.");
    if (wahl.einzeln) return Bedienfehler("bild zeichnet ein Blatt; --einzeln passt nicht dazu.");
    auto fragen = std::make_unique<TFragen>();
    if (int rc = BaueBefehlsblatt(wahl, *fragen); rc != 0) return rc;
    Blattfelder felder(*fragen, wahl.anzahl, wahl.antworten);
    if (!png.empty() &&
        !SchreibeBlattbild(*fragen, wahl.anzahl, int(breite), int(zoom), png, int(punkte)))
        return Fehler("\"" + png + "\" lässt sich nicht schreiben.");
    // Das SVG ist ohne Zoom: es lässt sich verlustfrei vergrößern.
    if (!svg.empty() && !SchreibeBlattSvg(*fragen, wahl.anzahl, int(breite), svg, int(punkte)))
        return Fehler("\"" + svg + "\" lässt sich nicht schreiben.");
    return 0;
}

#endif
