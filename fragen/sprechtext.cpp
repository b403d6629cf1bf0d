// Die Frage zum Vorlesen: Zahlen, Brüche, Terme und Wurzeln als Wörter, und die Verteilung
// auf die Routinen der Familien.
#include "fragen/sprechtext.h"

#include <array>
#include <cctype>
#include <cstdlib>
#include <string_view>

#include "fragen/sprechsatz.h"
#include "fragen/typtabelle.h"

namespace {

// The index is the value itself, 0 to 19. The numbers up to 19 need their own words because the
// pattern of unit, "und" and ten only starts at 21.
const char* const Einer[] = {"null",     "eins",     "zwei",     "drei",     "vier",
                             "fünf",     "sechs",    "sieben",   "acht",     "neun",
                             "zehn",     "elf",      "zwölf",    "dreizehn", "vierzehn",
                             "fünfzehn", "sechzehn", "siebzehn", "achtzehn", "neunzehn"};
// Indexed by the tens digit. The first two entries are only padding, since Kardinal answers
// everything below 20 from Einer.
const char* const Zehner[] = {"",        "",        "zwanzig", "dreißig", "vierzig",
                              "fünfzig", "sechzig", "siebzig", "achtzig", "neunzig"};

// Das Grundzahlwort für 0..99.
std::string Kardinal(long long n) {
    // The argument must lie in 0..99: a negative number or one from 100 up would index outside the
    // tables. Callers limit the range before they call.
    if (n < 20) return Einer[n];
    const long long e = n % 10;
    std::string z = Zehner[n / 10];
    if (e == 0) return z;
    // German puts the unit first, and "eins" loses its s inside a compound: 21 gives "ein" + "und"
    // + "zwanzig", while 34 gives "vierunddreißig".
    return (e == 1 ? std::string("ein") : std::string(Einer[e])) + "und" + z;
}

// Only the ASCII letters a to z are raised, one byte at a time. That is enough for the number
// words from 20 to 99, none of which begins with an umlaut.
std::string GrossAnfang(std::string s) {
    if (!s.empty() && s[0] >= 'a' && s[0] <= 'z') s[0] = char(s[0] - 'a' + 'A');
    return s;
}

// "Drittel", "Viertel", ..., "Vierundzwanzigstel", "Hundertstel"; leer, wo es kein
// gebräuchliches Wort gibt.
std::string Nennerwort(long long n) {
    static const char* const klein[] = {"",
                                        "",
                                        "",
                                        "Drittel",
                                        "Viertel",
                                        "Fünftel",
                                        "Sechstel",
                                        "Siebtel",
                                        "Achtel",
                                        "Neuntel",
                                        "Zehntel",
                                        "Elftel",
                                        "Zwölftel",
                                        "Dreizehntel",
                                        "Vierzehntel",
                                        "Fünfzehntel",
                                        "Sechzehntel",
                                        "Siebzehntel",
                                        "Achtzehntel",
                                        "Neunzehntel"};
    if (n >= 3 && n < 20) return klein[n];
    // From 20 on the noun is regular: 24 becomes "vierundzwanzig", then "Vierundzwanzig", then
    // "Vierundzwanzigstel".
    if (n >= 20 && n < 100) return GrossAnfang(Kardinal(n)) + "stel";
    // Above 99 only powers of ten up to a million have a word. For others, such as 125, the empty
    // result makes SprichBruch fall back to "durch".
    switch (n) {
    case 100:
        return "Hundertstel";
    case 1000:
        return "Tausendstel";
    case 10000:
        return "Zehntausendstel";
    case 100000:
        return "Hunderttausendstel";
    case 1000000:
        return "Millionstel";
    default:
        return {};
    }
}

bool IstZiffer(char c) {
    return c >= '0' && c <= '9';
}

// ---- Terme in Wörter

struct Zeichen {
    // A zahl is a run of digits with at most one decimal part and no sign, a wort is a run of
    // letters, and a zeichen is a single symbol or one of the joined signs.
    enum Art { zahl, wort, zeichen } art;
    std::string text;
};

bool Buchstabe(unsigned char c) {
    return std::isalpha(c) || c == 0xC3; // Umlaute und ß beginnen in UTF-8 mit 0xC3
}

// Splits the term into tokens and drops blanks and control characters. The look-ahead in
// Termsprecher therefore sees "3 / 4" and "3/4" as the same three tokens.
std::vector<Zeichen> Zerlege(const std::string& s) {
    std::vector<Zeichen> z;
    std::size_t i = 0;
    while (i < s.size()) {
        const unsigned char c = s[i];
        if (c <= ' ') {
            ++i;
        } else if (IstZiffer(c)) {
            std::size_t j = i;
            while (j < s.size() && IstZiffer(s[j])) ++j;
            // A dot or comma belongs to the number only when a digit follows directly. "3,5" is
            // one token, but in "3, 5" or at the end of a sentence the mark stays a token of its
            // own.
            if (j + 1 < s.size() && (s[j] == '.' || s[j] == ',') && IstZiffer(s[j + 1])) {
                ++j;
                while (j < s.size() && IstZiffer(s[j])) ++j;
            }
            z.push_back({Zeichen::zahl, s.substr(i, j - i)});
            i = j;
        } else if (Buchstabe(c)) {
            std::size_t j = i;
            while (j < s.size() && Buchstabe(static_cast<unsigned char>(s[j]))) {
                // An umlaut takes two bytes, and the second need not count as a letter, so both
                // are skipped together. Stepping by one could cut the word in the middle of a
                // character.
                j += static_cast<unsigned char>(s[j]) == 0xC3 ? 2 : 1;
            }
            // If the text ends right after a lead byte, the step of two runs past the end; the
            // clamp brings j back to the string size.
            j = std::min(j, s.size());
            z.push_back({Zeichen::wort, s.substr(i, j - i)});
            i = j;
        } else {
            // Ein Zeichen, in UTF-8 ein bis drei Bytes; "<=>" und "_/" gehören zusammen.
            std::size_t n = c < 0x80 ? 1 : c < 0xE0 ? 2 : c < 0xF0 ? 3 : 4;
            // Without this, "<=>" would fall into three tokens and be read as "kleiner als gleich
            // größer als". The lead byte alone gives a length of 1 here.
            if (s.compare(i, 3, "<=>") == 0) n = 3;
            if (s.compare(i, 2, "_/") == 0) n = 2;
            z.push_back({Zeichen::zeichen, s.substr(i, std::min(n, s.size() - i))});
            i += n;
        }
    }
    return z;
}

std::string WortGesprochen(const std::string& w) {
    if (w == "sin") return "Sinus";
    if (w == "cos") return "Kosinus";
    if (w == "tan") return "Tangens";
    if (w == "dx") return "d x";
    // "PQ", "ABC": Namen aus Großbuchstaben werden buchstabiert.
    bool gross = w.size() >= 2 && w.size() <= 4;
    // One character outside A to Z is enough to keep the word whole, so "ABC" becomes "A B C" but
    // "Abc" stays as it is.
    for (char c : w) gross = gross && c >= 'A' && c <= 'Z';
    if (gross) {
        std::string b;
        for (char c : w) b += (b.empty() ? "" : " ") + std::string(1, c);
        return b;
    }
    return w;
}

// Walks once through the tokens with the cursor i_ and turns them into words. Sprich calls
// Naechstes until the tokens run out; Naechstes takes at least one token and looks ahead to take
// whole fractions, points, function calls or signed numbers at once. Exponents go through
// Hochzahl, which calls Naechstes again. Because the cursor is not reset, an object can speak its
// term only once.
class Termsprecher {
  public:
    explicit Termsprecher(std::vector<Zeichen> z) : z_(std::move(z)) {}

