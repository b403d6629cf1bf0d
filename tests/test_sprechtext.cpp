// Die Sprechtexte: je Familie Fragen mit dem erwarteten deutschen Satz, die Bausteine
// (Zahlen, Brüche, Terme) und für jeden Typ viele gezogene Fragen, deren Text vorlesbar ist.
#include <gtest/gtest.h>

#include <array>
#include <cctype>
#include <string>
#include <vector>

#include "fragen/erzeugen.h"
#include "fragen/katalog.h"
#include "fragen/sprechtext.h"
#include "fragen/typtabelle.h"
#include "fragen/zahltext.h"
#include "tabellen_testhilfe.h"
#include "werkzeug_lauf.h"

namespace {

// Eine Frage, wie der Erzeuger sie hinterlässt: Typ mit seinen festen Feldern, Texte, Zahlen.
TFrage Frage(TFrageTyp typ, std::vector<std::string> texte, std::array<int, 8> zahlen = {},
             std::string antwort = {}) {
    // Only the type, the field count, the texts, the numbers and the first answer are filled in.
    // All other members keep their defaults, so an expected sentence in these tables must come
    // from these fields and the type alone.
    TFrage f;
    f.fragetyp = typ;
    // The field count is taken from the type table, not from the test row. It fits the wording
    // expected below: types with one field speak of "Lücke", types with two speak of "Lücke 1" and
    // "Lücke 2".
    f.einganzahl = TypDaten(typ).einganzahl;
    // Pads the list to four entries so that the indices 0 to 3 exist even for a row with fewer
    // texts. {"3/4", "1/2"} leaves the third and fourth text empty; a fifth entry would be
    // dropped. The vector is taken by value, so the caller's list stays as it was.
    texte.resize(4);
    f.fragetext1 = texte[0];
    f.fragetext2 = texte[1];
    f.fragetext3 = texte[2];
    f.fragetext4 = texte[3];
    // Without an argument all eight numbers are zero, and a shorter list fills from the front:
    // {-4, 1} leaves the remaining six at zero.
    f.wegzahlen = zahlen;
    // Stays empty for nearly all rows. The pythagor4 row passes "0,5", which is the root of 0,4² +
    // 0,09 = 0,25; its expected sentence does not give this value away.
    f.antwtext1 = antwort;
    return f;
}

// One table row. The question is held by value, while name and sentence point to string literals
// that live as long as the program.
struct Fall {
    const char* name;
    TFrage frage;
    const char* satz;
};

// The whole sentence is compared, so spaces, commas and the final full stop count too. EXPECT_EQ
// does not abort, so one wrong row does not hide the rows after it.
void PruefeSaetze(const std::vector<Fall>& faelle) {
    FuerJedeZeile(faelle, [](const Fall& f) { EXPECT_EQ(Sprechtext(f.frage), f.satz); });
}

} // namespace

