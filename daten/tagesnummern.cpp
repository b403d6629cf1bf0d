// Tage als Tagesnummern (Tage seit dem 30.12.1899) und die Uhrzeit als Bruchteil des
// Tages, wie die Sätze des Journals sie tragen.
#include "daten/tagesnummern.h"

#include <cstdio>
#include <ctime>

double Tageszeit() {
    std::time_t jetzt = std::time(nullptr);
    std::tm tm{};
    localtime_r(&jetzt, &tm);
    return (tm.tm_hour * 3600 + tm.tm_min * 60 + tm.tm_sec) / 86400.0;
}

namespace {
// Tage vom 1.3.0000 (proleptisch gregorianisch) bis zum Tag; 30.12.1899 ist Nummer 0.
constexpr std::int64_t TageSeitNull(std::int64_t j, std::int64_t m, std::int64_t d) {
    j -= m <= 2;
    const std::int64_t era = (j >= 0 ? j : j - 399) / 400;
    const std::int64_t yoe = j - era * 400;
    const std::int64_t doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const std::int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + doe;
}
// constexpr: so gilt der Nullpunkt schon für statische Initialisierungen anderer Dateien.
constexpr std::int64_t Nullpunkt = TageSeitNull(1899, 12, 30);
} // namespace

std::int32_t TagesnummerVon(int jahr, int monat, int tag) {
    return static_cast<std::int32_t>(TageSeitNull(jahr, monat, tag) - Nullpunkt);
}

bool TagAusNummer(std::int32_t nummer, int& jahr, int& monat, int& tag) {
    if (nummer <= 0 || nummer > TagesnummerVon(9999, 12, 31)) return false;
    // Umkehrung von TageSeitNull.
    const std::int64_t z = nummer + Nullpunkt;
    const std::int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const std::int64_t doe = z - era * 146097;
    const std::int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const std::int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const std::int64_t mp = (5 * doy + 2) / 153;
    tag = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
    monat = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    jahr = static_cast<int>(yoe + era * 400 + (monat <= 2));
    return true;
}

std::string TagesnummerText(std::int32_t nummer) {
    int j, m, d;
    if (!TagAusNummer(nummer, j, m, d)) return {};
    char s[16];
    std::snprintf(s, sizeof s, "%02d.%02d.%04d", d, m, j);
    return s;
}

std::int32_t HeutigeTagesnummer() {
    std::time_t jetzt = std::time(nullptr);
    std::tm tm{};
    localtime_r(&jetzt, &tm);
    return TagesnummerVon(tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday);
}