    std::string Sprich() {
        std::string aus;
        while (i_ < z_.size()) {
            const std::string w = Naechstes();
            // Unknown symbols and a root mark at the very end yield no words. Skipping them here
            // avoids a stray blank.
            if (w.empty()) continue;
            // Punctuation joins the word before it without a blank; everything else is separated
            // by one.
            const bool satzzeichen = w == "," || w == "." || w == ":" || w == ";";
            if (!aus.empty() && !satzzeichen) aus += ' ';
            aus += w;
        }
        return aus;
    }

  private:
    std::vector<Zeichen> z_;
    std::size_t i_ = 0;
    // Tells the two uses of the apostrophe apart: while a root is open it closes that root,
    // otherwise it is the prime of a derivative.
    int wurzeln_ = 0; // offene Wurzeln der Form "_/...'"

    // The bounds check is built in, so look-ahead past the last token is simply false and callers
    // need no check of their own.
    bool Ist(std::size_t k, const char* t) const { return k < z_.size() && z_[k].text == t; }
    bool IstZahl(std::size_t k) const { return k < z_.size() && z_[k].art == Zeichen::zahl; }
    // Decimals are excluded because SprichBruch takes whole numbers; "3,5/4" is read as a number,
    // "durch" and another number.
    bool Ganz(std::size_t k) const {
        return IstZahl(k) && z_[k].text.find_first_of(".,") == std::string::npos;
    }

