// Die Dialoge: Einstellungen mit ihren Eingaberegeln und Listen, die
// Ergebnistabelle, der Auswahleditor, das Informationsfenster, die Schriftwahl
// und die gespeicherten Fensterplätze.
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <algorithm>

#include "app/fenster/aufgabenblatt.h"
#include "app/fenster/einstellungen.h"
#include "app/fenster/ergebnisse.h"
#include "app/fenster/informationen.h"
#include "daten/journal.h"
#include "fragen/katalog.h"
#include "fragen/lehrplan.h"
#include "fragen/version.h"
#include "test_gui_hilfe.h"

namespace {

TErgebnis Satz(const std::string& benutzer, int punkte, int dauer) {
    TErgebnis r;
    r.benutzer = benutzer;
    r.klasse = "9C";
    r.schule = "Nordschule";
    r.betrieb = {tm_basis, 7, 5, ""};
    r.punktsumme = punkte;
    r.dauer = dauer;
    r.maxzeit = 240;
    // Eine Frage ohne Typ (ft_keiner), wie sie ein Blatt hinterlassen kann: der Satz besteht
    // die Prüfung, und in keiner Zeile der Tabelle steht etwas von ihr.
    r.typen[1] = ft_keiner;
    r.vorhanden[ft_keiner] = 1;
    return r;
}

} // namespace

class Dialoge : public FensterTest {};

TEST_F(Dialoge, EinstellungenEingaberegeln) {
    struct Fall {
        const char* name;
        std::function<void(TForm3&)> tun;
        std::function<void(const TEinstellungen&)> pruefe;
        std::vector<std::string> meldungen;
    };
    const std::vector<Fall> faelle = {
        {"unberührt",
         [](TForm3&) {},
         [](const TEinstellungen& e) {
             EXPECT_EQ(e.benutzer, "Zifferix");
             EXPECT_EQ(e.maximalezeit, 300);
             EXPECT_EQ(e.anzahlfragen, 10);
         },
         {}},
        {"Name mit Blanks",
         [](TForm3& d) { Tippe(d.ComboBox1->lineEdit(), "  Max  "); },
         [](const TEinstellungen& e) { EXPECT_EQ(e.benutzer, "Max"); },
         {}},
        {"Zeit 99999",
         [](TForm3& d) { Tippe(d.Edit4, "99999"); },
         [](const TEinstellungen& e) { EXPECT_EQ(e.maximalezeit, 99999); },
         {}},
        {"Zeit 100000",
         [](TForm3& d) { Tippe(d.Edit4, "100000"); },
         [](const TEinstellungen& e) { EXPECT_EQ(e.maximalezeit, 300); },
         {}},
        {"Zeit abc",
         [](TForm3& d) { Tippe(d.Edit4, "abc"); },
         [](const TEinstellungen& e) { EXPECT_EQ(e.maximalezeit, 300); },
         {"+++ Zeit fehlerhaft angegeben: 'abc' ist kein gültiger Integerwert"}},
        {"Anzahl 0",
         [](TForm3& d) { Tippe(d.Edit5, "0"); },
         [](const TEinstellungen& e) { EXPECT_EQ(e.anzahlfragen, 10); },
         {}},
        {"Anzahl 151",
         [](TForm3& d) { Tippe(d.Edit5, "151"); },
         [](const TEinstellungen& e) { EXPECT_EQ(e.anzahlfragen, 10); },
         {}},
        {"Anzahl x1",
         [](TForm3& d) {
             Tippe(d.Edit5, "x1");
             Tippe(d.Edit2, " 8B ");
         },
         [](const TEinstellungen& e) {
             EXPECT_EQ(e.anzahlfragen, 10);
             EXPECT_EQ(e.klasse, "8B"); // die übrigen Felder gelten trotzdem
         },
         {"+++ Fragenanzahl fehlerhaft angegeben: 'x1' ist kein gültiger Integerwert"}},
    };
    Einstellungen([](TEinstellungen&) {});
    Starte();
    FuerJedeZeile(faelle, [&](const Fall& fall) {
        meldungen.texte.clear();
        // Jeder Fall beginnt bei den Vorgaben.
        Einstellungen([](TEinstellungen&) {});
        Z().einstellungen = GespeicherteEinstellungen();
        Benutzerdialog(fall.tun);
        fall.pruefe(Z().einstellungen);
        EXPECT_EQ(meldungen.texte, fall.meldungen);
        fenster->Form3->benutzername.clear();
    });
}