// Tests the building blocks directly, without a question around them. If a sentence in a later
// table fails, this test helps to tell whether a block or the assembly of the sentence is to
// blame.
TEST(Sprechtext, ZahlenBruecheUndTerme) {
    // The three functions take different arguments, a text or a pair of numbers, so a row stores
    // the finished output instead of the input.
    struct Z {
        const char* name;
        std::string gesprochen, erwartet;
    };
    // The calls run while the table is built. The rows fix these rules: digits after the comma are
    // read singly ("3,25" becomes "3 Komma 2 5"), and a decimal point sounds like a comma. A
    // fraction with a denominator word gets its numerator in words, whereas 17/120 and a negative
    // denominator fall back to digits with "durch". In terms, _/5' is a square root, and a colon
    // means division between numbers but stays a colon after a word.
    const std::vector<Z> faelle = {
        {"negativ", SprichZahl("-5"), "minus 5"},
        {"Dezimalkomma", SprichZahl("3,25"), "3 Komma 2 5"},
        {"Dezimalpunkt", SprichZahl("3.25"), "3 Komma 2 5"},
        {"Prozent", SprichZahl("12,5%"), "12 Komma 5 Prozent"},
        {"Viertel", SprichBruch(3, 4), "drei Viertel"},
        {"Halb", SprichBruch(1, 2), "ein Halb"},
        {"Halbe", SprichBruch(5, 2), "fünf Halbe"},
        {"negativer Bruch", SprichBruch(-2, 3), "minus zwei Drittel"},
        {"negativer Nenner", SprichBruch(2, -3), "2 durch minus 3"},
        {"zusammengesetzter Nenner", SprichBruch(5, 24), "fünf Vierundzwanzigstel"},
        {"ohne Nennerwort", SprichBruch(17, 120), "17 durch 120"},
        {"Zehnerpotenz", SprichTerm("10^-4"), "10 hoch minus 4"},
        {"Quadrat", SprichTerm("3x^2+2x"), "3 x Quadrat plus 2 x"},
        {"Klammer hoch", SprichTerm("f(x) = (x-1)^3"),
         "f von x gleich Klammer auf x minus 1 Klammer zu hoch 3"},
        {"Sinus", SprichTerm("-4·cos(x) + 7"), "minus 4 mal Kosinus von x plus 7"},
        {"Wurzel in der Lösung", SprichTerm("7 · _/5'"), "7 mal Quadratwurzel aus 5"},
        {"Punkt", SprichTerm("Q(2|-3)"), "Q mit den Koordinaten 2 und minus 3"},
        {"Doppelpunkt nach Wort", SprichTerm("beträgt: 12 : 4"), "beträgt: 12 geteilt durch 4"},
    };
    FuerJedeZeile(faelle, [](const Z& z) { EXPECT_EQ(z.gesprochen, z.erwartet); });
}

// The texts hold only the parts around the answer fields, so the type decides where the gap is
// spoken: before the first text in add1vu, between two texts in sub1ru, after the text in
// ganzzadd1v.
TEST(Sprechtext, RechnenBruecheUndGanzeZahlen) {
    // Units are spoken in full, "kg" as Kilogramm and "m²" as Quadratmeter. In the gembruchr row
    // the 4 is the denominator belonging to the second gap: 11/4 is 2 wholes and 3 quarters. The
    // four numbers of the gerade1r row are the coordinates of P and Q: 1/2 · 2 + 1 = 2 and 1/2 · 4
    // + 1 = 3. The texts show only the x of P and the y of Q, and the sentence must name each gap
    // together with its axis.
    PruefeSaetze({
        {"Bruchsumme", Frage(ft_bruchadd1v, {"3/4", "1/2"}),
         "drei Viertel plus ein Halb gleich Lücke"},
        {"Bruch rückwärts", Frage(ft_bruchdiv1r, {"2/3", "8/9"}),
         "zwei Drittel geteilt durch Lücke gleich acht Neuntel"},
        {"gemischte Zahl", Frage(ft_gembruchv, {"2", "3/4"}),
         "zwei drei Viertel gleich Lücke 1 durch Lücke 2"},
        {"unechter Bruch", Frage(ft_gembruchr, {"11/4", "4"}),
         "elf Viertel gleich Lücke 1 Ganze und Lücke 2 Viertel"},
        {"Feld vorn", Frage(ft_add1vu, {" = 3 + 4"}), "Lücke gleich 3 plus 4"},
        {"Feld in der Mitte", Frage(ft_sub1ru, {"9 - ", " = 4"}), "9 minus Lücke gleich 4"},
        {"negative Zahlen", Frage(ft_ganzzadd1v, {"(+7) + (-3) = "}),
         "plus 7 plus minus 3 gleich Lücke"},
        {"Einheit", Frage(ft_proz1v, {"5 Prozent von 800 m² sind ", " m². "}),
         "5 Prozent von 800 Quadratmeter sind Lücke Quadratmeter."},
        {"Dreisatz mit Ware",
         Frage(ft_dreisatz1, {"3 kg Mehl kosten 4 Euro. 5 kg Mehl kosten ", " Euro."}),
         "3 Kilogramm Mehl kosten 4 Euro. 5 Kilogramm Mehl kosten Lücke Euro."},
        {"Gerade durch zwei Punkte",
         Frage(ft_gerade1v,
               {"Die Gleichung von PQ mit P(0|1) und Q(2|3) lautet:  y = ", " · x + ", ""}),
         "Die Gleichung von P Q mit P mit den Koordinaten 0 und 1 und Q mit den Koordinaten 2 "
         "und 3 lautet: y gleich Lücke 1 mal x plus Lücke 2"},
        {"Punkte auf einer Geraden",
         Frage(ft_gerade1r,
               {"Auf einer Geraden mit y = 1/2 · x + 1 liegen die Punkte:  P(2|", "), Q(", "|3)"},
               {2, 2, 4, 3}),
         "Auf einer Geraden mit y gleich ein Halb mal x plus 1 liegen die Punkte: P mit x gleich "
         "2, y gleich Lücke 1, und Q mit x gleich Lücke 2, y gleich 3."},
        {"binomische Formel", Frage(ft_binform1v, {"(x + 3)²  =  x² + ", " · x + ", ""}),
         "Klammer auf x plus 3 Klammer zu Quadrat gleich x Quadrat plus Lücke 1 mal x plus "
         "Lücke 2"},
        {"Verhältnis", Frage(ft_verhgleich1, {"-3", "2/5"}),
         "x durch minus 3 gleich zwei Fünftel genau dann, wenn x gleich Lücke"},
        {"Gleichungssystem",
         Frage(ft_lingleich1,
               {"x + y = 5 und 2x + y = 9  genau dann, wenn  x = ", " und y = ", "."}),
         "x plus y gleich 5 und 2 x plus y gleich 9 genau dann, wenn x gleich Lücke 1 und y "
         "gleich Lücke 2."},
        {"Äquivalenzumformung",
         Frage(ft_aequiv4, {"x² + 4·x = 0  gilt genau dann, wenn  x = ", " oder x = ", "."}),
         "x Quadrat plus 4 mal x gleich 0 gilt genau dann, wenn x gleich Lücke 1 oder x gleich "
         "Lücke 2."},
        {"Vieta", Frage(ft_vieta1, {"x² + 5x + 6 = 0   <=>   x = ", " oder x = "}),
         "x Quadrat plus 5 x plus 6 gleich 0 genau dann, wenn x gleich Lücke 1 oder x gleich "
         "Lücke 2"},
    });
}

