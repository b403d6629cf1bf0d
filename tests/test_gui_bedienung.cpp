// Was ein Schüler beim Bedienen braucht: jedes Feld ganz zu sehen und zu erreichen,
// lange Antworten in ihrem Feld, die Tastatur in Feldern und Menüs, die Listen und
// Eingaberegeln des Einstellungsdialogs, der Auswahleditor, das Informationsfenster,
// die Restzeit, der Druck in eine Datei und Qts Dialoge auf Deutsch.
#include <QAbstractItemView>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFile>
#include <QFontInfo>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPrintDialog>
#include <QPrinter>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>
#include <QTimer>
#include <QToolTip>

#include "app/fenster/aufgabenblatt.h"
#include "app/fenster/druckmenue.h"
#include "app/fenster/einstellungen.h"
#include "app/fenster/informationen.h"
#include "app/fenster/sprache.h"
#include "app/zeichnen_qt/druck.h"
#include "app/zeichnen_qt/qtleinwand.h"
#include "daten/journal.h"
#include "fragen/katalog.h"
#include "fragen/version.h"
#include "test_gui_hilfe.h"
#include "zeichnen/ausmass.h"
#include "zeichnen_testhilfe.h"

namespace {

// Operates the main window and its dialogs with simulated keys, clicks and direct calls, then
// checks what a pupil would notice: position of the answer fields, focus, texts, messages and
// written files. The window tests first store their settings with Einstellungen, then open the
// window with Starte and act on it; settings must come first because the window starts from them.
// The tests on drawing do without that window and examine recorded drawing commands or measure a
// page in memory. Satz supplies a small journal record for the test of user names.
TErgebnis Satz(const std::string& benutzer) {
    TErgebnis r;
    r.benutzer = benutzer;
    r.klasse = "8B";
    r.schule = "Südschule";
    r.betrieb = {tm_basis, 7, 3, ""};
    r.maxzeit = 200;
    // Eine Frage ohne Typ (ft_keiner): der Satz besteht die Prüfung, ohne Gewichte zu ändern.
    r.typen[1] = ft_keiner;
    // typen is indexed by question number, vorhanden by type. The count of 1 matches the single
    // question entered above.
    r.vorhanden[ft_keiner] = 1;
    return r;
}

// Das Rechteck eines Felds im Koordinatensystem der Zeichenfläche des Gitters.
QRect InGitter(TForm1& f, QWidget* feld) {
    // pos() is relative to the parent of the field, the viewport has its own origin. Without the
    // conversion, field and cell could not be compared. mapFrom requires Flaeche to be an ancestor
    // of the viewport.
    return QRect(f.DrawGrid1->viewport()->mapFrom(f.Flaeche, feld->pos()), feld->size());
}

} // namespace

// Adds nothing to the fixture; it only gives these tests a group name of their own.
class Bedienung : public FensterTest {};

// ---- Jedes Feld ganz im Gitter

struct BreitesBlatt {
    // Becomes part of the test name, so it must be unique and consist of letters, digits and
    // underscores.
    const char* name;
    int thema;
    int punkte;
};

// Joins the window fixture with a parameter, so that TEST_P can use both the window helpers and
// GetParam().
class BreiteFragen : public Bedienung, public ::testing::WithParamInterface<BreitesBlatt> {};

// Runs once for each sheet listed below and walks through all its questions.
TEST_P(BreiteFragen, JedesFeldStehtGanzInDerFragenspalteUndImSichtbarenGitter) {
    const BreitesBlatt b = GetParam();
    Einstellungen([&](TEinstellungen& e) {
        e.betrieb = {tm_basis, 7, b.thema, ""};
        e.anzahlfragen = 8;
        e.schrift = "DejaVu Sans," + std::to_string(b.punkte) + ",0000,clBlack";
    });
    TForm1& f = Starte();
    // The part of the grid to the right of the number column and its one-pixel line. With a column
    // of 40 and a viewport of 600 it begins at 41 and is 559 wide, so it ends at 599, the last
    // visible pixel.
    const QRect sichtbar(Gitter().ColWidth(0) + 1, 0,
                         Gitter().viewport()->width() - Gitter().ColWidth(0) - 1,
                         Gitter().viewport()->height());
    for (int i = 1; i <= Anzahl(); ++i) {
        // Select first, measure afterwards: the selection opens the fields of this row, and any
        // scrolling it causes is then contained in both rectangles.
        Gitter().WaehleZelle(1, i);
        const QRect zelle = Gitter().ZellRechteck(1, i);
        std::vector<QWidget*> felder{f.Feld1(i)};
        // A question with one answer has no use for its second field, so that field is not
        // expected to be visible.
        if (Z().fragen[i].einganzahl == 2) felder.push_back(f.Feld2(i));
        for (QWidget* feld : felder) {
            EXPECT_TRUE(feld->isVisible()) << b.name << " Frage " << i;
            // The position of a hidden field says nothing and would only add follow-up failures to
            // the one just reported.
            if (!feld->isVisible()) continue;
            const QRect r = InGitter(f, feld);
            EXPECT_TRUE(zelle.contains(r))
                << b.name << " Frage " << i << " Typ " << Z().fragen[i].fragetyp;
            EXPECT_TRUE(sichtbar.contains(r)) << b.name << " Frage " << i;
        }
        // Was getippt wurde, bleibt nach dem Verlassen der Zeile im Gitter zu sehen:
        // der grüne Grund des Felds liegt ganz in der Fragenspalte.
        EXPECT_GE(Gitter().ColWidth(1), fenster->BreitesteFrage()) << i;
    }
}