TEST_F(Dialoge, ZwoelfFragenNachZehnLegenFelderFuerElfUndZwoelfAn) {
    Einstellungen([](TEinstellungen&) {});
    TForm1& f = Starte();
    EXPECT_EQ(f.Feld1(11), nullptr);
    Benutzerdialog([](TForm3& d) { Tippe(d.Edit5, "12"); });
    EXPECT_EQ(Anzahl(), 12);
    ASSERT_NE(f.Feld1(12), nullptr);
    EXPECT_NE(f.Feld2(11), nullptr);
    EXPECT_EQ(f.Feld1(13), nullptr);
    EXPECT_EQ(Z().fragen[12].edit1, f.Feld1(12));
    EXPECT_EQ(Gitter().RowCount(), 13);
}

// Ein Thema heißt im Dialog, im Fenstertitel und auf dem Druck gleich: die Namen stehen
// nur im Lehrplan.
TEST_F(Dialoge, ThemaHeisstImDialogWieImTitel) {
    Einstellungen([](TEinstellungen&) {});
    Starte();
    Benutzerdialog([](TForm3& d) {
        ASSERT_EQ(d.ComboBox3->count(), AnzahlThemen);
        Waehle(d.ComboBox3, 9);
        EXPECT_EQ(d.ComboBox3->currentText(), QStringLiteral("Quadratische Gleichungen"));
    });
    EXPECT_EQ(Z().einstellungen.betrieb.thema, 10);
    EXPECT_EQ(fenster->windowTitle().toStdString(),
              std::string(Versionstext) + " - Zifferix, 7A [Quadratische Gleichungen]");
}

TEST_F(Dialoge, JahrgangNachThemaLeertDasThemaUndWechseltDieArt) {
    Einstellungen([](TEinstellungen&) {});
    Starte();
    Benutzerdialog([](TForm3& d) {
        Waehle(d.ComboBox3, 4); // Dreisatz
        EXPECT_EQ(d.betriebsart.art, tm_basis);
        EXPECT_EQ(d.betriebsart.thema, 5);
        EXPECT_EQ(d.ComboBox2->currentText(), " ");
        Waehle(d.ComboBox2, 3); // 5. Jahrgang
        EXPECT_EQ(d.ComboBox3->currentText(), " ");
        EXPECT_EQ(d.ComboBox4->currentText(), " ");
    });
    EXPECT_EQ(Z().einstellungen.betrieb.art, tm_jahrgang);
    EXPECT_EQ(Z().einstellungen.betrieb.jahrgang, 5);
    EXPECT_EQ(fenster->windowTitle().toStdString(),
              std::string(Versionstext) + " - Zifferix, 7A [5]");
    EXPECT_EQ(GespeicherteEinstellungen().betrieb.jahrgang, 5);
}

TEST_F(Dialoge, JedeAuswahldateiDerListeGiltAuchDieEinundzwanzigste) {
    for (int i = 1; i <= 25; ++i) {
        char name[32];
        std::snprintf(name, sizeof name, "a%02d.auswahl", i);
        ASSERT_TRUE(ErsetzeDateiAtomar(pfade.spezialordner + "/" + name,
                                       std::string(Versionstext) + "\r\nadd1v\r\nsub1v\r\n"));
    }
    Einstellungen([](TEinstellungen&) {});
    Starte();
    Benutzerdialog([](TForm3& d) {
        ASSERT_EQ(d.ComboBox4->count(), 25);
        Waehle(d.ComboBox4, 20);
    });
    EXPECT_EQ(Z().einstellungen.betrieb.art, tm_spezial);
    EXPECT_EQ(Z().einstellungen.betrieb.spezname, "a21.auswahl");
    for (int i = 1; i <= Anzahl(); ++i) {
        const int t = Z().fragen[i].fragetyp;
        EXPECT_TRUE(t == ft_add1v || t == ft_sub1v) << TypCode(t);
    }
}

