// Sprechtexte der Figuren: rechtwinklige Dreiecke, Strahlensätze, Wahrscheinlichkeitsbäume,
// Vierfeldertafeln und Trigonometrie. Wer die Figur nicht sieht, hört, was an ihr steht:
// wo der rechte Winkel liegt, welche Seite wie lang ist, wo die Lücke steht.
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>

#include "fragen/sprechsatz.h"

namespace {

double Wert(const std::string& t) {
    // std::atof expects a point in the default C locale and would stop at a comma, reading "3,5"
    // as 3. Text that does not start with a number yields 0.
    std::string s = t;
    std::replace(s.begin(), s.end(), ',', '.');
    return std::atof(s.c_str());
}

std::string Z(const std::string& t) {
    return SprichZahl(t);
}

std::string Z(long long n) {
    return SprichZahl(std::to_string(n));
}

std::string GrossAnfang(std::string s) {
    // Just ASCII letters are raised. A sentence starting with a multi-byte umlaut would stay as it
    // is, which is enough for the tree positions, since they all begin with "am" or "an".
    if (!s.empty() && s[0] >= 'a' && s[0] <= 'z') s[0] = char(s[0] - 'a' + 'A');
    return s;
}

} // namespace

// ---- Rechtwinklige Dreiecke

void SprichPythagoras(Sprechsatz& s) {
    const TFrage& f = s.frage;
    const std::string& t1 = f.fragetext1;
    const std::string& t2 = f.fragetext2;
    switch (f.fragetyp) {
    case ft_pythagor1: {
        // Die größere Zahl steht am längeren Schenkel AC.
        const bool t1groesser = Wert(t1) >= Wert(t2);
        s << "Ein Dreieck A B C mit dem rechten Winkel bei C. Die Kathete A C ist " +
                 Z(t1groesser ? t1 : t2) + " lang, die Kathete B C ist " + Z(t1groesser ? t2 : t1) +
                 " lang. An der Hypotenuse A B steht die " + s.Luecke(1) + ".";
        s << "Das Dreieck A B C ist rechtwinklig. Man berechne die dritte Seitenlänge.";
        break;
    }
    case ft_pythagor2: {
        // The given leg is compared with the solution to find out which side it labels, because A
        // C is the longer leg in the figure. With t1 = 3 and the solution 4, the 3 is spoken at B
        // C and the gap at A C.
        const bool amLaengeren = Wert(t1) >= Wert(f.antwtext1);
        s << "Ein Dreieck A B C mit dem rechten Winkel bei C. Die Hypotenuse A B ist " + Z(t2) +
                 " lang, die Kathete " + (amLaengeren ? "A C" : "B C") + " ist " + Z(t1) +
                 " lang. An der Kathete " + (amLaengeren ? "B C" : "A C") + " steht die " +
                 s.Luecke(1) + ".";
        s << "Das Dreieck A B C ist rechtwinklig. Man berechne die dritte Seitenlänge.";
        break;
    }
    case ft_pythagor3: {
        const bool t1groesser = Wert(t1) >= Wert(t2);
        s << "Ein Rechteck A B C D. Die Seite A B ist " + Z(t1groesser ? t1 : t2) +
                 " lang, die Seite B C ist " + Z(t1groesser ? t2 : t1) +
                 " lang. An der Diagonalen A C steht die " + s.Luecke(1) + ".";
        s << "Man berechne die Länge der Diagonalen des Rechtecks A B C D.";
        break;
    }
    case ft_pythagor4:
        // t2 is the number under the root, not the length itself. With t1 = 3 and t2 = 7 the side
        // A C satisfies 9 + 7 = 16 and is 4 long.
        s << "Ein Dreieck A B C mit dem rechten Winkel bei B. Die Seite B C ist " + Z(t1) +
                 " lang, die Seite A B ist " + Wurzel(Z(t2), 2, Danach::nichts) +
                 " lang. An der Seite A C steht die " + s.Luecke(1) + ".";
        s << "Man berechne die Länge der Seite A C, so dass das Dreieck A B C rechtwinklig wird.";
        break;
    default: {
        // Die Punkte liegen um den Ursprung, wie die Figur sie setzt (halbe Einheiten zur
        // geraden Nachbarzahl gerundet).
        const int dy = int(Wert(t1)), dx = int(Wert(t2));
        // std::nearbyint rounds halves to the even neighbour in the default rounding mode, so -2.5
        // becomes -2, where std::round would give -3. Q is derived from P by adding dx and dy, so
        // the distance stays exact however P was rounded: dx = 4 and dy = 3 give P(-2|-2), Q(2|1)
        // and the distance 5.
        const int px = int(std::nearbyint(-dx / 2.0)), py = int(std::nearbyint(-dy / 2.0));
        s << "In einem Koordinatensystem sind die Punkte P mit x gleich " + Z(px) + ", y gleich " +
                 Z(py) + ", und Q mit x gleich " + Z(px + dx) + ", y gleich " + Z(py + dy) +
                 " eingezeichnet.";
        s << "Man berechne den Abstand vom Punkt P zum Punkt Q. Der Abstand beträgt:"
          << s.Luecke(1);
        s.Punkt();
        break;
    }
    }
}