// Two topics, each in 10 and 16 point: the larger font makes the same kind of question wider and
// is the harder case for the column.
INSTANTIATE_TEST_SUITE_P(Alle, BreiteFragen,
                         ::testing::Values(BreitesBlatt{"Gleichungssysteme10", 14, 10},
                                           BreitesBlatt{"Gleichungssysteme16", 14, 16},
                                           BreitesBlatt{"Ableiten10", 24, 10},
                                           BreitesBlatt{"Ableiten16", 24, 16}),
                         [](const auto& info) { return std::string(info.param.name); });

// Here the window shrinks after the fields have been opened, so the grid has to move them back
// into view by itself.
TEST_F(Bedienung, OffeneFelderBleibenImSchmalerenFensterZuSehen) {
    Einstellungen([](TEinstellungen& e) {
        e.betrieb = {tm_basis, 7, 14, ""};
        e.anzahlfragen = 3;
        e.schrift = "DejaVu Sans,16,0000,clBlack";
    });
    TForm1& f = Starte();
    ASSERT_TRUE(f.Feld2(1)->isVisible());
    f.resize(500, f.height());
    // Lets the event loop run for a moment, so that the resize and what follows from it have been
    // handled before measuring.
    QTest::qWait(50);
    // Calculated only after the resize, because the viewport has become narrower.
    const QRect sichtbar(Gitter().ColWidth(0) + 1, 0,
                         Gitter().viewport()->width() - Gitter().ColWidth(0) - 1,
                         Gitter().viewport()->height());
    // Proves that the grid really had to scroll. If everything still fitted, the checks below
    // would show nothing.
    EXPECT_GT(Gitter().Links(), 0);
    for (QWidget* feld : {static_cast<QWidget*>(f.Feld1(1)), static_cast<QWidget*>(f.Feld2(1))}) {
        EXPECT_TRUE(feld->isVisible());
        EXPECT_TRUE(sichtbar.contains(InGitter(f, feld)));
    }
    // Scrolling must not take the focus away from the field in which the pupil is typing.
    EXPECT_EQ(QApplication::focusWidget(), f.Feld1(1));
}

// ---- Lange Antworten bleiben in ihrem Feld

TEST(Feldtext, LangeAntwortBleibtAufBildschirmUndPapierInIhremFeld) {
    FuerBeideAnsichten([](bool druck) {
        Zeile z(ft_add1v, "12 + 5 = ");
        // Thirty digits, far too wide for the field, so the text has to be clipped.
        z.edit1.text = "123456789012345678901234567890";
        if (druck)
            z.Drucke();
        else
            z.Zeichne();
        const auto& bs = z.a.befehle;
        // Looks for the first clipping command. The text must follow it directly and the end of
        // the clipping must follow the text; in any other order the answer would be drawn
        // unclipped or later drawing would be cut off.
        const auto ab =
            std::find_if(bs.begin(), bs.end(), [](const B& b) { return b.art == B::ausschnitt; });
        ASSERT_NE(ab, bs.end());
        ASSERT_NE(ab + 1, bs.end());
        const B& text = *(ab + 1);
        ASSERT_EQ(text.art, B::text);
        EXPECT_EQ(text.inhalt, z.edit1.text);
        EXPECT_EQ((ab + 2)->art, B::ausschnitt_ende);
        // Der Ausschnitt ist das Innere des grünen Rahmens, und der Text beginnt in ihm.
        const B rahmen = z.a.Alle(B::rechteck).back();
        // The clip lies inside the frame by this margin on each side. For a frame from 100 to 160
        // it runs from 106 to 154 in print and from 101 to 159 on screen.
        const int rand = druck ? 6 : 1;
        EXPECT_EQ(ab->x1, rahmen.x1 + rand);
        EXPECT_EQ(ab->y1, rahmen.y1 + rand);
        EXPECT_EQ(ab->x2, rahmen.x2 - rand);
        EXPECT_EQ(ab->y2, rahmen.y2 - rand);
        // A text that is too long starts at the left edge, so its beginning stays readable and its
        // end is cut off.
        EXPECT_EQ(text.x1, ab->x1);
        // Die Frage selbst bleibt links vom Feld stehen.
        EXPECT_LE(z.a.Text("12 + 5 = ")->x1 + z.a.TextBreite("12 + 5 = "), ab->x1);
    });
    // Im zweiten Feld ebenso.
    Zeile zwei(79, "x + y = 4 und 4x + y = 13  genau dann, wenn  x = ", " und y = ", ".", 2);
    zwei.edit1.text = "3";
    zwei.edit2.text = "-3,5";
    zwei.Zeichne();
    const auto ausschnitte = zwei.a.Alle(B::ausschnitt);
    // One clip per field; with a single one for both, a long first answer could run into the
    // second field.
    ASSERT_EQ(ausschnitte.size(), 2u);
    const B* t2 = zwei.a.Text("-3,5");
    ASSERT_NE(t2, nullptr);
    EXPECT_GE(t2->x1, ausschnitte[1].x1);
    EXPECT_LE(t2->x1 + zwei.a.TextBreite("-3,5"), ausschnitte[1].x2);
    // The two clips must not overlap, otherwise the answers could still cover each other.
    EXPECT_GE(ausschnitte[1].x1, ausschnitte[0].x2);

    // Eine kurze Antwort steht wie bisher mittig im Feld.
    Zeile kurz(ft_add1v, "12 + 5 = ");
    kurz.edit1.text = "17";
    kurz.Zeichne();
    const Feld f = kurz.Box1();
    // Integer arithmetic: in a field 60 wide the text begins (60 - 12 - 16) / 2 = 16 to the right
    // of its left edge.
    EXPECT_EQ(kurz.a.Text("17")->x1, f.left + (f.width - 12 - 16) / 2);
}

// ---- Druck: eine Frage, die breiter ist als ihre Spalte

