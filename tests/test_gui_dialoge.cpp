// Die Dialoge: Einstellungen mit ihren Eingaberegeln und Listen, die
// Ergebnistabelle, der Auswahleditor, das Informationsfenster, die Schriftwahl
// und die gespeicherten Fensterplätze.
#include <QCheckBox>
#include <QComboBox>
#include <QFontInfo>
#include <QGuiApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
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

// Builds a journal record with fixed school data, so the tests vary just user, points and
// duration. The fixed values come back in later checks: choosing a user with such a record puts
// class 9C, 240 seconds and topic 5 into the settings.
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
    // The counter array is indexed by the type number itself, so the question without a type is
    // counted in its own slot. The table lists just types that belong to the topic or year, which
    // is why this count must not show up there.
    r.vorhanden[ft_keiner] = 1;
    return r;
}

} // namespace

// Adds nothing to the fixture; it gives the tests below their own suite name.
class Dialoge : public FensterTest {};

// Runs a table of inputs through the settings dialog in one window. Rejected input must leave the
// previous value in place. A number outside the range is dropped silently, while text that is no
// number also produces a message.
TEST_F(Dialoge, EinstellungenEingaberegeln) {
    // One row of the table: tun works on the shown dialog, pruefe looks at the settings after it
    // has closed. meldungen is compared as a whole, so an empty list demands that no message
    // appeared.
    struct Fall {
        const char* name;
        std::function<void(TForm3&)> tun;
        std::function<void(const TEinstellungen&)> pruefe;
        std::vector<std::string> meldungen;
    };
    // The rows sit on the limits. A time of 99999 is taken and 100000 leaves the default 300.
    // Question counts of 0 and 151 both leave the default 10. Names and classes lose their
    // surrounding blanks, so "  Max  " becomes "Max".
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
             // A second field is changed in the same run to show that one bad number does not
             // discard the rest of the dialog.
             Tippe(d.Edit2, " 8B ");
         },
         [](const TEinstellungen& e) {
             EXPECT_EQ(e.anzahlfragen, 10);
             EXPECT_EQ(e.klasse, "8B"); // die übrigen Felder gelten trotzdem
         },
         {"+++ Fragenanzahl fehlerhaft angegeben: 'x1' ist kein gültiger Integerwert"}},
    };
    // The stored settings are written before the start because the window takes its values from
    // them. An empty lambda keeps the defaults.
    Einstellungen([](TEinstellungen&) {});
    Starte();
    FuerJedeZeile(faelle, [&](const Fall& fall) {
        // All rows share one window and one message list; without clearing, a message from an
        // earlier row would count against the next one.
        meldungen.texte.clear();
        // Jeder Fall beginnt bei den Vorgaben.
        Einstellungen([](TEinstellungen&) {});
        // The running window holds its own copy of the settings. Rewriting the stored ones alone
        // would not undo the previous row, so they are read back into the window's state.
        Z().einstellungen = GespeicherteEinstellungen();
        Benutzerdialog(fall.tun);
        fall.pruefe(Z().einstellungen);
        EXPECT_EQ(meldungen.texte, fall.meldungen);
        // The dialog object survives from row to row and keeps this name. It is emptied so that a
        // user typed in one row, such as "Max", does not carry over into the next.
        fenster->Form3->benutzername.clear();
    });
}

// Raising the count from 10 to 12 must create exactly the missing input fields: none for 11
// beforehand, then fields up to 12 and none for 13.
TEST_F(Dialoge, ZwoelfFragenNachZehnLegenFelderFuerElfUndZwoelfAn) {
    Einstellungen([](TEinstellungen&) {});
    TForm1& f = Starte();
    EXPECT_EQ(f.Feld1(11), nullptr);
    Benutzerdialog([](TForm3& d) { Tippe(d.Edit5, "12"); });
    EXPECT_EQ(Anzahl(), 12);
    ASSERT_NE(f.Feld1(12), nullptr);
    EXPECT_NE(f.Feld2(11), nullptr);
    EXPECT_EQ(f.Feld1(13), nullptr);
    // The question record points to the very widget the window hands out. Both views have to refer
    // to the same field, or an answer typed into one would be missed by the other.
    EXPECT_EQ(Z().fragen[12].edit1, f.Feld1(12));
    // Twelve questions plus the header row make 13 rows.
    EXPECT_EQ(Gitter().RowCount(), 13);
}

// Ein Thema heißt im Dialog, im Fenstertitel und auf dem Druck gleich: die Namen stehen
// nur im Lehrplan.
TEST_F(Dialoge, ThemaHeisstImDialogWieImTitel) {
    Einstellungen([](TEinstellungen&) {});
    Starte();
    Benutzerdialog([](TForm3& d) {
        // An ASSERT inside a lambda leaves just the lambda. The checks after the dialog still run,
        // even if the list has the wrong length.
        ASSERT_EQ(d.ComboBox3->count(), AnzahlThemen);
        // The list counts from 0 and topics count from 1, so index 9 is topic 10.
        Waehle(d.ComboBox3, 9);
        EXPECT_EQ(d.ComboBox3->currentText(), QStringLiteral("Quadratische Gleichungen"));
    });
    EXPECT_EQ(Z().einstellungen.betrieb.thema, 10);
    EXPECT_EQ(fenster->windowTitle().toStdString(),
              std::string(Versionstext) + " - Zifferix, 7A [Quadratische Gleichungen]");
}

// Topic, year and selection file exclude one another. Choosing from one list has to blank the
// other two and switch the mode, and the last choice is the one that ends up in the settings.
TEST_F(Dialoge, JahrgangNachThemaLeertDasThemaUndWechseltDieArt) {
    Einstellungen([](TEinstellungen&) {});
    Starte();
    Benutzerdialog([](TForm3& d) {
        Waehle(d.ComboBox3, 4); // Dreisatz
        // The mode follows the choice at once, while the dialog is still open, not just after
        // "OK".
        EXPECT_EQ(d.betriebsart.art, tm_basis);
        EXPECT_EQ(d.betriebsart.thema, 5);
        // A list without a choice shows a single blank, not an empty text.
        EXPECT_EQ(d.ComboBox2->currentText(), " ");
        // Years start at 2 in this list: index 3 is year 5, just as index 5 is year 7 further
        // below.
        Waehle(d.ComboBox2, 3); // 5. Jahrgang
        EXPECT_EQ(d.ComboBox3->currentText(), " ");
        EXPECT_EQ(d.ComboBox4->currentText(), " ");
    });
    EXPECT_EQ(Z().einstellungen.betrieb.art, tm_jahrgang);
    EXPECT_EQ(Z().einstellungen.betrieb.jahrgang, 5);
    EXPECT_EQ(fenster->windowTitle().toStdString(),
              std::string(Versionstext) + " - Zifferix, 7A [5]");
    // The choice is already in the stored settings after the dialog, although the main window has
    // not been closed.
    EXPECT_EQ(GespeicherteEinstellungen().betrieb.jahrgang, 5);
}

