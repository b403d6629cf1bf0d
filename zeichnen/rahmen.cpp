// Der Rahmen um die Layouts: Maßstab und Ursprung, Lage auf der Druckseite,
// Verteilung nach Typ, das Standardlayout und die Antwortfelder am Schluss.
#include <algorithm>
#include <charconv>
#include <climits>
#include <cmath>
#include <cstdio>
#include <memory>

#include "fragen/text.h"
#include "zeichnen/ausmass.h"
#include "zeichnen/rahmen.h"

namespace {

// Der Kopf und der Abstand jeder Spalte von oben hängen an der Höhe dieses Worts.
const char* const KopfWort = "Morvella";

// Eine Höhe von Frage k in voller Größe, wie sie verkleinert auf der Seite steht. Ohne
// Verkleinerung genau die Höhe selbst.
int Verkleinert(const Zeichenlage& lage, int k, int hoehe) {
    const double faktor = lage.Verkleinerung(k);
    return faktor == 1.0 ? hoehe : int(std::lround(hoehe * faktor));
}

// Beim Druck: wo Frage i steht. Die Lage wird jedes Mal aus den Höhen der Fragen
// 1..i neu bestimmt; eine neue Druckseite beginnt nur, wenn keine frühere Frage sie
// schon begonnen hat (lage.druckseite), damit jede Seite genau einmal kommt.
void DruckLage(FrageZeichnung& z, const TFragen& fragen, int i) {
    Leinwand& l = z.l;
    const int breite = l.Seitenbreite(), hoehe = l.Seitenhoehe();
    const int spaltenanfang = l.TextHoehe(KopfWort) + z.skaly(40);
    z.y0 = spaltenanfang;
    int s = 0, q = 0;
    // Frage k steht skaly(5) unter den Zeilen der vorigen. Reicht die vorige Figur weiter
    // nach unten, als die nächste über ihrer Nummer Platz lässt, rückt die nächste so weit
    // tiefer, dass sich beide nicht berühren. Ohne solche Figuren genau die Zeilen.
    auto zeilen = [&](int k) { return Verkleinert(z.lage, k, fragen[k].platz.cy * z.ch); };
    auto unterNummer = [&](int k) {
        return std::max(zeilen(k) + z.skaly(20), Verkleinert(z.lage, k, z.lage.Platz(k).unten));
    };
    for (int k = 1; k <= i - 1; ++k) {
        const int beruehrung = Verkleinert(z.lage, k, z.lage.Platz(k).unten) +
                               Verkleinert(z.lage, k + 1, z.lage.Platz(k + 1).oben);
        z.y0 += std::max(z.skaly(5) + zeilen(k), beruehrung);
        if (unterNummer(k + 1) + z.y0 >= hoehe) {
            ++s;
            if (s % 2 == 1) {
                z.x0 = (breite / 2) / z.lage.faktorx + 60;
            } else {
                ++q;
                if (q > z.lage.druckseite) {
                    l.NeueSeite();
                    z.lage.druckseite = q;
                }
                z.x0 = 80;
            }
            z.y0 = spaltenanfang;
        }
    }
}

// Welche Quelle welche Typen zeichnet. Typen, die hier fehlen (die linearen
// Gleichungssysteme, einige Wurzeltypen, Äquivalenzumformungen und Vieta), stehen
// im Standardlayout in einer Zeile.
struct Layoutbereich {
    int erster, letzter;
    Layout layout;
};
constexpr Layoutbereich Layoutbereiche[] = {
    {ft_add1v, ft_div2ru, ZeichneGrundrechnenLayout},
    {ft_bruchadd1v, ft_gembruchr, ZeichneBruchLayout},
    {ft_ganzzadd1v, ft_ganzzdiv1ru, ZeichneGanzzahlLayout},
    {ft_gerade1v, ft_gerade1r, ZeichneGeradenLayout},
    {ft_pythagor1, ft_pythagor5, ZeichneDreieckLayout},
    {ft_verhgleich1, ft_verhgleich4, ZeichneDreieckLayout},
    {ft_strahl1, ft_strahl10, ZeichneStrahlensatzLayout},
    {ft_wbaum1, ft_vierfelder4, ZeichneBaumLayout},
    {ft_wurzel1v, ft_wurzel1v, ZeichneWurzelLayout},
    {ft_wurzel2v, ft_wurzel2v, ZeichneWurzelLayout},
    {ft_wurzel3v, ft_wurzel4v, ZeichneWurzelLayout},
    {ft_wurzel5v, ft_wurzel6v, ZeichneWurzelLayout},
    {ft_wurzel7s, ft_potenz9, ZeichneWurzelLayout},
    {ft_potenzfkt1, ft_potenzfkt12, ZeichneGraphLayout},
    {ft_trigon1, ft_trigon12, ZeichneTrigonometrieLayout},
    {ft_sinfkt1, ft_expfkt4, ZeichneGraphLayout},
    {ft_ableit1v, ft_integr3v, ZeichneAnalysisLayout},
};

} // namespace

