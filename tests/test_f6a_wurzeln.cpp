// Wurzelrechnung, Typen 106 bis 126: abgespielte Ziehungen und 10.000 Fragen je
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

TEST(F6aWurzeln, AbgespielteBeispiele) {
    TrennerWiederherstellen t;
    SetzeDezimaltrenner(',');
    struct Fall {
        int typ;
        Z ziehungen;
        const char *t1, *t2, *t3, *t4, *a1, *a2, *aus;
    } faelle[] = {
        // Einzelne Wurzeln und Quadrate, je an den Bereichsenden.
        {ft_wurzel1v, {{20, 0}}, "36", "", "", "", "6", "", "6"},
        {ft_wurzel1v, {{20, 19}}, "625", "", "", "", "25", "", "25"},
        {ft_wurzel1r, {{15, 14}}, "20² = ", "", "", "", "400", "", "400"},
        {ft_wurzel2v, {{5, 4}}, "125", "", "", "", "5", "", "5"},
        {ft_wurzel2r, {{5, 1}}, "2³ = ", "", "", "", "8", "", "8"},
        // m = 2, n = 2 wird neu gezogen (kein Radikand 8), dann n = 4: 32.
        {ft_wurzel3v, {{3, 0}, {10, 0}, {10, 2}}, "32", "", "", "", "4", "2", "4; 2"},
        {ft_wurzel3v, {{3, 2}, {10, 9}}, "605", "", "", "", "11", "5", "11; 5"},
        {ft_wurzel3r, {{3, 1}, {10, 1}, {10, 5}}, "7", "3", "", "", "147", "", "147"},
        // n = 12, Münze 1: Antwort mit Punkt, Lösungstext mit Komma.
        {ft_wurzel4v, {{20, 10}, {2, 1}}, "0,0144", "", "", "", "0.1200", "", "0,1200"},
        // n = 10 und n = 20 werden neu gezogen.
        {ft_wurzel4v,
         {{20, 8}, {20, 18}, {20, 19}, {2, 0}},
         "4,41",
         "",
         "",
         "",
         "2.10",
         "",
         "2,10"},
        {ft_wurzel4r, {{20, 5}, {2, 0}}, "0,7² = ", "", "", "", "0.49", "", "0,49"},
        {ft_wurzel4r, {{20, 1}, {2, 1}}, "0,03² = ", "", "", "", "0.0009", "", "0,0009"},
        // Brüche: b = a wird neu gezogen; der Bruch bleibt ungekürzt.
        {ft_wurzel5v, {{20, 0}, {20, 0}, {20, 19}}, "36", "625", "", "", "6", "25", "6/25"},
        {ft_wurzel5v2, {{10, 9}, {20, 1}}, "144", "49", "", "", "144", "7", "144/7"},
        {ft_wurzel5v3, {{20, 19}, {10, 0}}, "625", "9", "", "", "25", "9", "25/9"},
        {ft_wurzel5r, {{15, 0}, {15, 14}}, "6²", "20²", "", "", "36", "400", "36/400"},
        {ft_wurzel5r2, {{15, 1}, {15, 2}}, "7²", "8", "", "", "49", "8", "49/8"},
        {ft_wurzel5r3, {{15, 1}, {15, 2}}, "7", "8²", "", "", "7", "64", "7/64"},
        {ft_wurzel5r4, {{15, 6}, {15, 0}}, "12", "6", "", "", "144", "36", "144/36"},
        // Große runde Zahlen: n = 10 wird neu gezogen.
        {ft_wurzel6v, {{15, 8}, {15, 0}, {2, 1}}, "40000", "", "", "", "200", "", "200"},
        {ft_wurzel6v, {{15, 14}, {2, 0}}, "25600", "", "", "", "160", "", "160"},
        {ft_wurzel6r, {{15, 14}, {2, 1}}, "1600² = ", "", "", "", "2560000", "", "2560000"},
        // Gleichartige Wurzeln: k = 4 und k = 9 werden neu gezogen.
        {ft_wurzel7s,
         {{9, 2}, {9, 7}, {9, 1}, {11, 4}, {5, 1}, {11, 0}, {2, 1}},
         "2",
         "27",
         "6",
         "3",
         "12",
         "3",
         "12 · _/3'"},
        {ft_wurzel7s,
         {{9, 1}, {11, 4}, {5, 1}, {11, 0}, {2, 0}},
         "6",
         "3",
         "2",
         "27",
         "12",
         "3",
         "12 · _/3'"},
        {ft_wurzel7s2,
         {{9, 6}, {11, 3}, {11, 5}, {2, 1}},
         "7",
         "8",
         "5",
         "8",
         "12",
         "8",
         "12 · _/8'"},
        // p = 2, q = 3, m = 6, Münze 1: der Beiwert ist 0.
        {ft_wurzel7d,
         {{9, 0}, {11, 4}, {5, 1}, {11, 0}, {2, 1}},
         "2",
         "18",
         "6",
         "2",
         "0",
         "2",
         "0 · _/2'"},
        {ft_wurzel7d,
         {{9, 3}, {11, 0}, {5, 0}, {11, 1}, {2, 0}},
         "2",
         "5",
         "3",
         "20",
         "-4",
         "5",
         "-4 · _/5'"},
        {ft_wurzel7d2,
         {{9, 5}, {11, 10}, {11, 1}, {2, 1}},
         "3",
         "7",
         "12",
         "7",
         "-9",
         "7",
         "-9 · _/7'"},
        {ft_wurzel7d2,
         {{9, 5}, {11, 10}, {11, 1}, {2, 0}},
         "12",
         "7",
         "3",
         "7",
         "9",
         "7",
         "9 · _/7'"},
    };
    for (const auto& fall : faelle) {
        SCOPED_TRACE(TypCode(fall.typ) + " " + fall.t1);
        TFrage f = Erzeuge(fall.typ, fall.ziehungen);
        EXPECT_EQ(f.fragetyp, fall.typ);
        EXPECT_EQ(f.fragetext1, fall.t1);
        EXPECT_EQ(f.fragetext2, fall.t2);
        EXPECT_EQ(f.fragetext3, fall.t3);
        EXPECT_EQ(f.fragetext4, fall.t4);
        EXPECT_EQ(f.antwtext1, fall.a1);
        EXPECT_EQ(f.antwtext2, fall.a2);
        EXPECT_EQ(f.ausgabetext, fall.aus);
    }
}