// Twenty-five files are created and the 21st is chosen, to show that a long list is complete and
// that each entry still leads to its own file.
TEST_F(Dialoge, JedeAuswahldateiDerListeGiltAuchDieEinundzwanzigste) {
    for (int i = 1; i <= 25; ++i) {
        char name[32];
        // The number is padded to two digits so that alphabetical order equals numerical order.
        // Index 20 then reliably means a21.auswahl; without the zero, a10 would sort before a2.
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
    // Questions are numbered from 1. The file allows two types, so a sheet made of nothing else
    // shows that its content was used and not just its name stored.
    for (int i = 1; i <= Anzahl(); ++i) {
        const int t = Z().fragen[i].fragetyp;
        EXPECT_TRUE(t == ft_add1v || t == ft_sub1v) << TypCode(t);
    }
}

TEST_F(Dialoge, GewaehlterBenutzerFuelltKlasseSchuleZeitAusDemErstenSatz) {
    // The file name is lower case while the records say "Anna". This difference is what lets the
    // test tell whether the list takes its names from the file or from the records.
    ASSERT_TRUE(ErgebnisseSpeichern(pfade.datenordner + "/anna",
                                    {Satz("Anna", 17, 100), Satz("Anna", 3, 5)}));
    Einstellungen([](TEinstellungen&) {});
    Starte();
    Benutzerdialog([](TForm3& d) {
        // Die Liste nennt den Namen aus dem Journal, den auch der Titel zeigen wird.
        EXPECT_EQ(d.ComboBox1->findText("anna"), -1);
        const int i = d.ComboBox1->findText("Anna");
        // findText returns -1 for a missing entry, and selecting that would clear the box, so the
        // test stops here first.
        ASSERT_GE(i, 0);
        Waehle(d.ComboBox1, i);
        EXPECT_EQ(d.ComboBox1->currentText(), "Anna");
        EXPECT_EQ(d.Edit2->text(), "9C");
        EXPECT_EQ(d.Edit3->text(), "Nordschule");
        EXPECT_EQ(d.Edit4->text(), "240");
    });
    const TEinstellungen& e = Z().einstellungen;
    EXPECT_EQ(e.benutzer, "Anna");
    EXPECT_EQ(e.klasse, "9C");
    EXPECT_EQ(e.maximalezeit, 240);
    // The record's mode and topic are adopted too, although the lambda touched nothing but the
    // name box.
    EXPECT_EQ(e.betrieb.art, tm_basis);
    EXPECT_EQ(e.betrieb.thema, 5);
    EXPECT_EQ(fenster->windowTitle().toStdString(),
              std::string(Versionstext) + " - Anna, 9C [" + BetriebName(e.betrieb) + "]");
}

// Gelöscht wird ein Journal nur nach "OK" und einem "Ja" auf die Frage, die Schüler und
// Zahl der Blätter nennt; Escape, "Nein" und die Eingabetaste (Vorgabe "Nein") lassen es,
// Byte für Byte. Getroffen wird der Benutzer, der nach dem Dialog gilt.
TEST_F(Dialoge, ErgebnisseLoeschenNurNachOkUndJa) {
    // One way to leave the dialog, the answer to the question that may follow, the questions
    // expected, and whether the journal is gone afterwards. The Escape row has no answer because
    // no question may appear.
    struct Fall {
        const char* name;
        std::function<void(QDialog&)> schliessen;
        std::function<int(QMessageBox&)> antwort;
        std::vector<std::string> fragen;
        bool geloescht;
    };
    const std::string frage = "Alle 3 Ergebnisse von Lena löschen?";
    // The cast is to a reference, so a dialog of another kind would throw instead of being clicked
    // by mistake.
    auto ok = [](QDialog& d) {
        QTest::mouseClick(dynamic_cast<TForm3&>(d).Button1, Qt::LeftButton);
    };
    const std::vector<Fall> faelle = {
        {"Escape", [](QDialog& d) { QTest::keyClick(&d, Qt::Key_Escape); }, nullptr, {}, false},
        {"OK, Nein",
         ok,
         [](QMessageBox& b) { return Beantworte(b, QMessageBox::No); },
         {frage},
         false},
        {"OK, Eingabetaste",
         ok,
         [](QMessageBox& b) { return Beantworte(b, Qt::Key_Return); },
         {frage},
         false},
        {"OK, Ja",
         ok,
         [](QMessageBox& b) { return Beantworte(b, QMessageBox::Yes); },
         {frage},
         true},
    };
    Einstellungen([](TEinstellungen&) {});
    TForm1& f = Starte();
    const std::string lena = Journal("lena");
    FuerJedeZeile(faelle, [&](const Fall& fall) {
        // The journal is written anew for each row, since the "Ja" row deletes it. Three records
        // give the number that the question has to name.
        ASSERT_TRUE(ErgebnisseSpeichern(
            lena, {Satz("Lena", 1, 1), Satz("Lena", 2, 2), Satz("Lena", 3, 3)}));
        std::string vorher;
        ASSERT_TRUE(LiesDatei(lena, vorher));
        // Each row starts as Zifferix and switches to Lena inside the dialog. That separates the
        // user who was current before from the one whose results may be deleted.
        Z().einstellungen.benutzer = "Zifferix";
        f.Form3->benutzername.clear();
        gestellteFragen.clear();
        antwort = fall.antwort;
        // The closing step differs from row to row, so the dialog is driven by hand here. The
        // handler reports whether it ended as accepted, which is false after Escape.
        dialog = [&](QDialog& d) {
            auto& f3 = dynamic_cast<TForm3&>(d);
            d.show();
            Tippe(f3.ComboBox1->lineEdit(), "Lena");
            f3.CheckBox1->setChecked(true);
            fall.schliessen(d);
            return d.result() == QDialog::Accepted;
        };
        f.Optionen1Click();
        // The handler refers to the current row and must not outlive it.
        dialog = nullptr;
        antwort = nullptr;
        EXPECT_EQ(gestellteFragen, fall.fragen);
        std::string nachher;
        if (fall.geloescht) {
            // Deleted means that the file itself is gone, not that it is left behind empty.
            EXPECT_FALSE(LiesDatei(lena, nachher));
        } else {
            ASSERT_TRUE(LiesDatei(lena, nachher));
            EXPECT_EQ(nachher, vorher);
        }
        // Das laufende Blatt von Zifferix wurde vorher ausgewertet und bleibt.
        EXPECT_GT(Dateigroesse(Journal("zifferix")), 0);
        // The tick must not survive the dialog, or the next "OK" would ask to delete results again
        // without anyone having chosen it.
        EXPECT_FALSE(f.Form3->CheckBox1->isChecked());
    });
    // Ein einziges Blatt heißt in der Frage auch so; ohne Blätter wird nichts gefragt.
    antwort = [](QMessageBox& b) { return Beantworte(b, QMessageBox::Yes); };
    const std::pair<const char*, std::vector<std::string>> namen[] = {
        {"Max", {"Das eine Ergebnis von Max löschen?"}}, {"Niemand", {}}};
    for (const auto& [name, fragen] : namen) {
        // Max gets his journal back before each name. For "Niemand" a journal of someone else
        // therefore exists, and still no question may come.
        ASSERT_TRUE(ErgebnisseSpeichern(Journal("max"), {Satz("Max", 1, 1)}));
        gestellteFragen.clear();
        Benutzerdialog([&](TForm3& d) {
            Tippe(d.ComboBox1->lineEdit(), name);
            d.CheckBox1->setChecked(true);
        });
        EXPECT_EQ(gestellteFragen, fragen) << name;
        if (!fragen.empty()) {
            // A size of -1 stands for a file that does not exist, as opposed to 0 for an empty
            // one.
            EXPECT_EQ(Dateigroesse(Journal("max")), -1);
        }
    }
}

// Bei jedem Zeigen steht der Fokus im Namen, der ganz markiert ist: was man tippt, ersetzt
// ihn, auch wenn zuletzt "Bisherige Ergebnisse löschen?" oder "Aufgabenanzahl" den Fokus hatte.
TEST_F(Dialoge, FokusUndMarkierungImNamenBeiJedemZeigen) {
    Einstellungen([](TEinstellungen&) {});
    Starte();
    // The first two runs do nothing but leave the focus in the wrong place; the third then checks
    // that showing the dialog brings it back to the name.
    Benutzerdialog([](TForm3& d) { d.CheckBox1->setFocus(); });
    Benutzerdialog([](TForm3& d) { d.Edit5->setFocus(); });
    Benutzerdialog([](TForm3& d) {
        EXPECT_EQ(d.focusWidget(), d.ComboBox1);
        EXPECT_EQ(d.ComboBox1->lineEdit()->selectedText(), "Zifferix");
        // The keys are sent without marking anything first. The result is "Lena" only if the old
        // name was selected; otherwise the letters would be added to "Zifferix".
        QTest::keyClicks(d.ComboBox1->lineEdit(), "Lena");
        EXPECT_FALSE(d.CheckBox1->isChecked());
        EXPECT_EQ(d.Edit5->text(), "10");
    });
    EXPECT_EQ(Z().einstellungen.benutzer, "Lena");
}

// Die Liste der gezeigten Art steht auf ihrem Eintrag: Pfeil ab geht von dort zum nächsten.
TEST_F(Dialoge, PfeilAbGehtVomGezeigtenEintragAus) {
    // Three files give the middle one a neighbour on each side, so b.auswahl sits at index 1 and
    // the next entry is c.auswahl.
    for (const char* datei : {"a.auswahl", "b.auswahl", "c.auswahl"})
        ASSERT_TRUE(ErsetzeDateiAtomar(pfade.spezialordner + "/" + datei,
                                       std::string(Versionstext) + "\r\nadd1v\r\n"));
    // The box is a pointer to a member of the dialog, because the rows exist before there is a
    // dialog to take a widget from.
    struct Fall {
        const char* name;
        TBetrieb betrieb;
        QComboBox* TForm3::*box;
        int index;
        std::function<void(const TBetrieb&)> pruefe;
    };
    // Each row starts in the middle of its list. Year 7 is index 5 and moves to 8, topic 5 is
    // index 4 and moves to 6, and b.auswahl moves to c.auswahl.
    const std::vector<Fall> faelle = {
        {"Jahrgang",
         {tm_jahrgang, 7, 0, ""},
         &TForm3::ComboBox2,
         5,
         [](const TBetrieb& b) { EXPECT_EQ(b.jahrgang, 8); }},
        {"Thema",
         {tm_basis, 7, 5, ""},
         &TForm3::ComboBox3,
         4,
         [](const TBetrieb& b) { EXPECT_EQ(b.thema, 6); }},
        {"Auswahl",
         {tm_spezial, 7, 0, "b.auswahl"},
         &TForm3::ComboBox4,
         1,
         [](const TBetrieb& b) { EXPECT_EQ(b.spezname, "c.auswahl"); }},
    };
    Einstellungen([](TEinstellungen&) {});
    Starte();
    FuerJedeZeile(faelle, [&](const Fall& fall) {
        // The mode is put straight into the running settings; the dialog picks it up when it is
        // shown.
        Z().einstellungen.betrieb = fall.betrieb;
        Benutzerdialog([&](TForm3& d) {
            QComboBox* box = d.*fall.box;
            // This is checked before the key press. If the box showed the right text but stood on
            // another index, the arrow would start from the wrong place.
            EXPECT_EQ(box->currentIndex(), fall.index);
            box->setFocus();
            QTest::keyClick(box, Qt::Key_Down);
            EXPECT_EQ(box->currentIndex(), fall.index + 1);
        });
        // Moving within a list must change the entry but keep the mode.
        EXPECT_EQ(Z().einstellungen.betrieb.art, fall.betrieb.art);
        fall.pruefe(Z().einstellungen.betrieb);
    });
}

// A user name containing path parts stays as typed in the settings, but the journal made from it
// must land inside the journal folder.
TEST_F(Dialoge, BenutzernamenBleibenInIhremOrdner) {
    Einstellungen([](TEinstellungen&) {});
    TForm1& f = Starte();
    Benutzerdialog([](TForm3& d) { Tippe(d.ComboBox1->lineEdit(), "../../boese"); });
    EXPECT_EQ(Z().einstellungen.benutzer, "../../boese");
    // Showing the results evaluates the running sheet first, and that is what writes a journal for
    // the new name.
    f.Auswertungen1Click();
    // Kein Journal außerhalb des Journalordners.
    EXPECT_EQ(Dateigroesse(initpfad + "/../boese"), -1);
    EXPECT_EQ(Dateigroesse(appdata + "/../boese"), -1);
    EXPECT_EQ(DateienImOrdner(pfade.datenordner).size(), 2u); // zifferix und der neue
}

// Checks the whole layout of the results table with three known records: header row, one row per
// type of the topic, then points and time, with one column per sheet after "Art" and "Erfolg".
TEST_F(Dialoge, ErgebnistabelleMitDreiSaetzen) {
    TErgebnis a = Satz("Zifferix", 10, 100), b = Satz("Zifferix", 20, 200),
              c = Satz("Zifferix", 30, 301);
    // Only the middle record contains this type, so one row must show a value in its column and
    // stay blank in the other two.
    b.vorhanden[ft_dreisatz1] = 1;
    b.erfolg[ft_dreisatz1] = 0.5;
    ASSERT_TRUE(ErgebnisseSpeichern(Journal(), {a, b, c}));
    Einstellungen([](TEinstellungen& e) { e.betrieb = {tm_basis, 7, 5, ""}; });
    TForm1& f = Starte();
    // Finishing the sheet adds a fourth record. Writing the three records again afterwards removes
    // it, and because the sheet is already finished, opening the results adds no further one.
    f.ButtonFertigClick(); // vierter Satz
    ASSERT_TRUE(ErgebnisseSpeichern(Journal(), {a, b, c}));
    f.Auswertungen1Click();
    TStringGrid* g = f.Form2->StringGrid1;
    // Takes row before column, while Cells expects column before row.
    auto zelle = [g](int r, int s) { return g->Cells(s, r).toStdString(); };
    ASSERT_EQ(g->ColCount(), 5);
    EXPECT_EQ(zelle(0, 0), "Art");
    EXPECT_EQ(zelle(0, 1), "Erfolg");
    EXPECT_EQ(zelle(0, 2), "1");
    EXPECT_EQ(zelle(0, 4), "3");
    // The expected rows are collected from the topic itself, in ascending type number, so the test
    // follows the curriculum without a fixed list.
    std::vector<std::string> erwartet;
    for (int t = 0; t < AnzahlTypen; ++t)
        if (FrageImThema(t, 5)) erwartet.push_back(TypCode(t));
    const int m = static_cast<int>(erwartet.size());
    ASSERT_GT(m, 0);
    // Besides the m type rows there are the header, the points and the time.
    ASSERT_EQ(g->RowCount(), m + 3);
    for (int k = 0; k < m; ++k) EXPECT_EQ(zelle(k + 1, 0), erwartet[k]);
    const int dreisatz = static_cast<int>(std::find(erwartet.begin(), erwartet.end(), "dreisatz1") -
                                          erwartet.begin());
    ASSERT_LT(dreisatz, m);
    // Gewicht e^(-1/10) * 0,5 mit drei Stellen, Anteil mit einer; Komma als Trenner.
    EXPECT_EQ(zelle(dreisatz + 1, 1), "0,452");
    // A sheet without this type leaves the cell empty; a zero would look like a wrong answer.
    EXPECT_EQ(zelle(dreisatz + 1, 2), "");
    EXPECT_EQ(zelle(dreisatz + 1, 3), "0,5");
    EXPECT_EQ(zelle(dreisatz + 1, 4), "");
    EXPECT_EQ(zelle(m + 1, 0), "    Punkte");
    EXPECT_EQ(zelle(m + 2, 0), "    Zeit");
    // Sheet columns start at 2, so column 3 is the second record with 20 points and column 4 the
    // third with 301 seconds.
    EXPECT_EQ(zelle(m + 1, 3), "20");
    EXPECT_EQ(zelle(m + 2, 4), "301");
    EXPECT_EQ(f.Form2->windowTitle(), " Ergebnisse von Zifferix");
}

// Ein Schüler mit Jahren von Blättern: jede Spalte ist da, und beim Blättern bleiben
// Zeile 0 und die Spalten "Art" und "Erfolg" stehen, gemalt wie feste Zellen.
TEST_F(Dialoge, ErgebnistabelleBlaettertUnterFestenZellen) {
    TErgebnisliste saetze(3000, Satz("Zifferix", 0, 0));
    // Points and duration depend on the position so that columns can be told apart. The record
    // with index 2998 has 2998 % 50 = 48 points, and the last one, index 2999, has duration 2999.
    for (std::size_t j = 0; j < saetze.size(); ++j) {
        saetze[j].punktsumme = static_cast<int>(j % 50);
        saetze[j].dauer = static_cast<int>(j);
    }
    int erster = 0; // der Typ der ersten Zeile
    while (!FrageImJahrgang(erster, 5, nullptr)) ++erster;
    // Only the newest record has this type, so the last filled column shows 1,0 while its
    // neighbour stays blank.
    saetze.back().vorhanden[erster] = 1;
    saetze.back().erfolg[erster] = 1;
    ASSERT_TRUE(ErgebnisseSpeichern(Journal(), saetze));
    Einstellungen([](TEinstellungen& e) { e.betrieb = {tm_jahrgang, 5, 0, ""}; });
    TForm1& f = Starte();
    // The checks run inside the handler because cell positions and painting need the dialog to be
    // on screen.
    dialog = [&](QDialog& d) {
        d.show();
        TStringGrid* g = f.Form2->StringGrid1;
        const int n = 3001; // dazu der Satz des ausgewerteten Blatts
        const int m = g->RowCount() - 3;
        // With 3001 sheets and the two fixed columns the table has 3003 columns. Sheet number k
        // stands in column k + 1, so column 3001 carries the heading 3000.
        EXPECT_EQ(g->ColCount(), n + 2);
        EXPECT_EQ(g->FixedCols(), 2);
        EXPECT_EQ(g->Cells(3001, 0), "3000");
        EXPECT_EQ(g->Cells(0, 1).toStdString(), TypCode(erster));
        EXPECT_EQ(g->Cells(3001, 1), "1,0");
        EXPECT_EQ(g->Cells(3000, 1), "");
        EXPECT_EQ(g->Cells(3001, m + 2), "2999");
        EXPECT_EQ(g->Cells(3000, m + 1), "48");

        // Both rectangles are kept from before scrolling, as the reference for what must not move.
        const QRect ecke = g->ZellRechteck(0, 0), erfolg = g->ZellRechteck(1, 1);
        // The right edge of a QRect is its last pixel, so adding 1 gives the pixel behind the cell
        // and adding 2 also skips the line between cells. The first movable column has to start
        // there.
        const int festBreite = erfolg.right() + 2;
        EXPECT_EQ(g->ZellRechteck(2, 0).left(), festBreite);
        // Ans Ende, wie mit Strg+Ende.
        g->setFocus();
        QTest::keyClick(g, Qt::Key_End, Qt::ControlModifier);
        EXPECT_GT(g->LeftCol(), 2);
        EXPECT_GT(g->TopRow(), 1);
        EXPECT_FALSE(g->ZellRechteck(n + 1, m + 2).isEmpty()); // die letzte Zelle
        // A cell that has been scrolled away yields an empty rectangle. This holds for column 2 in
        // the header as well as for row 1 in the fixed column, since each fixed area still scrolls
        // in one direction.
        EXPECT_TRUE(g->ZellRechteck(2, 0).isEmpty());
        EXPECT_TRUE(g->ZellRechteck(0, 1).isEmpty());
        EXPECT_EQ(g->ZellRechteck(0, 0), ecke);
        // The fixed columns scroll vertically with the rows, so the horizontal position is
        // compared here; for the header it is the vertical one.
        const QRect art = g->ZellRechteck(0, g->TopRow());
        EXPECT_EQ(art.left(), ecke.left());
        EXPECT_EQ(g->ZellRechteck(1, g->TopRow()).left(), erfolg.left());
        EXPECT_EQ(g->ZellRechteck(g->LeftCol(), 0).top(), ecke.top());
        EXPECT_EQ(g->ZellRechteck(g->LeftCol(), 0).left(), festBreite);
        // Gemalt: die festen Zellen grau, die beweglichen weiß.
        const QImage bild = g->viewport()->grab().toImage();
        // Reads one pixel close to the upper right corner of the cell, to meet the background
        // rather than the text.
        auto farbe = [&bild](const QRect& r) {
            return bild.pixelColor(r.right() - 1, r.top() + 1);
        };
        EXPECT_EQ(farbe(art), QColor(240, 240, 240));
        EXPECT_EQ(farbe(g->ZellRechteck(g->LeftCol(), 0)), QColor(240, 240, 240));
        EXPECT_EQ(farbe(g->ZellRechteck(g->LeftCol(), g->TopRow())), QColor(Qt::white));
        // Die Leisten blättern zellweise zurück an den Anfang.
        g->horizontalScrollBar()->setValue(0);
        g->verticalScrollBar()->setValue(0);
        // Position 0 of the bars is the first movable cell, which is column 2 and row 1, not the
        // fixed cell in the corner.
        EXPECT_EQ(g->LeftCol(), 2);
        EXPECT_EQ(g->TopRow(), 1);
        EXPECT_EQ(g->ZellRechteck(2, 1).left(), festBreite);
        d.accept();
        return true;
    };
    f.Auswertungen1Click();
    // Had the dialog not been shown, the handler and all its checks would have been skipped
    // without a failure. This line rules that out.
    EXPECT_EQ(gezeigteDialoge.back(), "TForm2");
}

// Goes through the editor's life: filling its lists, composing and saving a new selection,
// refusing incomplete ones, and removing lines. It uses a selection file with a comment and an
// empty line.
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
    // Opening twice shows that the lists are filled afresh and not appended to.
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
        // The match must be exact, because "add1v" is also contained in "bruchadd1v" and a partial
        // search would find several entries.
        const auto treffer = e.ListBox1->findItems(code, Qt::MatchExactly);
        ASSERT_EQ(treffer.size(), 1);
        e.ListBox1->setCurrentItem(treffer[0]);
        QTest::mouseClick(e.Button1, Qt::LeftButton);
    }
    QTest::mouseClick(e.Button4, Qt::LeftButton);
    EXPECT_FALSE(e.isVisible());
    std::string inhalt;
    ASSERT_TRUE(LiesDatei(pfade.spezialordner + "/neu.auswahl", inhalt));
    // The name was typed without an extension, and the file gets it on saving. The content starts
    // with the version line, followed by the codes in the order they were added, with CR LF at
    // each line end.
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
    // The three lines come from bruch.auswahl again; the list emptied in the attempt before has
    // not been kept.
    ASSERT_EQ(e.ListBox2->count(), 3);
    EXPECT_TRUE(e.ListBox2->item(2)->isSelected());
    // The first click merely marked the last line, so it takes this second one to go from three
    // lines to two.
    e.Button2Click();
    EXPECT_EQ(e.ListBox2->count(), 2);
}

