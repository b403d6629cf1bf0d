// Lösungswege am rechtwinkligen Dreieck: der Satz des Pythagoras mit den Seiten, wie
// die Figur sie beschriftet, und Sinus, Kosinus, Tangens vom markierten Winkel aus.
#include <cmath>
#include <string>

#include "fragen/wegsatz.h"
#include "fragen/zahltext.h"

namespace {

// Eine Länge, die keine abbrechende Dezimalzahl ist, wie man sie auf zwei Stellen tippt.
std::string Gerundet(double wert) {
    return ZweiDezimalText(wert);
}

// Der Satz des Pythagoras in drei Zeilen: die Gleichung mit den Seitennamen der Figur,
// die Zahlen eingesetzt, die Wurzel. Gesucht ist die Hypotenuse h aus den Katheten k1, k2.
void Hypotenuse(Wegentwurf& w, const std::string& h, const std::string& k1, const std::string& k2,
                Q l1, Q l2, const std::string& grund) {
    const Q q1 = l1 * l1, q2 = l2 * l2, summe = q1 + q2;
    // These become rows 1 and 2, counted from zero, after the caller's row of given sides. The
    // caller writes the root as row 3 and ties its error entries to these numbers, so an extra row
    // here would move them to the wrong step.
    w.Rechnung(h + "^2 = " + k1 + "^2 + " + k2 + "^2 | " + grund);
    w.Rechnung(h + "^2 = " + D(l1) + "^2 + " + D(l2) + "^2 = " + D(q1) + " + " + D(q2) + " = " +
               D(summe));
}

} // namespace

