// Texte an der Dateigrenze: Kodierung, Zeilen, Kürzen, sichere Dateinamen. Die
// Kodierungsregel steht in textkodierung.h.
#include "daten/textkodierung.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdio>

namespace {

// Die Zeichen 0x80..0x9F von Windows-1252; 0 = unbelegt (dort gilt Latin-1).
constexpr std::array<std::uint16_t, 32> Cp1252Oben = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0,      0x017D, 0,      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};

void HaengeUtf8An(std::string& ziel, std::uint32_t cp) {
    if (cp < 0x80) {
        ziel += static_cast<char>(cp);
    } else if (cp < 0x800) {
        ziel += static_cast<char>(0xC0 | (cp >> 6));
        ziel += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        ziel += static_cast<char>(0xE0 | (cp >> 12));
        ziel += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        ziel += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        ziel += static_cast<char>(0xF0 | (cp >> 18));
        ziel += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        ziel += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        ziel += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

// Liest ein UTF-8-Zeichen ab s[i]; Länge 0 bei ungültiger Folge.
std::size_t Utf8Zeichen(std::string_view s, std::size_t i, std::uint32_t& cp) {
    auto b = [&](std::size_t k) { return static_cast<unsigned char>(s[k]); };
    unsigned char c = b(i);
    if (c < 0x80) {
        cp = c;
        return 1;
    }
    std::size_t n;
    std::uint32_t min;
    if ((c & 0xE0) == 0xC0)
        n = 2, cp = c & 0x1F, min = 0x80;
    else if ((c & 0xF0) == 0xE0)
        n = 3, cp = c & 0x0F, min = 0x800;
    else if ((c & 0xF8) == 0xF0)
        n = 4, cp = c & 0x07, min = 0x10000;
    else
        return 0;
    if (i + n > s.size()) return 0;
    for (std::size_t k = 1; k < n; ++k) {
        if ((b(i + k) & 0xC0) != 0x80) return 0;
        cp = (cp << 6) | (b(i + k) & 0x3F);
    }
    if (cp < min || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return 0;
    return n;
}

} // namespace

bool IstGueltigesUtf8(std::string_view s) {
    for (std::size_t i = 0; i < s.size();) {
        std::uint32_t cp;
        std::size_t n = Utf8Zeichen(s, i, cp);
        if (n == 0) return false;
        i += n;
    }
    return true;
}

std::string Cp1252NachUtf8(std::string_view s) {
    std::string z;
    z.reserve(s.size() + s.size() / 8);
    for (unsigned char c : s) {
        std::uint32_t cp = c;
        if (c >= 0x80 && c < 0xA0 && Cp1252Oben[c - 0x80] != 0) cp = Cp1252Oben[c - 0x80];
        HaengeUtf8An(z, cp);
    }
    return z;
}

bool Utf8NachCp1252(std::string_view s, std::string& ziel) {
    ziel.clear();
    ziel.reserve(s.size());
    for (std::size_t i = 0; i < s.size();) {
        std::uint32_t cp;
        std::size_t n = Utf8Zeichen(s, i, cp);
        if (n == 0) return false;
        i += n;
        if (cp < 0x80 || (cp >= 0xA0 && cp <= 0xFF)) {
            ziel += static_cast<char>(cp);
            continue;
        }
        int byte = -1;
        for (int k = 0; k < 32; ++k)
            if (Cp1252Oben[k] == cp || (Cp1252Oben[k] == 0 && cp == 0x80u + k)) byte = 0x80 + k;
        if (byte < 0) return false;
        ziel += static_cast<char>(byte);
    }
    return true;
}

std::string Utf8MitErsatz(std::string_view bytes) {
    // Ein Byte, das keine gültige Folge beginnt, ist vermutlich ein Windows-1252-Zeichen
    // in einer sonst als UTF-8 geschriebenen Datei (ein Name, von Hand eingefügt): so
    // gelesen bleibt es sichtbar, und alle gültigen Zeichen davor und danach bleiben, wie
    // sie sind. Ein Ersatzzeichen hätte den Buchstaben verloren.
    std::string z;
    z.reserve(bytes.size());
    for (std::size_t i = 0; i < bytes.size();) {
        std::uint32_t cp;
        std::size_t n = Utf8Zeichen(bytes, i, cp);
        if (n == 0) {
            z += Cp1252NachUtf8(bytes.substr(i, 1));
            ++i;
        } else {
            z.append(bytes.substr(i, n));
            i += n;
        }
    }
    return z;
}

namespace {

void ZeileNachUtf8(std::string& ziel, std::string_view zeile) {
    const bool hoch = std::any_of(zeile.begin(), zeile.end(),
                                  [](char c) { return static_cast<unsigned char>(c) >= 0x80; });
    if (!hoch || IstGueltigesUtf8(zeile))
        ziel.append(zeile);
    else
        ziel += Cp1252NachUtf8(zeile);
}

} // namespace

std::string TextzeileNachUtf8(std::string_view zeile) {
    std::string z;
    ZeileNachUtf8(z, zeile);
    return z;
}

std::string DateitextNachUtf8(std::string_view bytes) {
    // Mit BOM hat der Schreiber UTF-8 versprochen; ohne entscheidet jede Zeile für sich.
    // Das Ergebnis ist in jedem Fall gültiges UTF-8, was auch immer in der Datei steht.
    if (bytes.size() >= 3 && bytes.substr(0, 3) == "\xEF\xBB\xBF")
        return Utf8MitErsatz(bytes.substr(3));
    std::string z;
    z.reserve(bytes.size());
    // Die Zeilenenden bleiben, wie sie sind; geteilt wird nur zum Entscheiden.
    std::size_t a = 0;
    while (a < bytes.size()) {
        const std::size_t e = bytes.find('\n', a);
        const std::size_t ende = e == std::string_view::npos ? bytes.size() : e + 1;
        ZeileNachUtf8(z, bytes.substr(a, ende - a));
        a = ende;
    }
    return z;
}

std::string Utf8NachDateitext(std::string_view utf8) {
    // Windows-1252-Bytes, die zufällig gültiges UTF-8 sind («Ã¤»), läse der Leser
    // als UTF-8 («ä»); er entscheidet je Zeile, also prüfen wir je Zeile, und ein Text
    // mit einer solchen Zeile wird ganz als UTF-8 geschrieben.
    std::string z;
    if (!Utf8NachCp1252(utf8, z)) return std::string(utf8);
    if (z == utf8) return z;
    bool eindeutig = true;
    FuerJedeTextzeile(z, [&](std::string_view zeile) {
        const bool hoch = std::any_of(zeile.begin(), zeile.end(),
                                      [](char c) { return static_cast<unsigned char>(c) >= 0x80; });
        if (hoch && IstGueltigesUtf8(zeile)) eindeutig = false;
    });
    return eindeutig ? z : std::string(utf8);
}

std::string EntferneSteuerzeichen(std::string_view s) {
    std::string z;
    z.reserve(s.size());
    for (std::size_t i = 0; i < s.size(); ++i) {
        const unsigned char c = static_cast<unsigned char>(s[i]);
        if (c < 32 || c == 127) continue;
        // U+0080..U+009F sind in UTF-8 C2 80..C2 9F.
        if (c == 0xC2 && i + 1 < s.size() && static_cast<unsigned char>(s[i + 1]) >= 0x80 &&
            static_cast<unsigned char>(s[i + 1]) <= 0x9F) {
            ++i;
            continue;
        }
        z += static_cast<char>(c);
    }
    return z;
}

std::vector<std::string> TextZeilen(std::string_view text) {
    std::vector<std::string> zeilen;
    std::size_t a = 0;
    while (a < text.size()) {
        std::size_t e = text.find('\n', a);
        std::size_t ende = e == std::string_view::npos ? text.size() : e;
        std::size_t z = ende;
        if (z > a && text[z - 1] == '\r') --z;
        zeilen.emplace_back(text.substr(a, z - a));
        if (e == std::string_view::npos) break;
        a = e + 1;
    }
    return zeilen;
}

std::string SchneideZeichen(const std::string& utf8, std::size_t zeichen) {
    std::size_t i = 0, n = 0;
    while (i < utf8.size() && n < zeichen) {
        std::uint32_t cp;
        std::size_t l = Utf8Zeichen(utf8, i, cp);
        i += l == 0 ? 1 : l; // ein ungültiges Byte zählt als ein Zeichen
        ++n;
    }
    return utf8.substr(0, i);
}

std::string SchneideBytes(const std::string& utf8, std::size_t bytes) {
    if (utf8.size() <= bytes) return utf8;
    std::size_t i = 0;
    while (i < utf8.size()) {
        std::uint32_t cp;
        std::size_t l = Utf8Zeichen(utf8, i, cp);
        if (l == 0) l = 1;
        if (i + l > bytes) break;
        i += l;
    }
    return utf8.substr(0, i);
}

std::string SichererDateiname(const std::string& name, std::string_view endung) {
    // Gewöhnliche Namen bleiben unverändert, damit die Dateien dieselben Namen tragen
    // wie bisher. Alles, was den Ordner verlassen oder die Datei verstecken könnte,
    // wird als %XX geschrieben; "%" selbst auch, damit zwei Namen nie auf dieselbe
    // Datei fallen.
    std::string z;
    for (std::size_t i = 0; i < name.size(); ++i) {
        unsigned char c = static_cast<unsigned char>(name[i]);
        bool schuetzen =
            c < 32 || c == 127 || c == '%' || c == '/' || c == '\\' || (i == 0 && c == '.');
        if (schuetzen) {
            char hex[4];
            std::snprintf(hex, sizeof hex, "%%%02X", c);
            z += hex;
        } else {
            z += static_cast<char>(c);
        }
    }
    if (z.empty()) z = "%00"; // ein leerer Name bekommt eine eigene, nicht leere Datei
    if (z == ".." || z == ".") z = "%2E" + z.substr(1);
    // Die meisten Dateisysteme erlauben 255 Byte je Name; mit Luft für die
    // temporäre Datei beim Ersetzen bleiben wir bei 180.
    constexpr std::size_t Grenze = 180;
    if (z.size() > Grenze) {
        std::uint64_t h = 1469598103934665603ULL;
        for (unsigned char c : name) h = (h ^ c) * 1099511628211ULL;
        char hash[20];
        std::snprintf(hash, sizeof hash, "~%016llx", static_cast<unsigned long long>(h));
        bool mitEndung = !endung.empty() && z.size() >= endung.size() &&
                         z.compare(z.size() - endung.size(), endung.size(), endung) == 0;
        std::size_t platz = Grenze - 17 - (mitEndung ? endung.size() : 0);
        std::string kopf = SchneideBytes(z, platz);
        // Nicht mitten in einem %XX abschneiden.
        std::size_t pz = kopf.rfind('%');
        if (pz != std::string::npos && kopf.size() - pz < 3) kopf.resize(pz);
        z = kopf + hash + (mitEndung ? std::string(endung) : std::string());
    }
    return z;
}

std::string NameAusDateiname(const std::string& datei) {
    auto hex = [](char c) {
        if (c >= '0' && c <= '9') return c - '0';
        if (c >= 'A' && c <= 'F') return c - 'A' + 10;
        if (c >= 'a' && c <= 'f') return c - 'a' + 10;
        return -1;
    };
    std::string name;
    for (std::size_t i = 0; i < datei.size(); ++i) {
        if (datei[i] == '%' && i + 2 < datei.size() && hex(datei[i + 1]) >= 0 &&
            hex(datei[i + 2]) >= 0) {
            name += static_cast<char>(hex(datei[i + 1]) * 16 + hex(datei[i + 2]));
            i += 2;
        } else {
            name += datei[i];
        }
    }
    // Ein Steuerzeichen im Dateinamen (%00) wird nie Teil eines Namens.
    return EntferneSteuerzeichen(IstGueltigesUtf8(name) ? name : datei);
}
