// Der Rahmen der Lösungswege: die Rechenschrift der Familien wird zu Anzeige, linearer
// Form und Vorlesetext, und die Fehlertabelle einer Familie wird mit der Antwort
// verglichen, wie die Auswertung vergleicht.
//
// Die Rechenschrift ist die lineare Form mit wenigen Zusätzen, damit jede Zeile nur
// einmal geschrieben wird:
//   3/4        ein Bruch (Zähler und Nenner je eine Zahl, ein Name oder eine Klammer;
//              die Anzeige setzt ihn gestapelt und lässt die äußere Klammer weg)
//   3&1/2      eine gemischte Zahl (linear: (3 + 1/2))
//   3x, 2(x+1) Malpunkt weggelassen (linear: 3*x, 2*(x+1))
//   a * b      Malpunkt (Anzeige "·"), a : b Geteilt (linear "/", ein Bruch dahinter
//              in Klammern)
//   x^2        Hochzahl (Anzeige hochgestellt, auch negativ: x^-2); eine Hochzahl in
//              Klammern steht als Ganzes hoch: 2^(3 + 5), x^(1/3)
//   f(x), f'(x), F(x)  eine Funktion und ihre Ableitung (f, g, F, G ohne Malpunkt vor
//              ihrer Klammer)
//   sqrt(2)    Wurzel (Anzeige √2, √(a+b)); sin(30°), cos, tan (in Grad), ln, lg, exp
//              ohne Malpunkt vor ihrer Klammer; pi (Anzeige π)
//   2.5        Dezimalpunkt (Anzeige mit dem Trennzeichen des Systems)
//   A und B, A oder B  zwei Ketten in einer Zeile (linear "; ")
//   | Text     Umformung am Rand (linear als Bemerkung "# | Text")
//   ~ 11.67    gerundet (Anzeige "≈ 11,67", linear als Bemerkung "# ~ 11.67")
//   # Text     ein Satz
#include "fragen/loesungsweg.h"

#include <array>
#include <cstdlib>
#include <numeric>

#include "fragen/antwort.h"
#include "fragen/typtabelle.h"
#include "fragen/wegsatz.h"
#include "fragen/zahltext.h"

// ---- Rationale Zahlen

Q Rat(long long z, long long n) {
    if (n < 0) z = -z, n = -n;
    long long g = std::gcd(z < 0 ? -z : z, n);
    if (g == 0) return {0, 1};
    return {z / g, n / g};
}
Q operator+(Q a, Q b) {
    return Rat(a.z * b.n + b.z * a.n, a.n * b.n);
}
Q operator-(Q a, Q b) {
    return Rat(a.z * b.n - b.z * a.n, a.n * b.n);
}
Q operator*(Q a, Q b) {
    return Rat(a.z * b.z, a.n * b.n);
}
Q operator/(Q a, Q b) {
    return Rat(a.z * b.n, a.n * b.z);
}
std::string T(Q q) {
    return q.n == 1 ? std::to_string(q.z) : std::to_string(q.z) + "/" + std::to_string(q.n);
}
std::string T(long long n) {
    return std::to_string(n);
}
std::string K(Q q) {
    return q.z < 0 ? InKlammern(T(q)) : T(q);
}
std::string K(long long n) {
    return n < 0 ? InKlammern(T(n)) : T(n);
}

