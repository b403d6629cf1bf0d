// Ableitungen, Typen 184 bis 195: abgespielte Ziehungen und je Typ 10.000 Fragen,
// deren Antworten aus den Zahlen im Fragetext nachgerechnet werden (ableiten oder
// die Antwort ableiten und mit der gegebenen Ableitung vergleichen).
#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <gtest/gtest.h>
#include <map>
#include <numeric>
#include <regex>

#include "fragen/erzeugen.h"
#include "fragen/katalog.h"
#include "fragen_testhilfe.h"
#include "werkzeug_lauf.h"

namespace {

// Wie der Vergleich der Termtypen: ohne Leerzeichen, "*", "^", "·", mit "2"/"3"
// statt "²"/"³" und ohne Groß- und Kleinschreibung.
std::string Normal(const std::string& s) {
    // Works on a copy, so the caller's text stays as it is.
    std::string t = s;
    // These characters take several bytes in UTF-8 and are replaced as strings; the loop over
    // single characters further down could not recognise them.
    static const std::pair<const char*, const char*> ersatz[] = {{"·", ""}, {"²", "2"}, {"³", "3"}};
    // Searches again from the start after each replacement. This ends because no replacement
    // contains the text it stands for.
    for (auto [alt, neu] : ersatz)
        for (std::size_t i; (i = t.find(alt)) != std::string::npos;)
            t.replace(i, std::strlen(alt), neu);
    std::string aus;
    // Both "4x^2 - 7x + C" and "4 x² - 7 x + c" end up as "4x2-7x+c".
    for (char c : t)
        if (c != ' ' && c != '*' && c != '^') aus += static_cast<char>(std::tolower(c));
    return aus;
}

// Ein Polynom als Exponent -> Koeffizient, aus der Normalform "3x3-5x2+2x+10".
using Polynom = std::map<int, long long>;

// Expects text that has been through Normal. Coefficients must be written out, so a bare "x" is
// refused, and exponents have one digit. After a false result p may hold the terms read so far.
bool LiesPolynom(const std::string& normal, Polynom& p) {
    // Group 1 is the sign, 2 the coefficient, 3 the x with its exponent and 4 the exponent alone.
    // The expression is static so that it is built once.
    static const std::regex term(R"(([+-]?)(\d+)(x(\d)?)?)");
    p.clear();
    std::size_t pos = 0;
    for (std::sregex_iterator it(normal.begin(), normal.end(), term), ende; it != ende; ++it) {
        const auto& m = *it;
        // The iterator searches and would silently skip characters that fit no term. Comparing the
        // match position with the end of the previous term reveals such gaps: in "3x2y-5" the
        // second term starts at 4 instead of 3.
        if (m.position() != static_cast<long>(pos) || m.length() == 0) return false;
        // Without this rule "3x25" would be read as 3x² followed by a separate 5.
        if (pos > 0 && m[1].length() == 0) return false; // Terme brauchen ein Vorzeichen
        // "x3" gives 3, a lone "x" gives 1 and a plain number 0.
        int exp = m[3].matched ? (m[4].matched ? std::stoi(m[4]) : 1) : 0;
        // Adding instead of assigning merges terms with the same exponent, so 2x+3x counts as 5x.
        p[exp] += (m[1] == "-" ? -1 : 1) * std::stoll(m[2]);
        pos += m.length();
    }
    // Catches leftovers after the last term. The empty text has to be excluded separately, because
    // there pos and size are both 0.
    return pos == normal.size() && !normal.empty();
}

// Power rule term by term: k at exponent e becomes e·k at e - 1, and the constant is dropped. From
// 3x² - 5x + 2 come 6 at exponent 1 and -5 at exponent 0. The resulting maps are compared
// directly, where a stored 0 would not equal a missing entry.
Polynom Abgeleitet(const Polynom& p) {
    Polynom d;
    for (auto [e, k] : p)
        if (e > 0) d[e - 1] += e * k;
    return d;
}

// Kleinster und größter gesehener Wert je Name, um die Bereiche der Ziehungen zu prüfen.
using Spannen = std::map<std::string, std::pair<long long, long long>>;
// Widens the range kept under name so that it includes v. After 5 and then 2 the entry is {2, 5}.
void Merke(Spannen& s, const std::string& name, long long v) {
    // Searching first matters: the index operator would create {0, 0} for a new name and so pull
    // the minimum down to 0.
    auto it = s.find(name);
    if (it == s.end())
        s[name] = {v, v};
    else
        it->second = {std::min(it->second.first, v), std::max(it->second.second, v)};
}

// Die Muster werden einmal übersetzt; std::regex ist sonst der Großteil der Laufzeit.
bool Passt(const std::string& s, const char* muster, std::smatch& m) {
    // The key is the text of the pattern, not its address, so equal patterns from different places
    // share one entry.
    static std::map<std::string, std::regex> uebersetzt;
    auto it = uebersetzt.find(muster);
    // emplace returns an iterator and a flag; the iterator is what the match needs.
    if (it == uebersetzt.end()) it = uebersetzt.emplace(muster, std::regex(muster)).first;
    // Demands that the whole text fits, not just a part. The groups in m point into s, so s has to
    // live for as long as m is read.
    return std::regex_match(s, m, it->second);
}

// Ein Bruch- oder Zahltext als gekürztes Paar (Zähler, Nenner > 0); der Text muss
// selbst gekürzt sein und eine ganze Zahl ohne Bruchstrich zeigen.
bool LiesGekuerzt(const std::string& s, long long& z, long long& n) {
    std::smatch m;
    // A whole number counts as a fraction with denominator 1.
    if (Passt(s, R"(^(-?\d+)$)", m)) {
        z = std::stoll(m[1]);
        n = 1;
        return true;
    }
    // A minus is accepted in the denominator as well, since answers such as 1/-2 occur.
    if (!Passt(s, R"(^(-?\d+)/(-?\d+)$)", m)) return false;
    z = std::stoll(m[1]);
    n = std::stoll(m[2]);
    // Refuses denominator 0, unreduced fractions such as 2/4, and 3/1, which should be written as
    // 3. std::gcd works with absolute values, so signs do not disturb it.
    if (n == 0 || std::gcd(z, n) != 1 || std::abs(n) == 1) return false;
    // Moves the sign to the numerator: 1/-2 becomes -1 and 2. Callers can then compare without
    // looking at where the minus was written.
    if (n < 0) z = -z, n = -n;
    return true;
}

} // namespace

