// pruefe: vergleicht Antworten wie die Auswertung.
//   pruefe --typ CODE GEGEBEN ERWARTET      eine Antwort gegen eine erwartete: "richtig"
//                                           oder "falsch"
//   pruefe --typ CODE --seed S [--nummer N] ANTWORT [ANTWORT2]
//                                           die N-te Frage (Vorgabe 1), die fragen --typ CODE
//                                           --einzeln --seed S erzeugt, mit den Antworten
//                                           des Schülers: "richtig", "teilweise richtig" oder
//                                           "falsch", dazu der typische Fehler, wenn einer passt
#include <iostream>
#include <optional>

#include "fragen/antwort.h"
#include "fragen/erzeugen.h"
#include "fragen/frage.h"
#include "fragen/loesungsweg.h"
#include "fragen/text.h"
#include "fragen/zahltext.h"
#include "werkzeug/befehle.h"

namespace {

// Die Punkteregel der Auswertung für eine Frage: 2 ganz, 1 halb, 0 falsch.
int Bewerte(const TFrage& f, const std::string& a1, const std::string& a2) {
    auto ok = [&f](const std::string& x, const std::string& e) {
        return AntwortRichtig(f.fragetyp, x, e);
    };
    const std::string &e1 = f.antwtext1, &e2 = f.antwtext2;
    switch (f.loesfolge) {
    case fw_nichtegal:
        return ok(a1, e1) && ok(a2, e2) ? 2 : ok(a1, e1) || ok(a2, e2) ? 1 : 0;
    case fw_egal:
        if ((ok(a1, e1) && ok(a2, e2)) || (ok(a1, e2) && ok(a2, e1))) return 2;
        return ok(a1, e1) || ok(a1, e2) || ok(a2, e1) || ok(a2, e2) ? 1 : 0;
    default:
        return ok(a1, e1) || ok(a1, e2) ? 2 : 0;
    }
}

} // namespace

int BefehlPruefe(const Argumente& args) {
    SetzeDezimaltrenner(DezimaltrennerAusUmgebung());
    int typ = -1;
    std::optional<unsigned long long> saat;
    long long nummer = 1;
    std::vector<std::string> texte;
    // Die Nummer AnzahlTypen ist ft_keiner: dann gilt die Regel, die die Auswertung
    // nimmt, wenn sie keine Aufgabenart kennt.
    const std::vector<Option> optionen = {
        {"--typ", true,
         [&typ](const std::string& wert) -> std::string {
             return LiesTyp(wert, AnzahlTypen, typ) ? ""
                                                    : "Unbekannte Aufgabenart \"" + wert + "\".";
         }},
        {"--seed", true,
         [&saat](const std::string& wert) -> std::string {
             long long s = 0;
             if (!LiesGanzzahl(wert, 0, 1LL << 62, s)) return "Saat \"" + wert + "\" ist ungültig.";
             saat = static_cast<unsigned long long>(s);
             return "";
         }},
        {"--nummer", true,
         [&nummer](const std::string& wert) -> std::string {
             return LiesGanzzahl(wert, 1, 100000, nummer) ? ""
                                                          : "Nummer \"" + wert + "\" ist ungültig.";
         }},
        DezimalOption(),
    };
    if (int rc = LiesOptionen(args, optionen, [&](const std::string& t) { texte.push_back(t); });
        rc != 0)
        return rc;
    if (typ < 0) return Bedienfehler("Es fehlt --typ.");
    if (!saat) {
        if (texte.size() != 2) return Bedienfehler("pruefe braucht GEGEBEN und ERWARTET.");
        std::cout << (AntwortRichtig(typ, texte[0], texte[1]) ? "richtig" : "falsch") << "\n";
        return 0;
    }
    if (typ >= AnzahlTypen) return Bedienfehler("Mit --seed braucht pruefe eine Aufgabenart.");
    if (texte.empty() || texte.size() > 2)
        return Bedienfehler("pruefe --seed braucht eine oder zwei Antworten.");
    // Dieselben Ziehungen wie fragen --typ CODE --einzeln --seed S.
    UhrZufall zufall(*saat);
    TFrage frage;
    for (long long i = 0; i < nummer; ++i) ErzeugeFrageVomTyp(frage, typ, zufall);
    const std::string a1 = Trimme(texte[0]), a2 = texte.size() > 1 ? Trimme(texte[1]) : "";
    static const char* const urteile[] = {"falsch", "teilweise richtig", "richtig"};
    std::cout << urteile[Bewerte(frage, a1, a2)] << "\n";
    if (auto fehler = TypischerFehler(frage, a1, a2))
        std::cout << "Fehler: " << fehler->satz << " (Schritt " << fehler->schritt + 1 << ")\n";
    return 0;
}