TEST(Druckbreite, BreiteFragenDruckenVerkleinertBisSieInIhreSpaltePassen) {
    // Qt needs its application object before fonts can be measured and text painted.
    App();
    SetzeDezimaltrenner(',');
    auto fragen = std::make_unique<TFragen>();
    TFrage& f = (*fragen)[1];
    f.fragetyp = TFrageTyp(79);
    f.einganzahl = 2;
    f.platz.cy = 2;
    f.fragetext1 = "4x + y = 13 und x + y = 4  genau dann, wenn  x = ";
    f.fragetext2 = " und y = ";
    f.fragetext3 = ".";
    EinfachesAntwortfeld a, b;
    f.edit1 = &a;
    f.edit2 = &b;
    // Eine A4-Seite mit 600 dpi, die Schrift in 16 Punkt.
    QImage seite(4960, 7016, QImage::Format_Mono);
    // Qt expects dots per metre: 600 / 0.0254 is about 23622. The resolution matters because the
    // font is given in points; 16 points are 16 / 72 · 600, about 133 pixels here.
    seite.setDotsPerMeterX(qRound(600 / 0.0254));
    seite.setDotsPerMeterY(qRound(600 / 0.0254));
    QPainter p(&seite);
    QFont schrift(QStringLiteral("DejaVu Sans"));
    schrift.setPointSize(16);
    p.setFont(schrift);
    QtLeinwand l(p);
    // Integer division: 4960 / 800 gives 6, not 6.2. The column edge used below is therefore 410 ·
    // 6 = 2460 pixels.
    const int faktor = 4960 / 800;
    // Die rechte Kante der gedruckten Frage, ohne ihre Nummer.
    auto rechts = [&](Zeichenlage& lage) {
        // Passes the question through the ordinary drawing routine, but with a canvas that reports
        // how far to the right it reached.
        Ausmass mass(l);
        mass.ohneTexteBeiX = 40 * faktor;
        // Reset before each measurement, so that a second call with the same layout starts under
        // the same conditions.
        lage.druckseite = 0;
        ZeichneFrage(mass, lage, Rechteck{}, *fragen, 1, true);
        return mass.Rechts();
    };
    Zeichenlage voll;
    // Precondition of the test: without scaling, the question really goes beyond its column.
    // Otherwise the comparisons below would hold without any scaling.
    ASSERT_GT(rechts(voll), 410 * faktor);
    Zeichenlage lage;
    BerechneDruckverkleinerung(l, lage, *fragen, 1);
    EXPECT_LT(lage.Verkleinerung(1), 1.0);
    EXPECT_LE(rechts(lage), 410 * faktor);
    // Die Schrift selbst bleibt; kleiner wird die ganze Frage.
    EXPECT_EQ(l.Schriftgroesse(), 16);
    // Eine schmale Frage bleibt, wie sie ist.
    f.fragetext1 = "x = ";
    // Uses the same layout object again on purpose: the factor below 1 from the wide question must
    // be replaced and not remain.
    BerechneDruckverkleinerung(l, lage, *fragen, 1);
    EXPECT_EQ(lage.Verkleinerung(1), 1.0);
}

// ---- Tastatur im Hauptfenster

TEST_F(Bedienung, FokusImErstenFeldPfeiltastenUndEscape) {
    Einstellungen([](TEinstellungen& e) {
        e.betrieb = {tm_basis, 7, 6, ""}; // zwei Felder je Frage
        e.anzahlfragen = 4;
    });
    TForm1& f = Starte();
    ASSERT_EQ(QApplication::focusWidget(), f.Feld1(1));
    EXPECT_TRUE(f.Feld1(1)->isVisible());
    // One key press: it starts in field 1 or 2 of question von and must end in the first field of
    // question nach.
    struct Schritt {
        Qt::Key taste;
        int von, feld, nach;
    };
    // Auch aus dem zweiten Feld geht es ins erste Feld der Nachbarfrage; am Rand bleibt es.
    const Schritt schritte[] = {{Qt::Key_Down, 1, 1, 2}, {Qt::Key_PageDown, 2, 2, 3},
                                {Qt::Key_Up, 3, 1, 2},   {Qt::Key_PageUp, 2, 1, 1},
                                {Qt::Key_Up, 1, 1, 1},   {Qt::Key_Down, 4, 1, 4}};
    for (const Schritt& s : schritte) {
        // Each step chooses its own starting point, so a failed step does not shift the following
        // ones. The row is selected before the focus is set because a hidden field cannot take the
        // focus.
        Gitter().WaehleZelle(1, s.von);
        QWidget* feld = s.feld == 1 ? f.Feld1(s.von) : f.Feld2(s.von);
        feld->setFocus();
        QTest::keyClick(feld, s.taste);
        EXPECT_EQ(QApplication::focusWidget(), f.Feld1(s.nach)) << s.von << " " << s.taste;
        EXPECT_TRUE(f.Feld1(s.nach)->isVisible());
    }
    Gitter().WaehleZelle(1, 3);
    QTest::keyClick(f.Feld1(3), Qt::Key_Escape);
    EXPECT_EQ(QApplication::focusWidget(), &Gitter());
    // Escape leaves the field but not the row, which is why the Enter key can then reopen the same
    // question.
    EXPECT_EQ(Gitter().Row(), 3);
    // Vom Gitter aus öffnet die Eingabetaste die Frage wieder.
    QTest::keyClick(&Gitter(), Qt::Key_Return);
    EXPECT_EQ(QApplication::focusWidget(), f.Feld1(3));

    // Nach "Neue Aufgaben" steht der Fokus wieder im ersten Feld von Frage 1.
    f.Neu1Click();
    EXPECT_EQ(QApplication::focusWidget(), f.Feld1(1));
}