TEST_F(Dialoge, GewaehlterBenutzerFuelltKlasseSchuleZeitAusDemErstenSatz) {
    ASSERT_TRUE(ErgebnisseSpeichern(pfade.datenordner + "/anna",
                                    {Satz("Anna", 17, 100), Satz("Anna", 3, 5)}));
    Einstellungen([](TEinstellungen&) {});
    Starte();
    Benutzerdialog([](TForm3& d) {
        const int i = d.ComboBox1->findText("anna");
        ASSERT_GE(i, 0);
        Waehle(d.ComboBox1, i);
        EXPECT_EQ(d.Edit2->text(), "9C");
        EXPECT_EQ(d.Edit3->text(), "Nordschule");
        EXPECT_EQ(d.Edit4->text(), "240");
    });
    const TEinstellungen& e = Z().einstellungen;
    EXPECT_EQ(e.benutzer, "Anna");
    EXPECT_EQ(e.klasse, "9C");
    EXPECT_EQ(e.maximalezeit, 240);
    EXPECT_EQ(e.betrieb.art, tm_basis);
    EXPECT_EQ(e.betrieb.thema, 5);
}

TEST_F(Dialoge, ErgebnisseLoeschenTrifftDenBenutzerNachDemDialog) {
    ASSERT_TRUE(ErgebnisseSpeichern(Journal("max"), {Satz("Max", 1, 1)}));
    Einstellungen([](TEinstellungen&) {});
    TForm1& f = Starte();
    Benutzerdialog([](TForm3& d) {
        Tippe(d.ComboBox1->lineEdit(), "Max");
        d.CheckBox1->setChecked(true);
    });
    EXPECT_EQ(Dateigroesse(Journal("max")), -1);
    // Das laufende Blatt von Zifferix wurde vorher ausgewertet und bleibt.
    EXPECT_EQ(Dateigroesse(Journal("zifferix")), 2432);
    EXPECT_FALSE(f.Form3->CheckBox1->isChecked());
}

TEST_F(Dialoge, BenutzernamenBleibenInIhremOrdner) {
    Einstellungen([](TEinstellungen&) {});
    TForm1& f = Starte();
    Benutzerdialog([](TForm3& d) { Tippe(d.ComboBox1->lineEdit(), "../../boese"); });
    EXPECT_EQ(Z().einstellungen.benutzer, "../../boese");
    f.Auswertungen1Click();
    // Kein Journal außerhalb des Journalordners.
    EXPECT_EQ(Dateigroesse(initpfad + "/../boese"), -1);
    EXPECT_EQ(Dateigroesse(appdata + "/../boese"), -1);
    EXPECT_EQ(DateienImOrdner(pfade.datenordner).size(), 2u); // zifferix und der neue
}

