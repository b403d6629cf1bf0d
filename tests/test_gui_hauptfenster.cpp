// Das Hauptfenster im Betrieb: erster Start, Antworten über Maus und Tastatur,
// Auswertung mit Journal, Countdown, Menüabläufe, Abbruch bei zu wenigen Fragen,
// Gitter mit Hinweis, Bildlauf und Nachlernmaterial.
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>

#include "app/fenster/einstellungen.h"
#include "app/zeichnen_qt/qtleinwand.h"
#include "daten/journal.h"
#include "fragen/katalog.h"
#include "fragen/version.h"
#include "test_gui_hilfe.h"
#include "zeichnen/zeichnen.h"

namespace {

// Tippt die erwarteten Antworten der Frage i in ihre Felder, so wie ein Schüler:
// Zeile anklicken, ins erste Feld tippen, mit Tab ins zweite.
void TippeAntworten(FensterTest& t, TForm1& f, int i, const std::string& a1,
                    const std::string& a2) {
    (void)t;
    // The row must already be selected, because its fields are hidden otherwise. A failed ASSERT
    // here only leaves this helper; the calling test carries on and fails at its own checks.
    TAntwortEdit* e1 = f.Feld1(i);
    ASSERT_TRUE(e1->Visible());
    QTest::keyClicks(e1, QString::fromStdString(a1));
    if (f.Zustand().fragen[i].einganzahl == 2) {
        // Tab is sent as a real key so that the field's own handling runs before the second answer
        // is typed. For a question with one field, a2 is ignored.
        QTest::keyClick(e1, Qt::Key_Tab);
        QTest::keyClicks(f.Feld2(i), QString::fromStdString(a2));
    }
}

} // namespace

// Each test gets its own fixture object and so an empty data folder. A test that calls
// Einstellungen before Starte gets its sheet without a dialog; one that doesn't goes through the
// first-start path.
class Hauptfenster : public FensterTest {};

TEST_F(Hauptfenster, ErsterStartZeigtEinstellungenUndBautZehnFragen) {
    Starte();
    // No settings file exists yet, so the start has to ask. The fixture's default hook shows the
    // dialog and accepts it at once, which leaves the preset values in force.
    ASSERT_EQ(gezeigteDialoge, std::vector<std::string>{"TForm3"});
    EXPECT_EQ(Anzahl(), 10);
    EXPECT_TRUE(fenster->LaeuftBlatt());
    // One header row plus ten question rows.
    EXPECT_EQ(Gitter().RowCount(), 11);
    EXPECT_EQ(Gitter().ColCount(), 5);
    EXPECT_EQ(fenster->windowTitle().toStdString(),
              std::string(Versionstext) + " - Zifferix, 7A [7]");
    for (int i = 1; i <= 10; ++i) {
        EXPECT_NE(Z().fragen[i].fragetyp, ft_keiner);
        // The header is one text line plus 6 pixels, a question row is platz.cy lines plus 8. With
        // a header of 26 and a question two lines high, the row is 2 * 20 + 8 = 48 pixels.
        EXPECT_EQ(Gitter().RowHeight(i) - 8, (Gitter().RowHeight(0) - 6) * Z().fragen[i].platz.cy);
        // Nur das erste Feld von Frage 1 ist offen: dort steht der Fokus.
        EXPECT_EQ(fenster->Feld1(i)->Visible(), i == 1) << i;
    }
    EXPECT_TRUE(fenster->Feld1(1)->hasFocus());
    EXPECT_EQ(fenster->LabelSumme->text(), "0");
    EXPECT_TRUE(exitcodes.empty());
}

