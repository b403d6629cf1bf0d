// Druck eines Blatts: die Fragen über ZeichneFrage im Druckmodus, die Lösungen
// über ZeichneLoesung. Lage auf der Seite, Kopf und Seitenwechsel der Fragen
// bestimmt der Satz selbst; hier steht nur die Reihenfolge des Auftrags.
#include "app/zeichnen_qt/druck.h"

#include <QGuiApplication>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QScreen>
#include <algorithm>
#include <climits>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "app/zeichnen_qt/ausmass.h"
#include "app/zeichnen_qt/qtleinwand.h"
#include "app/zeichnen_qt/schriftgroesse.h"
#include "fragen/antwortfeld.h"
#include "fragen/loesungsweg.h"
#include "zeichnen/wegsatz.h"

#include "fragen/antwortform.h"

namespace {

// Die Legende der Antwortformen rechts auf der Lösungsseite: je Form, welche Fragen sie
// verlangen ("ganze Zahl: 1-4, 6a"; a und b sind die beiden Felder einer Frage). Sie steht
// im letzten Viertel der Seite, das die höchstens drei Spalten der Lösungen frei lassen.
void ZeichneFormlegende(Leinwand& l, Zeichenlage& lage, const TFragen& fragen, int anzahl) {
    struct Eintrag {
        std::string hinweis;
        std::vector<std::string> nummern;
        int letzte = -2; // die letzte ganze Nummer, für Bereiche wie 1-4
        bool bereich = false;
    };
    std::vector<Eintrag> eintraege;
    auto dazu = [&](const std::string& hinweis, int i, const char* feld) {
        if (hinweis.empty()) return;
        auto it = std::find_if(eintraege.begin(), eintraege.end(),
                               [&](const Eintrag& e) { return e.hinweis == hinweis; });
        if (it == eintraege.end()) {
            eintraege.emplace_back();
            eintraege.back().hinweis = hinweis;
            it = eintraege.end() - 1;
        }
        if (*feld == 0 && it->letzte == i - 1) {
            if (it->bereich) it->nummern.back().erase(it->nummern.back().rfind('-'));
            it->nummern.back() += "-" + std::to_string(i);
            it->bereich = true;
        } else {
            it->nummern.push_back(std::to_string(i) + feld);
            it->bereich = false;
        }
        it->letzte = *feld == 0 ? i : -2;
    };
    for (int i = 1; i <= anzahl; ++i) {
        const TFrage& f = fragen[i];
        const std::string h1 = AntwortHinweis(f.fragetyp, 1);
        const std::string h2 = f.einganzahl == 2 ? AntwortHinweis(f.fragetyp, 2) : "";
        if (h2.empty() || h2 == h1) {
            dazu(h1, i, "");
        } else {
            dazu(h1, i, "a");
            dazu(h2, i, "b");
        }
    }
    if (eintraege.empty()) return;

    const int groesse = l.Schriftgroesse();
    l.SetzeSchriftgroesse(std::max(1, groesse - 2));
    const int x = (l.Seitenbreite() * 3) / 4 / lage.faktorx + 20;
    const int breite = l.Seitenbreite() / lage.faktorx - 20 - x;
    const int h = l.TextHoehe("A") / lage.faktory + 2;
    int y = 50;
    l.TextOut(skalx(lage, x), skaly(lage, y), "Antwortformen:");
    y += h + 4;
    // Wortweise umbrechen; Folgezeilen rücken ein.
    for (const Eintrag& e : eintraege) {
        std::vector<std::string> woerter;
        std::string wort;
        std::string text = e.hinweis + ":";
        for (std::size_t k = 0; k < e.nummern.size(); ++k)
            text += " " + e.nummern[k] + (k + 1 < e.nummern.size() ? "," : "");
        for (char c : text + " ") {
            if (c != ' ') {
                wort += c;
            } else if (!wort.empty()) {
                woerter.push_back(wort);
                wort.clear();
            }
        }
        std::string zeile;
        for (const std::string& w : woerter) {
            const std::string laenger = zeile.empty() ? w : zeile + " " + w;
            if (!zeile.empty() && l.TextBreite(laenger) / lage.faktorx > breite) {
                l.TextOut(skalx(lage, x), skaly(lage, y), zeile);
                y += h;
                zeile = "   " + w;
            } else {
                zeile = laenger;
            }
        }
        l.TextOut(skalx(lage, x), skaly(lage, y), zeile);
        y += h + 4;
    }
    l.SetzeSchriftgroesse(groesse);
}

// Eine Zeile aus Text allein (ein Satz, eine Rechnung ohne Bruch), die breiter ist als der
// Platz, wird an Leerzeichen auf mehrere Zeilen umbrochen, statt über den Rand zu laufen.
TLoesungsweg Umbrochen(Leinwand& l, const TLoesungsweg& weg, int platz) {
    TLoesungsweg aus;
    for (const TWegZeile& z : weg.zeilen) {
        const bool nurText =
            std::all_of(z.stuecke.begin(), z.stuecke.end(),
                        [](const TWegStueck& s) { return s.art == TWegStueck::Text; });
        if (!nurText || SetzeWegzeile(l, 0, 0, z, false).breite <= platz) {
            aus.zeilen.push_back(z);
            continue;
        }
        std::string text;
        for (const TWegStueck& s : z.stuecke) text += s.text;
        auto zeile = [&z](const std::string& t) {
            TWegZeile neu = z;
            neu.stuecke = {TWegStueck{TWegStueck::Text, t, {}, {}, {}}};
            return neu;
        };
        std::string laufend;
        std::size_t a = 0;
        while (a < text.size()) {
            std::size_t e = text.find(' ', a + 1);
            if (e == std::string::npos) e = text.size();
            const std::string probe = laufend + text.substr(a, e - a);
            if (!laufend.empty() && SetzeWegzeile(l, 0, 0, zeile(probe), false).breite > platz) {
                aus.zeilen.push_back(zeile(laufend));
                laufend =
                    text.substr(a + (text[a] == ' ' ? 1 : 0), e - a - (text[a] == ' ' ? 1 : 0));
            } else {
                laufend = probe;
            }
            a = e;
        }
        if (!laufend.empty()) aus.zeilen.push_back(zeile(laufend));
    }
    return aus;
}

// Die Lösungswege nach der Lösungsliste, auf eigenen Seiten: je Frage ihre Nummer und
// darunter die Schritte, in zwei Spalten, wenn der breiteste Weg in eine passt. Ein Weg
// wird nie über eine Spalte hinweg getrennt.
void DruckeLoesungswege(Leinwand& l, Zeichenlage& lage, const TFragen& fragen, int anzahl) {
    struct Block {
        int nummer;
        TLoesungsweg weg;
        int hoehe;
    };
    std::vector<Block> bloecke;
    int breitester = 0;
    const int kopf = l.TextHoehe("A");
    const int links = skalx(lage, 50), oben = skaly(lage, 50);
    const int unten = l.Seitenhoehe() - skaly(lage, 40);
    const int nutzbreite = l.Seitenbreite() - 2 * links;
    const int einrueck = l.TextBreite("000) ");
    const int platz = nutzbreite - einrueck - WegBalkenplatz(l);
    for (int i = 1; i <= anzahl; ++i) {
        if (!HatLoesungsweg(fragen[i].fragetyp)) continue;
        TLoesungsweg weg = Umbrochen(l, Loesungsweg(fragen[i]), platz);
        if (weg.zeilen.empty()) continue;
        for (const TWegZeile& z : weg.zeilen)
            breitester = std::max(breitester, SetzeWegzeile(l, 0, 0, z, false).breite);
        const int hoehe = SetzeLoesungsweg(l, 0, 0, weg, -1, false);
        bloecke.push_back({i, std::move(weg), hoehe});
    }
    if (bloecke.empty()) return;

    const int spalten = breitester + einrueck + links / 2 <= nutzbreite / 2 ? 2 : 1;
    const int spaltenbreite = nutzbreite / spalten;
    const int luft = kopf;

    l.NeueSeite();
    l.SetzeSchriftstil(ss_fett);
    l.TextOut(links, skaly(lage, 20), "Lösungswege:");
    l.SetzeSchriftstil(ss_normal);
    int spalte = 0, y = oben;
    for (const Block& b : bloecke) {
        if (y > oben && y + b.hoehe > unten) {
            y = oben;
            if (++spalte == spalten) {
                spalte = 0;
                l.NeueSeite();
            }
        }
        const int x = links + spalte * spaltenbreite;
        // Die Nummer auf der Höhe der ersten Zeile, bei einem Bruch auf seinem Strich.
        const int erste = SetzeWegzeile(l, 0, 0, b.weg.zeilen.front(), false).hoehe;
        l.TextOut(x, y + (erste > kopf ? kopf / 2 : 0), std::to_string(b.nummer) + ")");
        SetzeLoesungsweg(l, x + einrueck, y, b.weg, -1);
        y += b.hoehe + luft;
    }
}

} // namespace