// A listener cannot see how far a root sign reaches. The expected sentences therefore close the
// root with "Ende der Wurzel" when a fraction stands under it or when more of the term follows,
// and leave it out in simple cases such as "Quadratwurzel aus 144 gleich Lücke".
TEST(Sprechtext, WurzelnPotenzenAbleitungenIntegrale) {
    // Many texts here are bare numbers, so the wording comes from the type. In ableit5v, 2 and 3
    // stand for the third root of x², that is x^(2/3); its derivative is 2/3 · x^(-1/3), which
    // explains the two gaps for factor and exponent. In ableit4r the root exponent 3 is the wanted
    // answer and must not be heard, so the sentence says "Wurzelexponenten Lücke". The derivative
    // rows also add "f von x gleich" and "f Strich von x gleich", which the question texts do not
    // contain.
    PruefeSaetze({
        {"Quadratwurzel", Frage(ft_wurzel1v, {"144"}), "Quadratwurzel aus 144 gleich Lücke"},
        {"dritte Wurzel", Frage(ft_wurzel2v, {"8"}), "dritte Wurzel aus 8 gleich Lücke"},
        {"Dezimalzahl unter der Wurzel", Frage(ft_wurzel4v, {"0,0144"}),
         "Quadratwurzel aus 0 Komma 0 1 4 4 gleich Lücke"},
        {"Bruch unter der Wurzel", Frage(ft_wurzel5v, {"144", "25"}),
         "Quadratwurzel aus 144 durch 25 Ende der Wurzel gleich Lücke 1 durch Lücke 2"},
        {"Quadrat im Zähler", Frage(ft_wurzel5v2, {"144", "25"}),
         "Quadratwurzel aus 144 Quadrat durch 25 Ende der Wurzel gleich Lücke 1 durch Lücke 2"},
        {"Wurzelsumme", Frage(ft_wurzel7s, {"3", "8", "5", "2"}),
         "3 mal Quadratwurzel aus 8 Ende der Wurzel plus 5 mal Quadratwurzel aus 2 gleich "
         "Lücke 1 mal Quadratwurzel aus Lücke 2"},
        {"Potenzgesetz", Frage(ft_potenz2v, {"5", "3", "-4"}),
         "5 hoch 3 mal 5 hoch minus 4 gleich 5 hoch Lücke"},
        {"Quadrat als Hochzahl", Frage(ft_potenz3r, {"7", "2", "9"}),
         "7 Quadrat geteilt durch 7 hoch Lücke gleich 7 hoch 9"},
        {"Zehnerpotenz", Frage(ft_potenz5v, {"-4"}), "10 hoch minus 4 gleich Lücke"},
        {"Zehnerbruch", Frage(ft_potenz6, {"1/1000"}), "ein Tausendstel gleich 10 hoch Lücke"},
        {"halbe Hochzahl", Frage(ft_potenz8b, {"3"}),
         "Quadratwurzel aus x Ende der Wurzel mal x hoch 3 gleich x hoch Lücke"},
        {"Ableitung", Frage(ft_ableit1v, {"Der Ableitungsterm zu 3x² + 2x + 5 lautet ", "."}),
         "Der Ableitungsterm zu f von x gleich 3 x Quadrat plus 2 x plus 5 lautet: f Strich von "
         "x gleich Lücke."},
        {"Aufleiten", Frage(ft_ableit3r, {"", " ergibt abgeleitet -4·sin(x) + 7."}),
         "f von x gleich Lücke ergibt abgeleitet f Strich von x gleich minus 4 mal Sinus von x "
         "plus 7."},
        {"Wurzel ableiten", Frage(ft_ableit5v, {"2", "3"}, {2, 3}),
         "dritte Wurzel aus x Quadrat Ende der Wurzel ergibt abgeleitet Lücke 1 mal x hoch "
         "Lücke 2."},
        {"verschachtelte Wurzel", Frage(ft_ableit4r, {"3", "-2"}, {3}),
         "Die Wurzel mit dem Wurzelexponenten Lücke aus x ergibt abgeleitet ein Drittel mal "
         "dritte Wurzel aus x hoch minus 2."},
        {"Integral", Frage(ft_integr1v, {"0", "2", "4"}),
         "Das Integral von 0 bis 2 über 4 mal x d x gleich Lücke."},
        {"Integral mit gesuchter Grenze", Frage(ft_integr2r, {"", "56", "2", "6"}),
         "Das Integral von Lücke bis 2 über 6 mal x Quadrat d x gleich 56."},
    });
}

