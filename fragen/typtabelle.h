// Die Typtabelle: was für jede Frage eines Typs gleich ist, eine Zeile je Typ aus
// der Typliste (fragen/typliste.h). Katalog, Erzeugerrahmen, Lehrplan und Tests
// lesen hier; eine neue feste Eigenschaft eines Typs wird eine neue Spalte der
// Typliste, kein neuer switch.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "fragen/frage.h"

// Die Fragefamilien: je eine Erzeugerquelle unter fragen/ (fragen/familien.h).
// Jede Familie umfasst einen zusammenhängenden Bereich von Typen, in dieser Reihenfolge.
enum TFamilie : std::uint8_t {
    fa_grundrechnen,
    fa_bruch,
    fa_ganzzahl,
    fa_prozent,
    fa_gerade,
    fa_produkt,
    fa_pythagoras,
    fa_gleichungssystem,
    fa_verhaeltnis,
    fa_strahlensatz,
    fa_baum,
    fa_vierfelder,
    fa_wurzel,
    fa_potenz,
    fa_potenzfunktion,
    fa_trigonometrie,
    fa_sinusfunktion,
    fa_expfunktion,
    fa_aequivalenz,
    fa_vieta,
    fa_ableitung,
    fa_integral,
};
constexpr int AnzahlFamilien = fa_integral + 1;

// Die Variante eines Typs innerhalb seiner Familie, wo Erzeuger und Zeichnung dieselben
// Typen zusammen behandeln: der Erzeuger zieht die Zahlen einer Variante auf eine Weise, die
// Zeichnung setzt sie in eine Form. Typen anderer Familien haben keine (va_keine).
enum TVariante : std::uint8_t {
    va_keine,
    // Wurzeln
    va_einfacheWurzel,  // Quadrat- und Kubikwurzel einer Zahl und zurück
    va_teilweiseWurzel, // teilweises Wurzelziehen
    va_dezimalWurzel,   // Wurzeln aus Dezimalzahlen und ihre Quadrate
    va_bruchWurzel,     // Wurzeln aus Brüchen und Quadrate von Brüchen
    va_rundeWurzel,     // Wurzeln aus großen runden Zahlen und ihre Quadrate
    va_wurzelSumme,     // Summen und Differenzen gleichartiger Wurzeln
    // Potenzen
    va_gleicheBasis,   // Potenzgesetze bei gleicher Basis
    va_zehnerpotenz,   // Zehnerpotenzen
    va_halberExponent, // halbzahlige Hochzahlen
};

struct TTypDaten {
    std::string_view code; // Kürzel wie "add1v"
    TFamilie familie;
    TFrageWert punkte;
    std::int32_t cy;         // platz.cy: Höhe in Textzeilen
    std::uint8_t einganzahl; // 1 oder 2 Antwortfelder
    TFrageWahl loesfolge;
    TVariante variante;
};

inline constexpr std::array<TTypDaten, AnzahlTypen> Typtabelle = {{
#define MORVELLA_TYP_ZEILE(kuerzel, familie, punkte, cy, felder, folge, variante)                  \
    {#kuerzel, fa_##familie, punkte, cy, felder, fw_##folge, va_##variante},
    MORVELLA_FRAGETYPEN(MORVELLA_TYP_ZEILE)
#undef MORVELLA_TYP_ZEILE
}};

// Die Zeile eines Typs 0..200.
constexpr const TTypDaten& TypDaten(int typ) {
    return Typtabelle[typ];
}

// Erster und letzter Typ einer Familie.
struct TTypbereich {
    TFrageTyp von, bis;
};
constexpr TTypbereich FamilienBereich(TFamilie familie) {
    int von = 0;
    while (Typtabelle[von].familie != familie) ++von;
    int bis = von;
    while (bis + 1 < AnzahlTypen && Typtabelle[bis + 1].familie == familie) ++bis;
    return {static_cast<TFrageTyp>(von), static_cast<TFrageTyp>(bis)};
}

namespace typtabelle_pruefung {
// Die Familien folgen in der Tabelle lückenlos aufeinander; zwei Antwortfelder haben
// immer eine Zuordnung, eines nie; Punkte passen in TFrageWert 0..10. Jeder Typ der Wurzeln
// und Potenzen hat eine Variante seiner Familie, jeder andere keine.
constexpr bool Stimmig() {
    int familie = 0;
    for (int t = 0; t < AnzahlTypen; ++t) {
        const TTypDaten& d = Typtabelle[t];
        if (d.familie != familie && d.familie != familie + 1) return false;
        familie = d.familie;
        if ((d.einganzahl == 2) != (d.loesfolge != fw_keine)) return false;
        if (d.einganzahl != 1 && d.einganzahl != 2) return false;
        if (d.punkte > 10 || d.cy < 1) return false;
        const bool wurzel = d.variante >= va_einfacheWurzel && d.variante <= va_wurzelSumme;
        const bool potenz = d.variante >= va_gleicheBasis && d.variante <= va_halberExponent;
        if (wurzel != (d.familie == fa_wurzel) || potenz != (d.familie == fa_potenz)) return false;
    }
    return Typtabelle[0].familie == 0 && familie == AnzahlFamilien - 1;
}
static_assert(Stimmig());
static_assert(FamilienBereich(fa_bruch).von == ft_bruchadd1v &&
              FamilienBereich(fa_bruch).bis == ft_gembruchr);
} // namespace typtabelle_pruefung