// Auf einem System mit Dezimalpunkt trägt der Fragetext den Punkt; der
// Lösungstext bekommt trotzdem das Komma.
TEST(F6aWurzeln, DezimalpunktSystem) {
    TrennerWiederherstellen t;
    SetzeDezimaltrenner('.');
    TFrage f = Erzeuge(ft_wurzel4v, {{20, 10}, {2, 1}});
    EXPECT_EQ(f.fragetext1, "0.0144");
    EXPECT_EQ(f.antwtext1, "0.1200");
    EXPECT_EQ(f.ausgabetext, "0,1200");
    f = Erzeuge(ft_wurzel4r, {{20, 5}, {2, 0}});
    EXPECT_EQ(f.fragetext1, "0.7² = ");
    EXPECT_EQ(f.ausgabetext, "0,49");
}

namespace {

long long Zahl(const std::string& s) {
    static const std::regex ganz(R"(-?\d+)");
    if (!std::regex_match(s, ganz)) throw std::runtime_error("keine ganze Zahl: \"" + s + "\"");
    return std::stoll(s);
}

// Ein Dezimaltext als ganze Zahl mit Stellenzahl: "0,0144" -> (144, 4).
struct Dezimal {
    long long ziffern = 0;
    int stellen = 0;
};
Dezimal LiesDezimal(const std::string& s, char trenner) {
    std::size_t p = s.find(trenner);
    Dezimal d;
    d.stellen = p == std::string::npos ? 0 : static_cast<int>(s.size() - p - 1);
    std::string ohne = p == std::string::npos ? s : s.substr(0, p) + s.substr(p + 1);
    d.ziffern = Zahl(ohne);
    return d;
}
long long Zehn(int n) {
    long long z = 1;
    while (n-- > 0) z *= 10;
    return z;
}
// Ist w das Quadrat von b, ganz genau?
bool IstQuadrat(Dezimal w, Dezimal b) {
    return b.ziffern * b.ziffern * Zehn(w.stellen) == w.ziffern * Zehn(2 * b.stellen);
}
bool In(long long x, long long a, long long b) {
    return a <= x && x <= b;
}
long long Wurzel(long long x) { // ganzzahlige Wurzel, -1 wenn sie nicht aufgeht
    for (long long r = 0; r * r <= x; ++r)
        if (r * r == x) return r;
    return -1;
}

struct Erwartung {
    int punkte, cy, felder;
};

Erwartung ErwartungFuer(int t) {
    if (t <= ft_wurzel2r) return {3, 1, 1};
    if (t == ft_wurzel3v) return {4, 1, 2};
    if (t <= ft_wurzel4r) return {4, 1, 1};
    if (t <= ft_wurzel5r4) return {4, 3, 2};
    if (t <= ft_wurzel6r) return {4, 1, 1};
    return {5, 1, 2};
}

// Prüft eine Frage des Typs t und rechnet ihre Antworten aus den Texten nach.
bool PruefeWurzel(int t, const Json& f) {
    const std::string t1 = f["fragetext1"].Text(), t2 = f["fragetext2"].Text();
    const std::string t3 = f["fragetext3"].Text(), t4 = f["fragetext4"].Text();
    const std::string a1 = f["antwtext1"].Text(), a2 = f["antwtext2"].Text();
    const std::string aus = f["ausgabetext"].Text();
    static const std::regex hoch2(R"((\d+)² = )"), hoch3(R"((\d+)³ = )"), quadrat(R"((\d+)²)");
    static const std::regex dez4v(R"(0,0\d{1,3})"), dez2v(R"(\d,\d{1,2})"), fest4(R"(0\.\d{4})"),
        fest2(R"(\d\.\d{2})"), basis(R"((0,\d{1,2})² = )"), basis10(R"((\d,\d)² = )");
    std::smatch m;
    auto komma = [](std::string s) {
        PunktZuKomma(s);
        return s;
    };
    switch (t) {
    case ft_wurzel1v:
        return In(Zahl(a1), 6, 25) && Zahl(a1) * Zahl(a1) == Zahl(t1) && aus == a1;
    case ft_wurzel1r:
        return std::regex_match(t1, m, hoch2) && In(Zahl(m[1]), 6, 20) &&
               Zahl(a1) == Zahl(m[1]) * Zahl(m[1]) && aus == a1;
    case ft_wurzel2v:
        return In(Zahl(a1), 1, 5) && Zahl(a1) * Zahl(a1) * Zahl(a1) == Zahl(t1) && aus == a1;
    case ft_wurzel2r: {
        if (!std::regex_match(t1, m, hoch3)) return false;
        long long n = Zahl(m[1]);
        return In(n, 1, 5) && Zahl(a1) == n * n * n && aus == a1;
    }
    case ft_wurzel3v: {
        long long n = Zahl(a1), r = Zahl(a2);
        return In(n, 2, 11) && (r == 2 || r == 3 || r == 5) && n != r && n * n * r == Zahl(t1) &&
               aus == a1 + "; " + a2;
    }
    case ft_wurzel3r: {
        long long n = Zahl(t1), r = Zahl(t2);
        return In(n, 2, 11) && (r == 2 || r == 3 || r == 5) && n != r && Zahl(a1) == n * n * r &&
               a2.empty() && aus == a1;
    }
    case ft_wurzel4v: {
        // Fragetext kürzest mit Komma, Antwort fest mit Punkt; Wurzel genau.
        bool hundertstel = std::regex_match(t1, dez4v) && std::regex_match(a1, fest4);
        bool zehntel = std::regex_match(t1, dez2v) && std::regex_match(a1, fest2);
        if (!(hundertstel || zehntel) || t1.back() == '0') return false;
        Dezimal b = LiesDezimal(a1, '.');
        const long long teil = hundertstel ? 100 : 10; // n/100 mit 4, n/10 mit 2 Stellen
        long long n = b.ziffern / teil;
        if (b.ziffern % teil != 0) return false;
        return In(n, 2, 21) && n != 10 && n != 20 && IstQuadrat(LiesDezimal(t1, ','), b) &&
               aus == komma(a1);
    }
    case ft_wurzel4r: {
        bool hundertstel = std::regex_match(t1, m, basis) && std::regex_match(a1, fest4);
        bool zehntel =
            !hundertstel && std::regex_match(t1, m, basis10) && std::regex_match(a1, fest2);
        if (!(hundertstel || zehntel)) return false;
        std::string b = m[1];
        if (b.back() == '0') return false;
        Dezimal bd = LiesDezimal(b, ',');
        long long n = hundertstel ? bd.ziffern * Zehn(2 - bd.stellen) : bd.ziffern;
        return In(n, 2, 21) && n != 10 && n != 20 && IstQuadrat(LiesDezimal(a1, '.'), bd) &&
               aus == komma(a1);
    }
    case ft_wurzel5v:
    case ft_wurzel5v2:
    case ft_wurzel5v3: {
        long long z = Zahl(t1), n = Zahl(t2), az = Zahl(a1), an = Zahl(a2);
        long long a = Wurzel(z), b = Wurzel(n);
        if (a < 0 || b < 0 || a == b) return false;
        // √(z/n) mit z = a², n = b²; bei 5v2 steht (a²)² im Zähler, bei 5v3 (b²)² im Nenner.
        long long wz = t == ft_wurzel5v2 ? z : a, wn = t == ft_wurzel5v3 ? n : b;
        bool bereiche = t == ft_wurzel5v    ? In(a, 6, 25) && In(b, 6, 25)
                        : t == ft_wurzel5v2 ? In(a, 3, 12) && In(b, 6, 25)
                                            : In(a, 6, 25) && In(b, 3, 12);
        return bereiche && az == wz && an == wn && aus == a1 + "/" + a2;
    }
    default:
        break;
    }
    if (t >= ft_wurzel5r && t <= ft_wurzel5r4) {
        // Zähler und Nenner: "{x}²" heißt quadrieren, eine bloße Zahl bleibt, außer bei (a/b)².
        auto teil = [&](const std::string& s, long long& basisWert, long long& wert) {
            std::smatch q;
            if (std::regex_match(s, q, quadrat)) {
                basisWert = Zahl(q[1]);
                wert = basisWert * basisWert;
            } else {
                basisWert = Zahl(s);
                wert = t == ft_wurzel5r4 ? basisWert * basisWert : basisWert;
            }
        };
        long long a, b, wa, wb;
        teil(t1, a, wa);
        teil(t2, b, wb);
        bool form =
            (t1.find("²") != std::string::npos) == (t == ft_wurzel5r || t == ft_wurzel5r2) &&
            (t2.find("²") != std::string::npos) == (t == ft_wurzel5r || t == ft_wurzel5r3);
        return form && In(a, 6, 20) && In(b, 6, 20) && a != b && Zahl(a1) == wa && Zahl(a2) == wb &&
               aus == a1 + "/" + a2;
    }
    if (t == ft_wurzel6v || t == ft_wurzel6r) {
        long long w, q;
        if (t == ft_wurzel6v) {
            w = Zahl(a1), q = Zahl(t1);
        } else {
            if (!std::regex_match(t1, m, hoch2)) return false;
            w = Zahl(m[1]), q = Zahl(a1);
        }
        long long n = w % 100 == 0 ? w / 100 : w / 10;
        return w * w == q && w % 10 == 0 && In(n, 2, 16) && n != 10 && aus == a1;
    }
    // 123..126: T1·√T2 ± T3·√T4 = a1·√a2, genau nachgerechnet.
    const bool mitQ = t == ft_wurzel7s || t == ft_wurzel7d;
    const bool summe = t == ft_wurzel7s || t == ft_wurzel7s2;
    long long k = Zahl(a2), c = Zahl(a1);
    if (!In(k, 2, 10) || Wurzel(k) >= 0) return false;
    long long c1 = Zahl(t1), c3 = Zahl(t3), r2 = Zahl(t2), r4 = Zahl(t4);
    if (r2 % k != 0 || r4 % k != 0) return false;
    long long q2 = Wurzel(r2 / k), q4 = Wurzel(r4 / k);
    if (q2 < 1 || q4 < 1) return false;
    // Genau einer der beiden Radikanden ist k·q² (q in 2..6), der andere k.
    bool radikanden = mitQ ? (q2 == 1) != (q4 == 1) && In(q2 * q4, 2, 6) : q2 == 1 && q4 == 1;
    long long ergebnis = summe ? c1 * q2 + c3 * q4 : c1 * q2 - c3 * q4;
    return radikanden && In(c1, 2, 12) && In(c3, 2, 12) && c == ergebnis &&
           aus == a1 + " · _/" + a2 + "'";
}

} // namespace

TEST(F6aWurzeln, ZehntausendFragenJeTyp) {
    for (int t = ft_wurzel1v; t <= ft_wurzel7d2; ++t) {
        SCOPED_TRACE(TypCode(t));
        auto fragen = ZehntausendFragen(t, 600 + t);
        ASSERT_EQ(fragen.size(), 10000u);
        const Erwartung e = ErwartungFuer(t);
        int fehler = 0;
        for (const auto& f : fragen) {
            bool gut = f["typnummer"].Ganz() == t && f["punkte"].Ganz() == e.punkte &&
                       f["platz"]["cy"].Ganz() == e.cy && f["einganzahl"].Ganz() == e.felder &&
                       f["loesfolge"].Text() == (e.felder == 2 ? "fw_nichtegal" : "fw_keine") &&
                       !f["nachlernen"].Wahr() && (e.felder == 2 || f["antwtext2"].Text().empty());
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
        EXPECT_EQ(fehler, 0);
    }
}