Layout LayoutVon(int typ) {
    for (const auto& b : Layoutbereiche)
        if (typ >= b.erster && typ <= b.letzter) return b.layout;
    return ZeichneStandardLayout;
}

long long Rund(double wert) {
    return static_cast<long long>(std::nearbyint(wert));
}

double TextZahl(const std::string& text) {
    std::string t = Trimme(text);
    for (char& c : t)
        if (c == ',') c = '.';
    double wert = 0;
    const char* anfang = t.data();
    if (!t.empty() && t[0] == '+') ++anfang;
    auto [ende, fehler] = std::from_chars(anfang, t.data() + t.size(), wert);
    (void)ende;
    return fehler == std::errc() ? wert : 0.0;
}

namespace {

// Hintergrund und Inhalt eines Felds: auf dem Bildschirm liegt das Eingabefeld darüber,
// beim Druck bleibt genau dies stehen.
void MaleFeld(FrageZeichnung& z, const Feldlage& b, const Antwortfeld* feld) {
    Leinwand& l = z.l;
    const int x1 = b.left - z.skaly(7), y1 = b.top - z.skaly(7);
    const int x2 = b.left + b.width - z.skaly(4), y2 = b.top + b.height - z.skaly(4);
    l.Rectangle(x1, y1, x2, y2);
    if (!feld) return;
    const std::string text = feld->Text();
    if (Trimme(text).empty()) return;
    // Eine Antwort, die länger ist als ihr Feld, liefe mittig gesetzt nach links über die
    // Frage und die Nummer. Sie bleibt darum im Feld (innerhalb seines Rands) und beginnt,
    // wie im Eingabefeld, an dessen linker Kante; was nicht hineinpasst, fällt weg.
    const int rand = std::max(1, l.Stiftbreite());
    int x = b.left + (b.width - z.skaly(12) - l.TextBreite(text)) / 2;
    if (x < x1 + rand) x = x1 + rand;
    l.SetzeAusschnitt(x1 + rand, y1 + rand, x2 - rand, y2 - rand);
    l.TextOut(x, b.top - z.skaly(6), text);
    l.AusschnittAufheben();
}

Feldlage LageVon(const Antwortfeld* feld, int versatz) {
    if (!feld) return {};
    return {feld->Left() + versatz, feld->Top() + versatz, feld->Width(), feld->Height()};
}

} // namespace

