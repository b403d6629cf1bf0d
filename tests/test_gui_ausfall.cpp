// Was der Schüler sieht, wenn sein Ergebnis oder die Einstellungen nicht gespeichert
// werden können: eine Meldung mit Datei und Grund, und das Ergebnis kommt beim
// nächsten Blatt doch ins Journal.
#include <cerrno>

#include <QLabel>
#include <QPushButton>

#include "app/fenster/ergebnisse.h"
#include "daten/journal.h"
#include "test_gui_hilfe.h"

class Ausfall : public FensterTest {
  protected:
    void TearDown() override {
        HebeDateistoerungAuf();
        FensterTest::TearDown();
    }
};

TEST_F(Ausfall, VollerDatentraegerMeldetUndHoltDasErgebnisNach) {
    Einstellungen([](TEinstellungen& e) { e.anzahlfragen = 3; });
    TForm1& f = Starte();
    SetzeDateistoerung({Dateischritt::schreiben, ENOSPC, 0, false, 1});
    QTest::mouseClick(f.ButtonFertig, Qt::LeftButton);
    HebeDateistoerungAuf();
    ASSERT_EQ(meldungen.texte.size(), 1u);
    EXPECT_EQ(meldungen.texte[0], "+++ Das Ergebnis konnte nicht gespeichert werden: " + Journal() +
                                      " (kein Platz mehr auf dem Datenträger). Es wird beim "
                                      "nächsten Mal erneut versucht.");
    EXPECT_EQ(Dateigroesse(Journal()), 0);
    // Die Auswertung zählt den Satz schon mit, auch in der Ergebnistabelle.
    EXPECT_EQ(Z().journal.Anzahl(), 1u);
    f.Auswertungen1Click();
    const TStringGrid& tabelle = *f.Form2->StringGrid1;
    ASSERT_EQ(tabelle.ColCount(), 3);
    EXPECT_EQ(tabelle.Cells(2, tabelle.RowCount() - 2), f.LabelSumme->text());

    // Das nächste Blatt trägt ihn nach, dessen "Fertig!" hängt den zweiten dahinter.
    f.Neu1Click();
    EXPECT_EQ(Dateigroesse(Journal()), 2432);
    QTest::mouseClick(f.ButtonFertig, Qt::LeftButton);
    EXPECT_EQ(Dateigroesse(Journal()), 2 * 2432);
    EXPECT_EQ(meldungen.texte.size(), 1u);
    EXPECT_FALSE(DateiExistiert(OffenPfad(Journal())));
}

TEST_F(Ausfall, KeineSchreibrechteBeimBeendenWerdenGemeldet) {
    Einstellungen([](TEinstellungen& e) { e.anzahlfragen = 3; });
    TForm1& f = Starte();
    const long long vorher = Dateigroesse(Einstellungsdatei());
    // Der Ordner ist schreibgeschützt geworden: nichts lässt sich mehr öffnen, auch nicht
    // die Datei für das offene Ergebnis.
    SetzeDateistoerung({Dateischritt::oeffnen, EACCES, 0, false, -1});
    QTest::mouseClick(f.ButtonFertig, Qt::LeftButton);
    ASSERT_EQ(meldungen.texte.size(), 1u);
    EXPECT_NE(meldungen.texte[0].find("(keine Schreibrechte)"), std::string::npos);
    EXPECT_TRUE(f.close());
    ASSERT_EQ(meldungen.texte.size(), 3u);
    EXPECT_EQ(meldungen.texte[1], "+++ Die Einstellungen konnten nicht gespeichert werden: " +
                                      Einstellungsdatei() + " (keine Schreibrechte).");
    EXPECT_EQ(meldungen.texte[2], "+++ Ein Ergebnis konnte nicht gespeichert werden und "
                                  "geht beim Beenden verloren: " +
                                      Journal() + " (keine Schreibrechte).");
    EXPECT_EQ(Dateigroesse(Einstellungsdatei()), vorher);
}
