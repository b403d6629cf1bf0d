// Die Klassenübersicht ohne Qt: Journale lesen, Zellen rechnen, HTML und CSV schreiben.
#include "werkzeug/klassenuebersicht.h"

#include <sys/stat.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <set>

#include "daten/dateien.h"
#include "daten/journal.h"
#include "fragen/katalog.h"
#include "fragen/lehrplan.h"

namespace {

// Reads a folder of journals into a TKlasse and renders it as HTML or CSV. LiesKlasse collects the
// file names, has DateiFehler check each one and LiesSchueler read it, then filters by class and
// sorts; whatever is left out ends up as text in meldungen. KlassenHtml and KlassenCsv work on the
// finished TKlasse alone and share KlassenSpalten, KlassenZelle and SchwaechsteTypen, so both
// formats show the same figures. The weights must be computed while reading, because the date
// limit applies to sheets and the sheets are not kept.
std::string Getrimmt(const std::string& s) {
    const auto a = s.find_first_not_of(" \t");
    if (a == std::string::npos) return "";
    const auto e = s.find_last_not_of(" \t");
    return s.substr(a, e - a + 1);
}

// Sortierschlüssel eines Namens: Groß und Klein gleich, Umlaute wie ihr Grundlaut, ß wie ss;
// so steht «Özil» bei den O und nicht hinter «Zoe».
std::string Sortierschluessel(const std::string& name) {
    std::string k;
    for (std::size_t i = 0; i < name.size(); ++i) {
        const unsigned char c = static_cast<unsigned char>(name[i]);
        // 0xC3 opens the two-byte UTF-8 form of the umlauts and ß. The length test keeps a name
        // that ends in the middle of a character from being read past its end.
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
            // Both bytes are consumed here, the second by the extra step of i. Other letters that
            // start with 0xC3, such as é, have no replacement and are copied byte by byte below,
            // so they sort behind z.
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
                         TLeseprobleme& probleme) {
    TJournal journal;
    bool gefunden = false;
    SaetzeDurchgehen(
        pfad, nullptr,
        [&](const unsigned char* satz) {
            // Name and class are taken before the date test, so older sheets count for them too. A
            // pupil whose sheets all lie before the limit therefore stays in the table, with 0
            // sheets.
            const TErgebnis e = ErgebnisAusBytes(satz);
            // Name und Klasse gelten, wie sie zuletzt gespeichert wurden.
            s.name = e.benutzer;
            s.klasse = e.klasse;
            gefunden = true;
            if (wahl.seit > 0 && e.datum < wahl.seit) return true;
            journal.Aufnehmen(satz);
            return true;
        },
        &probleme);
    // Eine Datei, die sich nicht lesen lässt (ein Link, eine Pipe), nennt ihr Problem selbst.
    for (const TLeseproblem& p : probleme)
        if (p.satz == 0 && p.datei == pfad) return "nicht lesbar: " + p.grund;
    // No record got through. Whether problems were noted tells a file without records from one
    // whose records all failed the check.
    if (!gefunden)
        return probleme.empty() ? "kein Journal: keine Sätze"
                                : "kein Journal: kein Satz besteht die Prüfung";
    s.blaetter = journal.Anzahl();
    // Anzahl() - 1 is an index only if there is a sheet. Otherwise day and points keep their
    // initial values, and the output tests blaetter before showing them.
    if (!journal.Leer()) {
        s.letztesDatum = journal.Datum(journal.Anzahl() - 1);
        s.letztePunkte = journal.Punkte(journal.Anzahl() - 1);
    }
    // The journal holds only the sheets that passed the date limit, so weights and occurrences are
    // limited by it as well.
    s.gewichte = BerechneGewichte(journal);
    s.vorkommen = BerechneVorkommen(journal, journal.Anzahl());
    // Remembers which types came up at all; KlassenSpalten builds the type columns from this. The
    // comparison with AnzahlTypen keeps a type number beyond the catalogue from being used as an
    // index.
    for (std::size_t j = 0; j < journal.Anzahl(); ++j)
        for (const TTypErfolg& e : journal.Typen(j))
            if (e.vorhanden && e.typ < AnzahlTypen) s.hatte[e.typ] = true;
    return "";
}

// Der Stand der Datei: Größe, ob sie als Journal in Frage kommt. Leer, wenn ja. Gelesen wird
// sie hier nicht: eine Pipe hielte den Befehl sonst an.
std::string DateiFehler(const std::string& pfad, long long& groesse) {
    // Stays 0 if there is no journal beside the open records, so the test for a broken last record
    // in LiesKlasse finds no remainder.
    groesse = 0;
    struct stat st {};
    // lstat looks at the entry itself; stat would follow a link, and the next test could never see
    // one.
    if (::lstat(pfad.c_str(), &st) != 0) return ""; // nur offene Sätze, kein Journal daneben
    if (S_ISLNK(st.st_mode)) return "nicht lesbar: " + FehlerInWorten(ELOOP);
    if (!S_ISREG(st.st_mode)) return "nicht lesbar: " + FehlerInWorten(FehlerKeineDatei);
    // Set before the size checks, because LiesKlasse needs it for the remainder at the end of the
    // file.
    groesse = st.st_size;
    if (st.st_size == 0) return "kein Journal: leere Datei";
    if (st.st_size < static_cast<long long>(ErgebnisGroesse))
        return "kein Journal: " + std::to_string(st.st_size) + " Byte, kürzer als ein Satz";
    return "";
}

// Interpolates each channel between two of three fixed colours. Values outside 0 to 1 are clamped,
// so the caller has to sort out the -1 from Anteil first.
std::string Farbe(double anteil) {
    // Rot über Gelb nach Grün, hell genug für schwarze Schrift.
    struct Rgb {
        double r, g, b;
    };
    const Rgb rot{0xF8, 0x69, 0x6B}, gelb{0xFF, 0xEB, 0x84}, gruen{0x63, 0xBE, 0x7B};
    anteil = std::clamp(anteil, 0.0, 1.0);
    const Rgb& a = anteil < 0.5 ? rot : gelb;
    const Rgb& b = anteil < 0.5 ? gelb : gruen;
    // Stretches the chosen half to the range 0 to 1. A share of 0.75 gives t = 0.5 between gelb
    // and gruen, so #B1D580.
    const double t = anteil < 0.5 ? anteil * 2 : (anteil - 0.5) * 2;
    // Room for the hash, six hex digits and the closing zero, with nothing to spare.
    char s[8];
    std::snprintf(s, sizeof s, "#%02X%02X%02X",
                  static_cast<int>(std::lround(a.r + (b.r - a.r) * t)),
                  static_cast<int>(std::lround(a.g + (b.g - a.g) * t)),
                  static_cast<int>(std::lround(a.b + (b.b - a.b) * t)));
    return s;
}

const char* const Grau = "#D9D9D9";

// So viele Typspalten passen mit Name und Klasse quer auf A4.
constexpr std::size_t TypenJeBlock = 14;

// Builds the line that tells a reader of the printout which selection it shows. The class name
// goes in unescaped, so the result must pass through HtmlText.
std::string Kopfzeile(const TKlasse& klasse, const TKlassenwahl& wahl) {
    std::string s = wahl.klasse.empty() ? "Alle Klassen" : "Klasse " + wahl.klasse;
    s += wahl.seit > 0
             ? " · Blätter ab " + TagAlsText(wahl.seit) + " (Blätter ohne Datum zählen nicht)"
             : " · alle Blätter";
    s += " · " + std::to_string(klasse.schueler.size()) +
         (klasse.schueler.size() == 1 ? " Schüler/in" : " Schüler/innen");
    s += " · erstellt am " + TagAlsText(HeutigeTagesnummer());
    return s;
}

} // namespace

// Skipped files do not stop the run: each leaves a message and the others are still read. The
// order of the steps matters, since names are gathered first, a pupil is read before the class
// filter can know the class, and sorting comes last.
TKlasse LiesKlasse(const std::string& ordner, const TKlassenwahl& wahl) {
    namespace fs = std::filesystem;
    TKlasse klasse;
    // Die Journale: normale Dateien ohne führenden Punkt, dazu Schüler, von denen nur
    // offene Sätze da sind (".NAME.offen" ohne NAME: das Journal war nie zu schreiben).
    std::set<std::string> namen, offeneOhne;
    std::error_code fehler;
    // With the error code the constructor does not throw; a folder that cannot be opened gives an
    // iterator already at its end.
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
            // Cuts off the leading dot and the six characters of the ending: .Eva.offen has 10
            // characters, so 3 are taken from position 1, giving Eva. The length test above
            // ensures that at least one character is left.
            offeneOhne.insert(n.substr(1, n.size() - 7));
        }
    }
    // Runs after the loop because the folder comes in no fixed order: whether NAME exists is
    // settled only now. symlink_status does not follow links, so a link with a missing target also
    // counts as present.
    for (const auto& n : offeneOhne)
        if (!fs::exists(fs::symlink_status(fs::path(ordner) / n))) namen.insert(n);

    const std::string gesucht = Getrimmt(wahl.klasse);
    std::set<std::string> andereKlassen;
    // The set hands out the names in byte order, so the messages come in the same order on each
    // run. The pupils are sorted separately at the end.
    for (const auto& n : namen) {
        const std::string pfad = ordner + "/" + n;
        long long groesse = 0;
        std::string grund = DateiFehler(pfad, groesse);
        TSchueler s;
        s.datei = n;
        TLeseprobleme probleme;
        // Reading starts only if the file check raised no objection. If it then fails, s may be
        // partly filled; it is dropped with the skip below.
        if (grund.empty()) grund = LiesSchueler(pfad, wahl, s, probleme);
        // Jeder Satz, der nicht zählt, einmal, mit Datei und Nummer; die Pfade relativ zum
        // Journalordner, wie die übrigen Meldungen.
        for (const TLeseproblem& p : probleme) {
            // Record number 0 with the journal's own path concerns the file as a whole.
            // LiesSchueler has already returned it as the reason, and it would otherwise be
            // reported twice.
            if (p.satz == 0 && p.datei == pfad) continue;
            TLeseproblem kurz = p;
            kurz.datei = fs::path(p.datei).filename().string();
            klasse.meldungen.push_back("Hinweis: " + LeseproblemText(kurz) + " (zählt nicht)");
        }
        // Stands after the loop over the problems, so a file without a single good record still
        // names each rejected one before it is skipped.
        if (!grund.empty()) {
            klasse.meldungen.push_back("Übersprungen: " + n + " (" + grund + ")");
            continue;
        }
        // Only whole records count. If a record had 100 bytes, a file of 250 bytes would hold two
        // and leave a remainder of 50. The size is that of the journal, not of the open records
        // beside it.
        if (const long long rest = groesse % static_cast<long long>(ErgebnisGroesse); rest != 0)
            // Ein beim Anhängen abgebrochener Satz: der Trainer übergeht ihn beim Lesen
            // und schneidet ihn beim nächsten Blatt ab; die ganzen Sätze gelten.
            klasse.meldungen.push_back("Hinweis: " + n + " endet mit einem angebrochenen Satz (" +
                                       std::to_string(rest) + " Byte); er zählt nicht.");
        // Must come before the filter: the hint further down lists the classes that were found
        // although none of them matched.
        andereKlassen.insert(Getrimmt(s.klasse));
        // Blanks and tabs at the edges do not matter, but upper and lower case do: 5a does not
        // find 5A.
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
            // Müller and Muller share the key muller. The raw names then decide, with Muller
            // first, and for equal names the file name, which is unique in the folder; so the
            // order is fully determined.
            const std::string ka = Sortierschluessel(a.name), kb = Sortierschluessel(b.name);
            if (ka != kb) return ka < kb;
            if (a.name != b.name) return a.name < b.name;
            return a.datei < b.datei;
        });
    return klasse;
}

