// Der Antwortvergleich mit beliebigen Texten: erstes Byte der Typ, dann gegeben
// und erwartet, getrennt durch ein NUL-Byte. Nichts darf abstürzen, und solange
// keine Seite an der Längen- oder Steuerzeichenregel scheitert, ist der Vergleich
// symmetrisch.
#include <cstdlib>
#include <string>

#include "fragen/antwort.h"
#include "fragen/text.h"

namespace {
bool Unauffaellig(const std::string& s) {
    std::string t = Trimme(s);
    if (t.size() > 1000) return false;
    for (char c : t)
        if (static_cast<unsigned char>(c) < 32 || c == 127) return false;
    return true;
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* daten, std::size_t groesse) {
    if (groesse < 1) return 0;
    int typ = daten[0] % 203;
    std::string rest(reinterpret_cast<const char*>(daten + 1), groesse - 1);
    auto p = rest.find('\0');
    std::string gegeben = rest.substr(0, p);
    std::string erwartet = p == std::string::npos ? std::string() : rest.substr(p + 1);
    bool hin = AntwortRichtig(typ, gegeben, erwartet);
    bool her = AntwortRichtig(typ, erwartet, gegeben);
    if (Unauffaellig(gegeben) && Unauffaellig(erwartet) && hin != her) std::abort();
    (void)TermGleich(gegeben, erwartet);
    (void)BruchAuswerten(gegeben);
    return 0;
}