// A line edit normally takes Ctrl+A as "select all". Here the menu shortcut has to win, and the
// typed text must survive it.
TEST_F(Bedienung, StrgAOeffnetDenEditorAuchAusEinemFeld) {
    Einstellungen([](TEinstellungen& e) { e.anzahlfragen = 2; });
    TForm1& f = Starte();
    ASSERT_EQ(QApplication::focusWidget(), f.Feld1(1));
    QTest::keyClicks(f.Feld1(1), "12");
    QTest::keyClick(f.Feld1(1), Qt::Key_A, Qt::ControlModifier);
    EXPECT_TRUE(f.Form5->isVisible());
    EXPECT_EQ(f.Feld1(1)->text(), "12");
    // Distinguishes the two meanings of the key: with "select all" the 12 would now be marked.
    EXPECT_FALSE(f.Feld1(1)->hasSelectedText());
}

TEST_F(Bedienung, MenuesHabenKurztastenMitAlt) {
    Einstellungen([](TEinstellungen& e) { e.anzahlfragen = 1; });
    TForm1& f = Starte();
    QStringList titel;
    // The order of the entries counts too, since the list is compared as a whole and the first
    // entry is used as "Bearbeiten" below.
    for (QAction* a : f.menuBar()->actions()) titel << a->text();
    EXPECT_EQ(titel, QStringList({"&Bearbeiten", "&Einstellungen", "&Informationen"}));
    // Die Beschriftungen bleiben bis auf das Unterstreichen dieselben.
    for (QAction* a : {f.Neu1, f.Aufgabenzettel1, f.Auswertungen1, f.Drucken1, f.Druckereinrichten1,
                       f.Beenden1, f.Optionen1, f.Schriftgroesse1, f.Ueber1})
        EXPECT_EQ(a->text().count('&'), 1) << a->text().toStdString();
    EXPECT_EQ(f.Neu1->text().remove('&'), "Neue Aufgaben");
    EXPECT_EQ(f.Druckereinrichten1->text().remove('&'), "Drucker einrichten");
    EXPECT_EQ(f.Ueber1->text().remove('&'), "Über");
    // Alt+B klappt "Bearbeiten" auf.
    QMenu* bearbeiten = f.menuBar()->actions()[0]->menu();
    ASSERT_NE(bearbeiten, nullptr);
    // Qt delivers menu shortcuts to the active window.
    f.activateWindow();
    QTest::keyClick(&f, Qt::Key_B, Qt::AltModifier);
    // The menu may open only after further events, so the check is repeated for up to two seconds.
    QTRY_VERIFY_WITH_TIMEOUT(bearbeiten->isVisible(), 2000);
    bearbeiten->close();
}

// Alt+F drückt "Fertig!" (kein Menü beginnt mit F); eine Alt-Kombination ohne Kürzel tippt
// nichts ins Feld.
TEST_F(Bedienung, AltFWertetAusUndAltTipptNichts) {
    Einstellungen([](TEinstellungen& e) { e.anzahlfragen = 2; });
    TForm1& f = Starte();
    EXPECT_EQ(f.ButtonFertig->text(), "&Fertig!");
    // If a menu had the same letter, Alt+F would no longer be clear and might open it instead of
    // pressing the button.
    for (QAction* menue : f.menuBar()->actions())
        EXPECT_FALSE(menue->text().contains("&F", Qt::CaseInsensitive))
            << menue->text().toStdString();
    ASSERT_EQ(QApplication::focusWidget(), f.Feld1(1));
    QTest::keyClicks(f.Feld1(1), "12");
    QTest::keyClick(f.Feld1(1), Qt::Key_X, Qt::AltModifier);
    QTest::keyClick(f.Feld1(1), Qt::Key_5, Qt::AltModifier);
    EXPECT_EQ(f.Feld1(1)->text(), "12");
    // Neither combination may have ended the sheet; only then does the change after Alt+F prove
    // anything.
    EXPECT_TRUE(f.LaeuftBlatt());
    QTest::keyClick(f.Feld1(1), Qt::Key_F, Qt::AltModifier);
    // Ein Kürzel drückt den Knopf sichtbar, einen Augenblick später.
    QTRY_VERIFY_WITH_TIMEOUT(!f.LaeuftBlatt(), 2000);
    EXPECT_TRUE(Z().ausgewertet);
    EXPECT_EQ(f.Feld1(1)->text(), "12");
}

// Ein Menü, das mit Escape zugeht, gibt den Fokus dorthin zurück, woher er kam: die nächste
// Taste landet im Feld bzw. im Gitter.
TEST_F(Bedienung, NachEinemMenueMitEscapeIstDerFokusWieder) {
    // ursprung puts the focus in its starting place and returns that widget; pruefe sends one more
    // key and checks where it takes effect.
    struct Fall {
        const char* name;
        std::function<QWidget*(TForm1&)> ursprung;
        std::function<void(TForm1&, QWidget*)> pruefe;
    };
    const std::vector<Fall> faelle = {
        {"Feld",
         [](TForm1& f) -> QWidget* {
             f.DrawGrid1->WaehleZelle(1, 2);
             return f.Feld1(2);
         },
         [](TForm1& f, QWidget* w) {
             QTest::keyClick(w, Qt::Key_7);
             EXPECT_EQ(f.Feld1(2)->text(), "7");
         }},
        {"Gitter",
         [](TForm1& f) -> QWidget* {
             f.DrawGrid1->WaehleZelle(1, 2);
             // Escape hands the focus from the field to the grid while row 2 stays selected, so
             // the later arrow key must lead to row 3.
             QTest::keyClick(f.Feld1(2), Qt::Key_Escape);
             return f.DrawGrid1;
         },
         [](TForm1& f, QWidget* w) {
             QTest::keyClick(w, Qt::Key_Down);
             EXPECT_EQ(f.DrawGrid1->Row(), 3);
         }},
    };
    Einstellungen([](TEinstellungen& e) {
        e.anzahlfragen = 3;
        e.betrieb = {tm_basis, 7, 1, ""};
    });
    FuerJedeZeile(faelle, [&](const Fall& fall) {
        // Je Fall ein frisches Fenster: ohne Bildschirm bleibt nach einem Menü das Menü das
        // aktive Fenster von Qt.
        fenster.reset();
        TForm1& f = Starte();
        QWidget* ursprung = fall.ursprung(f);
        // Secures the starting point; otherwise a focus that was wrong from the beginning would
        // look like a fault of the menu.
        ASSERT_EQ(QApplication::focusWidget(), ursprung);
        QTest::keyClick(ursprung, Qt::Key_E, Qt::AltModifier);
        // The popup must really be open before Escape is sent to it, or the key would have no
        // receiver.
        QTRY_VERIFY_WITH_TIMEOUT(QApplication::activePopupWidget() != nullptr, 2000);
        QTest::keyClick(QApplication::activePopupWidget(), Qt::Key_Escape);
        QTRY_COMPARE_WITH_TIMEOUT(QApplication::focusWidget(), ursprung, 2000);
        // Passes on the widget that has the focus now, not the remembered one, so the key takes
        // the way a real key press would.
        fall.pruefe(f, QApplication::focusWidget());
    });
}

