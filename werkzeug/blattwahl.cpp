// Die Blattbefehle fragen, aufzeichnung, bild und drucke: Optionen, Einrichten, Bauen.
#include "werkzeug/blattwahl.h"

#include "ablauf/blattmass.h"
#include "ablauf/codeblatt.h"
#include "ablauf/kontext.h"
#include "daten/auswahldatei.h"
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
    // Called first by each option that picks a kind of sheet. It remembers the pick in
    // w.betriebGesetzt and returns a message from the second pick on: with --typ X --thema 2,
    // --typ passes and --thema gets the error. The option lambdas hold a copy of it, because this
    // local one is gone when the options are used; w itself is held by reference and must outlive
    // them.
    auto betrieb = [&w]() -> std::string {
        const bool doppelt = w.betriebGesetzt;
        w.betriebGesetzt = true;
        return doppelt ? "Nur eine von --typ, --jahrgang, --thema und --auswahl ist erlaubt." : "";
    };
    return {
        {"--typ", true,
         [&w, betrieb](const std::string& wert) -> std::string {
             std::string fehler = betrieb();
             // The limit AnzahlTypen - 1 keeps out the number AnzahlTypen, which pruefe accepts
             // for "no type" but from which no sheet can be drawn.
             if (!LiesTyp(wert, AnzahlTypen - 1, w.kontext.festerTyp))
                 fehler = "Unbekannte Aufgabenart \"" + wert + "\".";
             return fehler;
         }},
        {"--jahrgang", true,
         [&w, betrieb](const std::string& wert) -> std::string {
             std::string fehler = betrieb();
             long long j = 0;
             // A coarse range only; whether the grade has any question types is not decided here.
             // The same holds for --thema.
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
             // "/tmp/x.auswahl" gives the folder "/tmp" and the name "x.auswahl". For "/x.auswahl"
             // the part before the slash is empty, and RichteBlattwahlEin takes an empty
             // spezialordner as not given and puts the data folder in its place; hence the
             // explicit "/".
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
             // The upper limit keeps the value within int for the cast below. The much smaller
             // limit of a sheet is checked in PruefeBlattgroesse.
             if (!LiesGanzzahl(wert, 1, 100000000, n))
                 return "Anzahl \"" + wert + "\" ist ungültig.";
             w.anzahl = static_cast<int>(n);
             w.anzahlGesetzt = true;
             return "";
         }},
        {"--code", true,
         [&w](const std::string& wert) -> std::string {
             const TCodelesung l = LiesBlattcode(wert);
             // rfind with position 0 tests only the start of the text. A leading "+++ " is cut
             // off, as the messages of the other options carry no such prefix.
             if (!l.code) return l.fehler.substr(l.fehler.rfind("+++ ", 0) == 0 ? 4 : 0);
             w.code = l.code;
             return "";
         }},
        {"--seed", true,
         [&w](const std::string& wert) -> std::string {
             long long s = 0;
             // Seeds up to 2^62 fit into long long and are valid for drawing, but from CodeSaaten
             // on BlattcodeDerWahl gives no code for the sheet.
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
    // The command's own options join the common ones in a single list, so one pass over the
    // arguments handles both in any order.
    for (Option& o : eigene) optionen.push_back(std::move(o));
    return LiesOptionen(args, optionen);
}

// The order matters: a code first fills in kind, count and seed, then the seed creates the random
// source, and only then is the context built from all of it. Errors have already been reported
// when a nonzero code comes back.
int RichteBlattwahlEin(Blattwahl& w) {
    // Ohne --daten ist der Datenordner der aktuelle Ordner.
    const std::string daten = w.daten.empty() ? std::string(".") : w.daten;
    if (w.spezialordner.empty()) w.spezialordner = daten + "/" + AuswahlOrdnerName;
    if (w.code) {
        // Der Code bestimmt das ganze Blatt; nur die Datei einer Auswahl darf dabei stehen,
        // gegen die er geprüft wird.
        const TBlattcode& c = *w.code;
        // --typ sets festerTyp but leaves betrieb.art alone, so it needs a test of its own. Of the
        // other kinds only --auswahl may stand beside --code, and only if the code itself belongs
        // to a selection; with the code of a grade sheet it is refused too.
        if (w.kontext.festerTyp >= 0 ||
            (w.betriebGesetzt && (w.kontext.betrieb.art != tm_spezial || c.art != tm_spezial)))
            return Bedienfehler("--code bestimmt die Übungsart; nur bei einem Code einer Auswahl "
                                "passt --auswahl DATEI dazu.");
        if (w.anzahlGesetzt || w.saat || w.einzeln)
            return Bedienfehler("--code bestimmt das ganze Blatt; --anzahl, --seed und "
                                "--einzeln passen nicht dazu.");
        TBetrieb b = BetriebVonCode(c);
        if (c.art == tm_spezial) {
            if (w.betriebGesetzt) {
                b.spezname = w.kontext.betrieb.spezname;
                // The code carries only a checksum of the selection, not its name. A named file
                // must therefore give the same checksum, or the sheet would be drawn from other
                // question types than the code means.
                if (AuswahlPruefsumme(LiesAuswahl(w.spezialordner, b.spezname)) != c.pruefsumme)
                    return Fehler("Die Auswahl \"" + b.spezname +
                                  "\" nennt andere Aufgabenarten als das Blatt des Codes " +
                                  BlattcodeText(c) + ".");
            } else {
                // Without --auswahl the folder is searched for a selection with the checksum of
                // the code; an empty name means none was found.
                b.spezname = AuswahlZumCode(w.spezialordner, c.pruefsumme);
                if (b.spezname.empty())
                    return Fehler(KeineAuswahlZumCode(BlattcodeText(c), w.spezialordner).substr(4));
            }
        }
        // From here on the code counts as the chosen kind, so the test for a missing kind below
        // lets a lone --code through.
        w.kontext.betrieb = b;
        w.betriebGesetzt = true;
        w.anzahl = c.anzahl;
        w.saat = static_cast<unsigned long long>(c.saat);
    }
    if (!w.betriebGesetzt)
        return Bedienfehler("Es fehlt --typ, --jahrgang, --thema, --auswahl oder --code.");
    // Ohne --seed eine Saat, die in einen Code passt: so hat auch dieses Blatt einen.
    if (!w.saat) w.saat = static_cast<unsigned long long>(UhrZufall().Random(CodeSaaten));
    // The selection owns the random source, because quelle receives only a bare pointer to it. The
    // wahl must therefore live at least as long as the sheet is being built.
    w.zufall = std::make_unique<UhrZufall>(*w.saat);
    // Der Kontext entsteht wie im Trainer: die Auswahl einmal für alle Fragen des Befehls,
    // die Gewichte aus dem Journal von --benutzer samt seinen offenen Sätzen.
    TBlattquelle quelle;
    // Kind and fixed type are saved into quelle first, since the assignment from BlattKontext
    // below replaces the whole context, including what the options wrote there.
    quelle.betrieb = w.kontext.betrieb;
    quelle.festerTyp = w.kontext.festerTyp;
    quelle.spezialordner = w.spezialordner;
    // Without --benutzer the journal path stays empty.
    if (!w.benutzer.empty())
        quelle.journalpfad = JournalPfad(ImDatenordner(daten, JournalOrdnerName), w.benutzer);
    quelle.zufall = w.zufall.get();
    quelle.meldungen = &ErzeugerMeldungen();
    // On the heap, so the weights passed on by reference keep their address even when the
    // Blattwahl is moved.
    w.gewichte = std::make_unique<TGewichte>();
    TJournal journal;
    TKontextmeldungen meldungen;
    w.kontext = BlattKontext(quelle, journal, *w.gewichte, meldungen);
    // Ein Codeblatt zieht ohne die Gewichte des Journals, für jeden Schüler gleich.
    if (w.code) OhneGewichte(w.kontext);
    // These are notices only: the setup still returns 0 after them.
    if (!meldungen.auswahl.empty()) Meldezeile(meldungen.auswahl);
    MeldeLeseprobleme(meldungen.leseprobleme);
    return 0;
}

// zusatz is placed between "Fragen" and the full stop, so it has to bring its own leading space.
// Exactly MaxFragen questions are still allowed.
int PruefeBlattgroesse(const Blattwahl& wahl, const std::string& zusatz) {
    if (wahl.anzahl <= MaxFragen) return 0;
    return Bedienfehler("Ein Blatt hat höchstens " + std::to_string(MaxFragen) + " Fragen" +
                        zusatz + ".");
}

// Needs a selection that has been through RichteBlattwahlEin. Any nonzero result of BaueBlatt ends
// as the one exit code of NichtGenugFragen.
int BaueBlattAusWahl(Blattwahl& wahl, TFragen& fragen) {
    return BaueBlatt(fragen, wahl.anzahl, wahl.kontext) == 0 ? 0 : NichtGenugFragen();
}

// The size comes first, so an --anzahl that is too large is refused before the selection or the
// journal is read.
int BaueBefehlsblatt(Blattwahl& wahl, TFragen& fragen) {
    if (int rc = PruefeBlattgroesse(wahl); rc != 0) return rc;
    if (int rc = RichteBlattwahlEin(wahl); rc != 0) return rc;
    return BaueBlattAusWahl(wahl, fragen);
}

// Call it after RichteBlattwahlEin, which supplies the seed if none was given. The first obstacle
// found decides the text in grund; grund may be null and stays unchanged when there is a code.
std::optional<TBlattcode> BlattcodeDerWahl(const Blattwahl& w, std::string* grund) {
    auto ohne = [grund](const char* warum) -> std::optional<TBlattcode> {
        if (grund) *grund = warum;
        return std::nullopt;
    };
    if (w.kontext.festerTyp >= 0)
        return ohne("Ein Blatt einer einzelnen Aufgabenart (--typ) hat keinen Code.");
    if (w.einzeln) return ohne("Fragen ohne Blatt (--einzeln) haben keinen Code.");
    // CodeSaaten itself is already too large: 65535 gets a code, 65536 does not.
    if (!w.saat || *w.saat >= static_cast<unsigned long long>(CodeSaaten))
        return ohne("Ein Code trägt nur die Saaten 0 bis 65535 (--seed).");
    if (w.kontext.betrieb.art == tm_jahrgang &&
        GewichteSteuern(w.kontext.gewichte, w.kontext.ergebnisanzahl))
        return ohne("Die Typen dieses Blatts wählen die Gewichte aus dem Journal von --benutzer; "
                    "ein Code baut ohne sie ein anderes Blatt.");
    auto c = BlattcodeFuer(w.kontext.betrieb, w.kontext.auswahl, w.anzahl, *w.saat);
    if (!c) return ohne("Die Auswahl nennt keine Aufgabenart; ihr Blatt hat keinen Code.");
    return c;
}

std::string Blattkopf(const Blattwahl& wahl) {
    // Mit --typ gibt es keinen Übungsmodus, den der Kopf nennen könnte.
    return wahl.kontext.festerTyp >= 0 ? TypCode(wahl.kontext.festerTyp)
                                       : BetriebName(wahl.kontext.betrieb);
}

// Questions count from 1 and question i uses the places 2i and 2i + 1. For 10 questions that makes
// 22 fields with 21 as the last index; places 0 and 1 stay unused. The vector gets its full size
// here and never grows, so the pointers stored in the questions below stay valid as long as this
// object lives.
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
