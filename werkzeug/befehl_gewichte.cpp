// gewichte --daten ORDNER --benutzer NAME: die Gewichte aus dem Journal des
// Benutzers, eine Zeile je Typ: Nummer TAB Kürzel TAB Gewicht.
#include <cstdio>

#include "daten/datenordner.h"
#include "daten/journal.h"
#include "fragen/katalog.h"
#include "werkzeug/befehle.h"
#include "werkzeug/datenjson.h"

int BefehlGewichte(const Argumente& args) {
    std::string daten, benutzer;
    if (!OptionsWert(args, "--daten", daten)) return Bedienfehler("Es fehlt --daten ORDNER.");
    if (!OptionsWert(args, "--benutzer", benutzer))
        return Bedienfehler("Es fehlt --benutzer NAME.");
    TLeseprobleme probleme;
    TGewichte g = BerechneGewichte(ErgebnisseLaden(
        JournalPfad(ImDatenordner(daten, JournalOrdnerName), benutzer), nullptr, &probleme));
    MeldeLeseprobleme(probleme);
    for (int t = 0; t < AnzahlTypen; ++t)
        std::printf("%d\t%s\t%.17g\n", t, TypCode(t).c_str(), g[t]);
    return 0;
}