// F1 öffnet das Nachlernmaterial der Frage, an der man ist (wie ein Klick auf ihre Ampel),
// oder sagt an der Zeile, dass es keines gibt; Umschalt+F1 zeigt ihr Typkürzel.
TEST_F(Bedienung, FeinsOeffnetNachlernmaterialUmschaltFeinsZeigtDenTyp) {
    Einstellungen([](TEinstellungen& e) { e.anzahlfragen = 3; });
    TForm1& f = Starte();
    // A reference into the running sheet: the changes apply to question 2 itself, whatever type
    // was drawn for it.
    TFrage& q = Z().fragen[2];
    q.nachlernen = true;
    q.nachlernpdf = "vierfeldertafeln.pdf";
    // Set explicitly, because the drawn types could bring material of their own and the hint for
    // question 3 would then not appear.
    Z().fragen[1].nachlernen = Z().fragen[3].nachlernen = false;
    const std::string pdf = initpfad + "/vierfeldertafeln.pdf";
    ASSERT_TRUE(ErsetzeDateiAtomar(pdf, "%PDF-1.4\n"));
    // Aus dem Feld von Frage 2 und aus dem Gitter auf Zeile 2, vor und nach der Auswertung.
    Gitter().WaehleZelle(1, 2);
    QTest::keyClick(f.Feld1(2), Qt::Key_F1);
    // oeffner records the paths, so the test can compare which file was requested.
    ASSERT_EQ(oeffner.geoeffnet, std::vector<std::string>{pdf});
    QTest::keyClick(f.Feld1(2), Qt::Key_Escape);
    f.ButtonFertigClick();
    Gitter().setFocus();
    QTest::keyClick(&Gitter(), Qt::Key_F1);
    // The list still contains the first call, so 2 means that exactly one more file was opened
    // from the grid after the evaluation.
    EXPECT_EQ(oeffner.geoeffnet.size(), 2u);
    QTest::keyClick(&Gitter(), Qt::Key_F1, Qt::ShiftModifier);
    EXPECT_EQ(QToolTip::text().toStdString(), TypCode(q.fragetyp));
    // Frage 3 hat keines: ein Hinweis statt Stille.
    QTest::keyClick(&Gitter(), Qt::Key_Down);
    QTest::keyClick(&Gitter(), Qt::Key_F1);
    // Unchanged at 2: for question 3 nothing may be opened.
    EXPECT_EQ(oeffner.geoeffnet.size(), 2u);
    EXPECT_EQ(QToolTip::text(), "Zu Frage 3 gibt es kein Nachlernmaterial.");
    // Die Tasten stehen im Menü "Informationen".
    EXPECT_EQ(f.Nachlernmaterial1->shortcut(), QKeySequence(Qt::Key_F1));
    EXPECT_EQ(f.Fragetyp1->shortcut(), QKeySequence(Qt::SHIFT | Qt::Key_F1));
}

// Nach einer größeren Schrift wächst das Fenster, bis alle Spalten zu sehen sind, aber nicht
// über den Bildschirm hinaus.
TEST_F(Bedienung, GroessereSchriftLaesstDasFensterWachsen) {
    Einstellungen([](TEinstellungen& e) {
        e.betrieb = {tm_basis, 7, 14, ""}; // Gleichungssysteme: breite Fragen
        e.anzahlfragen = 4;
        e.form1 = {20, 20, 500, 640};
    });
    TForm1& f = Starte();
    const QRect frei = f.screen()->availableGeometry();
    // Each column takes its width plus one pixel for the grid line. All columns are visible when
    // this sum fits into the viewport.
    auto alleSpalten = [&] {
        int summe = 0;
        for (int c = 0; c < Gitter().ColCount(); ++c) summe += Gitter().ColWidth(c) + 1;
        return summe <= Gitter().viewport()->width();
    };
    // Ascending, and the window is kept between the steps: each size starts from the width the
    // previous one left, so the window may only grow.
    for (int punkte : {12, 16, 40}) {
        SCOPED_TRACE(punkte);
        const int vorher = f.width();
        // Stands in for the font dialog. punkte is captured by value because the function is
        // stored in the fixture and outlives this pass of the loop.
        schrift = [punkte](const QFont& alt) {
            QFont neu = alt;
            neu.setFamily("DejaVu Sans");
            neu.setPointSize(punkte);
            return neu;
        };
        f.Schriftgroesse1Click();
        QApplication::processEvents();
        EXPECT_GE(f.width(), vorher);
        // Compares the window including its frame, since the title bar and borders must remain on
        // the screen as well.
        EXPECT_TRUE(frei.contains(f.frameGeometry()));
        // Bei 40 Punkt reicht der Bildschirm nicht; dann blättert das Gitter.
        if (f.frameGeometry().width() < frei.width()) {
            EXPECT_TRUE(alleSpalten());
        }
    }
    // After the last size, 40 points, the window must use the full width of the screen and no
    // more.
    EXPECT_EQ(f.frameGeometry().width(), frei.width());
}

