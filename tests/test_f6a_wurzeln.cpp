// Wurzelrechnung, Typen 106 bis 126: abgespielte Ziehungen und 10.000 Fragen je
// Typ, deren Antworten aus den Zahlen der Fragetexte nachgerechnet werden.
#include <gtest/gtest.h>
#include <regex>

#include "fragen/erzeugen.h"
#include "fragen/katalog.h"
#include "fragen/zahltext.h"
#include "fragen_testhilfe.h"
#include "werkzeug_lauf.h"

// Root questions are replayed from fixed draws and then checked in bulk, 10,000 per type, by
// recomputing the answers from the question texts. PruefeWurzel selects the rule by type: single
// roots and squares in a switch, then the families for squared fractions, large round numbers and
// sums of like roots. Decimals are held as digits plus number of places and roots are searched as
// whole numbers, so comparisons are exact. Zahl throws on malformed text, which the bulk loop
// counts as a wrong question. The replay tests fix the decimal separator first, since question
// texts depend on it.
TEST(F6aWurzeln, AbgespielteBeispiele) {
    TrennerWiederherstellen t;
    SetzeDezimaltrenner(',');
    // The pairs are range and drawn value. The expected texts show the mapping: {20, 0} gives 6
    // for wurzel1v (value + 6), {3, 0..2} picks the radicand 2, 3 or 5, and a final {2, w} decides
    // between two forms or two orders. Rejected values simply add further pairs to the list.
    SpieleAb({
        // Einzelne Wurzeln und Quadrate, je an den Bereichsenden.
        Einfach("wurzel1v: 36 -> 6", ft_wurzel1v, {{20, 0}}, "36", "6"),
        Einfach("wurzel1v: 625 -> 25", ft_wurzel1v, {{20, 19}}, "625", "25"),
        Einfach("wurzel1r: 20² =  -> 400", ft_wurzel1r, {{15, 14}}, "20² = ", "400"),
        Einfach("wurzel2v: 125 -> 5", ft_wurzel2v, {{5, 4}}, "125", "5"),
        Einfach("wurzel2r: 2³ =  -> 8", ft_wurzel2r, {{5, 1}}, "2³ = ", "8"),
        // m = 2, n = 2 wird neu gezogen (kein Radikand 8), dann n = 4: 32.
        {.name = "wurzel3v: 32 -> 4; 2",
         .typ = ft_wurzel3v,
         .ziehungen = {{3, 0}, {10, 0}, {10, 2}},
         .text1 = "32",
         .text2 = "",
         .text3 = "",
         .text4 = "",
         .antwort1 = "4",
         .antwort2 = "2",
         .ausgabe = "4; 2"},
        {.name = "wurzel3v: 605 -> 11; 5",
         .typ = ft_wurzel3v,
         .ziehungen = {{3, 2}, {10, 9}},
         .text1 = "605",
         .text2 = "",
         .text3 = "",
         .text4 = "",
         .antwort1 = "11",
         .antwort2 = "5",
         .ausgabe = "11; 5"},
        {.name = "wurzel3r: 7 3 -> 147",
         .typ = ft_wurzel3r,
         .ziehungen = {{3, 1}, {10, 1}, {10, 5}},
         .text1 = "7",
         .text2 = "3",
         .text3 = "",
         .text4 = "",
         .antwort1 = "147",
         .antwort2 = "",
         .ausgabe = "147"},
        // n = 12, Münze 1: Antwort mit Punkt, Lösungstext mit Komma.
        {.name = "wurzel4v: 0,0144 -> 0,1200",
         .typ = ft_wurzel4v,
         .ziehungen = {{20, 10}, {2, 1}},
         .text1 = "0,0144",
         .text2 = "",
         .text3 = "",
         .text4 = "",
         .antwort1 = "0.1200",
         .antwort2 = "",
         .ausgabe = "0,1200"},
        // n = 10 und n = 20 werden neu gezogen.
        {.name = "wurzel4v: 4,41 -> 2,10",
         .typ = ft_wurzel4v,
         .ziehungen = {{20, 8}, {20, 18}, {20, 19}, {2, 0}},
         .text1 = "4,41",
         .text2 = "",
         .text3 = "",
         .text4 = "",
         .antwort1 = "2.10",
         .antwort2 = "",
         .ausgabe = "2,10"},
        {.name = "wurzel4r: 0,7² =  -> 0,49",
         .typ = ft_wurzel4r,
         .ziehungen = {{20, 5}, {2, 0}},
         .text1 = "0,7² = ",
         .text2 = "",
         .text3 = "",
         .text4 = "",
         .antwort1 = "0.49",
         .antwort2 = "",
         .ausgabe = "0,49"},
        {.name = "wurzel4r: 0,03² =  -> 0,0009",
         .typ = ft_wurzel4r,
         .ziehungen = {{20, 1}, {2, 1}},
         .text1 = "0,03² = ",
         .text2 = "",
         .text3 = "",
         .text4 = "",
         .antwort1 = "0.0009",
         .antwort2 = "",
         .ausgabe = "0,0009"},
        // Brüche: b = a wird neu gezogen; der Bruch bleibt ungekürzt.
        {.name = "wurzel5v: 36 625 -> 6/25",
         .typ = ft_wurzel5v,
         .ziehungen = {{20, 0}, {20, 0}, {20, 19}},
         .text1 = "36",
         .text2 = "625",
         .text3 = "",
         .text4 = "",
         .antwort1 = "6",
         .antwort2 = "25",
         .ausgabe = "6/25"},
        {.name = "wurzel5v2: 144 49 -> 144/7",
         .typ = ft_wurzel5v2,
         .ziehungen = {{10, 9}, {20, 1}},
         .text1 = "144",
         .text2 = "49",
         .text3 = "",
         .text4 = "",
         .antwort1 = "144",
         .antwort2 = "7",
         .ausgabe = "144/7"},
        {.name = "wurzel5v3: 625 9 -> 25/9",
         .typ = ft_wurzel5v3,
         .ziehungen = {{20, 19}, {10, 0}},
         .text1 = "625",
         .text2 = "9",
         .text3 = "",
         .text4 = "",
         .antwort1 = "25",
         .antwort2 = "9",
         .ausgabe = "25/9"},
        {.name = "wurzel5r: 6² 20² -> 36/400",
         .typ = ft_wurzel5r,
         .ziehungen = {{15, 0}, {15, 14}},
         .text1 = "6²",
         .text2 = "20²",
         .text3 = "",
         .text4 = "",
         .antwort1 = "36",
         .antwort2 = "400",
         .ausgabe = "36/400"},
        {.name = "wurzel5r2: 7² 8 -> 49/8",
         .typ = ft_wurzel5r2,
         .ziehungen = {{15, 1}, {15, 2}},
         .text1 = "7²",
         .text2 = "8",
         .text3 = "",
         .text4 = "",
         .antwort1 = "49",
         .antwort2 = "8",
         .ausgabe = "49/8"},
        {.name = "wurzel5r3: 7 8² -> 7/64",
         .typ = ft_wurzel5r3,
         .ziehungen = {{15, 1}, {15, 2}},
         .text1 = "7",
         .text2 = "8²",
         .text3 = "",
         .text4 = "",
         .antwort1 = "7",
         .antwort2 = "64",
         .ausgabe = "7/64"},
        {.name = "wurzel5r4: 12 6 -> 144/36",
         .typ = ft_wurzel5r4,
         .ziehungen = {{15, 6}, {15, 0}},
         .text1 = "12",
         .text2 = "6",
         .text3 = "",
         .text4 = "",
         .antwort1 = "144",
         .antwort2 = "36",
         .ausgabe = "144/36"},
        // Große runde Zahlen: n = 10 wird neu gezogen.
        Einfach("wurzel6v: 40000 -> 200", ft_wurzel6v, {{15, 8}, {15, 0}, {2, 1}}, "40000", "200"),
        Einfach("wurzel6v: 25600 -> 160", ft_wurzel6v, {{15, 14}, {2, 0}}, "25600", "160"),
        Einfach("wurzel6r: 1600² =  -> 2560000", ft_wurzel6r, {{15, 14}, {2, 1}},
                "1600² = ", "2560000"),
        // Gleichartige Wurzeln: k = 4 und k = 9 werden neu gezogen.
        {.name = "wurzel7s: 2 27 6 3 -> 12 · _/3'",
         .typ = ft_wurzel7s,
         .ziehungen = {{9, 2}, {9, 7}, {9, 1}, {11, 4}, {5, 1}, {11, 0}, {2, 1}},
         .text1 = "2",
         .text2 = "27",
         .text3 = "6",
         .text4 = "3",
         .antwort1 = "12",
         .antwort2 = "3",
         .ausgabe = "12 · _/3'"},
        {.name = "wurzel7s: 6 3 2 27 -> 12 · _/3'",
         .typ = ft_wurzel7s,
         .ziehungen = {{9, 1}, {11, 4}, {5, 1}, {11, 0}, {2, 0}},
         .text1 = "6",
         .text2 = "3",
         .text3 = "2",
         .text4 = "27",
         .antwort1 = "12",
         .antwort2 = "3",
         .ausgabe = "12 · _/3'"},
        {.name = "wurzel7s2: 7 8 5 8 -> 12 · _/8'",
         .typ = ft_wurzel7s2,
         .ziehungen = {{9, 6}, {11, 3}, {11, 5}, {2, 1}},
         .text1 = "7",
         .text2 = "8",
         .text3 = "5",
         .text4 = "8",
         .antwort1 = "12",
         .antwort2 = "8",
         .ausgabe = "12 · _/8'"},
        // p = 2, q = 3, m = 6, Münze 1: der Beiwert ist 0.
        {.name = "wurzel7d: 2 18 6 2 -> 0 · _/2'",
         .typ = ft_wurzel7d,
         .ziehungen = {{9, 0}, {11, 4}, {5, 1}, {11, 0}, {2, 1}},
         .text1 = "2",
         .text2 = "18",
         .text3 = "6",
         .text4 = "2",
         .antwort1 = "0",
         .antwort2 = "2",
         .ausgabe = "0 · _/2'"},
        {.name = "wurzel7d: 2 5 3 20 -> -4 · _/5'",
         .typ = ft_wurzel7d,
         .ziehungen = {{9, 3}, {11, 0}, {5, 0}, {11, 1}, {2, 0}},
         .text1 = "2",
         .text2 = "5",
         .text3 = "3",
         .text4 = "20",
         .antwort1 = "-4",
         .antwort2 = "5",
         .ausgabe = "-4 · _/5'"},
        {.name = "wurzel7d2: 3 7 12 7 -> -9 · _/7'",
         .typ = ft_wurzel7d2,
         .ziehungen = {{9, 5}, {11, 10}, {11, 1}, {2, 1}},
         .text1 = "3",
         .text2 = "7",
         .text3 = "12",
         .text4 = "7",
         .antwort1 = "-9",
         .antwort2 = "7",
         .ausgabe = "-9 · _/7'"},
        {.name = "wurzel7d2: 12 7 3 7 -> 9 · _/7'",
         .typ = ft_wurzel7d2,
         .ziehungen = {{9, 5}, {11, 10}, {11, 1}, {2, 0}},
         .text1 = "12",
         .text2 = "7",
         .text3 = "3",
         .text4 = "7",
         .antwort1 = "9",
         .antwort2 = "7",
         .ausgabe = "9 · _/7'"},
    });
}

