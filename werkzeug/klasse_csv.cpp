// Die Klassenübersicht als CSV für Tabellenkalkulationen: Semikolon, CRLF, UTF-8 mit BOM.
#include "fragen/katalog.h"
#include "fragen/lehrplan.h"
#include "werkzeug/klassenuebersicht.h"

// Builds the class table as one CSV text: a row per pupil with the columns from KlassenSpalten,
// then an empty line and the rows of SchwaechsteTypen. Names, headings and codes pass through
// CsvText, while figures from Dezimalkomma and days from TagAlsText are appended as they come.
std::string CsvText(const std::string& text) {
    std::string t = text;
    // Spreadsheets take a text that starts like this for a formula; the apostrophe keeps it text,
    // so =1+1 becomes '=1+1.
    if (!t.empty() &&
        (t[0] == '=' || t[0] == '+' || t[0] == '-' || t[0] == '@' || t[0] == '\t' || t[0] == '\r'))
        t.insert(0, "'");
    // Quotes are set only where needed: for separators, quotes, line breaks, or blanks at the
    // edges that an import might drop.
    if (t.find_first_of(";\"\r\n") == std::string::npos && t == Getrimmt(t)) return t;
    std::string s = "\"";
    for (char c : t) {
        if (c == '"') s += '"';
        s += c;
    }
    return s + "\"";
}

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
            c += ";" + (z.Leer() ? std::string() : Dezimalkomma(z.gewicht, 3));
        }
        c += ";" + std::to_string(s.blaetter) + ";" +
             (s.blaetter && s.letztesDatum ? TagAlsText(s.letztesDatum) : "") + ";" +
             (s.blaetter ? std::to_string(s.letztePunkte) : "") + "\r\n";
    }
    c += "\r\nKürzel;Thema;Fehleranteil %;Schüler/innen;Vorkommen\r\n";
    for (const auto& w : SchwaechsteTypen(klasse)) {
        const int th = ThemaDesTyps(w.typ);
        c += CsvText(TypCode(w.typ)) + ";" + CsvText(th ? ThemaName(th) : "") + ";" +
             Dezimalkomma(100 * w.fehleranteil, 1) + ";" + std::to_string(w.schueler) + ";" +
             Dezimalkomma(w.vorkommen, 3) + "\r\n";
    }
    return c;
}
