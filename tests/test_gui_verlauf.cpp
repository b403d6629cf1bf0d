// Der Verlauf im Ergebnisdialog: die Bündelung langer Verläufe für sich, dann die Seite
// "Verlauf" mit einem erzeugten Journal: Zahlen wie die Gewichtung, Themen der Übungsart,
// Hinweis ohne Blätter, Tastatur, Druck und Bild.
#include <QFile>
#include <QImage>
#include <QListWidget>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QTabWidget>
#include <QTimer>
#include <algorithm>
#include <random>

#include "app/fenster/buendeln.h"
#include "app/fenster/druckmenue.h"
#include "app/fenster/ergebnisse.h"
#include "app/fenster/verlauf.h"
#include "daten/datenordner.h"
#include "daten/journal.h"
#include "fragen/katalog.h"
#include "fragen/version.h"
#include "test_gui_hilfe.h"

// ---- Bündeln

TEST(Buendeln, BisZurGrenzeUnveraendert) {
    for (std::size_t n : {0, 1, 7, 399, 400}) {
        const std::vector<double> werte(n, 0.5);
        const auto auswahl = BuendelAuswahl(werte, 400);
        ASSERT_EQ(auswahl.size(), n) << n;
        for (std::size_t j = 0; j < n; ++j) EXPECT_EQ(auswahl[j], j);
        std::vector<std::int32_t> punkte(n);
        for (std::size_t j = 0; j < n; ++j) punkte[j] = static_cast<std::int32_t>(j);
        const auto balken = BalkenBuendeln(punkte, 400);
        ASSERT_EQ(balken.size(), n);
        for (std::size_t j = 0; j < n; ++j) {
            EXPECT_EQ(balken[j].erstes, j);
            EXPECT_EQ(balken[j].letztes, j);
            EXPECT_EQ(balken[j].punkte, static_cast<double>(j));
        }
    }
}

// 10 000 Blätter mit Rauschen, Ausreißern und einer Lücke am Anfang: höchstens die Grenze,
// erstes und letztes Blatt da, und in jedem Bündel das kleinste und größte seiner Werte.
TEST(Buendeln, ZehntausendBlaetterBehaltenRaenderUndAusreisser) {
    constexpr std::size_t n = 10000;
    std::mt19937 z(7);
    std::vector<double> werte(n);
    for (std::size_t j = 0; j < n; ++j) werte[j] = 0.3 + 0.4 * (z() % 1000) / 1000.0;
    for (std::size_t j = 0; j < 30; ++j) werte[j] = -1; // das Thema kam noch nicht vor
    werte[5000] = 1.0;
    werte[5001] = 0.0;
    werte[n - 1] = 0.5;
    for (std::size_t grenze : {400u, 100u, 4u}) {
        const auto auswahl = BuendelAuswahl(werte, grenze);
        ASSERT_LE(auswahl.size(), grenze);
        ASSERT_TRUE(std::is_sorted(auswahl.begin(), auswahl.end()));
        EXPECT_EQ(auswahl.front(), 0u);
        EXPECT_EQ(auswahl.back(), n - 1);
        const std::size_t buendel = grenze / 4;
        for (std::size_t b = 0; b < buendel; ++b) {
            const std::size_t von = n * b / buendel, bis = n * (b + 1) / buendel;
            double kleinst = 2, groesst = -2, kleinstGezeigt = 2, groesstGezeigt = -2;
            for (std::size_t j = von; j < bis; ++j)
                if (werte[j] >= 0)
                    kleinst = std::min(kleinst, werte[j]), groesst = std::max(groesst, werte[j]);
            bool erstes = false, letztes = false;
            for (std::size_t j : auswahl) {
                if (j < von || j >= bis) continue;
                erstes |= j == von;
                letztes |= j == bis - 1;
                if (werte[j] >= 0)
                    kleinstGezeigt = std::min(kleinstGezeigt, werte[j]),
                    groesstGezeigt = std::max(groesstGezeigt, werte[j]);
            }
            EXPECT_TRUE(erstes && letztes) << "Bündel " << b;
            EXPECT_EQ(kleinstGezeigt, kleinst) << "Bündel " << b;
            EXPECT_EQ(groesstGezeigt, groesst) << "Bündel " << b;
        }
    }
    // Die Balken: lückenlos über alle Blätter, jeder mit dem Mittel seiner Blätter.
    std::vector<std::int32_t> punkte(n);
    for (std::size_t j = 0; j < n; ++j) punkte[j] = static_cast<std::int32_t>(j % 7);
    const auto balken = BalkenBuendeln(punkte, 200);
    ASSERT_EQ(balken.size(), 200u);
    EXPECT_EQ(balken.front().erstes, 0u);
    EXPECT_EQ(balken.back().letztes, n - 1);
    for (std::size_t b = 0; b < balken.size(); ++b) {
        if (b > 0) {
            EXPECT_EQ(balken[b].erstes, balken[b - 1].letztes + 1);
        }
        double summe = 0;
        for (std::size_t j = balken[b].erstes; j <= balken[b].letztes; ++j) summe += punkte[j];
        EXPECT_DOUBLE_EQ(balken[b].punkte, summe / (balken[b].letztes - balken[b].erstes + 1));
    }
}

