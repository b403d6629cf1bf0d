// Die festen Felder jedes Fragetyps, Typ für Typ von Hand ausgeschrieben: Punkte, Höhe
// in Textzeilen, Zahl der Antwortfelder, Zuordnung zweier Antworten und Nachlernmaterial.
// Die Erzeuger übernehmen diese Werte aus der Typliste (fragen/typliste.h), und die
// übrigen Tests vergleichen mit eben dieser Liste; verrutscht dort ein Wert, bleiben sie
// grün. Diese Tabelle ist darum bewusst eine zweite, unabhängige Niederschrift: wer hier
// eine Zeile ändern muss, ändert die Bewertung eines Typs und soll es merken.
#include <gtest/gtest.h>

#include <cstdint>
#include <iterator>
#include <string>

#include "fragen/erzeugen.h"
#include "fragen/katalog.h"
#include "fragen/typtabelle.h"
#include "fragen/zufall.h"

namespace {

// One row of the table below. Its position is the type number; the numbers written in front of the
// rows are only comments. A row inserted in the middle shifts all later ones.
struct Typfakt {
    const char* code;
    // In the table the points run from 2 to 6, the height from 1 line for a plain calculation to
    // 11 for the graphs, and the answer fields are 1 or 2. Plain int is enough here, and the tests
    // widen the fields of the type list to match.
    int punkte, cy, felder;
    // Goes together with the number of fields: every row with one field carries K, every row with
    // two carries E or N. A row that gains or loses a field must change this value as well.
    TFrageWahl folge;
    const char* nachlernpdf; // nullptr: kein Material
};

// Short names keep the table in narrow columns. E marks pairs that may be swapped, such as the two
// solutions in "x = … oder x = …" of aequiv4. N marks pairs in which each field has its own
// meaning, such as slope and intercept in gerade1v.
constexpr TFrageWahl K = fw_keine, E = fw_egal, N = fw_nichtegal;
// A typed null pointer for rows without material. The tests tell "no material" by this pointer, so
// an empty string in its place would count as material being present.
constexpr const char* kein = nullptr;
// Shared by the four vierfelder rows.
constexpr const char* vft = "vierfeldertafeln.pdf";
// Shared by the twelve potenzfkt rows, 142 to 153. The table that follows must have exactly
// AnzahlTypen rows; the static_assert behind it stops the build otherwise, so a new type cannot be
// added to the list without a row here.
constexpr const char* pfk = "potenzfunktionen.pdf";

// clang-format off
constexpr Typfakt typfakten[] = {
    // Nummer {Kürzel, Punkte, platz.cy, Antwortfelder, Zuordnung, Nachlernmaterial}
    // Grundrechenarten
    /*   0 */ {"add1v",        2,  1, 1, K, kein},
    /*   1 */ {"add2v",        3,  1, 1, K, kein},
    /*   2 */ {"add1r",        3,  1, 1, K, kein},
    /*   3 */ {"add2r",        3,  1, 1, K, kein},
    /*   4 */ {"add1vu",       2,  1, 1, K, kein},
    /*   5 */ {"add2vu",       3,  1, 1, K, kein},
    /*   6 */ {"add1ru",       3,  1, 1, K, kein},
    /*   7 */ {"add2ru",       3,  1, 1, K, kein},
    /*   8 */ {"sub1v",        2,  1, 1, K, kein},
    /*   9 */ {"sub2v",        3,  1, 1, K, kein},
    /*  10 */ {"sub1r",        3,  1, 1, K, kein},
    /*  11 */ {"sub2r",        3,  1, 1, K, kein},
    /*  12 */ {"sub1vu",       2,  1, 1, K, kein},
    /*  13 */ {"sub2vu",       3,  1, 1, K, kein},
    /*  14 */ {"sub1ru",       3,  1, 1, K, kein},
    /*  15 */ {"sub2ru",       3,  1, 1, K, kein},
    /*  16 */ {"mult1v",       2,  1, 1, K, kein},
    /*  17 */ {"mult2v",       3,  1, 1, K, kein},
    /*  18 */ {"mult1r",       2,  1, 1, K, kein},
    /*  19 */ {"mult2r",       3,  1, 1, K, kein},
    /*  20 */ {"mult1vu",      2,  1, 1, K, kein},
    /*  21 */ {"mult2vu",      3,  1, 1, K, kein},
    /*  22 */ {"mult1ru",      2,  1, 1, K, kein},
    /*  23 */ {"mult2ru",      3,  1, 1, K, kein},
    /*  24 */ {"div1v",        2,  1, 1, K, kein},
    /*  25 */ {"div2v",        3,  1, 1, K, kein},
    /*  26 */ {"div1r",        3,  1, 1, K, kein},
    /*  27 */ {"div2r",        4,  1, 1, K, kein},
    /*  28 */ {"div1vu",       2,  1, 1, K, kein},
    /*  29 */ {"div2vu",       3,  1, 1, K, kein},
    /*  30 */ {"div1ru",       3,  1, 1, K, kein},
    /*  31 */ {"div2ru",       4,  1, 1, K, kein},
    // Brüche und gemischte Zahlen
    /*  32 */ {"bruchadd1v",   4,  2, 1, K, kein},
    /*  33 */ {"bruchadd1r",   4,  2, 1, K, kein},
    /*  34 */ {"bruchsub1v",   5,  2, 1, K, kein},
    /*  35 */ {"bruchsub1r",   5,  2, 1, K, kein},
    /*  36 */ {"bruchmult1v",  3,  2, 1, K, kein},
    /*  37 */ {"bruchmult1r",  3,  2, 1, K, kein},
    /*  38 */ {"bruchdiv1v",   3,  2, 1, K, kein},
    /*  39 */ {"bruchdiv1r",   4,  2, 1, K, kein},
    /*  40 */ {"gembruchv",    3,  3, 2, N, kein},
    /*  41 */ {"gembruchr",    3,  2, 2, N, kein},
    // Ganze Zahlen
    /*  42 */ {"ganzzadd1v",   2,  1, 1, K, kein},
    /*  43 */ {"ganzzadd1vu",  2,  1, 1, K, kein},
    /*  44 */ {"ganzzadd1r",   3,  1, 1, K, kein},
    /*  45 */ {"ganzzadd1ru",  3,  1, 1, K, kein},
    /*  46 */ {"ganzzsub1v",   2,  1, 1, K, kein},
    /*  47 */ {"ganzzsub1vu",  2,  1, 1, K, kein},
    /*  48 */ {"ganzzsub1r",   3,  1, 1, K, kein},
    /*  49 */ {"ganzzsub1ru",  3,  1, 1, K, kein},
    /*  50 */ {"ganzzmult1v",  2,  1, 1, K, kein},
    /*  51 */ {"ganzzmult1vu", 2,  1, 1, K, kein},
    /*  52 */ {"ganzzmult1r",  3,  1, 1, K, kein},
    /*  53 */ {"ganzzmult1ru", 3,  1, 1, K, kein},
    /*  54 */ {"ganzzdiv1v",   2,  1, 1, K, kein},
    /*  55 */ {"ganzzdiv1vu",  2,  1, 1, K, kein},
    /*  56 */ {"ganzzdiv1r",   3,  1, 1, K, kein},
    /*  57 */ {"ganzzdiv1ru",  3,  1, 1, K, kein},
    // Prozente und Dreisatz
    /*  58 */ {"proz1v",       3,  1, 1, K, kein},
    /*  59 */ {"proz1r",       4,  1, 1, K, kein},
    /*  60 */ {"proz2",        3,  1, 1, K, kein},
    /*  61 */ {"dreisatz1",    4,  1, 1, K, kein},
    // Geraden
    /*  62 */ {"gerade1v",     5,  2, 2, N, kein},
    /*  63 */ {"gerade1r",     5,  2, 2, N, kein},
    // Produkte und binomische Formeln
    /*  64 */ {"prodsum1v",    4,  1, 2, N, kein},
    /*  65 */ {"prodsum1r",    4,  1, 2, E, kein},
    /*  66 */ {"proddiff1v",   4,  1, 2, N, kein},
    /*  67 */ {"proddiff1r",   4,  1, 2, E, kein},
    /*  68 */ {"binform1v",    4,  1, 2, N, kein},
    /*  69 */ {"binform1r",    4,  1, 1, K, kein},
    /*  70 */ {"binform2v",    4,  1, 2, N, kein},
    /*  71 */ {"binform2r",    4,  1, 1, K, kein},
    /*  72 */ {"binform3v",    4,  1, 1, K, kein},
    /*  73 */ {"binform3r",    4,  1, 2, E, kein},
    // Pythagoras
    /*  74 */ {"pythagor1",    4,  5, 1, K, kein},
    /*  75 */ {"pythagor2",    4,  5, 1, K, kein},
    /*  76 */ {"pythagor3",    4,  5, 1, K, kein},
    /*  77 */ {"pythagor4",    4,  5, 1, K, kein},
    /*  78 */ {"pythagor5",    5,  5, 1, K, kein},
    // Gleichungssysteme
    /*  79 */ {"lingleich1",   4,  1, 2, N, kein},
    /*  80 */ {"lingleich2",   4,  1, 2, N, kein},
    /*  81 */ {"lingleich3",   4,  1, 2, N, kein},
    /*  82 */ {"lingleich4",   4,  1, 2, N, kein},
    // Verhältnisgleichungen
    /*  83 */ {"verhgleich1",  2,  2, 1, K, kein},
    /*  84 */ {"verhgleich2",  3,  2, 1, K, kein},
    /*  85 */ {"verhgleich3",  2,  2, 1, K, kein},
    /*  86 */ {"verhgleich4",  3,  2, 1, K, kein},
    // Strahlensätze
    /*  87 */ {"strahl1",      3,  6, 1, K, kein},
    /*  88 */ {"strahl2",      3,  6, 1, K, kein},
    /*  89 */ {"strahl3",      3,  6, 1, K, kein},
    /*  90 */ {"strahl4",      3,  6, 1, K, kein},
    /*  91 */ {"strahl5",      4,  6, 1, K, kein},
    /*  92 */ {"strahl6",      4,  6, 1, K, kein},
    /*  93 */ {"strahl7",      3,  6, 1, K, kein},
    /*  94 */ {"strahl8",      3,  6, 1, K, kein},
    /*  95 */ {"strahl9",      3,  6, 1, K, kein},
    /*  96 */ {"strahl10",     3,  6, 1, K, kein},
    // Baumdiagramme
    /*  97 */ {"wbaum1",       4,  6, 2, N, kein},
    /*  98 */ {"wbaum2",       4,  6, 2, N, kein},
    /*  99 */ {"wbaum3",       4,  6, 2, N, kein},
    /* 100 */ {"wbaum4",       4,  6, 2, N, kein},
    /* 101 */ {"wbaum5",       4,  6, 2, N, kein},
    // Vierfeldertafeln
    /* 102 */ {"vierfelder1",  4,  6, 2, N, vft},
    /* 103 */ {"vierfelder2",  4,  6, 2, N, vft},
    /* 104 */ {"vierfelder3",  6, 11, 2, N, vft},
    /* 105 */ {"vierfelder4",  6, 11, 2, N, vft},
    // Wurzeln
    /* 106 */ {"wurzel1v",     3,  1, 1, K, kein},
    /* 107 */ {"wurzel1r",     3,  1, 1, K, kein},
    /* 108 */ {"wurzel2v",     3,  1, 1, K, kein},
    /* 109 */ {"wurzel2r",     3,  1, 1, K, kein},
    /* 110 */ {"wurzel3v",     4,  1, 2, N, kein},
    /* 111 */ {"wurzel3r",     4,  1, 1, K, kein},
    /* 112 */ {"wurzel4v",     4,  1, 1, K, kein},
    /* 113 */ {"wurzel4r",     4,  1, 1, K, kein},
    /* 114 */ {"wurzel5v",     4,  3, 2, N, kein},
    /* 115 */ {"wurzel5v2",    4,  3, 2, N, kein},
    /* 116 */ {"wurzel5v3",    4,  3, 2, N, kein},
    /* 117 */ {"wurzel5r",     4,  3, 2, N, kein},
    /* 118 */ {"wurzel5r2",    4,  3, 2, N, kein},
    /* 119 */ {"wurzel5r3",    4,  3, 2, N, kein},
    /* 120 */ {"wurzel5r4",    4,  3, 2, N, kein},
    /* 121 */ {"wurzel6v",     4,  1, 1, K, kein},
    /* 122 */ {"wurzel6r",     4,  1, 1, K, kein},
    /* 123 */ {"wurzel7s",     5,  1, 2, N, kein},
    /* 124 */ {"wurzel7s2",    5,  1, 2, N, kein},
    /* 125 */ {"wurzel7d",     5,  1, 2, N, kein},
    /* 126 */ {"wurzel7d2",    5,  1, 2, N, kein},
    // Potenzen
    /* 127 */ {"potenz1v",     3,  2, 1, K, kein},
    /* 128 */ {"potenz1r",     3,  2, 1, K, kein},
    /* 129 */ {"potenz2v",     3,  2, 1, K, kein},
    /* 130 */ {"potenz2r",     3,  2, 1, K, kein},
    /* 131 */ {"potenz3v",     3,  2, 1, K, kein},
    /* 132 */ {"potenz3r",     3,  2, 1, K, kein},
    /* 133 */ {"potenz4v",     3,  2, 1, K, kein},
    /* 134 */ {"potenz4r",     3,  2, 1, K, kein},
    /* 135 */ {"potenz5v",     3,  2, 1, K, kein},
    /* 136 */ {"potenz5r",     3,  2, 1, K, kein},
    /* 137 */ {"potenz6",      3,  2, 1, K, kein},
    /* 138 */ {"potenz7",      3,  2, 1, K, kein},
    /* 139 */ {"potenz8a",     3,  2, 1, K, kein},
    /* 140 */ {"potenz8b",     3,  2, 1, K, kein},
    /* 141 */ {"potenz9",      3,  2, 1, K, kein},
    // Potenzfunktionen
    /* 142 */ {"potenzfkt1",   4, 11, 1, K, pfk},
    /* 143 */ {"potenzfkt2",   4, 11, 1, K, pfk},
    /* 144 */ {"potenzfkt3",   4, 11, 1, K, pfk},
    /* 145 */ {"potenzfkt4",   4, 11, 1, K, pfk},
    /* 146 */ {"potenzfkt5",   5, 11, 2, N, pfk},
    /* 147 */ {"potenzfkt6",   5, 11, 2, N, pfk},
    /* 148 */ {"potenzfkt7",   5, 11, 2, N, pfk},
    /* 149 */ {"potenzfkt8",   5, 11, 2, N, pfk},
    /* 150 */ {"potenzfkt9",   5, 11, 2, N, pfk},
    /* 151 */ {"potenzfkt10",  5, 11, 2, N, pfk},
    /* 152 */ {"potenzfkt11",  5, 11, 2, N, pfk},
    /* 153 */ {"potenzfkt12",  5, 11, 2, N, pfk},
    // Trigonometrie
    /* 154 */ {"trigon1",      3,  5, 1, K, kein},
    /* 155 */ {"trigon2",      4,  5, 1, K, kein},
    /* 156 */ {"trigon3",      3,  5, 1, K, kein},
    /* 157 */ {"trigon4",      4,  5, 1, K, kein},
    /* 158 */ {"trigon5",      3,  5, 1, K, kein},
    /* 159 */ {"trigon6",      4,  5, 1, K, kein},
    /* 160 */ {"trigon7",      3,  5, 1, K, kein},
    /* 161 */ {"trigon8",      4,  5, 1, K, kein},
    /* 162 */ {"trigon9",      4,  5, 1, K, kein},
    /* 163 */ {"trigon10",     4,  5, 1, K, kein},
    /* 164 */ {"trigon11",     3,  5, 1, K, kein},
    /* 165 */ {"trigon12",     4,  5, 1, K, kein},
    // Sinusfunktionen
    /* 166 */ {"sinfkt1",      4, 11, 1, K, kein},
    /* 167 */ {"sinfkt2",      4, 11, 1, K, kein},
    /* 168 */ {"sinfkt3",      4, 11, 1, K, kein},
    /* 169 */ {"sinfkt4",      4, 11, 1, K, kein},
    /* 170 */ {"sinfkt5",      6, 11, 2, N, kein},
    /* 171 */ {"sinfkt6",      6, 11, 2, N, kein},
    // Exponentialfunktionen
    /* 172 */ {"expfkt1",      4, 11, 1, K, kein},
    /* 173 */ {"expfkt2",      4, 11, 1, K, kein},
    /* 174 */ {"expfkt3",      4, 11, 1, K, kein},
    /* 175 */ {"expfkt4",      5, 11, 2, N, kein},
    // Äquivalenzumformungen
    /* 176 */ {"aequiv1",      5,  1, 1, K, kein},
    /* 177 */ {"aequiv2",      6,  1, 1, K, kein},
    /* 178 */ {"aequiv3",      3,  1, 2, E, kein},
    /* 179 */ {"aequiv4",      3,  1, 2, E, kein},
    /* 180 */ {"aequiv5",      3,  1, 2, E, kein},
    // Vieta
    /* 181 */ {"vieta1",       3,  1, 2, E, kein},
    /* 182 */ {"vieta2",       3,  1, 2, E, kein},
    /* 183 */ {"vieta3",       4,  1, 2, E, kein},
    // Ableitungen
    /* 184 */ {"ableit1v",     3,  1, 1, K, kein},
    /* 185 */ {"ableit1r",     3,  1, 1, K, kein},
    /* 186 */ {"ableit2v",     3,  1, 1, K, kein},
    /* 187 */ {"ableit2r",     3,  1, 1, K, kein},
    /* 188 */ {"ableit3v",     3,  1, 1, K, kein},
    /* 189 */ {"ableit3r",     3,  1, 1, K, kein},
    /* 190 */ {"ableit4v",     4,  2, 2, N, kein},
    /* 191 */ {"ableit4r",     3,  2, 1, K, kein},
    /* 192 */ {"ableit5v",     5,  2, 2, N, kein},
    /* 193 */ {"ableit5r",     5,  2, 2, N, kein},
    /* 194 */ {"ableit6",      3,  1, 1, K, kein},
    /* 195 */ {"ableit7",      4,  1, 1, K, kein},
    // Integrale
    /* 196 */ {"integr1v",     3,  2, 1, K, kein},
    /* 197 */ {"integr1r",     4,  2, 1, K, kein},
    /* 198 */ {"integr2v",     3,  2, 1, K, kein},
    /* 199 */ {"integr2r",     4,  2, 1, K, kein},
    /* 200 */ {"integr3v",     3,  2, 1, K, kein},
};
// clang-format on

static_assert(std::size(typfakten) == AnzahlTypen);

// Labels a failure with number and code, so 102 gives "102 vierfelder1". The number is used as an
// index without a check and must lie between 0 and AnzahlTypen - 1, as it does in the loops below.
std::string ZeilenName(int typ) {
    return std::to_string(typ) + " " + typfakten[typ].code;
}

} // namespace

