// Bestimmte Integrale, Typen 196 bis 200: abgespielte Ziehungen und je Typ 10.000
// Fragen, deren Wert aus Grenzen und Faktor im Fragetext nachgerechnet wird.
#include <gtest/gtest.h>
#include <map>

#include "fragen/erzeugen.h"
#include "fragen/katalog.h"
#include "fragen_testhilfe.h"
#include "werkzeug_lauf.h"

namespace {

// Integer arithmetic keeps the result exact, and the sign of a negative base is kept: Hoch(-2, 3)
// is -8, Hoch(-3, 2) is 9. With m = 0 the result is 1.
long long Hoch(long long x, int m) {
    long long p = 1;
    for (int i = 0; i < m; ++i) p *= x;
    return p;
}

// Das Integral von u bis o über c·x^m; nur gültig, wenn (m+1) den Faktor c teilt.
bool Integral(long long c, int m, long long u, long long o, long long& wert) {
    // On false, wert stays untouched, so callers must test the result before reading it. Because
    // the division leaves no remainder, dividing first is exact: c = 8, m = 3 from -2 to 1 gives
    // 2·(1 - 16) = -30.
    if (c % (m + 1) != 0) return false;
    wert = c / (m + 1) * (Hoch(o, m + 1) - Hoch(u, m + 1));
    return true;
}

// Reads a number held as text, unlike the member of the same name used for editleer below. Empty
// text makes stoll throw, so fields that may be empty are tested beforehand.
long long Ganz(const Json& j) {
    return std::stoll(j.Text());
}

} // namespace

// The draws give u, o and k in this order, each shifted by its smallest value; k starts at 1. The
// text shows the factor k·(m+1), not k itself. Where a limit is asked for, a last draw from two
// values picks it: 1 leaves out the lower, 0 the upper. In "integr1r -> 1" this gives u = 1, o =
// 3, k = 2, so the factor is 4 and the value (9 - 1)·2 = 16. Questions for the value carry 3
// points, those for a limit 4.
TEST(Integrale, AbgespielteBeispiele) {
    SpieleAb({
        // u = -3, o = 5, k = 4: (25 - 9)·4.
        {.name = "integr1v -> 64",
         .typ = ft_integr1v,
         .ziehungen = {{8, 0}, {9, 8}, {4, 3}},
         .text1 = "-3",
         .text2 = "5",
         .text3 = "8",
         .text4 = "",
         .antwort1 = "64",
         .antwort2 = "",
         .ausgabe = "64",
         .punkte = 3},
        // o = -1 und o = u = 2 werden neu gezogen.
        {.name = "integr1v -> 5",
         .typ = ft_integr1v,
         .ziehungen = {{8, 5}, {9, 2}, {9, 5}, {9, 6}, {4, 0}},
         .text1 = "2",
         .text2 = "3",
         .text3 = "2",
         .text4 = "",
         .antwort1 = "5",
         .antwort2 = "",
         .ausgabe = "5",
         .punkte = 3},
        // Untere Grenze gefragt: fragetext1 bleibt leer, o steht in fragetext3.
        {.name = "integr1r -> 1",
         .typ = ft_integr1r,
         .ziehungen = {{5, 1}, {6, 3}, {4, 1}, {2, 1}},
         .text1 = "",
         .text2 = "16",
         .text3 = "3",
         .text4 = "4",
         .antwort1 = "1",
         .antwort2 = "",
         .ausgabe = "1",
         .punkte = 4},
        {.name = "integr1r -> 5",
         .typ = ft_integr1r,
         .ziehungen = {{5, 0}, {6, 5}, {4, 0}, {2, 0}},
         .text1 = "0",
         .text2 = "25",
         .text3 = "",
         .text4 = "2",
         .antwort1 = "5",
         .antwort2 = "",
         .ausgabe = "5",
         .punkte = 4},
        {.name = "integr2v -> 216",
         .typ = ft_integr2v,
         .ziehungen = {{6, 0}, {7, 6}, {3, 2}},
         .text1 = "-2",
         .text2 = "4",
         .text3 = "9",
         .text4 = "",
         .antwort1 = "216",
         .antwort2 = "",
         .ausgabe = "216",
         .punkte = 3},
        {.name = "integr2r -> -1",
         .typ = ft_integr2r,
         .ziehungen = {{6, 1}, {7, 4}, {3, 0}, {2, 1}},
         .text1 = "",
         .text2 = "9",
         .text3 = "2",
         .text4 = "3",
         .antwort1 = "-1",
         .antwort2 = "",
         .ausgabe = "-1",
         .punkte = 4},
        {.name = "integr3v -> -30",
         .typ = ft_integr3v,
         .ziehungen = {{6, 0}, {7, 3}, {2, 1}},
         .text1 = "-2",
         .text2 = "1",
         .text3 = "8",
         .text4 = "",
         .antwort1 = "-30",
         .antwort2 = "",
         .ausgabe = "-30",
         .punkte = 3},
    });
}

