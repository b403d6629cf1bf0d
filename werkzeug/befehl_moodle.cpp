// Der Befehl moodle: eine Fragensammlung im Moodle-XML-Format für die Lernplattform der
// Schule. Je Aufgabenart eine Kategorie unter «Morvella» mit --varianten verschiedenen
// Fragen; mit --seed S sind es genau die Fragen von fragen --typ KÜRZEL --anzahl N --seed S.
#include <algorithm>
#include <memory>
#include <vector>

#include "ablauf/fragensammlung.h"
#include "daten/dateien.h"
#include "fragen/katalog.h"
#include "fragen/lehrplan.h"
#include "werkzeug/blattwahl.h"
#include "werkzeug/svgmass.h"

namespace {

// Die Typen der Wahl: ein Typ, die Typen eines Themas, eines Jahrgangs oder einer Auswahl.
std::vector<int> TypenDerWahl(const Blattwahl& wahl) {
    std::vector<int> typen;
    const TKontext& k = wahl.kontext;
    if (k.festerTyp >= 0) return {k.festerTyp};
    for (int t = 0; t < AnzahlTypen; ++t) {
        bool dabei = false;
        switch (k.betrieb.art) {
        case tm_basis:
            dabei = FrageImThema(t, k.betrieb.thema);
            break;
        case tm_jahrgang:
            dabei = FrageImJahrgang(t, k.betrieb.jahrgang, nullptr);
            break;
        case tm_spezial:
            dabei = FrageInAuswahl(t, k.auswahl);
            break;
        }
        if (dabei) typen.push_back(t);
    }
    return typen;
}

} // namespace

int BefehlMoodle(const Argumente& args) {
    for (const char* fremd : {"--anzahl", "--einzeln", "--antworten"})
        if (std::find(args.begin(), args.end(), fremd) != args.end())
            return Bedienfehler(std::string("moodle kennt ") + fremd +
                                " nicht; die Zahl der Fragen je Art gibt --varianten an.");
    Blattwahl wahl;
    std::string datei;
    long long varianten = 20;
    const std::vector<Option> eigene = {
        Textoption("--datei", datei),
        {"--varianten", true,
         [&](const std::string& wert) -> std::string {
             return LiesGanzzahl(wert, 1, MaxFragen, varianten)
                        ? ""
                        : "Varianten \"" + wert + "\" ist ungültig (1 bis " +
                              std::to_string(MaxFragen) + ").";
         }},
    };
    if (int rc = LiesBlattbefehl(args, wahl, eigene); rc != 0) return rc;
    if (datei.empty()) return Bedienfehler("Es fehlt --datei DATEI.");
    if (int rc = RichteBlattwahlEin(wahl); rc != 0) return rc;
    const TBetrieb& b = wahl.kontext.betrieb;
    if (wahl.kontext.festerTyp < 0 && b.art == tm_spezial && !wahl.kontext.auswahl)
        return Bedienfehler("Die Auswahl \"" + b.spezname + "\" ist nicht zu lesen.");
    const std::vector<int> typen = TypenDerWahl(wahl);
    if (typen.empty()) {
        if (b.art == tm_basis)
            return Bedienfehler("Thema " + std::to_string(b.thema) + " gibt es nicht (1 bis " +
                                std::to_string(AnzahlThemen) + ").");
        if (b.art == tm_jahrgang)
            return Bedienfehler("Jahrgang " + std::to_string(b.jahrgang) +
                                " hat keine Aufgabenarten (2 bis 13).");
        return Bedienfehler("Die Auswahl \"" + b.spezname + "\" nennt keine Aufgabenart.");
    }

    // Jeder Typ zieht mit einer eigenen Saat S, wie fragen --typ KÜRZEL --seed S; ohne --seed
    // ziehen alle aus einem Zufall nach der Uhr.
    std::unique_ptr<Zufall> uhr = std::make_unique<UhrZufall>();
    std::vector<TSammlungstyp> sammlung;
    for (int t : typen) {
        TSammlungstyp st;
        st.typ = t;
        st.thema = b.art == tm_basis && wahl.kontext.festerTyp < 0 ? b.thema : 0;
        if (wahl.saat) {
            UhrZufall zufall(*wahl.saat);
            st.varianten = TypVarianten(t, int(varianten), zufall);
        } else {
            st.varianten = TypVarianten(t, int(varianten), *uhr);
        }
        if (int(st.varianten.size()) < varianten)
            Meldezeile("Hinweis: " + TypCode(t) + " gibt nur " +
                       std::to_string(st.varianten.size()) + " verschiedene Fragen her (verlangt " +
                       std::to_string(varianten) + "); exportiert werden diese.");
        sammlung.push_back(std::move(st));
    }
    std::string xml;
    MitSvgMass(0, [&](TSammlungsmass& mass) {
        xml = MoodleXml(sammlung, mass);
        return 0;
    });
    if (!ErsetzeDateiAtomar(datei, xml))
        return Fehler("\"" + datei + "\" lässt sich nicht schreiben.");
    return 0;
}