    // Steht hinter "(" ein vollständiger Punkt "a|b)"? Höchstens zwei Zeichen je Koordinate.
    bool Punkt() const {
        // The cursor stands on the opening bracket. Without a bar, strich stays 0 and the test at
        // the end fails.
        std::size_t k = i_ + 1, strich = 0;
        for (; k < z_.size() && k <= i_ + 6; ++k) {
            if (Ist(k, "|")) strich = k;
            if (Ist(k, ")")) break;
            // A nested bracket rules out a point, so the text is then read as an ordinary term.
            if (Ist(k, "(")) return false;
        }
        // Both coordinates need at least one token. In "(-1|2)" the bar is the third token after
        // the bracket and the closing bracket the fifth, so the point is accepted; "(|2)" and
        // "(1|)" are not.
        return strich > i_ + 1 && Ist(k, ")") && k > strich + 1;
    }

    // Eine Hochzahl hinter "^": Zahl mit Vorzeichen oder eine Klammer.
    std::string Hochzahl() {
        std::string e;
        if (Ist(i_, "(")) {
            int tiefe = 0;
            std::string innen;
            ++i_;
            while (i_ < z_.size()) {
                if (Ist(i_, "(")) ++tiefe;
                if (Ist(i_, ")") && tiefe-- == 0) {
                    ++i_;
                    break;
                }
                const std::string w = Naechstes();
                if (!w.empty()) innen += (innen.empty() ? "" : " ") + w;
            }
            // The brackets are spoken so that the listener hears where the exponent ends:
            // "x^(n+1)" must sound different from "x^n + 1".
            return "hoch Klammer auf " + innen + " Klammer zu";
        }
        // The sign is a token of its own and has to be taken before the number: "10^-4" becomes
        // "10 hoch minus 4".
        if (Ist(i_, "-") || Ist(i_, "+")) e = Ist(i_++, "-") ? "minus " : "plus ";
        if (i_ < z_.size()) e += Naechstes();
        // Only a plain 2 becomes "Quadrat". With a sign e is "minus 2", which gives "hoch minus
        // 2".
        return e == "2" ? "Quadrat" : "hoch " + e;
    }