// Die Eingabetaste drückt den Knopf mit dem Fokus; "OK" nur, wo kein Knopf ihn hat. Bei
// jedem Öffnen steht der Fokus in der Liste aller Kürzel.
TEST_F(Dialoge, AuswahleditorEingabeDruecktDenKnopfMitDemFokus) {
    Einstellungen([](TEinstellungen&) {});
    TForm1& f = Starte();
    TForm5& e = *f.Form5;
    // The focus is moved away before closing, so the second pass shows that opening sets it and
    // that the first pass was no accident of a new window.
    for (int mal = 0; mal < 2; ++mal) {
        f.Aufgabenzettel1Click();
        EXPECT_EQ(e.focusWidget(), e.ListBox1) << mal;
        ASSERT_NE(e.ListBox1->currentItem(), nullptr);
        e.ComboBox1->setFocus(); // beim nächsten Öffnen steht er trotzdem wieder in der Liste
        e.Button3Click();
    }
    f.Aufgabenzettel1Click();
    // The name is needed for the end of the test, where "OK" has to save without complaint.
    e.ComboBox1->setEditText("pfeile");
    e.ListBox1->setCurrentRow(3);
    e.Button1->setFocus();
    // Return and the keypad's Enter are different keys in Qt. Each must press the focused button
    // once, so the same code is added twice, and duplicates are kept.
    QTest::keyClick(e.Button1, Qt::Key_Return);
    QTest::keyClick(e.Button1, Qt::Key_Enter);
    // Still being open is the proof that the keys did not reach "OK" as well.
    EXPECT_TRUE(e.isVisible());
    ASSERT_EQ(e.ListBox2->count(), 2);
    EXPECT_EQ(e.ListBox2->item(0)->text(), e.ListBox1->item(3)->text());
    e.ListBox2->setCurrentRow(0);
    e.Button2->setFocus();
    QTest::keyClick(e.Button2, Qt::Key_Return);
    EXPECT_TRUE(e.isVisible());
    EXPECT_EQ(e.ListBox2->count(), 1);
    // In der Liste gibt es keinen Knopf mit Fokus: "OK" speichert und schließt.
    e.ListBox1->setFocus();
    QTest::keyClick(e.ListBox1, Qt::Key_Return);
    EXPECT_FALSE(e.isVisible());
    EXPECT_TRUE(DateiExistiert(pfade.spezialordner + "/pfeile.auswahl"));
    EXPECT_TRUE(gestellteFragen.empty());
}

