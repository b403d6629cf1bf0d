// Das Blatt für Screenreader: Zellen des Gitters, Namen und Beschreibungen der Felder,
// die Formhinweise und die Ansage der Auswertung, gelesen wie ein Screenreader es tut.
#include <QAccessible>
#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QScreen>
#include <QToolTip>

#include "ablauf/vorlesetext.h"
#include "app/fenster/vorlesen.h"
#include "app/fenster/zugang.h"
#include "fragen/antwortform.h"
#include "fragen/katalog.h"
#include "test_gui_hilfe.h"

namespace {

// Die Ansagen der Auswertung; der Mithörer ist ein bloßer Funktionszeiger, darum global.
std::vector<QString> ansagen;
void Mitschreiben(QAccessibleEvent* e) {
    if (e->type() == QAccessible::Alert && e->accessibleInterface())
        ansagen.push_back(e->accessibleInterface()->text(QAccessible::Name));
}

} // namespace

class Zugang : public FensterTest {
  protected:
    // Ein Blatt aus drei bekannten Fragen: ein Bruch, zwei Felder, ein Feld im Produkt.
    TForm1& StarteMitDreiFragen() {
        Einstellungen([](TEinstellungen& e) { e.anzahlfragen = 3; });
        TForm1& f = Starte();
        UhrZufall zufall(7);
        const int typen[] = {ft_bruchadd1v, ft_lingleich1, ft_mult1r};
        for (int i = 1; i <= 3; ++i) ErzeugeFrageVomTyp(Z().fragen[i], typen[i - 1], zufall);
        TFrage& bruch = Z().fragen[1];
        bruch.fragetext1 = "3/4";
        bruch.fragetext2 = "1/2";
        bruch.antwtext1 = bruch.antwtext2 = bruch.ausgabetext = "5/4";
        TFrage& gleichung = Z().fragen[2];
        gleichung.fragetext1 = "x + y = 10 und 5x + y = 30  genau dann, wenn  x = ";
        gleichung.antwtext1 = gleichung.antwtext2 = "5";
        Z().fragen[3].fragetext1 = "90 = 10 · ";
        Z().fragen[3].antwtext1 = "9";
        for (int i = 1; i <= 3; ++i) FelderBeschriften(f.Feld1(i), f.Feld2(i), Z().fragen[i], i);
        f.FormResize(true);
        return f;
    }
    QAccessibleTableInterface* Tabelle() {
        QAccessibleInterface* g = QAccessible::queryAccessibleInterface(&Gitter());
        EXPECT_NE(g, nullptr);
        EXPECT_EQ(g->role(), QAccessible::Table);
        return g->tableInterface();
    }
    QString Zelle(int zeile, int spalte, QAccessible::Text t = QAccessible::Name) {
        QAccessibleInterface* z = Tabelle()->cellAt(zeile, spalte);
        return z ? z->text(t) : QStringLiteral("(keine Zelle)");
    }
};

