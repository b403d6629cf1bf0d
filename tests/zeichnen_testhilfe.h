// Hilfen der Layouttests: eine Frage an Position 1 auf der mitschreibenden Fläche
// (Zeichen 8 x 16) zeichnen, auf dem Bildschirm in einer Zelle bei (0, 0), also
// x0 = y0 = 2, oder beim Druck auf einer Seite von 4800 x 6600 (Faktoren 6 und 6),
// und die Texte, Linien und Felder als vergleichbare Werte lesen.
#pragma once

#include <algorithm>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "tabellen_testhilfe.h"
#include "zeichnen/aufzeichnung.h"
#include "zeichnen/zeichnen.h"

using B = Zeichenbefehl;

struct TextLage {
    std::string inhalt;
    int x, y;
    friend bool operator==(const TextLage&, const TextLage&) = default;
};
inline void PrintTo(const TextLage& t, std::ostream* os) {
    *os << "\"" << t.inhalt << "\"@(" << t.x << "," << t.y << ")";
}

struct Feld {
    int left, top, width, height;
    friend bool operator==(const Feld&, const Feld&) = default;
};
inline void PrintTo(const Feld& f, std::ostream* os) {
    *os << "[" << f.left << "," << f.top << " " << f.width << "x" << f.height << "]";
}

struct Linie {
    int x1, y1, x2, y2;
    friend bool operator==(const Linie&, const Linie&) = default;
};
inline void PrintTo(const Linie& l, std::ostream* os) {
    *os << "(" << l.x1 << "," << l.y1 << ")-(" << l.x2 << "," << l.y2 << ")";
}

// Eine Zeile des Gitters (oder eine Druckseite) mit einer Frage an Position 1.
struct Zeile {
    std::unique_ptr<TFragen> fragen = std::make_unique<TFragen>();
    EinfachesAntwortfeld edit1, edit2;
    Aufzeichnung a;
    Zeichenlage lage;
    bool gedruckt = false;

    Zeile(int typ, std::string t1, std::string t2 = "", std::string t3 = "", int anzahl = 1) {
        TFrage& f = (*fragen)[1];
        f.fragetyp = TFrageTyp(typ);
        f.fragetext1 = std::move(t1);
        f.fragetext2 = std::move(t2);
        f.fragetext3 = std::move(t3);
        f.einganzahl = std::uint8_t(anzahl);
        f.edit1 = &edit1;
        f.edit2 = &edit2;
    }
    // Der Datensatz, um weitere Felder (platz.cy, antwtext1, fragetext4) zu setzen.
    TFrage& Frage() { return (*fragen)[1]; }

    void Zeichne(Rechteck zelle = {0, 0, 600, 60}) {
        ZeichneFrage(a, lage, zelle, *fragen, 1, false);
    }
    // Druck als erste Frage eines Auftrags: x0 = 80, y0 = 16 + skaly(40).
    void Drucke(int breite = 4800, int hoehe = 6600) {
        a.seitenbreite = breite;
        a.seitenhoehe = hoehe;
        lage.druckseite = 0;
        gedruckt = true;
        ZeichneFrage(a, lage, Rechteck{}, *fragen, 1, true, "Test");
    }
    // Die Texte der Frage; beim Druck ohne den Kopf und die Nummer "  1)".
    std::vector<TextLage> Texte() const {
        std::vector<TextLage> aus;
        for (const auto& b : a.Alle(B::text)) {
            if (gedruckt && (b.inhalt == "Morvella - Test" || b.inhalt == "  1)")) continue;
            aus.push_back({b.inhalt, b.x1, b.y1});
        }
        return aus;
    }
    std::vector<Linie> Linien() const {
        std::vector<Linie> aus;
        for (const auto& b : a.Alle(B::linie)) aus.push_back({b.x1, b.y1, b.x2, b.y2});
        return aus;
    }
    // Die ausgerechnete Lage eines Felds: auf dem Bildschirm steht das Eingabefeld
    // 5 Pixel links und darüber, beim Druck genau dort.
    Feld Lage(const EinfachesAntwortfeld& e) const {
        const int v = gedruckt ? 0 : FeldVersatz;
        return {e.left + v, e.top + v, e.width, e.height};
    }
    Feld Box1() const { return Lage(edit1); }
    Feld Box2() const { return Lage(edit2); }
};

