// Was der Rahmen von ZeichneFrage den Layouts der Familien mitgibt: Ursprung,
// Maße der "8", die Arbeitskopien der Texte und die ausgerechneten Felder.
// Nur für die Quellen in zeichnen/.
#pragma once

#include <functional>
#include <string>

#include "zeichnen/zeichnen.h"

// Runden auf die nächste ganze Zahl, Hälften zur geraden Nachbarzahl (2,5 -> 2,
// 3,5 -> 4, -0,5 -> 0). Reicht für Werte bis weit über 10^10.
long long Rund(double wert);
// Der Zahlwert eines Fragetexts mit Dezimalkomma oder -punkt («0,3», «-2.5», « 12 »);
// 0, wenn der Text keine Zahl ist.
double TextZahl(const std::string& text);

// Lage eines Antwortfelds, wie der Satz sie ausrechnet (Gerätepixel der Leinwand).
struct Feldlage {
    int left = 0, top = 0, width = 0, height = 0;
};

struct FrageZeichnung {
    FrageZeichnung(Leinwand& leinwand, Zeichenlage& zl, const TFrage& f, bool d)
        : l(leinwand), lage(zl), frage(f), drucken(d) {}

    Leinwand& l;
    Zeichenlage& lage;
    const TFrage& frage;
    bool drucken;
    int x0 = 0; // linker Rand in logischen Einheiten
    int y0 = 0; // oberer Rand in Gerätepixeln
    int ch = 0; // Höhe und Breite der "8"
    int cw = 0;
    int H = 0; // ch * platz.cy
    std::string T1, T2, T3, T4;
    Feldlage box1, box2;
    int p = 0; // laufende x-Lage in Gerätepixeln

    int skalx(int n) const { return ::skalx(lage, n); }
    int skaly(int n) const { return ::skaly(lage, n); }
    int Breite(const std::string& text) { return l.TextBreite(text); }
    // Ein Feld der üblichen Größe: Höhe ch, Breite eines Musters wie " 999 ".
    Feldlage Feld(int left, int top, const std::string& muster) {
        return Feldlage{left, top, l.TextBreite(muster), ch};
    }
    // Ein Bruch aus zwei Feldern " 99 " ab p: Feld 1 als Zähler, darunter der Strich,
    // Feld 2 als Nenner.
    void FelderAlsBruch() {
        box1 = Feld(p + cw / 2, y0 + (50 * ch) / 100, " 99 ");
        const int strich = y0 + (150 * ch) / 100;
        l.MoveTo(p, strich);
        l.LineTo(p + box1.width, strich);
        box2 = box1;
        box2.top = y0 + 2 * ch;
    }
};

// Layouts der Familien; jede Quelle zeichnet die Typen, die sie kennt. Welche Typen
// das sind, steht in der Verteilertabelle in rahmen.cpp.
void ZeichneGrundrechnenLayout(FrageZeichnung& z);  // Typen 0..31
void ZeichneBruchLayout(FrageZeichnung& z);         // Typen 32..41
void ZeichneGanzzahlLayout(FrageZeichnung& z);      // Typen 42..57
void ZeichneGeradenLayout(FrageZeichnung& z);       // Typen 62, 63
void ZeichneDreieckLayout(FrageZeichnung& z);       // Typen 74..78, 83..86
void ZeichneStrahlensatzLayout(FrageZeichnung& z);  // Typen 87..96
void ZeichneBaumLayout(FrageZeichnung& z);          // Typen 97..105
void ZeichneWurzelLayout(FrageZeichnung& z);        // Typen 106..141 ohne 107, 109, 113, 122
void ZeichneGraphLayout(FrageZeichnung& z);         // Typen 142..153, 166..175
void ZeichneTrigonometrieLayout(FrageZeichnung& z); // Typen 154..165
void ZeichneAnalysisLayout(FrageZeichnung& z);      // Typen 184..200
void ZeichneStandardLayout(FrageZeichnung& z);      // alle übrigen

// Gitter, Achsen und Graph von f für die Funktionsgraphen: Q x Q Zellen der Seite
// Zellseite(z, Q), Ursprung in der Mitte, links bei x0 + 5 und oben bei y0. Die Kurve wird
// in Schritten von 0,01 abgetastet, außer an der Stelle x = auslassen (ein Pol oder 0).
int Zellseite(const FrageZeichnung& z, int Q);
void ZeichneGraph(FrageZeichnung& z, int Q, const std::function<double(double)>& f, int auslassen);

// Ob die Strecke von a nach b das Rechteck (x1, y1)-(x2, y2) samt Rand berührt.
bool StreckeBeruehrtRechteck(Punkt a, Punkt b, int x1, int y1, int x2, int y2);

// Das Layout eines Typs; Werte außerhalb 0..200 bekommen das Standardlayout.
using Layout = void (*)(FrageZeichnung&);
Layout LayoutVon(int typ);