TEST_F(Dialoge, ErgebnistabelleMitDreiSaetzen) {
    TErgebnis a = Satz("Zifferix", 10, 100), b = Satz("Zifferix", 20, 200),
              c = Satz("Zifferix", 30, 301);
    b.vorhanden[ft_dreisatz1] = 1;
    b.erfolg[ft_dreisatz1] = 0.5;
    ASSERT_TRUE(ErgebnisseSpeichern(Journal(), {a, b, c}));
    Einstellungen([](TEinstellungen& e) { e.betrieb = {tm_basis, 7, 5, ""}; });
    TForm1& f = Starte();
    f.ButtonFertigClick(); // vierter Satz
    ASSERT_TRUE(ErgebnisseSpeichern(Journal(), {a, b, c}));
    f.Auswertungen1Click();
    TStringGrid* g = f.Form2->StringGrid1;
    auto zelle = [g](int r, int s) { return g->Cells(s, r).toStdString(); };
    ASSERT_EQ(g->ColCount(), 5);
    EXPECT_EQ(zelle(0, 0), "Art");
    EXPECT_EQ(zelle(0, 1), "Erfolg");
    EXPECT_EQ(zelle(0, 2), "1");
    EXPECT_EQ(zelle(0, 4), "3");
    std::vector<std::string> erwartet;
    for (int t = 0; t < AnzahlTypen; ++t)
        if (FrageImThema(t, 5)) erwartet.push_back(TypCode(t));
    const int m = static_cast<int>(erwartet.size());
    ASSERT_GT(m, 0);
    ASSERT_EQ(g->RowCount(), m + 3);
    for (int k = 0; k < m; ++k) EXPECT_EQ(zelle(k + 1, 0), erwartet[k]);
    const int dreisatz = static_cast<int>(std::find(erwartet.begin(), erwartet.end(), "dreisatz1") -
                                          erwartet.begin());
    ASSERT_LT(dreisatz, m);
    // Gewicht e^(-1/10) * 0,5 mit drei Stellen, Anteil mit einer; Komma als Trenner.
    EXPECT_EQ(zelle(dreisatz + 1, 1), "0,452");
    EXPECT_EQ(zelle(dreisatz + 1, 2), "");
    EXPECT_EQ(zelle(dreisatz + 1, 3), "0,5");
    EXPECT_EQ(zelle(dreisatz + 1, 4), "");
    EXPECT_EQ(zelle(m + 1, 0), "    Punkte");
    EXPECT_EQ(zelle(m + 2, 0), "    Zeit");
    EXPECT_EQ(zelle(m + 1, 3), "20");
    EXPECT_EQ(zelle(m + 2, 4), "301");
    EXPECT_EQ(f.Form2->windowTitle(), " Ergebnisse von Zifferix");
}

