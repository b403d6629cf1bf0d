// Zahl- und Texthelfer des Erzeugers: ggT und kgV mit abschneidender Division,
// Bruchtexte, Vorzeichentexte, Dezimaltexte, Einheiten und Waren.
#include "fragen/zahltext.h"

#include <array>
#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <locale>

std::string VorzeichenText(long long n) {
    return n < 0 ? "-" : n == 0 ? "" : "+";
}

long long Ggt(long long a, long long b) {
    // Euclid's algorithm, with the sign left in: Ggt(-6, 4) goes through (4, -2) to (-2, 0) and
    // returns -2. The result is 0 only when both arguments are 0, and callers test for that before
    // dividing.
    while (b != 0) {
        long long r = a % b; // C++ rundet zur Null: der Rest hat das Vorzeichen von a
        a = b;
        b = r;
    }
    return a;
}

long long Kgv(long long a, long long b) {
    long long g = Ggt(a, b);
    // The product is formed before the division, so a * b itself must fit in long long.
    return g == 0 ? 0 : a * b / g;
}

std::string BruchText(long long a, long long b) {
    return std::to_string(a) + "/" + std::to_string(b);
}

std::string GekuerzterBruch(long long a, long long b) {
    long long g = Ggt(a, b);
    if (g == 0) return BruchText(a, b);
    return BruchText(a / g, b / g);
}

std::string BruchOderZahl(long long a, long long b) {
    long long g = Ggt(a, b);
    // A zero numerator ends here too: for 0/5 the gcd is 5, the denominator reduces to 1 and the
    // text is "0".
    if (g != 0 && b / g == 1) return std::to_string(a / g);
    return GekuerzterBruch(a, b);
}

std::string VorzeichenZahl(long long n) {
    if (n > 0) return "+ " + std::to_string(n);
    if (n < 0) return "- " + std::to_string(-n);
    return {};
}

std::string VorzeichenBruch(long long z, long long n, bool plus) {
    // Passing absolute values keeps the gcd positive, so the text carries no sign and the next
    // line alone decides it: z = -3, n = 6 gives "- 1/2".
    std::string t = BruchOderZahl(z < 0 ? -z : z, n < 0 ? -n : n);
    if (z != 0 && ((z < 0) != (n < 0))) return "- " + t;
    return plus ? "+ " + t : t;
}

void PunktZuKomma(std::string& text) {
    for (char& c : text)
        if (c == '.') c = ',';
}

std::string ProzentText(long long n) {
    return std::to_string(n) + "%";
}

std::string ZufallsEinheit(Zufall& zufall) {
    static const std::array<const char*, 14> einheiten = {"Euro", "kg",   "Dollar", "Yen",   "m",
                                                          "s",    "Yuán", "m²",     "Rubel", "Cent",
                                                          "V",    "cm³",  "mm",     "Liter"};
    // Exactly one draw, whose bound must equal the array size. Changing the bound or the order
    // changes what a given seed produces and breaks scripted draws.
    return einheiten[zufall.Random(14)];
}

std::string ZufallsWare(Zufall& zufall) {
    static const std::array<const char*, 6> waren = {"kg Mehl", "Liter Öl", "Bälle",
                                                     "Äpfel",   "m Stoff",  "m³ Sand"};
    return waren[zufall.Random(6)];
}

std::string FestText(double wert, int stellen) {
    // Room for the largest double, which has 309 digits before the point; snprintf cuts off
    // anything longer.
    char puffer[400];
    std::snprintf(puffer, sizeof puffer, "%.*f", stellen, wert);
    return puffer;
}

std::string ZweiDezimalText(double wert) {
    std::string s = FestText(wert, 2);
    // Small negative values such as -0.004 round to "-0.00"; the sign is dropped.
    if (s == "-0.00") s = "0.00";
    return s;
}

std::string ZweiDezimalKomma(double wert) {
    std::string s = ZweiDezimalText(wert);
    PunktZuKomma(s);
    return s;
}

namespace {
// Shared by the whole process and read on each DezimalText call, so set it before texts are built.
char trenner = ',';
}

char Dezimaltrenner() {
    return trenner;
}
void SetzeDezimaltrenner(char t) {
    trenner = t;
}

char DezimaltrennerAusUmgebung() {
    // Unter C/POSIX nehmen wir das Komma: die ganze Oberfläche ist deutsch.
    const char* namen[] = {"LC_ALL", "LC_NUMERIC", "LANG"};
    std::string name;
    // The first non-empty variable wins; an empty one counts as unset.
    for (const char* n : namen) {
        const char* v = std::getenv(n);
        if (v && *v) {
            name = v;
            break;
        }
    }
    if (name.empty() || name == "C" || name == "POSIX" || name.rfind("C.", 0) == 0) return ',';
    try {
        // Throws if the system doesn't know the name, which leads to the language check below.
        std::locale loc(name);
        return std::use_facet<std::numpunct<char>>(loc).decimal_point();
    } catch (...) {
        // Unbekanntes Gebietsschema: ein Blick auf die Sprache genügt.
        static const char* punktSprachen[] = {"en", "ja", "zh", "ko", "he", "th"};
        for (const char* s : punktSprachen)
            if (name.rfind(s, 0) == 0) return '.';
        return ',';
    }
}

std::string DezimalText(double wert) {
    char puffer[64];
    // Fifteen digits hide binary rounding noise: 0.1 + 0.2 prints as 0.3, without trailing zeros.
    std::snprintf(puffer, sizeof puffer, "%.15g", wert);
    std::string s = puffer;
    if (s == "-0") s = "0";
    for (char& c : s)
        if (c == '.') c = trenner;
    return s;
}