// ---- Countdown, Mindestgröße, Druck in eine Datei

TEST_F(Bedienung, BalkenZeigtDieRestzeit) {
    Einstellungen([](TEinstellungen& e) { e.maximalezeit = 300; });
    TForm1& f = Starte();
    f.Timer1->stop();
    // An interval of one hour keeps the timer running without letting it fire during the test. The
    // seconds then come only from the calls below.
    f.Timer1->start(3600 * 1000);
    EXPECT_TRUE(f.ProgressBar1->isTextVisible());
    EXPECT_EQ(f.ProgressBar1->text(), "5:00");
    // Each call counts as one second: 300 - 28 = 272 seconds, shown as 4:32.
    for (int s = 0; s < 28; ++s) f.Timer1Timer();
    EXPECT_EQ(f.ProgressBar1->text(), "4:32");
}

TEST_F(Bedienung, KleinstesFensterBehaeltDieUntereZeileGanz) {
    Einstellungen([](TEinstellungen& e) { e.anzahlfragen = 2; });
    TForm1& f = Starte();
    // Far smaller than usable; the window has to stop at its own minimum size.
    f.resize(50, 50);
    QApplication::processEvents();
    // Called directly, so that the bottom row is arranged for the size just reached before it is
    // measured.
    f.FormResize(false);
    const QRect flaeche = f.Flaeche->rect();
    QWidget* unten[] = {f.ProgressBar1, f.ButtonFertig, f.StaticTextSumme, f.LabelSumme};
    for (QWidget* w : unten)
        EXPECT_TRUE(flaeche.contains(w->geometry())) << w->metaObject()->className();
    // The three comparisons check the order from left to right and also rule out any overlap.
    EXPECT_LT(f.ProgressBar1->geometry().right(), f.ButtonFertig->geometry().left());
    EXPECT_LT(f.ButtonFertig->geometry().right(), f.StaticTextSumme->geometry().left());
    EXPECT_LT(f.StaticTextSumme->geometry().right(), f.LabelSumme->geometry().left());
    // Being inside the window is not enough: the button must also be wide enough for its whole
    // caption.
    EXPECT_GE(f.ButtonFertig->width(),
              f.ButtonFertig->fontMetrics().horizontalAdvance(f.ButtonFertig->text()));
    EXPECT_GE(f.StaticTextSumme->width(),
              f.StaticTextSumme->fontMetrics().horizontalAdvance(f.StaticTextSumme->text()));
}

TEST_F(Bedienung, DruckInEineDateiSagtWohin) {
    Einstellungen([](TEinstellungen& e) { e.anzahlfragen = 2; });
    TForm1& f = Starte();
    const QString pdf = QString::fromStdString(appdata + "/blatt.pdf");
    // Replaces running the print dialog: it sets PDF output and a file name, and true stands for a
    // confirmed dialog.
    f.Druckerwahl().druckdialogAusfuehren = [&](QPrintDialog& d) {
        d.printer()->setOutputFormat(QPrinter::PdfFormat);
        d.printer()->setOutputFileName(pdf);
        return true;
    };
    f.Druckereinrichten1Click();
    // Choosing the printer prints nothing yet, so there is nothing to report. The message belongs
    // to the printing below, which uses the stored choice.
    EXPECT_TRUE(meldungen.texte.empty());
    f.Drucken1Click();
    EXPECT_TRUE(QFile::exists(pdf));
    ASSERT_EQ(meldungen.texte.size(), 1u);
    EXPECT_EQ(meldungen.texte[0],
              "+++ Das Blatt wurde in die Datei " + pdf.toStdString() + " gedruckt.");
}

// ---- Einstellungsdialog

TEST_F(Bedienung, ListenSindBreitGenugUndNamenStehenVonVorn) {
    const std::string lang = "Meine kleine Auswahl.auswahl";
    // A selection file begins with the version line, followed by one type code per line with CRLF
    // endings.
    ASSERT_TRUE(ErsetzeDateiAtomar(pfade.spezialordner + "/" + lang,
                                   std::string(Versionstext) + "\r\nadd1v\r\n"));
    Einstellungen([&](TEinstellungen& e) { e.betrieb = {tm_spezial, 7, 0, lang}; });
    Starte();
    Benutzerdialog([&](TForm3& d) {
        EXPECT_EQ(d.ComboBox4->currentText().toStdString(), lang);
        // With the cursor at the end, a long name would be scrolled and only its tail would be
        // visible.
        EXPECT_EQ(d.ComboBox4->lineEdit()->cursorPosition(), 0);
        for (QComboBox* c : {d.ComboBox1, d.ComboBox2, d.ComboBox3, d.ComboBox4}) {
            int laengster = 0;
            for (int i = 0; i < c->count(); ++i)
                laengster =
                    std::max(laengster, c->view()->fontMetrics().horizontalAdvance(c->itemText(i)));
            // The list is opened before measuring, because its view receives its final width only
            // when it is shown.
            c->showPopup();
            EXPECT_GE(c->view()->viewport()->width(), laengster) << c->count();
            c->hidePopup();
        }
        Waehle(d.ComboBox3, 9); // "Quadratische Gleichungen"
        EXPECT_EQ(d.ComboBox3->lineEdit()->cursorPosition(), 0);
        Waehle(d.ComboBox4, 0);
        EXPECT_EQ(d.ComboBox4->lineEdit()->cursorPosition(), 0);
    });
}

