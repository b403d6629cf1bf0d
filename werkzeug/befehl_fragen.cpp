// Die Befehle codes und fragen: der Katalog und erzeugte Fragen als JSON-Zeilen.
#include <cstdio>
#include <memory>

#include "fragen/katalog.h"
#include "fragen/sprechtext.h"
#include "werkzeug/blattwahl.h"
#include "werkzeug/json.h"
#include "werkzeug/wegjson.h"

int BefehlCodes(const Argumente& args) {
    if (!args.empty()) return Bedienfehler("codes nimmt keine Argumente.");
    Stdoutpuffer aus;
    for (int t = 0; t < AnzahlTypen; ++t) aus += std::to_string(t) + "\t" + TypCode(t) + "\n";
    return 0;
}

int BefehlFragen(const Argumente& args) {
    Blattwahl wahl;
    bool weg = false;        // --weg: der Lösungsweg jeder Frage dazu
    bool zeigeCode = false;  // --zeige-code: der Code des Blatts auf stderr
    bool sprechtext = false; // --sprechtext: der Satz zum Vorlesen dazu
    if (int rc = LiesBlattbefehl(args, wahl,
                                 {Schalter("--weg", weg), Schalter("--zeige-code", zeigeCode),
                                  Schalter("--sprechtext", sprechtext)});
        rc != 0)
        return rc;
    auto json = [weg, sprechtext](const TFrage& f) {
        std::string s = weg ? MitLoesungsweg(FrageAlsJson(f), f) : FrageAlsJson(f);
        if (sprechtext && !s.empty() && s.back() == '}') {
            s.pop_back();
            s += ",\"sprechtext\":" + JsonText(Sprechtext(f)) + "}";
        }
        return s;
    };
    if (int rc = RichteBlattwahlEin(wahl); rc != 0) return rc;
    // Ohne Code nichts ausgeben: wer nach dem Code fragt, will ihn zum Blatt haben.
    std::optional<TBlattcode> code;
    if (zeigeCode) {
        std::string grund;
        code = BlattcodeDerWahl(wahl, &grund);
        if (!code) return Bedienfehler(grund);
    }
    Stdoutpuffer aus;
    if (wahl.einzeln) {
        // Fragen ohne Blatt: so viele, wie verlangt, auch gleiche.
        TFrage f;
        for (int i = 0; i < wahl.anzahl; ++i) {
            ErzeugeFrage(f, wahl.kontext);
            aus += json(f) + "\n";
        }
        return 0;
    }
    if (int rc = PruefeBlattgroesse(wahl, " (oder --einzeln)"); rc != 0) return rc;
    auto fragen = std::make_unique<TFragen>();
    if (int rc = BaueBlattAusWahl(wahl, *fragen); rc != 0) return rc;
    for (int i = 1; i <= wahl.anzahl; ++i) aus += json((*fragen)[i]) + "\n";
    if (code) Meldezeile(BlattcodeText(*code));
    return 0;
}
