// Sprechtexte der Rechenfamilien: Grundrechnen, Brüche, ganze Zahlen, Prozente, Geraden,
// Produkte, Gleichungssysteme, Verhältnisgleichungen, Äquivalenzumformungen und Vieta.
// Die meisten stehen in einer Zeile wie gezeichnet: Text, Feld, Text, Feld, Text.
#include <cstdlib>
#include <string>
#include <utility>

#include "fragen/sprechsatz.h"

namespace {

// Die Zeile des Standardlayouts: fragetext1, Feld 1, fragetext2 (Feld 2, fragetext3).
void Zeile(Sprechsatz& s) {
    const TFrage& f = s.frage;
    s.Term(f.fragetext1).L(1).Term(f.fragetext2);
    if (f.einganzahl == 2) s.L(2).Term(f.fragetext3);
}

// Einheiten und Waren der Sachaufgaben, ausgesprochen.
const std::pair<const char*, const char*> Einheitwoerter[] = {
    {"kg", "Kilogramm"},    {"m", "Meter"},       {"s", "Sekunden"},
    {"m²", "Quadratmeter"}, {"V", "Volt"},        {"cm³", "Kubikzentimeter"},
    {"mm", "Millimeter"},   {"m³", "Kubikmeter"}, {"Yuán", "Yuan"},
};

// Ersetzt die Einheiten eines Satzes, Wort für Wort (ein Wort endet an Leerzeichen oder Punkt).
std::string MitEinheiten(const std::string& text) {
    std::string aus, wort;
    auto fertig = [&] {
        for (const auto& [kurz, lang] : Einheitwoerter)
            if (wort == kurz) wort = lang;
        aus += wort;
        wort.clear();
    };
    for (char c : text) {
        if (c == ' ' || c == '.') {
            fertig();
            aus += c;
        } else {
            wort += c;
        }
    }
    fertig();
    return aus;
}

const char* const Rechenzeichen[] = {"plus", "minus", "mal", "geteilt durch"};

} // namespace

// Kopfrechnen und ganze Zahlen: beginnt der Text mit einem Rechenzeichen (" = 3 + 4"),
// steht das Feld vor ihm.
void SprichGrundrechnen(Sprechsatz& s) {
    const TFrage& f = s.frage;
    if (!f.fragetext1.empty() && f.fragetext1[0] == ' ')
        s.L(1).Term(f.fragetext1).Term(f.fragetext2);
    else
        Zeile(s);
}

void SprichBruchfamilie(Sprechsatz& s) {
    const TFrage& f = s.frage;
    if (f.fragetyp == ft_gembruchv) {
        // Gemischte Zahl = Feld über Feld.
        const long long ganze = std::atoll(f.fragetext1.c_str());
        s << (ganze == 1 ? std::string("eins") : Zahlwort(ganze)) + " " + SprichTerm(f.fragetext2)
          << "gleich" << Bruch(s.Luecke(1), s.Luecke(2));
        return;
    }
    if (f.fragetyp == ft_gembruchr) {
        // Unechter Bruch = Feld (Ganze) und Feld über dem gegebenen Nenner.
        const long long nenner = std::atoll(f.fragetext2.c_str());
        const std::string teil = SprichBruch(2, nenner);
        const std::string wort = teil.substr(teil.find(' ') + 1);
        s.Term(f.fragetext1) << "gleich" << s.Luecke(1) + " Ganze und";
        if (teil.find(" durch ") != std::string::npos)
            s << s.Luecke(2) << "durch" << SprichZahl(f.fragetext2);
        else
            s << s.Luecke(2) << wort;
        return;
    }
    const int rechnung = (f.fragetyp - ft_bruchadd1v) / 2;
    const bool rueckwaerts = (f.fragetyp - ft_bruchadd1v) % 2 == 1;
    s.Term(f.fragetext1) << Rechenzeichen[rechnung];
    if (rueckwaerts)
        s.L(1) << "gleich" << SprichTerm(f.fragetext2);
    else
        s.Term(f.fragetext2) << "gleich" << s.Luecke(1);
}

void SprichGanzzahl(Sprechsatz& s) {
    SprichGrundrechnen(s);
}

void SprichProzent(Sprechsatz& s) {
    const TFrage& f = s.frage;
    s.Term(MitEinheiten(f.fragetext1)).L(1).Term(MitEinheiten(f.fragetext2));
}

void SprichGerade(Sprechsatz& s) {
    const TFrage& f = s.frage;
    if (f.fragetyp == ft_gerade1v) {
        Zeile(s);
        return;
    }
    // "Auf einer Geraden mit y = ... liegen die Punkte:  P(a|" Feld "), Q(" Feld "|d)".
    const std::size_t p = f.fragetext1.rfind("P(");
    s.Term(f.fragetext1.substr(0, p));
    const std::string a = std::to_string(f.wegzahlen[0]), d = std::to_string(f.wegzahlen[3]);
    s << "P mit x gleich " + SprichZahl(a) + ", y gleich " + s.Luecke(1) + ", und Q mit x gleich " +
             s.Luecke(2) + ", y gleich " + SprichZahl(d);
    s.Punkt();
}

void SprichProdukt(Sprechsatz& s) {
    Zeile(s);
}

void SprichGleichungssystem(Sprechsatz& s) {
    Zeile(s);
}

void SprichVerhaeltnis(Sprechsatz& s) {
    const TFrage& f = s.frage;
    const std::string t1 = SprichTerm(f.fragetext1), t2 = SprichTerm(f.fragetext2);
    switch (f.fragetyp) {
    case ft_verhgleich1:
        s << Bruch("x", t1) << "gleich" << t2;
        break;
    case ft_verhgleich2:
        s << Bruch(t1, "x") << "gleich" << t2;
        break;
    case ft_verhgleich3:
        s << t1 << "gleich" << Bruch("x", t2);
        break;
    default:
        s << t1 << "gleich" << Bruch(t2, "x");
        break;
    }
    s << "genau dann, wenn x gleich" << s.Luecke(1);
}

void SprichAequivalenz(Sprechsatz& s) {
    Zeile(s);
}

void SprichVieta(Sprechsatz& s) {
    Zeile(s);
}