// Auf einem System mit Dezimalpunkt trägt der Fragetext den Punkt; der
// Lösungstext bekommt trotzdem das Komma.
TEST(F6aWurzeln, DezimalpunktSystem) {
    TrennerWiederherstellen t;
    SetzeDezimaltrenner('.');
    // Draw 10 stands for n = 12 and coin 1 for hundredths, so the question is 0.12² = 0.0144.
    TFrage f = Erzeuge(ft_wurzel4v, {{20, 10}, {2, 1}});
    EXPECT_EQ(f.fragetext1, "0.0144");
    EXPECT_EQ(f.antwtext1, "0.1200");
    EXPECT_EQ(f.ausgabetext, "0,1200");
    // Draw 5 stands for n = 7 and coin 0 for tenths, so the base shown is 0.7.
    f = Erzeuge(ft_wurzel4r, {{20, 5}, {2, 0}});
    EXPECT_EQ(f.fragetext1, "0.7² = ");
    EXPECT_EQ(f.ausgabetext, "0,49");
}

namespace {

// The unnamed namespace keeps this helper local to its translation unit, so the power tests can
// have one of the same name. The regex groups passed in below convert to std::string by
// themselves. Text that is not entirely a whole number throws instead of being read in part.
long long Zahl(const std::string& s) {
    static const std::regex ganz(R"(-?\d+)");
    if (!std::regex_match(s, ganz)) throw std::runtime_error("keine ganze Zahl: \"" + s + "\"");
    return std::stoll(s);
}

// Ein Dezimaltext als ganze Zahl mit Stellenzahl: "0,0144" -> (144, 4).
struct Dezimal {
    // All digits without the separator; the value is ziffern / 10^stellen.
    long long ziffern = 0;
    // Trailing zeros count too: "0.1200" is (1200, 4), not (12, 2).
    int stellen = 0;
};
// The caller names the separator it expects. If the text has another one, it stays in place and
// Zahl throws, so a mix-up of point and comma is noticed.
Dezimal LiesDezimal(const std::string& s, char trenner) {
    std::size_t p = s.find(trenner);
    Dezimal d;
    d.stellen = p == std::string::npos ? 0 : static_cast<int>(s.size() - p - 1);
    std::string ohne = p == std::string::npos ? s : s.substr(0, p) + s.substr(p + 1);
    d.ziffern = Zahl(ohne);
    return d;
}
// The largest power needed here is 10^8, from squaring a number with four places.
long long Zehn(int n) {
    long long z = 1;
    while (n-- > 0) z *= 10;
    return z;
}
// Ist w das Quadrat von b, ganz genau?
bool IstQuadrat(Dezimal w, Dezimal b) {
    // Both denominators are multiplied across, so nothing is divided. For 0.0144 and 0.1200 this
    // compares 1200² · 10^4 with 144 · 10^8; both are 14,400,000,000. Different numbers of places
    // therefore do not disturb the comparison.
    return b.ziffern * b.ziffern * Zehn(w.stellen) == w.ziffern * Zehn(2 * b.stellen);
}
bool In(long long x, long long a, long long b) {
    return a <= x && x <= b;
}
// Counts upwards, which is enough for the small radicands here. 0 gives 0 and a negative x gives
// -1, because the loop never starts.
long long Wurzel(long long x) { // ganzzahlige Wurzel, -1 wenn sie nicht aufgeht
    for (long long r = 0; r * r <= x; ++r)
        if (r * r == x) return r;
    return -1;
}

// Prüft eine Frage des Typs t und rechnet ihre Antworten aus den Texten nach.
bool PruefeWurzel(int t, const Json& f) {
    const std::string t1 = f["fragetext1"].Text(), t2 = f["fragetext2"].Text();
    const std::string t3 = f["fragetext3"].Text(), t4 = f["fragetext4"].Text();
    const std::string a1 = f["antwtext1"].Text(), a2 = f["antwtext2"].Text();
    const std::string aus = f["ausgabetext"].Text();
    // Static, so that the patterns are built once and not for each of the many thousand questions.
    // The raised digits may take several bytes, but no quantifier follows them, so matching by
    // char works.
    static const std::regex hoch2(R"((\d+)² = )"), hoch3(R"((\d+)³ = )"), quadrat(R"((\d+)²)");
    // The question patterns overlap: "0,04" fits both dez4v and dez2v. Only the fixed number of
    // places in the answer, four or two, tells hundredths from tenths.
    static const std::regex dez4v(R"(0,0\d{1,3})"), dez2v(R"(\d,\d{1,2})"), fest4(R"(0\.\d{4})"),
        fest2(R"(\d\.\d{2})"), basis(R"((0,\d{1,2})² = )"), basis10(R"((\d,\d)² = )");
    // The groups point into the matched text, which is why that text must be a named string that
    // outlives them.
    std::smatch m;
    // Takes a copy because PunktZuKomma changes its argument and the answer itself must keep the
    // point.
    auto komma = [](std::string s) {
        PunktZuKomma(s);
        return s;
    };
    switch (t) {
    case ft_wurzel1v:
        // The answer is squared instead of taking the root of the question, so a question that is
        // no square fails by itself.
        return In(Zahl(a1), 6, 25) && Zahl(a1) * Zahl(a1) == Zahl(t1) && aus == a1;
    case ft_wurzel1r:
        // The group may be read only after a successful match, so the match has to stay first in
        // the chain.
        return std::regex_match(t1, m, hoch2) && In(Zahl(m[1]), 6, 20) &&
               Zahl(a1) == Zahl(m[1]) * Zahl(m[1]) && aus == a1;
    case ft_wurzel2v:
        // The cubes run from 1 to 125.
        return In(Zahl(a1), 1, 5) && Zahl(a1) * Zahl(a1) * Zahl(a1) == Zahl(t1) && aus == a1;
    case ft_wurzel2r: {
        if (!std::regex_match(t1, m, hoch3)) return false;
        long long n = Zahl(m[1]);
        return In(n, 1, 5) && Zahl(a1) == n * n * n && aus == a1;
    }
    case ft_wurzel3v: {
        long long n = Zahl(a1), r = Zahl(a2);
        // With r prime and n different from r, pure cubes such as 2² · 2 = 8 do not occur. 605 is
        // accepted as 11² · 5 with the answers 11 and 5.
        return In(n, 2, 11) && (r == 2 || r == 3 || r == 5) && n != r && n * n * r == Zahl(t1) &&
               aus == a1 + "; " + a2;
    }
    case ft_wurzel3r: {
        long long n = Zahl(t1), r = Zahl(t2);
        // The way back: factor 7 and radicand 3 give 49 · 3 = 147 as a single answer.
        return In(n, 2, 11) && (r == 2 || r == 3 || r == 5) && n != r && Zahl(a1) == n * n * r &&
               a2.empty() && aus == a1;
    }
    case ft_wurzel4v: {
        // Fragetext kürzest mit Komma, Antwort fest mit Punkt; Wurzel genau.
        bool hundertstel = std::regex_match(t1, dez4v) && std::regex_match(a1, fest4);
        bool zehntel = std::regex_match(t1, dez2v) && std::regex_match(a1, fest2);
        // A final zero would mean that the question is not written in its shortest form.
        if (!(hundertstel || zehntel) || t1.back() == '0') return false;
        Dezimal b = LiesDezimal(a1, '.');
        // The answer has padding zeros at the end, and this divisor removes them: "0.1200" gives
        // 1200 / 100 = 12, "2.10" gives 210 / 10 = 21.
        const long long teil = hundertstel ? 100 : 10; // n/100 mit 4, n/10 mit 2 Stellen
        long long n = b.ziffern / teil;
        // The division above drops a remainder, so an answer like "0.1205" would pass as n = 12
        // without this check.
        if (b.ziffern % teil != 0) return false;
        // 10 and 20 are drawn again by the generator, as they would give the shorter bases 0,1 and
        // 0,2 or whole numbers.
        return In(n, 2, 21) && n != 10 && n != 20 && IstQuadrat(LiesDezimal(t1, ','), b) &&
               aus == komma(a1);
    }
    case ft_wurzel4r: {
        bool hundertstel = std::regex_match(t1, m, basis) && std::regex_match(a1, fest4);
        // The second match must not run once hundredths are settled, since it would overwrite the
        // groups in m. "0,7² = " fits both patterns, and the two places of "0.49" decide for
        // tenths.
        bool zehntel =
            !hundertstel && std::regex_match(t1, m, basis10) && std::regex_match(a1, fest2);
        if (!(hundertstel || zehntel)) return false;
        std::string b = m[1];
        // The base is shown in its shortest form too, so "0,10" is refused.
        if (b.back() == '0') return false;
        Dezimal bd = LiesDezimal(b, ',');
        // Brings the base to hundredths: "0,03" gives 3, while "0,2" would give 20 and is then
        // refused. In the tenths form the single place already makes the digits equal n, so "2,1"
        // is 21.
        long long n = hundertstel ? bd.ziffern * Zehn(2 - bd.stellen) : bd.ziffern;
        return In(n, 2, 21) && n != 10 && n != 20 && IstQuadrat(LiesDezimal(a1, '.'), bd) &&
               aus == komma(a1);
    }
    case ft_wurzel5v:
    case ft_wurzel5v2:
    case ft_wurzel5v3: {
        long long z = Zahl(t1), n = Zahl(t2), az = Zahl(a1), an = Zahl(a2);
        long long a = Wurzel(z), b = Wurzel(n);
        // Wurzel returns -1 if a radicand is no square. Equal roots are refused, as the generator
        // draws again when b = a.
        if (a < 0 || b < 0 || a == b) return false;
        // √(z/n) mit z = a², n = b²; bei 5v2 steht (a²)² im Zähler, bei 5v3 (b²)² im Nenner.
        long long wz = t == ft_wurzel5v2 ? z : a, wn = t == ft_wurzel5v3 ? n : b;
        // The side that keeps its number has the smaller root range, 3 to 12, so the number shown
        // there ends at 144.
        bool bereiche = t == ft_wurzel5v    ? In(a, 6, 25) && In(b, 6, 25)
                        : t == ft_wurzel5v2 ? In(a, 3, 12) && In(b, 6, 25)
                                            : In(a, 6, 25) && In(b, 3, 12);
        // Numerator and denominator are compared separately, not as a ratio, so a reduced fraction
        // counts as wrong.
        return bereiche && az == wz && an == wn && aus == a1 + "/" + a2;
    }
    // The other types are handled in families below the switch.
    default:
        break;
    }
    // Needs the four types to be numbered without a gap.
    if (t >= ft_wurzel5r && t <= ft_wurzel5r4) {
        // Zähler und Nenner: "{x}²" heißt quadrieren, eine bloße Zahl bleibt, außer bei (a/b)².
        auto teil = [&](const std::string& s, long long& basisWert, long long& wert) {
            std::smatch q;
            // Stores the number shown and its expected value side by side: "7²" gives 7 and 49, a
            // bare "8" gives 8 and 8.
            if (std::regex_match(s, q, quadrat)) {
                basisWert = Zahl(q[1]);
                wert = basisWert * basisWert;
            } else {
                basisWert = Zahl(s);
                // In wurzel5r4 the texts carry no raised 2 although the whole fraction is squared,
                // so "12" and "6" lead to 144 and 36.
                wert = t == ft_wurzel5r4 ? basisWert * basisWert : basisWert;
            }
        };
        long long a, b, wa, wb;
        teil(t1, a, wa);
        teil(t2, b, wb);
        // Ties the raised 2 to the type: both sides for wurzel5r, the first for wurzel5r2, the
        // second for wurzel5r3, none for wurzel5r4. Without this a misplaced sign would go
        // unnoticed, as teil follows whatever the text says.
        bool form =
            (t1.find("²") != std::string::npos) == (t == ft_wurzel5r || t == ft_wurzel5r2) &&
            (t2.find("²") != std::string::npos) == (t == ft_wurzel5r || t == ft_wurzel5r3);
        return form && In(a, 6, 20) && In(b, 6, 20) && a != b && Zahl(a1) == wa && Zahl(a2) == wb &&
               aus == a1 + "/" + a2;
    }
    if (t == ft_wurzel6v || t == ft_wurzel6r) {
        long long w, q;
        // After this branch w is the number and q its square, whichever of the two was asked for.
        if (t == ft_wurzel6v) {
            w = Zahl(a1), q = Zahl(t1);
        } else {
            if (!std::regex_match(t1, m, hoch2)) return false;
            w = Zahl(m[1]), q = Zahl(a1);
        }
        // Undoes the factor 10 or 100: 160 gives 16, 200 gives 2. An excluded n = 10 cannot slip
        // through, since 100 becomes 1, below the range, and 1000 becomes 10.
        long long n = w % 100 == 0 ? w / 100 : w / 10;
        return w * w == q && w % 10 == 0 && In(n, 2, 16) && n != 10 && aus == a1;
    }
    // 123..126: T1·√T2 ± T3·√T4 = a1·√a2, genau nachgerechnet.
    const bool mitQ = t == ft_wurzel7s || t == ft_wurzel7d;
    // The types with s add the two terms, those with d subtract them.
    const bool summe = t == ft_wurzel7s || t == ft_wurzel7s2;
    long long k = Zahl(a2), c = Zahl(a1);
    // 4 and 9 are refused because their roots are whole numbers. 8 is allowed and stays as it is,
    // so 7 · √8 + 5 · √8 is expected as 12 · √8.
    if (!In(k, 2, 10) || Wurzel(k) >= 0) return false;
    long long c1 = Zahl(t1), c3 = Zahl(t3), r2 = Zahl(t2), r4 = Zahl(t4);
    // Must come before the divisions, which would otherwise cut off a remainder and could find a
    // root that does not exist.
    if (r2 % k != 0 || r4 % k != 0) return false;
    // The factor that can be taken out of each root: with k = 3, the radicand 27 gives 3 and the
    // radicand 3 gives 1.
    long long q2 = Wurzel(r2 / k), q4 = Wurzel(r4 / k);
    // Catches -1 for a quotient that is no square and 0 for a radicand of 0.
    if (q2 < 1 || q4 < 1) return false;
    // Genau einer der beiden Radikanden ist k·q² (q in 2..6), der andere k.
    bool radikanden = mitQ ? (q2 == 1) != (q4 == 1) && In(q2 * q4, 2, 6) : q2 == 1 && q4 == 1;
    // 2 · √27 + 6 · √3 gives 2 · 3 + 6 · 1 = 12, and 2 · √18 - 6 · √2 gives 0. The order of the
    // terms matters for differences: 2 · √5 - 3 · √20 gives -4.
    long long ergebnis = summe ? c1 * q2 + c3 * q4 : c1 * q2 - c3 * q4;
    // The coefficient has no range of its own, because zero and negative results are valid and are
    // written out, as in "0 · _/2'".
    return radikanden && In(c1, 2, 12) && In(c3, 2, 12) && c == ergebnis &&
           aus == a1 + " · _/" + a2 + "'";
}

} // namespace

