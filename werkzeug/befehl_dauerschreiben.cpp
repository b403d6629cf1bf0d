// dauerschreiben --daten ORDNER [--runden R] [--pruefe N --mindestens M]: schreibt ohne Ende
// (oder R Runden lang) abwechselnd einen Journalsatz und die Einstellungsdatei, so wie das
// Programm nach jedem Blatt, und meldet nach jeder Runde ihre Nummer. scripts/kill-soak.sh
// bricht das mit SIGKILL an zufälliger Stelle ab und prüft dann mit --pruefe N (N = die
// zuletzt gemeldete Runde), ob Journal und Einstellungen ganz geblieben sind: das Journal
// nur aus ganzen Sätzen, die Einstellungsdatei Byte für Byte die einer Runde; dann steht
// dort "gut", die Zahl der Sätze und die Runde der Einstellungen. Ein neuer Schreiber macht
// nach dem letzten Satz weiter.
#include <sys/stat.h>

#include <algorithm>
#include <iostream>

#include "daten/dateien.h"
#include "daten/datenordner.h"
#include "daten/einstellungen.h"
#include "daten/journal.h"
#include "werkzeug/befehle.h"

namespace {

// Ein Name mit Umlaut: so wird die Datei in Windows-1252 geschrieben und gelesen.
const std::string Benutzer = "J\xC3\xB6rg Dauerlauf";

// Die Einstellungen, die Runde runde schreibt.
TEinstellungen EinstellungenDerRunde(long long runde) {
    TEinstellungen e;
    SetzeVorgaben(e);
    e.benutzer = Benutzer;
    e.maximalezeit = static_cast<int>(runde);
    return e;
}

// n: die zuletzt gemeldete Runde (oder die Zahl der Sätze bei der letzten Prüfung,
// wenn der Schreiber seitdem nichts gemeldet hat); mindestens: die Runde, deren
// Einstellungen sicher geschrieben sind. Jede Runde schreibt erst den Satz, dann die
// Einstellungen; die Einstellungen können also hinter dem Journal zurück sein, nie voraus.
int Pruefe(const TDatenordner& d, long long n, long long mindestens) {
    const std::string journal = JournalPfad(d.datenordner, Benutzer);
    auto schlecht = [](const std::string& grund) {
        std::cout << "falsch: " << grund << "\n";
        return 1;
    };
    struct stat st {};
    long long groesse = ::stat(journal.c_str(), &st) == 0 ? st.st_size : 0;
    // Nur ganze Sätze: ein angebrochener Satz hieße, das Anhängen ist nicht atomar.
    if (groesse % static_cast<long long>(ErgebnisGroesse) != 0)
        return schlecht("Journal mit " + std::to_string(groesse) + " Byte, kein ganzer Satz");
    // Gezählt wie im Trainer: ein unfertiger letzter Satz (Abbruch mitten im Anhängen) zählt
    // nicht und wird nicht gemeldet; jeder andere Satz muss die Prüfung bestehen.
    TErgebnisliste liste;
    TLeseprobleme probleme;
    SaetzeDurchgehen(
        journal, nullptr,
        [&](const unsigned char* satz) {
            liste.push_back(ErgebnisAusBytes(satz));
            return true;
        },
        &probleme);
    if (!probleme.empty()) return schlecht(LeseproblemText(probleme.front()));
    long long saetze = static_cast<long long>(liste.size());
    if (saetze != n && saetze != n + 1)
        return schlecht(std::to_string(saetze) + " Sätze nach Runde " + std::to_string(n));
    for (long long k = 0; k < saetze; ++k)
        if (liste[k].punktsumme != (k + 1) % 1000 || liste[k].benutzer != Benutzer)
            return schlecht("Satz " + std::to_string(k + 1) + " ist ein anderer");
    TEinstellungen e;
    long long runde = 0;
    std::string inhalt;
    if (EinstellungenLaden(e, d.einstellungsdatei) && LiesDatei(d.einstellungsdatei, inhalt)) {
        if (e.benutzer != Benutzer) return schlecht("Einstellungen mit anderem Benutzer");
        runde = e.maximalezeit; // maximalezeit trägt die Runde
        // Die ganze Datei, nicht nur zwei Zeilen: genau das, was diese Runde schreibt (mit
        // der Aufrufzeit, die in der Datei steht). Ein halb neu geschriebenes Ende fiele auf.
        std::string aufruf;
        FuerJedeTextzeile(inhalt, [&](std::string_view z) {
            if (z.substr(0, 14) == "letzteraufruf=") aufruf = z.substr(14);
        });
        if (inhalt != EinstellungenText(EinstellungenDerRunde(runde), aufruf))
            return schlecht("Einstellungsdatei ist nicht die einer Runde (" +
                            std::to_string(inhalt.size()) + " Byte)");
    } else if (mindestens > 0) {
        return schlecht("Einstellungsdatei fehlt");
    }
    if (runde < mindestens || runde > saetze)
        return schlecht("Einstellungen aus Runde " + std::to_string(runde) + " bei " +
                        std::to_string(saetze) + " Sätzen");
    std::cout << "gut " << saetze << " " << runde << "\n";
    return 0;
}

} // namespace

int BefehlDauerschreiben(const Argumente& args) {
    std::string daten, pruefe;
    if (!OptionsWert(args, "--daten", daten)) return Bedienfehler("Es fehlt --daten ORDNER.");
    const TDatenordner d = DatenordnerVon(AbsoluterPfad(daten));
    if (std::find(args.begin(), args.end(), "--pruefe") != args.end()) {
        // Ohne gültige Zahlen liefe sonst der Schreiber los, statt zu prüfen.
        std::string mindestens;
        long long n = -1, m = -1;
        if (!OptionsWert(args, "--pruefe", pruefe) || !LiesGanzzahl(pruefe, 0, 1LL << 40, n) ||
            !OptionsWert(args, "--mindestens", mindestens) ||
            !LiesGanzzahl(mindestens, 0, 1LL << 40, m))
            return Bedienfehler("--pruefe N --mindestens M: zuletzt gemeldete Runde und die "
                                "Runde, deren Einstellungen sicher geschrieben sind.");
        return Pruefe(d, n, m);
    }
    std::string runden;
    long long bis = -1;
    if (std::find(args.begin(), args.end(), "--runden") != args.end() &&
        (!OptionsWert(args, "--runden", runden) || !LiesGanzzahl(runden, 1, 1LL << 40, bis)))
        return Bedienfehler("--runden R: so viele Runden, dann Ende.");
    const std::string journal = JournalPfad(d.datenordner, Benutzer);
    const long long erste = static_cast<long long>(ErgebnisseLaden(journal).Anzahl()) + 1;
    for (long long runde = erste; bis < 0 || runde < erste + bis; ++runde) {
        TErgebnis satz;
        satz.benutzer = Benutzer;
        satz.klasse = "7A";
        satz.schule = "Tansor";
        satz.punktsumme = static_cast<std::int32_t>(runde % 1000);
        satz.typen[1] = 32;
        satz.vorhanden[32] = 1;
        satz.erfolg[32] = 1.0;
        satz.uhrzeit = Tageszeit();
        int fehler = 0;
        if (!HaengeErgebnisAn(journal, satz, &fehler)) {
            return Fehler("Journal nicht zu schreiben (" + std::to_string(fehler) + ")");
        }
        if (!EinstellungenSpeichern(EinstellungenDerRunde(runde), d.einstellungsdatei, &fehler)) {
            return Fehler("Einstellungen nicht zu schreiben (" + std::to_string(fehler) + ")");
        }
        std::cout << runde << std::endl;
    }
    return 0;
}
