// Das Fenster mit dem Lösungsweg: vor der Auswertung auf keinem Weg zu öffnen, danach mit
// Strg+L von jeder Zeile und mit einem Klick auf die Ampel; es nennt den typischen Fehler,
// markiert die Zeile, an der der Weg abbog, liest die Schritte vor und schließt mit Escape.
// Mit MORVELLA_FOTOORDNER landen die Fenster dort als PNG (unter xvfb-run anzusehen).
#include <QLabel>

#include "app/fenster/loesungswegfenster.h"
#include "fragen/katalog.h"
#include "fragen_testhilfe.h"
#include "test_gui_hilfe.h"

namespace {

// Ersetzt Frage i des Blatts durch eine mit festen Zahlen; die Felder bleiben die des Fensters.
void SetzeFrage(TZustand& z, int i, const TFrage& neu) {
    Antwortfeld* e1 = z.fragen[i].edit1;
    Antwortfeld* e2 = z.fragen[i].edit2;
    z.fragen[i] = neu;
    z.fragen[i].edit1 = e1;
    z.fragen[i].edit2 = e2;
}

// Wie viele Pixel eines Bilds kräftig rot sind (der Balken an der Zeile des Fehlers).
int RotePixel(const QImage& bild) {
    int n = 0;
    for (int y = 0; y < bild.height(); ++y)
        for (int x = 0; x < bild.width(); ++x) {
            const QColor c = bild.pixelColor(x, y);
            if (c.red() > 200 && c.green() < 60 && c.blue() < 60) ++n;
        }
    return n;
}

} // namespace

class Wegfenster : public FensterTest {
  protected:
    // Ein Blatt mit 3/4 + 5/6 in Zeile 1 und x + y = 4, 2x + y = 7 in Zeile 2.
    TForm1& StarteMitFragen(int punkte) {
        Einstellungen([&](TEinstellungen& e) {
            e.betrieb = {tm_jahrgang, 7, 0, ""};
            e.anzahlfragen = 4;
            e.schrift = "DejaVu Sans," + std::to_string(punkte) + ",0000,clBlack";
        });
        TForm1& f = Starte();
        SetzeFrage(Z(), 1, Erzeuge(ft_bruchadd1v, {{6, 1}, {5, 2}, {5, 3}, {6, 4}}));
        SetzeFrage(Z(), 2, Erzeuge(ft_lingleich1, {{5, 2}, {5, 0}, {4, 0}}));
        f.FormResize(false);
        return f;
    }
    void StrgL(TForm1& f, int zeile) {
        // Die Taste gilt im Hauptfenster; nach dem Wegfenster muss es erst wieder aktiv sein.
        f.activateWindow();
        (void)QTest::qWaitForWindowActive(&f, 2000);
        Gitter().SetzeAktuell(1, zeile);
        Gitter().setFocus(Qt::OtherFocusReason);
        QTest::keyClick(&Gitter(), Qt::Key_L, Qt::ControlModifier);
    }
    void Foto(TForm1& f, const QString& name) {
        const QString ordner = qEnvironmentVariable("MORVELLA_FOTOORDNER");
        QTest::qWait(200);
        if (!ordner.isEmpty()) {
            EXPECT_TRUE(f.Wegfenster->grab().save(ordner + "/" + name));
        }
    }
};