// Ein Schüler mit Jahren von Blättern: jede Spalte ist da, und beim Blättern bleiben
// Zeile 0 und die Spalten "Art" und "Erfolg" stehen, gemalt wie feste Zellen.
TEST_F(Dialoge, ErgebnistabelleBlaettertUnterFestenZellen) {
    TErgebnisliste saetze(3000, Satz("Zifferix", 0, 0));
    for (std::size_t j = 0; j < saetze.size(); ++j) {
        saetze[j].punktsumme = static_cast<int>(j % 50);
        saetze[j].dauer = static_cast<int>(j);
    }
    int erster = 0; // der Typ der ersten Zeile
    while (!FrageImJahrgang(erster, 5, nullptr)) ++erster;
    saetze.back().vorhanden[erster] = 1;
    saetze.back().erfolg[erster] = 1;
    ASSERT_TRUE(ErgebnisseSpeichern(Journal(), saetze));
    Einstellungen([](TEinstellungen& e) { e.betrieb = {tm_jahrgang, 5, 0, ""}; });
    TForm1& f = Starte();
    dialog = [&](QDialog& d) {
        d.show();
        TStringGrid* g = f.Form2->StringGrid1;
        const int n = 3001; // dazu der Satz des ausgewerteten Blatts
        const int m = g->RowCount() - 3;
        EXPECT_EQ(g->ColCount(), n + 2);
        EXPECT_EQ(g->FixedCols(), 2);
        EXPECT_EQ(g->Cells(3001, 0), "3000");
        EXPECT_EQ(g->Cells(0, 1).toStdString(), TypCode(erster));
        EXPECT_EQ(g->Cells(3001, 1), "1,0");
        EXPECT_EQ(g->Cells(3000, 1), "");
        EXPECT_EQ(g->Cells(3001, m + 2), "2999");
        EXPECT_EQ(g->Cells(3000, m + 1), "48");

        const QRect ecke = g->ZellRechteck(0, 0), erfolg = g->ZellRechteck(1, 1);
        const int festBreite = erfolg.right() + 2;
        EXPECT_EQ(g->ZellRechteck(2, 0).left(), festBreite);
        // Ans Ende, wie mit Strg+Ende.
        g->setFocus();
        QTest::keyClick(g, Qt::Key_End, Qt::ControlModifier);
        EXPECT_GT(g->LeftCol(), 2);
        EXPECT_GT(g->TopRow(), 1);
        EXPECT_FALSE(g->ZellRechteck(n + 1, m + 2).isEmpty()); // die letzte Zelle
        EXPECT_TRUE(g->ZellRechteck(2, 0).isEmpty());
        EXPECT_TRUE(g->ZellRechteck(0, 1).isEmpty());
        EXPECT_EQ(g->ZellRechteck(0, 0), ecke);
        const QRect art = g->ZellRechteck(0, g->TopRow());
        EXPECT_EQ(art.left(), ecke.left());
        EXPECT_EQ(g->ZellRechteck(1, g->TopRow()).left(), erfolg.left());
        EXPECT_EQ(g->ZellRechteck(g->LeftCol(), 0).top(), ecke.top());
        EXPECT_EQ(g->ZellRechteck(g->LeftCol(), 0).left(), festBreite);
        // Gemalt: die festen Zellen grau, die beweglichen weiß.
        const QImage bild = g->viewport()->grab().toImage();
        auto farbe = [&bild](const QRect& r) {
            return bild.pixelColor(r.right() - 1, r.top() + 1);
        };
        EXPECT_EQ(farbe(art), QColor(240, 240, 240));
        EXPECT_EQ(farbe(g->ZellRechteck(g->LeftCol(), 0)), QColor(240, 240, 240));
        EXPECT_EQ(farbe(g->ZellRechteck(g->LeftCol(), g->TopRow())), QColor(Qt::white));
        // Die Leisten blättern zellweise zurück an den Anfang.
        g->horizontalScrollBar()->setValue(0);
        g->verticalScrollBar()->setValue(0);
        EXPECT_EQ(g->LeftCol(), 2);
        EXPECT_EQ(g->TopRow(), 1);
        EXPECT_EQ(g->ZellRechteck(2, 1).left(), festBreite);
        d.accept();
        return true;
    };
    f.Auswertungen1Click();
    EXPECT_EQ(gezeigteDialoge.back(), "TForm2");
}