// For these types the sentence has to replace a drawing. It names the given lengths or values and
// where they lie, then the place of each gap, and it ends with the task itself.
TEST(Sprechtext, FigurenWerdenBeschrieben) {
    // Some spoken values are derived. In strahl1 the far parallel lies 5 from the vertex and the
    // near one 2, so the piece between is read as 5 - 2 = 3. In pythagor5 the distances 8 and 15
    // become P(-8|-4) and Q(7|4), since 7 + 8 = 15 and 4 + 4 = 8. For potenzfkt7 the numbers -4
    // and 1 give (x - 1)^-4, with its pole at 1 and the value 1 at x = 0 and x = 2. For sinfkt3
    // the peak lies at -1 + π/2, about 0,57. In expfkt2 the -2 stands for the base 1/2.
    PruefeSaetze({
        {"Dreieck", Frage(ft_pythagor1, {"3", "4"}),
         "Ein Dreieck A B C mit dem rechten Winkel bei C. Die Kathete A C ist 4 lang, die "
         "Kathete B C ist 3 lang. An der Hypotenuse A B steht die Lücke. Das Dreieck A B C ist "
         "rechtwinklig. Man berechne die dritte Seitenlänge."},
        {"Dreieck mit Wurzel", Frage(ft_pythagor4, {"0,4", "0,09"}, {}, "0,5"),
         "Ein Dreieck A B C mit dem rechten Winkel bei B. Die Seite B C ist 0 Komma 4 lang, die "
         "Seite A B ist Quadratwurzel aus 0 Komma 0 9 lang. An der Seite A C steht die Lücke. "
         "Man berechne die Länge der Seite A C, so dass das Dreieck A B C rechtwinklig wird."},
        {"Trigonometrie", Frage(ft_trigon3, {"4", "8"}),
         "Ein Dreieck A B C mit dem rechten Winkel bei C. Der Winkel bei A ist markiert. Die "
         "Seite A C ist 4 lang, die Seite A B ist 8 lang. Das Dreieck A B C ist rechtwinklig. "
         "Der Kosinus des markierten Winkels beträgt: Lücke."},
        {"Strahlensatz", Frage(ft_strahl1, {"6", "5", "2"}),
         "Zwei Strahlen gehen links unten von einem Scheitel aus und werden von zwei Parallelen "
         "geschnitten. Auf dem unteren Strahl: vom Scheitel bis zur nahen Parallele 2, von dort "
         "bis zur fernen Parallele 3. Die nahe Parallele ist 6 lang, die ferne Parallele x. x "
         "gleich Lücke."},
        {"gekreuzte Strahlen", Frage(ft_strahl9, {"3", "5", "4"}),
         "Eine waagerechte und eine senkrechte Gerade kreuzen sich zwischen zwei Parallelen. Auf "
         "der waagerechten Geraden liegen links vom Kreuzungspunkt 5, rechts 3. Auf der "
         "senkrechten Geraden liegen unter dem Kreuzungspunkt 4, darüber x. x gleich Lücke."},
        {"Baum", Frage(ft_wbaum1, {"30%", "40%", "20%"}),
         "Ein Wahrscheinlichkeitsbaum mit zwei Stufen. Von der Wurzel gehen zwei Äste aus, von "
         "jedem Knoten wieder zwei, zu vier Blättern, von oben nach unten Blatt 1 bis 4. Am oberen "
         "Ast der ersten Stufe steht 30 Prozent, am Ast zu Blatt 1 steht 40 Prozent und an Blatt "
         "4 steht 20 Prozent. Lücke 1 steht an Blatt 1, Lücke 2 am Ast zu Blatt 4, beide in "
         "Prozent."},
        {"Vierfeldertafel", Frage(ft_vierfelder1, {"20%", "45%", "30%"}),
         "Eine Vierfeldertafel mit den Zeilen A und B, den Spalten C und D und einer Zeile und "
         "Spalte für die Summen. Zeile für Zeile: Zeile A: unter C 20 Prozent, unter D Lücke 1 "
         "Prozent, Summe 45 Prozent. Zeile B: unter D 30 Prozent, sonst leer. Summenzeile: "
         "unter C Lücke 2 Prozent, sonst leer."},
        {"Graph", Frage(ft_potenzfkt1, {"2"}, {2, 0}),
         "Ein Koordinatensystem von minus 4 bis 4 mit einem Graphen: eine nach oben geöffnete, "
         "zu ihrer Mittelachse symmetrische Kurve mit dem tiefsten Punkt bei x gleich 0, y gleich "
         "0. Er geht durch die Gitterpunkte x gleich minus 2, y gleich 4; x gleich minus 1, y "
         "gleich 1; x gleich 0, y gleich 0; x gleich 1, y gleich 1 und x gleich 2, y gleich 4. "
         "Der Graph gehört zur Potenzfunktion f mit: f von x gleich x hoch Lücke."},
        {"Abstand zweier Punkte", Frage(ft_pythagor5, {"8", "15"}),
         "In einem Koordinatensystem sind die Punkte P mit x gleich minus 8, y gleich minus 4, und "
         "Q mit x gleich 7, y gleich 4 eingezeichnet. Man berechne den Abstand vom Punkt P zum "
         "Punkt Q. Der Abstand beträgt: Lücke."},
        {"verschobene Hyperbel", Frage(ft_potenzfkt7, {"-4", "1"}, {-4, 1}),
         "Ein Koordinatensystem von minus 4 bis 4 mit einem Graphen: eine Kurve aus zwei Ästen, "
         "beide oberhalb der waagerechten Geraden y gleich 0, mit einer Polstelle bei x gleich 1. "
         "Er geht durch die Gitterpunkte x gleich 0, y gleich 1 und x gleich 2, y gleich 1. Der "
         "Graph gehört zur Potenzfunktion f mit: f von x gleich Klammer auf x plus Lücke 1 "
         "Klammer zu hoch Lücke 2."},
        {"Sinuskurve", Frage(ft_sinfkt3, {"-1"}, {-1}),
         "Ein Koordinatensystem von minus 5 bis 5 mit einer Sinuskurve. Ihr höchster Wert ist 1, "
         "ihr tiefster minus 1. Sie steigt durch ihre Mittellinie y gleich 0 bei x gleich minus 1 "
         "und hat den nächsten Hochpunkt bei x gleich ungefähr 0 Komma 5 7. Eine ganze Schwingung "
         "ist ungefähr 6 Komma 2 8 lang. Der Graph gehört zur Sinusfunktion f mit f von x gleich "
         "Sinus von Klammer auf x minus Lücke Klammer zu."},
        {"Vierfeldertafel mit Geschichte", Frage(ft_vierfelder3, {"40%", "20%", "30%", "500"}),
         "40 Prozent der Schafe im Stall wurden geimpft, g. Es sind 30 Prozent der geimpften und "
         "20 Prozent der nicht geimpften Schafe Jungtiere, J. Im Stall befinden sich 500 Schafe. "
         "Trage die beiden gesuchten Werte in die Vierfeldertafel ein. Die Tafel hat die Zeilen g "
         "und n g, die Spalten J und n J. Lücke 1 steht in Zeile g unter J, Lücke 2 in Zeile n g "
         "unter n J."},
        {"Exponentialkurve", Frage(ft_expfkt2, {"-2"}, {-2}),
         "Ein Koordinatensystem von minus 5 bis 5 mit einer Exponentialkurve, die von links nach "
         "rechts fällt und sich rechts der waagerechten Geraden y gleich 0 nähert. Sie geht "
         "durch die Punkte x gleich minus 1, y gleich 2; x gleich 0, y gleich 1; x gleich 1, y "
         "gleich 0 Komma 5 und x gleich 2, y gleich 0 Komma 2 5. Der Graph gehört zur "
         "Exponentialfunktion f mit: f von x gleich Lücke hoch x."},
    });
}