void ZeichneStandardLayout(FrageZeichnung& z) {
    Leinwand& l = z.l;
    const int ytext = z.y0 + z.skaly(2);
    const int anzahl = z.frage.einganzahl;
    if (anzahl != 1 && anzahl != 2) return;
    l.TextOut(z.skalx(z.x0 + 4), ytext, z.T1);
    z.box1 = z.Feld(z.skalx(z.x0 + 12) + z.Breite(z.T1), z.y0 + z.skaly(8), " 999 ");
    const int ende1 = z.box1.left + z.box1.width;
    if (anzahl == 1) {
        l.TextOut(ende1 - z.skaly(2), ytext, z.T2);
        return;
    }
    l.TextOut(ende1 - z.skalx(2), ytext, z.T2);
    z.box2 = z.box1;
    z.box2.left = ende1 + z.Breite(z.T2) + z.skalx(7);
    l.TextOut(z.box2.left + z.box2.width, ytext, z.T3);
}

namespace {

// Der Blattcode rechts in der Kopfzeile einer gedruckten Seite (in deren Schrift), damit
// ein Blatt auf Papier sagt, aus welchem Code es entstand.
void DruckeBlattcode(Leinwand& l, const Zeichenlage& lage) {
    if (lage.blattcode.empty()) return;
    const std::string text = "Code: " + lage.blattcode;
    l.TextOut(skalx(lage, DruckseiteBreite - 40) - l.TextBreite(text), skaly(lage, 20), text);
}

} // namespace

void ZeichneFrage(Leinwand& l, Zeichenlage& lage, const Rechteck& rechteck, const TFragen& fragen,
                  int i, bool drucken, const std::string& betriebname) {
    if (i < 1 || i > MaxFragen) return;
    const TFrage& frage = fragen[i];
    FrageZeichnung z(l, lage, frage, drucken);
    double verkleinerung = 1.0;
    // Das Eingabefeld steht auf dem Bildschirm FeldVersatz links und über der Stelle,
    // die der Satz ausrechnet; ein Feld, das ein Layout nicht anfasst, bleibt, wo es ist.
    const int versatz = drucken ? 0 : FeldVersatz;
    z.box1 = LageVon(frage.edit1, versatz);
    z.box2 = LageVon(frage.edit2, versatz);
    z.ch = l.TextHoehe("8");
    z.cw = l.TextBreite("8");
    l.SetzePinselfarbe(farben::Weiss);
    if (!drucken) {
        lage.faktorx = 1;
        lage.faktory = 1;
        l.SetzeStiftbreite(1);
        z.x0 = rechteck.left + 2;
        z.y0 = rechteck.top + 2;
    } else {
        // Kleiner als 1 wird kein Faktor, sonst fiele jede Lage auf null.
        lage.faktorx = std::max(1, l.Seitenbreite() / DruckseiteBreite);
        lage.faktory = std::max(1, l.Seitenhoehe() / DruckseiteHoehe);
        l.SetzeStiftbreite(lage.faktorx);
        z.x0 = 80;
        if (i == 1) {
            const int groesse = l.Schriftgroesse();
            l.SetzeSchriftgroesse(groesse + 4);
            l.TextOut(z.skalx(z.x0 - 40), z.skaly(20), "Morvella - " + betriebname);
            DruckeBlattcode(l, lage);
            l.SetzeSchriftgroesse(groesse);
        }
        DruckLage(z, fragen, i);
        if (frage.edit1) frage.edit1->SetzeVisible(false);
        if (frage.edit2) frage.edit2->SetzeVisible(false);
        // Eine zu breite Frage schrumpft als Ganzes um die linke obere Ecke ihrer Nummer:
        // Nummer, Figur und Felder in einem Maß, so dass ihre Form bleibt.
        const Druckplatz platz = lage.Platz(i);
        verkleinerung = platz.verkleinerung;
        if (verkleinerung != 1.0) l.SetzeVerkleinerung(z.skalx(z.x0 - 40), z.y0, verkleinerung);
        char nummer[16];
        std::snprintf(nummer, sizeof nummer, "%3d)", i);
        l.TextOut(z.skalx(z.x0 - 40), z.y0, nummer);
    }
    z.H = z.ch * frage.platz.cy;
    z.T1 = frage.fragetext1;
    z.T2 = frage.fragetext2;
    z.T3 = frage.fragetext3;
    z.T4 = frage.fragetext4;
    l.SetzeStiftfarbe(farben::Schwarz);
    LayoutVon(frage.fragetyp)(z);

    l.SetzePinselfarbe(farben::Geldgruen);
    if (drucken) l.SetzeStiftfarbe(farben::Weiss);
    MaleFeld(z, z.box1, frage.edit1);
    if (frage.einganzahl == 2) MaleFeld(z, z.box2, frage.edit2);
    l.SetzeStiftfarbe(farben::Schwarz);
    if (verkleinerung != 1.0) {
        l.VerkleinerungAufheben();
        // Die Felder stehen dort, wo ihr Rahmen gedruckt ist.
        const int ax = z.skalx(z.x0 - 40), ay = z.y0;
        for (Feldlage* b : {&z.box1, &z.box2}) {
            const int rechts = ax + int(std::lround((b->left + b->width - ax) * verkleinerung));
            const int unten = ay + int(std::lround((b->top + b->height - ay) * verkleinerung));
            b->left = ax + int(std::lround((b->left - ax) * verkleinerung));
            b->top = ay + int(std::lround((b->top - ay) * verkleinerung));
            b->width = rechts - b->left;
            b->height = unten - b->top;
        }
    }

    if (frage.edit1)
        frage.edit1->SetzeRechteck(z.box1.left - versatz, z.box1.top - versatz, z.box1.width,
                                   z.box1.height);
    if (frage.edit2)
        frage.edit2->SetzeRechteck(z.box2.left - versatz, z.box2.top - versatz, z.box2.width,
                                   z.box2.height);
}