// ---- Strahlensätze

namespace {

enum Strahlfigur { linksUnten, rechtsObenSchraeg, rechtsObenSenkrecht, gekreuzt };

// Welche Strecke wo steht, in den Buchstaben der Figur: a, b, c, "b-c", "a-b" oder x;
// leer: die Stelle bleibt frei.
struct Strahltext {
    Strahlfigur figur;
    // The meaning of each index depends on figur. Rows that list fewer than six entries leave the
    // rest null, which is treated like an empty string when spoken.
    const char* stellen[6];
};

// F1: unterer Strahl (bis nahe, nahe bis ferne Parallele), oberer Strahl (ebenso), ferne,
// nahe Parallele. F2, F3: Strahl (bis nahe, nahe bis ferne), ferne, nahe Parallele.
// F4: waagerecht links, rechts, senkrecht unten, oben.
const Strahltext Strahltexte[] = {
    {linksUnten, {"c", "b-c", "", "", "x", "a"}},
    {linksUnten, {"c", "b-c", "", "", "a", "x"}},
    {rechtsObenSchraeg, {"b", "a-b", "x", "c"}},
    {rechtsObenSchraeg, {"b", "a-b", "c", "x"}},
    {linksUnten, {}}, // 91 und 92 hängen von den Zahlen ab, siehe unten
    {linksUnten, {}},
    {rechtsObenSenkrecht, {"c", "b-c", "x", "a"}},
    {rechtsObenSenkrecht, {"c", "b-c", "a", "x"}},
    {gekreuzt, {"b", "a", "c", "x"}},
    {gekreuzt, {"b", "a", "x", "c"}},
};

} // namespace