// Chooses one topic for a type that may belong to several: the one with the fewest types, as the
// most specific. If a type is in a topic of 12 and in one of 5, the latter wins. The result is 0
// if no topic contains it, and callers must test for that.
int ThemaDesTyps(int typ) {
    int bestes = 0;
    std::size_t groesse = 0;
    // The strict comparison keeps the lower topic number when two are equally small.
    for (int th = 1; th <= AnzahlThemen; ++th)
        if (FrageImThema(typ, th) && (bestes == 0 || TypenImThema(th).size() < groesse)) {
            bestes = th;
            groesse = TypenImThema(th).size();
        }
    return bestes;
}

// A topic column bundles all types of the topic, a type column holds exactly one. Since both are a
// list of types, KlassenZelle needs no distinction. Topic columns appear even if nobody had a
// sheet on them.
std::vector<TSpalte> KlassenSpalten(const TKlasse& klasse, bool typen) {
    std::vector<TSpalte> spalten;
    if (!typen) {
        for (int th = 1; th <= AnzahlThemen; ++th) {
            TSpalte s{std::to_string(th), ThemaName(th), {}};
            for (TFrageTyp t : TypenImThema(th)) s.typen.push_back(t);
            spalten.push_back(std::move(s));
        }
        return spalten;
    }
    // Nur Typen, die irgendein Schüler auf einem gezählten Blatt hatte: 201 Spalten
    // wären unlesbar.
    for (int t = 0; t < AnzahlTypen; ++t) {
        bool irgendwer = false;
        for (const auto& s : klasse.schueler) irgendwer = irgendwer || s.hatte[t];
        if (irgendwer) spalten.push_back({TypCode(t), TypCode(t), {t}});
    }
    return spalten;
}