// Escape, "Abbruch" und das Schließen des Fensters fragen nach ungespeicherten Kürzeln:
// "Abbrechen" lässt den Editor offen, wie er war, "Nein" verwirft, "Ja" speichert.
TEST_F(Dialoge, AuswahleditorFragtVorDemVerwerfen) {
    struct Weg {
        const char* name;
        std::function<void(TForm5&)> schliessen;
    };
    const std::vector<Weg> wege = {
        {"Escape", [](TForm5& e) { QTest::keyClick(e.ListBox1, Qt::Key_Escape); }},
        {"Abbruch", [](TForm5& e) { QTest::mouseClick(e.Button3, Qt::LeftButton); }},
        {"Schließknopf", [](TForm5& e) { e.close(); }},
    };
    // offen and datei state what is expected after the answer: whether the editor is still visible
    // and whether the file exists.
    struct Fall {
        const char* name;
        QMessageBox::StandardButton knopf;
        bool offen, datei;
    };
    const std::vector<Fall> faelle = {{"Abbrechen", QMessageBox::Cancel, true, false},
                                      {"Nein", QMessageBox::No, false, false},
                                      {"Ja", QMessageBox::Yes, false, true}};
    Einstellungen([](TEinstellungen&) {});
    TForm1& f = Starte();
    TForm5& e = *f.Form5;
    const std::string datei = pfade.spezialordner + "/neu.auswahl";
    FuerJedeZeile(wege, [&](const Weg& weg) {
        FuerJedeZeile(faelle, [&](const Fall& fall) {
            // An earlier "Ja" has created the file; if it stayed, the check for "Nein" would find
            // it.
            LoescheDatei(datei);
            f.Aufgabenzettel1Click();
            // Ohne Änderung schließt der Editor ohne Frage.
            gestellteFragen.clear();
            weg.schliessen(e);
            EXPECT_FALSE(e.isVisible());
            EXPECT_TRUE(gestellteFragen.empty());

            f.Aufgabenzettel1Click();
            // A new name and one added code are the unsaved change that the question is about.
            e.ComboBox1->setEditText("neu");
            e.ListBox1->setCurrentRow(0);
            e.Button1Click();
            antwort = [&](QMessageBox& b) {
                // "Ja" is the default here, so pressing Enter without reading keeps the work.
                EXPECT_EQ(b.defaultButton(), b.button(QMessageBox::Yes));
                return Beantworte(b, fall.knopf);
            };
            weg.schliessen(e);
            antwort = nullptr;
            EXPECT_EQ(gestellteFragen,
                      std::vector<std::string>{"Änderungen an der Auswahl speichern?"});
            EXPECT_EQ(e.isVisible(), fall.offen);
            // The list keeps its one code whatever the answer was, since closing does not empty
            // it; that happens on the next opening.
            EXPECT_EQ(e.ListBox2->count(), 1);
            EXPECT_EQ(DateiExistiert(datei), fall.datei);
            if (e.isVisible()) {
                // Das Menü holt den offenen Editor nach vorn, ohne ihn zu leeren.
                f.Aufgabenzettel1Click();
                EXPECT_EQ(e.ListBox2->count(), 1);
                // After "Abbrechen" the editor is still open with its change. It is closed with
                // "Nein" so that the next run starts from a closed editor and no file is left
                // behind.
                antwort = [](QMessageBox& b) { return Beantworte(b, QMessageBox::No); };
                e.close();
                antwort = nullptr;
            }
        });
    });
}