void SprichStrahlensatz(Sprechsatz& s) {
    const TFrage& f = s.frage;
    const long long a = std::atoll(f.fragetext1.c_str()), b = std::atoll(f.fragetext2.c_str()),
                    c = std::atoll(f.fragetext3.c_str());
    // A copy is taken because two types replace their row below. The table is indexed by the
    // distance from ft_strahl1, so its rows must keep the order of the enumerators.
    Strahltext t = Strahltexte[f.fragetyp - ft_strahl1];
    // The ray with the longer stretch up to the near parallel is described as the lower one. With
    // a = 6, b = 10 and c = 4 the lower ray carries 6 and x, the upper one 4 and 6, so x is 9.
    if (f.fragetyp == ft_strahl5)
        t = c < a ? Strahltext{linksUnten, {"a", "x", "c", "b-c", "", ""}}
                  : Strahltext{linksUnten, {"c", "b-c", "a", "x", "", ""}};
    // Here the outer stretches decide, since x is an inner one. With a = 8, b = 10 and c = 6 the
    // outer stretch b - c = 4 is shorter than 8, so x and 8 go to the lower ray, 6 and 4 to the
    // upper one.
    if (f.fragetyp == ft_strahl6)
        t = b - c < a ? Strahltext{linksUnten, {"x", "a", "c", "b-c", "", ""}}
                      : Strahltext{linksUnten, {"c", "b-c", "x", "a", "", ""}};
    auto wert = [&](int i) -> std::string {
        // Building a std::string from a null pointer is undefined, so unused places become empty
        // first. An empty result tells strahl and parallelen to stay silent; "x" matches none of
        // the keys and is returned as it is.
        const std::string k = t.stellen[i] ? t.stellen[i] : "";
        if (k == "a") return Z(a);
        if (k == "b") return Z(b);
        if (k == "c") return Z(c);
        if (k == "b-c") return Z(b - c);
        if (k == "a-b") return Z(a - b);
        return k;
    };
    auto strahl = [&](const char* name, int i) {
        if (wert(i).empty()) return;
        s << std::string(name) + ": vom Scheitel bis zur nahen Parallele " + wert(i) +
                 ", von dort bis zur fernen Parallele " + wert(i + 1) + ".";
    };
    auto parallelen = [&](int i) {
        if (wert(i).empty()) return;
        // The table stores the far parallel before the near one, but the near one is spoken first,
        // hence i + 1 before i. Swapping them would exchange the given length and x.
        s << "Die nahe Parallele ist " + wert(i + 1) + " lang, die ferne Parallele " + wert(i) +
                 ".";
    };
    switch (t.figur) {
    case linksUnten:
        s << "Zwei Strahlen gehen links unten von einem Scheitel aus und werden von zwei "
             "Parallelen geschnitten.";
        strahl("Auf dem unteren Strahl", 0);
        strahl("Auf dem oberen Strahl", 2);
        parallelen(4);
        break;
    case rechtsObenSchraeg:
    case rechtsObenSenkrecht:
        s << std::string("Zwei Strahlen gehen rechts oben von einem Scheitel aus und werden von "
                         "zwei ") +
                 (t.figur == rechtsObenSenkrecht ? "senkrechten " : "") + "Parallelen geschnitten.";
        strahl("Auf dem oberen Strahl", 0);
        parallelen(2);
        break;
    case gekreuzt:
        // This figure has no check for empty places, so a row for it must fill the first four
        // entries.
        s << "Eine waagerechte und eine senkrechte Gerade kreuzen sich zwischen zwei "
             "Parallelen. Auf der waagerechten Geraden liegen links vom Kreuzungspunkt " +
                 wert(0) + ", rechts " + wert(1) +
                 ". Auf der senkrechten Geraden liegen unter dem Kreuzungspunkt " + wert(2) +
                 ", darüber " + wert(3) + ".";
        break;
    }
    s << "x gleich" << s.Luecke(1);
    s.Punkt();
}

// ---- Wahrscheinlichkeitsbäume

namespace {

// Die Stellen am Baum, wie eine sehende Schülerin sie beschreibt: die Blätter heißen von
// oben nach unten 1 bis 4.
enum Baumstelle { ersterAst, astZuBlatt1, astZuBlatt2, blatt1, blatt2, blatt3, blatt4 };
// Indexed by Baumstelle, so both lists must keep the same order.
const char* const Baumstellen[] = {
    "am oberen Ast der ersten Stufe",
    "am Ast zu Blatt 1",
    "am Ast zu Blatt 2",
    "an Blatt 1",
    "an Blatt 2",
    "an Blatt 3",
    "an Blatt 4",
};

struct Baumtext {
    // The places where fragetext1, fragetext2 and fragetext3 stand, in that order.
    Baumstelle t1, t2, t3;
    bool feld1AmBlatt; // Lücke 1 an Blatt 1, sonst am oberen Ast der ersten Stufe
};
// One row per type, counted from ft_wbaum1. In the first row, with 40 % on the upper branch, 60 %
// on the branch to leaf 1 and 30 % at leaf 4, the first gap is 24 % and the second 30 / 60 = 50 %.
const Baumtext Baumtexte[] = {
    {ersterAst, astZuBlatt1, blatt4, true}, {ersterAst, astZuBlatt2, blatt3, true},
    {blatt1, astZuBlatt1, blatt4, false},   {blatt1, blatt2, blatt4, false},
    {blatt1, blatt2, blatt3, false},
};

} // namespace