TEST_F(Bedienung, BenutzerStehenMitIhrenNamenNichtMitDenDateinamen) {
    // Contains a slash, which in a path would separate folders, so file name and user name have to
    // differ here.
    const std::string name = "../x";
    const std::string datei = JournalDateiname(name);
    ASSERT_NE(datei, name); // der Name wird für den Ordner umschrieben
    // The file carries the converted name, the record inside it the real one. The dialog therefore
    // has to take the name from the record.
    ASSERT_TRUE(ErgebnisseSpeichern(pfade.datenordner + "/" + datei, {Satz(name)}));
    Einstellungen([](TEinstellungen&) {});
    Starte();
    Benutzerdialog([&](TForm3& d) {
        const int i = d.ComboBox1->findText(QString::fromStdString(name));
        ASSERT_GE(i, 0);
        EXPECT_EQ(d.ComboBox1->findText(QString::fromStdString(datei)), -1);
        Waehle(d.ComboBox1, i);
        // The class comes from the record as well: Satz enters 8B there.
        EXPECT_EQ(d.Edit2->text(), "8B");
    });
    EXPECT_EQ(Z().einstellungen.benutzer, name);
}

TEST_F(Bedienung, UnlesbaresJournalAendertNichts) {
    // A journal of zero bytes: it exists and is listed, but holds no record with a name or a
    // class.
    ASSERT_TRUE(ErsetzeDateiAtomar(pfade.datenordner + "/kaputt", ""));
    Einstellungen([](TEinstellungen& e) {
        e.benutzer = "Emil";
        e.klasse = "5C";
    });
    Starte();
    Benutzerdialog([](TForm3& d) {
        const int i = d.ComboBox1->findText("kaputt");
        ASSERT_GE(i, 0);
        Waehle(d.ComboBox1, i);
        // Choosing it must bring back the previous user instead of leaving the file name in the
        // box.
        EXPECT_EQ(d.ComboBox1->currentText(), "Emil");
        EXPECT_EQ(d.benutzername, "");
        EXPECT_EQ(d.Edit2->text(), "5C");
    });
    EXPECT_EQ(Z().einstellungen.benutzer, "Emil");
}

TEST_F(Bedienung, JahrgangDreizehnWirdGewaehltGespeichertUndGezeigt) {
    Einstellungen([](TEinstellungen&) {});
    TForm1& f = Starte();
    Benutzerdialog([](TForm3& d) {
        ASSERT_EQ(d.ComboBox2->count(), 12);
        // Index 11 is the last of the twelve entries.
        EXPECT_EQ(d.ComboBox2->itemText(11), "13. Jahrgang");
        Waehle(d.ComboBox2, 11);
        EXPECT_EQ(d.betriebsart.jahrgang, 13);
    });
    EXPECT_EQ(Z().einstellungen.betrieb.art, tm_jahrgang);
    EXPECT_EQ(Z().einstellungen.betrieb.jahrgang, 13);
    // Reads the settings file again, so the value is proven on disk and not just in memory.
    EXPECT_EQ(GespeicherteEinstellungen().betrieb.jahrgang, 13);
    EXPECT_TRUE(f.LaeuftBlatt()); // ein Blatt des dreizehnten Jahrgangs
    Benutzerdialog([](TForm3& d) { EXPECT_EQ(d.ComboBox2->currentText(), "13. Jahrgang"); });
}

TEST_F(Bedienung, ZeitVonNullOderWenigerWirdNichtGenommen) {
    Einstellungen([](TEinstellungen& e) { e.maximalezeit = 240; });
    Starte();
    const char* const zeiten[] = {"-5", "0"};
    FuerJedeZeile(
        zeiten, [](const char* zeit) { return zeit; },
        [&](const char* zeit) {
            // Each case counts its own messages; without clearing, the second would find two.
            meldungen.texte.clear();
            Benutzerdialog([&](TForm3& d) { Tippe(d.Edit4, zeit); });
            // The old value of 240 remains, so a refused entry does not fall back to some default.
            EXPECT_EQ(Z().einstellungen.maximalezeit, 240);
            ASSERT_EQ(meldungen.texte.size(), 1u);
            EXPECT_EQ(meldungen.texte[0], std::string("+++ Zeit fehlerhaft angegeben: '") + zeit +
                                              "' ist keine Zeit von mindestens einer Sekunde");
        });
    // The smallest accepted value, right next to the refused 0.
    Benutzerdialog([](TForm3& d) { Tippe(d.Edit4, "1"); });
    EXPECT_EQ(Z().einstellungen.maximalezeit, 1);
}

TEST_F(Bedienung, SchriftStehtAbDemErstenSpeichernInDerDatei) {
    Einstellungen([](TEinstellungen& e) { e.anzahlfragen = 1; });
    TForm1& f = Starte();
    f.Neu1Click(); // speichert
    std::string inhalt;
    ASSERT_TRUE(LiesDatei(Einstellungsdatei(), inhalt));
    const std::string text = GespeicherteEinstellungen().schrift;
    EXPECT_EQ(SchriftName(text), GitterschriftName);
    EXPECT_EQ(SchriftGroesse(text), GitterschriftGroesse);
    // Checks the raw line in addition to the parsed value, so that the format of the file itself
    // is fixed.
    EXPECT_NE(inhalt.find("font=" + std::string(GitterschriftName) + "," +
                          std::to_string(GitterschriftGroesse) + ",0000,"),
              std::string::npos);
    // Das Fenster "Über" nennt die Schrift, mit der wirklich gezeichnet wird.
    f.Ueber1Click();
    // The second line of the text; substr(9) below skips its first nine characters and leaves the
    // font description. QFontInfo supplies the font actually used, which can differ from the
    // requested one if that is not installed.
    const std::string zeile = f.Form4->Memo1->toPlainText().split('\n')[1].toStdString();
    EXPECT_EQ(SchriftName(zeile.substr(9)), QFontInfo(f.DrawGrid1->font()).family().toStdString());
    EXPECT_EQ(SchriftGroesse(zeile.substr(9)), GitterschriftGroesse);
}