    // Must only be called while tokens remain. After the first line i_ already points to the
    // following token, so i_ - 1 is the current one and i_ - 2 the one before it. An empty result
    // means that the token is silent.
    std::string Naechstes() {
        const Zeichen& t = z_[i_++];
        const std::string& s = t.text;
        if (t.art == Zeichen::zahl) {
            // Bruch aus Zahlen: "3/4", "2/-3".
            if (Ganz(i_ - 1) && Ist(i_, "/")) {
                // A minus may stand directly before the denominator and shifts it by one token.
                // "3/4" is read as "drei Viertel", "2/-3" as "2 durch minus 3".
                const bool minus = Ist(i_ + 1, "-");
                if (Ganz(i_ + 1 + (minus ? 1 : 0))) {
                    const long long z = std::atoll(s.c_str());
                    const long long n = std::atoll(z_[i_ + 1 + (minus ? 1 : 0)].text.c_str());
                    // Skips the slash, the sign if there is one, and the denominator.
                    i_ += 2 + (minus ? 1 : 0);
                    return SprichBruch(z, minus ? -n : n);
                }
            }
            // Zerlege splits the percent sign from its number, so it has to be joined again here;
            // SprichZahl finds it itself only when it gets the untouched text.
            if (Ist(i_, "%")) {
                ++i_;
                return SprichZahl(s) + " Prozent";
            }
            return SprichZahl(s);
        }
        if (t.art == Zeichen::wort) {
            // Ein Punkt: "P(1|2)".
            if (s.size() == 1 && s[0] >= 'A' && s[0] <= 'Z' && Ist(i_, "(") && Punkt()) {
                std::string p = s + " mit den Koordinaten";
                ++i_;
                std::string x, y;
                while (i_ < z_.size() && !Ist(i_, "|")) x += (x.empty() ? "" : " ") + Naechstes();
                // Steps over the bar, and the next step over the closing bracket. Punkt has
                // already made sure that both exist.
                ++i_;
                while (i_ < z_.size() && !Ist(i_, ")")) y += (y.empty() ? "" : " ") + Naechstes();
                ++i_;
                return p + " " + x + " und " + y;
            }
            // Funktion mit einfachem Argument: "f(x)", "sin(x)".
            if ((s.size() == 1 || s == "sin" || s == "cos" || s == "tan") && Ist(i_, "(") &&
                Ist(i_ + 2, ")") && i_ + 1 < z_.size() && z_[i_ + 1].art != Zeichen::zeichen) {
                const std::string arg = WortGesprochen(z_[i_ + 1].text);
                // Takes the opening bracket, the argument and the closing bracket, so that "f(x)"
                // is spoken as "f von x" without brackets.
                i_ += 3;
                return WortGesprochen(s) + " von " + arg;
            }
            // An argument of several tokens keeps its brackets: "sin(2x)" becomes "Sinus von
            // Klammer auf 2 x Klammer zu".
            if (s == "sin" || s == "cos" || s == "tan") return WortGesprochen(s) + " von";
            return WortGesprochen(s);
        }
        if (s == "+") return "plus";
        // Both the ASCII hyphen and the typographic minus sign count as minus.
        if (s == "-" || s == "−") return "minus";
        if (s == "·" || s == "*") return "mal";
        if (s == "=") return "gleich";
        if (s == "<=>" || s == "⇔") return "genau dann, wenn";
        if (s == "<") return "kleiner als";
        if (s == ">") return "größer als";
        if (s == "(") {
            // Eine Zahl mit Vorzeichen in Klammern spricht man ohne die Klammern: "(-3)".
            if ((Ist(i_, "+") || Ist(i_, "-")) && IstZahl(i_ + 1) && Ist(i_ + 2, ")")) {
                const std::string v = Ist(i_, "-") ? "minus " : "plus ";
                const std::string zahl = SprichZahl(z_[i_ + 1].text);
                // Takes the sign, the number and the closing bracket: "3 · (-4)" becomes "3 mal
                // minus 4". In "(-x)" no number follows the sign, so its brackets are spoken.
                i_ += 3;
                return v + zahl;
            }
            return "Klammer auf";
        }
        if (s == ")") return "Klammer zu";
        if (s == "²") return "Quadrat";
        if (s == "³") return "hoch 3";
        if (s == "^") return Hochzahl();
        if (s == "/") return "durch";
        if (s == "%") return "Prozent";
        if (s == "∩") return "und";
        if (s == "√") return "Quadratwurzel aus";
        if (s == "_/") {
            // This form has an end mark, so the root is counted as open: "_/2' + 1" becomes
            // "Quadratwurzel aus 2 Ende der Wurzel plus 1". The sign "√" has no end mark and is
            // not counted.
            ++wurzeln_;
            return "Quadratwurzel aus";
        }
        if (s == "'") {
            if (wurzeln_ > 0) {
                --wurzeln_;
                // When nothing follows, the root ends with the term and the end need not be
                // spoken.
                return i_ < z_.size() ? "Ende der Wurzel" : "";
            }
            return "Strich";
        }
        if (s == ":") {
            // Hinter einem Wort ("lautet:") ein Doppelpunkt, sonst geteilt.
            const bool nachWort =
                i_ >= 2 && z_[i_ - 2].art == Zeichen::wort && z_[i_ - 2].text.size() > 1;
            // The word must be longer than one byte, so in "a : b" the single letter counts as a
            // variable and the colon as a division.
            return nachWort ? ":" : "geteilt durch";
        }
        // A comma gives a pause between two values: "1,5; 2" is read as "1 Komma 5, 2".
        if (s == "|" || s == ";") return ",";
        if (s == "," || s == ".") return s;
        return {}; // Unbekannte Zeichen bleiben stumm.
    }
};

// Leerzeichen zusammenziehen, keines vor Satzzeichen, keines am Rand.
std::string Glaetten(const std::string& s) {
    // Works byte by byte, which does not harm umlauts: the bytes of a multi-byte UTF-8 character
    // never equal a blank or an ASCII punctuation mark.
    std::string g;
    for (char c : s) {
        if (c == ' ' && (g.empty() || g.back() == ' ')) continue;
        if ((c == ',' || c == '.' || c == ':') && !g.empty() && g.back() == ' ') g.pop_back();
        // Kein doppeltes Satzzeichen: ". ." und ",." werden zu einem.
        if ((c == '.' || c == ',') && !g.empty() &&
            (g.back() == '.' || g.back() == ',' || g.back() == ':')) {
            // A full stop replaces the mark before it, because it ends the sentence; a comma after
            // another mark is dropped.
            if (c == '.') g.back() = '.';
            continue;
        }
        g += c;
    }
    while (!g.empty() && g.back() == ' ') g.pop_back();
    return g;
}

using Familiensprecher = void (*)(Sprechsatz&);
// Sprechtext indexes this table with the family number, so the order must follow the numbering of
// the families. An entry left out at the end would be a null pointer, since std::array fills up
// silently.
constexpr std::array<Familiensprecher, AnzahlFamilien> Familiensprecher_ = {
    SprichGrundrechnen,  SprichBruchfamilie, SprichGanzzahl,       SprichProzent,
    SprichGerade,        SprichProdukt,      SprichPythagoras,     SprichGleichungssystem,
    SprichVerhaeltnis,   SprichStrahlensatz, SprichBaum,           SprichVierfelder,
    SprichWurzel,        SprichPotenz,       SprichPotenzfunktion, SprichTrigonometrie,
    SprichSinusfunktion, SprichExpfunktion,  SprichAequivalenz,    SprichVieta,
    SprichAbleitung,     SprichIntegral,
};

} // namespace

