// Die Blattwahl der Werkzeugbefehle fragen, bild und drucke.
#include "werkzeug/blattwahl.h"

#include <charconv>

#include "daten/auswahldatei.h"
#include "daten/datenordner.h"
#include "daten/journal.h"
#include "fragen/katalog.h"
#include "fragen/zahltext.h"

bool LiesGanzzahl(const std::string& text, long long min, long long max, long long& wert) {
    long long w = 0;
    auto [p, ec] = std::from_chars(text.data(), text.data() + text.size(), w);
    if (ec != std::errc() || p != text.data() + text.size() || w < min || w > max) return false;
    wert = w;
    return true;
}

bool LiesBlattOption(const Argumente& args, std::size_t& i, Blattwahl& w, std::string& fehler) {
    const std::string& opt = args[i];
    static const char* mitWert[] = {"--typ",  "--jahrgang", "--thema", "--auswahl", "--anzahl",
                                    "--seed", "--dezimal",  "--daten", "--benutzer"};
    bool braucht = false;
    for (const char* m : mitWert)
        if (opt == m) braucht = true;
    if (!braucht) {
        if (opt == "--einzeln") {
            w.einzeln = true;
            ++i;
            return true;
        }
        if (opt == "--antworten") {
            w.antworten = true;
            ++i;
            return true;
        }
        return false;
    }
    if (i + 1 >= args.size()) {
        fehler = "Die Option " + opt + " braucht einen Wert.";
        return true;
    }
    const std::string& wert = args[i + 1];
    i += 2;
    long long zahl = 0;
    auto betrieb = [&]() {
        if (w.betriebGesetzt)
            fehler = "Nur eine von --typ, --jahrgang, --thema und --auswahl ist erlaubt.";
        w.betriebGesetzt = true;
    };
    if (opt == "--typ") {
        betrieb();
        TFrageTyp t = TypAusCode(wert);
        if (t == ft_keiner && !LiesGanzzahl(wert, 0, AnzahlTypen - 1, zahl))
            fehler = "Unbekannte Aufgabenart \"" + wert + "\".";
        w.kontext.festerTyp = t != ft_keiner ? t : static_cast<int>(zahl);
    } else if (opt == "--jahrgang") {
        betrieb();
        if (!LiesGanzzahl(wert, 0, 255, zahl)) fehler = "Jahrgang \"" + wert + "\" ist ungültig.";
        w.kontext.betrieb.art = tm_jahrgang;
        w.kontext.betrieb.jahrgang = static_cast<int>(zahl);
    } else if (opt == "--thema") {
        betrieb();
        if (!LiesGanzzahl(wert, 0, 255, zahl)) fehler = "Thema \"" + wert + "\" ist ungültig.";
        w.kontext.betrieb.art = tm_basis;
        w.kontext.betrieb.thema = static_cast<int>(zahl);
    } else if (opt == "--auswahl") {
        betrieb();
        w.kontext.betrieb.art = tm_spezial;
        // Ein Pfad nennt die Datei selbst; ein bloßer Name liegt im Auswahlordner.
        auto p = wert.rfind('/');
        if (p != std::string::npos) {
            w.spezialordner = p == 0 ? "/" : wert.substr(0, p);
            w.kontext.betrieb.spezname = wert.substr(p + 1);
        } else {
            w.kontext.betrieb.spezname = wert;
        }
    } else if (opt == "--anzahl") {
        if (!LiesGanzzahl(wert, 1, 100000000, zahl)) fehler = "Anzahl \"" + wert + "\" ist ungültig.";
        w.anzahl = static_cast<int>(zahl);
        w.anzahlGesetzt = true;
    } else if (opt == "--seed") {
        if (!LiesGanzzahl(wert, 0, (1LL << 62), zahl)) fehler = "Saat \"" + wert + "\" ist ungültig.";
        w.saat = static_cast<unsigned long long>(zahl);
    } else if (opt == "--dezimal") {
        if (wert != "," && wert != ".") fehler = "--dezimal nimmt \",\" oder \".\".";
        else SetzeDezimaltrenner(wert[0]);
    } else if (opt == "--daten") {
        w.daten = wert;
    } else if (opt == "--benutzer") {
        w.benutzer = wert;
    }
    return true;
}

bool RichteBlattwahlEin(Blattwahl& w, std::string& fehler) {
    if (!w.betriebGesetzt) {
        fehler = "Es fehlt --typ, --jahrgang, --thema oder --auswahl.";
        return false;
    }
    w.zufall = w.saat ? std::make_unique<UhrZufall>(*w.saat) : std::make_unique<UhrZufall>();
    w.kontext.zufall = w.zufall.get();
    if (w.spezialordner.empty())
        w.spezialordner = (w.daten.empty() ? std::string(".") : w.daten) + "/spezial312";
    // Die Auswahl wird einmal gelesen und gilt für alle Fragen des Befehls.
    if (w.kontext.betrieb.art == tm_spezial && w.kontext.festerTyp < 0)
        w.kontext.auswahl = LiesAuswahl(w.spezialordner, w.kontext.betrieb.spezname);
    if (!w.benutzer.empty()) {
        // Die Gewichte hängen nur vom Journal ab: einmal berechnet, gelten sie für das ganze Blatt.
        const TJournal liste = ErgebnisseLaden(
            JournalPfad(AbsoluterPfad(w.daten.empty() ? std::string(".") : w.daten) + "/daten312", w.benutzer));
        w.gewichte = std::make_unique<TGewichte>(BerechneGewichte(liste));
        w.kontext.gewichte = w.gewichte.get();
        w.kontext.ergebnisanzahl = static_cast<int>(liste.Anzahl());
    }
    return true;
}
