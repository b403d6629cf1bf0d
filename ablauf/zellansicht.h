// Was eine Zelle des Blatts zeigt, einmal entschieden für das gemalte Gitter, den
// Screenreader und die Ansage der Auswertung: ihr Text, die Bewertung ihrer Frage
// (richtig, teilweise richtig, falsch), deren Farbe und was vorgelesen wird. Ohne Qt.
#pragma once

#include <string>

#include "ablauf/zustand.h"
#include "zeichnen/leinwand.h"

// Die Spalten des Blatts.
enum TBlattspalte { sp_nummer, sp_frage, sp_antwort, sp_punkte, sp_ampel, BlattSpalten };

// Wie eine ausgewertete Frage dasteht.
enum class TBewertung { richtig, teilweise, falsch };
TBewertung BewertungVon(const TFrage& f);
// Die Farbe der Ampel: grün, gelb, rot.
Farbe Ampelfarbe(TBewertung b);
// "richtig", "teilweise richtig", "falsch".
std::string BewertungsText(TBewertung b);

// Was das Gitter in eine Zelle malt.
struct TZellinhalt {
    enum class Art {
        leer,
        kopf,    // Text auf dem Grau der Kopfzeile, links
        nummer,  // Text auf dem Grau der Nummernspalte, rechts
        frage,   // die Frage mit ihren Feldern
        loesung, // die Lösung
        punkte,  // Text in der Mitte
        ampel,   // die ganze Zelle in farbe
    };
    Art art = Art::leer;
    std::string text;
    Farbe farbe{};
};
TZellinhalt Zellinhalt(const TZustand& z, int spalte, int zeile);

// Der Name einer Spalte für den Screenreader ("Nummer", "Frage", ...); leer außerhalb.
std::string Spaltenname(int spalte);

// Was der Screenreader in einer Zelle liest: ihr Name, oder mit beschreibung ihre
// Beschreibung. Fragen und Lösungen kommen als Sprechtext (fragen/sprechtext.h).
std::string ZellVorlesetext(const TZustand& z, int spalte, int zeile, bool beschreibung);

// Die Ansage der Auswertung: Punkte und wie viele Fragen richtig und teilweise richtig sind.
std::string Auswertungsansage(const TZustand& z, int punkte);
