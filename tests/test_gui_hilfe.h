// Gemeinsames der Fenstertests: die Anwendung, ein frischer Datenordner je Test
// (AppData zeigt auf einen temporären Ordner) und ein Hauptfenster, dessen
// Meldungen, Dialoge, Programmende und Dokumentöffner der Test beobachtet.
#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QImage>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <cstdlib>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/fenster/antwortfeld_qt.h"
#include "app/fenster/einstellungen.h"
#include "app/fenster/gitter.h"
#include "app/fenster/hauptsache.h"
#include "daten/dateien.h"
#include "daten/datenordner.h"
#include "daten/einstellungen.h"
#include "fragen/zahltext.h"
#include "qt_testhilfe.h"
#include "tabellen_testhilfe.h"

// Wählt einen Eintrag einer Auswahlliste, wie es der Benutzer mit der Maus tut.
inline void Waehle(QComboBox* box, int index) {
    box->setCurrentIndex(index);
    emit box->activated(index);
}

// Ersetzt den Inhalt eines Eingabefelds, wie es der Benutzer mit der Tastatur tut.
inline void Tippe(QLineEdit* feld, const QString& text) {
    feld->selectAll();
    QTest::keyClick(feld, Qt::Key_Delete);
    QTest::keyClicks(feld, text);
}

// Beantwortet eine gestellte Frage wie der Benutzer: zeigt sie und drückt taste (Eingabe:
// die Vorgabe, Escape) oder klickt knopf an; der gedrückte Knopf.
inline int Beantworte(QMessageBox& frage, Qt::Key taste) {
    frage.show();
    QTest::keyClick(&frage, taste);
    return frage.standardButton(frage.clickedButton());
}
inline int Beantworte(QMessageBox& frage, QMessageBox::StandardButton knopf) {
    frage.show();
    QTest::mouseClick(frage.button(knopf), Qt::LeftButton);
    return frage.standardButton(frage.clickedButton());
}

struct BeobachteterOeffner : Dokumentoeffner {
    std::vector<std::string> geoeffnet;
    void Oeffne(const std::string& pfad) override { geoeffnet.push_back(pfad); }
};

class FensterTest : public ::testing::Test {
  protected:
    void SetUp() override {
        App();
        SetzeDezimaltrenner(',');
        ASSERT_TRUE(ordner_.isValid());
        appdata = ordner_.path().toStdString();
        setenv("AppData", appdata.c_str(), 1);
        initpfad = appdata + "/morvella";
        pfade = DatenordnerVon(initpfad); // legt Journal- und Auswahlordner an
    }
    void TearDown() override { fenster.reset(); }

    // Schreibt eine Einstellungsdatei, damit der Start ohne Dialog ein Blatt baut.
    void Einstellungen(const std::function<void(TEinstellungen&)>& aendern) {
        TEinstellungen e;
        e.form1 = {20, 20, 600, 760};
        aendern(e);
        ASSERT_TRUE(EinstellungenSpeichern(e, Einstellungsdatei()));
    }
    std::string Einstellungsdatei() const { return pfade.einstellungsdatei; }
    std::string Journal(const std::string& benutzer = "zifferix") const {
        return pfade.datenordner + "/" + benutzer;
    }
    long long Dateigroesse(const std::string& pfad) const {
        std::string inhalt;
        return LiesDatei(pfad, inhalt) ? static_cast<long long>(inhalt.size()) : -1;
    }
    TEinstellungen GespeicherteEinstellungen() const {
        TEinstellungen e;
        EinstellungenLaden(e, Einstellungsdatei());
        return e;
    }

    // Erzeugt und zeigt das Hauptfenster; der erste Aufbau läuft beim Zeigen.
    TForm1& Starte() {
        TOberflaeche ui;
        ui.meldungen = &meldungen;
        ui.oeffner = &oeffner;
        ui.dialogAusfuehren = [this](QDialog& d) {
            gezeigteDialoge.push_back(d.metaObject()->className());
            if (dialog) return dialog(d);
            // Wie exec() mit sofortigem "OK": zeigen (das füllt den Dialog), schließen.
            d.show();
            d.accept();
            return true;
        };
        ui.beenden = [this](int code) { exitcodes.push_back(code); };
        // Jede Frage wird notiert; ohne eigene Antwort des Tests gilt Escape, die vorsichtige.
        ui.frageStellen = [this](QMessageBox& b) {
            gestellteFragen.push_back(b.text().toStdString());
            return antwort ? antwort(b) : Beantworte(b, Qt::Key_Escape);
        };
        ui.schriftWaehlen = [this](const QFont& f, QWidget*) -> std::optional<QFont> {
            if (schrift) return schrift(f);
            return std::nullopt;
        };
        fenster = std::make_unique<TForm1>(ui);
        fenster->show();
        fenster->activateWindow();
        (void)QTest::qWaitForWindowActive(fenster.get(), 2000);
        return *fenster;
    }

    // Führt "Benutzer" aus: der Dialog wird gezeigt, tun füllt ihn, dann "OK".
    void Benutzerdialog(const std::function<void(TForm3&)>& tun) {
        dialog = [tun](QDialog& d) {
            auto& f3 = dynamic_cast<TForm3&>(d);
            d.show();
            tun(f3);
            QTest::mouseClick(f3.Button1, Qt::LeftButton);
            return d.result() == QDialog::Accepted;
        };
        fenster->Optionen1Click();
        dialog = nullptr;
    }

    TZustand& Z() { return fenster->Zustand(); }
    int Anzahl() { return Z().Anzahl(); }
    TDrawGrid& Gitter() { return *fenster->DrawGrid1; }

    // Klickt in die Zelle (spalte, zeile); blättert vorher, damit sie zu sehen ist.
    void KlickeZelle(int spalte, int zeile) {
        Gitter().ZeileZeigen(zeile);
        const QRect r = Gitter().ZellRechteck(spalte, zeile);
        ASSERT_FALSE(r.isEmpty()) << "Zelle " << spalte << "," << zeile << " nicht zu sehen";
        QTest::mouseClick(Gitter().viewport(), Qt::LeftButton, {}, r.center());
    }
    // Die Farbe in der Mitte einer Zelle, wie das Gitter sie malt.
    QColor Zellfarbe(int spalte, int zeile) {
        Gitter().ZeileZeigen(zeile);
        const QImage bild = Gitter().viewport()->grab().toImage();
        return bild.pixelColor(Gitter().ZellRechteck(spalte, zeile).center());
    }

    QTemporaryDir ordner_;
    std::string appdata, initpfad;
    TDatenordner pfade; // die Ordner und die Einstellungsdatei unter initpfad
    GesammelteMeldungen meldungen;
    BeobachteterOeffner oeffner;
    std::vector<std::string> gezeigteDialoge;
    std::vector<int> exitcodes;
    std::function<bool(QDialog&)> dialog;
    std::vector<std::string> gestellteFragen;
    std::function<int(QMessageBox&)> antwort;
    std::function<std::optional<QFont>(const QFont&)> schrift;
    std::unique_ptr<TForm1> fenster;
};