// The two tests after this one look up both sides by the same number, so their messages only make
// sense while this one passes. It also catches what they cannot see: add2v and add1r have
// identical values, so swapping them would show up only in the code.
TEST(Typfakten, JederTypAnSeinerNummer) {
    for (int t = 0; t < AnzahlTypen; ++t) EXPECT_EQ(TypCode(t), typfakten[t].code) << t;
}

// Compares the type list itself, before any question is drawn. If this test passes and the one
// with generated questions fails, the generator changed the value. The learning material is not
// compared here but in Abweichungen.
TEST(Typfakten, TyplisteStimmtMitDerTabelle) {
    for (int t = 0; t < AnzahlTypen; ++t) {
        // Adds the row name to every failure inside this pass of the loop, so the comparisons need
        // no text of their own. The trace ends with the pass.
        SCOPED_TRACE(ZeilenName(t));
        const Typfakt& soll = typfakten[t];
        const TTypDaten& d = TypDaten(t);
        // The conversion to int makes a small integer type print as a number; a byte could
        // otherwise appear as a character in the message. The braces allow only conversions that
        // lose nothing, so a wider field type would not compile unnoticed.
        EXPECT_EQ(int{d.punkte}, soll.punkte);
        EXPECT_EQ(d.cy, soll.cy);
        EXPECT_EQ(int{d.einganzahl}, soll.felder);
        EXPECT_EQ(d.loesfolge, soll.folge);
    }
}

