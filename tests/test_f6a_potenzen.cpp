// Potenzrechnung, Typen 127 bis 141: abgespielte Ziehungen und 10.000 Fragen je
// Typ, deren Antworten aus den Zahlen der Fragetexte nachgerechnet werden.
#include <gtest/gtest.h>
#include <regex>

#include "fragen/erzeugen.h"
#include "fragen/katalog.h"
#include "fragen/zahltext.h"
#include "fragen_testhilfe.h"
#include "werkzeug_lauf.h"

namespace {

using Z = std::vector<SkriptZufall::Ziehung>;

struct TrennerWiederherstellen {
    char alt = Dezimaltrenner();
    ~TrennerWiederherstellen() { SetzeDezimaltrenner(alt); }
};

} // namespace

TEST(F6aPotenzen, AbgespielteBeispiele) {
    TrennerWiederherstellen t;
    SetzeDezimaltrenner(',');
    struct Fall {
        int typ;
        Z ziehungen;
        const char *t1, *t2, *t3, *a1, *aus;
    } faelle[] = {
        // Gleiche Basis: b, dann m, dann n; Bereichsenden 0..19 und -10..9.
        {ft_potenz1v, {{10, 0}, {20, 0}, {20, 19}}, "2", "0", "19", "19", "19"},
        {ft_potenz1r, {{10, 9}, {20, 5}, {20, 3}}, "11", "5", "3", "-2", "-2"},
        {ft_potenz2v, {{10, 1}, {20, 0}, {20, 19}}, "3", "-10", "9", "-1", "-1"},
        {ft_potenz2r, {{10, 3}, {20, 7}, {20, 14}}, "5", "-3", "4", "7", "7"},
        {ft_potenz3v, {{10, 5}, {20, 4}, {20, 12}}, "7", "4", "12", "-8", "-8"},
        {ft_potenz3r, {{10, 5}, {20, 12}, {20, 4}}, "7", "12", "4", "8", "8"},
        {ft_potenz4v, {{10, 0}, {20, 0}, {20, 19}}, "2", "-10", "9", "-19", "-19"},
        {ft_potenz4r, {{10, 8}, {20, 19}, {20, 0}}, "10", "9", "-10", "19", "19"},
        // Zehnerpotenzen: 0,1 in einfacher Genauigkeit wird wieder 0.10.
        {ft_potenz5v, {{9, 1}}, "-1", "", "", "0.10", "0,10"},
        {ft_potenz5v, {{9, 0}}, "-2", "", "", "0.01", "0,01"},
        {ft_potenz5v, {{9, 2}}, "0", "", "", "1", "1"},
        {ft_potenz5v, {{9, 8}}, "6", "", "", "1000000", "1000000"},
        {ft_potenz5r, {{9, 0}}, "0,01", "", "", "-2", "-2"},
        {ft_potenz5r, {{9, 1}}, "0,10", "", "", "-1", "-1"},
        {ft_potenz5r, {{9, 8}}, "1000000", "", "", "6", "6"},
        {ft_potenz6, {{6, 0}}, "1/10", "", "", "-1", "-1"},
        {ft_potenz6, {{6, 5}}, "1/1000000", "", "", "-6", "-6"},
        {ft_potenz7, {{6, 0}}, "0,1", "", "", "-1", "-1"},
        {ft_potenz7, {{6, 2}}, "0,001", "", "", "-3", "-3"},
        {ft_potenz7, {{6, 5}}, "0,000001", "", "", "-6", "-6"},
        // Halbzahlige Exponenten.
        {ft_potenz8a, {{6, 0}}, "1", "", "", "1,5", "1,5"},
        {ft_potenz8b, {{6, 5}}, "6", "", "", "6,5", "6,5"},
        {ft_potenz9, {{6, 0}}, "1", "", "", "0,5", "0,5"},
        {ft_potenz9, {{6, 5}}, "6", "", "", "5,5", "5,5"},
    };
    for (const auto& fall : faelle) {
        SCOPED_TRACE(TypCode(fall.typ) + " " + fall.t1);
        TFrage f = Erzeuge(fall.typ, fall.ziehungen);
        EXPECT_EQ(f.fragetyp, fall.typ);
        EXPECT_EQ(f.fragetext1, fall.t1);
        EXPECT_EQ(f.fragetext2, fall.t2);
        EXPECT_EQ(f.fragetext3, fall.t3);
        EXPECT_EQ(f.fragetext4, "");
        EXPECT_EQ(f.antwtext1, fall.a1);
        EXPECT_EQ(f.antwtext2, "");
        EXPECT_EQ(f.ausgabetext, fall.aus);
        EXPECT_EQ(f.punkte, 3);
        EXPECT_EQ(f.platz.cy, 2);
        EXPECT_EQ(f.einganzahl, 1);
    }
}

// Die festen Texte mit Komma hängen nicht vom System ab, die Dezimaltexte schon.
TEST(F6aPotenzen, DezimalpunktSystem) {
    TrennerWiederherstellen t;
    SetzeDezimaltrenner('.');
    EXPECT_EQ(Erzeuge(ft_potenz5r, {{9, 1}}).fragetext1, "0,10");
    EXPECT_EQ(Erzeuge(ft_potenz7, {{6, 5}}).fragetext1, "0,000001");
    TFrage f = Erzeuge(ft_potenz5v, {{9, 1}});
    EXPECT_EQ(f.antwtext1, "0.10");
    EXPECT_EQ(f.ausgabetext, "0,10");
    EXPECT_EQ(Erzeuge(ft_potenz8a, {{6, 2}}).antwtext1, "3.5");
}

