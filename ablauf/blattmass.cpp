// Die Maße des Blatts im Gitter.
#include "ablauf/blattmass.h"

#include <algorithm>

namespace {
constexpr int AmpelBreite = 10, SpaltenReserve = 32, FrageRand = 4;
} // namespace

TBlattspalten BlattSpaltenbreiten(int rahmenbreite, int nummernbreite, int punktebreite,
                                  int breitesteFrage) {
    TBlattspalten s;
    const int fest = nummernbreite + punktebreite + AmpelBreite;
    const int rest = rahmenbreite - fest - SpaltenReserve;
    const int breiteste = breitesteFrage + FrageRand;
    // Die Fragenspalte fasst als drei Viertel des Rests die breiteste Frage.
    s.noetigeRahmenbreite = (breiteste * 4 + 2) / 3 + fest + SpaltenReserve;
    // Mindestens so breit wie die breiteste Frage, damit jedes Feld ganz in ihr steht; ist
    // das Fenster zu schmal, blättert das Gitter waagrecht.
    s.breite[0] = nummernbreite;
    s.breite[1] = std::max(rest * 3 / 4, breiteste);
    s.breite[2] = rest / 4;
    s.breite[3] = punktebreite;
    s.breite[4] = AmpelBreite;
    return s;
}
