// Die Klassenübersicht, Lesen: jedes Journal im Journalordner prüfen und lesen, je Schüler
// die Gewichte über die gezählten Blätter; die Schüler nach Namen sortiert.
#include <sys/stat.h>

#include <algorithm>
#include <filesystem>
#include <set>

#include "daten/dateien.h"
#include "daten/ergebnissatz.h"
#include "daten/gewichte.h"
#include "daten/journaldatei.h"
#include "werkzeug/klassenuebersicht.h"

namespace {

// Sortierschlüssel eines Namens: Groß und Klein gleich, Umlaute wie ihr Grundlaut, ß wie ss;
// so steht «Özil» bei den O und nicht hinter «Zoe».
std::string Sortierschluessel(const std::string& name) {
    std::string k;
    for (std::size_t i = 0; i < name.size(); ++i) {
        const unsigned char c = static_cast<unsigned char>(name[i]);
        if (c == 0xC3 && i + 1 < name.size()) {
            const unsigned char d = static_cast<unsigned char>(name[i + 1]);
            const char* ersatz = nullptr;
            switch (d) {
            case 0x84:
            case 0xA4:
                ersatz = "a";
                break; // Ä ä
            case 0x96:
            case 0xB6:
                ersatz = "o";
                break; // Ö ö
            case 0x9C:
            case 0xBC:
                ersatz = "u";
                break; // Ü ü
            case 0x9F:
                ersatz = "ss";
                break; // ß
            default:
                break;
            }
            if (ersatz) {
                k += ersatz;
                ++i;
                continue;
            }
        }
        k += c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : static_cast<char>(c);
    }
    return k;
}

// Liest einen Schüler: der Journalleser geht Journal und offene Sätze durch und gibt nur
// Sätze weiter, die die Prüfung bestehen; die anderen stehen danach in probleme und zählen
// nicht, die guten um sie herum zählen wie im Trainer. Leer, wenn der Schüler zählt; sonst
// der Grund, die Datei zu überspringen.
std::string LiesSchueler(const std::string& pfad, const TKlassenwahl& wahl, TSchueler& s,
                         TLeseprobleme& probleme, long long groesse) {
    TJournal journal;
    journal.Reservieren(
        std::min<std::size_t>(static_cast<std::size_t>(groesse) / ErgebnisGroesse, 1000000));
    bool gefunden = false;
    // Name und Klasse gelten, wie sie zuletzt gespeichert wurden: gelesen wird dafür nur
    // der jüngste Satz, kopiert der jüngste eines Blocks, ehe der Leser seinen Puffer neu füllt.
    const unsigned char* juengster = nullptr;
    std::string letzter;
    SaetzeDurchgehen(
        pfad, nullptr,
        [&](const unsigned char* satz) {
            juengster = satz;
            gefunden = true;
            if (wahl.seit > 0 && SatzDatum(satz) < wahl.seit) return true;
            journal.AufnehmenOhneBytes(satz);
            return true;
        },
        &probleme,
        [&] {
            if (juengster)
                letzter.assign(reinterpret_cast<const char*>(juengster), ErgebnisGroesse);
            juengster = nullptr;
        });
    if (gefunden) {
        const TErgebnis e =
            ErgebnisAusBytes(reinterpret_cast<const unsigned char*>(letzter.data()));
        s.name = e.benutzer;
        s.klasse = e.klasse;
    }
    // Eine Datei, die sich nicht lesen lässt (ein Link, eine Pipe), nennt ihr Problem selbst.
    for (const TLeseproblem& p : probleme)
        if (p.satz == 0 && p.datei == pfad) return "nicht lesbar: " + p.grund;
    if (!gefunden)
        return probleme.empty() ? "kein Journal: keine Sätze"
                                : "kein Journal: kein Satz besteht die Prüfung";
    s.blaetter = journal.Anzahl();
    if (!journal.Leer()) {
        s.letztesDatum = journal.Datum(journal.Anzahl() - 1);
        s.letztePunkte = journal.Punkte(journal.Anzahl() - 1);
    }
    s.gewichte = BerechneGewichte(journal);
    s.vorkommen = BerechneVorkommen(journal, journal.Anzahl());
    for (std::size_t j = 0; j < journal.Anzahl(); ++j)
        for (const TTypErfolg& e : journal.Typen(j))
            if (e.vorhanden && e.typ < AnzahlTypen) s.hatte[e.typ] = true;
    return "";
}

// Der Stand der Datei: Größe, ob sie als Journal in Frage kommt. Leer, wenn ja. Gelesen wird
// sie hier nicht: eine Pipe hielte den Befehl sonst an.
std::string DateiFehler(const std::string& pfad, long long& groesse) {
    groesse = 0;
    struct stat st {};
    if (::lstat(pfad.c_str(), &st) != 0) return ""; // nur offene Sätze, kein Journal daneben
    if (S_ISLNK(st.st_mode)) return "nicht lesbar: " + FehlerInWorten(ELOOP);
    if (!S_ISREG(st.st_mode)) return "nicht lesbar: " + FehlerInWorten(FehlerKeineDatei);
    groesse = st.st_size;
    if (st.st_size == 0) return "kein Journal: leere Datei";
    if (st.st_size < static_cast<long long>(ErgebnisGroesse))
        return "kein Journal: " + std::to_string(st.st_size) + " Byte, kürzer als ein Satz";
    return "";
}

} // namespace

