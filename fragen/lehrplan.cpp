// Lehrplan und Übungsarten: die Jahrgangs- und Thementabellen als Daten, die
// Leser der Auswahldateien und der Anzeigetext der Übungsart.
#include "fragen/lehrplan.h"

#include <array>
#include <fstream>
#include <iterator>

#include "fragen/katalog.h"
#include "fragen/text.h"

const char* const AuswahlVersionszeile = "Morvella v3.12 Tansor";

namespace {

struct Jahrgangsbereich {
    std::vector<int> typen; // einzelne Typen oder, mit bis >= 0, von..bis
    int von, bis;           // Typbereich, wenn typen leer ist
    int ab, bisJahr;        // Jahrgänge
};

// Welcher Typ in welchen Jahrgängen geübt wird.
const std::vector<Jahrgangsbereich>& Jahrgangstabelle() {
    static const std::vector<Jahrgangsbereich> tabelle = {
        {{0, 2, 4, 6, 8, 10, 12, 14}, 0, -1, 2, 7},
        {{1, 3, 5, 7, 9, 11, 13, 15}, 0, -1, 3, 7},
        {{16, 18, 20, 22, 24, 25, 28, 29}, 0, -1, 3, 8},
        {{17, 19, 21, 23, 26, 30}, 0, -1, 4, 8},
        {{27, 31}, 0, -1, 5, 8},
        {{}, 32, 41, 7, 11},
        {{}, 42, 57, 8, 11},
        {{}, 58, 60, 7, 10},
        {{}, 61, 61, 7, 13},
        {{}, 62, 78, 9, 13},
        {{}, 79, 82, 8, 13},
        {{}, 83, 165, 10, 13},
        {{}, 166, 175, 11, 13},
        {{}, 176, 180, 8, 13},
        {{}, 181, 183, 9, 13},
        {{}, 184, 195, 11, 13},
        {{}, 196, 200, 12, 13},
    };
    return tabelle;
}

struct JahrgangsGrenzen {
    std::array<int, AnzahlTypen> ab{}, bis{};
};

const JahrgangsGrenzen& Grenzen() {
    static const JahrgangsGrenzen g = [] {
        JahrgangsGrenzen r;
        r.ab.fill(99);
        r.bis.fill(-1);
        for (const auto& b : Jahrgangstabelle()) {
            std::vector<int> typen = b.typen;
            for (int t = b.von; t <= b.bis; ++t) typen.push_back(t);
            for (int t : typen) {
                r.ab[t] = b.ab;
                r.bis[t] = b.bisJahr;
            }
        }
        return r;
    }();
    return g;
}

struct Thema {
    const char* name;
    std::vector<std::pair<int, int>> bereiche;
};

const std::array<Thema, AnzahlThemen>& Thementabelle() {
    static const std::array<Thema, AnzahlThemen> tabelle = {{
        {"Grundrechenarten", {{0, 31}}},
        {"Bruchrechnung", {{32, 41}}},
        {"Ganze Zahlen", {{42, 57}}},
        {"Prozentrechnung", {{58, 60}}},
        {"Dreisatz", {{61, 61}}},
        {"Geradengleichungen", {{62, 63}}},
        {"Äquivalenzumformungen", {{176, 180}}},
        {"Produkte von Summen", {{64, 71}}},
        {"Binomische Formeln", {{68, 73}}},
        {"Quadratische Gleichungen", {{181, 183}}},
        {"Wurzelrechnung", {{106, 126}}},
        {"Rechtwinkliges Dreieck", {{74, 78}}},
        {"Trigonometrie", {{154, 165}}},
        {"Gleichungssysteme", {{79, 82}}},
        {"Verhältnisgleichungen", {{83, 86}}},
        {"Strahlensätze", {{87, 96}}},
        {"Wahrscheinlichkeitsbäume", {{97, 101}}},
        {"Vierfeldertafeln/W'bäume", {{97, 105}}},
        {"Potenzrechnung", {{127, 141}}},
        {"Potenzfunktionen", {{142, 153}}},
        {"Sinusfunktionen", {{166, 171}}},
        {"Exponentialfunktionen", {{172, 175}}},
        {"Ab- und aufleiten I", {{184, 187}, {194, 195}}},
        {"Ab- und aufleiten II", {{184, 195}}},
        {"Integralrechnung I", {{196, 200}}},
    }};
    return tabelle;
}

} // namespace

std::string ThemaName(int thema) {
    if (thema < 1 || thema > AnzahlThemen) return "- nichts -";
    return Thementabelle()[thema - 1].name;
}