namespace {

// ---- Die Rechenschrift als Baum: Blätter, Klammern, Brüche, gemischte Zahlen.

struct Knoten {
    enum Art { Zahl, Name, Zeichen, Leer, Wort, Klammer, Bruch, Gemischt };
    Art art;
    std::string s; // Zahl, Name, Zeichen, Wort
    std::vector<Knoten>
        kinder; // Klammer: der Inhalt; Bruch: Zähler, Nenner; Gemischt: Ganze, Bruch
};

bool IstZiffer(char c) {
    return c >= '0' && c <= '9';
}
bool IstBuchstabe(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

// Liest bis zur schließenden Klammer (oder zum Ende) und faltet Brüche und gemischte Zahlen.
std::vector<Knoten> LiesFolge(const std::string& s, std::size_t& i) {
    std::vector<Knoten> folge;
    auto letztesEchtes = [&folge]() -> const Knoten* {
        for (auto it = folge.rbegin(); it != folge.rend(); ++it)
            if (it->art != Knoten::Leer) return &*it;
        return nullptr;
    };
    while (i < s.size()) {
        const char c = s[i];
        if (c == ')') {
            ++i;
            break;
        }
        if (c == '(') {
            ++i;
            folge.push_back({Knoten::Klammer, "", LiesFolge(s, i)});
            continue;
        }
        if (c == ' ') {
            if (folge.empty() || folge.back().art != Knoten::Leer)
                folge.push_back({Knoten::Leer, " ", {}});
            ++i;
            continue;
        }
        const Knoten* vorher = letztesEchtes();
        const bool vorzeichenStelle =
            !vorher || vorher->art == Knoten::Zeichen || vorher->art == Knoten::Wort;
        if (IstZiffer(c) ||
            (c == '-' && vorzeichenStelle && i + 1 < s.size() && IstZiffer(s[i + 1]))) {
            std::size_t j = i + 1;
            while (j < s.size() &&
                   (IstZiffer(s[j]) || (s[j] == '.' && j + 1 < s.size() && IstZiffer(s[j + 1]))))
                ++j;
            folge.push_back({Knoten::Zahl, s.substr(i, j - i), {}});
            i = j;
            continue;
        }
        if (IstBuchstabe(c)) {
            std::size_t j = i;
            while (j < s.size() && IstBuchstabe(s[j])) ++j;
            std::string wort = s.substr(i, j - i);
            // Einzelne Buchstaben sind Namen; nur "und" und "oder" trennen zwei Ketten.
            folge.push_back(
                {wort == "und" || wort == "oder" ? Knoten::Wort : Knoten::Name, wort, {}});
            i = j;
            continue;
        }
        // Ein Zeichen; ein Bruchstrich nimmt sein Nachbarpaar, "&" Ganze und Bruch.
        ++i;
        if (c == '/' && !folge.empty() && folge.back().art != Knoten::Leer && i < s.size() &&
            s[i] != ' ') {
            Knoten zaehler = std::move(folge.back());
            folge.pop_back();
            std::vector<Knoten> rest;
            Knoten nenner;
            if (s[i] == '(') {
                ++i;
                nenner = {Knoten::Klammer, "", LiesFolge(s, i)};
            } else {
                std::size_t j = i;
                while (j < s.size() && (IstZiffer(s[j]) || IstBuchstabe(s[j]) || s[j] == '.')) ++j;
                nenner = {IstBuchstabe(s[i]) ? Knoten::Name : Knoten::Zahl, s.substr(i, j - i), {}};
                i = j;
            }
            Knoten bruch{Knoten::Bruch, "", {std::move(zaehler), std::move(nenner)}};
            if (folge.size() >= 2 && folge.back().art == Knoten::Zeichen && folge.back().s == "&") {
                folge.pop_back();
                Knoten ganze = std::move(folge.back());
                folge.pop_back();
                folge.push_back({Knoten::Gemischt, "", {std::move(ganze), std::move(bruch)}});
            } else {
                folge.push_back(std::move(bruch));
            }
            continue;
        }
        folge.push_back({Knoten::Zeichen, std::string(1, c), {}});
    }
    return folge;
}

// Funktionen der Rechenschrift: sqrt(2) (Anzeige √2), sin(30°), cos, tan, ln, lg, exp.
bool IstFunktion(const Knoten& k) {
    return k.art == Knoten::Name && (k.s == "sqrt" || k.s == "sin" || k.s == "cos" ||
                                     k.s == "tan" || k.s == "ln" || k.s == "lg" || k.s == "exp");
}

// Namen von Funktionen: f(x), f'(x), F(3) ohne Malpunkt.
bool IstFunktionsname(const Knoten& k) {
    return k.art == Knoten::Name && (k.s == "f" || k.s == "g" || k.s == "F" || k.s == "G");
}

bool Faktor(const Knoten& k) {
    return k.art == Knoten::Zahl || k.art == Knoten::Name || k.art == Knoten::Klammer ||
           k.art == Knoten::Bruch;
}

std::string Linear(const std::vector<Knoten>& folge);

std::string Linear(const Knoten& k) {
    switch (k.art) {
    case Knoten::Klammer:
        return InKlammern(Linear(k.kinder));
    case Knoten::Bruch:
        return Linear(k.kinder[0]) + "/" + Linear(k.kinder[1]);
    case Knoten::Gemischt:
        return InKlammern(Linear(k.kinder[0]) + " + " + Linear(k.kinder[1]));
    case Knoten::Zeichen:
        return k.s == ":" ? "/" : k.s;
    case Knoten::Wort:
        return ";";
    default:
        return k.s;
    }
}

std::string Linear(const std::vector<Knoten>& folge) {
    std::string aus;
    for (std::size_t i = 0; i < folge.size(); ++i) {
        const Knoten& k = folge[i];
        if (k.art == Knoten::Wort) {
            while (!aus.empty() && aus.back() == ' ') aus.pop_back();
        }
        // Weggelassener Malpunkt: 3x, 2(x+1), (x+1)(x-1), x(x+5).
        if (i > 0 && Faktor(folge[i - 1]) && (k.art == Knoten::Name || k.art == Knoten::Klammer) &&
            !(folge[i - 1].art == Knoten::Bruch && k.art == Knoten::Klammer) &&
            !((IstFunktion(folge[i - 1]) || IstFunktionsname(folge[i - 1])) &&
              k.art == Knoten::Klammer))
            aus += "*";
        else if (i > 0 &&
                 (folge[i - 1].art == Knoten::Klammer || folge[i - 1].art == Knoten::Name) &&
                 k.art == Knoten::Zahl)
            aus += "*";
        // Hinter einem Geteiltzeichen steht ein Bruch als Ganzes.
        bool teiler = false;
        for (std::size_t j = i; j-- > 0;) {
            if (folge[j].art == Knoten::Leer) continue;
            teiler = folge[j].art == Knoten::Zeichen && folge[j].s == ":";
            break;
        }
        if (teiler && k.art == Knoten::Bruch)
            aus += InKlammern(Linear(k));
        else
            aus += Linear(k);
    }
    return aus;
}

const char* const Hochziffern[] = {"⁰", "¹", "²", "³", "⁴", "⁵", "⁶", "⁷", "⁸", "⁹"};

std::string ZahlAnzeige(const std::string& s) {
    std::string t = s;
    for (char& c : t)
        if (c == '.') c = Dezimaltrenner();
    return t;
}

// Setzt die Folge in Stücke; Klammern und Text gehen in den laufenden Text.
void Setze(const std::vector<Knoten>& folge, std::vector<TWegStueck>& stuecke, std::string& text);

std::string FlachText(const Knoten& k) {
    std::vector<TWegStueck> st;
    std::string t;
    if (k.art == Knoten::Klammer)
        Setze(k.kinder, st, t);
    else
        Setze({k}, st, t);
    // Ein Bruch im Zähler kommt nicht vor; falls doch, steht er als z/n da.
    std::string aus;
    for (const TWegStueck& s : st)
        aus += s.art == TWegStueck::Text     ? s.text
               : s.art == TWegStueck::Potenz ? s.text + "^" + InKlammern(s.exponent)
                                             : s.zaehler + "/" + s.nenner;
    return aus + t;
}

void Setze(const std::vector<Knoten>& folge, std::vector<TWegStueck>& stuecke, std::string& text) {
    auto abschliessen = [&]() {
        if (!text.empty()) stuecke.push_back({TWegStueck::Text, text, {}, {}, {}});
        text.clear();
    };
    for (std::size_t i = 0; i < folge.size(); ++i) {
        const Knoten& k = folge[i];
        switch (k.art) {
        case Knoten::Zahl:
            text += ZahlAnzeige(k.s);
            break;
        case Knoten::Name:
            if (k.s == "sqrt" && i + 1 < folge.size() && folge[i + 1].art == Knoten::Klammer) {
                // √2, √x; eine Summe unter der Wurzel bleibt in ihrer Klammer: √(a+b).
                text += "√";
                const Knoten& innen = folge[i + 1];
                if (innen.kinder.size() == 1 &&
                    (innen.kinder[0].art == Knoten::Zahl || innen.kinder[0].art == Knoten::Name)) {
                    Setze(innen.kinder, stuecke, text);
                    ++i;
                }
            } else if (k.s == "pi") {
                text += "π";
            } else {
                text += k.s;
            }
            break;
        case Knoten::Leer:
        case Knoten::Wort:
            text += k.s;
            break;
        case Knoten::Zeichen:
            if (k.s == "*")
                text += "·";
            else if (k.s == "^" && i + 1 < folge.size() &&
                     (folge[i + 1].art == Knoten::Klammer || folge[i + 1].art == Knoten::Name)) {
                // Eine Hochzahl in Klammern steht als Ganzes hoch, ohne ihre Klammer; ein
                // Name ebenso (2^x).
                abschliessen();
                stuecke.push_back({TWegStueck::Potenz, {}, {}, {}, FlachText(folge[++i])});
            } else if (k.s == "^" && i + 1 < folge.size() && folge[i + 1].art == Knoten::Zahl) {
                for (char c : folge[++i].s)
                    text += IstZiffer(c) ? Hochziffern[c - '0']
                            : c == '-'   ? "⁻"
                                         : std::string(1, c);
            } else
                text += k.s;
            break;
        case Knoten::Klammer:
            text += "(";
            Setze(k.kinder, stuecke, text);
            text += ")";
            break;
        case Knoten::Bruch:
            abschliessen();
            stuecke.push_back(
                {TWegStueck::Bruch, {}, FlachText(k.kinder[0]), FlachText(k.kinder[1]), {}});
            break;
        case Knoten::Gemischt:
            abschliessen();
            stuecke.push_back({TWegStueck::GemischteZahl,
                               FlachText(k.kinder[0]),
                               FlachText(k.kinder[1].kinder[0]),
                               FlachText(k.kinder[1].kinder[1]),
                               {}});
            break;
        }
    }
}

void Ersetze(std::string& s, const std::string& alt, const std::string& neu) {
    for (std::size_t p = s.find(alt); p != std::string::npos; p = s.find(alt, p + neu.size()))
        s.replace(p, alt.size(), neu);
}

std::string Sprich(const std::vector<TWegStueck>& stuecke) {
    std::string s;
    auto Teil = [](std::string t) {
        Ersetze(t, "·", " mal ");
        Ersetze(t, ":", " geteilt durch ");
        Ersetze(t, "≈", " ungefähr ");
        Ersetze(t, "=", " gleich ");
        Ersetze(t, "|", ", ");
        Ersetze(t, "√", " Wurzel aus ");
        Ersetze(t, "°", " Grad");
        Ersetze(t, "π", " pi ");
        // Hochzahlen: "x²" wird "x hoch 2", "x⁻¹²" wird "x hoch minus 12".
        static const char* const hoch[] = {"⁰", "¹", "²", "³", "⁴", "⁵", "⁶", "⁷", "⁸", "⁹", "⁻"};
        static const char* const klar[] = {"0", "1", "2", "3", "4",     "5",
                                           "6", "7", "8", "9", "minus "};
        std::string h;
        bool inHochzahl = false;
        for (std::size_t k = 0; k < t.size();) {
            int gefunden = -1;
            for (int n = 0; n < 11 && gefunden < 0; ++n)
                if (t.compare(k, std::char_traits<char>::length(hoch[n]), hoch[n]) == 0)
                    gefunden = n;
            if (gefunden < 0) {
                inHochzahl = false;
                h += t[k++];
                continue;
            }
            if (!inHochzahl) h += " hoch ";
            inHochzahl = true;
            h += klar[gefunden];
            k += std::char_traits<char>::length(hoch[gefunden]);
        }
        t = h;
        Ersetze(t, "+", " plus ");
        Ersetze(t, " - ", " minus ");
        // Ein Bindestrich nach einem Buchstaben bleibt (x-Wert); sonst ist "-" ein Vorzeichen.
        std::string v;
        for (std::size_t k = 0; k < t.size(); ++k) {
            if (t[k] == '-' && !(k > 0 && IstBuchstabe(t[k - 1])))
                v += "minus ";
            else
                v += t[k];
        }
        return v;
    };
    auto Bruchteil = [&Teil](const std::string& t) {
        return t.find(' ') == std::string::npos ? Teil(t) : InKlammern(Teil(t));
    };
    for (const TWegStueck& st : stuecke) {
        switch (st.art) {
        case TWegStueck::Text:
            s += Teil(st.text);
            break;
        case TWegStueck::Bruch:
            s += ' ';
            s += Bruchteil(st.zaehler) + " durch " + Bruchteil(st.nenner) + " ";
            break;
        case TWegStueck::GemischteZahl:
            s += ' ';
            s += Teil(st.text) + " und " + Teil(st.zaehler) + " durch " + Teil(st.nenner) + " ";
            break;
        case TWegStueck::Potenz:
            s += ' ';
            s += Teil(st.text) + " hoch " + Bruchteil(st.exponent) + " ";
            break;
        }
    }
    std::string z;
    for (char c : s) {
        if (c == ' ' && (z.empty() || z.back() == ' ' || z.back() == '(')) continue;
        z += c;
    }
    while (!z.empty() && z.back() == ' ') z.pop_back();
    return z;
}

// Eine Zeile der Rechenschrift in ihre drei Formen.
TWegZeile Baue(const Wegentwurf::Zeile& zeile) {
    TWegZeile aus;
    if (zeile.schrift.rfind("# ", 0) == 0) {
        aus.satz = true;
        const std::string text = zeile.schrift.substr(2);
        aus.stuecke.push_back({TWegStueck::Text, text, {}, {}, {}});
        aus.linear = zeile.schrift;
        aus.gesprochen = text;
        return aus;
    }
    // Umformung am Rand und Rundung gehören nicht zur Kette.
    auto trenne = [](const std::string& s, std::string& kette, std::string& rand) {
        std::size_t p = s.find_first_of("|~");
        kette = s.substr(0, p);
        rand = p == std::string::npos ? "" : s.substr(p);
        while (!kette.empty() && kette.back() == ' ') kette.pop_back();
    };
    std::string kette, rand;
    trenne(zeile.schrift, kette, rand);
    std::size_t i = 0;
    aus.linear = Linear(LiesFolge(kette, i));
    if (!rand.empty()) aus.linear += "   # " + rand;

    // Eine eigene Anzeige steht als Text da, wie die Lösungsspalte sie zeigt.
    if (!zeile.anzeige.empty()) {
        aus.stuecke.push_back({TWegStueck::Text, zeile.anzeige, {}, {}, {}});
        aus.gesprochen = zeile.anzeige;
        return aus;
    }
    std::string text;
    i = 0;
    Setze(LiesFolge(kette, i), aus.stuecke, text);
    if (!rand.empty()) {
        std::string r = rand;
        if (r[0] == '~') r = "≈" + r.substr(1);
        std::string gesetzt;
        for (std::size_t k = 0; k < r.size(); ++k) {
            if (r[k] == '*')
                gesetzt += "·";
            else if (r[k] == '.' && k > 0 && IstZiffer(r[k - 1]) && k + 1 < r.size() &&
                     IstZiffer(r[k + 1]))
                gesetzt += Dezimaltrenner();
            else
                gesetzt += r[k];
        }
        text += (r[0] == '|' ? "   " : " ") + gesetzt;
    }
    if (!text.empty()) aus.stuecke.push_back({TWegStueck::Text, text, {}, {}, {}});
    aus.gesprochen = Sprich(aus.stuecke);
    return aus;
}

// Je Familie ihr Weg; die Familien mit Figuren folgen.
constexpr std::array<void (*)(const TFrage&, Wegentwurf&), AnzahlFamilien> Wege = [] {
    std::array<void (*)(const TFrage&, Wegentwurf&), AnzahlFamilien> w{};
    w[fa_grundrechnen] = WegGrundrechnen;
    w[fa_bruch] = WegBruch;
    w[fa_ganzzahl] = WegGanzzahl;
    w[fa_prozent] = WegProzent;
    w[fa_gerade] = WegGerade;
    w[fa_produkt] = WegProdukt;
    w[fa_gleichungssystem] = WegGleichungssystem;
    w[fa_verhaeltnis] = WegVerhaeltnis;
    w[fa_aequivalenz] = WegAequivalenz;
    w[fa_vieta] = WegVieta;
    w[fa_pythagoras] = WegPythagoras;
    w[fa_strahlensatz] = WegStrahlensatz;
    w[fa_baum] = WegBaum;
    w[fa_vierfelder] = WegVierfelder;
    w[fa_trigonometrie] = WegTrigonometrie;
    w[fa_wurzel] = WegWurzel;
    w[fa_potenz] = WegPotenz;
    w[fa_potenzfunktion] = WegPotenzfunktion;
    w[fa_sinusfunktion] = WegSinusfunktion;
    w[fa_expfunktion] = WegExpfunktion;
    w[fa_ableitung] = WegAbleitung;
    w[fa_integral] = WegIntegral;
    return w;
}();

bool Entwirf(const TFrage& frage, Wegentwurf& entwurf) {
    if (!HatLoesungsweg(frage.fragetyp)) return false;
    Wege[TypDaten(frage.fragetyp).familie](frage, entwurf);
    return true;
}

// Wie die Auswertung: ist die Antwort mit diesen zwei Texten ganz richtig?
bool Geloest(const TFrage& f, const std::string& a1, const std::string& a2, const std::string& e1,
             const std::string& e2) {
    auto ok = [&f](const std::string& x, const std::string& e) {
        return AntwortRichtig(f.fragetyp, x, e);
    };
    switch (f.loesfolge) {
    case fw_nichtegal:
        return ok(a1, e1) && ok(a2, e2);
    case fw_egal:
        return (ok(a1, e1) && ok(a2, e2)) || (ok(a1, e2) && ok(a2, e1));
    default:
        return ok(a1, e1) || (!e2.empty() && ok(a1, e2));
    }
}

} // namespace

bool HatLoesungsweg(int typ) {
    return typ >= 0 && typ < AnzahlTypen && Wege[TypDaten(typ).familie] != nullptr;
}

TLoesungsweg Loesungsweg(const TFrage& frage) {
    TLoesungsweg weg;
    Wegentwurf entwurf;
    if (!Entwirf(frage, entwurf)) return weg;
    weg.zeilen.reserve(entwurf.zeilen.size());
    // Die letzte Zeile endet mit der Antwort: eine Umformung am Rand fällt dort weg.
    Wegentwurf::Zeile& letzte = entwurf.zeilen.back();
    if (letzte.schrift.rfind("# ", 0) != 0) {
        const std::size_t rand = letzte.schrift.find('|');
        if (rand != std::string::npos)
            letzte.schrift.erase(letzte.schrift.find_last_not_of(' ', rand - 1) + 1);
    }
    for (const Wegentwurf::Zeile& z : entwurf.zeilen) weg.zeilen.push_back(Baue(z));
    return weg;
}

std::optional<TTypischerFehler> TypischerFehler(const TFrage& frage, const std::string& antwort1,
                                                const std::string& antwort2) {
    Wegentwurf entwurf;
    if (!Entwirf(frage, entwurf)) return std::nullopt;
    const bool zwei = frage.loesfolge != fw_keine;
    if (Geloest(frage, antwort1, antwort2, frage.antwtext1, frage.antwtext2)) return std::nullopt;
    for (const Wegfehler& f : entwurf.fehler) {
        const std::string f1 = f.alsText ? f.text1 : T(f.antwort1);
        // Bei einem Feld ist der zweite Text eine zweite Schreibweise derselben Antwort.
        const std::string f2 = f.alsText ? f.text2 : !zwei ? "" : T(f.antwort2);
        // Ein Fehler, der hier zufällig das Richtige ergibt, verrät nichts.
        if (Geloest(frage, f1, f2, frage.antwtext1, frage.antwtext2)) continue;
        if (Geloest(frage, antwort1, antwort2, f1, f2)) return TTypischerFehler{f.satz, f.schritt};
    }
    return std::nullopt;
}
