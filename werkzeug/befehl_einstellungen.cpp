// einstellungen --daten ORDNER [--neu-schreiben]: liest die Einstellungsdatei wie
// das Programm (Vorgaben zuerst, ohne Dialog), gibt sie als JSON aus und schreibt
// sie auf Wunsch so zurück, wie das Programm sie schreibt.
#include <iostream>

#include "daten/datenordner.h"
#include "daten/einstellungen.h"
#include "werkzeug/befehle.h"
#include "werkzeug/datenjson.h"
#include "werkzeug/json.h"

// Loads the settings file into one struct, prints that struct as a single JSON line, and with the
// switch writes the same struct back. The output therefore shows what the loader made of the file,
// not its raw text, and a rewrite saves exactly the values just printed.
int BefehlEinstellungen(const Argumente& args) {
    std::string daten;
    if (!OptionsWert(args, "--daten", daten)) return Bedienfehler("Es fehlt --daten ORDNER.");
    bool neuSchreiben = false;
    for (const auto& a : args)
        if (a == "--neu-schreiben") neuSchreiben = true;
    const std::string datei = ImDatenordner(daten, EinstellungsDateiName);
    TEinstellungen e;
    std::string meldung;
    // The return value is ignored: a loading message is reported, but the JSON still follows with
    // whatever e holds.
    EinstellungenLaden(e, datei, &meldung);
    if (!meldung.empty()) Meldezeile(meldung);
    std::string s = "{\"maximalezeit\":" + std::to_string(e.maximalezeit);
    s += ",\"benutzer\":" + JsonText(e.benutzer);
    s += ",\"klasse\":" + JsonText(e.klasse);
    s += ",\"schule\":" + JsonText(e.schule);
    s += ",\"betrieb\":" + BetriebAlsJson(e.betrieb);
    s += ",\"anzahlfragen\":" + std::to_string(e.anzahlfragen);
    s += ",\"schrift\":" + JsonText(e.schrift);
    s += ",\"fenster\":{";
    const std::pair<const char*, const TFensterplatz*> fenster[] = {
        {"form1", &e.form1}, {"form2", &e.form2}, {"form4", &e.form4}, {"form5", &e.form5}};
    // Declared outside both loops because the keys of all windows share one flat object:
    // "form1top" comes without a comma, "form1left" and even "form2top" with one.
    bool erster = true;
    for (auto [name, f] : fenster) {
        const std::pair<const char*, int> werte[] = {
            {"top", f->top}, {"left", f->left}, {"height", f->height}, {"width", f->width}};
        for (auto [feld, w] : werte) {
            s += std::string(erster ? "\"" : ",\"") + name + feld + "\":" + std::to_string(w);
            erster = false;
        }
    }
    s += "}}";
    std::cout << s << "\n";
    // Runs after the output, so the JSON line is already printed when saving fails.
    if (neuSchreiben && !EinstellungenSpeichern(e, datei)) {
        return Fehler(datei + " ist nicht zu schreiben.");
    }
    return 0;
}
