// Der Lösungsweg im JSON: je Zeile eine Liste von Stücken, wie der Satz sie setzt.
#include "werkzeug/wegjson.h"

#include "fragen/loesungsweg.h"
#include "werkzeug/json.h"

namespace {

std::string StueckAlsJson(const TWegStueck& s) {
    switch (s.art) {
    case TWegStueck::Bruch:
        return "{\"bruch\":[" + JsonText(s.zaehler) + "," + JsonText(s.nenner) + "]}";
    case TWegStueck::GemischteZahl:
        return "{\"gemischt\":[" + JsonText(s.text) + "," + JsonText(s.zaehler) + "," +
               JsonText(s.nenner) + "]}";
    case TWegStueck::Potenz:
        return "{\"potenz\":[" + JsonText(s.text) + "," + JsonText(s.exponent) + "]}";
    // Any other kind is written as plain text, so a new kind with its own parts needs its own case
    // here.
    default:
        return "{\"text\":" + JsonText(s.text) + "}";
    }
}

} // namespace

std::string MitLoesungsweg(const std::string& frageJson, const TFrage& frage) {
    const TLoesungsweg weg = Loesungsweg(frage);
    std::string anzeige = "[", linear = "[";
    for (std::size_t i = 0; i < weg.zeilen.size(); ++i) {
        const TWegZeile& z = weg.zeilen[i];
        // Both lists get their commas together and one entry per line, so entry i of weg_linear
        // belongs to entry i of weg.
        if (i > 0) anzeige += ",", linear += ",";
        anzeige += "[";
        for (std::size_t k = 0; k < z.stuecke.size(); ++k)
            anzeige += (k > 0 ? "," : "") + StueckAlsJson(z.stuecke[k]);
        anzeige += "]";
        linear += JsonText(z.linear);
    }
    std::string s = frageJson;
    // The closing brace comes off so that the new keys land inside the object: {"a":1} with no
    // lines becomes {"a":1,"weg":[],"weg_linear":[]}. The brace must be the very last character,
    // and the object needs at least one key because a comma follows.
    if (!s.empty() && s.back() == '}') s.pop_back();
    return s + ",\"weg\":" + anzeige + "],\"weg_linear\":" + linear + "]}";
}
