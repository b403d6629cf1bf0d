// Der Leser des Ergebnisjournals mit beliebigen Bytes, dazu die Gewichte und die
// gewichtete Ziehung eines Jahrgangstyps (sie muss immer enden).
#include <cstdlib>

#include "daten/journal.h"
#include "fragen/erzeugen.h"

namespace {
class FesteFolge : public Zufall {
  public:
    unsigned x = 12345;
    int Random(int n) override {
        x = x * 1103515245u + 12345u;
        return static_cast<int>((x >> 8) % static_cast<unsigned>(n));
    }
};
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* daten, std::size_t groesse) {
    std::string_view bytes(reinterpret_cast<const char*>(daten), groesse);
    TErgebnisliste liste = ErgebnisseAusBytes(bytes);
    if (liste.size() != groesse / ErgebnisGroesse) std::abort();
    // Das knapp geladene Journal hält dieselben Sätze.
    TJournal journal;
    for (std::size_t i = 0; i + ErgebnisGroesse <= groesse; i += ErgebnisGroesse)
        journal.Aufnehmen(daten + i);
    if (journal.Anzahl() != liste.size()) std::abort();
    TGewichte g = BerechneGewichte(journal);
    // Einmal gelesen und geschrieben, bleibt ein Satz beim nächsten Lesen derselbe:
    // dieselben Texte und dieselben Bytes.
    for (const TErgebnis& e : liste) {
        std::string b = ErgebnisAlsBytes(e);
        if (b.size() != ErgebnisGroesse) std::abort();
        TErgebnis z = ErgebnisAusBytes(reinterpret_cast<const unsigned char*>(b.data()));
        if (z.benutzer != e.benutzer || z.klasse != e.klasse || z.schule != e.schule ||
            z.betrieb.spezname != e.betrieb.spezname)
            std::abort();
        if (ErgebnisAlsBytes(z) != b) std::abort();
    }
    FesteFolge zufall;
    TKontext k;
    k.zufall = &zufall;
    k.gewichte = &g;
    k.ergebnisanzahl = static_cast<int>(liste.size());
    for (int jahrgang : {2, 7, 13, 40}) {
        k.betrieb.jahrgang = liste.empty() ? jahrgang : liste[0].betrieb.jahrgang + jahrgang;
        TFrageTyp t = ZieheJahrgangsTyp(k);
        if (t >= AnzahlTypen) std::abort();
    }
    return 0;
}
