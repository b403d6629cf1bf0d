// Die Optionen der Werkzeugbefehle.
#include "werkzeug/optionen.h"

#include <charconv>

#include "daten/datenordner.h"
#include "fragen/katalog.h"
#include "fragen/zahltext.h"
#include "werkzeug/befehle.h"

// Works through a command's arguments by means of a table of Option entries, whose lies function
// stores the value and returns an error text, empty on success. LiesOptionen stops at the first
// error, and targets set before it keep their new values. Schalter, Textoption and DezimalOption
// build such entries, while LiesGanzzahl and LiesTyp convert text to numbers and report failure as
// false.
int LiesOptionen(const Argumente& args, const std::vector<Option>& optionen,
                 const std::function<void(const std::string&)>& sonst) {
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        const Option* option = nullptr;
        for (const Option& o : optionen)
            if (o.name == arg) option = &o;
        if (!option) {
            if (!sonst) return Bedienfehler("Unbekannte Option \"" + arg + "\".");
            sonst(arg);
            continue;
        }
        std::string wert;
        if (option->mitWert) {
            if (i + 1 >= args.size())
                return Bedienfehler("Die Option " + arg + " braucht einen Wert.");
            // Takes the next argument unchecked, even one that looks like an option: "--seed
            // --einzeln" gives the value "--einzeln".
            wert = args[++i];
        }
        if (const std::string fehler = option->lies(wert); !fehler.empty())
            return Bedienfehler(fehler);
    }
    return 0;
}

Option Schalter(const std::string& name, bool& ziel) {
    // Holds a reference to ziel, so the variable must outlive the Option.
    return {name, false, [&ziel](const std::string&) {
                ziel = true;
                return std::string();
            }};
}

Option Textoption(const std::string& name, std::string& ziel) {
    return {name, true, [&ziel](const std::string& wert) {
                ziel = wert;
                return std::string();
            }};
}

bool LiesGanzzahl(const std::string& text, long long min, long long max, long long& wert) {
    long long w = 0;
    auto [p, ec] = std::from_chars(text.data(), text.data() + text.size(), w);
    // Comparing p with the end rejects "12x", where reading stops after 12. Empty text, a leading
    // space or a plus sign already fail in from_chars.
    if (ec != std::errc() || p != text.data() + text.size() || w < min || w > max) return false;
    wert = w;
    return true;
}

bool LiesTyp(const std::string& text, int hoechste, int& typ) {
    // The code is tried first; hoechste limits only the numeric form.
    const TFrageTyp t = TypAusCode(text);
    long long zahl = 0;
    if (t != ft_keiner)
        zahl = t;
    else if (!LiesGanzzahl(text, 0, hoechste, zahl))
        return false;
    typ = static_cast<int>(zahl);
    return true;
}

Option DezimalOption() {
    return {"--dezimal", true, [](const std::string& wert) -> std::string {
                if (wert != "," && wert != ".") return "--dezimal nimmt \",\" oder \".\".";
                SetzeDezimaltrenner(wert[0]);
                return "";
            }};
}

bool OptionsWert(const Argumente& args, const std::string& name, std::string& wert) {
    // Stopping one short means a name in last place, with no value after it, counts as absent.
    for (std::size_t i = 0; i + 1 < args.size(); ++i)
        if (args[i] == name) {
            wert = args[i + 1];
            return true;
        }
    return false;
}

std::string ImDatenordner(const std::string& daten, const char* name) {
    return AbsoluterPfad(daten) + "/" + name;
}
