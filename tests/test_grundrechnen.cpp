// Kopfrechnen, Typen 0 bis 31: abgespielte Ziehungen und 10.000 Fragen je Typ.
#include <gtest/gtest.h>
#include <regex>

#include "fragen/erzeugen.h"
#include "fragen/katalog.h"
#include "fragen_testhilfe.h"
#include "werkzeug_lauf.h"

// Checks mental arithmetic in the four basic operations. Fixed draws are replayed through SpieleAb
// and compared with complete expected questions, including the gap at the start, in the middle or
// at the end. A second test sends one question object through the whole catalogue to see what
// generation resets and what it keeps. The last one has 10,000 questions per type generated, puts
// the answer back into the printed equation and recalculates it by means of a table indexed by
// type number.
TEST(Grundrechnen, AbgespielteBeispiele) {
    // In these cases an operand is the second number of its pair plus 2: {18, 3} and {18, 5} give
    // 5 + 7. For division the operands are quotient and divisor, and the dividend is their
    // product: {9, 4} and {9, 1} give 6 and 3, so "18 : 3 = ".
    SpieleAb({
        // add1v: 15 + 9 = 24 > 20 wird verworfen, dann 5 + 7.
        {.name = "add1v Summe über 20 verworfen",
         .typ = ft_add1v,
         .ziehungen = {{18, 13}, {18, 7}, {18, 3}, {18, 5}},
         .text1 = "5 + 7 = ",
         .text2 = "",
         .antwort1 = "12",
         .antwort2 = "",
         .ausgabe = "12",
         .punkte = 2,
         .cy = 1,
         .einganzahl = 1},
        {.name = "add2r",
         .typ = ft_add2r,
         .ziehungen = {{98, 40}, {98, 8}},
         .text1 = "52 = 42 + ",
         .text2 = "",
         .antwort1 = "10",
         .antwort2 = "",
         .ausgabe = "10",
         .punkte = 3,
         .cy = 1,
         .einganzahl = 1},
        {.name = "add1vu kleinste Zahlen",
         .typ = ft_add1vu,
         .ziehungen = {{18, 0}, {18, 0}},
         .text1 = " = 2 + 2",
         .text2 = "",
         .antwort1 = "4",
         .antwort2 = "",
         .ausgabe = "4",
         .punkte = 2,
         .cy = 1,
         .einganzahl = 1},
        {.name = "add2ru",
         .typ = ft_add2ru,
         .ziehungen = {{98, 1}, {98, 2}},
         .text1 = " + 3 = 7",
         .text2 = "",
         .antwort1 = "4",
         .antwort2 = "",
         .ausgabe = "4",
         .punkte = 3,
         .cy = 1,
         .einganzahl = 1},
        // sub1v: a < b wird verworfen; a = b ist erlaubt.
        {.name = "sub1v a < b verworfen, a = b erlaubt",
         .typ = ft_sub1v,
         .ziehungen = {{19, 1}, {19, 2}, {19, 5}, {19, 5}},
         .text1 = "7 - 7 = ",
         .text2 = "",
         .antwort1 = "0",
         .antwort2 = "",
         .ausgabe = "0",
         .punkte = 2,
         .cy = 1,
         .einganzahl = 1},
        {.name = "sub1r",
         .typ = ft_sub1r,
         .ziehungen = {{19, 10}, {19, 3}},
         .text1 = "7 = 12 - ",
         .text2 = "",
         .antwort1 = "5",
         .antwort2 = "",
         .ausgabe = "5",
         .punkte = 3,
         .cy = 1,
         .einganzahl = 1},
        {.name = "sub1ru Feld in der Mitte",
         .typ = ft_sub1ru,
         .ziehungen = {{19, 10}, {19, 3}},
         .text1 = "12 - ",
         .text2 = " = 7",
         .antwort1 = "5",
         .antwort2 = "",
         .ausgabe = "5",
         .punkte = 3,
         .cy = 1,
         .einganzahl = 1},
        {.name = "sub2ru",
         .typ = ft_sub2ru,
         .ziehungen = {{99, 10}, {99, 3}},
         .text1 = " - 5 = 7",
         .text2 = "",
         .antwort1 = "12",
         .antwort2 = "",
         .ausgabe = "12",
         .punkte = 3,
         .cy = 1,
         .einganzahl = 1},
        {.name = "mult1v",
         .typ = ft_mult1v,
         .ziehungen = {{9, 5}, {9, 2}},
         .text1 = "7 · 4 = ",
         .text2 = "",
         .antwort1 = "28",
         .antwort2 = "",
         .ausgabe = "28",
         .punkte = 2,
         .cy = 1,
         .einganzahl = 1},
        {.name = "mult2r",
         .typ = ft_mult2r,
         .ziehungen = {{14, 11}, {14, 0}},
         .text1 = "26 = 13 · ",
         .text2 = "",
         .antwort1 = "2",
         .antwort2 = "",
         .ausgabe = "2",
         .punkte = 3,
         .cy = 1,
         .einganzahl = 1},
        {.name = "mult1ru Feld in der Mitte",
         .typ = ft_mult1ru,
         .ziehungen = {{9, 1}, {9, 3}},
         .text1 = "3 · ",
         .text2 = " = 15",
         .antwort1 = "5",
         .antwort2 = "",
         .ausgabe = "5",
         .punkte = 2,
         .cy = 1,
         .einganzahl = 1},
        {.name = "mult2ru",
         .typ = ft_mult2ru,
         .ziehungen = {{14, 1}, {14, 3}},
         .text1 = " · 5 = 15",
         .text2 = "",
         .antwort1 = "3",
         .antwort2 = "",
         .ausgabe = "3",
         .punkte = 3,
         .cy = 1,
         .einganzahl = 1},
        {.name = "div1v",
         .typ = ft_div1v,
         .ziehungen = {{9, 4}, {9, 1}},
         .text1 = "18 : 3 = ",
         .text2 = "",
         .antwort1 = "6",
         .antwort2 = "",
         .ausgabe = "6",
         .punkte = 2,
         .cy = 1,
         .einganzahl = 1},
        {.name = "div2r",
         .typ = ft_div2r,
         .ziehungen = {{14, 4}, {14, 1}},
         .text1 = "6 = 18 : ",
         .text2 = "",
         .antwort1 = "3",
         .antwort2 = "",
         .ausgabe = "3",
         .punkte = 4,
         .cy = 1,
         .einganzahl = 1},
        {.name = "div1ru Feld in der Mitte",
         .typ = ft_div1ru,
         .ziehungen = {{9, 4}, {9, 1}},
         .text1 = "18 : ",
         .text2 = " = 6",
         .antwort1 = "3",
         .antwort2 = "",
         .ausgabe = "3",
         .punkte = 3,
         .cy = 1,
         .einganzahl = 1},
        {.name = "div2ru",
         .typ = ft_div2ru,
         .ziehungen = {{14, 4}, {14, 2}},
         .text1 = " : 4 = 6",
         .text2 = "",
         .antwort1 = "24",
         .antwort2 = "",
         .ausgabe = "24",
         .punkte = 4,
         .cy = 1,
         .einganzahl = 1},
    });
}

