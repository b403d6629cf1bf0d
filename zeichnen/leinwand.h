// Die Zeichenfläche, wie das Setzen der Fragen sie sieht: Text, Linien, Ellipsen,
// Bögen, Rechtecke, Stift, Pinsel und Schrift. Die Qt-Seite setzt sie über QPainter
// um (Gitterzelle, Bild, Drucker), die Tests mit einer aufzeichnenden Fläche.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

struct Farbe {
    std::uint8_t r = 0, g = 0, b = 0;
    friend bool operator==(const Farbe&, const Farbe&) = default;
};

namespace farben {
constexpr Farbe Schwarz{0, 0, 0};
constexpr Farbe Weiss{255, 255, 255};
constexpr Farbe Blau{0, 0, 255};
constexpr Farbe Rot{255, 0, 0};
constexpr Farbe Gruen{0, 128, 0};
constexpr Farbe Gelb{255, 255, 0};
// Der Hintergrund der Antwortfelder.
constexpr Farbe Geldgruen{192, 220, 192};
} // namespace farben

enum class Stiftart : std::uint8_t { durchgezogen, gepunktet };

// Schriftstile als Bitmaske.
enum Schriftstil : std::uint8_t {
    ss_normal = 0,
    ss_fett = 1,
    ss_kursiv = 2,
    ss_unterstrichen = 4,
    ss_durchgestrichen = 8
};

struct Punkt {
    int x = 0, y = 0;
    friend bool operator==(const Punkt&, const Punkt&) = default;
};

struct Textgroesse {
    int cx = 0, cy = 0;
};

// Ein Rechteck wie im Gitter: rechts und unten liegen schon außerhalb.
struct Rechteck {
    int left = 0, top = 0, right = 0, bottom = 0;
    int Breite() const { return right - left; }
    int Hoehe() const { return bottom - top; }
};

// Eine Druckseite hat so viele logische Einheiten; die Faktoren des Drucks sind die
// Seitengröße in Gerätepixeln geteilt durch diese Zahlen.
inline constexpr int DruckseiteBreite = 800;
inline constexpr int DruckseiteHoehe = 1100;

// Alle Koordinaten in Gerätepixeln der Fläche. Texte sind UTF-8; ihre Lage ist die
// linke obere Ecke. Text wird deckend auf der Pinselfarbe ausgegeben.

class Leinwand {
  public:
    virtual ~Leinwand() = default;

    // Text
    virtual void TextOut(int x, int y, const std::string& text) = 0;
    virtual Textgroesse TextGroesse(const std::string& text) = 0;
    int TextBreite(const std::string& text) { return TextGroesse(text).cx; }
    int TextHoehe(const std::string& text) { return TextGroesse(text).cy; }

    // Linien mit dem Stift
    virtual void MoveTo(int x, int y) = 0;
    virtual void LineTo(int x, int y) = 0;
    virtual void Polyline(const std::vector<Punkt>& punkte) = 0;

    // Ellipse im Rechteck (x1,y1)-(x2,y2): Rand mit dem Stift, Fläche mit dem Pinsel.
    virtual void Ellipse(int x1, int y1, int x2, int y2) = 0;
    // Bogen der Ellipse im Rechteck (x1,y1)-(x2,y2), gegen den Uhrzeigersinn von der
    // Richtung zum Punkt (x3,y3) bis zur Richtung zum Punkt (x4,y4).
    virtual void Arc(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4) = 0;
    // Rechteck: Rand mit dem Stift, Fläche mit dem Pinsel.
    virtual void Rectangle(int x1, int y1, int x2, int y2) = 0;
    // Nur die Fläche mit dem Pinsel, ohne Rand.
    virtual void FillRect(int x1, int y1, int x2, int y2) = 0;

    // Stift
    virtual void SetzeStiftfarbe(Farbe f) = 0;
    virtual Farbe Stiftfarbe() const = 0;
    virtual void SetzeStiftbreite(int breite) = 0;
    virtual int Stiftbreite() const = 0;
    virtual void SetzeStiftart(Stiftart art) = 0;
    virtual Stiftart StiftartJetzt() const = 0;