namespace {

long long Zahl(const std::string& s) {
    static const std::regex ganz(R"(-?\d+)");
    if (!std::regex_match(s, ganz)) throw std::runtime_error("keine ganze Zahl: \"" + s + "\"");
    return std::stoll(s);
}
long long Zehn(long long n) {
    long long z = 1;
    while (n-- > 0) z *= 10;
    return z;
}
bool In(long long x, long long a, long long b) {
    return a <= x && x <= b;
}

// Ist der Text genau 10^e, mit d Nachkommastellen und dem Trennzeichen?
bool IstZehnerpotenz(const std::string& s, long long e, int d, char trenner) {
    std::size_t p = s.find(trenner);
    int stellen = p == std::string::npos ? 0 : static_cast<int>(s.size() - p - 1);
    if (stellen != d) return false;
    long long ziffern = Zahl(p == std::string::npos ? s : s.substr(0, p) + s.substr(p + 1));
    // ziffern / 10^d == 10^e
    return e >= 0 ? ziffern == Zehn(e + d) : ziffern * Zehn(-e) == Zehn(d);
}

bool PruefePotenz(int t, const Json& f) {
    const std::string t1 = f["fragetext1"].Text(), a1 = f["antwtext1"].Text();
    const std::string aus = f["ausgabetext"].Text();
    bool rest = f["antwtext2"].Text().empty() && f["fragetext4"].Text().empty();
    if (t <= ft_potenz4r) {
        const bool negativ =
            t == ft_potenz2v || t == ft_potenz2r || t == ft_potenz4v || t == ft_potenz4r;
        long long b = Zahl(t1), m = Zahl(f["fragetext2"].Text()), n = Zahl(f["fragetext3"].Text());
        long long von = negativ ? -10 : 0, bis = negativ ? 9 : 19;
        long long x = Zahl(a1);
        bool richtig;
        switch (t) {
        case ft_potenz1v:
        case ft_potenz2v:
            richtig = m + n == x;
            break; // b^m · b^n = b^x
        case ft_potenz1r:
        case ft_potenz2r:
            richtig = m + x == n;
            break; // b^m · b^x = b^n
        case ft_potenz3v:
        case ft_potenz4v:
            richtig = m - n == x;
            break; // b^m : b^n = b^x
        default:
            richtig = m - x == n;
            break; // b^m : b^x = b^n
        }
        return rest && richtig && In(b, 2, 11) && In(m, von, bis) && In(n, von, bis) && aus == a1;
    }
    rest = rest && f["fragetext2"].Text().empty() && f["fragetext3"].Text().empty();
    std::smatch g;
    switch (t) {
    case ft_potenz5v: {
        long long e = Zahl(t1);
        std::string komma = a1;
        PunktZuKomma(komma);
        return rest && In(e, -2, 6) && IstZehnerpotenz(a1, e, e < 0 ? 2 : 0, '.') && aus == komma;
    }
    case ft_potenz5r: {
        long long e = Zahl(a1);
        return rest && In(e, -2, 6) && IstZehnerpotenz(t1, e, e < 0 ? 2 : 0, ',') && aus == a1;
    }
    case ft_potenz6: {
        static const std::regex bruch(R"(1/1(0+))");
        if (!std::regex_match(t1, g, bruch)) return false;
        long long n = static_cast<long long>(g[1].length());
        return rest && In(n, 1, 6) && Zahl(a1) == -n && aus == a1;
    }
    case ft_potenz7: {
        static const std::regex klein(R"(0,(0*)1)");
        if (!std::regex_match(t1, g, klein)) return false;
        long long n = static_cast<long long>(g[1].length()) + 1;
        return rest && In(n, 1, 6) && Zahl(a1) == -n && aus == a1;
    }
    default: { // x^n · √x = x^(n + 0,5), x^n : √x = x^(n - 0,5)
        static const std::regex halb(R"((\d),5)");
        long long n = Zahl(t1);
        if (!std::regex_match(a1, g, halb)) return false;
        long long ganzteil = Zahl(g[1]);
        return rest && In(n, 1, 6) && ganzteil == (t == ft_potenz9 ? n - 1 : n) && aus == a1;
    }
    }
}

} // namespace

TEST(F6aPotenzen, ZehntausendFragenJeTyp) {
    for (int t = ft_potenz1v; t <= ft_potenz9; ++t) {
        SCOPED_TRACE(TypCode(t));
        auto fragen = ZehntausendFragen(t, 600 + t);
        ASSERT_EQ(fragen.size(), 10000u);
        int fehler = 0;
        for (const auto& f : fragen) {
            bool gut = f["typnummer"].Ganz() == t && f["punkte"].Ganz() == 3 &&
                       f["platz"]["cy"].Ganz() == 2 && f["einganzahl"].Ganz() == 1 &&
                       f["loesfolge"].Text() == "fw_keine" && !f["nachlernen"].Wahr();
            try {
                gut = gut && PruefePotenz(t, f);
            } catch (const std::exception&) {
                gut = false;
            }
            if (!gut && ++fehler <= 3)
                ADD_FAILURE() << "falsch: " << f["fragetext1"].Text() << " | "
                              << f["fragetext2"].Text() << " | " << f["fragetext3"].Text() << " -> "
                              << f["antwtext1"].Text() << " (" << f["ausgabetext"].Text() << ")";
        }
        EXPECT_EQ(fehler, 0);
    }
}
