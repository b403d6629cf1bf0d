// Der Leser des Ergebnisjournals mit beliebigen Bytes, dazu die Gewichte und die
// gewichtete Ziehung eines Jahrgangstyps (sie muss immer enden). Jeder Satz, der die
// Prüfung besteht, liest sich nach dem Zurückschreiben genauso wieder und besteht sie
// wieder; seine Texte sind gültiges UTF-8 ohne Steuerzeichen.
#include <cstdlib>
#include <cstring>

#include "daten/dateien.h"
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
bool GleicheBits(double a, double b) {
    return std::memcmp(&a, &b, sizeof a) == 0;
}

bool Gleich(const TErgebnis& a, const TErgebnis& b) {
    if (a.benutzer != b.benutzer || a.klasse != b.klasse || a.schule != b.schule ||
        a.betrieb.art != b.betrieb.art || a.datum != b.datum || a.typen != b.typen ||
        a.vorhanden != b.vorhanden || a.punktsumme != b.punktsumme || a.dauer != b.dauer ||
        a.maxzeit != b.maxzeit || !GleicheBits(a.uhrzeit, b.uhrzeit))
        return false;
    if (a.betrieb.art == tm_spezial && a.betrieb.spezname != b.betrieb.spezname) return false;
    if (a.betrieb.art == tm_basis && a.betrieb.thema != b.betrieb.thema) return false;
    if (a.betrieb.art == tm_jahrgang && a.betrieb.jahrgang != b.betrieb.jahrgang) return false;
    for (int t = 0; t < 202; ++t)
        if (!GleicheBits(a.erfolg[t], b.erfolg[t])) return false;
    return true;
}

bool OhneSteuerzeichen(const std::string& s) {
    return IstGueltigesUtf8(s) && EntferneSteuerzeichen(s) == s;
}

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
    // Die eine Prüfung: was sie besteht, kommt beim Zurückschreiben und Lesen gleich wieder.
    std::size_t plausibel = 0;
    for (std::size_t i = 0; i + ErgebnisGroesse <= groesse; i += ErgebnisGroesse) {
        const unsigned char* p = daten + i;
        if (!SatzPlausibel(p)) continue;
        ++plausibel;
        const TErgebnis e = ErgebnisAusBytes(p);
        if (!OhneSteuerzeichen(e.benutzer) || !OhneSteuerzeichen(e.klasse) ||
            !OhneSteuerzeichen(e.schule))
            std::abort();
        const std::string b = ErgebnisAlsBytes(e);
        const auto* q = reinterpret_cast<const unsigned char*>(b.data());
        if (!SatzPlausibel(q) || !Gleich(ErgebnisAusBytes(q), e)) std::abort();
    }
    (void)plausibel;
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
