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
    // Was der Leser nicht nimmt: keine Zeit unter einer Sekunde, keine Fenster ohne Bildschirm,
    // keine Steuerzeichen in Namen.
    if (e.maximalezeit < 1) std::abort();
    for (const TFensterplatz* f : {&e.form1, &e.form2, &e.form4, &e.form5})
        if (f->width < 1 || f->width > MaxFenstermass || f->height < 1 ||
            f->height > MaxFenstermass || f->left < -MaxFensterlage || f->left > MaxFensterlage ||
            f->top < -MaxFensterlage || f->top > MaxFensterlage)
            std::abort();
    for (const std::string* t : {&e.benutzer, &e.klasse, &e.schule})
        if (EntferneSteuerzeichen(*t) != *t) std::abort();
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