void BerechneDruckverkleinerung(Leinwand& l, Zeichenlage& lage, const TFragen& fragen, int anzahl) {
    anzahl = std::clamp(anzahl, 0, MaxFragen);
    lage.druckplatz.assign(std::size_t(anzahl) + 1, Druckplatz{});
    const int fx = std::max(1, l.Seitenbreite() / DruckseiteBreite);
    const int fy = std::max(1, l.Seitenhoehe() / DruckseiteHoehe);
    // Eine Spalte reicht von der Nummer (x0 - 40) bis vor die Nummern der rechten Spalte
    // bzw. den Seitenrand: 370 logische Einheiten, davon 10 Luft. In der Höhe hat eine
    // Frage die ganze Spalte unter dem Kopf, bis skaly(20) über dem Seitenrand.
    const int breit = 370 * fx;
    const int hoch = l.Seitenhoehe() - l.TextHoehe(KopfWort) - 60 * fy - 1;
    const int ch = l.TextHoehe("8");
    // Jede Frage wird als erste eines Auftrags gemessen, in voller Größe: dann steht sie
    // bei x0 = 80 und y0 = Höhe des Kopfworts + skaly(40); Kopf und Nummer (beide bei 40)
    // zählen nicht mit.
    const int y0 = l.TextHoehe(KopfWort) + 40 * fy;
    auto kopie = std::make_unique<TFragen>();
    EinfachesAntwortfeld feld1, feld2;
    Zeichenlage messlage;
    for (int i = 1; i <= anzahl; ++i) {
        (*kopie)[1] = fragen[i];
        (*kopie)[1].edit1 = &feld1;
        (*kopie)[1].edit2 = &feld2;
        Ausmass mass(l);
        mass.ohneTexteBeiX = 40 * fx;
        messlage.druckseite = 0;
        ZeichneFrage(mass, messlage, Rechteck{}, *kopie, 1, true);
        Druckplatz& platz = lage.druckplatz[std::size_t(i)];
        const int zeilen = fragen[i].platz.cy * ch;
        if (mass.Rechts() == INT_MIN) continue;
        // Eine Zeile unter 8 logischen Einheiten hat keine Bildschirmschrift; so klein sind
        // nur die festen Zeichen einer Aufzeichnung (8 x 16 auf einer Seite mit Faktor 12).
        // Dort passen die Abstände der Layouts ohnehin nicht zur Schrift, und die Fragen
        // stehen, wie ihre Zeilen es sagen.
        const bool echteSchrift = ch >= 8 * fy;
        // Wie weit die Figur über ihre Nummer und unter sie reicht, mit skaly(1) Luft: die
        // Layouts runden y0 auf logische Einheiten ab, und im Auftrag steht die Frage woanders
        // als hier.
        if (echteSchrift) {
            platz.oben = std::max(0, y0 - mass.Oben() + fy);
            platz.unten = std::max(0, mass.Unten() - y0 + fy);
        }
        if (mass.Rechts() - 40 * fx > breit)
            platz.verkleinerung = double(breit) / (mass.Rechts() - 40 * fx);
        // Unter der Nummer braucht sie ihre Zeilen und skaly(20) bis zum Seitenrand, und
        // Platz für alles, was sie zeichnet.
        if (zeilen > hoch && hoch > 0)
            platz.verkleinerung = std::min(platz.verkleinerung, double(hoch) / zeilen);
        if (platz.unten > hoch + 20 * fy && hoch > 0)
            platz.verkleinerung =
                std::min(platz.verkleinerung, double(hoch + 20 * fy) / platz.unten);
    }
}