// Writes the steps first and then the typical wrong answers, each tied to the row where the slip
// happens. The numbers must satisfy a² + b² = c², because the final rows print the stored side as
// the root instead of extracting it.
void WegPythagoras(const TFrage& f, Wegentwurf& w) {
    // The fourth number is a common divisor for the three sides, and zero stands for no scaling.
    // So 15, 20, 25 with k = 10 describe the sides 1.5, 2 and 2.5.
    const long long a = f.wegzahlen[0], b = f.wegzahlen[1], c = f.wegzahlen[2],
                    k = f.wegzahlen[3] == 0 ? 1 : f.wegzahlen[3];
    const Q la = Rat(a, k), lb = Rat(b, k), lc = Rat(c, k);
    const Q groesser = a >= b ? la : lb, kleiner = a >= b ? lb : la;
    const std::string ohneWurzel = "Du hast vergessen, die Wurzel zu ziehen.";
    const std::string seitenAddiert = "Du hast die Seiten addiert statt ihre Quadrate.";
    auto wurzel = [](const std::string& name, Q q, Q wert) {
        return name + " = sqrt(" + D(q) + ") = " + D(wert);
    };
    // Takes the unscaled squares and divides by k only after the root, since sqrt(q) / k equals
    // sqrt(q / k²). With 15, 20 and k = 10 the difference 400 - 225 = 175 gives 13.229 / 10, about
    // 1.32.
    auto reell = [k](double quadratsumme) {
        return Gerundet(std::sqrt(quadratsumme) / static_cast<double>(k));
    };

    switch (f.fragetyp) {
    case ft_pythagor1:
    case ft_pythagor3: {
        // Die längere Seite steht links (74) oder unten (76), wie die Figur sie ordnet.
        const bool dreieck = f.fragetyp == ft_pythagor1;
        const std::string h = dreieck ? "AB" : "AC", k1 = dreieck ? "AC" : "AB", k2 = "BC";
        w.Rechnung(k1 + " = " + D(groesser) + " und " + k2 + " = " + D(kleiner) +
                   (dreieck ? " | die Katheten am rechten Winkel bei C"
                            : " | die Seiten des Rechtecks, rechter Winkel bei B"));
        Hypotenuse(w, h, k1, k2, groesser, kleiner,
                   dreieck ? "Pythagoras: AB liegt dem rechten Winkel gegenüber"
                           : "Pythagoras im Dreieck ABC: die Diagonale AC ist die Hypotenuse");
        w.Rechnung(wurzel(h, lc * lc, lc));
        w.Fehler(ohneWurzel, 3, lc * lc);
        w.Fehler(seitenAddiert, 2, la + lb);
        // Mistaking a leg for the hypotenuse subtracts the squares, and the larger one goes first
        // so that the radicand is positive. Equal legs would give 0, which is no side length, so
        // the entry is left out.
        if (a != b)
            w.FehlerText(dreieck ? "Du hast eine Kathete als Hypotenuse genommen."
                                 : "Du hast eine Seite als Diagonale genommen.",
                         1,
                         reell(static_cast<double>(a * a > b * b ? a * a - b * b : b * b - a * a)));
        return;
    }
    // Here a is the given leg, c the hypotenuse and b the leg to find. With 3, 4, 5 the leg BC = 3
    // is given, and 25 - 9 = 16 leads to AC = 4.
    case ft_pythagor2: {
        // Die gegebene Kathete steht auf dem längeren Schenkel AC, wenn sie die längere ist.
        const std::string g = a >= b ? "AC" : "BC", u = a >= b ? "BC" : "AC";
        const Q qa = la * la, qc = lc * lc, diff = qc - qa;
        w.Rechnung("AB = " + D(lc) + " und " + g + " = " + D(la) +
                   " | Hypotenuse AB gegenüber dem rechten Winkel bei C, Kathete " + g);
        w.Rechnung(u + "^2 = AB^2 - " + g + "^2 | Pythagoras nach der Kathete umgestellt");
        w.Rechnung(u + "^2 = " + D(lc) + "^2 - " + D(la) + "^2 = " + D(qc) + " - " + D(qa) + " = " +
                   D(diff));
        w.Rechnung(wurzel(u, diff, lb));
        w.Fehler(ohneWurzel, 3, diff);
        w.FehlerText("Du hast die Quadrate addiert, als wäre " + u + " die Hypotenuse.", 1,
                     reell(static_cast<double>(a * a + c * c)));
        w.Fehler("Du hast die Seiten abgezogen statt ihre Quadrate.", 2, lc - la);
        return;
    }
    case ft_pythagor4: {
        // BC ist angeschrieben, AB steht als Wurzel da; der rechte Winkel liegt bei B.
        const Q unter = lb * lb, qa = la * la, summe = unter + qa;
        w.Rechnung("BC = " + D(la) + " und AB = sqrt(" + D(unter) + ") | rechter Winkel bei B");
        w.Rechnung("AC^2 = AB^2 + BC^2 | Pythagoras: AC liegt dem rechten Winkel gegenüber");
        w.Rechnung("AC^2 = " + D(unter) + " + " + D(la) + "^2 = " + D(unter) + " + " + D(qa) +
                   " = " + D(summe) + " | das Quadrat der Wurzel ist die Zahl darunter");
        w.Rechnung(wurzel("AC", summe, lc));
        w.Fehler(ohneWurzel, 3, summe);
        // For 3, 4, 5 the 16 under the root is squared again: 256 + 9 = 265, root about 16.28.
        // reell does not fit, because the two terms carry different powers of k in their
        // denominators. The cast comes before each multiplication, so the squares are formed in
        // floating point and do not overflow as integers.
        w.FehlerText("Du hast die Zahl unter der Wurzel noch einmal quadriert.", 2,
                     Gerundet(std::sqrt(static_cast<double>(unter.z) * unter.z /
                                            (static_cast<double>(unter.n) * unter.n) +
                                        static_cast<double>(qa.z) / qa.n)));
        w.Fehler(seitenAddiert, 2, la + lb);
        return;
    }
    default: {
        // Abstand zweier Punkte: die Figur schreibt P und Q mit ihren Koordinaten an,
        // die Strecke liegt um den Ursprung (Hälften zur geraden Zahl gerundet).
        const long long dy = a, dx = b;
        // Dividing in floating point keeps the halves until nearbyint rounds them to even, as the
        // default rounding mode does. dx = 4 gives px = -2, and dy = 3 gives -1.5 and so py = -2.
        // Q is then P plus the differences, here Q(2|1), so dx and dy come back exactly however P
        // was rounded.
        const long long px = std::llrint(std::nearbyint(-static_cast<double>(dx) / 2.0)),
                        py = std::llrint(std::nearbyint(-static_cast<double>(dy) / 2.0));
        const long long qx = px + dx, qy = py + dy;
        w.Satz("Von P(" + T(px) + "|" + T(py) + ") nach Q(" + T(qx) + "|" + T(qy) + ") geht es " +
               T(dx) + " nach rechts und " + T(dy) + " nach oben.");
        w.Rechnung("dx = " + T(qx) + " - " + K(px) + " = " + T(dx) + " und dy = " + T(qy) + " - " +
                   K(py) + " = " + T(dy) + " | die Katheten des Steigungsdreiecks");
        w.Rechnung("d^2 = dx^2 + dy^2 = " + T(dx) + "^2 + " + T(dy) + "^2 = " + T(dx * dx) + " + " +
                   T(dy * dy) + " = " + T(c * c) + " | Pythagoras");
        w.Rechnung("d = sqrt(" + T(c * c) + ") = " + T(c));
        w.Fehler(ohneWurzel, 3, Rat(c * c));
        w.Fehler("Du hast die Differenzen addiert statt ihre Quadrate.", 2, Rat(dx + dy));
        return;
    }
    }
}