// Was an einer erzeugten Frage von ihrer Zeile abweicht, Feld für Feld; leer heißt gut.
std::string Abweichungen(const TFrage& f, const Typfakt& soll) {
    // Collects all deviations instead of stopping at the first, because several wrong fields in
    // one question often share a cause. Each part begins with a space and ends with a semicolon,
    // so the parts can simply be strung together.
    std::string a;
    // Appends to the outer text through the reference and adds nothing if the values are equal.
    // With 3 instead of 2 points it adds " punkte 3 statt 2;". It relies on std::to_string and
    // therefore takes numbers only, which is why the calls below turn enum and bool values into
    // int.
    auto vergleiche = [&a](const char* feld, const auto& ist, const auto& erwartet) {
        if (ist != erwartet)
            a += std::string(" ") + feld + " " + std::to_string(ist) + " statt " +
                 std::to_string(erwartet) + ";";
    };
    vergleiche("punkte", int{f.punkte}, soll.punkte);
    vergleiche("platz.cy", int{f.platz.cy}, soll.cy);
    // The width is not a column of the table because 100 is expected for every type. A type with
    // another width would need a column of its own.
    vergleiche("platz.cx", int{f.platz.cx}, 100);
    vergleiche("einganzahl", int{f.einganzahl}, soll.felder);
    vergleiche("loesfolge", int{f.loesfolge}, int{soll.folge});
    // The flag must agree with the file name: 1 exactly when the row names a PDF. Flag and name
    // are checked separately, so a question with only one of them set is noticed.
    vergleiche("nachlernen", int{f.nachlernen}, int{soll.nachlernpdf != nullptr});
    // This field and the next one belong to no row. A newly generated question must start with
    // both at zero, whatever its type.
    vergleiche("punkte2", int{f.punkte2}, 0);
    vergleiche("geschafft", int{f.geschafft}, 0);
    // The null pointer has to become an empty text first, since building a std::string from
    // nullptr is undefined. A type without material must therefore also have an empty file name.
    const std::string pdf = soll.nachlernpdf ? soll.nachlernpdf : "";
    // Compared outside the lambda because std::to_string does not accept text. The quotes make an
    // empty name visible in the message.
    if (f.nachlernpdf != pdf) a += " nachlernpdf \"" + f.nachlernpdf + "\" statt \"" + pdf + "\";";
    return a;
}