// Checks the window's field positions against an independent run of ZeichneFrage: a copy of the
// questions is drawn into the same cell, and the places it assigns there must match the geometry
// of the real widgets.
TEST_F(Hauptfenster, FelderErscheinenFokussiertWoZeichneFrageSieLegt) {
    Einstellungen([](TEinstellungen& e) {
        e.betrieb = {tm_basis, 7, 6, ""}; // Geradengleichungen: zwei Felder je Frage
        e.anzahlfragen = 4;
    });
    TForm1& f = Starte();
    for (int i = 1; i <= Anzahl(); ++i) {
        KlickeZelle(1, i);
        // Dieselbe Frage mit Feldern ohne Fenster auf derselben Zelle gesetzt.
        TFragen kopie = Z().fragen;
        EinfachesAntwortfeld a, b;
        // Only the copy is pointed at the windowless fields; the questions in the window keep
        // their own widgets.
        kopie[i].edit1 = &a;
        kopie[i].edit2 = &b;
        QImage bild(1, 1, QImage::Format_RGB32);
        // The image can be a single pixel because only the measuring counts, but its resolution
        // must equal the grid's or the font would come out at another size. At 96 dpi this is 96 /
        // 0.0254, rounded to 3780 dots per metre.
        bild.setDotsPerMeterX(qRound(Gitter().logicalDpiX() / 0.0254));
        bild.setDotsPerMeterY(qRound(Gitter().logicalDpiY() / 0.0254));
        QPainter p(&bild);
        p.setFont(Gitter().font());
        QtLeinwand l(p);
        Zeichenlage lage;
        const QRect r = Gitter().ZellRechteck(1, i);
        // QRect::right() and bottom() name the last pixel inside, while Rechteck takes the edge
        // just past it, hence the + 1. A cell from 10 with width 50 has right() 59 and is passed
        // as 60.
        ZeichneFrage(l, lage, Rechteck{r.left(), r.top(), r.right() + 1, r.bottom() + 1}, kopie, i,
                     false);
        // ZeichneFrage reports positions relative to the grid's viewport, the widgets' geometry is
        // compared in the coordinates of Flaeche, so the corner has to be mapped first.
        const QPoint oben1 = Gitter().viewport()->mapTo(f.Flaeche, QPoint(a.left, a.top));
        EXPECT_EQ(f.Feld1(i)->geometry(), QRect(oben1, QSize(a.width, a.height))) << i;
        EXPECT_TRUE(f.Feld1(i)->hasFocus()) << i;
        EXPECT_EQ(f.Feld2(i)->Visible(), Z().fragen[i].einganzahl == 2) << i;
        if (Z().fragen[i].einganzahl == 2) {
            const QPoint oben2 = Gitter().viewport()->mapTo(f.Flaeche, QPoint(b.left, b.top));
            EXPECT_EQ(f.Feld2(i)->geometry(), QRect(oben2, QSize(b.width, b.height))) << i;
        }
        // Nur die Felder der gewählten Frage sind zu sehen.
        for (int j = 1; j <= Anzahl(); ++j) {
            if (j != i) {
                EXPECT_FALSE(f.Feld1(j)->Visible()) << i << " " << j;
            }
        }
    }
}

TEST_F(Hauptfenster, AllesRichtigGibtVollePunkteGruenUndEinenJournalsatz) {
    Einstellungen([](TEinstellungen& e) { e.betrieb = {tm_basis, 7, 1, ""}; });
    TForm1& f = Starte();
    int volle = 0;
    for (int i = 1; i <= Anzahl(); ++i) {
        KlickeZelle(1, i);
        TippeAntworten(*this, f, i, Z().fragen[i].antwtext1, Z().fragen[i].antwtext2);
        volle += Z().fragen[i].punkte;
    }
    // Without points to win, the comparison with the sum below would hold even if nothing had been
    // scored.
    ASSERT_GT(volle, 0);
    QTest::mouseClick(f.ButtonFertig, Qt::LeftButton);
    EXPECT_FALSE(f.LaeuftBlatt());
    EXPECT_TRUE(Z().ausgewertet);
    EXPECT_EQ(f.LabelSumme->text().toInt(), volle);
    for (int i = 1; i <= Anzahl(); ++i) {
        EXPECT_TRUE(Z().fragen[i].geschafft) << i;
        // Column 4 is the status cell, whose colour shows the result of the question.
        EXPECT_EQ(Zellfarbe(4, i), QColor(0, 128, 0)) << i;
    }
    // One journal record takes 2432 bytes, so the file size tells how many were written; two
    // records would give 4864.
    EXPECT_EQ(Dateigroesse(Journal()), 2432);
    const TJournal liste = ErgebnisseLaden(Journal());
    ASSERT_EQ(liste.Anzahl(), 1u);
    EXPECT_EQ(liste.Punkte(0), volle);

    // Ein zweites "Fertig!" schreibt nichts mehr.
    QTest::mouseClick(f.ButtonFertig, Qt::LeftButton);
    EXPECT_EQ(Dateigroesse(Journal()), 2432);
    // Nach der Auswertung öffnet eine Auswahl keine Felder mehr.
    KlickeZelle(1, 1);
    EXPECT_FALSE(f.Feld1(1)->Visible());
}

