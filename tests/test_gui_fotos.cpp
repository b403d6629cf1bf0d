// Das echte Fenster und seine Dialoge, wie ein Schüler sie der Reihe nach sieht: jedes
// Bild ist gemalt (ein leeres oder einfarbiges Bild hieße, das Fenster zeigt nichts). Mit
// MORVELLA_FOTOORDNER landen die Bilder dort als PNG zum Ansehen; das tut
// scripts/bildschirmfotos.sh unter xvfb-run mit einem echten Bildschirm.
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QSet>

#include "app/fenster/aufgabenblatt.h"
#include "app/fenster/einstellungen.h"
#include "app/fenster/ergebnisse.h"
#include "app/fenster/informationen.h"
#include "test_gui_hilfe.h"

namespace {

// Wie viele verschiedene Farben ein Bild hat; gezählt wird nur bis zur Grenze.
int Farben(const QImage& bild, int grenze = 8) {
    QSet<QRgb> farben;
    for (int y = 0; y < bild.height(); ++y)
        for (int x = 0; x < bild.width(); ++x) {
            farben.insert(bild.pixel(x, y));
            if (farben.size() >= grenze) return grenze;
        }
    return static_cast<int>(farben.size());
}

} // namespace

class Fotos : public FensterTest {};

TEST_F(Fotos, FensterUndDialoge) {
    const QString ordner = qEnvironmentVariable("MORVELLA_FOTOORDNER");
    const int jahrgang = qEnvironmentVariableIntValue("MORVELLA_FOTOJAHRGANG");
    Einstellungen([&](TEinstellungen& e) {
        e.betrieb = {tm_jahrgang, jahrgang ? jahrgang : 9, 0, ""};
        e.anzahlfragen = 12;
        e.form1 = {20, 20, 700, 900};
    });
    TForm1& f = Starte();
    auto foto = [&](QWidget* w, const char* name) {
        QTest::qWait(300);
        EXPECT_TRUE(w->isVisible()) << name;
        const QImage bild = w->grab().toImage();
        EXPECT_FALSE(bild.isNull()) << name;
        // Hintergrund, Rahmen und Schrift mit ihren Kantenfarben: mehr als eine Handvoll.
        EXPECT_GE(Farben(bild), 8) << name;
        if (!ordner.isEmpty()) {
            EXPECT_TRUE(bild.save(ordner + "/" + name)) << name;
        }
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
    // Die Hälfte der Fragen ist richtig beantwortet: die Summe zählt Punkte.
    EXPECT_GT(f.LabelSumme->text().toInt(), 0) << f.LabelSumme->text().toStdString();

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
    EXPECT_EQ(gezeigteDialoge, (std::vector<std::string>{"TForm2", "TForm3"}));

    // Die Fragen, bevor etwas verloren ginge: der Editor mit ungespeicherten Kürzeln ...
    antwort = [&](QMessageBox& b) {
        b.show();
        foto(&b, "7-speicherfrage.png");
        return Beantworte(b, QMessageBox::No);
    };
    f.Form5->close();
    // ... und das Löschen der Ergebnisse nach "OK".
    antwort = [&](QMessageBox& b) {
        b.show();
        foto(&b, "8-loeschfrage.png");
        return Beantworte(b, Qt::Key_Escape);
    };
    dialog = [&](QDialog& d) {
        auto& f3 = dynamic_cast<TForm3&>(d);
        d.show();
        f3.CheckBox1->setChecked(true);
        QTest::mouseClick(f3.Button1, Qt::LeftButton);
        return true;
    };
    f.Optionen1Click();
    dialog = nullptr;
    antwort = nullptr;
    EXPECT_EQ(gestellteFragen.size(), 2u);

    // Mit 16 Punkt wächst das Fenster, bis alle Spalten zu sehen sind.
    schrift = [](const QFont& alt) {
        QFont neu = alt;
        neu.setFamily(QStringLiteral("DejaVu Sans"));
        neu.setPointSize(16);
        return neu;
    };
    f.resize(760, 600);
    f.Schriftgroesse1Click();
    foto(&f, "9-schrift16.png");
}