// Ein Name fehlt oder die Datei lässt sich nicht schreiben: der Editor bleibt mit seinen
// Kürzeln offen und sagt, warum.
TEST_F(Dialoge, AuswahleditorBleibtOffenWennNichtsGespeichertWerdenKann) {
    Einstellungen([](TEinstellungen&) {});
    TForm1& f = Starte();
    TForm5& e = *f.Form5;
    f.Aufgabenzettel1Click();
    e.ComboBox1->setEditText("  ");
    e.ListBox2->addItem("add1v");
    e.Button4Click();
    EXPECT_TRUE(e.isVisible());
    EXPECT_EQ(meldungen.texte, std::vector<std::string>{"+++ Die Auswahl braucht einen Namen, "
                                                        "damit sie gespeichert werden kann."});
    // The next part expects exactly one message, so the one about the missing name has to go
    // first.
    meldungen.texte.clear();
    // Ein Ordner gleichen Namens lässt sich nicht durch die Datei ersetzen.
    ASSERT_TRUE(LegeOrdnerAn(pfade.spezialordner + "/besetzt.auswahl"));
    e.ComboBox1->setEditText("besetzt");
    e.Button4Click();
    EXPECT_TRUE(e.isVisible());
    ASSERT_EQ(meldungen.texte.size(), 1u);
    EXPECT_EQ(meldungen.texte[0],
              "+++ Die Auswahl konnte nicht gespeichert werden: besetzt.auswahl.");
    // The failed save must not cost the user the codes already collected.
    EXPECT_EQ(e.ListBox2->count(), 1);
    // Auch das Beenden des Programms fragt; "Abbrechen" lässt beides offen.
    antwort = [](QMessageBox& b) { return Beantworte(b, QMessageBox::Cancel); };
    // close returns false when the window refuses to close, so the refusal in the editor has to
    // travel up to the main window.
    EXPECT_FALSE(f.close());
    EXPECT_TRUE(f.isVisible());
    EXPECT_TRUE(e.isVisible());
    antwort = [](QMessageBox& b) { return Beantworte(b, QMessageBox::No); };
    EXPECT_TRUE(f.close());
    EXPECT_FALSE(e.isVisible());
}