// 1 gives "ein", the form before a noun, as in "ein Drittel". 0, negative numbers and everything
// above 12 stay digits.
std::string Zahlwort(long long n) {
    if (n == 1) return "ein";
    if (n >= 2 && n <= 12) return Einer[n];
    return std::to_string(n);
}

std::string Ordnungswort(long long n) {
    static const char* const w[] = {"",       "erste",   "zweite",  "dritte",    "vierte",
                                    "fünfte", "sechste", "siebte",  "achte",     "neunte",
                                    "zehnte", "elfte",   "zwölfte", "dreizehnte"};
    // The table holds the irregular forms such as "dritte" and "siebte"; entry 0 is only padding.
    if (n >= 1 && n <= 13) return w[n];
    return Kardinal(std::min<long long>(std::llabs(n), 99)) + "ste";
}

// Strips the text from both ends, first blanks, then the sign in front and the percent sign
// behind, and speaks what is left. "-12,5%" becomes "minus 12 Komma 5 Prozent". Whole digits are
// passed on as digits.
std::string SprichZahl(const std::string& zahl) {
    std::string s = zahl;
    while (!s.empty() && s.front() == ' ') s.erase(0, 1);
    while (!s.empty() && s.back() == ' ') s.pop_back();
    std::string aus;
    std::size_t i = 0;
    if (!s.empty() && (s[0] == '-' || s[0] == '+')) {
        aus = s[0] == '-' ? "minus " : "plus ";
        i = 1;
    }
    bool prozent = false;
    // The percent sign must go before the decimals are read, or the loop over the digits would
    // append it as one more digit.
    if (!s.empty() && s.back() == '%') {
        prozent = true;
        s.pop_back();
    }
    // A dot counts as a decimal separator just like a comma, so "1.000" is read as "1 Komma 0 0
    // 0".
    const std::size_t komma = s.find_first_of(".,", i);
    if (komma == std::string::npos) {
        aus += s.substr(i);
    } else {
        aus += s.substr(i, komma - i) + " Komma";
        // Nach dem Komma Ziffer für Ziffer, wie man es vorliest: "3 Komma 2 5".
        for (std::size_t k = komma + 1; k < s.size(); ++k) aus += std::string(" ") + s[k];
    }
    if (prozent) aus += " Prozent";
    return aus;
}

// The order of the cases matters: a denominator of 1, 0 or below is settled first, then the sign
// of the numerator is split off, so that the word forms below only see a denominator from 2 up.
std::string SprichBruch(long long zaehler, long long nenner) {
    if (nenner == 1) return SprichZahl(std::to_string(zaehler));
    if (nenner <= 0)
        return SprichZahl(std::to_string(zaehler)) + " durch " + SprichZahl(std::to_string(nenner));
    // Calls itself with the positive numerator: -3 and 4 give "minus drei Viertel".
    if (zaehler < 0) return "minus " + SprichBruch(-zaehler, nenner);
    // The half is the one denominator here with a separate plural: 1/2 is "ein Halb", 3/2 is "drei
    // Halbe".
    if (nenner == 2) return zaehler == 1 ? "ein Halb" : Zahlwort(zaehler) + " Halbe";
    const std::string wort = Nennerwort(nenner);
    if (wort.empty()) return std::to_string(zaehler) + " durch " + std::to_string(nenner);
    // The numerator becomes a word up to 12 and stays in digits beyond: 3/4 is "drei Viertel",
    // 13/20 is "13 Zwanzigstel".
    return Zahlwort(zaehler) + " " + wort;
}

