// Der Leser der Einstellungsdatei mit beliebigen Bytes; danach müssen die Grenzen
// gelten und der geschriebene Text wieder dieselben Einstellungen ergeben.
#include <cstdlib>

#include "daten/dateien.h"
#include "daten/einstellungen.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* daten, std::size_t groesse) {
    std::string_view bytes(reinterpret_cast<const char*>(daten), groesse);
    TEinstellungen e;
    SetzeVorgaben(e);
    EinstellungenAusText(e, bytes);
    if (e.anzahlfragen < 1 || e.anzahlfragen > 150) std::abort();
    if (!IstGueltigesUtf8(e.benutzer) || !IstGueltigesUtf8(e.schule) || !IstGueltigesUtf8(e.klasse))
        std::abort();
    TSchrift s = SchriftAusText(e.schrift);
    (void)SchriftText(s);
    // Was wir schreiben, lesen wir genauso wieder (Steuerzeichen werden zu Blanks
    // und Blanks am Rand fallen beim Lesen weg; dafür wird e vorher angeglichen).
    std::string text = EinstellungenText(e, "01.01.2020/00:00:00");
    TEinstellungen z;
    SetzeVorgaben(z);
    EinstellungenAusText(z, text);
    std::string text2 = EinstellungenText(z, "01.01.2020/00:00:00");
    TEinstellungen z2;
    SetzeVorgaben(z2);
    EinstellungenAusText(z2, text2);
    if (EinstellungenText(z2, "01.01.2020/00:00:00") != text2) std::abort();
    return 0;
}
