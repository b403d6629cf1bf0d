// Zahl- und Texthelfer des Erzeugers: ggT und kgV mit abschneidender Division,
// Bruchtexte, Vorzeichentexte, Dezimaltexte, Einheiten und Waren.
#pragma once

#include <string>

#include "fragen/zufall.h"

// "-" für n < 0, leer für 0, "+" für n > 0.
std::string VorzeichenText(long long n);

// ggT mit dem Rest der abschneidenden Division; das Ergebnis kann negativ sein.
long long Ggt(long long a, long long b);
long long Kgv(long long a, long long b);

std::string BruchText(long long a, long long b);
std::string GekuerzterBruch(long long a, long long b);
std::string BruchOderZahl(long long a, long long b);

// "+ 7", "- 7" oder leer.
std::string VorzeichenZahl(long long n);

// Der Term des Bruchs z/n mit Vorzeichen: "- 1/2", "+ 0", "2".
std::string VorzeichenBruch(long long z, long long n, bool plus);

void PunktZuKomma(std::string& text);

// Ein ganzer Prozentsatz als Text ohne Leerzeichen: "25%".
std::string ProzentText(long long n);

std::string ZufallsEinheit(Zufall& zufall);
std::string ZufallsWare(Zufall& zufall);

// Festkommatext mit genau stellen Nachkommastellen und Punkt (0.1200).
std::string FestText(double wert, int stellen);

// Der Wert auf zwei Stellen gerundet, mit genau zwei Nachkommastellen und Punkt.
std::string ZweiDezimalText(double wert);
// Dasselbe mit Komma, wie es auf dem Blatt steht ("0,50"): Geldbeträge und Anteile.
std::string ZweiDezimalKomma(double wert);

// Das Dezimaltrennzeichen des Systems; einmal beim Start gesetzt ("," unter C/POSIX).
char Dezimaltrenner();
void SetzeDezimaltrenner(char trenner);
// Liest das Trennzeichen aus der Gebietsschema-Umgebung (LC_ALL, LC_NUMERIC, LANG).
char DezimaltrennerAusUmgebung();

// Kürzeste Dezimalform mit höchstens 15 gültigen Stellen und dem Systemtrenner.
std::string DezimalText(double wert);
