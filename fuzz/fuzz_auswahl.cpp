// Der eine Leser der Auswahldateien (daten/auswahldatei.h) mit beliebigen Bytes:
// keine Zeile mit Zeilenende, keine leere und keine Kommentarzeile darf als Kürzel
// herauskommen, und keine Zeile des Editors enthält einen Zeilenumbruch.
#include <cstdlib>

#include "daten/auswahldatei.h"
#include "daten/dateien.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* daten, std::size_t groesse) {
    std::string_view bytes(reinterpret_cast<const char*>(daten), groesse);
    const Auswahlinhalt inhalt = AuswahlAusText(bytes);
    for (const std::string& z : inhalt.zeilen)
        if (z.find('\n') != std::string::npos) std::abort();
    auto codes = AuswahlCodes(inhalt);
    // Der Leser des Blatts (ein Durchgang über die Bytes) und der des Editors sind sich einig.
    if (AuswahlCodesAusText(bytes) != codes) std::abort();
    if (!codes) return 0;
    for (const std::string& c : *codes) {
        if (c.empty() || c[0] == '%') std::abort();
        if (static_cast<unsigned char>(c.front()) <= 32 ||
            static_cast<unsigned char>(c.back()) <= 32)
            std::abort();
        if (c.find('\n') != std::string::npos) std::abort();
    }
    // Geschrieben und wieder gelesen: dieselben Kürzel. Der Editor liefert UTF-8
    // ohne Zeilenumbrüche; nur solche Kürzel kommen unverändert zurück.
    std::vector<std::string> brauchbar;
    for (const std::string& c : *codes)
        if (IstGueltigesUtf8(c) && c.find('\r') == std::string::npos) brauchbar.push_back(c);
    auto wieder = AuswahlCodesAusText(AuswahlText(brauchbar));
    if (!wieder || *wieder != brauchbar) std::abort();
    return 0;
}