// Coefficients are drawn counting from 0 and start at 2, so {7, 1} means 3, while the constant in
// the trigonometric types starts at 1, so {50, 11} means 12. The last draw chooses the form; with
// two forms, 1 puts a minus before the second term. The point in ableit6 and ableit7 starts at -2,
// so {5, 2} is 0.
TEST(Ableitungen, AbgespielteBeispiele) {
    SpieleAb({
        // 184: a = 3, b = 5, c = 2, Form 1.
        {.name = "ableit1v: 6x-5",
         .typ = ft_ableit1v,
         .ziehungen = {{7, 1}, {8, 3}, {9, 0}, {2, 1}},
         .text1 = "Der Ableitungsterm zu 3x² - 5x + 2 lautet ",
         .text2 = ".",
         .text3 = "",
         .text4 = "",
         .antwort1 = "6x-5",
         .antwort2 = "",
         .ausgabe = "6x-5"},
        // 185: a = 4, b = 7, Form 1.
        {.name = "ableit1r: 4x²-7x + C",
         .typ = ft_ableit1r,
         .ziehungen = {{7, 2}, {8, 5}, {2, 1}},
         .text1 = "",
         .text2 = " ergibt abgeleitet 8x - 7.",
         .text3 = "",
         .text4 = "",
         .antwort1 = "4x²-7x + C",
         .antwort2 = "4x²-7x",
         .ausgabe = "4x²-7x + C"},
        {.name = "ableit2v: 6x²+6x+4",
         .typ = ft_ableit2v,
         .ziehungen = {{9, 0}, {9, 1}, {9, 2}, {9, 8}, {2, 0}},
         .text1 = "Der Ableitungsterm zu 2x³ + 3x² + 4x + 10 lautet ",
         .text2 = ".",
         .text3 = "",
         .text4 = "",
         .antwort1 = "6x^2+6x+4",
         .antwort2 = "6x²+6x+4",
         .ausgabe = "6x²+6x+4"},
        {.name = "ableit2r: 5x³-2x²+7x + C",
         .typ = ft_ableit2r,
         .ziehungen = {{9, 3}, {9, 0}, {9, 5}, {2, 1}},
         .text1 = "",
         .text2 = " ergibt abgeleitet 15x² - 4x + 7.",
         .text3 = "",
         .text4 = "",
         .antwort1 = "5x³-2x²+7x + C",
         .antwort2 = "5x³-2x²+7x",
         .ausgabe = "5x³-2x²+7x + C"},
        // 188, Form 5: a = 3, e = 12.
        {.name = "ableit3v: -3 sin(x)",
         .typ = ft_ableit3v,
         .ziehungen = {{7, 1}, {50, 11}, {8, 5}},
         .text1 = "Der Ableitungsterm zu 3·cos(x) + 12 lautet ",
         .text2 = ".",
         .text3 = "",
         .text4 = "",
         .antwort1 = "-3*sin(x)",
         .antwort2 = "-3 sin(x)",
         .ausgabe = "-3 sin(x)"},
        // 189, Form 6: a = 8, e = 1; Form 3 ohne e mit Leerzeichen vor dem Punkt.
        {.name = "ableit3r: -8 sin(x) + 1x + C",
         .typ = ft_ableit3r,
         .ziehungen = {{7, 6}, {50, 0}, {8, 6}},
         .text1 = "",
         .text2 = " ergibt abgeleitet -8·cos(x) + 1.",
         .text3 = "",
         .text4 = "",
         .antwort1 = "-8*sin(x) + 1*x + C",
         .antwort2 = "-8 sin(x) + 1x + C",
         .ausgabe = "-8 sin(x) + 1x + C"},
        {.name = "ableit3r: -2 cos(x) + C",
         .typ = ft_ableit3r,
         .ziehungen = {{7, 0}, {50, 49}, {8, 3}},
         .text1 = "",
         .text2 = " ergibt abgeleitet 2·sin(x) .",
         .text3 = "",
         .text4 = "",
         .antwort1 = "-2*cos(x) + C",
         .antwort2 = "-2 cos(x) + C",
         .ausgabe = "-2 cos(x) + C"},
        // 190: n = 3.
        {.name = "ableit4v: 1/3, -2/3",
         .typ = ft_ableit4v,
         .ziehungen = {{8, 1}},
         .text1 = "3",
         .text2 = "",
         .text3 = "",
         .text4 = "",
         .antwort1 = "1/3",
         .antwort2 = "-2/3",
         .ausgabe = "1/3, -2/3"},
        {.name = "ableit4r: 9",
         .typ = ft_ableit4r,
         .ziehungen = {{8, 7}},
         .text1 = "9",
         .text2 = "-8",
         .text3 = "",
         .text4 = "",
         .antwort1 = "9",
         .antwort2 = "",
         .ausgabe = "9"},
        // 192: p = 3, q = 6 gibt das Minus im Nenner.
        {.name = "ableit5v: 1/2, 1/-2",
         .typ = ft_ableit5v,
         .ziehungen = {{8, 1}, {8, 4}},
         .text1 = "3",
         .text2 = "6",
         .text3 = "",
         .text4 = "",
         .antwort1 = "1/2",
         .antwort2 = "1/-2",
         .ausgabe = "1/2, 1/-2"},
        // 192: q = p wird neu gezogen; 6/3 ist ganz.
        {.name = "ableit5v: 2, 1",
         .typ = ft_ableit5v,
         .ziehungen = {{8, 4}, {8, 4}, {8, 1}},
         .text1 = "6",
         .text2 = "3",
         .text3 = "",
         .text4 = "",
         .antwort1 = "2",
         .antwort2 = "1",
         .ausgabe = "2, 1"},
        {.name = "ableit5r: 4, 7",
         .typ = ft_ableit5r,
         .ziehungen = {{8, 2}, {8, 2}, {8, 5}},
         .text1 = "4",
         .text2 = "7",
         .text3 = "3",
         .text4 = "",
         .antwort1 = "4",
         .antwort2 = "7",
         .ausgabe = "4, 7"},
        // 194: a = 2, b = 9, c = 10, p = -2, Form 1: 2·2·(-2) - 9.
        {.name = "ableit6: -17",
         .typ = ft_ableit6,
         .ziehungen = {{7, 0}, {8, 7}, {9, 8}, {7, 0}, {2, 1}},
         .text1 = "Der Wert der Ableitung von 2x² - 9x + 10 an der Stelle -2 beträgt: ",
         .text2 = ".",
         .text3 = "",
         .text4 = "",
         .antwort1 = "-17",
         .antwort2 = "",
         .ausgabe = "-17"},
        // 195 mit p = 0 ergibt c.
        {.name = "ableit7: 6",
         .typ = ft_ableit7,
         .ziehungen = {{7, 1}, {8, 2}, {9, 4}, {9, 3}, {5, 2}, {2, 0}},
         .text1 = "Der Wert der Ableitung von 3x³ + 4x² + 6x + 5 an der Stelle 0 beträgt: ",
         .text2 = ".",
         .text3 = "",
         .text4 = "",
         .antwort1 = "6",
         .antwort2 = "",
         .ausgabe = "6"},
    });
}