TKlasse LiesKlasse(const std::string& ordner, const TKlassenwahl& wahl) {
    namespace fs = std::filesystem;
    TKlasse klasse;
    // Die Journale: normale Dateien ohne führenden Punkt, dazu Schüler, von denen nur
    // offene Sätze da sind (".NAME.offen" ohne NAME: das Journal war nie zu schreiben).
    std::set<std::string> namen, offeneOhne;
    std::error_code fehler;
    for (const auto& eintrag : fs::directory_iterator(ordner, fehler)) {
        const std::string n = eintrag.path().filename().string();
        std::error_code f2;
        // Auch Links, Pipes und Geräte kommen in die Liste: sie werden nicht gelesen, aber
        // genannt, damit niemand einen Schüler stillschweigend vermisst.
        if (n.empty() || eintrag.is_directory(f2)) continue;
        if (n[0] != '.') {
            namen.insert(n);
        } else if (n.size() > 7 && n.compare(n.size() - 6, 6, ".offen") == 0 && n[1] != '.' &&
                   eintrag.is_regular_file(f2)) {
            offeneOhne.insert(n.substr(1, n.size() - 7));
        }
    }
    for (const auto& n : offeneOhne)
        if (!fs::exists(fs::symlink_status(fs::path(ordner) / n))) namen.insert(n);

    const std::string gesucht = Getrimmt(wahl.klasse);
    std::set<std::string> andereKlassen;
    for (const auto& n : namen) {
        const std::string pfad = ordner + "/" + n;
        long long groesse = 0;
        std::string grund = DateiFehler(pfad, groesse);
        TSchueler s;
        s.datei = n;
        TLeseprobleme probleme;
        if (grund.empty()) grund = LiesSchueler(pfad, wahl, s, probleme, groesse);
        // Jeder Satz, der nicht zählt, einmal, mit Datei und Nummer; die Pfade relativ zum
        // Journalordner, wie die übrigen Meldungen.
        for (const TLeseproblem& p : probleme) {
            if (p.satz == 0 && p.datei == pfad) continue;
            TLeseproblem kurz = p;
            kurz.datei = fs::path(p.datei).filename().string();
            klasse.meldungen.push_back("Hinweis: " + LeseproblemText(kurz) + " (zählt nicht)");
        }
        if (!grund.empty()) {
            klasse.meldungen.push_back("Übersprungen: " + n + " (" + grund + ")");
            continue;
        }
        if (const long long rest = groesse % static_cast<long long>(ErgebnisGroesse); rest != 0)
            // Ein beim Anhängen abgebrochener Satz: der Trainer übergeht ihn beim Lesen
            // und schneidet ihn beim nächsten Blatt ab; die ganzen Sätze gelten.
            klasse.meldungen.push_back("Hinweis: " + n + " endet mit einem angebrochenen Satz (" +
                                       std::to_string(rest) + " Byte); er zählt nicht.");
        andereKlassen.insert(Getrimmt(s.klasse));
        if (!gesucht.empty() && Getrimmt(s.klasse) != gesucht) continue;
        klasse.schueler.push_back(std::move(s));
    }
    // Ein Tippfehler in --klasse gäbe still eine leere Tabelle; der Hinweis nennt, was es gibt.
    if (!gesucht.empty() && klasse.schueler.empty()) {
        std::string liste;
        for (const auto& k : andereKlassen) liste += (liste.empty() ? "" : ", ") + k;
        klasse.meldungen.push_back("Hinweis: keine Journale der Klasse " + gesucht +
                                   (liste.empty() ? "." : " (vorhanden: " + liste + ")."));
    }
    std::stable_sort(
        klasse.schueler.begin(), klasse.schueler.end(), [](const TSchueler& a, const TSchueler& b) {
            const std::string ka = Sortierschluessel(a.name), kb = Sortierschluessel(b.name);
            if (ka != kb) return ka < kb;
            if (a.name != b.name) return a.name < b.name;
            return a.datei < b.datei;
        });
    return klasse;
}