void ZeichneLoesung(Leinwand& l, Zeichenlage& lage, const Rechteck& rechteck, const TFrage& frage,
                    int i, bool drucken) {
    const std::string& t = frage.ausgabetext;
    if (!drucken) {
        lage.faktorx = 1;
        lage.faktory = 1;
        const int typ = frage.fragetyp;
        const bool bruch = (typ >= ft_bruchadd1v && typ <= ft_bruchdiv1r) ||
                           (typ >= ft_verhgleich1 && typ <= ft_verhgleich4);
        // Ein Bruch steht gestapelt; ein ganzzahliges Ergebnis hat keinen Strich und
        // stünde sonst gar nicht da, es geht darum wie jede andere Antwort als Text.
        if (bruch && t.find('/') != std::string::npos) {
            const int x = (rechteck.Breite() - l.TextBreite("-")) / 2 + rechteck.left + 2;
            ZeichneBruchText(l, lage, x, rechteck.top + 2, t);
        } else {
            l.TextOut((rechteck.Breite() - l.TextBreite(t)) / 2 + rechteck.left + 2,
                      rechteck.top + 2, t);
        }
        return;
    }
    lage.faktorx = std::max(1, l.Seitenbreite() / DruckseiteBreite);
    lage.faktory = std::max(1, l.Seitenhoehe() / DruckseiteHoehe);
    const int spalte = (i - 1) / 50;
    const int x = (l.Seitenbreite() * spalte) / 4 / lage.faktorx + 50;
    const int groesse = l.Schriftgroesse();
    l.SetzeSchriftgroesse(groesse + 4);
    l.SetzePinselfarbe(farben::Weiss);
    if (i == 1) {
        l.TextOut(skalx(lage, x), skaly(lage, 20), "Lösungen:");
        DruckeBlattcode(l, lage);
    }
    l.SetzeSchriftgroesse(groesse);
    const int h = l.TextHoehe("A") / lage.faktory;
    // Fünfzig Zeilen zu h + 4 unter dem Kopf. Ist die Schrift so hoch, dass die letzten
    // Zeilen unter den Seitenrand fielen, rücken alle Zeilen gleichmäßig enger zusammen.
    int zeilenabstand = h + 4;
    const int seitenhoehe = l.Seitenhoehe() / lage.faktory;
    if (50 + 49 * zeilenabstand + h > seitenhoehe)
        zeilenabstand = std::max(1, (seitenhoehe - 50 - h) / 49);
    const int y = zeilenabstand * ((i - 1) % 50) + 50;
    char nummer[16];
    std::snprintf(nummer, sizeof nummer, "%2d)  ", i);
    l.TextOut(skalx(lage, x), skaly(lage, y), nummer + t);
}