TEST(F6aWurzeln, ZehntausendFragenJeTyp) {
    FuerJedenTyp(Typen(ft_wurzel1v, ft_wurzel7d2), [&](int t) {
        auto fragen = ZehntausendFragen(t, 600 + t);
        ASSERT_EQ(fragen.size(), 10000u);
        // Taken from the catalogue entry: types without two input fields must leave the second
        // answer empty, while PruefeWurzel checks it for the others.
        const bool zweiFelder = TypDaten(t).einganzahl == 2;
        int fehler = 0;
        for (const auto& f : fragen) {
            bool gut = f["typnummer"].Ganz() == t && Typzeilenfehler(f).empty() &&
                       !f["nachlernen"].Wahr() && (zweiFelder || f["antwtext2"].Text().empty());
            // The && skips the recomputation once the type or the general fields are wrong; an
            // exception from Zahl costs only the current question.
            try {
                gut = gut && PruefeWurzel(t, f);
            } catch (const std::exception&) {
                gut = false;
            }
            if (!gut && ++fehler <= 3)
                ADD_FAILURE() << "falsch: " << f["fragetext1"].Text() << " | "
                              << f["fragetext2"].Text() << " | " << f["fragetext3"].Text() << " | "
                              << f["fragetext4"].Text() << " -> " << f["antwtext1"].Text() << " ; "
                              << f["antwtext2"].Text() << " (" << f["ausgabetext"].Text() << ")";
        }
        // The count also includes wrong questions beyond the three printed, so it shows the real
        // extent.
        EXPECT_EQ(fehler, 0);
    });
}