TEST_F(Dialoge, InformationenEinmalUndMitDenTypenDesBlatts) {
    Einstellungen([](TEinstellungen& e) { e.anzahlfragen = 3; });
    TForm1& f = Starte();
    f.Ueber1Click();
    // The second call must replace the text, not append to it. With three questions there are 8
    // lines up to the heading of the types and then one per question, 11 in all.
    f.Ueber1Click();
    const QStringList zeilen = f.Form4->Memo1->toPlainText().split('\n');
    ASSERT_EQ(zeilen.size(), 11);
    EXPECT_EQ(zeilen[0].toStdString(), std::string("Version: ") + Versionstext);
    // Die Schrift, mit der das Gitter zeichnet, auch wenn sie nie gewählt wurde: fehlt die
    // gespeicherte, die, die das System an ihre Stelle setzt.
    const std::string genutzt = QFontInfo(f.DrawGrid1->font()).family().toStdString();
    // The first 9 characters are the label "Schrift: " and are cut off before name and size are
    // read.
    EXPECT_EQ(SchriftName(zeilen[1].mid(9).toStdString()), genutzt);
    EXPECT_EQ(SchriftGroesse(zeilen[1].mid(9).toStdString()), GitterschriftGroesse);
    EXPECT_TRUE(zeilen[1].startsWith("Schrift: ")) << zeilen[1].toStdString();
    // Although the display names the font really in use, the setting keeps the one that was asked
    // for, so a substitute is not written back.
    EXPECT_EQ(SchriftName(Z().einstellungen.schrift), GitterschriftName);
    EXPECT_EQ(zeilen[2], "Anzahl Fragearten: 201");
    EXPECT_EQ(zeilen[4].toStdString(), "Pfad 'AppData': " + appdata);
    EXPECT_EQ(zeilen[5].toStdString(), "Pfad 'initpfad': " + initpfad);
    EXPECT_EQ(zeilen[7], "Aktuell eingesetzte Fragearten: ");
    // The information window stays open while a new sheet is created; calling it again must then
    // list the new sheet's types.
    f.Neu1Click();
    f.Ueber1Click();
    const QStringList neu = f.Form4->Memo1->toPlainText().split('\n');
    for (int i = 1; i <= 3; ++i)
        EXPECT_EQ(neu[7 + i].toStdString(),
                  "   " + std::to_string(i) + ") " + TypCode(Z().fragen[i].fragetyp));
    EXPECT_TRUE(f.Form4->isVisible());
}

