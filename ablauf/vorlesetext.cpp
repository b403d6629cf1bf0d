// Der Text des Vorlesens für eine Zeile des Blatts.
#include "ablauf/vorlesetext.h"

#include "fragen/sprechtext.h"

// Checks sheet and row before touching the question, closes the sentence with a full stop if it
// lacks one, and appends the solution only after evaluation.
std::string Vorlesetext(const TZustand& z, int zeile) {
    if (!z.blattDa || zeile < 1 || zeile > z.Anzahl()) return {};
    const TFrage& f = z.fragen[zeile];
    std::string satz = Sprechtext(f);
    if (satz.empty()) return {};
    if (satz.back() != '.') satz += '.';
    std::string text = "Frage " + std::to_string(zeile) + ". " + satz;
    if (z.ausgewertet) text += " " + SprechLoesung(f);
    return text;
}
