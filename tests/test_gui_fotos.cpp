// Bildschirmfotos des echten Fensters und der Dialoge, zum Ansehen (nicht zum
// Vergleichen): nur mit MORVELLA_FOTOORDNER, etwa unter xvfb-run mit QT_QPA_PLATFORM=xcb.
#include <QComboBox>
#include <QListWidget>
#include <QPushButton>

#include "app/fenster/aufgabenblatt.h"
#include "app/fenster/einstellungen.h"
#include "app/fenster/ergebnisse.h"
#include "app/fenster/informationen.h"
#include "test_gui_hilfe.h"

class Fotos : public FensterTest {};

TEST_F(Fotos, FensterUndDialoge) {
    const QString ordner = qEnvironmentVariable("MORVELLA_FOTOORDNER");
    if (ordner.isEmpty()) GTEST_SKIP() << "MORVELLA_FOTOORDNER nicht gesetzt";
    const int jahrgang = qEnvironmentVariableIntValue("MORVELLA_FOTOJAHRGANG");
    Einstellungen([&](TEinstellungen& e) {
        e.betrieb = {tm_jahrgang, jahrgang ? jahrgang : 9, 0, ""};
        e.anzahlfragen = 12;
        e.form1 = {20, 20, 700, 900};
    });
    TForm1& f = Starte();
    auto foto = [&](QWidget* w, const char* name) {
        QTest::qWait(300);
        EXPECT_TRUE(w->grab().save(ordner + "/" + name));
    };
    // Die Hälfte beantworten, die letzte gewählte Frage bleibt offen.
    for (int i = 1; i <= Anzahl() / 2; ++i) {
        KlickeZelle(1, i);
        QTest::keyClicks(f.Feld1(i), QString::fromStdString(Z().fragen[i].antwtext1));
        if (Z().fragen[i].einganzahl == 2)
            QTest::keyClicks(f.Feld2(i), i % 2 ? QStringLiteral("7")
                                               : QString::fromStdString(Z().fragen[i].antwtext2));
    }
    foto(&f, "1-halb.png");
    QTest::mouseClick(f.ButtonFertig, Qt::LeftButton);
    foto(&f, "2-fertig.png");

    dialog = [&](QDialog& d) {
        d.show();
        foto(&d, d.metaObject()->className() == std::string("TForm3") ? "3-einstellungen.png"
                                                                      : "4-ergebnisse.png");
        d.accept();
        return true;
    };
    f.Auswertungen1Click();
    f.Optionen1Click();
    f.Ueber1Click();
    foto(f.Form4, "5-informationen.png");
    f.Aufgabenzettel1Click();
    f.Form5->ListBox2->addItem("bruchadd1v");
    f.Form5->ListBox2->addItem("add1v");
    f.Form5->ComboBox1->setEditText("bruch");
    foto(f.Form5, "6-aufgabenblatt.png");
}