// ---- Die Seite im Dialog

namespace {

const std::vector<std::string> Auswahlcodes = {"bruchadd1v", "dreisatz1"};

// 40 Blätter an 20 Tagen mit den Typen der Auswahl und einem Typ aus dem Thema der Brüche,
// der nicht in der Auswahl steht: sein Erfolg darf den Linien nichts anhaben. Die Brüche der
// Auswahl erst ab Blatt 6.
TErgebnisliste Blaetter(std::size_t anzahl) {
    std::mt19937 z(3);
    TErgebnisliste liste;
    const int bruch = TypAusCode("bruchadd1v"), dreisatz = TypAusCode("dreisatz1"),
              fremd = TypAusCode("bruchsub1v");
    for (std::size_t j = 0; j < anzahl; ++j) {
        TErgebnis e;
        e.benutzer = "Zifferix";
        e.klasse = "7A";
        e.betrieb = {tm_spezial, 7, 0, "mix.auswahl"};
        e.datum = TagesnummerVon(2026, 11, 1) + static_cast<int>(j / 2);
        e.uhrzeit = 0.4 + 0.1 * (j % 2);
        auto typ = [&](int t, double erfolg) {
            e.vorhanden[t] = 1;
            e.erfolg[t] = erfolg;
        };
        if (j >= 5 && j % 3 != 1) typ(bruch, (z() % 5) / 4.0);
        if (j % 4 != 3) typ(dreisatz, (z() % 3) / 2.0);
        typ(fremd, 1.0 - (z() % 2));
        e.punktsumme = static_cast<int>(z() % 40);
        e.dauer = 100;
        e.maxzeit = 300;
        liste.push_back(e);
    }
    return liste;
}

} // namespace

class Verlauf : public FensterTest {
  protected:
    // Startet in der Auswahl "mix" mit so vielen Blättern im Journal und zeigt den Dialog;
    // tun läuft, während er offen ist.
    void ZeigeDialog(std::size_t blaetter, const std::function<void(TForm2&)>& tun) {
        ASSERT_TRUE(
            ErsetzeDateiAtomar(initpfad + "/" + AuswahlOrdnerName + "/mix.auswahl",
                               std::string(Versionstext) + "\r\nbruchadd1v\r\ndreisatz1\r\n"));
        if (blaetter > 0) {
            ASSERT_TRUE(ErgebnisseSpeichern(Journal(), Blaetter(blaetter)));
        }
        Einstellungen([](TEinstellungen& e) { e.betrieb = {tm_spezial, 7, 0, "mix.auswahl"}; });
        TForm1& f = Starte();
        f.Timer1->stop(); // nichts auswerten: das Journal bleibt, wie der Test es schrieb
        dialog = [&](QDialog& d) {
            d.show();
            // Tastenkürzel gelten im aktiven Fenster; offscreen wird der Dialog das nicht von
            // selbst.
            QApplication::setActiveWindow(&d);
            tun(dynamic_cast<TForm2&>(d));
            d.accept();
            return true;
        };
        f.Auswertungen1Click();
        dialog = nullptr; // tun lebt nur bis hier
        ASSERT_EQ(gezeigteDialoge.back(), "TForm2");
    }
};