TEST_F(Zugang, ZellenLesenFrageLoesungPunkteUndStatus) {
    TForm1& f = StarteMitDreiFragen();
    ASSERT_NE(Tabelle(), nullptr);
    EXPECT_EQ(Tabelle()->rowCount(), 4);
    EXPECT_EQ(Tabelle()->columnCount(), 5);
    EXPECT_EQ(Zelle(0, 1), "Frage");
    EXPECT_EQ(Zelle(0, 4), "Status");
    EXPECT_EQ(Zelle(1, 0), "1");
    // Vorgelesen wird der Sprechtext: der gestapelte Bruch als "drei Viertel", Zeichen als
    // Wörter, die Felder als Lücke, bei zwei Feldern nummeriert.
    EXPECT_EQ(Zelle(1, 1), "drei Viertel plus ein Halb gleich Lücke");
    EXPECT_EQ(Zelle(2, 1), "x plus y gleich 10 und 5 x plus y gleich 30 genau dann, wenn x gleich "
                           "Lücke 1 und y gleich Lücke 2.");
    EXPECT_EQ(Zelle(3, 1), "90 gleich 10 mal Lücke");
    EXPECT_EQ(Zelle(1, 1, QAccessible::Description), "Frage 1. Antwort 1: Bruch, z. B. 3/4");
    EXPECT_EQ(Zelle(2, 1, QAccessible::Description),
              "Frage 2. Antwort 1: ganze Zahl; Antwort 2: ganze Zahl");
    EXPECT_EQ(Zelle(1, 2), "");
    EXPECT_EQ(Zelle(1, 4), "noch nicht ausgewertet");

    // Frage 1 richtig, Frage 2 halb, Frage 3 leer.
    f.Feld1(1)->setText("5/4");
    f.Feld1(2)->setText("5");
    f.Feld2(2)->setText("7");
    QTest::mouseClick(f.ButtonFertig, Qt::LeftButton);
    EXPECT_EQ(Zelle(1, 2), "fünf Viertel");
    EXPECT_EQ(Zelle(1, 3), "4 von 4 Punkten");
    EXPECT_EQ(Zelle(1, 4), "richtig");
    EXPECT_EQ(Zelle(1, 1, QAccessible::Description),
              "Lösung: fünf Viertel; 4 von 4 Punkten; richtig");
    EXPECT_EQ(Zelle(2, 3), "2 von 4 Punkten");
    EXPECT_EQ(Zelle(2, 4), "teilweise richtig");
    EXPECT_EQ(Zelle(3, 4), "falsch");
    EXPECT_EQ(Zelle(3, 3), "0 von 2 Punkten");
    // Die Zelle weiß, wo sie steht und welcher Kopf zu ihr gehört.
    QAccessibleInterface* zelle = Tabelle()->cellAt(2, 3);
    ASSERT_NE(zelle, nullptr);
    EXPECT_EQ(zelle->tableCellInterface()->rowIndex(), 2);
    EXPECT_EQ(zelle->tableCellInterface()->columnHeaderCells().value(0)->text(QAccessible::Name),
              "Punkte");
    EXPECT_EQ(zelle->parent()->tableInterface(), Tabelle());
}

TEST_F(Zugang, FelderNennenFrageUndErwarteteForm) {
    TForm1& f = StarteMitDreiFragen();
    struct Fall {
        TAntwortEdit* feld;
        const char* name;
        const char* hinweis;
    } faelle[] = {
        {f.Feld1(1), "Frage 1, Antwort 1", "Bruch, z. B. 3/4"},
        {f.Feld1(2), "Frage 2, Antwort 1", "ganze Zahl"},
        {f.Feld2(2), "Frage 2, Antwort 2", "ganze Zahl"},
        {f.Feld1(3), "Frage 3, Antwort 1", "ganze Zahl"},
    };
    FuerJedeZeile(faelle, [](const Fall& fall) {
        QAccessibleInterface* a = QAccessible::queryAccessibleInterface(fall.feld);
        ASSERT_NE(a, nullptr);
        EXPECT_EQ(a->text(QAccessible::Name), fall.name);
        EXPECT_TRUE(
            a->text(QAccessible::Description).endsWith(QString(". Erwartet: ") + fall.hinweis))
            << a->text(QAccessible::Description).toStdString();
        EXPECT_EQ(fall.feld->toolTip(), fall.hinweis);
    });
    EXPECT_EQ(QAccessible::queryAccessibleInterface(f.Feld1(3))->text(QAccessible::Description),
              "90 gleich 10 mal Lücke. Erwartet: ganze Zahl");
    // Die zweite Box einer Frage mit einem Feld erwartet nichts und sagt nichts.
    EXPECT_EQ(f.Feld2(1)->toolTip(), "");
    // Der graue Hinweis steht ganz da, wo er passt, sonst seine Kurzform; passt auch die
    // nicht, trägt ihn der Tooltip allein.
    for (int i = 1; i <= 3; ++i) {
        KlickeZelle(1, i);
        for (TAntwortEdit* e : {f.Feld1(i), f.Feld2(i)}) {
            if (!e->isVisible()) continue;
            const int platz = e->contentsRect().width() - 4;
            auto passt = [&](const QString& t) {
                return e->fontMetrics().horizontalAdvance(t) <= platz;
            };
            EXPECT_EQ(e->placeholderText(), passt(e->Formhinweis()) ? e->Formhinweis()
                                            : passt(e->Formkurz())  ? e->Formkurz()
                                                                    : QString())
                << i;
        }
    }
    // Ein breites Feld zeigt den Hinweis, ein schmales nicht.
    KlickeZelle(1, 1);
    f.Feld1(1)->resize(400, f.Feld1(1)->height());
    EXPECT_EQ(f.Feld1(1)->placeholderText(), "Bruch, z. B. 3/4");
    f.Feld1(1)->resize(60, f.Feld1(1)->height());
    EXPECT_EQ(f.Feld1(1)->placeholderText(), "z/n");
    QFont gross = f.Feld1(1)->font();
    gross.setPointSize(40);
    f.Feld1(1)->setFont(gross);
    EXPECT_EQ(f.Feld1(1)->placeholderText(), "");
    f.Feld1(1)->resize(8, f.Feld1(1)->height());
    EXPECT_EQ(f.Feld1(1)->placeholderText(), "");
    EXPECT_EQ(f.Feld1(1)->toolTip(), "Bruch, z. B. 3/4");
}