bool FrageImJahrgang(int typ, int jahrgang, Meldungen* meldungen) {
    if (typ < 0 || typ >= AnzahlTypen) {
        if (meldungen) meldungen->Zeige("+++ Aufgabenart \"" + TypCode(typ) + "\" nicht gefunden");
        return false;
    }
    return jahrgang >= Grenzen().ab[typ] && jahrgang <= Grenzen().bis[typ];
}

const std::vector<TFrageTyp>& TypenImThema(int thema) {
    static const std::array<std::vector<TFrageTyp>, AnzahlThemen + 1> listen = [] {
        std::array<std::vector<TFrageTyp>, AnzahlThemen + 1> l;
        for (int i = 0; i < AnzahlThemen; ++i)
            for (auto [von, bis] : Thementabelle()[i].bereiche)
                for (int t = von; t <= bis; ++t) l[i + 1].push_back(static_cast<TFrageTyp>(t));
        return l;
    }();
    if (thema < 1 || thema > AnzahlThemen) return listen[0];
    return listen[thema];
}

bool FrageImThema(int typ, int thema) {
    for (TFrageTyp t : TypenImThema(thema))
        if (t == typ) return true;
    return false;
}

std::optional<std::vector<std::string>> AuswahlCodesAusText(std::string_view inhalt) {
    // Ein BOM gehört zur Kodierung, nicht zum Text der ersten Zeile.
    if (inhalt.substr(0, 3) == "\xEF\xBB\xBF") inhalt.remove_prefix(3);
    std::vector<std::string> codes;
    bool ersteZeile = true;
    while (!inhalt.empty()) {
        std::size_t e = inhalt.find('\n');
        std::string z = Trimme(std::string(inhalt.substr(0, e))); // nimmt auch das CR mit
        inhalt.remove_prefix(e == std::string_view::npos ? inhalt.size() : e + 1);
        if (ersteZeile) {
            if (z != AuswahlVersionszeile) return std::nullopt;
            ersteZeile = false;
            continue;
        }
        if (z.empty() || z[0] == '%') continue;
        codes.push_back(z);
    }
    if (ersteZeile) return std::nullopt; // leere Datei: keine Versionszeile
    return codes;
}

std::optional<std::vector<std::string>> LiesAuswahlCodes(const std::string& pfad) {
    if (pfad.empty()) return std::nullopt;
    std::ifstream ein(pfad, std::ios::binary);
    if (!ein) return std::nullopt;
    std::string inhalt((std::istreambuf_iterator<char>(ein)), std::istreambuf_iterator<char>());
    if (ein.bad()) return std::nullopt;
    return AuswahlCodesAusText(inhalt);
}

std::string AuswahlPfad(const std::string& spezialordner, const std::string& spezname) {
    if (!NameBleibtImOrdner(spezname)) return {};
    return spezialordner + "/" + spezname;
}

bool FrageInAuswahl(int typ, const std::string& spezialordner, const std::string& spezname) {
    auto codes = LiesAuswahlCodes(AuswahlPfad(spezialordner, spezname));
    if (!codes) return false;
    const std::string code = TypCode(typ);
    for (const auto& c : *codes)
        if (c == code) return true;
    return false;
}

TFrageTyp TypAusAuswahl(const std::string& spezialordner, const std::string& spezname,
                        Zufall& zufall, Meldungen* meldungen) {
    auto codes = LiesAuswahlCodes(AuswahlPfad(spezialordner, spezname));
    if (!codes) return ft_add1v;
    std::array<bool, AnzahlTypen + 1> markiert{};
    bool irgendeiner = false;
    for (const auto& c : *codes) {
        TFrageTyp t = TypAusCode(c);
        markiert[t] = true;
        if (t != ft_keiner) irgendeiner = true;
    }
    if (!irgendeiner) {
        if (meldungen)
            meldungen->Zeige("+++ Auswahl \"" + spezname + "\" enthält eine unbekannte Aufgabenart");
        return ft_add1v;
    }
    for (;;) {
        int t = zufall.Random(AnzahlTypen);
        if (markiert[t]) return static_cast<TFrageTyp>(t);
    }
}

std::string BetriebName(const TBetrieb& betrieb) {
    switch (betrieb.art) {
    case tm_basis:
        return ThemaName(betrieb.thema);
    case tm_jahrgang:
        return std::to_string(betrieb.jahrgang);
    case tm_spezial: {
        auto p = betrieb.spezname.find(".auswahl");
        return p == std::string::npos ? std::string() : betrieb.spezname.substr(0, p);
    }
    }
    return {};
}