TEST_F(Wegfenster, ErstNachDerAuswertungMitFehlerUndSchritten) {
    TForm1& f = StarteMitFragen(10);
    // Vor der Auswertung: Menüpunkt aus, Taste und Ampel zeigen nichts.
    EXPECT_FALSE(f.Loesungsweg1->isEnabled());
    StrgL(f, 1);
    KlickeZelle(4, 1);
    EXPECT_FALSE(f.Wegfenster->isVisible());

    f.Feld1(1)->setText(QStringLiteral("8/10")); // Zähler und Nenner einzeln addiert
    f.Feld1(2)->setText(QStringLiteral("3"));    // x richtig, y = die Summe abgeschrieben
    f.Feld2(2)->setText(QStringLiteral("4"));
    QTest::mouseClick(f.ButtonFertig, Qt::LeftButton);
    ASSERT_TRUE(f.Loesungsweg1->isEnabled());

    StrgL(f, 1);
    ASSERT_TRUE(f.Wegfenster->isVisible());
    TLoesungswegFenster& w = *f.Wegfenster;
    EXPECT_EQ(w.windowTitle(), QStringLiteral("Lösungsweg zu Frage 1"));
    EXPECT_EQ(w.Fehlersatz(), QStringLiteral("Du hast Zähler und Nenner einzeln addiert."));
    ASSERT_GE(w.Weg().zeilen.size(), 2u);
    EXPECT_EQ(w.Markiert(), 0);
    // Gezeigt: die Schritte mit dem Balken; vorgelesen: der Satz und jede Zeile.
    EXPECT_GT(RotePixel(w.Flaeche->grab().toImage()), 20);
    EXPECT_GE(w.Flaeche->height(), 2 * w.Weg().zeilen.size() * w.fontMetrics().height());
    const QString vorlesen = w.Flaeche->accessibleDescription();
    EXPECT_TRUE(vorlesen.startsWith(w.Fehlersatz())) << vorlesen.toStdString();
    for (const TWegZeile& z : w.Weg().zeilen)
        EXPECT_TRUE(vorlesen.contains(QString::fromStdString(z.gesprochen))) << z.gesprochen;
    EXPECT_EQ(w.focusWidget(), w.Flaeche);
    Foto(f, QStringLiteral("weg_bruch_10pt.png"));

    QTest::keyClick(w.Flaeche, Qt::Key_Escape);
    EXPECT_FALSE(w.isVisible());

    // Die Ampel der zweiten Zeile: das Gleichungssystem mit seinem Fehler.
    KlickeZelle(4, 2);
    ASSERT_TRUE(w.isVisible());
    EXPECT_EQ(w.windowTitle(), QStringLiteral("Lösungsweg zu Frage 2"));
    EXPECT_EQ(w.Fehlersatz(),
              QStringLiteral("Du hast x richtig berechnet, für y aber die Summe abgeschrieben."));
    EXPECT_GE(w.Markiert(), 0);
    Foto(f, QStringLiteral("weg_system_10pt.png"));

    // Eine richtige Antwort: Schritte ohne Satz und ohne Balken.
    f.Wegfenster->close();
    f.Feld1(1)->setText(QStringLiteral("19/12"));
    StrgL(f, 1);
    EXPECT_TRUE(w.Fehlersatz().isEmpty());
    EXPECT_FALSE(w.Fehler->isVisible());
    EXPECT_EQ(RotePixel(w.Flaeche->grab().toImage()), 0);

    // Ein neues Blatt schließt das Fenster und sperrt den Weg wieder.
    f.Neu1Click();
    EXPECT_FALSE(w.isVisible());
    EXPECT_FALSE(f.Loesungsweg1->isEnabled());
}

TEST_F(Wegfenster, WaechstMitDerSchrift) {
    int hoehe10 = 0;
    for (int punkte : {10, 16}) {
        TForm1& f = StarteMitFragen(punkte);
        f.Feld1(1)->setText(QStringLiteral("8/10"));
        f.Feld1(2)->setText(QStringLiteral("3"));
        f.Feld2(2)->setText(QStringLiteral("4"));
        QTest::mouseClick(f.ButtonFertig, Qt::LeftButton);
        StrgL(f, 1);
        ASSERT_TRUE(f.Wegfenster->isVisible());
        if (punkte == 10)
            hoehe10 = f.Wegfenster->Flaeche->height();
        else
            EXPECT_GT(f.Wegfenster->Flaeche->height(), hoehe10 * 5 / 4);
        if (punkte == 16) {
            Foto(f, QStringLiteral("weg_bruch_16pt.png"));
            StrgL(f, 2);
            Foto(f, QStringLiteral("weg_system_16pt.png"));
        }
    }
}