// The solution is read from ausgabetext, which is set by hand here, so no answer has to be
// evaluated first.
TEST(Sprechtext, LoesungNachDerAuswertung) {
    TFrage f = Frage(ft_bruchadd1v, {"3/4", "1/2"});
    f.ausgabetext = "5/4";
    EXPECT_EQ(SprechLoesung(f), "Lösung: fünf Viertel.");
    // The question is replaced as a whole, so no text of the previous solution remains. The values
    // fit the tree: 30% · 40% = 12%, and 20% at leaf 4 divided by the 70% of the lower branch
    // gives 28,57%. The bar between the two answers is spoken as a comma.
    f = Frage(ft_wbaum1, {"30%", "40%", "20%"});
    f.ausgabetext = "12% | 28,57%";
    EXPECT_EQ(SprechLoesung(f), "Lösung: 12 Prozent, 28 Komma 5 7 Prozent.");
    // The texts may stay empty because the expected solution is built from ausgabetext. Here the
    // two solutions are already joined by "oder", and this word is kept.
    f = Frage(ft_aequiv3, {});
    f.ausgabetext = "x=-4 oder x=4";
    EXPECT_EQ(SprechLoesung(f), "Lösung: x gleich minus 4 oder x gleich 4.");
    // A question that was never filled has no sentence: the result is empty, not a half sentence
    // with gaps.
    EXPECT_EQ(Sprechtext(TFrage{}), "");
}

