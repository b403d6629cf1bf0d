// JSON-Formen der gespeicherten Daten für die Werkzeugbefehle.
#include "werkzeug/datenjson.h"

#include <cmath>
#include <cstdio>

#include "werkzeug/befehle.h"
#include "werkzeug/json.h"

std::string BetriebAlsJson(const TBetrieb& b) {
    switch (b.art) {
    case tm_basis:
        return "{\"art\":\"tm_basis\",\"thema\":" + std::to_string(b.thema) + "}";
    case tm_spezial:
        return "{\"art\":\"tm_spezial\",\"spezname\":" + JsonText(b.spezname) + "}";
    // Any value other than the two above is written as a grade.
    default:
        return "{\"art\":\"tm_jahrgang\",\"jahrgang\":" + std::to_string(b.jahrgang) + "}";
    }
}

std::string DoubleAlsJson(double d) {
    if (!std::isfinite(d)) return "null";
    char p[40];
    // 17 significant digits are enough to read back exactly the same double; 0.1 becomes
    // 0.10000000000000001.
    std::snprintf(p, sizeof p, "%.17g", d);
    return p;
}

void MeldeLeseprobleme(const TLeseprobleme& probleme) {
    // Only a problem with a record number gets the addition; without one it concerns the file.
    for (const TLeseproblem& p : probleme)
        Meldezeile("Hinweis: " + LeseproblemText(p) + (p.satz > 0 ? " (zählt nicht)" : ""));
}
