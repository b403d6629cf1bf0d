// Kleine Texthelfer, die überall gebraucht werden.
#include "fragen/text.h"

#include <cstdio>
#include <cstdlib>

// Trims text, checks file names and fills patterns with named gaps. Fuelle looks names up in a
// list and leaves the scanning to FuelleMuster, which calls back once for each closed pair of
// braces.
std::string Trimme(const std::string& s) {
    // The casts below keep bytes above 127, such as those of UTF-8 umlauts, from counting as
    // negative and being trimmed.
    std::size_t a = 0, e = s.size();
    while (a < e && static_cast<unsigned char>(s[a]) <= 32) ++a;
    while (e > a && static_cast<unsigned char>(s[e - 1]) <= 32) --e;
    return s.substr(a, e - a);
}

bool NameBleibtImOrdner(const std::string& name) {
    if (name.empty() || name == "." || name == "..") return false;
    for (char c : name)
        if (c == '/' || c == '\\' || c == '\0') return false;
    return true;
}

std::string FuelleMuster(std::string_view muster,
                         const std::function<std::string(std::string_view name)>& wert) {
    std::string aus;
    for (std::size_t i = 0; i < muster.size(); ++i) {
        std::size_t ende = muster[i] == '{' ? muster.find('}', i) : std::string_view::npos;
        // A brace that is never closed is copied as ordinary text.
        if (ende == std::string_view::npos) {
            aus += muster[i];
            continue;
        }
        aus += wert(muster.substr(i + 1, ende - i - 1));
        // Continues after the closing brace, so inserted text is not searched for names again.
        i = ende;
    }
    return aus;
}

std::string Fuelle(std::string_view muster, std::span<const Platzhalter> werte) {
    return FuelleMuster(muster, [&](std::string_view name) -> std::string {
        // If a name is listed twice, the first entry wins.
        for (const Platzhalter& w : werte)
            if (w.name == name) return w.text;
        // Kein assert: auch ein Release-Bau soll hier laut werden, nicht still falsch fragen.
        std::fprintf(stderr, "Fuelle: unbekannter Platzhalter {%.*s} im Muster \"%.*s\"\n",
                     static_cast<int>(name.size()), name.data(), static_cast<int>(muster.size()),
                     muster.data());
        std::abort();
    });
}