// Die Themen der Auswahl werden angeboten; jede Linie zeigt nach jedem Blatt genau das
// gewichtete Erfolgsmaß der Gewichtung nach so vielen Blättern, nur über die Typen der
// Auswahl im Thema, ab dem ersten Blatt des Themas.
TEST_F(Verlauf, LinienTragenDieZahlenDerGewichtung) {
    ZeigeDialog(40, [&](TForm2& d) {
        EXPECT_EQ(d.Seiten->currentIndex(), 0); // die Tabelle zuerst
        std::vector<std::string> erwartet;
        for (int thema = 1; thema <= AnzahlThemen; ++thema)
            for (const std::string& code : Auswahlcodes)
                if (FrageImThema(TypAusCode(code), thema)) {
                    erwartet.push_back(ThemaName(thema));
                    break;
                }
        ASSERT_EQ(erwartet.size(), 2u);
        ASSERT_EQ(d.Themenliste->count(), 2);
        for (int i = 0; i < 2; ++i) {
            EXPECT_EQ(d.Themenliste->item(i)->text().toStdString(), erwartet[i]);
            d.Themenliste->item(i)->setCheckState(Qt::Checked);
        }
        d.Seiten->setCurrentIndex(1);
        ASSERT_EQ(d.Verlaufsbild->Gewaehlt(), (std::vector<int>{0, 1}));
        EXPECT_TRUE(d.Verlaufsbild->Hinweis().isEmpty());

        const TJournal journal = ErgebnisseLaden(Journal());
        for (int i = 0; i < 2; ++i) {
            const auto& thema = d.Verlaufsbild->Themen()[i];
            std::vector<int> typen;
            for (const std::string& code : Auswahlcodes)
                if (FrageImThema(TypAusCode(code), thema.nummer)) typen.push_back(TypAusCode(code));
            std::sort(typen.begin(), typen.end());
            const auto linie = d.Verlaufsbild->Linie(i);
            std::size_t k = 0;
            for (std::size_t blatt = 1; blatt <= journal.Anzahl(); ++blatt) {
                const TGewichte g = BerechneGewichte(journal, blatt),
                                v = BerechneVorkommen(journal, blatt);
                double gewicht = 0, vorkommen = 0;
                for (int t : typen) gewicht += g[t], vorkommen += v[t];
                if (vorkommen == 0) continue; // vor dem ersten Blatt des Themas keine Linie
                ASSERT_LT(k, linie.size()) << thema.name;
                EXPECT_EQ(linie[k].blatt, blatt - 1) << thema.name;
                EXPECT_DOUBLE_EQ(linie[k].wert, gewicht / vorkommen) << thema.name << " " << blatt;
                ++k;
            }
            EXPECT_EQ(k, linie.size()) << thema.name;
        }
        // Die Beschriftung: Nummer und Tag; Blatt 40 lag am 20. Tag.
        EXPECT_EQ(BlattBeschriftung(journal, 39), QStringLiteral("40\n20.11.2026"));
    });
}

TEST_F(Verlauf, OhneBlaetterEinHinweisStattDerZeichnung) {
    ZeigeDialog(0, [&](TForm2& d) {
        d.Seiten->setCurrentIndex(1);
        EXPECT_EQ(d.Themenliste->count(), 2);
        EXPECT_EQ(d.Verlaufsbild->Hinweis(),
                  QStringLiteral("Noch keine ausgewerteten Blätter – der Verlauf erscheint nach "
                                 "dem ersten Blatt."));
        EXPECT_TRUE(d.Verlaufsbild->Linie(0).empty());
        d.Verlaufsbild->grab(); // malt ohne Absturz
    });
}

// Strg+Tab zur zweiten Seite, die Themen mit Pfeil und Leertaste; die Wahl gilt auch beim
// nächsten Öffnen.
TEST_F(Verlauf, SeitenUndThemenMitDerTastatur) {
    ZeigeDialog(40, [&](TForm2& d) {
        d.StringGrid1->setFocus();
        QTest::keyClick(d.StringGrid1, Qt::Key_Tab, Qt::ControlModifier);
        ASSERT_EQ(d.Seiten->currentIndex(), 1);
        EXPECT_EQ(d.Verlaufsbild->Gewaehlt(), (std::vector<int>{0})); // anfangs das erste
        // Die Themen haben den Fokus, sobald ihre Seite da ist.
        ASSERT_EQ(d.focusWidget(), d.Themenliste);
        QTest::keyClick(d.Themenliste, Qt::Key_Down);
        QTest::keyClick(d.Themenliste, Qt::Key_Space);
        EXPECT_EQ(d.Verlaufsbild->Gewaehlt(), (std::vector<int>{0, 1}));
        QTest::keyClick(d.Themenliste, Qt::Key_Up);
        QTest::keyClick(d.Themenliste, Qt::Key_Space);
        EXPECT_EQ(d.Verlaufsbild->Gewaehlt(), (std::vector<int>{1}));
        EXPECT_TRUE(d.Verlaufsbild->Hinweis().isEmpty());
    });
    fenster->Auswertungen1Click();
    EXPECT_EQ(fenster->Form2->Verlaufsbild->Gewaehlt(), (std::vector<int>{1}));
}