// Die Antwortformen passen zum Vergleich ohne Leerzeichen, "*", "^" und Schreibweise:
// bei 185 mit a = 4, b = 7 zählt der Term mit und ohne "+ C".
TEST(Ableitungen, StammfunktionGiltMitUndOhneKonstante) {
    // Uses the same draws as the played example for this type, so the accepted terms are 4x²-7x
    // with and without the constant.
    TFrage f = Erzeuge(ft_ableit1r, {{7, 2}, {8, 5}, {2, 1}});
    for (const char* eingabe : {"4x²-7x", "4x^2 - 7x + C", "4 x² - 7 x + c"}) {
        // Input and answers go through the same normalisation, and a match with either answer is
        // enough. The first spelling matches antwtext2, the other two match antwtext1.
        std::string e = Normal(eingabe);
        EXPECT_TRUE(e == Normal(f.antwtext1) || e == Normal(f.antwtext2)) << eingabe;
    }
}

// A question passes through three stages: the patterns check the spelling, LiesPolynom turns
// question and answer into coefficients, and Abgeleitet compares them in the direction given by
// the rule. The coefficient ranges are collected along the way and compared after the last
// question.
TEST(Ableitungen, PolynomeZehntausendFragen) {
    // 184 und 186: die Ableitung des gezeigten Polynoms ist die Antwort, in beiden
    // Schreibweisen; 185 und 187: die Antwort abgeleitet ist das gezeigte Polynom.
    struct Regel {
        int typ;
        // Group 1 has to enclose the polynomial, because that is the part parsed later. The
        // escaped bar is the joint between the two text fields.
        const char* frage;    // Muster für fragetext1 + "|" + fragetext2
        const char* antwort1; // Muster der Schreibweisen
        const char* antwort2;
        // True if the answer is the derivative of the shown term, false if the shown term is the
        // derivative of the answer.
        bool gefragtIstAbleitung;
        // The key is the exponent as text. The numbers are absolute values, since the sign is part
        // of the form and not of the drawn coefficient.
        std::map<std::string, std::pair<long long, long long>> bereiche; // Koeffizient je Exponent
    } regeln[] = {
        {ft_ableit1v,
         R"(^Der Ableitungsterm zu (\d+x² [+-] \d+x \+ \d+) lautet \|\.$)",
         R"(^\d+x[+-]\d+$)",
         R"(^$)",
         true,
         {{"2", {2, 8}}, {"1", {2, 9}}, {"0", {2, 10}}}},
        {ft_ableit1r,
         R"(^\| ergibt abgeleitet (\d+x [+-] \d+)\.$)",
         R"(^\d+x²[+-]\d+x \+ C$)",
         R"(^\d+x²[+-]\d+x$)",
         false,
         {{"2", {2, 8}}, {"1", {2, 9}}}},
        {ft_ableit2v,
         R"(^Der Ableitungsterm zu (\d+x³ [+-] \d+x² \+ \d+x \+ \d+) lautet \|\.$)",
         R"(^\d+x\^2[+-]\d+x\+\d+$)",
         R"(^\d+x²[+-]\d+x\+\d+$)",
         true,
         {{"3", {2, 10}}, {"2", {2, 10}}, {"1", {2, 10}}, {"0", {2, 10}}}},
        {ft_ableit2r,
         R"(^\| ergibt abgeleitet (\d+x² [+-] \d+x \+ \d+)\.$)",
         R"(^\d+x³[+-]\d+x²\+\d+x \+ C$)",
         R"(^\d+x³[+-]\d+x²\+\d+x$)",
         false,
         {{"3", {2, 10}}, {"2", {2, 10}}, {"1", {2, 10}}}},
    };
    FuerJedeZeile(
        regeln, [](const auto& r) { return TypCode(r.typ); },
        [&](const auto& r) {
            // Starts empty for each type, otherwise the ranges of two types would mix.
            Spannen spannen;
            bool v = r.gefragtIstAbleitung;
            // The check returns the reason for a failure as text, or an empty text if the question
            // is right.
            PruefeZehntausend(r.typ, 700 + r.typ, {12}, [&](const Json& f) -> std::string {
                std::smatch m;
                // The joined text needs a name of its own: m refers to its characters and is read
                // again further down.
                std::string text = f["fragetext1"].Text() + "|" + f["fragetext2"].Text();
                const std::string &a1 = f["antwtext1"].Text(), &a2 = f["antwtext2"].Text();
                if (!Passt(text, r.frage, m)) return "Fragetext";
                std::smatch n;
                // Just the fact of a match counts here, so both calls can share n.
                if (!Passt(a1, r.antwort1, n) || !Passt(a2, r.antwort2, n)) return "Schreibweise";
                // In ableit2v the first answer is spelled with ^2 and the output shows the second
                // one with ²; the other types show the first.
                if (f["ausgabetext"].Text() != (r.typ == ft_ableit2v ? a2 : a1))
                    return "Ausgabetext";
                // Beide Antworten sind derselbe Term, bei den r-Typen einmal mit "+ C".
                std::string term = Normal(a1);
                if (!v) {
                    // Also guarantees that the term ends in "+c", which the next line relies on.
                    if (term != Normal(a2) + "+c") return "Schreibweisen verschieden";
                    // Cuts off the two characters "+c", so "4x2-7x+c" becomes "4x2-7x" and can be
                    // parsed as a polynomial.
                    term.resize(term.size() - 2);
                } else if (!a2.empty() && term != Normal(a2)) {
                    // The empty second answer of ableit1v is no second spelling and is passed
                    // over.
                    return "Schreibweisen verschieden";
                }
                Polynom gezeigt, antwort;
                // The shown term still has blanks and raised digits, so it is normalised first;
                // term already is.
                if (!LiesPolynom(Normal(m[1]), gezeigt) || !LiesPolynom(term, antwort))
                    return "unlesbar";
                // The coefficients were drawn for the antiderivative, so the ranges must be
                // measured there. In 8x - 7 the 8 is already 2·4, and the drawn number is 4.
                const Polynom& stamm = v ? gezeigt : antwort;
                for (auto [e, k] : stamm) Merke(spannen, std::to_string(e), std::abs(k));
                // In the reverse direction the constant C is already cut off; it would vanish in
                // the derivative anyway.
                if (v ? Abgeleitet(gezeigt) != antwort : Abgeleitet(antwort) != gezeigt)
                    return "falsch abgeleitet";
                return "";
            });
            // Equality is stricter than a bounds check: both ends of each range must have been
            // drawn, nothing may lie outside, and no further exponent may appear.
            EXPECT_EQ(spannen, r.bereiche);
        });
}

