// Die Blattbefehle fragen, aufzeichnung, bild und drucke: Optionen, Einrichten, Bauen.
#include "werkzeug/blattwahl.h"

#include "ablauf/blattmass.h"
#include "ablauf/kontext.h"
#include "daten/datenordner.h"
#include "fragen/katalog.h"
#include "fragen/lehrplan.h"
#include "fragen/zahltext.h"
#include "werkzeug/datenjson.h"
#include "zeichnen/leinwand.h"

namespace {

// Die Optionen, die alle Blattbefehle verstehen. Ein Fehler in einer Option ersetzt den
// Hinweis, dass schon eine andere Art gewählt ist: er sagt mehr.
std::vector<Option> Blattoptionen(Blattwahl& w) {
    auto betrieb = [&w]() -> std::string {
        const bool doppelt = w.betriebGesetzt;
        w.betriebGesetzt = true;
        return doppelt ? "Nur eine von --typ, --jahrgang, --thema und --auswahl ist erlaubt." : "";
    };
    return {
        {"--typ", true,
         [&w, betrieb](const std::string& wert) -> std::string {
             std::string fehler = betrieb();
             if (!LiesTyp(wert, AnzahlTypen - 1, w.kontext.festerTyp))
                 fehler = "Unbekannte Aufgabenart \"" + wert + "\".";
             return fehler;
         }},
        {"--jahrgang", true,
         [&w, betrieb](const std::string& wert) -> std::string {
             std::string fehler = betrieb();
             long long j = 0;
             if (!LiesGanzzahl(wert, 0, 255, j)) fehler = "Jahrgang \"" + wert + "\" ist ungültig.";
             w.kontext.betrieb.art = tm_jahrgang;
             w.kontext.betrieb.jahrgang = static_cast<int>(j);
             return fehler;
         }},
        {"--thema", true,
         [&w, betrieb](const std::string& wert) -> std::string {
             std::string fehler = betrieb();
             long long t = 0;
             if (!LiesGanzzahl(wert, 0, 255, t)) fehler = "Thema \"" + wert + "\" ist ungültig.";
             w.kontext.betrieb.art = tm_basis;
             w.kontext.betrieb.thema = static_cast<int>(t);
             return fehler;
         }},
        {"--auswahl", true,
         [&w, betrieb](const std::string& wert) -> std::string {
             std::string fehler = betrieb();
             w.kontext.betrieb.art = tm_spezial;
             // Ein Pfad nennt die Datei selbst; ein bloßer Name liegt im Auswahlordner.
             auto p = wert.rfind('/');
             if (p != std::string::npos) {
                 w.spezialordner = p == 0 ? "/" : wert.substr(0, p);
                 w.kontext.betrieb.spezname = wert.substr(p + 1);
             } else {
                 w.kontext.betrieb.spezname = wert;
             }
             return fehler;
         }},
        {"--anzahl", true,
         [&w](const std::string& wert) -> std::string {
             long long n = 0;
             if (!LiesGanzzahl(wert, 1, 100000000, n))
                 return "Anzahl \"" + wert + "\" ist ungültig.";
             w.anzahl = static_cast<int>(n);
             return "";
         }},
        {"--seed", true,
         [&w](const std::string& wert) -> std::string {
             long long s = 0;
             if (!LiesGanzzahl(wert, 0, 1LL << 62, s)) return "Saat \"" + wert + "\" ist ungültig.";
             w.saat = static_cast<unsigned long long>(s);
             return "";
         }},
        DezimalOption(),
        Textoption("--daten", w.daten),
        Textoption("--benutzer", w.benutzer),
        Schalter("--einzeln", w.einzeln),
        Schalter("--antworten", w.antworten),
    };
}

} // namespace

int LiesBlattbefehl(const Argumente& args, Blattwahl& wahl, std::vector<Option> eigene) {
    SetzeDezimaltrenner(DezimaltrennerAusUmgebung());
    std::vector<Option> optionen = Blattoptionen(wahl);
    for (Option& o : eigene) optionen.push_back(std::move(o));
    return LiesOptionen(args, optionen);
}

int RichteBlattwahlEin(Blattwahl& w) {
    if (!w.betriebGesetzt)
        return Bedienfehler("Es fehlt --typ, --jahrgang, --thema oder --auswahl.");
    w.zufall = w.saat ? std::make_unique<UhrZufall>(*w.saat) : std::make_unique<UhrZufall>();
    // Ohne --daten ist der Datenordner der aktuelle Ordner.
    const std::string daten = w.daten.empty() ? std::string(".") : w.daten;
    if (w.spezialordner.empty()) w.spezialordner = daten + "/" + AuswahlOrdnerName;
    // Der Kontext entsteht wie im Trainer: die Auswahl einmal für alle Fragen des Befehls,
    // die Gewichte aus dem Journal von --benutzer samt seinen offenen Sätzen.
    TBlattquelle quelle;
    quelle.betrieb = w.kontext.betrieb;
    quelle.festerTyp = w.kontext.festerTyp;
    quelle.spezialordner = w.spezialordner;
    if (!w.benutzer.empty())
        quelle.journalpfad = JournalPfad(ImDatenordner(daten, JournalOrdnerName), w.benutzer);
    quelle.zufall = w.zufall.get();
    quelle.meldungen = &ErzeugerMeldungen();
    w.gewichte = std::make_unique<TGewichte>();
    TJournal journal;
    TKontextmeldungen meldungen;
    w.kontext = BlattKontext(quelle, journal, *w.gewichte, meldungen);
    if (!meldungen.auswahl.empty()) Meldezeile(meldungen.auswahl);
    MeldeLeseprobleme(meldungen.leseprobleme);
    return 0;
}

int PruefeBlattgroesse(const Blattwahl& wahl, const std::string& zusatz) {
    if (wahl.anzahl <= MaxFragen) return 0;
    return Bedienfehler("Ein Blatt hat höchstens " + std::to_string(MaxFragen) + " Fragen" +
                        zusatz + ".");
}

int BaueBlattAusWahl(Blattwahl& wahl, TFragen& fragen) {
    return BaueBlatt(fragen, wahl.anzahl, wahl.kontext) == 0 ? 0 : NichtGenugFragen();
}

int BaueBefehlsblatt(Blattwahl& wahl, TFragen& fragen) {
    if (int rc = PruefeBlattgroesse(wahl); rc != 0) return rc;
    if (int rc = RichteBlattwahlEin(wahl); rc != 0) return rc;
    return BaueBlattAusWahl(wahl, fragen);
}

std::string Blattkopf(const Blattwahl& wahl) {
    // Mit --typ gibt es keinen Übungsmodus, den der Kopf nennen könnte.
    return wahl.kontext.festerTyp >= 0 ? TypCode(wahl.kontext.festerTyp)
                                       : BetriebName(wahl.kontext.betrieb);
}

Blattfelder::Blattfelder(TFragen& fragen, int anzahl, bool antworten) : felder_(2 * (anzahl + 1)) {
    for (int i = 1; i <= anzahl; ++i) {
        TFrage& f = fragen[i];
        f.edit1 = &Feld1(i);
        f.edit2 = &Feld2(i);
        if (antworten) {
            // Das zweite Feld zeichnet der Satz nur bei zwei Feldern.
            Feld1(i).text = f.antwtext1;
            if (f.einganzahl == 2) Feld2(i).text = f.antwtext2;
        }
    }
}

int Zeilenhoehe(Leinwand& l, const TFrage& f) {
    return Fragezeilenhoehe(l.TextHoehe("9g"), f);
}