// Share of success between 0 and 1, or -1 if nothing came up. The marker keeps a topic never
// practised apart from one with a share of 0.
double TZelle::Anteil() const {
    if (vorkommen <= 0) return -1;
    return std::clamp(gewicht / vorkommen, 0.0, 1.0);
}

// Adds up before dividing: weights 0.5 and 1 with occurrences 1 and 2 give 1.5 of 3, a share of
// 0.5. Types that came up more often thus weigh more.
TZelle KlassenZelle(const TSchueler& s, const TSpalte& spalte) {
    TZelle z;
    for (int t : spalte.typen) {
        z.gewicht += s.gewichte[t];
        z.vorkommen += s.vorkommen[t];
    }
    return z;
}

std::vector<TSchwacherTyp> SchwaechsteTypen(const TKlasse& klasse, std::size_t anzahl) {
    std::vector<TSchwacherTyp> liste;
    for (int t = 0; t < AnzahlTypen; ++t) {
        // g and v are sums over the class, not a mean of shares. With 1 of 1 and 0 of 3 the error
        // share is 1 - 1/4 = 0.75, whereas averaging the two pupils would give 0.5.
        double g = 0, v = 0;
        int n = 0;
        for (const auto& s : klasse.schueler) {
            g += s.gewichte[t];
            v += s.vorkommen[t];
            n += s.hatte[t] ? 1 : 0;
        }
        // A type without occurrences has no error share, and the division below needs v above
        // zero.
        if (v <= 0) continue;
        liste.push_back({t, std::clamp(1 - g / v, 0.0, 1.0), n, v});
    }
    // Highest error share first, then the more frequent type. What is still equal stays in
    // catalogue order, because the list was filled in that order and the sort is stable.
    std::stable_sort(liste.begin(), liste.end(),
                     [](const TSchwacherTyp& a, const TSchwacherTyp& b) {
                         if (a.fehleranteil != b.fehleranteil)
                             return a.fehleranteil > b.fehleranteil;
                         return a.vorkommen > b.vorkommen;
                     });
    // Shortens only; without the test a short list would be padded with empty entries.
    if (liste.size() > anzahl) liste.resize(anzahl);
    return liste;
}