// Questions and answers are parsed into the same four-number form, so one comparison of the whole
// struct decides, and a stray or missing term is noticed too.
TEST(Ableitungen, SinusUndKosinusZehntausendFragen) {
    // Ein Term k·sin(x) + l·cos(x) + e·x + d als vier Zahlen; abgeleitet wird
    // sin zu cos, cos zu -sin, e·x zu e.
    struct Trig {
        // The zeros stand for terms that do not occur, so the parser sets just what it finds.
        long long sin = 0, cos = 0, x = 0, eins = 0;
        bool operator==(const Trig&) const = default;
        // The order is sin, cos, x, constant. For 3·cos(x) + 12 the struct {0, 3, 0, 12} becomes
        // {-3, 0, 0, 0}, that is -3 sin(x).
        Trig Abgeleitet() const { return {-cos, sin, 0, x}; }
    };
    // Whatever is not "sin" goes to cos; the patterns below let no third name through.
    auto setze = [](Trig& t, long long k, const std::string& fkt) {
        (fkt == "sin" ? t.sin : t.cos) = k;
    };
    for (int typ : {ft_ableit3v, ft_ableit3r}) {
        Spannen spannen;
        // Counts the eight shapes of the shown term, separately for either type.
        int formen[8] = {};
        PruefeZehntausend(typ, 700 + typ, {12}, [&](const Json& f) -> std::string {
            const std::string &a1 = f["antwtext1"].Text(), &a2 = f["antwtext2"].Text();
            if (f["ausgabetext"].Text() != a2) return "Ausgabetext";
            std::smatch m, n1, n2;
            Trig gezeigt, antwort;
            long long e = 0;
            if (typ == ft_ableit3v) {
                // The groups are sign, size, function and the optional constant. If the constant
                // is absent, group 4 is unmatched and must not be converted.
                if (f["fragetext2"].Text() != "." ||
                    !Passt(
                        f["fragetext1"].Text(),
                        R"(^Der Ableitungsterm zu (-?)(\d+)·(sin|cos)\(x\)(?: \+ (\d+))? lautet $)",
                        m))
                    return "Fragetext";
                if (!Passt(a1, R"(^(-?\d+)\*(sin|cos)\(x\)$)", n1) ||
                    !Passt(a2, R"(^(-?\d+) (sin|cos)\(x\)$)", n2))
                    return "Schreibweise";
                setze(antwort, std::stoll(n1[1]), n1[2]);
            } else {
                // Without a constant the sentence ends with a blank before the full stop, with one
                // it reads like "+ 1."; both endings are spelled out in the pattern.
                if (!f["fragetext1"].Text().empty() ||
                    !Passt(f["fragetext2"].Text(),
                           R"(^ ergibt abgeleitet (-?)(\d+)·(sin|cos)\(x\)(?: \.| \+ (\d+)\.)$)",
                           m))
                    return "Fragetext";
                // The C is required in the text but not stored, since a constant leaves no trace
                // in the derivative.
                if (!Passt(a1, R"(^(-?\d+)\*(sin|cos)\(x\)(?: \+ (\d+)\*x)? \+ C$)", n1) ||
                    !Passt(a2, R"(^(-?\d+) (sin|cos)\(x\)(?: \+ (\d+)x)? \+ C$)", n2))
                    return "Schreibweise";
                setze(antwort, std::stoll(n1[1]), n1[2]);
                // A shown constant e must come from a term e·x in the answer. If it is missing, x
                // stays 0 and the comparison at the end decides whether that is right.
                if (n1[3].matched) antwort.x = std::stoll(n1[3]);
            }
            // "-3*sin(x)" and "-3 sin(x)" both become "-3sin(x)".
            if (Normal(a1) != Normal(a2)) return "Schreibweisen verschieden";
            long long a = std::stoll(m[2]);
            setze(gezeigt, (m[1] == "-" ? -1 : 1) * a, m[3]);
            // The constant is recorded just when it is shown; a 0 for the other questions would
            // falsify the range 1 to 50.
            if (m[4].matched) {
                e = std::stoll(m[4]);
                gezeigt.eins = e;
                Merke(spannen, "e", e);
            }
            Merke(spannen, "a", a);
            // Builds an index from three yes-or-no features: 4 for a constant, 2 for a minus, 1
            // for cosine. It describes the shown term and need not equal the drawn form: in
            // ableit3r the draw 6 shows -8·cos(x) + 1, which is counted under 7.
            ++formen[(m[4].matched ? 4 : 0) + (m[1] == "-" ? 2 : 0) + (m[3] == "cos" ? 1 : 0)];
            // For ableit3r the answer is derived: -8 sin(x) + 1x is {-8, 0, 1, 0} and becomes {0,
            // -8, 0, 1}, the shown -8·cos(x) + 1.
            bool richtig = typ == ft_ableit3v ? gezeigt.Abgeleitet() == antwort
                                              : antwort.Abgeleitet() == gezeigt;
            return richtig ? "" : "falsch abgeleitet";
        });
        // The parentheses around the map are needed because the preprocessor would otherwise split
        // the macro argument at the commas inside the braces.
        EXPECT_EQ(spannen, (Spannen{{"a", {2, 8}}, {"e", {1, 50}}})) << TypCode(typ);
        // With ten thousand draws, a shape that never turns up points to a form that cannot be
        // reached.
        for (int i = 0; i < 8; ++i) EXPECT_GT(formen[i], 0) << TypCode(typ) << " Form " << i;
    }
}