void DruckeBlatt(Leinwand& l, Zeichenlage& lage, const TFragen& fragen, int anzahl,
                 const std::string& betriebname, bool loesungswege) {
    anzahl = std::clamp(anzahl, 0, MaxFragen);
    const std::string fragenschrift = l.Schriftname();
    const int fragengroesse = l.Schriftgroesse();
    // Eine Frage, die breiter ist als ihre Spalte, liefe in die rechte Spalte oder über den
    // Seitenrand, und ihre Felder gingen verloren: sie wird als Ganzes kleiner, die übrigen
    // bleiben in ihrer Größe.
    BerechneDruckverkleinerung(l, lage, fragen, anzahl);
    // Die Lage jeder Frage wird aus den Höhen der früheren neu gerechnet; damit jede
    // Seite genau einmal beginnt, muss der Zähler am Anfang des Auftrags auf 0 stehen.
    lage.druckseite = 0;
    // Das Rechteck zählt nur auf dem Bildschirm; der Druck legt die Lage selbst fest.
    const Rechteck egal{};
    for (int i = 1; i <= anzahl; ++i) ZeichneFrage(l, lage, egal, fragen, i, true, betriebname);
    l.NeueSeite();
    l.SetzeSchriftname(LoesungsSchrift);
    l.SetzeSchriftgroesse(LoesungsSchriftgroesse);
    l.SetzeSchriftfarbe(farben::Schwarz);
    l.SetzeSchriftstil(ss_normal);
    for (int i = 1; i <= anzahl; ++i) ZeichneLoesung(l, lage, egal, fragen[i], i, true);
    ZeichneFormlegende(l, lage, fragen, anzahl);
    if (loesungswege) {
        // Die Wege stehen in der Schrift der Fragen, wie auf dem Blatt.
        l.SetzeSchriftname(fragenschrift);
        l.SetzeSchriftgroesse(fragengroesse);
        DruckeLoesungswege(l, lage, fragen, anzahl);
    }
}