std::string SprichTerm(const std::string& term) {
    // Tokens, words, then smoothing: "-3/4 · x²" becomes "minus drei Viertel mal x Quadrat".
    return Glaetten(Termsprecher(Zerlege(term)).Sprich());
}

std::string Wurzel(const std::string& inhalt, long long grad, Danach danach) {
    std::string w =
        grad == 2 ? "Quadratwurzel aus " + inhalt : Ordnungswort(grad) + " Wurzel aus " + inhalt;
    // Eine Zahl ("0 Komma 0 1 4 4") endet von selbst; eine Rechnung unter der Wurzel nicht.
    bool rechnung = false;
    // Looks for operation words in the spoken content. The blanks around them keep the search from
    // matching inside other words; "Bruch" has none because it can open the content.
    for (const char* w : {" durch ", " plus ", " minus ", " mal ", "Bruch", " hoch ", " Quadrat"})
        rechnung = rechnung || inhalt.find(w) != std::string::npos;
    // Before an equals sign "a plus b" gets the end mark, while a plain number does not. Before a
    // calculation it is always needed, since "Quadratwurzel aus 2 plus 1" would leave open whether
    // the 1 is under the root.
    if (danach == Danach::rechnung || (danach == Danach::gleich && rechnung))
        w += " Ende der Wurzel";
    return w;
}

std::string Potenz(const std::string& basis, const std::string& exponent) {
    // The comparison uses the spoken exponent, so "minus 2" takes the form with "hoch".
    if (exponent == "2" && basis != "10") return basis + " Quadrat";
    return basis + " hoch " + exponent;
}

std::string Bruch(const std::string& zaehler, const std::string& nenner) {
    // Recognises a fraction inside a part by its spoken words; "tel" matches "Drittel" and
    // "Viertel". "drei Viertel durch 2" would be hard to follow by ear, so such parts are
    // announced as numerator and denominator.
    auto verschachtelt = [](const std::string& s) {
        return s.find(" durch ") != std::string::npos || s.find("Bruch") != std::string::npos ||
               s.find("tel") != std::string::npos || s.find("Halb") != std::string::npos;
    };
    if (verschachtelt(zaehler) || verschachtelt(nenner))
        return "Bruch mit Zähler " + zaehler + " und Nenner " + nenner + ", Ende des Bruchs";
    return zaehler + " durch " + nenner;
}

Sprechsatz& Sprechsatz::Punkt() {
    // The stop is attached to the last piece so that no blank comes before it. Without any piece
    // nothing happens, and a doubled stop is merged later by Glaetten.
    if (!stuecke.empty()) stuecke.back() += ".";
    return *this;
}

std::string Sprechtext(const TFrage& frage) {
    // Must come before the lookup in TypDaten and the family table, which are only meant for known
    // types.
    if (frage.fragetyp >= AnzahlTypen) return {};
    // The sentence holds a reference to the question, not a copy, and so must not outlive this
    // call.
    Sprechsatz satz{frage, {}};
    // The family routine only appends its pieces; joining them with blanks and smoothing the
    // punctuation happens here for all families.
    Familiensprecher_[TypDaten(frage.fragetyp).familie](satz);
    std::string text;
    for (const std::string& s : satz.stuecke) text += (text.empty() ? "" : " ") + s;
    return Glaetten(text);
}

std::string SprechLoesung(const TFrage& frage) {
    if (frage.fragetyp >= AnzahlTypen) return {};
    // Ein Gleichungssystem nennt seine Lösung als Paar "(x; y)": gesprochen mit Namen.
    const bool paar = frage.ausgabetext == "(" + frage.antwtext1 + "; " + frage.antwtext2 + ")";
    // The names are spoken only when the output text is exactly the pair built from both answers:
    // "(2; -3)" becomes "x gleich 2, y gleich minus 3". Any other text of this family is read as
    // an ordinary term.
    std::string gesprochen = TypDaten(frage.fragetyp).familie == fa_gleichungssystem && paar
                                 ? "x gleich " + SprichTerm(frage.antwtext1) + ", y gleich " +
                                       SprichTerm(frage.antwtext2)
                                 : SprichTerm(frage.ausgabetext);
    // An empty output text, or one made only of silent characters, still gives a full sentence:
    // "Lösung: keine."
    if (gesprochen.empty()) gesprochen = "keine";
    return Glaetten("Lösung: " + gesprochen + ".");
}