std::string Dezimalkomma(double wert, int stellen) {
    // to_chars hängt nicht von der Locale ab (Qt setzt sie beim PDF auf die des Systems).
    char puffer[64];
    auto [ende, ec] =
        std::to_chars(puffer, puffer + sizeof puffer, wert, std::chars_format::fixed, stellen);
    // Very large values in fixed notation need more than 64 characters; to_chars then reports an
    // error and the buffer must not be used.
    if (ec != std::errc()) return "?";
    std::string s(puffer, ende);
    // A tiny negative value rounds to -0.000. If nothing but sign, zeros and point is left, the
    // sign goes.
    if (s.find_first_not_of("-0.") == std::string::npos && s[0] == '-') s.erase(0, 1);
    for (char& c : s)
        if (c == '.') c = ',';
    return s;
}

// Suited to element text and to quoted attribute values, because both kinds of quotes are
// replaced. It must be applied exactly once, as a second pass would escape its own ampersands.
std::string HtmlText(const std::string& text) {
    std::string s;
    for (char c : text) {
        switch (c) {
        case '&':
            s += "&amp;";
            break;
        case '<':
            s += "&lt;";
            break;
        case '>':
            s += "&gt;";
            break;
        case '"':
            s += "&quot;";
            break;
        case '\'':
            s += "&#39;";
            break;
        default:
            s += c;
        }
    }
    return s;
}