Schriftmassstab DruckSchriftmassstab(int faktorx, int faktory, double bildschirmdpi,
                                     double geraetedpi) {
    if (!(bildschirmdpi > 0)) bildschirmdpi = 96;
    if (!(geraetedpi > 0)) return {};
    // Die Layouts legen ihre Abstände in Bildschirmpixeln an, die der Druck mal faktorx und
    // faktory nimmt; die Schrift muss genauso wachsen, sonst passen Texte und Striche nicht
    // mehr zueinander (bei 1200 dpi und A4 wäre sie sonst 4 %, bei A5 gut ein Drittel zu groß).
    Schriftmassstab s;
    s.massstab = faktory * bildschirmdpi / geraetedpi;
    s.dehnung = int(std::lround(100.0 * faktorx / std::max(1, faktory)));
    return s;
}

bool DruckeBlatt(QPagedPaintDevice& geraet, const TFragen& fragen, int anzahl,
                 const std::string& betriebname, const QFont& fragenschrift, Zeichenlage& lage,
                 bool loesungswege) {
    QPainter painter;
    if (!painter.begin(&geraet)) return false;
    // Eine Schrift in Pixeln wäre auf dem Drucker mit seinen 1200 dpi winzig; sie wird
    // in die Punktgröße umgerechnet, die sie auf dem Bildschirm hat.
    const QScreen* bildschirm = QGuiApplication::primaryScreen();
    const QFont schrift =
        InPunkten(fragenschrift, bildschirm ? bildschirm->logicalDotsPerInchY() : 96.0);
    painter.setFont(schrift);
    {
        QtLeinwand leinwand(painter);
        const Schriftmassstab s = DruckSchriftmassstab(
            std::max(1, leinwand.Seitenbreite() / DruckseiteBreite),
            std::max(1, leinwand.Seitenhoehe() / DruckseiteHoehe),
            bildschirm ? bildschirm->logicalDotsPerInchY() : 96.0, geraet.logicalDpiY());
        leinwand.SetzeSchriftmassstab(s.massstab, s.dehnung);
        DruckeBlatt(leinwand, lage, fragen, anzahl, betriebname, loesungswege);
    }
    return painter.end();
}