namespace {

// The values index RollenName and the array wo in WegTrigonometrie, so this order and the order of
// the names must change together.
enum Rolle { gegen, an, hypo };
enum Verhaeltnis { sinus, kosinus, tangens };

// Describes one figure as seen from the marked angle. Entry i of seite and rolle belongs to length
// i of the task, so the two arrays have to be reordered together.
struct Trigweg {
    char rechterWinkel;
    char markiert;
    const char* seite[3]; // fragetext1, fragetext2, verborgene Seite
    Rolle rolle[3];
    Verhaeltnis art;
};

// Je Typ die Seiten der Figur: welche Seite welche Zahl trägt und was sie vom
// markierten Winkel aus ist.
const Trigweg trigwege[12] = {
    /* 154 */ {'C', 'A', {"BC", "AB", "AC"}, {gegen, hypo, an}, sinus},
    /* 155 */ {'C', 'B', {"AB", "BC", "AC"}, {hypo, an, gegen}, sinus},
    /* 156 */ {'C', 'A', {"AC", "AB", "BC"}, {an, hypo, gegen}, kosinus},
    /* 157 */ {'C', 'B', {"AB", "AC", "BC"}, {hypo, gegen, an}, kosinus},
    /* 158 */ {'C', 'A', {"BC", "AC", "AB"}, {gegen, an, hypo}, tangens},
    /* 159 */ {'C', 'A', {"AB", "BC", "AC"}, {hypo, gegen, an}, tangens},
    /* 160 */ {'B', 'A', {"BC", "AC", "AB"}, {gegen, hypo, an}, sinus},
    /* 161 */ {'B', 'A', {"AC", "AB", "BC"}, {hypo, an, gegen}, sinus},
    /* 162 */ {'C', 'A', {"AC", "AB", "BC"}, {an, hypo, gegen}, sinus},
    /* 163 */ {'A', 'B', {"AB", "AC", "BC"}, {an, gegen, hypo}, sinus},
    /* 164 */ {'B', 'C', {"BC", "AB", "AC"}, {an, gegen, hypo}, tangens},
    /* 165 */ {'B', 'A', {"AB", "AC", "BC"}, {an, hypo, gegen}, tangens},
};

const char* const RollenName[] = {"die Gegenkathete", "die Ankathete", "die Hypotenuse"};

} // namespace