void SprichBaum(Sprechsatz& s) {
    const TFrage& f = s.frage;
    const Baumtext& b = Baumtexte[f.fragetyp - ft_wbaum1];
    s << "Ein Wahrscheinlichkeitsbaum mit zwei Stufen. Von der Wurzel gehen zwei Äste aus, von "
         "jedem Knoten wieder zwei, zu vier Blättern, von oben nach unten Blatt 1 bis 4.";
    // "an Blatt 1 steht 24 Prozent": mit "steht" dazwischen laufen Blattnummer und Wert beim
    // Hören nicht zusammen.
    auto gegeben = [&](Baumstelle st, const std::string& wert) {
        return std::string(Baumstellen[st]) + " steht " + SprichZahl(wert);
    };
    s << GrossAnfang(gegeben(b.t1, f.fragetext1)) + ", " + gegeben(b.t2, f.fragetext2) + " und " +
             gegeben(b.t3, f.fragetext3) + ".";
    // The second gap sits on the branch to leaf 4 in every row, so it is written out here and just
    // the first gap is chosen by the table.
    s << s.Luecke(1) + " steht " + (b.feld1AmBlatt ? Baumstellen[blatt1] : Baumstellen[ersterAst]) +
             ", " + s.Luecke(2) + " am Ast zu Blatt 4, beide in Prozent.";
}

// ---- Vierfeldertafeln

void SprichVierfelder(Sprechsatz& s) {
    const TFrage& f = s.frage;
    const std::string t1 = SprichZahl(f.fragetext1), t2 = SprichZahl(f.fragetext2),
                      t3 = SprichZahl(f.fragetext3);
    // The word for percent belongs to the two abstract tables. The two word problems give a total
    // count and ask for numbers of animals or pupils, so they use the bare gaps.
    const std::string l1 = s.Luecke(1) + " Prozent", l2 = s.Luecke(2) + " Prozent";
    switch (f.fragetyp) {
    case ft_vierfelder1:
        s << "Eine Vierfeldertafel mit den Zeilen A und B, den Spalten C und D und einer Zeile "
             "und Spalte für die Summen. Zeile für Zeile:";
        // With t1 = 20, t2 = 50 and t3 = 10 the first gap is 50 - 20 = 30. Column D then sums to
        // 40, which leaves 60 for the second gap.
        s << "Zeile A: unter C " + t1 + ", unter D " + l1 + ", Summe " + t2 + ".";
        s << "Zeile B: unter D " + t3 + ", sonst leer.";
        s << "Summenzeile: unter C " + l2 + ", sonst leer.";
        break;
    case ft_vierfelder2:
        s << "Eine Vierfeldertafel mit den Zeilen A und B, den Spalten C und D und einer Zeile "
             "und Spalte für die Summen. Zeile für Zeile:";
        // With t1 = 20, t2 = 30 and t3 = 45 row B sums to 50, so the second gap is 50. Row A has
        // 45 - 30 = 15 under D, which leaves 35 for the first gap.
        s << "Zeile A: unter C " + l1 + ", Summe " + l2 + ".";
        s << "Zeile B: unter C " + t1 + ", unter D " + t2 + ".";
        s << "Summenzeile: unter D " + t3 + ", sonst leer.";
        break;
    case ft_vierfelder3:
        // The third text is spoken before the second: it is the share among the vaccinated, the
        // second the share among the others. With 60 %, 50 %, 25 % and 200 sheep the gaps are 200
        // · 0.6 · 0.25 = 30 and 200 · 0.4 · 0.5 = 40.
        s << t1 + " der Schafe im Stall wurden geimpft, g. Es sind " + t3 + " der geimpften und " +
                 t2 + " der nicht geimpften Schafe Jungtiere, J. Im Stall befinden sich " +
                 SprichZahl(f.fragetext4) +
                 " Schafe. Trage die beiden gesuchten Werte in die Vierfeldertafel ein.";
        s << "Die Tafel hat die Zeilen g und n g, die Spalten J und n J. " + s.Luecke(1) +
                 " steht in Zeile g unter J, " + s.Luecke(2) + " in Zeile n g unter n J.";
        break;
    default:
        // t2 counts wearers and t3 non-wearers, while both gaps lie in the row without glasses.
        // With 60 %, 25 %, 80 % and 1000 pupils the gaps are 1000 · 0.4 · 0.75 = 300 and 1000 ·
        // 0.6 · 0.8 = 480.
        s << t1 + " der Schüler einer Schule sind weiblich, w. " + t2 +
                 " der männlichen Schüler, m, tragen eine Brille, B, und " + t3 +
                 " der Schülerinnen tragen keine Brille, k B. Die Schule besitzt " +
                 SprichZahl(f.fragetext4) +
                 " Schüler. Trage die beiden gesuchten Werte in die Vierfeldertafel ein.";
        s << "Die Tafel hat die Zeilen B und k B, die Spalten m und w. " + s.Luecke(1) +
                 " steht in Zeile k B unter m, " + s.Luecke(2) + " in Zeile k B unter w.";
        break;
    }
}

