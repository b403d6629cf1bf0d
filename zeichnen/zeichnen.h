// Maßstab, Grundformen des Formelsatzes (Brüche, Wurzeln, Integral, Baum, Tafel,
// Achsen) und der Rahmen, der eine Frage mit ihren Antwortfeldern zeichnet.
// Bildschirm und Drucker teilen denselben Satz; nur der Maßstab ist ein anderer.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "fragen/blatt.h"
#include "fragen/frage.h"
#include "zeichnen/leinwand.h"

// Maßstab und Seitenzähler des Drucks. Die Layouts rechnen in logischen Einheiten
// (Bildschirmpixeln); skalx/skaly machen daraus Gerätepixel. Auf dem Bildschirm
// sind beide Faktoren 1, beim Druck Seitenbreite div DruckseiteBreite und Seitenhöhe
// div DruckseiteHoehe.
// druckseite ist die Nummer der zuletzt begonnenen Druckseite: vor dem Druck 0.
//
// druckplatz[i] (beim Druck) sagt, wie Frage i auf der Seite steht, wenn sie in voller Größe
// nicht in ihre Spalte passt oder über ihre Zeilen hinaus zeichnet; BerechneDruckverkleinerung
// setzt die Liste, ohne Eintrag steht die Frage, wie die Zeilen es sagen.
struct Druckplatz {
    // Figur und Schrift zusammen verkleinert (1 oder kleiner).
    double verkleinerung = 1.0;
    // Wie weit die Figur in voller Größe über ihre Nummer (oben) und unter sie (unten)
    // reicht, in Gerätepixeln; danach rückt die nächste Frage tiefer, wenn sie die vorige
    // sonst berührte.
    int oben = 0, unten = 0;
};

struct Zeichenlage {
    int faktorx = 1;
    int faktory = 1;
    int druckseite = 0;
    std::vector<Druckplatz> druckplatz;
    // Der Blattcode («K7Q-4MX-2P»), den der Druck rechts in den Kopf der ersten Seite und
    // über die Lösungen setzt; leer: keiner.
    std::string blattcode;

    Druckplatz Platz(int i) const {
        return i >= 0 && i < int(druckplatz.size()) ? druckplatz[std::size_t(i)] : Druckplatz{};
    }
    double Verkleinerung(int i) const { return Platz(i).verkleinerung; }
};

inline int skalx(const Zeichenlage& lage, int n) {
    return n * lage.faktorx;
}
inline int skaly(const Zeichenlage& lage, int n) {
    return n * lage.faktory;
}

// Auf dem Bildschirm stehen die Eingabefelder um so viele Pixel links und über der
// Stelle, die der Satz für sie ausrechnet; alle Abstände der Layouts sind darauf
// abgestimmt (siehe ZeichneFrage).
constexpr int FeldVersatz = 5;

// ---- Grundformen. (x, y) in logischen Einheiten, Texte in der aktuellen Schrift.

// Bruch aus Zähler und Nenner übereinander; x ist die Mitte.
void ZeichneBruch(Leinwand& l, const Zeichenlage& lage, int x, int y, const std::string& zaehler,
                  const std::string& nenner);
// Bruch aus einem Text "z/n"; ohne "/" oder mit leerem Teil zeichnet er nichts.
void ZeichneBruchText(Leinwand& l, const Zeichenlage& lage, int x, int y, const std::string& text);
void ZeichneWurzel(Leinwand& l, const Zeichenlage& lage, int x, int y, const std::string& text);
void ZeichneNteWurzel(Leinwand& l, const Zeichenlage& lage, int x, int y,
                      const std::string& radikand, const std::string& index);
// Leeres Wurzelzeichen für ein Antwortfeld von zeilen Zeilen und ziffern Ziffern.
void ZeichneWurzelRahmen(Leinwand& l, const Zeichenlage& lage, int x, int y, int zeilen,
                         int ziffern);
void ZeichneWurzelPotenz(Leinwand& l, const Zeichenlage& lage, int x, int y,
                         const std::string& basis, const std::string& exponent,
                         const std::string& index);