TEST_F(Dialoge, AuswahleditorListenUndSpeichern) {
    ASSERT_TRUE(
        ErsetzeDateiAtomar(pfade.spezialordner + "/bruch.auswahl",
                           std::string(Versionstext) + "\r\n% Brüche\r\n\r\nbruchadd1v\r\n"));
    Einstellungen([](TEinstellungen& e) { e.betrieb = {tm_spezial, 7, 0, "bruch.auswahl"}; });
    TForm1& f = Starte();
    TForm5& e = *f.Form5;
    std::vector<std::string> sortiert;
    for (int t = 0; t < AnzahlTypen; ++t) sortiert.push_back(TypCode(t));
    std::sort(sortiert.begin(), sortiert.end());
    for (int mal = 0; mal < 2; ++mal) {
        f.Aufgabenzettel1Click();
        ASSERT_EQ(e.ListBox1->count(), 201);
        for (int i = 0; i < 201; ++i)
            EXPECT_EQ(e.ListBox1->item(i)->text().toStdString(), sortiert[i]);
        EXPECT_EQ(e.ComboBox1->count(), 1);
        EXPECT_EQ(e.ComboBox1->currentText(), "bruch.auswahl");
        // Kommentare und Leerzeilen stehen, wie sie in der Datei stehen.
        ASSERT_EQ(e.ListBox2->count(), 3);
        EXPECT_EQ(e.ListBox2->item(0)->text(), "% Brüche");
        EXPECT_EQ(e.ListBox2->item(1)->text(), "");
        EXPECT_EQ(e.ListBox2->item(2)->text(), "bruchadd1v");
        e.Button3Click();
    }
    EXPECT_TRUE(f.LaeuftBlatt()); // nicht modal: der Countdown läuft weiter

    // Neu: «neu» mit zwei Kürzeln.
    f.Aufgabenzettel1Click();
    e.ListBox2->clear();
    e.ComboBox1->setEditText("neu");
    for (const char* code : {"add1v", "bruchadd1r"}) {
        const auto treffer = e.ListBox1->findItems(code, Qt::MatchExactly);
        ASSERT_EQ(treffer.size(), 1);
        e.ListBox1->setCurrentItem(treffer[0]);
        QTest::mouseClick(e.Button1, Qt::LeftButton);
    }
    QTest::mouseClick(e.Button4, Qt::LeftButton);
    EXPECT_FALSE(e.isVisible());
    std::string inhalt;
    ASSERT_TRUE(LiesDatei(pfade.spezialordner + "/neu.auswahl", inhalt));
    EXPECT_EQ(inhalt, std::string(Versionstext) + "\r\nadd1v\r\nbruchadd1r\r\n");

    // Ohne Namen oder ohne Kürzel entsteht keine Datei.
    const std::size_t dateien = DateienImOrdner(pfade.spezialordner).size();
    f.Aufgabenzettel1Click();
    e.ComboBox1->setEditText("   ");
    e.ListBox2->addItem("add1v");
    e.Button4Click();
    f.Aufgabenzettel1Click();
    e.ListBox2->clear();
    e.ComboBox1->setEditText("leer");
    e.Button4Click();
    EXPECT_EQ(DateienImOrdner(pfade.spezialordner).size(), dateien);

    // "<<" ohne markierte Zeile nimmt nichts weg und markiert die letzte.
    f.Aufgabenzettel1Click();
    e.ListBox2->clearSelection();
    e.Button2Click();
    ASSERT_EQ(e.ListBox2->count(), 3);
    EXPECT_TRUE(e.ListBox2->item(2)->isSelected());
    e.Button2Click();
    EXPECT_EQ(e.ListBox2->count(), 2);
}

TEST_F(Dialoge, InformationenEinmalUndMitDenTypenDesBlatts) {
    Einstellungen([](TEinstellungen& e) { e.anzahlfragen = 3; });
    TForm1& f = Starte();
    f.Ueber1Click();
    f.Ueber1Click();
    const QStringList zeilen = f.Form4->Memo1->toPlainText().split('\n');
    ASSERT_EQ(zeilen.size(), 11);
    EXPECT_EQ(zeilen[0].toStdString(), std::string("Version: ") + Versionstext);
    // Die Schrift des Gitters, auch wenn sie nie gewählt wurde.
    EXPECT_EQ(zeilen[1].toStdString(), "Schrift: " + Z().einstellungen.schrift);
    EXPECT_EQ(SchriftName(Z().einstellungen.schrift), GitterschriftName);
    EXPECT_EQ(zeilen[2], "Anzahl Fragearten: 201");
    EXPECT_EQ(zeilen[4].toStdString(), "Pfad 'AppData': " + appdata);
    EXPECT_EQ(zeilen[5].toStdString(), "Pfad 'initpfad': " + initpfad);
    EXPECT_EQ(zeilen[7], "Aktuell eingesetzte Fragearten: ");
    f.Neu1Click();
    f.Ueber1Click();
    const QStringList neu = f.Form4->Memo1->toPlainText().split('\n');
    for (int i = 1; i <= 3; ++i)
        EXPECT_EQ(neu[7 + i].toStdString(),
                  "   " + std::to_string(i) + ") " + TypCode(Z().fragen[i].fragetyp));
    EXPECT_TRUE(f.Form4->isVisible());
}