namespace {

// Klebt eine Ziffer an einem Buchstaben ("3x", "x2")? Umlaute beginnen in UTF-8 mit 0xC3.
bool Geklebt(const std::string& t) {
    // Takes unsigned char because std::isalpha is undefined for negative values, and bytes of an
    // umlaut are negative where char is signed. For the same reason 0xC3 could not match a signed
    // char.
    auto buchstabe = [](unsigned char c) { return std::isalpha(c) || c == 0xC3; };
    auto ziffer = [](unsigned char c) { return c >= '0' && c <= '9'; };
    // Compares each byte with its neighbour. Writing i + 1 < size() instead of i < size() - 1
    // keeps the empty text out of the loop, since the unsigned subtraction would wrap around.
    for (std::size_t i = 0; i + 1 < t.size(); ++i) {
        const unsigned char a = t[i], b = t[i + 1];
        // "3x" is found at once, while "3 x" passes because the space separates the pair. The 0xC3
        // test applies only to a letter after a digit: it is the first byte of an umlaut, so it
        // can follow a digit directly but never stands directly before one.
        if ((ziffer(a) && buchstabe(b)) || (std::isalpha(a) && ziffer(b))) return true;
    }
    return false;
}

} // namespace

// Für jeden Typ 1.000 gezogene Fragen: ein Satz, in dem nichts mehr steht, was eine
// Sprachausgabe als Zeichen vorläse oder an ein Wort klebte.
TEST(Sprechtext, JederTypIstVorlesbar) {
    // The colon is missing here on purpose, because correct sentences keep it, as in "lautet: y
    // gleich". Characters such as ² take several bytes in UTF-8; the search still works, since it
    // looks for the whole byte sequence.
    const char* const reste[] = {"/", "^", "sqrt", "_", "²", "³", "·", "*", "{", "|", "<=>"};
    // One generator with a fixed start value serves all types in turn. The questions of a type
    // therefore also depend on how many were drawn for the types before it.
    UhrZufall zufall(37);
    for (int typ = 0; typ < AnzahlTypen; ++typ) {
        // Counted per type, so that a broken type does not flood the log and the next type still
        // gets its turn. Question and solution count separately and the limit is checked only
        // before a new draw, so a type can report up to four texts.
        int fehler = 0;
        for (int i = 0; i < 1000 && fehler < 3; ++i) {
            // A fresh question for every draw, so nothing from the previous one can slip into the
            // text.
            TFrage f;
            ErzeugeFrageVomTyp(f, typ, zufall);
            // The solution is spoken in the state in which the generator leaves the question;
            // nothing is answered or evaluated before.
            for (const std::string& text : {Sprechtext(f), SprechLoesung(f)}) {
                // An empty text counts as a failure too. Otherwise a type without any sentence
                // would pass, because an empty text contains none of the forbidden characters.
                bool gut = !text.empty() && !Geklebt(text);
                for (const char* r : reste) gut = gut && text.find(r) == std::string::npos;
                if (!gut) {
                    ++fehler;
                    // Reports the type code and the full text, which is enough to find the spot
                    // without repeating the draw.
                    ADD_FAILURE() << TypCode(typ) << ": " << text;
                }
            }
        }
    }
}

