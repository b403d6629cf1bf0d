// Der Datenordner des Benutzers: unter Windows im AppData-Ordner, sonst nach
// XDG im ~/.local/share, und wenn beides nicht geht, im Startordner. Wir wechseln
// das aktuelle Verzeichnis nie, sondern rechnen mit absoluten Pfaden.
#include "daten/datenordner.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>

#include "daten/dateien.h"

namespace {

std::string Startordner() {
    char puffer[4096];
    if (::getcwd(puffer, sizeof puffer)) return puffer;
    return ".";
}

bool IstOrdner(const std::string& pfad) {
    struct stat st {};
    return ::stat(pfad.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

// Ein Ordner taugt, wenn es ihn gibt (oder er anzulegen ist) und wir ihn lesen können. Ob
// sich darin speichern lässt, ist eine zweite Frage: die Daten eines Schülers, die sich nur
// lesen lassen, sind immer noch seine Daten, der Startordner wäre ein fremder Anfang.
bool Brauchbar(const std::string& pfad) {
    return LegeOrdnerAn(pfad) && ::access(pfad.c_str(), R_OK | X_OK) == 0;
}

std::string OhneSchraegstrichAmEnde(std::string p) {
    while (p.size() > 1 && p.back() == '/') p.pop_back();
    return p;
}

} // namespace

std::string AbsoluterPfad(const std::string& pfad) {
    std::string p = pfad;
    for (char& c : p)
        if (c == '\\') c = '/';
    if (p.empty()) p = ".";
    if (p[0] != '/') p = OhneSchraegstrichAmEnde(Startordner()) + "/" + p;
    return OhneSchraegstrichAmEnde(p);
}

TDatenordner DatenordnerVon(const std::string& initpfad) {
    TDatenordner d;
    d.initpfad = AbsoluterPfad(initpfad);
    d.datenordner = d.initpfad + "/" + JournalOrdnerName;
    d.spezialordner = d.initpfad + "/" + AuswahlOrdnerName;
    d.einstellungsdatei = d.initpfad + "/" + EinstellungsDateiName;
    d.aktpfad = AbsoluterPfad(Startordner());
    // Fehler beim Anlegen zählen nicht: dann fehlen eben Journal und Auswahlen.
    LegeOrdnerAn(d.datenordner);
    LegeOrdnerAn(d.spezialordner);
    d.schreibgrund = OrdnerSchreibbar(d.initpfad);
    if (d.schreibgrund == 0 && IstOrdner(d.datenordner))
        d.schreibgrund = OrdnerSchreibbar(d.datenordner);
    return d;
}

std::string DatenordnerMeldung(const TDatenordner& d) {
    if (d.schreibgrund == 0) return {};
    return "+++ Im Datenordner " + d.initpfad + " lässt sich nichts speichern (" +
           FehlerInWorten(d.schreibgrund) +
           "). Einstellungen und Journale werden von dort gelesen; neue Ergebnisse werden "
           "aufgehoben und bei jedem Blatt erneut zu speichern versucht.";
}

TDatenordner RichteDatenordnerEin(const char* appdata, const char* xdgDataHome, const char* home,
                                  const std::string& startordner) {
    std::string start = AbsoluterPfad(startordner);
    std::string basis;
    if (appdata && *appdata && IstOrdner(AbsoluterPfad(appdata)) &&
        Brauchbar(AbsoluterPfad(appdata) + "/morvella")) {
        basis = AbsoluterPfad(appdata) + "/morvella";
    } else {
        // XDG: ein relativer XDG_DATA_HOME gilt als nicht gesetzt.
        std::string xdg;
        if (xdgDataHome && xdgDataHome[0] == '/')
            xdg = xdgDataHome;
        else if (home && home[0] == '/')
            xdg = OhneSchraegstrichAmEnde(home) + "/.local/share";
        if (!xdg.empty() && Brauchbar(AbsoluterPfad(xdg) + "/morvella"))
            basis = AbsoluterPfad(xdg) + "/morvella";
        else
            basis = start;
    }
    TDatenordner d = DatenordnerVon(basis);
    d.aktpfad = start;
    return d;
}

TDatenordner RichteDatenordnerEin() {
    return RichteDatenordnerEin(std::getenv("AppData") ? std::getenv("AppData")
                                                       : std::getenv("APPDATA"),
                                std::getenv("XDG_DATA_HOME"), std::getenv("HOME"), Startordner());
}