// ---- Auswahleditor und Informationsfenster

TEST_F(Bedienung, AuswahleditorBehaeltSeineArbeitBeimWiederherstellen) {
    ASSERT_TRUE(ErsetzeDateiAtomar(pfade.spezialordner + "/a.auswahl",
                                   std::string(Versionstext) + "\r\nadd1v\r\n"));
    Einstellungen([](TEinstellungen&) {});
    TForm1& f = Starte();
    TForm5& e = *f.Form5;
    f.Aufgabenzettel1Click();
    e.ComboBox1->setEditText("meins");
    e.ListBox1->setCurrentRow(0);
    e.Button1Click();
    // The second press adds the same type again: duplicates are permitted in a selection, so two
    // entries are expected below.
    e.Button1Click();
    // Minimieren und Wiederherstellen, auch ein bloßes Verbergen und Zeigen.
    e.showMinimized();
    QApplication::processEvents();
    e.showNormal();
    e.hide();
    e.show();
    QApplication::processEvents();
    EXPECT_EQ(e.ListBox2->count(), 2);
    // The one entry is a.auswahl. The typed name "meins" stands only in the edit line and is not
    // in the list.
    EXPECT_EQ(e.ComboBox1->count(), 1);
    EXPECT_EQ(e.ComboBox1->currentText(), "meins");
    EXPECT_EQ(e.ListBox1->count(), 201);

    // Der Menüpunkt holt den offenen Editor mit seiner Arbeit nach vorn; ist er zu, fängt er
    // frisch an, auch mit einem getippten Namen.
    f.Aufgabenzettel1Click();
    EXPECT_EQ(e.ListBox2->count(), 2);
    EXPECT_EQ(e.ComboBox1->currentText(), "meins");
    // Answers the question box with No, so that closing the editor does not wait for a user. It is
    // removed right afterwards so that it cannot answer later boxes.
    antwort = [](QMessageBox& b) { return Beantworte(b, QMessageBox::No); };
    e.Button3Click();
    antwort = nullptr;
    f.Aufgabenzettel1Click();
    // After closing, the opposite holds: neither the typed name nor the chosen types may come
    // back.
    EXPECT_EQ(e.ComboBox1->currentText(), "");
    EXPECT_EQ(e.ListBox2->count(), 0);
    EXPECT_EQ(e.ComboBox1->count(), 1);

    // Die Eingabetaste drückt "OK", auch im Namensfeld.
    e.ComboBox1->setEditText("neu");
    e.ListBox1->setCurrentRow(0);
    e.Button1Click();
    // Sent to the inner line edit of the box, where a typing user has the focus; the key must
    // still reach "OK".
    QTest::keyClick(e.ComboBox1->lineEdit(), Qt::Key_Return);
    EXPECT_FALSE(e.isVisible());
    EXPECT_TRUE(DateiExistiert(pfade.spezialordner + "/neu.auswahl"));
    f.Aufgabenzettel1Click();
    e.ComboBox1->setEditText("zwei");
    e.ListBox2->addItem("add1v");
    // The Enter key of the number pad, which Qt distinguishes from Return, and this time pressed
    // in the list.
    QTest::keyClick(e.ListBox2, Qt::Key_Enter);
    EXPECT_FALSE(e.isVisible());
    EXPECT_TRUE(DateiExistiert(pfade.spezialordner + "/zwei.auswahl"));
}

TEST_F(Bedienung, InformationsfensterSchliesstMitKnopfUndEscape) {
    Einstellungen([](TEinstellungen& e) { e.anzahlfragen = 1; });
    TForm1& f = Starte();
    f.Ueber1Click();
    ASSERT_TRUE(f.Form4->isVisible());
    EXPECT_EQ(f.Form4->ButtonSchliessen->text(), "Schließen");
    EXPECT_TRUE(f.Form4->rect().contains(f.Form4->ButtonSchliessen->geometry()));
    // The text field must leave room for the button; otherwise it could cover the button although
    // both lie inside the window.
    EXPECT_FALSE(f.Form4->Memo1->geometry().intersects(f.Form4->ButtonSchliessen->geometry()));
    QTest::mouseClick(f.Form4->ButtonSchliessen, Qt::LeftButton);
    EXPECT_FALSE(f.Form4->isVisible());
    f.Ueber1Click();
    // Sent to the text field, not to the window, because the key has to work from there as well.
    QTest::keyClick(f.Form4->Memo1, Qt::Key_Escape);
    EXPECT_FALSE(f.Form4->isVisible());
}

// ---- Qts eigene Dialoge auf Deutsch

TEST(Sprache, DruckdialogSprichtDeutschWennDieUebersetzungDaIst) {
    App();
    // The translation belongs to the Qt installation, not to the program. If it is missing, the
    // test is skipped and does not fail.
    if (!LadeQtUebersetzung(App()))
        GTEST_SKIP() << "Qts deutsche Übersetzung ist nicht installiert";
    QPrinter drucker;
    QPrintDialog dialog(&drucker);
    QStringList knoepfe;
    // Collects the push buttons at any depth of the dialog. The mnemonic sign is removed, because
    // "&Drucken" would not equal "Drucken".
    for (QPushButton* k : dialog.findChildren<QPushButton*>()) knoepfe << k->text().remove('&');
    EXPECT_TRUE(knoepfe.contains("Drucken")) << knoepfe.join('|').toStdString();
    EXPECT_TRUE(knoepfe.contains("Abbrechen")) << knoepfe.join('|').toStdString();
}
