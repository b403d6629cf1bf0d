// Die Befehle codes und fragen: der Katalog und erzeugte Fragen als JSON-Zeilen.
#include <cstdio>
#include <iostream>

#include "fragen/katalog.h"
#include "fragen/zahltext.h"
#include "werkzeug/blattwahl.h"
#include "werkzeug/json.h"

namespace {

class StderrMeldungen : public Meldungen {
  public:
    void Zeige(const std::string& text) override { std::cerr << text << "\n"; }
};

} // namespace

int BefehlCodes(const Argumente& args) {
    if (!args.empty()) return Bedienfehler("codes nimmt keine Argumente.");
    std::string aus;
    for (int t = 0; t < AnzahlTypen; ++t) aus += std::to_string(t) + "\t" + TypCode(t) + "\n";
    std::fwrite(aus.data(), 1, aus.size(), stdout);
    return 0;
}

int BefehlFragen(const Argumente& args) {
    Blattwahl wahl;
    SetzeDezimaltrenner(DezimaltrennerAusUmgebung());
    std::string fehler;
    for (std::size_t i = 0; i < args.size();) {
        if (!LiesBlattOption(args, i, wahl, fehler))
            return Bedienfehler("Unbekannte Option \"" + args[i] + "\".");
        if (!fehler.empty()) return Bedienfehler(fehler);
    }
    if (!RichteBlattwahlEin(wahl, fehler)) return Bedienfehler(fehler);
    StderrMeldungen meldungen;
    wahl.kontext.meldungen = &meldungen;

    std::string aus;
    auto schreibe = [&](const TFrage& f) {
        aus += FrageAlsJson(f);
        aus += '\n';
        if (aus.size() > (1 << 16)) {
            std::fwrite(aus.data(), 1, aus.size(), stdout);
            aus.clear();
        }
    };
    if (wahl.einzeln) {
        TFrage f;
        for (int i = 0; i < wahl.anzahl; ++i) {
            ErzeugeFrage(f, wahl.kontext);
            schreibe(f);
        }
    } else {
        if (wahl.anzahl > MaxFragen)
            return Bedienfehler("Ein Blatt hat höchstens 150 Fragen (oder --einzeln).");
        auto fragen = std::make_unique<TFragen>();
        if (BaueBlatt(*fragen, wahl.anzahl, wahl.kontext) != 0) {
            std::cerr << "+++ Es sind nicht genügend Fragen erzeugbar.\n";
            return 9;
        }
        for (int i = 1; i <= wahl.anzahl; ++i) schreibe((*fragen)[i]);
    }
    std::fwrite(aus.data(), 1, aus.size(), stdout);
    return 0;
}
