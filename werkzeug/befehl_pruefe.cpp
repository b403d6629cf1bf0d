// pruefe --typ CODE GEGEBEN ERWARTET: vergleicht eine Antwort wie die Auswertung
// und schreibt "richtig" oder "falsch".
#include <iostream>

#include "fragen/antwort.h"
#include "fragen/katalog.h"
#include "fragen/zahltext.h"
#include "werkzeug/befehle.h"
#include "werkzeug/blattwahl.h"

int BefehlPruefe(const Argumente& args) {
    SetzeDezimaltrenner(DezimaltrennerAusUmgebung());
    int typ = -1;
    std::vector<std::string> texte;
    for (std::size_t i = 0; i < args.size(); ++i) {
        if (args[i] == "--typ" || args[i] == "--dezimal") {
            if (i + 1 >= args.size())
                return Bedienfehler("Die Option " + args[i] + " braucht einen Wert.");
            const std::string& wert = args[++i];
            if (args[i - 1] == "--dezimal") {
                if (wert != "," && wert != ".")
                    return Bedienfehler("--dezimal nimmt \",\" oder \".\".");
                SetzeDezimaltrenner(wert[0]);
                continue;
            }
            long long zahl;
            TFrageTyp t = TypAusCode(wert);
            if (t != ft_keiner)
                typ = t;
            else if (LiesGanzzahl(wert, 0, AnzahlTypen, zahl))
                typ = static_cast<int>(zahl);
            else
                return Bedienfehler("Unbekannte Aufgabenart \"" + wert + "\".");
        } else {
            texte.push_back(args[i]);
        }
    }
    if (typ < 0) return Bedienfehler("Es fehlt --typ.");
    if (texte.size() != 2) return Bedienfehler("pruefe braucht GEGEBEN und ERWARTET.");
    std::cout << (AntwortRichtig(typ, texte[0], texte[1]) ? "richtig" : "falsch") << "\n";
    return 0;
}