// Four types share one map of ranges, so their keys start with the type number and the comparison
// comes once at the very end. ableit4v and ableit5v are recomputed from the exponent rule, while
// ableit4r and ableit5r look for the root from which the shown derivative came.
TEST(Ableitungen, WurzelnZehntausendFragen) {
    // Die n-te Wurzel aus x^p ist x^(p/n), abgeleitet (p/n)·x^((p-n)/n).
    Spannen spannen;
    PruefeZehntausend(ft_ableit4v, 700 + ft_ableit4v, {8}, [&](const Json& f) -> std::string {
        // std::stoll throws if the text does not begin with a number, so an empty field would not
        // pass unnoticed as 0.
        long long n = std::stoll(f["fragetext1"].Text());
        long long z1, n1, z2, n2;
        Merke(spannen, "190 n", n);
        // Der Exponent (1-n)/n ist schon gekürzt; so steht er auch da.
        if (!LiesGekuerzt(f["antwtext1"].Text(), z1, n1) ||
            !LiesGekuerzt(f["antwtext2"].Text(), z2, n2))
            return "Bruchtext";
        // For n = 3 the factor is 1/3 and the new exponent (1-3)/3 = -2/3. Neighbouring whole
        // numbers share no divisor, so the fraction cannot be reduced and the parts can be
        // compared directly.
        if (z1 != 1 || n1 != n || z2 != 1 - n || n2 != n) return "falsch abgeleitet";
        // LiesGekuerzt moves the sign, so 2/-3 would have passed the line above. Comparing the
        // text fixes the minus in the numerator.
        if (f["antwtext2"].Text() != std::to_string(1 - n) + "/" + std::to_string(n))
            return "Vorzeichen nicht im Zähler";
        if (f["ausgabetext"].Text() != f["antwtext1"].Text() + ", " + f["antwtext2"].Text())
            return "Ausgabetext";
        return "";
    });
    PruefeZehntausend(ft_ableit4r, 700 + ft_ableit4r, {8}, [&](const Json& f) -> std::string {
        // Gezeigt ist 1/n · n-te Wurzel aus x^(1-n); die gefragte Wurzel hat
        // Index n.
        long long n = std::stoll(f["fragetext1"].Text());
        long long k = std::stoll(f["antwtext1"].Text());
        Merke(spannen, "191 n", k);
        // The exponent under the shown root is 1 - n: for n = 9 the second field holds -8.
        if (k != n || std::stoll(f["fragetext2"].Text()) != 1 - k) return "falsch";
        if (f["ausgabetext"].Text() != f["antwtext1"].Text() || !f["antwtext2"].Text().empty())
            return "Ausgabetext";
        return "";
    });
    PruefeZehntausend(ft_ableit5v, 700 + ft_ableit5v, {8}, [&](const Json& f) -> std::string {
        long long p = std::stoll(f["fragetext1"].Text()), q = std::stoll(f["fragetext2"].Text());
        Merke(spannen, "192 p", p);
        Merke(spannen, "192 q", q);
        // Equal numbers would make the root plain x with exponent 0 after deriving; such a draw is
        // repeated.
        if (p == q) return "q = p";
        // Filled by LiesGekuerzt. With p = 3 and q = 6 the answer 1/2 gives 1·6 = 3·2, and 1/-2,
        // read as -1 and 2, gives -1·6 = (3-6)·2. Multiplying crosswise avoids reducing p/q here,
        // and the place of the minus stays open, unlike in ableit4v.
        long long z1, n1, z2, n2;
        if (!LiesGekuerzt(f["antwtext1"].Text(), z1, n1) ||
            !LiesGekuerzt(f["antwtext2"].Text(), z2, n2))
            return "Bruchtext";
        // Kreuzweise verglichen: z/n = p/q und (p-q)/q.
        if (z1 * q != p * n1 || z2 * q != (p - q) * n2) return "falsch abgeleitet";
        if (f["ausgabetext"].Text() != f["antwtext1"].Text() + ", " + f["antwtext2"].Text())
            return "Ausgabetext";
        return "";
    });
    PruefeZehntausend(ft_ableit5r, 700 + ft_ableit5r, {8}, [&](const Json& f) -> std::string {
        // Gezeigt m/n · n-te Wurzel aus x^(m-n): die gesuchte Wurzel ist die n-te
        // aus x^m.
        long long n = std::stoll(f["fragetext1"].Text()), m = std::stoll(f["fragetext2"].Text());
        long long wn = std::stoll(f["antwtext1"].Text()), wm = std::stoll(f["antwtext2"].Text());
        Merke(spannen, "193 n", wn);
        Merke(spannen, "193 m", wm);
        // For m = n the exponent m - n would be 0 and no root would be left to ask for.
        if (wn == wm) return "m = n";
        // For the fourth root of x^7 the fields hold 4, 7 and the difference 3.
        if (wn != n || wm != m || std::stoll(f["fragetext3"].Text()) != wm - wn) return "falsch";
        if (f["ausgabetext"].Text() != f["antwtext1"].Text() + ", " + f["antwtext2"].Text())
            return "Ausgabetext";
        return "";
    });
    Spannen erwartet;
    // The numbers come from eight draws starting at 2, so the range is 2 to 9 for all six names.
    for (const char* name : {"190 n", "191 n", "192 p", "192 q", "193 n", "193 m"})
        erwartet[name] = {2, 9};
    // Comparing the whole map also fails if one of the names was never recorded.
    EXPECT_EQ(spannen, erwartet);
}

