// pruefe --typ CODE GEGEBEN ERWARTET: vergleicht eine Antwort wie die Auswertung
// und schreibt "richtig" oder "falsch".
#include <iostream>

#include "fragen/antwort.h"
#include "fragen/frage.h"
#include "fragen/zahltext.h"
#include "werkzeug/befehle.h"

int BefehlPruefe(const Argumente& args) {
    SetzeDezimaltrenner(DezimaltrennerAusUmgebung());
    int typ = -1;
    std::vector<std::string> texte;
    // Die Nummer AnzahlTypen ist ft_keiner: dann gilt die Regel, die die Auswertung
    // nimmt, wenn sie keine Aufgabenart kennt.
    const std::vector<Option> optionen = {
        {"--typ", true,
         [&typ](const std::string& wert) -> std::string {
             return LiesTyp(wert, AnzahlTypen, typ) ? ""
                                                    : "Unbekannte Aufgabenart \"" + wert + "\".";
         }},
        DezimalOption(),
    };
    if (int rc = LiesOptionen(args, optionen, [&](const std::string& t) { texte.push_back(t); });
        rc != 0)
        return rc;
    if (typ < 0) return Bedienfehler("Es fehlt --typ.");
    if (texte.size() != 2) return Bedienfehler("pruefe braucht GEGEBEN und ERWARTET.");
    std::cout << (AntwortRichtig(typ, texte[0], texte[1]) ? "richtig" : "falsch") << "\n";
    return 0;
}