// Das Werkzeug hängt den Satz an jedes Objekt; ohne den Schalter bleibt die Ausgabe, wie sie war.
TEST(Sprechtext, WerkzeugHaengtDenSatzAn) {
    // The seed is part of the shared arguments, so both calls draw the same three questions and
    // their lines can be compared in pairs.
    const std::string wahl = "fragen --typ wurzel2v --einzeln --anzahl 3 --seed 5";
    const Lauf ohne = Werkzeug(wahl), mit = Werkzeug(wahl + " --sprechtext");
    // ASSERT instead of EXPECT: after a failed run the lines would be worthless, and the loop
    // below indexes both outputs with the same i, which needs equal lengths.
    ASSERT_EQ(ohne.exitcode, 0);
    ASSERT_EQ(mit.exitcode, 0);
    ASSERT_EQ(mit.zeilen.size(), ohne.zeilen.size());
    for (std::size_t i = 0; i < ohne.zeilen.size(); ++i) {
        const Json frage = LiesJson(mit.zeilen[i]);
        EXPECT_FALSE(LiesJson(ohne.zeilen[i]).Hat("sprechtext"));
        // The drawn number is not known in advance, so the expected sentence is built from the
        // object itself: fragetext1 "8" gives "dritte Wurzel aus 8 gleich Lücke".
        EXPECT_EQ(frage["sprechtext"].Text(),
                  "dritte Wurzel aus " + frage["fragetext1"].Text() + " gleich Lücke");
        const std::string anhang = ",\"sprechtext\":";
        // Cuts the line before the new key and closes the object again: {"a":1,"sprechtext":"s"}
        // becomes {"a":1}. The rest must equal the old line byte for byte, so the key has to come
        // last; a field after it would be cut off and the comparison would fail. If the key is
        // absent, find returns npos, the whole line is kept and the extra brace makes it differ.
        EXPECT_EQ(mit.zeilen[i].substr(0, mit.zeilen[i].find(anhang)) + "}", ohne.zeilen[i]);
    }
}
