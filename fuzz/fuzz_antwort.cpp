// Der Antwortvergleich mit beliebigen Texten: erstes Byte der Typ, dann gegeben
// und erwartet, getrennt durch ein NUL-Byte. Nichts darf abstürzen, der Vergleich
// ist symmetrisch, und Blanks und Steuerzeichen am Rand ändern nichts daran, ob
// eine Antwort richtig ist.
#include <cstdlib>
#include <string>

#include "fragen/antwort.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* daten, std::size_t groesse) {
    if (groesse < 1) return 0;
    int typ = daten[0] % 203;
    std::string rest(reinterpret_cast<const char*>(daten + 1), groesse - 1);
    auto p = rest.find('\0');
    std::string gegeben = rest.substr(0, p);
    std::string erwartet = p == std::string::npos ? std::string() : rest.substr(p + 1);
    bool hin = AntwortRichtig(typ, gegeben, erwartet);
    if (AntwortRichtig(typ, erwartet, gegeben) != hin) std::abort();
    // Eingefügt mit Zeilenumbruch, getippt mit Blank und Tab: dieselbe Antwort.
    if (AntwortRichtig(typ, " \t" + gegeben + "\r\n", erwartet) != hin) std::abort();
    std::string z = ZahlNormieren(gegeben);
    if (z.find_first_not_of("-.0123456789") != std::string::npos) std::abort();
    (void)TermGleich(gegeben, erwartet);
    (void)BruchAuswerten(gegeben);
    return 0;
}