// Two stages in a fixed order: first the apostrophe against formulas, then the quotes. The text
// -A;B becomes '-A;B and is then enclosed as a whole.
std::string CsvText(const std::string& text) {
    std::string t = text;
    if (!t.empty() &&
        (t[0] == '=' || t[0] == '+' || t[0] == '-' || t[0] == '@' || t[0] == '\t' || t[0] == '\r'))
        t.insert(0, "'");
    // The comparison with the trimmed text finds blanks and tabs at the edges, which then survive
    // inside quotes.
    if (t.find_first_of(";\"\r\n") == std::string::npos && t == Getrimmt(t)) return t;
    std::string s = "\"";
    for (char c : t) {
        // Inside a quoted field a quote is written twice, otherwise it would end the field.
        if (c == '"') s += '"';
        s += c;
    }
    return s + "\"";
}

// Accepts 1.9.2024 and 2024-09-01. With dots, day and month may have one digit; with hyphens they
// need two, and the year always has four.
bool LiesTag(const std::string& text, std::int32_t& nummer) {
    int j = 0, m = 0, d = 0;
    // Checks length and digits before converting. Signs, blanks and empty parts are refused, and
    // stoi gets no more than four digits, so it cannot throw.
    auto zahl = [](const std::string& s, std::size_t minLen, std::size_t maxLen, int& wert) {
        if (s.size() < minLen || s.size() > maxLen) return false;
        for (char c : s)
            if (c < '0' || c > '9') return false;
        wert = std::stoi(s);
        return true;
    };
    // For 1.9.2024 the dots are at 1 and 3, which leaves 1, 9 and 2024. A third dot would end up
    // in the year part and fail its digit check.
    std::size_t a = text.find('.'), b = std::string::npos;
    if (a != std::string::npos) {
        b = text.find('.', a + 1);
        if (b == std::string::npos || !zahl(text.substr(0, a), 1, 2, d) ||
            !zahl(text.substr(a + 1, b - a - 1), 1, 2, m) || !zahl(text.substr(b + 1), 4, 4, j))
            return false;
    } else {
        a = text.find('-');
        if (a == std::string::npos) return false;
        b = text.find('-', a + 1);
        if (b == std::string::npos || !zahl(text.substr(0, a), 4, 4, j) ||
            !zahl(text.substr(a + 1, b - a - 1), 2, 2, m) || !zahl(text.substr(b + 1), 2, 2, d))
            return false;
    }
    // A rough range only. Month lengths and leap years are settled by converting to the day number
    // and back: 29.02.2023 passes here and fails there.
    if (j < 1900 || m < 1 || m > 12 || d < 1 || d > 31) return false;
    const std::int32_t n = TagesnummerVon(j, m, d);
    int j2, m2, d2;
    // Der 31.02. käme als 3.3. zurück: kein Tag.
    if (!TagAusNummer(n, j2, m2, d2) || j2 != j || m2 != m || d2 != d) return false;
    nummer = n;
    return true;
}

// A number without a text becomes a dash, so a table cell is not left blank. KlassenCsv tests for
// day 0 itself because it wants an empty field there.
std::string TagAlsText(std::int32_t nummer) {
    const std::string text = TagesnummerText(nummer);
    return text.empty() ? "–" : text;
}

