// QtLeinwand auf einem QImage (offscreen): Maße der Schrift, Rechteck mit
// ausgeschlossener rechter und unterer Kante, deckender Text, Stift und eine Frage
// mit ihrem grünen Feldhintergrund.
#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <memory>

#include "app/zeichnen_qt/qtleinwand.h"
#include "qt_testhilfe.h"
#include "zeichnen/zeichnen.h"

namespace {

struct Bild {
    QImage bild{300, 120, QImage::Format_RGB32};
    std::unique_ptr<QPainter> painter;
    std::unique_ptr<QtLeinwand> l;
    Bild() {
        App();
        bild.fill(Qt::white);
        painter = std::make_unique<QPainter>(&bild);
        QFont schrift("DejaVu Sans");
        schrift.setPointSize(10);
        painter->setFont(schrift);
        l = std::make_unique<QtLeinwand>(*painter);
    }
    QColor Pixel(int x, int y) {
        painter->end();
        const QColor c = bild.pixelColor(x, y);
        painter->begin(&bild);
        painter->setFont(QFont("DejaVu Sans", 10));
        return c;
    }
    bool Dunkel(int x1, int y1, int x2, int y2) {
        painter->end();
        bool gefunden = false;
        for (int y = y1; y < y2 && !gefunden; ++y)
            for (int x = x1; x < x2; ++x)
                if (qGray(bild.pixel(x, y)) < 128) {
                    gefunden = true;
                    break;
                }
        painter->begin(&bild);
        return gefunden;
    }
};

} // namespace

TEST(QtLeinwand, SchriftUndSeite) {
    Bild b;
    EXPECT_EQ(b.l->Seitenbreite(), 300);
    EXPECT_EQ(b.l->Seitenhoehe(), 120);
    const Textgroesse acht = b.l->TextGroesse("8");
    EXPECT_GT(acht.cx, 3);
    EXPECT_GT(acht.cy, 8);
    EXPECT_EQ(b.l->TextBreite("88"), 2 * acht.cx) << "Ziffern sind gleich breit";
    EXPECT_EQ(b.l->TextHoehe("g"), acht.cy);
    EXPECT_EQ(b.l->Schriftgroesse(), 10);
    b.l->SetzeSchriftgroesse(14);
    EXPECT_EQ(b.l->Schriftgroesse(), 14);
    EXPECT_GT(b.l->TextHoehe("8"), acht.cy);
    b.l->SetzeSchriftgroesse(10);
    EXPECT_EQ(b.l->TextHoehe("8"), acht.cy);
    // Umlaute und "·" zählen als ein Zeichen, nicht als zwei Bytes.
    EXPECT_LT(b.l->TextBreite("·"), 2 * acht.cx);
    b.l->NeueSeite(); // ein Bild hat keine Seiten: nichts passiert
}

TEST(QtLeinwand, RechteckLinieText) {
    Bild b;
    b.l->SetzePinselfarbe(farben::Geldgruen);
    b.l->Rectangle(10, 10, 30, 20);
    EXPECT_EQ(b.Pixel(20, 15), QColor(192, 220, 192));
    EXPECT_EQ(b.Pixel(10, 10), QColor(Qt::black));
    EXPECT_EQ(b.Pixel(29, 19), QColor(Qt::black));
    EXPECT_EQ(b.Pixel(30, 15), QColor(Qt::white)) << "rechte Kante liegt außerhalb";
    EXPECT_EQ(b.Pixel(20, 20), QColor(Qt::white)) << "untere Kante liegt außerhalb";

    b.l->SetzeStiftfarbe(farben::Blau);
    b.l->MoveTo(50, 50);
    b.l->LineTo(90, 50);
    EXPECT_EQ(b.Pixel(70, 50), QColor(Qt::blue));
    EXPECT_EQ(b.Pixel(70, 52), QColor(Qt::white));

    // Text deckend auf der Pinselfarbe, oben links an (x, y).
    b.l->SetzePinselfarbe(farben::Geldgruen);
    b.l->TextOut(150, 60, "8");
    const Textgroesse g = b.l->TextGroesse("8");
    EXPECT_TRUE(b.Dunkel(150, 60, 150 + g.cx, 60 + g.cy));
    EXPECT_FALSE(b.Dunkel(150, 40, 150 + g.cx, 59));
    EXPECT_EQ(b.Pixel(150, 60), QColor(192, 220, 192));
}

TEST(QtLeinwand, BogenUndEllipse) {
    Bild b;
    ZeichneIntegral(*b.l, Zeichenlage{}, 40, 20);
    const int H = 19 * b.l->TextHoehe("8") / 10;
    // Der Stamm steht bei x = 40 von y + 3h8/10 bis y + H.
    EXPECT_TRUE(b.Dunkel(39, 30, 42, 20 + H));
    // Oberer Haken rechts vom Stamm, unterer links davon.
    EXPECT_TRUE(b.Dunkel(43, 20, 51, 27));
    EXPECT_TRUE(b.Dunkel(31, 20 + H, 39, 26 + H));
    b.l->SetzePinselfarbe(farben::Weiss);
    b.l->Ellipse(200, 20, 220, 40);
    EXPECT_EQ(b.Pixel(210, 30), QColor(Qt::white));
    EXPECT_TRUE(b.Dunkel(199, 28, 203, 32));
}

TEST(QtLeinwand, FrageMitFeld) {
    Bild b;
    auto fragen = std::make_unique<TFragen>();
    EinfachesAntwortfeld e1, e2;
    TFrage& f = (*fragen)[1];
    f.fragetyp = ft_add1v;
    f.fragetext1 = "5 + 7 = ";
    f.edit1 = &e1;
    f.edit2 = &e2;
    Zeichenlage lage;
    ZeichneFrage(*b.l, lage, Rechteck{0, 0, 300, 40}, *fragen, 1, false);
    // Das Eingabefeld steht 5 Pixel links und über dem grünen Hintergrund.
    const int left = e1.left + FeldVersatz, top = e1.top + FeldVersatz;
    EXPECT_EQ(left, 14 + b.l->TextBreite("5 + 7 = "));
    EXPECT_EQ(e1.width, b.l->TextBreite(" 999 "));
    EXPECT_EQ(b.Pixel(left + 5, top + 3), QColor(192, 220, 192));
    EXPECT_TRUE(b.Dunkel(8, 4, left - 10, 4 + b.l->TextHoehe("8")));
}