// The lines are built from the environment at each call, so changing a variable between two calls
// shows the order of preference without a restart.
TEST_F(Dialoge, InformationenZeigenUnterLinuxHomeStattUserprofile) {
    Einstellungen([](TEinstellungen& e) { e.anzahlfragen = 1; });
    TForm1& f = Starte();
    unsetenv("USERPROFILE");
    setenv("HOME", "/home/zifferix", 1);
    EXPECT_EQ(InformationsZeilen(Z())[3], "Pfad 'USERPROFILE': /home/zifferix");
    // HOME is still set here, so this shows that USERPROFILE takes precedence as soon as it
    // exists.
    setenv("USERPROFILE", "C:\\Users\\z", 1);
    EXPECT_EQ(InformationsZeilen(Z())[3], "Pfad 'USERPROFILE': C:\\Users\\z");
    unsetenv("USERPROFILE");
    unsetenv("AppData");
    // A missing variable leaves the label with an empty value; the line itself stays, so those
    // after it keep their positions.
    EXPECT_EQ(InformationsZeilen(Z())[4], "Pfad 'AppData': ");
    (void)f;
}

TEST_F(Dialoge, SchriftwahlMachtZeilenHoeherUndWirdGespeichert) {
    Einstellungen([](TEinstellungen& e) { e.anzahlfragen = 2; });
    TForm1& f = Starte();
    const int vorher = Gitter().RowHeight(1);
    // Stands in for the font dialog: it receives the current font and returns the chosen one.
    // Changing a copy keeps the family, so just size and weight differ.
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
    // The input fields use a font two points smaller than the grid, here 20 - 2 = 18.
    EXPECT_EQ(f.Feld1(1)->font().pointSize(), 18);
    // Abbruch ändert nichts.
    const std::string gewaehlt = Z().einstellungen.schrift;
    // Without a handler the font choice counts as cancelled.
    schrift = nullptr;
    f.Schriftgroesse1Click();
    EXPECT_EQ(Z().einstellungen.schrift, gewaehlt);
    f.close();
    EXPECT_EQ(GespeicherteEinstellungen().schrift, gewaehlt);
}

TEST_F(Dialoge, WeisseSchriftWirdSchwarzGemalt) {
    // White text would be unreadable on the light cells of the grid, so this stored colour must
    // not be used for painting.
    Einstellungen([](TEinstellungen& e) {
        e.anzahlfragen = 1;
        e.schrift = "DejaVu Sans,14,0000,clWhite";
    });
    Starte();
    const QImage bild = Gitter().viewport()->grab().toImage();
    // Die Nummer 1 steht in Spalte 0: irgendwo dort muss dunkle Schrift sein.
    const QRect r = Gitter().ZellRechteck(0, 1);
    // One pixel with a lightness below 60 of 255 is enough. The cell background is far brighter,
    // so a dark pixel can only come from the number or a line drawn in the cell.
    bool dunkel = false;
    for (int x = r.left(); x <= r.right(); ++x)
        for (int y = r.top(); y <= r.bottom(); ++y)
            if (bild.pixelColor(x, y).lightness() < 60) dunkel = true;
    EXPECT_TRUE(dunkel);
}