// Die Figuren: ein Baum und ein Strahlensatz nennen ihren Fehler an der Zeile, an der er
// passiert, und das Fenster wächst mit der Schrift.
TEST_F(Wegfenster, BaumUndStrahlensatzMitFehler) {
    int hoehe10 = 0;
    for (int punkte : {10, 16}) {
        Einstellungen([&](TEinstellungen& e) {
            e.betrieb = {tm_jahrgang, 10, 0, ""};
            e.anzahlfragen = 4;
            e.schrift = "DejaVu Sans," + std::to_string(punkte) + ",0000,clBlack";
        });
        TForm1& f = Starte();
        // 70 % oben, 30 % zu Blatt 1, 10 % an Blatt 4; a = 2, b = 5, c = 3 am Strahl.
        SetzeFrage(Z(), 1, Erzeuge(ft_wbaum1, {{7, 5}, {8, 2}, {8, 0}}));
        SetzeFrage(Z(), 2, Erzeuge(ft_strahl1, {{8, 0}, {8, 2}, {8, 0}, {8, 3}, {8, 1}}));
        f.FormResize(false);
        f.Feld1(1)->setText(QStringLiteral("100")); // 70 % + 30 % statt 70 % · 30 %
        f.Feld2(1)->setText(QStringLiteral("33,33"));
        f.Feld1(2)->setText(QStringLiteral("6/5")); // 2 · 3/5 statt 2 · 5/3
        QTest::mouseClick(f.ButtonFertig, Qt::LeftButton);

        StrgL(f, 1);
        ASSERT_TRUE(f.Wegfenster->isVisible());
        TLoesungswegFenster& w = *f.Wegfenster;
        EXPECT_EQ(w.Fehlersatz(), QStringLiteral("Du hast die Wahrscheinlichkeiten entlang des "
                                                 "Pfads addiert statt sie malzunehmen."));
        EXPECT_EQ(w.Markiert(), 1);
        EXPECT_GT(RotePixel(w.Flaeche->grab().toImage()), 20);
        if (punkte == 10)
            hoehe10 = w.Flaeche->height();
        else
            EXPECT_GT(w.Flaeche->height(), hoehe10 * 5 / 4);
        Foto(f, QStringLiteral("weg_baum_%1pt.png").arg(punkte));

        StrgL(f, 2);
        EXPECT_EQ(w.Fehlersatz(), QStringLiteral("Du hast das Verhältnis umgedreht."));
        EXPECT_EQ(w.Markiert(), 1);
        Foto(f, QStringLiteral("weg_strahl_%1pt.png").arg(punkte));
    }
}

// Ein Sinusgraph und ein Integral: der Weg liest am Graphen ab und setzt die Grenzen ein,
// der Satz nennt den Fehler; bei 10 und 16 Punkt.
TEST_F(Wegfenster, GraphUndIntegralMitFehler) {
    for (int punkte : {10, 16}) {
        Einstellungen([&](TEinstellungen& e) {
            e.betrieb = {tm_jahrgang, 12, 0, ""};
            e.anzahlfragen = 4;
            e.schrift = "DejaVu Sans," + std::to_string(punkte) + ",0000,clBlack";
        });
        TForm1& f = Starte();
        // sin(1,5·(x − 0,5)) und das Integral von 1 bis 3 über 6x².
        SetzeFrage(Z(), 1, Erzeuge(ft_sinfkt6, {{5, 2}, {3, 0}, {2, 1}}));
        SetzeFrage(Z(), 2, Erzeuge(ft_integr2v, {{6, 3}, {7, 5}, {3, 1}}));
        f.FormResize(false);
        f.Feld1(1)->setText(QStringLiteral("1,5"));
        f.Feld2(1)->setText(QStringLiteral("-0,5"));
        f.Feld1(2)->setText(QStringLiteral("-52"));
        QTest::mouseClick(f.ButtonFertig, Qt::LeftButton);
        const QString pt = QString::number(punkte) + QStringLiteral("pt.png");

        StrgL(f, 1);
        ASSERT_TRUE(f.Wegfenster->isVisible());
        TLoesungswegFenster& w = *f.Wegfenster;
        EXPECT_EQ(w.Fehlersatz(),
                  QStringLiteral("Eine Verschiebung nach rechts heißt x − 0,5: du "
                                 "hast das Vorzeichen der Verschiebung umgedreht."));
        EXPECT_GT(RotePixel(w.Flaeche->grab().toImage()), 20);
        Foto(f, QStringLiteral("weg_sinus_") + pt);

        w.close();
        StrgL(f, 2);
        ASSERT_TRUE(w.isVisible());
        EXPECT_EQ(w.Fehlersatz(),
                  QStringLiteral("Du hast die Grenzen vertauscht: obere minus untere Grenze."));
        Foto(f, QStringLiteral("weg_integral_") + pt);
        w.close();
    }
}