    // Pinsel
    virtual void SetzePinselfarbe(Farbe f) = 0;
    virtual Farbe Pinselfarbe() const = 0;

    // Schrift; die Größe in Punkten.
    virtual void SetzeSchriftname(const std::string& name) = 0;
    virtual std::string Schriftname() const = 0;
    virtual void SetzeSchriftgroesse(int punkte) = 0;
    virtual int Schriftgroesse() const = 0;
    virtual void SetzeSchriftstil(int stil) = 0;
    virtual int SchriftstilJetzt() const = 0;
    virtual void SetzeSchriftfarbe(Farbe f) = 0;
    virtual Farbe Schriftfarbe() const = 0;

    // Ausschnitt: was danach gezeichnet wird, bleibt im Rechteck (x1,y1)-(x2,y2), rechts und
    // unten ausgeschlossen, und innerhalb eines schon gesetzten Ausschnitts. Jedes Setzen
    // braucht ein Aufheben, das den vorigen Ausschnitt zurückbringt. Eine Fläche, die nicht
    // beschneiden kann, zeichnet eben alles.
    virtual void SetzeAusschnitt(int x1, int y1, int x2, int y2) {
        (void)x1, (void)y1, (void)x2, (void)y2;
    }
    virtual void AusschnittAufheben() {}

    // Verkleinerung: was danach gezeichnet wird, erscheint um den Anker (ankerx, ankery) mit
    // faktor (0 < faktor <= 1) verkleinert, Striche und Schrift mitsamt den Abständen, bis
    // VerkleinerungAufheben. Gemessen wird weiter in voller Größe: ein Layout rechnet, als
    // gäbe es die Verkleinerung nicht, und die Figur bleibt sich ähnlich. Eine Fläche, die
    // nicht verkleinern kann, zeichnet in voller Größe.
    virtual void SetzeVerkleinerung(int ankerx, int ankery, double faktor) {
        (void)ankerx, (void)ankery, (void)faktor;
    }
    virtual void VerkleinerungAufheben() {}

    // Seite in Gerätepixeln (beim Drucker die Seite, sonst die ganze Fläche) und der
    // Seitenwechsel des Druckers; eine Fläche ohne Seiten tut dabei nichts.
    virtual int Seitenbreite() const = 0;
    virtual int Seitenhoehe() const = 0;
    virtual void NeueSeite() {}
};

// Stift, Pinsel und Schriftfarbe als schlichte Werte, die jede Fläche gleich hält und beim
// Zeichnen zurückliest; Anfang: schwarzer Stift der Breite 1, durchgezogen, weißer Pinsel,
// schwarze Schrift. Eine Fläche, die den Stift an ein Gerät weitergeben muss, erfährt jede
// Änderung in StiftGeaendert. Die Schrift selbst bleibt bei den Flächen: die Qt-Fläche hält
// sie in einer QFont, die messende leiht sie von der Fläche, die sie misst.
class LeinwandMitZustand : public Leinwand {
  public:
    void SetzeStiftfarbe(Farbe f) override {
        stiftfarbe_ = f;
        StiftGeaendert();
    }
    Farbe Stiftfarbe() const override { return stiftfarbe_; }
    void SetzeStiftbreite(int breite) override {
        stiftbreite_ = breite;
        StiftGeaendert();
    }
    int Stiftbreite() const override { return stiftbreite_; }
    void SetzeStiftart(Stiftart art) override {
        stiftart_ = art;
        StiftGeaendert();
    }
    Stiftart StiftartJetzt() const override { return stiftart_; }

    void SetzePinselfarbe(Farbe f) override { pinselfarbe_ = f; }
    Farbe Pinselfarbe() const override { return pinselfarbe_; }
    void SetzeSchriftfarbe(Farbe f) override { schriftfarbe_ = f; }
    Farbe Schriftfarbe() const override { return schriftfarbe_; }

  protected:
    virtual void StiftGeaendert() {}

  private:
    Farbe stiftfarbe_ = farben::Schwarz;
    int stiftbreite_ = 1;
    Stiftart stiftart_ = Stiftart::durchgezogen;
    Farbe pinselfarbe_ = farben::Weiss;
    Farbe schriftfarbe_ = farben::Schwarz;
};
