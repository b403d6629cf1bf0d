// Die Klassenübersicht als HTML: eine Seite, die Browser und PDF-Druck gleich zeigen,
// mit Farben nach dem gewichteten Anteil und einer Legende.
#include <algorithm>
#include <cmath>
#include <cstdio>

#include "daten/tagesnummern.h"
#include "fragen/katalog.h"
#include "fragen/lehrplan.h"
#include "werkzeug/klassenuebersicht.h"

namespace {

// Renders the class table as one self-contained HTML string, styles included. KlassenHtml drives
// everything: it takes the columns from KlassenSpalten, asks KlassenZelle for each pupil and
// column, and turns the share of the cell into a background through Farbe. The legend and the
// table of weakest types use the same colour scale, so all three can be compared. Text from the
// journals and the catalogue passes through HtmlText before it enters the page.
std::string Farbe(double anteil) {
    // Rot über Gelb nach Grün, hell genug für schwarze Schrift.
    struct Rgb {
        double r, g, b;
    };
    const Rgb rot{0xF8, 0x69, 0x6B}, gelb{0xFF, 0xEB, 0x84}, gruen{0x63, 0xBE, 0x7B};
    anteil = std::clamp(anteil, 0.0, 1.0);
    // Two straight ramps meet at 0.5. A share of 0.25 gives t = 0.5 between rot and gelb, so
    // #FCAA78; exactly 0.5 falls in the second ramp with t = 0 and gives gelb itself.
    const Rgb& a = anteil < 0.5 ? rot : gelb;
    const Rgb& b = anteil < 0.5 ? gelb : gruen;
    const double t = anteil < 0.5 ? anteil * 2 : (anteil - 0.5) * 2;
    // One hash, six hex digits and the closing zero fill the eight bytes exactly. That holds
    // because the clamp above keeps each channel between 0 and 255.
    char s[8];
    std::snprintf(s, sizeof s, "#%02X%02X%02X",
                  static_cast<int>(std::lround(a.r + (b.r - a.r) * t)),
                  static_cast<int>(std::lround(a.g + (b.g - a.g) * t)),
                  static_cast<int>(std::lround(a.b + (b.b - a.b) * t)));
    return s;
}

// Lies outside the colour scale, so a type that never came up cannot be mistaken for a poor or a
// good share.
const char* const Grau = "#D9D9D9";

// So viele Typspalten passen mit Name und Klasse quer auf A4.
constexpr std::size_t TypenJeBlock = 14;

// Returns plain text with the class name as the user typed it; KlassenHtml must escape the result.
// The number of pupils is the one left after the class filter.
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

// Works character by character on the input, so the ampersands it inserts are not escaped a second
// time. Quotes are replaced too because the result also stands inside title attributes. The bytes
// of UTF-8 umlauts match no case and pass unchanged.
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
    // The test for von == 0 guarantees one table even without any type column, so the pupils are
    // still listed. With 30 types the blocks are 0 to 14, 14 to 28 and 28 to 30.
    for (std::size_t von = 0; von == 0 || von < spalten.size(); von += block) {
        const std::size_t bis = std::min(spalten.size(), von + block);
        // Sheets, last day and points appear once, behind the last block.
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
                // A negative share means there were no occurrences. It must be caught here, since
                // Farbe would clamp -1 to 0 and paint the cell red.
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
    for (int i = 0; i <= 4; ++i) {
        const std::string f = Farbe(i / 4.0);
        h += "<td bgcolor=\"" + f + "\" style=\"background-color: " + f + ";\">" +
             std::to_string(i * 25) + " %</td>";
    }
    h += std::string("<td bgcolor=\"") + Grau + "\" style=\"background-color: " + Grau +
         ";\">kam nicht vor</td></tr></table>\n";
    // The table heads show just the topic number, so the titles are listed here. Type columns need
    // no such list: their head and title are the same code.
    if (!wahl.typen) {
        h += "<p>Themen: ";
        for (std::size_t i = 0; i < spalten.size(); ++i)
            h += (i ? " · " : "") + HtmlText(spalten[i].kopf + " " + spalten[i].titel);
        h += "</p>\n";
    }

    h += "<h2>Die zehn Typen, die der Klasse am wenigsten gelingen</h2>\n";
    // The limit comes from the default argument for anzahl, while the heading above says ten in
    // fixed words; change both together.
    const auto schwach = SchwaechsteTypen(klasse);
    if (schwach.empty()) {
        h += "<p>Noch keine Blätter.</p>\n";
    } else {
        h += "<table class=\"typen\" border=\"1\" cellspacing=\"0\" cellpadding=\"3\">\n<thead>\n"
             "<tr><th>Kürzel</th><th>Thema</th><th>Fehleranteil</th><th>Schüler/innen</th>"
             "<th>Vorkommen</th></tr>\n</thead>\n<tbody>\n";
        for (const auto& w : schwach) {
            const int th = ThemaDesTyps(w.typ);
            // Farbe expects the share of success, so the error share is turned round: 0.2 wrong is
            // coloured like 0.8 right.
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