// ---- Trigonometrie

namespace {

struct Trigtext {
    char rechterWinkel, markiert;
    const char* seite1; // wo fragetext1 steht
    const char* seite2; // wo fragetext2 steht
    const char* funktion;
};

// One row per type, counted from ft_trigon1. The sides named are not necessarily the two of the
// ratio: in the second row the hypotenuse A B and the adjacent side B C are given, so with 5 and 3
// the missing side is 4 and the sine 4/5.
const Trigtext Trigtexte[] = {
    {'C', 'A', "BC", "AB", "Sinus"},   {'C', 'B', "AB", "BC", "Sinus"},
    {'C', 'A', "AC", "AB", "Kosinus"}, {'C', 'B', "AB", "AC", "Kosinus"},
    {'C', 'A', "BC", "AC", "Tangens"}, {'C', 'A', "AB", "BC", "Tangens"},
    {'B', 'A', "BC", "AC", "Sinus"},   {'B', 'A', "AC", "AB", "Sinus"},
    {'C', 'A', "AC", "AB", "Sinus"},   {'A', 'B', "AB", "AC", "Sinus"},
    {'B', 'C', "BC", "AB", "Tangens"}, {'B', 'A', "AB", "AC", "Tangens"},
};

std::string Buchstabiert(const char* seite) {
    // The letters are separated so that they are read one by one. The side name must have two
    // characters.
    return std::string(1, seite[0]) + " " + seite[1];
}

} // namespace

void SprichTrigonometrie(Sprechsatz& s) {
    const TFrage& f = s.frage;
    const Trigtext& t = Trigtexte[f.fragetyp - ft_trigon1];
    // The explicit std::string matters: adding a char to a string literal would move the pointer
    // instead of appending the letter.
    s << std::string("Ein Dreieck A B C mit dem rechten Winkel bei ") + t.rechterWinkel +
             ". Der Winkel bei " + t.markiert + " ist markiert. Die Seite " +
             Buchstabiert(t.seite1) + " ist " + SprichZahl(f.fragetext1) + " lang, die Seite " +
             Buchstabiert(t.seite2) + " ist " + SprichZahl(f.fragetext2) + " lang.";
    s << std::string("Das Dreieck A B C ist rechtwinklig. Der ") + t.funktion +
             " des markierten Winkels beträgt:"
      << s.Luecke(1);
    s.Punkt();
}