TEST_F(Hauptfenster, HalbRichtigeZweifeldfrageIstGelbMitHalbenPunkten) {
    Einstellungen([](TEinstellungen& e) {
        e.betrieb = {tm_basis, 7, 6, ""};
        e.anzahlfragen = 3;
    });
    TForm1& f = Starte();
    // This is a reference into the live sheet, so after the evaluation q shows the new result
    // without being fetched again.
    const TFrage& q = Z().fragen[1];
    ASSERT_EQ(q.einganzahl, 2);
    ASSERT_NE(q.loesfolge, fw_keine);
    KlickeZelle(1, 1);
    // The first answer is the expected one, the second is deliberately wrong.
    TippeAntworten(*this, f, 1, q.antwtext1, "12345");
    QTest::mouseClick(f.ButtonFertig, Qt::LeftButton);
    EXPECT_FALSE(q.geschafft);
    EXPECT_EQ(q.punkte2, q.punkte / 2);
    EXPECT_EQ(Zellfarbe(4, 1), QColor(255, 255, 0));
    // Die leeren Fragen 2 und 3 sind rot.
    EXPECT_EQ(Zellfarbe(4, 2), QColor(255, 0, 0));
}

TEST_F(Hauptfenster, CountdownWertetAusUndZaehltMaximalzeitPlusEins) {
    Einstellungen([](TEinstellungen& e) { e.maximalezeit = 3; });
    TForm1& f = Starte();
    f.Timer1->stop(); // die Sekunden gibt der Test
    // The timer is left running, as during a normal sheet, but with an interval of one hour it
    // can't fire in between. Each direct call of Timer1Timer then counts as exactly one second.
    f.Timer1->start(3600 * 1000);
    for (int s = 1; s <= 3; ++s) {
        f.Timer1Timer();
        EXPECT_EQ(f.ProgressBar1->value(), s);
        EXPECT_TRUE(f.LaeuftBlatt());
    }
    // With a limit of 3, ticks 1 to 3 only fill the bar; the fourth one ends the sheet. That is
    // why the record holds a duration of 4 next to a maxzeit of 3.
    f.Timer1Timer();
    EXPECT_FALSE(f.LaeuftBlatt());
    EXPECT_EQ(Z().sekunden, 0);
    TErgebnis satz;
    ASSERT_TRUE(ErsterSatz(Journal(), satz));
    EXPECT_EQ(Dateigroesse(Journal()), 2432);
    EXPECT_EQ(satz.dauer, 4);
    EXPECT_EQ(satz.maxzeit, 3);
}

TEST_F(Hauptfenster, NeueAufgabenOhneSatzAuswertenUndBenutzerMitSatz) {
    Einstellungen([](TEinstellungen&) {});
    TForm1& f = Starte();
    f.Neu1Click();
    EXPECT_TRUE(f.LaeuftBlatt());
    // Dateigroesse returns -1 for a file that can't be read: dropping a running sheet for a new
    // one has not even created the journal.
    EXPECT_EQ(Dateigroesse(Journal()), -1);

    // Opening the results evaluates the running sheet first, which writes the first record.
    f.Auswertungen1Click();
    EXPECT_EQ(gezeigteDialoge.back(), "TForm2");
    EXPECT_EQ(Dateigroesse(Journal()), 2432);
    EXPECT_FALSE(f.LaeuftBlatt());
    f.Auswertungen1Click(); // schon ausgewertet: kein zweiter Satz
    EXPECT_EQ(Dateigroesse(Journal()), 2432);

    f.Neu1Click();
    // Starts as true so that the check below also fails if the dialog is never shown.
    bool dialogSahLaufendesBlatt = true;
    dialog = [&](QDialog&) {
        dialogSahLaufendesBlatt = f.LaeuftBlatt();
        return true;
    };
    // The sheet must be evaluated and saved before the settings dialog appears, and a new one is
    // built after it closes.
    f.Optionen1Click();
    EXPECT_FALSE(dialogSahLaufendesBlatt);
    EXPECT_EQ(Dateigroesse(Journal()), 2 * 2432);
    EXPECT_TRUE(f.LaeuftBlatt()); // das neue Blatt läuft
}