TEST(Grundrechnen, ZuruecksetzenLaesstDieAntwortfelder) {
    // The question holds only the addresses of these two fields, so they must live as long as it
    // is in use.
    EinfachesAntwortfeld e1, e2;
    TFrage f;
    f.edit1 = &e1;
    f.edit2 = &e2;
    // Leftovers of an answered question. Generation has to clear them, or a new question would
    // begin as already solved and with points.
    f.geschafft = true;
    f.punkte2 = 3;
    f.einganzahl = 2;
    f.fragetext3 = "alt";
    UhrZufall z(5);
    // Runs downwards so that type 0 comes last and the check after the loop knows which question
    // is left in the object. The counter must be signed, or t >= 0 would never become false.
    for (int t = AnzahlTypen - 1; t >= 0; --t) {
        ErzeugeFrageVomTyp(f, t, z);
        // Compares addresses, not contents: the question must still point to the very same field
        // objects.
        EXPECT_EQ(f.edit1, &e1);
        EXPECT_EQ(f.edit2, &e2);
        EXPECT_FALSE(f.geschafft);
        EXPECT_EQ(f.punkte2, 0);
    }
    EXPECT_EQ(f.fragetext3, ""); // zuletzt add1v, das Text 3 nicht braucht
}

// Rechnet jede Frage aus ihren Texten nach: das Muster des Typs mit x für das Feld.
TEST(Grundrechnen, ZehntausendFragenJeTyp) {
    // Für jeden Typ: Muster mit (\d+) und welche Gruppe das Ergebnis prüft.
    struct Regel {
        // Selects the check in the switch below. ':' is the printed division sign, while '*'
        // stands for the printed "·".
        char op;
        // Largest permitted operand. For ':' it limits divisor and quotient, not the dividend; for
        // '+' it also selects the limit of the sum.
        int bereichMax;
        // The bar marks the place of the answer field, so a gap in the middle differs from one at
        // the end: "12 - | = 7" against "7 = 12 - |".
        const char* muster; // fragetext1 + "|" + fragetext2
        // Lage der Zahlen: Reihenfolge der Gruppen als (a, b, c) mit a op b = c
        const char* lage; // z.B. "abc": Gruppen in der Reihenfolge a, b, c; 'x' ist die Antwort
    };
    // The row number is the type number, so the order must not change. Each operation has eight
    // rows, in pairs of small and large number range.
    const Regel regeln[32] = {
        {'+', 19, R"((\d+) \+ (\d+) = \|)", "abx"}, {'+', 99, R"((\d+) \+ (\d+) = \|)", "abx"},
        {'+', 19, R"((\d+) = (\d+) \+ \|)", "cax"}, {'+', 99, R"((\d+) = (\d+) \+ \|)", "cax"},
        {'+', 19, R"( = (\d+) \+ (\d+)\|)", "abx"}, {'+', 99, R"( = (\d+) \+ (\d+)\|)", "abx"},
        {'+', 19, R"( \+ (\d+) = (\d+)\|)", "bcx"}, {'+', 99, R"( \+ (\d+) = (\d+)\|)", "bcx"},
        {'-', 20, R"((\d+) - (\d+) = \|)", "abx"},  {'-', 100, R"((\d+) - (\d+) = \|)", "abx"},
        {'-', 20, R"((\d+) = (\d+) - \|)", "cax"},  {'-', 100, R"((\d+) = (\d+) - \|)", "cax"},
        {'-', 20, R"( = (\d+) - (\d+)\|)", "abx"},  {'-', 100, R"( = (\d+) - (\d+)\|)", "abx"},
        {'-', 20, R"((\d+) - \| = (\d+))", "acx"},  {'-', 100, R"( - (\d+) = (\d+)\|)", "bcx"},
        {'*', 10, R"((\d+) · (\d+) = \|)", "abx"},  {'*', 15, R"((\d+) · (\d+) = \|)", "abx"},
        {'*', 10, R"((\d+) = (\d+) · \|)", "cax"},  {'*', 15, R"((\d+) = (\d+) · \|)", "cax"},
        {'*', 10, R"( = (\d+) · (\d+)\|)", "abx"},  {'*', 15, R"( = (\d+) · (\d+)\|)", "abx"},
        {'*', 10, R"((\d+) · \| = (\d+))", "acx"},  {'*', 15, R"( · (\d+) = (\d+)\|)", "bcx"},
        {':', 10, R"((\d+) : (\d+) = \|)", "abx"},  {':', 15, R"((\d+) : (\d+) = \|)", "abx"},
        {':', 10, R"((\d+) = (\d+) : \|)", "cax"},  {':', 15, R"((\d+) = (\d+) : \|)", "cax"},
        {':', 10, R"( = (\d+) : (\d+)\|)", "abx"},  {':', 15, R"( = (\d+) : (\d+)\|)", "abx"},
        {':', 10, R"((\d+) : \| = (\d+))", "acx"},  {':', 15, R"( : (\d+) = (\d+)\|)", "bcx"},
    };
    // The type indexes the table directly, so the range given here must not reach beyond its 32
    // rows.
    FuerJedenTyp(Typen(ft_add1v, ft_div2ru), [&](int t) {
        const Regel& r = regeln[t];
        std::regex muster(std::string("^") + r.muster + "$");
        auto fragen = ZehntausendFragen(t, 100 + t, false);
        ASSERT_EQ(fragen.size(), 10000u);
        int fehler = 0;
        for (const auto& f : fragen) {
            std::smatch m;
            // m keeps iterators into this string, so it has to be a named variable that lives
            // until the groups have been read.
            std::string text = f["fragetext1"].Text() + "|" + f["fragetext2"].Text();
            // The match comes first in the chain. If any part fails, the arithmetic is skipped and
            // the question counts as faulty.
            bool gut = std::regex_match(text, m, muster) && f["typnummer"].Ganz() == t &&
                       Typzeilenfehler(f).empty() && f["antwtext2"].Text().empty() &&
                       f["ausgabetext"].Text() == f["antwtext1"].Text();
            // Only after a full match do the groups hold digits that std::stoll can convert.
            if (gut) {
                // Die drei Zahlen a op b = c; eine davon ist die Antwort.
                long long wert[3] = {0, 0, 0};
                // Group 0 is the whole match, so the numbers begin at 1.
                int g = 1;
                for (int i = 0; i < 3; ++i) {
                    char rolle = r.lage[i];
                    // The answer comes from its own column and uses up no group, so g moves on
                    // only for numbers printed in the text.
                    long long v =
                        rolle == 'x' ? std::stoll(f["antwtext1"].Text()) : std::stoll(m[g++].str());
                    int idx = rolle == 'a' ? 0 : rolle == 'b' ? 1 : 2;
                    // The places of a, b and c are 0, 1 and 2 and add up to 3, so the missing one
                    // is 3 minus the two known. "cax" gives 3 - 2 - 0 = 1, that is b: in "7 = 12 -
                    // " the answer 5 is checked as 12 - 5 = 7. This needs 'x' to stand last in
                    // lage, as it does in each row.
                    if (rolle == 'x') idx = 3 - (r.lage[0] - 'a') - (r.lage[1] - 'a');
                    wert[idx] = v;
                }
                long long a = wert[0], b = wert[1], c = wert[2];
                switch (r.op) {
                case '+':
                    // The sum has its own limit: 15 + 9 = 24 has valid operands for the small
                    // range but exceeds 20.
                    gut = a + b == c && a >= 2 && b >= 2 && a <= r.bereichMax &&
                          b <= r.bereichMax && c <= (r.bereichMax == 19 ? 20 : 100);
                    break;
                case '-':
                    // A difference of 0 is permitted, a negative one is not. That a is at least 2
                    // follows from b >= 2 and c >= 0.
                    gut = a - b == c && c >= 0 && a <= r.bereichMax && b >= 2;
                    break;
                case '*':
                    gut = a * b == c && a >= 2 && b >= 2 && a <= r.bereichMax && b <= r.bereichMax;
                    break;
                case ':':
                    // Multiplying back instead of dividing exposes a remainder: 19 : 3 with answer
                    // 6 would pass an integer division, but 3 · 6 is 18. The dividend may reach 10
                    // · 10 or 15 · 15.
                    gut = b != 0 && a == b * c && b >= 2 && c >= 2 && b <= r.bereichMax &&
                          c <= r.bereichMax;
                    break;
                }
            }
            // Faults beyond the third are still counted, only no longer printed.
            if (!gut && ++fehler <= 3)
                ADD_FAILURE() << "falsch: " << text << " -> " << f["antwtext1"].Text();
        }
        EXPECT_EQ(fehler, 0);
    });
}
