// Bestimmte Integrale, Typen 196 bis 200: abgespielte Ziehungen und je Typ 10.000
// Fragen, deren Wert aus Grenzen und Faktor im Fragetext nachgerechnet wird.
#include <gtest/gtest.h>
#include <map>

#include "fragen/erzeugen.h"
#include "fragen/katalog.h"
#include "fragen_testhilfe.h"
#include "werkzeug_lauf.h"

namespace {

long long Hoch(long long x, int m) {
    long long p = 1;
    for (int i = 0; i < m; ++i) p *= x;
    return p;
}

// Das Integral von u bis o über c·x^m; nur gültig, wenn (m+1) den Faktor c teilt.
bool Integral(long long c, int m, long long u, long long o, long long& wert) {
    if (c % (m + 1) != 0) return false;
    wert = c / (m + 1) * (Hoch(o, m + 1) - Hoch(u, m + 1));
    return true;
}

long long Ganz(const Json& j) {
    return std::stoll(j.Text());
}

} // namespace

TEST(Integrale, AbgespielteBeispiele) {
    struct Fall {
        int typ;
        std::vector<SkriptZufall::Ziehung> ziehungen;
        const char *text1, *text2, *text3, *text4, *antwort;
        int punkte;
    } faelle[] = {
        // u = -3, o = 5, k = 4: (25 - 9)·4.
        {ft_integr1v, {{8, 0}, {9, 8}, {4, 3}}, "-3", "5", "8", "", "64", 3},
        // o = -1 und o = u = 2 werden neu gezogen.
        {ft_integr1v, {{8, 5}, {9, 2}, {9, 5}, {9, 6}, {4, 0}}, "2", "3", "2", "", "5", 3},
        // Untere Grenze gefragt: fragetext1 bleibt leer, o steht in fragetext3.
        {ft_integr1r, {{5, 1}, {6, 3}, {4, 1}, {2, 1}}, "", "16", "3", "4", "1", 4},
        {ft_integr1r, {{5, 0}, {6, 5}, {4, 0}, {2, 0}}, "0", "25", "", "2", "5", 4},
        {ft_integr2v, {{6, 0}, {7, 6}, {3, 2}}, "-2", "4", "9", "", "216", 3},
        {ft_integr2r, {{6, 1}, {7, 4}, {3, 0}, {2, 1}}, "", "9", "2", "3", "-1", 4},
        {ft_integr3v, {{6, 0}, {7, 3}, {2, 1}}, "-2", "1", "8", "", "-30", 3},
    };
    for (const auto& fall : faelle) {
        SCOPED_TRACE(TypCode(fall.typ) + " -> " + fall.antwort);
        TFrage f = Erzeuge(fall.typ, fall.ziehungen);
        EXPECT_EQ(f.fragetyp, fall.typ);
        EXPECT_EQ(f.punkte, fall.punkte);
        EXPECT_EQ(f.platz.cy, 2);
        EXPECT_EQ(f.einganzahl, 1);
        EXPECT_EQ(f.fragetext1, fall.text1);
        EXPECT_EQ(f.fragetext2, fall.text2);
        EXPECT_EQ(f.fragetext3, fall.text3);
        EXPECT_EQ(f.fragetext4, fall.text4);
        EXPECT_EQ(f.antwtext1, fall.antwort);
        EXPECT_EQ(f.antwtext2, "");
        EXPECT_EQ(f.ausgabetext, fall.antwort);
    }
}

TEST(Integrale, ZehntausendFragenJeTyp) {
    struct Regel {
        int typ, m, punkte; // Integrand c·x^m
        bool grenzeGefragt;
        int uVon, uBis, oVon, oBis, kBis;
    } regeln[] = {
        {ft_integr1v, 1, 3, false, -3, 4, -3, 5, 4}, {ft_integr1r, 1, 4, true, 0, 4, 0, 5, 4},
        {ft_integr2v, 2, 3, false, -2, 3, -2, 4, 3}, {ft_integr2r, 2, 4, true, -2, 3, -2, 4, 3},
        {ft_integr3v, 3, 3, false, -2, 3, -2, 4, 2},
    };
    for (const auto& r : regeln) {
        SCOPED_TRACE(TypCode(r.typ));
        auto fragen = ZehntausendFragen(r.typ, 700 + r.typ);
        ASSERT_EQ(fragen.size(), 10000u);
        int fehler = 0, untereGefragt = 0;
        std::map<char, std::pair<long long, long long>> spannen; // u, o, k
        auto merke = [&](char n, long long v) {
            auto [it, neu] = spannen.emplace(n, std::pair{v, v});
            if (!neu) it->second = {std::min(it->second.first, v), std::max(it->second.second, v)};
        };
        for (const auto& f : fragen) {
            std::string grund;
            long long u = 0, o = 0, c = 0, wert = 0, soll = 0;
            if (f["punkte"].Ganz() != r.punkte || f["platz"]["cy"].Ganz() != 2 ||
                f["einganzahl"].Ganz() != 1 || f["loesfolge"].Text() != "fw_keine" ||
                f["editleer"].Ganz() != 8 || !f["antwtext2"].Text().empty() ||
                f["ausgabetext"].Text() != f["antwtext1"].Text())
                grund = "Felder";
            else if (!r.grenzeGefragt) {
                u = Ganz(f["fragetext1"]);
                o = Ganz(f["fragetext2"]);
                c = Ganz(f["fragetext3"]);
                wert = Ganz(f["antwtext1"]);
                if (!f["fragetext4"].Text().empty()) grund = "fragetext4";
            } else {
                // Leeres fragetext1: die untere Grenze ist gefragt, die obere steht in fragetext3.
                bool unten = f["fragetext1"].Text().empty();
                if (unten == f["fragetext3"].Text().empty())
                    grund = "Grenzen";
                else {
                    untereGefragt += unten;
                    wert = Ganz(f["fragetext2"]);
                    c = Ganz(f["fragetext4"]);
                    u = unten ? Ganz(f["antwtext1"]) : Ganz(f["fragetext1"]);
                    o = unten ? Ganz(f["fragetext3"]) : Ganz(f["antwtext1"]);
                    // Eindeutig: 197 unter den Grenzen >= 0 (x² ist dort monoton), 199 unter
                    // allen ganzen Zahlen (x³ ist monoton); die Antwort ist der einzige Treffer.
                    long long gefragt = Ganz(f["antwtext1"]);
                    int treffer = 0;
                    for (long long g = r.m == 1 ? 0 : -10; g <= 10; ++g) {
                        long long w;
                        if (Integral(c, r.m, unten ? g : u, unten ? o : g, w) && w == wert)
                            treffer += g == gefragt ? 1 : 100;
                    }
                    if (treffer != 1) grund = "Grenze nicht eindeutig";
                }
            }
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
        EXPECT_EQ(spannen, erwartet);
        if (r.grenzeGefragt) {
            EXPECT_GT(untereGefragt, 4000);
            EXPECT_LT(untereGefragt, 6000);
        }
    }
}