TEST_F(Hauptfenster, ZuWenigeVerschiedeneFragenEndetMitCodeNeun) {
    // potenzfkt1 kennt nur zwei verschiedene Fragen.
    ASSERT_TRUE(ErsetzeDateiAtomar(pfade.spezialordner + "/eng.auswahl",
                                   std::string(Versionstext) + "\r\npotenzfkt1\r\n"));
    // Five questions are requested from a selection that can yield only two different ones, so
    // building the sheet has to give up.
    Einstellungen([](TEinstellungen& e) {
        e.betrieb = {tm_spezial, 7, 0, "eng.auswahl"};
        e.anzahlfragen = 5;
    });
    TForm1& f = Starte();
    // The fixture's beenden hook merely notes the code, so the test goes on and can look at the
    // state left behind.
    EXPECT_EQ(exitcodes, std::vector<int>{9});
    EXPECT_EQ(meldungen.texte,
              std::vector<std::string>{"+++ Es sind nicht genügend Fragen erzeugbar."});
    EXPECT_FALSE(f.LaeuftBlatt());
    std::string inhalt;
    ASSERT_TRUE(LiesDatei(Einstellungsdatei(), inhalt));
    // The 5 written above has been replaced by 3 on disk. The line ending belongs to the search
    // text, otherwise a value such as 30 would match too.
    EXPECT_NE(inhalt.find("anzahlfragen=3\r\n"), std::string::npos);
}

TEST_F(Hauptfenster, NurMitTastenEinGanzesBlatt) {
    Einstellungen([](TEinstellungen& e) {
        e.betrieb = {tm_basis, 7, 6, ""}; // zwei Felder je Frage
        e.anzahlfragen = 3;
    });
    TForm1& f = Starte();
    int volle = 0;
    // Das neue Blatt beginnt mit dem Fokus im ersten Feld; aus dem Gitter heraus öffnet
    // die Eingabetaste die Frage ebenso.
    ASSERT_EQ(QApplication::focusWidget(), f.Feld1(1));
    // Escape hands the focus from the field back to the grid; Return there opens the selected
    // question again.
    QTest::keyClick(f.Feld1(1), Qt::Key_Escape);
    ASSERT_TRUE(Gitter().hasFocus());
    QTest::keyClick(&Gitter(), Qt::Key_Return);
    for (int i = 1; i <= Anzahl(); ++i) {
        const TFrage& q = Z().fragen[i];
        volle += q.punkte;
        // The focus is asked of the application, not assumed, since each Return at the end of the
        // loop must have moved it to the next question by itself.
        QWidget* fokus = QApplication::focusWidget();
        ASSERT_EQ(fokus, f.Feld1(i)) << i;
        QTest::keyClicks(fokus, QString::fromStdString(q.antwtext1));
        if (q.einganzahl == 2) {
            QTest::keyClick(fokus, Qt::Key_Tab);
            fokus = QApplication::focusWidget();
            ASSERT_EQ(fokus, f.Feld2(i)) << i;
            QTest::keyClicks(fokus, QString::fromStdString(q.antwtext2));
        }
        // Return in the last field of a question leads to the first field of the next; after the
        // last question it leads to the "Fertig" button.
        QTest::keyClick(fokus, Qt::Key_Return);
    }
    ASSERT_EQ(QApplication::focusWidget(), f.ButtonFertig);
    QTest::keyClick(f.ButtonFertig, Qt::Key_Return);
    EXPECT_FALSE(f.LaeuftBlatt());
    EXPECT_EQ(f.LabelSumme->text().toInt(), volle);
}

TEST_F(Hauptfenster, DieGewaehlteFrageBleibtBeimAntwortenZuSehen) {
    Einstellungen([](TEinstellungen& e) {
        e.betrieb = {tm_basis, 7, 1, ""};
        e.anzahlfragen = 60;
    });
    TForm1& f = Starte();
    ASSERT_GT(Gitter().RowCount(), 40);
    KlickeZelle(1, 1);
    // 39 times Return without typing anything moves the focus from question 1 to question 40.
    for (int i = 1; i < 40; ++i) QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    ASSERT_EQ(QApplication::focusWidget(), f.Feld1(40));
    const QRect zelle = Gitter().ZellRechteck(1, 40);
    ASSERT_FALSE(zelle.isEmpty());
    EXPECT_LE(zelle.bottom(), Gitter().viewport()->height());
    EXPECT_GT(Gitter().TopRow(), 1);
    EXPECT_TRUE(f.Feld1(40)->Visible());
    // The viewport's geometry is relative to the grid. Shifting it by the grid's position puts it
    // in the same coordinates as the field, so that the two can be compared.
    EXPECT_TRUE(Gitter()
                    .viewport()
                    ->geometry()
                    .translated(Gitter().pos())
                    .intersects(f.Feld1(40)->geometry()));

    // Ein Bildlauf verbirgt das Feld; der Text bleibt und zählt bei der Auswertung.
    QTest::keyClicks(f.Feld1(40), QString::fromStdString(Z().fragen[40].antwtext1));
    Gitter().SetzeTopRow(1);
    EXPECT_FALSE(f.Feld1(40)->Visible());
    f.ButtonFertigClick();
    EXPECT_TRUE(Z().fragen[40].geschafft);
}