// Writes head, pupil tables, legend and weakest types in this order into one string. The styles
// are embedded, so the page needs no other file.
std::string KlassenHtml(const TKlasse& klasse, const TKlassenwahl& wahl) {
    const auto spalten = KlassenSpalten(klasse, wahl.typen);
    std::string h;
    h += "<!DOCTYPE html>\n<html lang=\"de\">\n<head>\n<meta charset=\"utf-8\">\n"
         "<title>Klassenübersicht</title>\n<style>\n"
         "body { font-family: sans-serif; font-size: 10pt; color: #000; background: #fff; }\n"
         "h1 { font-size: 15pt; } h2 { font-size: 12pt; margin-top: 14pt; }\n"
         "table { border-collapse: collapse; margin-bottom: 8pt; }\n"
         "th, td { border: 1px solid #666; padding: 2px 4px; white-space: nowrap; }\n"
         "th { background-color: #E8E8E8; font-weight: bold; }\n"
         "td.zahl { text-align: right; }\n"
         "* { -webkit-print-color-adjust: exact; print-color-adjust: exact; }\n"
         "@media print {\n"
         "  @page { size: A4 landscape; margin: 10mm; }\n"
         "  body { font-size: 8pt; }\n"
         "  thead { display: table-header-group; }\n"
         "  tr { page-break-inside: avoid; }\n"
         "}\n"
         "</style>\n</head>\n<body>\n";
    h += "<h1>Klassenübersicht</h1>\n<p>" + HtmlText(Kopfzeile(klasse, wahl)) + "</p>\n";

    h += "<h2>Schülerinnen und Schüler</h2>\n";
    // Je Typ gibt es leicht 60 Spalten: so breit druckt kein Browser, er schnitte ab. Dann
    // kommen die Spalten in Blöcken untereinander, jeder mit Name und Klasse vorn.
    const std::size_t block = wahl.typen ? TypenJeBlock : spalten.size();
    // Runs at least once, so the pupils appear even if there is no type column. In that case bis
    // is 0, the first block is also the last, and it carries the sheet columns.
    for (std::size_t von = 0; von == 0 || von < spalten.size(); von += block) {
        const std::size_t bis = std::min(spalten.size(), von + block);
        const bool letzter = bis == spalten.size();
        h += "<table class=\"schueler\" border=\"1\" cellspacing=\"0\" cellpadding=\"3\">\n"
             "<thead>\n<tr><th>Name</th><th>Klasse</th>";
        for (std::size_t i = von; i < bis; ++i)
            h += "<th title=\"" + HtmlText(spalten[i].titel) + "\">" + HtmlText(spalten[i].kopf) +
                 "</th>";
        if (letzter) h += "<th>Blätter</th><th>Letztes Blatt</th><th>Punkte</th>";
        h += "</tr>\n</thead>\n<tbody>\n";
        for (const auto& s : klasse.schueler) {
            h += "<tr><td>" + HtmlText(s.name) + "</td><td>" + HtmlText(s.klasse) + "</td>";
            for (std::size_t i = von; i < bis; ++i) {
                const TZelle z = KlassenZelle(s, spalten[i]);
                // The -1 for no occurrences must turn into Grau before Farbe sees it, or the cell
                // would look like a complete failure.
                const double a = z.Anteil();
                const std::string farbe = a < 0 ? Grau : Farbe(a);
                h += "<td class=\"zahl\" bgcolor=\"" + farbe +
                     "\" style=\"background-color: " + farbe + ";\">" +
                     (z.Leer() ? "" : Dezimalkomma(z.gewicht, 3)) + "</td>";
            }
            if (letzter)
                h += "<td class=\"zahl\">" + std::to_string(s.blaetter) + "</td><td>" +
                     (s.blaetter ? TagAlsText(s.letztesDatum) : "–") + "</td><td class=\"zahl\">" +
                     (s.blaetter ? std::to_string(s.letztePunkte) : "") + "</td>";
            h += "</tr>\n";
        }
        h += "</tbody>\n</table>\n";
    }

    // Die Legende: was in der Zelle steht, was die Farbe sagt.
    h += "<p>";
    h += wahl.typen ? "Zelle: das Gewicht des Typs (wie «gewichte» es zeigt). Nur Typen, die "
                      "jemand auf einem gezählten Blatt hatte, haben eine Spalte."
                    : "Zelle: die Summe der Gewichte über die Typen des Themas.";
    h += " Farbe: der gewichtete Anteil ganz richtiger Fragen (Summe der Gewichte durch Summe "
         "der Vorkommen, jüngere Blätter zählen mehr).</p>\n";
    h += "<table class=\"legende\" border=\"1\" cellspacing=\"0\" cellpadding=\"3\"><tr>";
    // The samples come from the same function as the cells, at 0, 25, 50, 75 and 100 %, so the
    // legend follows any change of the colours.
    for (int i = 0; i <= 4; ++i) {
        const std::string f = Farbe(i / 4.0);
        h += "<td bgcolor=\"" + f + "\" style=\"background-color: " + f + ";\">" +
             std::to_string(i * 25) + " %</td>";
    }
    h += std::string("<td bgcolor=\"") + Grau + "\" style=\"background-color: " + Grau +
         ";\">kam nicht vor</td></tr></table>\n";
    if (!wahl.typen) {
        h += "<p>Themen: ";
        for (std::size_t i = 0; i < spalten.size(); ++i)
            h += (i ? " · " : "") + HtmlText(spalten[i].kopf + " " + spalten[i].titel);
        h += "</p>\n";
    }

    h += "<h2>Die zehn Typen, die der Klasse am wenigsten gelingen</h2>\n";
    // Called without a limit, so the default argument decides; the word for ten in the heading
    // must agree with it.
    const auto schwach = SchwaechsteTypen(klasse);
    if (schwach.empty()) {
        h += "<p>Noch keine Blätter.</p>\n";
    } else {
        h += "<table class=\"typen\" border=\"1\" cellspacing=\"0\" cellpadding=\"3\">\n<thead>\n"
             "<tr><th>Kürzel</th><th>Thema</th><th>Fehleranteil</th><th>Schüler/innen</th>"
             "<th>Vorkommen</th></tr>\n</thead>\n<tbody>\n";
        for (const auto& w : schwach) {
            const int th = ThemaDesTyps(w.typ);
            // Reversed so that red means the same here as in the pupil table: an error share of
            // 0.9 is coloured like a success share of 0.1.
            const std::string f = Farbe(1 - w.fehleranteil);
            h += "<tr><td>" + HtmlText(TypCode(w.typ)) + "</td><td>" +
                 HtmlText(th ? ThemaName(th) : "–") + "</td><td class=\"zahl\" bgcolor=\"" + f +
                 "\" style=\"background-color: " + f + ";\">" +
                 Dezimalkomma(100 * w.fehleranteil, 1) + " %</td><td class=\"zahl\">" +
                 std::to_string(w.schueler) + "</td><td class=\"zahl\">" +
                 Dezimalkomma(w.vorkommen, 3) + "</td></tr>\n";
        }
        h += "</tbody>\n</table>\n";
        h += "<p>Fehleranteil: 1 minus Summe der Gewichte durch Summe der Vorkommen über alle "
             "Schüler/innen; bei Gleichstand zuerst der häufigere Typ.</p>\n";
    }
    h += "</body>\n</html>\n";
    return h;
}