// Über den echten Erzeuger: so fällt auch eine Familienquelle auf, die ein Feld nach der
// Typliste noch einmal setzt, etwa nur in einem Zweig ihrer Ziehungen. Darum mehrere
// Startwerte und je Startwert eine Reihe von Fragen; je Typ meldet die erste Abweichung.
TEST(Typfakten, ErzeugteFragenTragenDieFestenFelder) {
    for (int t = 0; t < AnzahlTypen; ++t) {
        // Holds the first deviation of this type and also acts as the stop signal: once it is
        // filled, the inner loop ends, and for the remaining start values it does not run at all.
        std::string fehler;
        // Three start values with 20 questions each give up to 60 draws per type, so that branches
        // chosen at random have a good chance of being reached.
        for (std::uint64_t saat : {1u, 7u, 31u}) {
            // A new generator for each type and start value. The draws of a type do not depend on
            // the types before it, so a reported start value is enough to repeat the case.
            UhrZufall zufall(saat);
            for (int i = 0; i < 20 && fehler.empty(); ++i) {
                // Default-built for each draw, so a field the generator forgets to set shows its
                // default and not the value of the previous question.
                TFrage f;
                ErzeugeFrageVomTyp(f, t, zufall);
                // The type is checked first and alone. With a wrong type the other fields would be
                // held against the wrong row and would only produce misleading messages.
                if (f.fragetyp != t)
                    fehler = " fragetyp " + std::to_string(f.fragetyp);
                else
                    fehler = Abweichungen(f, typfakten[t]);
                // Puts the start value in front, for example "Startwert 7: punkte 3 statt 2;". The
                // space after the colon comes from the message itself, since both branches begin
                // theirs with one.
                if (!fehler.empty()) fehler = "Startwert " + std::to_string(saat) + ":" + fehler;
            }
        }
        // One check per type, after all its draws. An empty text means that no draw deviated; a
        // failure shows the collected message with the row name, and the loop goes on with the
        // next type.
        EXPECT_EQ(fehler, "") << ZeilenName(t);
    }
}
