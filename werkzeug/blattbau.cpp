/*
 * Takes a sheet command from its parsed options to a finished sheet: it checks the question count,
 * sets up the selection and fills the questions, stopping at the first failing step with that
 * step's exit code; generator messages go to stderr.
 */
#include "werkzeug/blattbau.h"

#include <iostream>

#include "werkzeug/befehle.h"

namespace {

class StderrMeldungen : public Meldungen {
  public:
    void Zeige(const std::string& text) override { std::cerr << text << "\n"; }
};

} // namespace

int BaueBefehlsblatt(Blattwahl& wahl, TFragen& fragen) {
    std::string fehler;
    if (wahl.anzahl > MaxFragen) return Bedienfehler("Ein Blatt hat höchstens 150 Fragen.");
    if (!RichteBlattwahlEin(wahl, fehler)) return Bedienfehler(fehler);
    // Statisch, weil der Kontext den Zeiger nach dem Bauen noch hält.
    static StderrMeldungen meldungen;
    wahl.kontext.meldungen = &meldungen;
    if (BaueBlatt(fragen, wahl.anzahl, wahl.kontext) != 0) {
        std::cerr << "+++ Es sind nicht genügend Fragen erzeugbar.\n";
        return 9;
    }
    return 0;
}