// Uses the same columns and cells as the page, but without blocks, since a spreadsheet has no
// paper width to respect.
std::string KlassenCsv(const TKlasse& klasse, const TKlassenwahl& wahl) {
    const auto spalten = KlassenSpalten(klasse, wahl.typen);
    // Das BOM sagt Tabellenkalkulationen, dass der Text UTF-8 ist (sonst werden Umlaute falsch).
    std::string c = "\xEF\xBB\xBF";
    c += "Name;Klasse";
    for (const auto& sp : spalten)
        c += ";" + CsvText(wahl.typen ? sp.kopf : sp.kopf + " " + sp.titel);
    c += ";Blätter;Letztes Blatt;Punkte\r\n";
    for (const auto& s : klasse.schueler) {
        c += CsvText(s.name) + ";" + CsvText(s.klasse);
        for (const auto& sp : spalten) {
            const TZelle z = KlassenZelle(s, sp);
            // A cell that is Leer yields an empty field, while the separator is still written so
            // that later columns do not shift.
            c += ";" + (z.Leer() ? std::string() : Dezimalkomma(z.gewicht, 3));
        }
        // Without a counted sheet the row shows 0 and two empty fields. A sheet without a day
        // leaves just the day empty.
        c += ";" + std::to_string(s.blaetter) + ";" +
             (s.blaetter && s.letztesDatum ? TagAlsText(s.letztesDatum) : "") + ";" +
             (s.blaetter ? std::to_string(s.letztePunkte) : "") + "\r\n";
    }
    // The empty line sets off the second table, which has five columns of its own and does not
    // line up with the first.
    c += "\r\nKürzel;Thema;Fehleranteil %;Schüler/innen;Vorkommen\r\n";
    for (const auto& w : SchwaechsteTypen(klasse)) {
        const int th = ThemaDesTyps(w.typ);
        // ThemaName is called only for a real topic; for 0 the field stays empty. The percent sign
        // is in the heading, so the field holds a bare number.
        c += CsvText(TypCode(w.typ)) + ";" + CsvText(th ? ThemaName(th) : "") + ";" +
             Dezimalkomma(100 * w.fehleranteil, 1) + ";" + std::to_string(w.schueler) + ";" +
             Dezimalkomma(w.vorkommen, 3) + "\r\n";
    }
    return c;
}