TEST_F(Zugang, AuswertungWirdEinmalAngesagt) {
    TForm1& f = StarteMitDreiFragen();
    f.Feld1(1)->setText("5/4");
    ansagen.clear();
    SetzeAnsagenmithoerer(Mitschreiben);
    QTest::mouseClick(f.ButtonFertig, Qt::LeftButton);
    QTest::mouseClick(f.ButtonFertig, Qt::LeftButton);
    f.Auswertungen1Click();
    SetzeAnsagenmithoerer(nullptr);
    ASSERT_EQ(ansagen.size(), 1u);
    EXPECT_EQ(ansagen[0], "Auswertung: 4 von 10 Punkten; 1 von 3 Fragen richtig, 0 teilweise.");
}

// Leere Felder mit ihren grauen Hinweisen über viele Arten von Fragen, alle Felder der
// sichtbaren Zeilen gleichzeitig: jedes zeigt seinen Hinweis, seine Kurzform oder nichts, und
// dann trägt der Tooltip ihn. Mit MORVELLA_FOTOORDNER landen Bilder davon dort als PNG
// (scripts/bildschirmfotos.sh, unter xvfb-run mit einem echten Bildschirm).
TEST_F(Zugang, FotoLeererFelderMitHinweisen) {
    const QString ordner = qEnvironmentVariable("MORVELLA_FOTOORDNER");
    const int typen[] = {ft_add1v,    ft_mult1r,    ft_bruchadd1v, ft_gembruchv, ft_dreisatz1,
                         ft_gerade1v, ft_pythagor1, ft_wbaum1,     ft_wurzel4v,  ft_potenz8a,
                         ft_expfkt4,  ft_vieta1,    ft_ableit1v,   ft_ableit5v,  ft_integr1v};
    const int n = static_cast<int>(std::size(typen));
    Einstellungen([&](TEinstellungen& e) {
        e.anzahlfragen = n;
        e.form1 = {0, 0, 1000, 1000};
    });
    TForm1& f = Starte();
    UhrZufall zufall(3);
    for (int i = 1; i <= n; ++i) {
        ErzeugeFrageVomTyp(Z().fragen[i], typen[i - 1], zufall);
        FelderBeschriften(f.Feld1(i), f.Feld2(i), Z().fragen[i], i);
    }
    f.FormResize(true);
    f.DrawGrid1->viewport()->repaint();
    int gezeigt = 0;
    for (int i = 1; i <= n; ++i) {
        if (Gitter().ZellRechteck(1, i).isEmpty()) continue;
        f.FelderPlatzieren(i);
        f.Feld1(i)->SetzeVisible(true);
        f.Feld2(i)->SetzeVisible(Z().fragen[i].einganzahl == 2);
    }
    QTest::qWait(300);
    for (int i = 1; i <= n; ++i)
        for (TAntwortEdit* e : {f.Feld1(i), f.Feld2(i)}) {
            if (!e->isVisible()) continue;
            ++gezeigt;
            SCOPED_TRACE(TypCode(typen[i - 1]));
            const int platz = e->contentsRect().width() - 4;
            auto passt = [&](const QString& t) {
                return e->fontMetrics().horizontalAdvance(t) <= platz;
            };
            EXPECT_FALSE(e->Formhinweis().isEmpty());
            EXPECT_EQ(e->toolTip(), e->Formhinweis());
            EXPECT_EQ(e->placeholderText(), passt(e->Formhinweis()) ? e->Formhinweis()
                                            : passt(e->Formkurz())  ? e->Formkurz()
                                                                    : QString());
        }
    EXPECT_GE(gezeigt, 8) << "zu wenige Zeilen zu sehen";
    if (!ordner.isEmpty()) {
        EXPECT_TRUE(f.grab().save(ordner + "/hinweise.png"));
    }
    // Das schmale Zählerfeld des gemischten Bruchs (Frage 4) trägt den Hinweis im Tooltip.
    TAntwortEdit* schmal = f.Feld1(4);
    QToolTip::showText(schmal->mapToGlobal(QPoint(4, schmal->height())), schmal->toolTip(), schmal);
    QTest::qWait(500);
    EXPECT_TRUE(QToolTip::isVisible());
    EXPECT_EQ(QToolTip::text(), schmal->Formhinweis());
    // Der Tooltip ist ein eigenes Fenster, darum ein Bild des ganzen Bildschirms.
    if (!ordner.isEmpty()) {
        EXPECT_TRUE(QGuiApplication::primaryScreen()->grabWindow(0).save(ordner + "/tooltip.png"));
    }
}