TEST_F(Hauptfenster, HinweisZeigtDenTypcodeJederZeile) {
    Einstellungen([](TEinstellungen& e) { e.anzahlfragen = 3; });
    Starte();
    for (int i = 1; i <= 3; ++i)
        for (int spalte : {0, 1, 4}) {
            const QPoint mitte = Gitter().ZellRechteck(spalte, i).center();
            QMouseEvent bewegung(QEvent::MouseMove, mitte, Gitter().viewport()->mapToGlobal(mitte),
                                 Qt::NoButton, Qt::NoButton, Qt::NoModifier);
            // The event is delivered directly and handled before sendEvent returns, so no real
            // pointer is needed and the hint can be read at once.
            QApplication::sendEvent(Gitter().viewport(), &bewegung);
            EXPECT_EQ(Gitter().viewport()->toolTip().toStdString(),
                      TypCode(Z().fragen[i].fragetyp));
        }
    // The header belongs to no question. As the last move was over question 3, this also shows
    // that the old hint is cleared.
    const QPoint kopf = Gitter().ZellRechteck(1, 0).center();
    QMouseEvent bewegung(QEvent::MouseMove, kopf, Gitter().viewport()->mapToGlobal(kopf),
                         Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(Gitter().viewport(), &bewegung);
    EXPECT_TRUE(Gitter().viewport()->toolTip().isEmpty());
}

TEST_F(Hauptfenster, StatuszelleOeffnetNachlernmaterialDerDreiOrte) {
    Einstellungen([](TEinstellungen& e) { e.anzahlfragen = 2; });
    TForm1& f = Starte();
    TFrage& q = Z().fragen[1];
    q.nachlernen = true;
    q.nachlernpdf = "vierfeldertafeln.pdf";
    Z().ordner.aktpfad = appdata + "/start";
    LegeOrdnerAn(appdata + "/start/Nachlernmaterial");

    KlickeZelle(4, 1); // es gibt die Datei nirgends: nichts
    EXPECT_TRUE(oeffner.geoeffnet.empty());
    // Ordered from the lowest to the highest precedence. The files stay in place, so in the third
    // round all three exist and the one under initpfad must win; another order here would make the
    // loop fail.
    const std::string orte[] = {appdata + "/start/vierfeldertafeln.pdf",
                                appdata + "/start/Nachlernmaterial/vierfeldertafeln.pdf",
                                initpfad + "/vierfeldertafeln.pdf"};
    // Jeder Ort, der dazukommt, geht den bisherigen vor.
    for (const std::string& ort : orte) {
        ASSERT_TRUE(ErsetzeDateiAtomar(ort, "%PDF-1.4\n"));
        KlickeZelle(4, 1);
        ASSERT_FALSE(oeffner.geoeffnet.empty());
        EXPECT_EQ(oeffner.geoeffnet.back(), ort);
    }
    const std::size_t bisher = oeffner.geoeffnet.size();
    QTest::mouseClick(Gitter().viewport(), Qt::LeftButton, {},
                      Gitter().ZellRechteck(4, 0).center()); // Kopf
    KlickeZelle(4, 2);                                       // ohne Nachlernmaterial
    KlickeZelle(3, 1);                                       // falsche Spalte
    // None of the three clicks above may have opened a document.
    EXPECT_EQ(oeffner.geoeffnet.size(), bisher);
    (void)f;
}

TEST_F(Hauptfenster, FensterJenseitsDesBildschirmsRuecktAufZehn) {
    Einstellungen([](TEinstellungen& e) { e.form1 = {5000, 6000, 500, 700}; });
    TForm1& f = Starte();
    EXPECT_EQ(f.pos(), QPoint(10, 10));
    // Beim Schließen wird der Platz gespeichert.
    f.move(30, 40);
    f.close();
    // Read back from the file, not from the window, so it proves that closing really saved the
    // position.
    const TEinstellungen e = GespeicherteEinstellungen();
    EXPECT_EQ(e.form1.left, 30);
    EXPECT_EQ(e.form1.top, 40);
}