TEST_F(Dialoge, InformationenZeigenUnterLinuxHomeStattUserprofile) {
    Einstellungen([](TEinstellungen& e) { e.anzahlfragen = 1; });
    TForm1& f = Starte();
    unsetenv("USERPROFILE");
    setenv("HOME", "/home/zifferix", 1);
    EXPECT_EQ(InformationsZeilen(Z())[3], "Pfad 'USERPROFILE': /home/zifferix");
    setenv("USERPROFILE", "C:\\Users\\z", 1);
    EXPECT_EQ(InformationsZeilen(Z())[3], "Pfad 'USERPROFILE': C:\\Users\\z");
    unsetenv("USERPROFILE");
    unsetenv("AppData");
    EXPECT_EQ(InformationsZeilen(Z())[4], "Pfad 'AppData': ");
    (void)f;
}

TEST_F(Dialoge, SchriftwahlMachtZeilenHoeherUndWirdGespeichert) {
    Einstellungen([](TEinstellungen& e) { e.anzahlfragen = 2; });
    TForm1& f = Starte();
    const int vorher = Gitter().RowHeight(1);
    schrift = [](const QFont& alt) {
        QFont neu = alt;
        neu.setPointSize(20);
        neu.setBold(true);
        return neu;
    };
    f.Schriftgroesse1Click();
    EXPECT_GT(Gitter().RowHeight(1), vorher);
    EXPECT_EQ(SchriftGroesse(Z().einstellungen.schrift), 20);
    EXPECT_TRUE(SchriftStil(Z().einstellungen.schrift).fett);
    EXPECT_EQ(f.Feld1(1)->font().pointSize(), 18);
    // Abbruch ändert nichts.
    const std::string gewaehlt = Z().einstellungen.schrift;
    schrift = nullptr;
    f.Schriftgroesse1Click();
    EXPECT_EQ(Z().einstellungen.schrift, gewaehlt);
    f.close();
    EXPECT_EQ(GespeicherteEinstellungen().schrift, gewaehlt);
}

TEST_F(Dialoge, WeisseSchriftWirdSchwarzGemalt) {
    Einstellungen([](TEinstellungen& e) {
        e.anzahlfragen = 1;
        e.schrift = "DejaVu Sans,14,0000,clWhite";
    });
    Starte();
    const QImage bild = Gitter().viewport()->grab().toImage();
    // Die Nummer 1 steht in Spalte 0: irgendwo dort muss dunkle Schrift sein.
    const QRect r = Gitter().ZellRechteck(0, 1);
    bool dunkel = false;
    for (int x = r.left(); x <= r.right(); ++x)
        for (int y = r.top(); y <= r.bottom(); ++y)
            if (bild.pixelColor(x, y).lightness() < 60) dunkel = true;
    EXPECT_TRUE(dunkel);
}

TEST_F(Dialoge, FensterplaetzeWerdenGespeichertUndWiederhergestellt) {
    Einstellungen([](TEinstellungen& e) { e.form5 = {60, 70, 480, 500}; });
    TForm1& f = Starte();
    EXPECT_EQ(f.Form5->pos(), QPoint(70, 60));
    EXPECT_EQ(f.Form5->size(), QSize(500, 480));
    f.Form4->move(33, 44);
    f.close();
    const TEinstellungen e = GespeicherteEinstellungen();
    EXPECT_EQ(e.form4.left, 33);
    EXPECT_EQ(e.form4.top, 44);
    EXPECT_EQ(e.form5.left, 70);
    fenster.reset();
    // Ein Dialog jenseits des Bildschirms kommt beim Zeigen zurück.
    Einstellungen([](TEinstellungen& e) { e.form4 = {3000, 3000, 252, 378}; });
    TForm1& g = Starte();
    g.Ueber1Click();
    EXPECT_EQ(g.Form4->pos(), QPoint(10, 10));
}
