// Was der Schüler sieht, wenn sein Ergebnis oder die Einstellungen nicht gespeichert
// werden können: eine Meldung mit Datei und Grund, und das Ergebnis kommt beim
// nächsten Blatt doch ins Journal.
#include <cerrno>
#include <filesystem>
#include <map>

#include <QLabel>
#include <QPushButton>

#include "app/fenster/ergebnisse.h"
#include "daten/dateien.h"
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

namespace {

// Jede Datei unter ordner mit ihren Bytes (Links und Ordner mit ihrem Namen).
std::map<std::string, std::string> Schnappschuss(const std::string& ordner) {
    std::map<std::string, std::string> bild;
    for (const auto& e : std::filesystem::recursive_directory_iterator(ordner)) {
        std::string inhalt;
        if (e.is_regular_file()) LiesDatei(e.path().string(), inhalt);
        bild[e.path().string()] = inhalt;
    }
    return bild;
}

// Ein Satz des Benutzers, wie ihn ein Blatt hinterlässt, erkennbar an den Punkten.
std::string Satz(const std::string& benutzer, int punkte) {
    TErgebnis e;
    e.benutzer = benutzer;
    e.klasse = "8B";
    e.punktsumme = punkte;
    e.typen[1] = 1;
    e.vorhanden[1] = 1;
    e.uhrzeit = 0.5;
    return ErgebnisAlsBytes(e);
}

} // namespace

// Der Datenordner lässt sich lesen, aber nicht beschreiben (ein schreibgeschütztes Home). Als
// root hielten Rechte allein ihn nicht ab, darum speist der Test "nicht schreibbar" an der
// einen Stelle der Dateischicht ein, an der Ordner geprüft und Dateien zum Schreiben geöffnet
// werden. Der Schüler sieht seinen Namen und seine Ergebnisse, die Meldung einmal, und im
// Ordner ändert sich nichts.
TEST_F(Ausfall, NurLesbarerDatenordnerBleibtDerDesSchuelers) {
    Einstellungen([](TEinstellungen& e) {
        e.anzahlfragen = 3;
        e.benutzer = "Anna";
        e.klasse = "8B";
    });
    ASSERT_TRUE(ErsetzeDateiAtomar(Journal("anna"), Satz("Anna", 5) + Satz("Anna", 6)));
    const auto vorher = Schnappschuss(initpfad);
    SetzeDateistoerung({Dateischritt::oeffnen, EACCES, 0, false, -1});
    TForm1& f = Starte();
    EXPECT_EQ(Z().ordner.initpfad, initpfad);
    EXPECT_NE(f.windowTitle().toStdString().find(" - Anna, 8B ["), std::string::npos);
    EXPECT_EQ(Z().journal.Anzahl(), 2u);
    EXPECT_TRUE(gezeigteDialoge.empty()); // kein Dialog des ersten Starts
    ASSERT_EQ(meldungen.texte.size(), 1u);
    EXPECT_EQ(meldungen.texte[0], "+++ Im Datenordner " + initpfad +
                                      " lässt sich nichts speichern (keine Schreibrechte). "
                                      "Einstellungen und Journale werden von dort gelesen; neue "
                                      "Ergebnisse werden aufgehoben und bei jedem Blatt erneut zu "
                                      "speichern versucht.");
    // Auswerten und ein neues Blatt: der Satz zählt, gesagt ist schon alles.
    f.Auswertungen1Click();
    EXPECT_EQ(Z().journal.Anzahl(), 3u);
    EXPECT_EQ(f.Form2->StringGrid1->ColCount(), 5);
    f.Neu1Click();
    EXPECT_EQ(Z().journal.Anzahl(), 3u);
    EXPECT_EQ(meldungen.texte.size(), 1u);
    // Beim Beenden: das Ergebnis, das nirgends Platz fand, geht verloren; das wird gesagt.
    EXPECT_TRUE(f.close());
    ASSERT_EQ(meldungen.texte.size(), 2u);
    EXPECT_EQ(meldungen.texte[1], "+++ Ein Ergebnis konnte nicht gespeichert werden und geht "
                                  "beim Beenden verloren: " +
                                      Journal("anna") + " (keine Schreibrechte).");
    HebeDateistoerungAuf();
    EXPECT_EQ(Schnappschuss(initpfad), vorher);
}

// Ein Journal mit einem Satz aus Zufallsbytes an zweiter Stelle: der Trainer zählt die vier
// guten, nennt den schlechten einmal mit Datei und Nummer (auch der Ergebnisdialog nicht noch
// einmal) und lässt die Datei, wie sie ist; das neue Ergebnis kommt dahinter.
TEST_F(Ausfall, ZufallssatzImJournalZaehltNichtUndWirdEinmalGenannt) {
    Einstellungen([](TEinstellungen& e) { e.anzahlfragen = 3; });
    std::string zufall(ErgebnisGroesse, '\0');
    std::uint32_t x = 99;
    for (char& c : zufall) c = static_cast<char>((x = x * 1103515245u + 12345u) >> 24);
    const std::string bytes = Satz("Zifferix", 1) + zufall + Satz("Zifferix", 3) +
                              Satz("Zifferix", 4) + Satz("Zifferix", 5);
    ASSERT_TRUE(ErsetzeDateiAtomar(Journal(), bytes));
    TForm1& f = Starte();
    EXPECT_EQ(Z().journal.Anzahl(), 4u);
    ASSERT_EQ(meldungen.texte.size(), 1u);
    EXPECT_EQ(meldungen.texte[0],
              "+++ Nicht gezählt (die Datei bleibt, wie sie ist): " + Journal() +
                  ", Satz 2: " + SatzFehler(reinterpret_cast<const unsigned char*>(zufall.data())));
    f.Auswertungen1Click();
    EXPECT_EQ(meldungen.texte.size(), 1u);
    EXPECT_EQ(Z().journal.Anzahl(), 5u);
    EXPECT_EQ(f.Form2->StringGrid1->ColCount(), 7);
    std::string jetzt;
    ASSERT_TRUE(LiesDatei(Journal(), jetzt));
    EXPECT_EQ(jetzt.size(), 6 * ErgebnisGroesse);
    EXPECT_EQ(jetzt.substr(0, bytes.size()), bytes);
}

// Fenstermaße aus der Datei, die kein Bildschirm hat, brachten das Programm beim Start zu Fall;
// der Leser nimmt sie nicht, das Fenster startet in seiner gewohnten Größe.
TEST_F(Ausfall, AbsurdeFenstermasseAusDerDatei) {
    TEinstellungen e;
    e.anzahlfragen = 3;
    e.maximalezeit = 60;
    ASSERT_TRUE(
        ErsetzeDateiAtomar(Einstellungsdatei(), EinstellungenText(e, "01.01.2026/00:00:00") +
                                                    "form1width=12000000\r\nform1height=8388608\r\n"
                                                    "maximalezeit=0\r\n"));
    TForm1& f = Starte();
    EXPECT_EQ(Z().einstellungen.form1.width, Form1Vorgabe.width);
    EXPECT_EQ(Z().einstellungen.maximalezeit, 60);
    EXPECT_LE(f.width(), MaxFenstermass);
    EXPECT_LE(f.height(), MaxFenstermass);
    EXPECT_TRUE(f.LaeuftBlatt());
}
