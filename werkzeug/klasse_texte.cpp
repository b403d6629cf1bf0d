// Die Klassenübersicht, Texte für HTML und CSV: Zahlen mit Komma, Tage, Ränder ohne
// Leerzeichen; dazu das Datum der Option --seit.
#include <charconv>
#include <string>

#include "daten/tagesnummern.h"
#include "werkzeug/klassenuebersicht.h"

// Helpers for the text of both output formats, and the parser for a day typed by the user.
// Getrimmt strips blanks and tabs, Dezimalkomma writes numbers independently of the locale, and
// LiesTag and TagAlsText translate between day text and day number.
std::string Getrimmt(const std::string& s) {
    const auto a = s.find_first_not_of(" \t");
    if (a == std::string::npos) return "";
    const auto e = s.find_last_not_of(" \t");
    return s.substr(a, e - a + 1);
}

std::string Dezimalkomma(double wert, int stellen) {
    // to_chars hängt nicht von der Locale ab (Qt setzt sie beim PDF auf die des Systems).
    char puffer[64];
    auto [ende, ec] =
        std::to_chars(puffer, puffer + sizeof puffer, wert, std::chars_format::fixed, stellen);
    // Fixed notation of a huge value does not fit the 64 characters; it shows as a question mark.
    if (ec != std::errc()) return "?";
    std::string s(puffer, ende);
    // Rounding can leave a signed zero: -0.0004 with three places gives -0.000, shown as 0,000.
    if (s.find_first_not_of("-0.") == std::string::npos && s[0] == '-') s.erase(0, 1);
    for (char& c : s)
        if (c == '.') c = ',';
    return s;
}

bool LiesTag(const std::string& text, std::int32_t& nummer) {
    int j = 0, m = 0, d = 0;
    auto zahl = [](const std::string& s, std::size_t minLen, std::size_t maxLen, int& wert) {
        if (s.size() < minLen || s.size() > maxLen) return false;
        for (char c : s)
            if (c < '0' || c > '9') return false;
        // At most four digits arrive here, so stoi can neither throw nor overflow.
        wert = std::stoi(s);
        return true;
    };
    // A dot selects day.month.year, otherwise year-month-day is expected.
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
    if (j < 1900 || m < 1 || m > 12 || d < 1 || d > 31) return false;
    const std::int32_t n = TagesnummerVon(j, m, d);
    int j2, m2, d2;
    // Der 31.02. käme als 3.3. zurück: kein Tag.
    if (!TagAusNummer(n, j2, m2, d2) || j2 != j || m2 != m || d2 != d) return false;
    // Written only on success; after false the caller still has its old value.
    nummer = n;
    return true;
}

std::string TagAlsText(std::int32_t nummer) {
    const std::string text = TagesnummerText(nummer);
    return text.empty() ? "–" : text;
}