// Prüft eine Zeile auf dem Bildschirm und beim Druck, jede Ansicht unter ihrem Namen;
// ein ASSERT beendet nur die Ansicht, an der er scheitert.
template <class Pruefung> void FuerBeideAnsichten(const Pruefung& pruefe) {
    const bool ansichten[] = {false, true};
    FuerJedeZeile(
        ansichten, [](bool druck) { return druck ? "Druck" : "Bildschirm"; }, pruefe);
}

// Eine Zeile der Figurentabellen: Typ, die drei Fragetexte und die Antwort, Bildschirm
// oder Druck, und was gezeichnet werden muss (Texte, Linien, das Feld).
struct Figurfall {
    const char* name;
    int typ;
    const char *t1, *t2, *t3, *antwort;
    bool druck;
    std::vector<TextLage> texte;
    std::vector<Linie> linien;
    Feld box1;
};

// Zeichnet den Fall so, wie das Blatt ihn zeigt oder druckt, mit der Höhe seines Typs:
// auf dem Bildschirm in einer Zelle so hoch wie die Zeilen, beim Druck mit den Faktoren
// 6 und 6 und einer sechsmal so großen Schrift (Zeichen 48 x 96).
inline void PruefeFigur(const Figurfall& f, int zeilen) {
    Zeile z(f.typ, f.t1, f.t2, f.t3);
    z.Frage().antwtext1 = f.antwort;
    z.Frage().platz.cy = zeilen;
    if (f.druck) {
        z.a.zeichenbreite = 48;
        z.a.zeichenhoehe = 96;
        z.Drucke();
        EXPECT_EQ(z.lage.faktorx, 6);
        EXPECT_EQ(z.lage.faktory, 6);
    } else {
        z.Zeichne({0, 0, 600, zeilen * 16 + 4});
    }
    EXPECT_EQ(z.Texte(), f.texte);
    EXPECT_EQ(z.Linien(), f.linien);
    EXPECT_EQ(z.Box1(), f.box1);
}
template <std::size_t N> void PruefeFiguren(const Figurfall (&faelle)[N], int zeilen) {
    FuerJedeZeile(faelle, [&](const Figurfall& f) { PruefeFigur(f, zeilen); });
}

// Das Rechteck, das ein Text auf der mitschreibenden Fläche einnimmt: jedes Zeichen so breit
// und hoch wie die Zeichen der Fläche.
inline Feld TextRechteck(const Aufzeichnung& a, const TextLage& t) {
    int n = 0;
    for (unsigned char c : t.inhalt) n += (c & 0xC0) != 0x80;
    return {t.x, t.y, n * a.zeichenbreite, a.zeichenhoehe};
}

// Drei Ansichten einer Figur: die Schrift des Gitters (Zeichen 8 x 16), 16 Punkt
// (13 x 26) und der Druck (Faktoren 6, Zeichen 48 x 96).
struct Zeichenansicht {
    const char* name;
    int breite, hoehe;
    bool druck;
};
inline constexpr Zeichenansicht DreiAnsichten[] = {
    {"Bildschirm", 8, 16, false}, {"16 Punkt", 13, 26, false}, {"Druck", 48, 96, true}};

// Ob die Strecke l das Rechteck r (samt Rand) berührt: l wird an seinen vier Seiten
// beschnitten; bleibt etwas übrig, berührt sie es.
inline bool Beruehrt(const Linie& l, const Feld& r) {
    const double dx = l.x2 - l.x1, dy = l.y2 - l.y1;
    const double p[4] = {-dx, dx, -dy, dy};
    const double q[4] = {double(l.x1 - r.left), double(r.left + r.width - l.x1),
                         double(l.y1 - r.top), double(r.top + r.height - l.y1)};
    double t0 = 0, t1 = 1;
    for (int k = 0; k < 4; ++k) {
        if (p[k] == 0) {
            if (q[k] < 0) return false;
            continue;
        }
        const double t = q[k] / p[k];
        if (p[k] < 0)
            t0 = std::max(t0, t);
        else
            t1 = std::min(t1, t);
        if (t0 > t1) return false;
    }
    return true;
}