// Ein gespeicherter Platz auf einem Bildschirm, den es nicht mehr gibt (links bei -5000,
// ein abgesteckter zweiter Monitor), oder eine Größe über den Bildschirm hinaus: jedes
// Fenster öffnet ganz in der freien Fläche; ein Platz, der passt, bleibt.
TEST_F(Dialoge, JedesFensterOeffnetGanzAufDemBildschirm) {
    // setze writes the place into the settings before the start, and zeige brings up the window
    // and returns it. The main window needs no further call because starting already shows it.
    struct Fall {
        const char* name;
        std::function<void(TEinstellungen&, TFensterplatz)> setze;
        std::function<QWidget*(TForm1&)> zeige;
    };
    const std::vector<Fall> faelle = {
        {"Hauptfenster", [](TEinstellungen& e, TFensterplatz p) { e.form1 = p; },
         [](TForm1& f) -> QWidget* { return &f; }},
        {"Ergebnisse", [](TEinstellungen& e, TFensterplatz p) { e.form2 = p; },
         [](TForm1& f) -> QWidget* {
             f.Form2->show();
             return f.Form2;
         }},
        {"Informationen", [](TEinstellungen& e, TFensterplatz p) { e.form4 = p; },
         [](TForm1& f) -> QWidget* {
             f.Ueber1Click();
             return f.Form4;
         }},
        {"Aufgabenblatt", [](TEinstellungen& e, TFensterplatz p) { e.form5 = p; },
         [](TForm1& f) -> QWidget* {
             f.Aufgabenzettel1Click();
             return f.Form5;
         }},
    };
    // The available area leaves out space reserved by the desktop, such as a task bar.
    const QRect frei = QGuiApplication::primaryScreen()->availableGeometry();
    FuerJedeZeile(faelle, [&](const Fall& fall) {
        // {top, left, height, width}
        const TFensterplatz plaetze[] = {{20, -5000, 500, 600},
                                         {-3000, 40, 400, 500},
                                         {30, 40, frei.height() * 3, frei.width() * 3},
                                         {30, 40, 400, 500}};
        for (const TFensterplatz& platz : plaetze) {
            SCOPED_TRACE(std::to_string(platz.left) + "," + std::to_string(platz.top) + " " +
                         std::to_string(platz.width) + "x" + std::to_string(platz.height));
            Einstellungen([&](TEinstellungen& e) { fall.setze(e, platz); });
            TForm1& f = Starte();
            QWidget* w = fall.zeige(f);
            // Showing and moving take effect through events, so these are handled before the
            // position is read.
            QApplication::processEvents();
            // The frame is included, so the title bar must be reachable too, not just the content.
            EXPECT_TRUE(frei.contains(w->frameGeometry()))
                << w->frameGeometry().x() << "," << w->frameGeometry().y() << " "
                << w->frameGeometry().width() << "x" << w->frameGeometry().height();
            if (platz.top == 30 && platz.height == 400) { // passt: bleibt
                // The stored order is top before left, while QPoint takes x first: top 30 and left
                // 40 become (40, 30).
                EXPECT_EQ(w->pos(), QPoint(40, 30));
            }
            if (platz.left == -5000) {
                // A window lying beyond the left edge is brought back to 10 pixels inside it.
                EXPECT_EQ(w->x(), frei.left() + 10);
            }
            // For the first row w is the main window itself, which the next line destroys; the
            // others are closed before that.
            if (w != &f) w->close();
            // The window must be gone before the next place is tried, because places are taken
            // over from the settings on a fresh start.
            fenster.reset();
        }
    });
    // Der Einstellungsdialog steht mitten auf dem Bildschirm, auch vor einem Hauptfenster
    // von gestern jenseits des Rands.
    Einstellungen([](TEinstellungen& e) { e.form1 = {20, -5000, 500, 600}; });
    Starte();
    Benutzerdialog([&](TForm3& d) { EXPECT_TRUE(frei.contains(d.frameGeometry())); });
}

TEST_F(Dialoge, FensterplaetzeWerdenGespeichertUndWiederhergestellt) {
    Einstellungen([](TEinstellungen& e) { e.form5 = {60, 70, 480, 500}; });
    TForm1& f = Starte();
    // Stored as top 60, left 70, height 480, width 500; Qt wants x before y and width before
    // height, so both pairs appear swapped.
    EXPECT_EQ(f.Form5->pos(), QPoint(70, 60));
    EXPECT_EQ(f.Form5->size(), QSize(500, 480));
    // Moving the window and closing the main window is enough to have the new place stored; it
    // need not be shown.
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
    // A place beyond the lower right comes back to 10 pixels from the upper left corner, the same
    // margin as for windows lost on the left.
    EXPECT_EQ(g.Form4->pos(), QPoint(10, 10));
}

// Der Start baut keinen Dialog; jeder entsteht beim ersten Gebrauch an seinem gespeicherten
// Platz. Wer keinen geöffnet hat, bekommt beim Beenden trotzdem dieselben Plätze gespeichert.
TEST_F(Dialoge, DialogeEntstehenErstBeimGebrauch) {
    Einstellungen([](TEinstellungen& e) {
        e.form2 = {50, 60, 300, 460};
        e.form4 = {70, 80, 250, 380};
        e.form5 = {90, 100, 500, 480};
    });
    TForm1& f = Starte();
    // Gebaut is called with a dot on the holder, not with an arrow on the dialog, so asking does
    // not itself count as use. It has to come before the first access to a dialog.
    EXPECT_FALSE(f.Form2.Gebaut() || f.Form3.Gebaut() || f.Form4.Gebaut() || f.Form5.Gebaut() ||
                 f.Wegfenster.Gebaut());
    f.Ueber1Click();
    EXPECT_TRUE(f.Form4.Gebaut());
    EXPECT_EQ(f.Form4->size(), QSize(380, 250));
    // Opening one dialog must not build the others along with it.
    EXPECT_FALSE(f.Form2.Gebaut() || f.Form5.Gebaut());
    f.Form4->close();
    f.close();
    const TEinstellungen e = GespeicherteEinstellungen();
    const auto platz = [](const TFensterplatz& p) {
        return std::vector<int>{p.top, p.left, p.height, p.width};
    };
    // Neither of these two was built, so their values must come from the loaded settings and be
    // written back unchanged.
    EXPECT_EQ(platz(e.form2), (std::vector<int>{50, 60, 300, 460}));
    EXPECT_EQ(platz(e.form5), (std::vector<int>{90, 100, 500, 480}));
}