TEST(Integrale, ZehntausendFragenJeTyp) {
    struct Regel {
        int typ, m; // Integrand c·x^m
        // Decides the field layout. If false, the texts hold u, o and the factor, and the answer
        // is the value. If true, they hold u, the value, o and the factor, with the wanted limit
        // left empty.
        bool grenzeGefragt;
        // Inclusive bounds of the single draws, before the rule o > u narrows them. kBis limits k,
        // that is the factor divided by m+1.
        int uVon, uBis, oVon, oBis, kBis;
    } regeln[] = {
        {ft_integr1v, 1, false, -3, 4, -3, 5, 4}, {ft_integr1r, 1, true, 0, 4, 0, 5, 4},
        {ft_integr2v, 2, false, -2, 3, -2, 4, 3}, {ft_integr2r, 2, true, -2, 3, -2, 4, 3},
        {ft_integr3v, 3, false, -2, 3, -2, 4, 2},
    };
    for (const auto& r : regeln)
        FuerJedenTyp({r.typ}, [&](int) {
            auto fragen = ZehntausendFragen(r.typ, 700 + r.typ);
            // A failed ASSERT returns only from this lambda, not from the test body.
            ASSERT_EQ(fragen.size(), 10000u);
            int fehler = 0, untereGefragt = 0;
            std::map<char, std::pair<long long, long long>> spannen; // u, o, k
            auto merke = [&](char n, long long v) {
                // The first value of a name becomes both minimum and maximum; later ones can only
                // widen the span.
                auto [it, neu] = spannen.emplace(n, std::pair{v, v});
                if (!neu)
                    it->second = {std::min(it->second.first, v), std::max(it->second.second, v)};
            };
            for (const auto& f : fragen) {
                std::string grund;
                long long u = 0, o = 0, c = 0, wert = 0, soll = 0;
                // These checks come first because the branches below parse the fields as numbers.
                if (!Typzeilenfehler(f).empty() || f["editleer"].Ganz() != 8 ||
                    !f["antwtext2"].Text().empty() ||
                    f["ausgabetext"].Text() != f["antwtext1"].Text())
                    grund = "Felder";
                else if (!r.grenzeGefragt) {
                    u = Ganz(f["fragetext1"]);
                    o = Ganz(f["fragetext2"]);
                    c = Ganz(f["fragetext3"]);
                    wert = Ganz(f["antwtext1"]);
                    if (!f["fragetext4"].Text().empty()) grund = "fragetext4";
                } else {
                    // Leeres fragetext1: die untere Grenze ist gefragt, die obere steht in
                    // fragetext3.
                    bool unten = f["fragetext1"].Text().empty();
                    // Exactly one limit must be empty. Equal results mean that both are missing or
                    // both are given, and then there would be no single limit to solve for.
                    if (unten == f["fragetext3"].Text().empty())
                        grund = "Grenzen";
                    else {
                        // The bool adds 1 when the lower limit is asked for; the sum is compared
                        // with the expected share at the end.
                        untereGefragt += unten;
                        wert = Ganz(f["fragetext2"]);
                        c = Ganz(f["fragetext4"]);
                        // The answer takes the place of the missing limit, so the recalculation
                        // below works the same for both kinds of question.
                        u = unten ? Ganz(f["antwtext1"]) : Ganz(f["fragetext1"]);
                        o = unten ? Ganz(f["fragetext3"]) : Ganz(f["antwtext1"]);
                        // Eindeutig: 197 unter den Grenzen >= 0 (x² ist dort monoton), 199 unter
                        // allen ganzen Zahlen (x³ ist monoton); die Antwort ist der einzige
                        // Treffer.
                        long long gefragt = Ganz(f["antwtext1"]);
                        int treffer = 0;
                        // For m = 1 the search starts at 0 because squares cannot tell signs
                        // apart: with o = 3, factor 4 and value 16, both u = 1 and u = -1 would
                        // fit. Up to 10 it reaches well beyond the largest limit of 5.
                        for (long long g = r.m == 1 ? 0 : -10; g <= 10; ++g) {
                            long long w;
                            // w is only set once Integral returns true, so the order of the
                            // conditions matters. The expected limit counts 1 and any other 100,
                            // so the sum is 1 only if the expected one fits and no other does; a
                            // plain count would also accept a single wrong hit.
                            if (Integral(c, r.m, unten ? g : u, unten ? o : g, w) && w == wert)
                                treffer += g == gefragt ? 1 : 100;
                        }
                        if (treffer != 1) grund = "Grenze nicht eindeutig";
                    }
                }
                // Both kinds of question meet here with u, o, c and wert filled in. Questions
                // rejected earlier are skipped, so their zeros do not distort the spans.
                if (grund.empty()) {
                    if (!Integral(c, r.m, u, o, soll))
                        grund = "Faktor nicht ganzzahlig aufleitbar";
                    else if (soll != wert)
                        grund = "falscher Wert";
                    else if (u >= o)
                        grund = "u >= o";
                    merke('u', u);
                    merke('o', o);
                    merke('k', c / (r.m + 1));
                }
                // The counter rises for each faulty question, but only the first three are
                // printed, which keeps the output readable if a whole type fails.
                if (!grund.empty() && ++fehler <= 3)
                    ADD_FAILURE() << grund << ": «" << f["fragetext1"].Text() << "|"
                                  << f["fragetext2"].Text() << "|" << f["fragetext3"].Text() << "|"
                                  << f["fragetext4"].Text() << "» -> " << f["antwtext1"].Text();
            }
            EXPECT_EQ(fehler, 0);
            // o > u: die kleinste obere und die größte untere Grenze fallen weg.
            std::map<char, std::pair<long long, long long>> erwartet = {
                {'u', {r.uVon, std::min(r.uBis, r.oBis - 1)}},
                {'o', {std::max(r.oVon, r.uVon + 1), r.oBis}},
                {'k', {1, r.kBis}}};
            // Compares minimum and maximum exactly, so a bound that is never reached fails just
            // like one that is exceeded. For integr1v this means u from -3 to 4, o from -2 to 5
            // and k from 1 to 4.
            EXPECT_EQ(spannen, erwartet);
            if (r.grenzeGefragt) {
                // If both limits are equally likely, about 5000 of the 10,000 questions ask for
                // the lower one, with a standard deviation of 50. The bounds are therefore wide
                // enough that chance will practically not break them, yet they catch a clearly
                // lopsided choice.
                EXPECT_GT(untereGefragt, 4000);
                EXPECT_LT(untereGefragt, 6000);
            }
        });
}
