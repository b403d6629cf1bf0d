// Wahrscheinlichkeitsbäume und Vierfeldertafeln (Typen 97 bis 105). Die Figur selbst
// zeichnen ZeichneBaum und ZeichneVierfeldertafel; hier stehen die gegebenen Werte an
// ihren Ästen, Blättern und Zellen, die beiden Felder an den gesuchten Stellen und bei
// den Tafeln mit Geschichte die fünf Zeilen darunter.
#include <algorithm>

#include "zeichnen/rahmen.h"

namespace {

// Beide Felder einer Familie sind gleich groß: im Baum für Prozente mit zwei
// Nachkommastellen, in der Tafel für ganze Prozente und Anzahlen.
const char* const BaumMuster = " 999 ";
const char* const TafelMuster = " 191 ";

// ---- Bäume

// Die Stellen, an denen ein gegebener Wert am Baum steht. Blatt 3 und Blatt 4 stehen
// je nach Typ um ein bis zwei Einheiten verschieden hoch.
enum Stelle {
    ersterAst,
    astA1,
    astA2,
    blatt1,
    blatt2,
    blatt3_98,
    blatt3_101,
    blatt4_97,
    blatt4_99
};

struct Baumtyp {
    int typ;
    Stelle t1, t2, t3;
    bool feld1AmBlatt; // Feld 1 rechts von Blatt 1, sonst auf dem ersten Ast
};

// Was gegeben ist und wohin es gehört; gefragt ist immer zuletzt der Ast zu Blatt 4.
constexpr Baumtyp Baumtypen[] = {
    {ft_wbaum1, ersterAst, astA1, blatt4_97, true}, {ft_wbaum2, ersterAst, astA2, blatt3_98, true},
    {ft_wbaum3, blatt1, astA1, blatt4_99, false},   {ft_wbaum4, blatt1, blatt2, blatt4_99, false},
    {ft_wbaum5, blatt1, blatt2, blatt3_101, false},
};

Punkt StelleAmBaum(const FrageZeichnung& z, Stelle s) {
    const int x0 = z.x0, y0 = z.y0, H = z.H, ch = z.ch;
    switch (s) {
    case ersterAst:
        return {z.skalx(x0 + 27), y0 + z.skaly(20)};
    case astA1:
        // Links oben über dem Ast, gleich hinter dem Knoten: weiter rechts stiege der Ast zu
        // Blatt 1 durch die Beschriftung.
        return {z.skalx(x0 + 113), y0 - z.skaly(2)};
    case astA2:
        return {z.skalx(x0 + 132), y0 + H / 2 - z.skaly(17)};
    case blatt1:
        return {z.skalx(x0 + 219), y0};
    case blatt2:
        return {z.skalx(x0 + 219), y0 + H / 4 + ch / 3};
    case blatt3_98:
        return {z.skalx(x0 + 219), y0 + H / 2 + z.skaly(2)};
    case blatt3_101:
        return {z.skalx(x0 + 219), y0 + H / 2};
    case blatt4_97:
        return {z.skalx(x0 + 219), y0 + H - z.skaly(20)};
    default:
        return {z.skalx(x0 + 219), y0 + H - z.skaly(19)};
    }
}

void Schreibe(FrageZeichnung& z, Punkt an, const std::string& text) {
    z.l.TextOut(an.x, an.y, text);
}

void Baum(FrageZeichnung& z, const Baumtyp& b) {
    Leinwand& l = z.l;
    const int x0 = z.x0, y0 = z.y0, H = z.H;
    // Die Höhe (Gerätepixel) eines Asts von (xa, ya) nach (xb, yb), logisch, an der Stelle x
    // (Gerätepixel): die Felder und ihr "%" stehen ganz über bzw. unter ihrem Ast.
    const int y = y0 / z.lage.faktory, c = H / z.lage.faktory;
    auto astHoehe = [&](int xa, int ya, int xb, int yb, int x) {
        const double t = double(x - z.skalx(x0 + xa)) / double(z.skalx(xb - xa));
        return int(Rund(z.skaly(ya) + t * (z.skaly(yb) - z.skaly(ya))));
    };

    // Ein Wert an einem Ast steht ganz auf seiner Seite des Asts: über dem ersten Ast endet
    // seine Zeile skaly(2) über ihm (an seinem rechten Ende, wo der Ast am höchsten ist, aber
    // nicht über der Zeichnung), unter dem Ast zu Blatt 2 beginnt sie skaly(2) unter ihm.
    auto schreibe = [&](Stelle s, const std::string& text) {
        Punkt an = StelleAmBaum(z, s);
        const int rechts = an.x + z.Breite(text);
        if (s == ersterAst) {
            const int ast = astHoehe(0, y + c / 2, 91, y + c / 4, rechts);
            an.y = std::max(y0, std::min(an.y, ast - z.skaly(2) - z.ch));
        } else if (s == astA2) {
            const int ast = astHoehe(110, y + c / 4, 200, y + c / 2 - 12, rechts);
            an.y = std::max(an.y, ast + z.skaly(2));
        }
        Schreibe(z, an, text);
    };
    schreibe(b.t1, z.T1);
    schreibe(b.t2, z.T2);
    schreibe(b.t3, z.T3);

    // Die Antworten sind Zahlen ohne "%": das Zeichen steht hinter dem Feld, ein paar
    // Einheiten höher als dessen Oberkante, damit es neben dem Eingabefeld steht.
    const int w = z.Breite(BaumMuster);
    const int prozent = z.Breite("%");
    if (b.feld1AmBlatt) {
        z.box1 = z.Feld(z.skalx(x0 + 225), y0 + z.skaly(5), BaumMuster);
        l.TextOut(z.skalx(x0 + 225) + w, y0 + z.skaly(1), "%");
    } else {
        // Über dem ersten Ast zu A: das "%" endet skaly(2) über ihm, steht aber nicht über
        // der Zeichnung.
        const int ast = astHoehe(0, y + c / 2, 91, y + c / 4, z.skalx(x0 + 27) + w + prozent);
        const int oben = std::max(y0, ast - z.skaly(2) - z.ch);
        z.box1 = z.Feld(z.skalx(x0 + 27), oben + z.skaly(4), BaumMuster);
        l.TextOut(z.skalx(x0 + 27) + w, oben, "%");
    }
    // Unter dem Ast zu Blatt 4: der Rand des Felds beginnt skaly(2) unter ihm, aber nicht
    // tiefer, als dass er mit der Zeichnung endet (bei großer Schrift wird es sonst von der
    // nächsten Zeile abgeschnitten).
    const int ya = y + (3 * c) / 4 - 5, yb = y + c - 12;
    const int ast = astHoehe(110, ya, 200, yb, z.skalx(x0 + 125) + w - z.skaly(4));
    // Gemessen vom Baum aus, der bei skaly(y0 div faktory) beginnt: so liegen Feld und Ast auf
    // Papier genau wie auf dem Bildschirm zueinander.
    const int tiefste = z.skaly(y) + H - z.ch + z.skaly(4);
    const int oben2 = std::min(ast + z.skaly(9), tiefste);
    int links2 = z.skalx(x0 + 125), breite2 = w;
    const double steigung = double(z.skaly(yb) - z.skaly(ya)) / double(z.skalx(90));
    if (ast + z.skaly(9) > tiefste && steigung > 0) {
        // Das Feld reicht bis ans Ende der Zeichnung und berührte dort den Ast: es rückt nach
        // links, wo der Ast höher liegt, bis sein Rand (skaly(7) über dem Feld) und sein "%"
        // (skaly(3) über dem Feld) skaly(2) unter dem Ast bleiben, höchstens bis sein Rand
        // unter dem linken Rand des Knotens beginnt (die Unterkante des Knotens liegt dann
        // noch über ihm). Reicht auch das nicht, wird es schmaler, aber nicht schmaler als ein
        // halbes Feld.
        auto unterAst = [&](int hoehe) {
            return z.skalx(x0 + 110) + int(double(hoehe - z.skaly(ya)) / steigung);
        };
        const int rechts = std::min(unterAst(oben2 - z.skaly(9)) + z.skaly(4),
                                    unterAst(oben2 - z.skaly(5)) - prozent);
        const int amKnoten = std::min(z.skalx(x0 + 92) + z.skaly(7), links2);
        links2 = std::max(std::min(rechts - w, links2), amKnoten);
        breite2 = std::max(std::min(w, rechts - links2), w / 2);
    }
    z.box2 = z.Feld(links2, oben2, BaumMuster);
    z.box2.width = breite2;
    l.TextOut(links2 + breite2, oben2 - z.skaly(3), "%");

    ZeichneBaum(l, z.lage, x0, y0 / z.lage.faktory, H / z.lage.faktory);
}

// ---- Vierfeldertafeln

// Ein Feld der Typen 102 und 103 in seiner Zelle: der grüne Rand (MaleFeld: skaly(7)
// links und oben, skaly(4) rechts und unten) beginnt skaly(2) hinter der Linie links der
// Zelle und endet skaly(2) vor dem "%" dahinter, höchstens so breit wie " 191 "; in der
// Höhe steht er mittig zwischen den Linien der Zeile. So verdeckt kein Feld sein "%" oder
// eine Linie, und keines ragt aus der Tafel.
Feldlage TafelFeld(FrageZeichnung& z, int linie, int prozent, int zeileOben, int zeileUnten) {
    const int mitte = (zeileOben + zeileUnten) / 2;
    Feldlage f = z.Feld(linie + z.skaly(9), mitte - (z.ch - z.skaly(11)) / 2, TafelMuster);
    // Nie schmaler als ein halbes Feld, auch wenn Schrift und Faktoren nicht zueinander
    // passen (feste Zeichen einer Aufzeichnung).
    f.width = std::max(std::min(f.width, prozent - z.skaly(2) + z.skaly(4) - f.left), f.width / 2);
    return f;
}

// Gegeben A∩C, Summe der Zeile A und B∩D; gesucht A∩D und die Summe der Spalte C.
void Tafel1(FrageZeichnung& z) {
    Leinwand& l = z.l;
    const int x0 = z.x0, y0 = z.y0, H = z.H, ch = z.ch, cw = z.cw;
    const int P = z.skalx(5);
    const int X = z.skalx(x0);
    l.TextOut(X + 4 * cw + P, y0 + H / 4 + z.skaly(5), z.T1);
    l.TextOut(z.skalx(x0 + 2) + (31 * cw) / 2 + P, y0 + H / 4 + z.skaly(5), z.T2);
    l.TextOut(X + 10 * cw + P, y0 + H / 2 + z.skaly(5), z.T3);
    l.TextOut(X + 13 * cw + P, y0 + H / 4 + z.skaly(5), "%");
    l.TextOut(X + 7 * cw + P, y0 + (3 * H) / 4 + z.skaly(5), "%");
    // A∩D in Spalte D, vor dem "%" der Zeile A; die Summe der Spalte C in der Summenzeile.
    z.box1 = TafelFeld(z, X + (87 * cw) / 10 + P, X + 13 * cw + P, y0 + H / 4, y0 + H / 2);
    z.box2 = TafelFeld(z, z.skalx(x0 + 2) + (25 * cw) / 10 + P, X + 7 * cw + P,
                       y0 + (3 * H) / 4 + z.skaly(2), y0 + H - z.skaly(4));
    (void)ch;
    ZeichneVierfeldertafel(l, z.lage, x0, y0 / z.lage.faktory, H / z.lage.faktory, P, "A", "B", "C",
                           "D");
}

// Gegeben B∩C, B∩D und die Summe der Spalte D; gesucht A∩C und die Summe der Zeile A.
void Tafel2(FrageZeichnung& z) {
    Leinwand& l = z.l;
    const int x0 = z.x0, y0 = z.y0, H = z.H, ch = z.ch, cw = z.cw;
    const int P = z.skalx(5);
    const int X = z.skalx(x0);
    l.TextOut(X + 4 * cw + P, y0 + H / 2 + z.skaly(5), z.T1);
    l.TextOut(z.skalx(x0 - 2) + 10 * cw + P, y0 + H / 2 + z.skaly(5), z.T2);
    l.TextOut(z.skalx(x0 - 2) + 10 * cw + P, y0 + (3 * H) / 4 + z.skaly(5), z.T3);
    l.TextOut(X + 7 * cw + P, y0 + H / 4 + z.skaly(5), "%");
    l.TextOut(z.skalx(x0 + 2) + 19 * cw + P, y0 + H / 4 + z.skaly(5), "%");
    // A∩C in Spalte C, die Summe der Zeile A in der Summenspalte, beide vor ihrem "%".
    z.box1 =
        TafelFeld(z, z.skalx(x0 + 2) + (25 * cw) / 10 + P, X + 7 * cw + P, y0 + H / 4, y0 + H / 2);
    z.box2 = TafelFeld(z, z.skalx(x0 + 2) + (147 * cw) / 10 + P, z.skalx(x0 + 2) + 19 * cw + P,
                       y0 + H / 4, y0 + H / 2);
    (void)ch;
    ZeichneVierfeldertafel(l, z.lage, x0, y0 / z.lage.faktory, H / z.lage.faktory, P, "A", "B", "C",
                           "D");
}

// Die Tafel steht leer in der oberen Hälfte, alle gegebenen Werte stecken in der
// Geschichte darunter; gefragt sind Anzahlen, darum kein "%" hinter den Feldern.
void TafelMitGeschichte(FrageZeichnung& z) {
    Leinwand& l = z.l;
    const int x0 = z.x0, y0 = z.y0, H = z.H, ch = z.ch, cw = z.cw;
    const int P = z.skalx(5);
    const int X = z.skalx(x0);
    const bool schafe = z.frage.fragetyp == ft_vierfelder3;
    const std::string zeilen[5] = {
        schafe ? z.T1 + " der Schafe im Stall wurden geimpft (g). Es"
               : z.T1 + " der Schüler einer Schule sind weiblich (w).",
        schafe ? "sind " + z.T3 + " der geimpften und " + z.T2 + " der nicht ge-"
               : z.T2 + " der männlichen (m) Schüler tragen eine Brille",
        schafe ? "impften Schafe Jungtiere (J). Im Stall befinden"
               : "(B) und " + z.T3 + " der Schülerinnen tragen keine Brille",
        schafe ? "sich " + z.T4 + " Schafe. Trage die beiden gesuchten"
               : "(kB). Die Schule besitzt " + z.T4 + " Schüler. Trage die",
        schafe ? "Werte in die Vierfeldertafel ein."
               : "beiden gesuchten Werte in die Vierfeldertafel ein.",
    };
    for (int i = 0; i < 5; ++i)
        l.TextOut(X + P, y0 + H / 2 + z.skaly(5 + 2 * i) + i * ch, zeilen[i]);

    if (schafe) {
        // Geimpft und jung in Zeile g, weder geimpft noch jung in Zeile ng.
        z.box1 = z.Feld(X + (9 * cw) / 2 + P, y0 + H / 8 + ch / 2, TafelMuster);
        z.box2 = z.Feld(X + (21 * cw) / 2 + P, y0 + H / 4 + ch / 2, TafelMuster);
    } else {
        // Beide ohne Brille: Zeile kB, Jungen links, Mädchen rechts.
        z.box1 = z.Feld(X + (9 * cw) / 2 + P, y0 + H / 4 + ch / 2, TafelMuster);
        z.box2 = z.Feld(X + (21 * cw) / 2 + P, y0 + H / 4 + ch / 2, TafelMuster);
    }
    const int h = (H / 2) / z.lage.faktory;
    if (schafe)
        ZeichneVierfeldertafel(l, z.lage, x0, y0 / z.lage.faktory, h, P, "g", "ng", "J", "nJ");
    else
        ZeichneVierfeldertafel(l, z.lage, x0, y0 / z.lage.faktory, h, P, "B", "kB", "m", "w");
}

} // namespace

void ZeichneBaumLayout(FrageZeichnung& z) {
    switch (z.frage.fragetyp) {
    case ft_vierfelder1:
        Tafel1(z);
        return;
    case ft_vierfelder2:
        Tafel2(z);
        return;
    case ft_vierfelder3:
    case ft_vierfelder4:
        TafelMitGeschichte(z);
        return;
    default:
        break;
    }
    for (const auto& b : Baumtypen)
        if (b.typ == z.frage.fragetyp) {
            Baum(z, b);
            return;
        }
    ZeichneStandardLayout(z);
}