// Here the result is a number: the polynomial and the point are read from the question, the
// derivative is formed with Abgeleitet and evaluated in integers, so no rounding can blur the
// comparison.
TEST(Ableitungen, WerteDerAbleitungZehntausendFragen) {
    struct Regel {
        int typ;
        const char* muster;
        // Exponents as keys as before, plus "p" for the point, whose range includes its sign.
        Spannen bereiche;
    } regeln[] = {
        {ft_ableit6,
         R"(^Der Wert der Ableitung von (\d+x² [+-] \d+x \+ \d+) an der Stelle (-?\d+) beträgt: $)",
         {{"2", {2, 8}}, {"1", {2, 9}}, {"0", {2, 10}}, {"p", {-2, 4}}}},
        {ft_ableit7,
         R"(^Der Wert der Ableitung von (\d+x³ [+-] \d+x² \+ \d+x \+ \d+) an der Stelle (-?\d+) beträgt: $)",
         {{"3", {2, 8}}, {"2", {2, 9}}, {"1", {2, 10}}, {"0", {2, 10}}, {"p", {-2, 2}}}},
    };
    FuerJedeZeile(
        regeln, [](const auto& r) { return TypCode(r.typ); },
        [&](const auto& r) {
            Spannen spannen;
            PruefeZehntausend(r.typ, 700 + r.typ, {12}, [&](const Json& f) -> std::string {
                std::smatch m;
                if (!Passt(f["fragetext1"].Text(), r.muster, m) || f["fragetext2"].Text() != ".")
                    return "Fragetext";
                Polynom poly;
                // Group 1 is the polynomial in display form, so it is normalised before parsing.
                if (!LiesPolynom(Normal(m[1]), poly)) return "unlesbar";
                long long p = std::stoll(m[2]);
                for (auto [e, k] : poly) Merke(spannen, std::to_string(e), std::abs(k));
                // Recorded without taking the absolute value, unlike the coefficients, because the
                // point may be negative.
                Merke(spannen, "p", p);
                long long wert = 0, potenz = 1;
                // Sums k·p^e over the derivative. For 2x² - 9x + 10 at -2 the terms are -9 and
                // 4·(-2), together -17.
                for (auto [e, k] : Abgeleitet(poly)) {
                    // The power starts again at 1 for each term. For e = 0 the inner loop does not
                    // run, so the constant counts in full even at p = 0, as in the example with
                    // result 6.
                    potenz = 1;
                    for (int i = 0; i < e; ++i) potenz *= p;
                    wert += k * potenz;
                }
                // A comparison of texts, so an added blank or a leading plus would also be an
                // error.
                if (f["antwtext1"].Text() != std::to_string(wert)) return "falscher Wert";
                if (f["ausgabetext"].Text() != f["antwtext1"].Text()) return "Ausgabetext";
                return "";
            });
            // Both ends of every range must have been reached, including the points -2 and 4 for
            // ableit6 and -2 and 2 for ableit7.
            EXPECT_EQ(spannen, r.bereiche);
        });
}