// Unter der Achse stehen das erste und das letzte Blatt und dazwischen jede runde Nummer
// eines Schritts, ohne Lücke; nur eine, die dem letzten zu nahe käme, weicht ihm.
TEST(Achse, ErstesLetztesUndRundeNummernOhneLuecke) {
    struct Fall {
        const char* name;
        std::size_t n;
        double blattbreite, etikett;
        std::vector<std::size_t> nummern; // ab 1, wie sie unter der Achse stehen
    };
    const std::vector<Fall> faelle = {
        {"ein Blatt", 1, 300, 60, {1}},
        {"vier Blätter, Platz für alle", 4, 70, 60, {1, 2, 3, 4}},
        {"vier Blätter, eng", 4, 40, 60, {1, 4}},
        {"dreiundsiebzig", 73, 8, 60, {1, 10, 20, 30, 40, 50, 60, 73}},
        {"siebzig: die letzte ist rund", 70, 8, 60, {1, 10, 20, 30, 40, 50, 60, 70}},
        {"zu schmal für zwei", 5, 5, 60, {1}},
    };
    FuerJedeZeile(faelle, [](const Fall& fall) {
        // Die Beschriftung steht mittig unter ihrem Blatt.
        auto anfang = [&](std::size_t j) {
            return (j + 0.5) * fall.blattbreite - fall.etikett / 2;
        };
        const TAchsenbeschriftung a = BeschrifteteBlaetter(fall.n, anfang, fall.etikett);
        std::vector<std::size_t> nummern;
        for (std::size_t j : a.blaetter) nummern.push_back(j + 1);
        EXPECT_EQ(nummern, fall.nummern);
        for (std::size_t k = 1; k < a.blaetter.size(); ++k)
            EXPECT_GE(anfang(a.blaetter[k]), anfang(a.blaetter[k - 1]) + fall.etikett);
    });
}

// Strg+P druckt den Verlauf auf eine Seite (hier als PDF), Strg+S speichert ein PNG; ein
// Bild, das sich nicht schreiben lässt, wird gemeldet.
TEST_F(Verlauf, DruckenUndAlsBildSpeichern) {
    const std::string pdf = appdata + "/verlauf.pdf", png = appdata + "/verlauf";
    ZeigeDialog(40, [&](TForm2& d) {
        fenster->Druckerwahl().druckdialogAusfuehren = [&](QPrintDialog& dialog) {
            dialog.printer()->setOutputFormat(QPrinter::PdfFormat);
            dialog.printer()->setOutputFileName(QString::fromStdString(pdf));
            return true;
        };
        std::string frage = png;
        d.bildNameFragen = [&](QWidget*, const QString&) { return QString::fromStdString(frage); };
        QTest::keyClick(&d, Qt::Key_P, Qt::ControlModifier);
        QTest::keyClick(&d, Qt::Key_S, Qt::ControlModifier);
        frage = appdata + "/fehlt/bild.png";
        QTest::mouseClick(d.BildSpeichern, Qt::LeftButton);
    });
    QFile datei(QString::fromStdString(pdf));
    ASSERT_TRUE(datei.open(QIODevice::ReadOnly));
    const QByteArray inhalt = datei.readAll();
    EXPECT_TRUE(inhalt.startsWith("%PDF"));
    EXPECT_EQ(inhalt.count("/Type /Page\n") + inhalt.count("/Type /Page\r") +
                  inhalt.count("/Type /Page "),
              1);
    const QImage bild(QString::fromStdString(png + ".png"));
    ASSERT_FALSE(bild.isNull());
    EXPECT_EQ(bild.size(), QSize(1600, 1000));
    ASSERT_EQ(meldungen.texte.size(), 1u);
    EXPECT_NE(meldungen.texte[0].find("fehlt/bild.png"), std::string::npos);
}

// Ein langes Journal rechnet ein Faden: die Seite zeigt erst einen Hinweis, dann die Linien,
// gebündelt auf höchstens die Grenze und mit den Zahlen der Gewichtung.
TEST_F(Verlauf, LangesJournalRechnetNebenher) {
    ZeigeDialog(3000, [&](TForm2& d) {
        d.Seiten->setCurrentIndex(1);
        TVerlaufsbild& bild = *d.Verlaufsbild;
        bild.grab();
        ASSERT_TRUE(bild.Rechnet());
        ASSERT_TRUE(QTest::qWaitFor([&] { return !bild.Rechnet(); }, 120000));
        bild.grab();
        const TJournal journal = ErgebnisseLaden(Journal());
        std::array<bool, AnzahlTypen> typen{};
        for (int t = 0; t < AnzahlTypen; ++t) typen[t] = bild.Themen()[0].typen[t];
        const auto verlauf = GewichtsVerlauf(journal, typen);
        const auto linie = bild.Linie(0);
        ASSERT_LE(linie.size(), VerlaufPunktgrenze);
        ASSERT_GT(linie.size(), VerlaufPunktgrenze / 2);
        EXPECT_EQ(linie.back().blatt, journal.Anzahl() - 1);
        for (const auto& punkt : linie) EXPECT_EQ(punkt.wert, verlauf[punkt.blatt].Anteil());
    });
}