// Wurzel über einem Text mit Platz für ein Antwortfeld dahinter.
void ZeichneWurzelFeld(Leinwand& l, const Zeichenlage& lage, int x, int y, const std::string& text);
void ZeichneIntegral(Leinwand& l, const Zeichenlage& lage, int x, int y);
// Zweistufiger Baum der Höhe c.
void ZeichneBaum(Leinwand& l, const Zeichenlage& lage, int x, int y, int c);
// Vierfeldertafel der Höhe g; f ist ein Versatz in Gerätepixeln.
void ZeichneVierfeldertafel(Leinwand& l, const Zeichenlage& lage, int x, int y, int g, int f,
                            const std::string& zeile1, const std::string& zeile2,
                            const std::string& spalte1, const std::string& spalte2);
// Achsen mit Punktgitter: n Einheiten, Achsen bei e Einheiten, Einheit d, Versatz c.
void ZeichneAchsen(Leinwand& l, const Zeichenlage& lage, int x, int y, int n, int e, int d, int c);
// Ob ein Rechteck (logische Einheiten, links, oben, rechts, unten) frei ist.
using FreieStelle = std::function<bool(int, int, int, int)>;
// Wie oben, aber "f(x)" und die beiden "1" stehen an der ersten freien Stelle: zuerst an
// ihrem üblichen Platz, dann auf der anderen Seite ihrer Achse, dann je eine halbe Einheit
// weiter von der Achse weg; ist keine frei, am üblichen Platz.
void ZeichneAchsen(Leinwand& l, const Zeichenlage& lage, int x, int y, int n, int e, int d, int c,
                   const FreieStelle& frei);
// Anzahl der Minuszeichen eines Bruchtexts: führendes "-" und "/-".
int AnzahlMinus(const std::string& text);

// ---- Der Rahmen.

// Zeichnet Frage i (1-basiert) von fragen und setzt Lage und Größe ihrer Antwortfelder
// (edit1, edit2 dürfen fehlen).
//
// Bildschirm (drucken false): Maßstab 1, Ursprung aus der Zelle rechteck. Die Felder
// bekommen Koordinaten der Leinwand, um FeldVersatz nach links und oben verschoben:
// dort steht das Eingabefeld, während das grüne Rechteck an der ausgerechneten
// Stelle gemalt wird. rechteck wird nur hier gebraucht.
//
// Druck (drucken true): Maßstab aus der Seite der Leinwand, zwei Spalten, Seitenwechsel
// über lage.druckseite (vor Frage 1 auf 0 setzen, Fragen der Reihe nach drucken),
// Kopf "Morvella - " + betriebname über Frage 1, Nummer vor jeder Frage. Die Felder
// werden verborgen; ihr Rahmen und ihr Text werden gedruckt. Die Felder behalten die
// ausgerechnete Lage ohne Versatz.
void ZeichneFrage(Leinwand& l, Zeichenlage& lage, const Rechteck& rechteck, const TFragen& fragen,
                  int i, bool drucken, const std::string& betriebname = {});

// Wie jede der Fragen 1..anzahl beim Druck auf der Seite der Fläche l steht
// (lage.druckplatz): eine Frage, die in voller Größe breiter ist als ihre Spalte oder höher
// als eine Spalte, wird als Ganzes so weit verkleinert, dass sie passt; jede andere bleibt,
// wie sie ist. Reicht eine Figur über ihre Zeilen hinaus, bekommt sie den Platz dafür.
// Gemessen wird mit der Schrift, die l gerade hat.
void BerechneDruckverkleinerung(Leinwand& l, Zeichenlage& lage, const TFragen& fragen, int anzahl);

// Die erwartete Antwort von Frage i. Bildschirm: in die Zelle rechteck der
// Antwortspalte, Brüche der Bruch- und Verhältnistypen übereinander. Druck: eine
// Zeile der Lösungsliste (bis zu drei Spalten zu 50), über Frage 1 "Lösungen:".
void ZeichneLoesung(Leinwand& l, Zeichenlage& lage, const Rechteck& rechteck, const TFrage& frage,
                    int i, bool drucken);