// The table is indexed by the distance from ft_trigon1, so the types must be consecutive and in
// the order of the rows. Rows go out as givens, rule, Pythagoras if a third length exists, and the
// fraction; the error entries rely on that order.
void WegTrigonometrie(const TFrage& f, Wegentwurf& w) {
    const Trigweg& t = trigwege[f.fragetyp - ft_trigon1];
    const long long laenge[3] = {f.wegzahlen[0], f.wegzahlen[1], f.wegzahlen[2]};
    // A third length of zero means the hidden side plays no part. A ratio that needs this side,
    // such as the sine at B with only AB and BC labelled, requires a nonzero value, since its role
    // would otherwise stay -1 and serve as an index below.
    const bool tripel = laenge[2] != 0;
    // Welche der drei Seiten hat welche Rolle? -1: weder angeschrieben noch gebraucht.
    int wo[3] = {-1, -1, -1};
    // Turns the table around, from side to role into role to side, so that numerator and
    // denominator can be looked up by role.
    for (int i = 0; i < (tripel ? 3 : 2); ++i) wo[t.rolle[i]] = i;
    const Rolle zRolle = t.art == kosinus ? an : gegen, nRolle = t.art == tangens ? an : hypo;
    const std::string winkel(1, t.markiert);

    w.Rechnung(std::string(t.seite[0]) + " = " + T(laenge[0]) + " und " + t.seite[1] + " = " +
               T(laenge[1]) + " | rechter Winkel bei " + std::string(1, t.rechterWinkel) +
               ", markiert ist der Winkel bei " + winkel);
    static const char* const regel[] = {"Sinus = Gegenkathete : Hypotenuse",
                                        "Kosinus = Ankathete : Hypotenuse",
                                        "Tangens = Gegenkathete : Ankathete"};
    std::string rollen;
    for (int i = 0; i < (tripel ? 3 : 2); ++i)
        rollen += std::string(i == 0              ? ""
                              : i == 2 || !tripel ? " und "
                                                  : ", ") +
                  t.seite[i] + " " + RollenName[t.rolle[i]];
    w.Satz(std::string(regel[t.art]) + ". Vom Winkel bei " + winkel + " aus ist " + rollen + ".");
    if (tripel) {
        const std::string v = t.seite[2], s0 = t.seite[0], s1 = t.seite[1];
        const long long q0 = laenge[0] * laenge[0], q1 = laenge[1] * laenge[1];
        // Two known legs are added, 9 + 16 = 25 and so 5. With hypotenuse 5 and leg 3 the other
        // branch subtracts, 25 - 9 = 16 and so 4.
        if (t.rolle[2] == hypo)
            w.Rechnung(v + " = sqrt(" + s0 + "^2 + " + s1 + "^2) = sqrt(" + T(q0) + " + " + T(q1) +
                       ") = sqrt(" + T(q0 + q1) + ") = " + T(laenge[2]) + " | Pythagoras");
        else {
            // Die Hypotenuse zuerst: die Kathete ist die Wurzel aus der Differenz.
            const bool erstH = t.rolle[0] == hypo;
            const std::string h = erstH ? s0 : s1, k = erstH ? s1 : s0;
            const long long qh = erstH ? q0 : q1, qk = erstH ? q1 : q0;
            w.Rechnung(v + " = sqrt(" + h + "^2 - " + k + "^2) = sqrt(" + T(qh) + " - " + T(qk) +
                       ") = sqrt(" + T(qh - qk) + ") = " + T(laenge[2]) + " | Pythagoras");
        }
    }
    const int zi = wo[zRolle], ni = wo[nRolle];
    const long long z = laenge[zi], n = laenge[ni];
    const Q wert = Rat(z, n);
    std::string letzte = std::string(t.seite[zi]) + "/" + t.seite[ni] + " = " + T(z) + "/" + T(n);
    // A changed denominator shows that the fraction was reduced: 6/10 gets the addition 3/5, while
    // 3/5 is not written twice.
    if (wert.n != n) letzte += " = " + T(wert);
    w.Rechnung(letzte);
    // The fraction is row 2 without the Pythagoras row and row 3 with it, so its index is taken
    // from the list.
    const int schritt = static_cast<int>(w.zeilen.size()) - 1;

    // Gegenkathete und Ankathete vertauscht: geht nur, wo beide Längen bekannt sind.
    if (wo[gegen] >= 0 && wo[an] >= 0) {
        const Rolle z2 = zRolle == gegen ? an : zRolle == an ? gegen : hypo;
        const Rolle n2 = nRolle == gegen ? an : nRolle == an ? gegen : hypo;
        w.Fehler("Du hast Gegenkathete und Ankathete vertauscht.", 1,
                 Rat(laenge[wo[z2]], laenge[wo[n2]]));
    }
    // The tangent is left out because its inverted fraction equals the swapped legs entered just
    // above, and because a tangent may well exceed 1.
    if (t.art != tangens)
        w.Fehler("Du hast den Bruch umgedreht; " +
                     std::string(t.art == sinus ? "der Sinus" : "der Kosinus") +
                     " ist nie größer als 1.",
                 schritt, Rat(n, z));
    if (tripel) {
        // Bei Pythagoras die Quadrate falsch verknüpft: die dritte Seite wird keine ganze Zahl.
        const double q0 = static_cast<double>(laenge[0] * laenge[0]),
                     q1 = static_cast<double>(laenge[1] * laenge[1]);
        // The legs stand in table order and not by size, hence fabs. Legs 3 and 4 give sqrt(7),
        // about 2.65 instead of 5; hypotenuse 5 and leg 3 give sqrt(34), about 5.83 instead of 4.
        const double falsch =
            t.rolle[2] == hypo ? std::sqrt(std::fabs(q0 - q1)) : std::sqrt(q0 + q1);
        // Index 2 is the hidden side, so the false length enters the fraction only where that side
        // stands: 5.83 / 5 gives 1.17 instead of 4/5.
        const double zf = zi == 2 ? falsch : static_cast<double>(z),
                     nf = ni == 2 ? falsch : static_cast<double>(n);
        w.FehlerText(t.rolle[2] == hypo
                         ? "Bei Pythagoras hast du die Quadrate abgezogen statt addiert."
                         : "Bei Pythagoras hast du die Quadrate addiert statt abgezogen.",
                     2, Gerundet(zf / nf));
    }
}