namespace {
TSprachstand KeineSprachausgabe() {
    return {false, QStringLiteral("Zum Vorlesen fehlt eine Sprachausgabe. Bitte installieren: "
                                  "speech-dispatcher und espeak-ng.")};
}
} // namespace

// "Vorlesen" liest dieselben Sätze wie der Screenreader, nach der Auswertung mit der Lösung.
// Die Sprachausgabe wird erst gesucht, wenn man sie braucht: beim ersten Druck auf die Taste
// oder wenn das Menü aufgeht. Fehlt sie, ist der Punkt ausgegraut, sein Tooltip nennt die
// Pakete, und die Taste tut nichts, ohne abzustürzen.
TEST_F(Zugang, VorlesenOhneSprachausgabe) {
    SetzeSprachsuche(KeineSprachausgabe);
    struct Zurueck {
        ~Zurueck() { SetzeSprachsuche(nullptr); }
    } zurueck;
    TForm1& f = StarteMitDreiFragen();
    ASSERT_NE(f.Vorlesen1, nullptr);
    EXPECT_FALSE(f.Vorleser->Geprueft());
    EXPECT_TRUE(f.Vorlesen1->isEnabled());
    EXPECT_EQ(f.Vorlesen1->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_R));
    EXPECT_EQ(Vorlesetext(Z(), 1), "Frage 1. drei Viertel plus ein Halb gleich Lücke.");

    KlickeZelle(1, 1);
    QTest::keyClick(f.Feld1(1), Qt::Key_R, Qt::ControlModifier);
    EXPECT_TRUE(f.Vorleser->Geprueft());
    EXPECT_FALSE(f.Vorlesen1->isEnabled());
    EXPECT_TRUE(f.Vorlesen1->toolTip().contains("speech-dispatcher"))
        << f.Vorlesen1->toolTip().toStdString();
    QTest::keyClick(f.Feld1(1), Qt::Key_R, Qt::ControlModifier);
    f.Vorleser->Umschalten();
    EXPECT_FALSE(f.Vorleser->Spricht());

    // Ein Menü, das aufgeht, sucht ebenso, einmal.
    QMenu menue;
    TVorleser vorleser(&menue, {}, nullptr);
    EXPECT_FALSE(vorleser.Geprueft());
    emit menue.aboutToShow();
    EXPECT_TRUE(vorleser.Geprueft());
    EXPECT_FALSE(vorleser.Aktion()->isEnabled());

    f.Feld1(1)->setText("5/4");
    QTest::mouseClick(f.ButtonFertig, Qt::LeftButton);
    EXPECT_EQ(Vorlesetext(Z(), 1),
              "Frage 1. drei Viertel plus ein Halb gleich Lücke. Lösung: fünf Viertel.");
}

// Mit der Sprachausgabe des Rechners (MORVELLA_ECHTE_SPRACHE=1, dazu speech-dispatcher mit
// espeak-ng): Strg+R im Feld spricht die Frage, ein zweiter Druck hält an. Ohne die Variable
// übersprungen, denn ein Testlauf soll nicht sprechen.
TEST_F(Zugang, VorlesenMitEchterSprachausgabe) {
    if (qEnvironmentVariableIsEmpty("MORVELLA_ECHTE_SPRACHE"))
        GTEST_SKIP() << "nur mit MORVELLA_ECHTE_SPRACHE=1";
    TForm1& f = StarteMitDreiFragen();
    f.Vorleser->Pruefen();
    ASSERT_TRUE(f.Vorlesen1->isEnabled()) << f.Vorlesen1->toolTip().toStdString();
    KlickeZelle(1, 1);
    QTest::keyClick(f.Feld1(1), Qt::Key_R, Qt::ControlModifier);
    EXPECT_TRUE(QTest::qWaitFor([&] { return f.Vorleser->Spricht(); }, 5000));
    QTest::keyClick(f.Feld1(1), Qt::Key_R, Qt::ControlModifier);
    EXPECT_TRUE(QTest::qWaitFor([&] { return !f.Vorleser->Spricht(); }, 5000));
}
