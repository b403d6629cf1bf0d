// Das Hauptfenster: das Blatt im Gitter, der Countdown, "Fertig!", die Punkte und
// das Menü, von dem aus alles andere erreicht wird. Es besitzt den Zustand des
// Programms und die vier Dialoge.
#pragma once

#include <QMainWindow>
#include <QPointer>
#include <array>
#include <memory>

#include "ablauf/blattlauf.h"
#include "ablauf/zustand.h"
#include "app/fenster/beibedarf.h"
#include "app/fenster/schnittstellen.h"

class QAction;
class QFrame;
class QLabel;
class QMenu;
class QProgressBar;
class QPushButton;
class QTimer;
class TAntwortEdit;
class TDrawGrid;
class TDruckerwahl;
class TForm2;
class TForm3;
class TForm4;
class TForm5;
class TLoesungswegFenster;
class TVorleser;

class TForm1 : public QMainWindow {
    Q_OBJECT
  public:
    explicit TForm1(TOberflaeche oberflaeche = {}, QWidget* eltern = nullptr);
    ~TForm1() override;

    TZustand& Zustand() { return z_; }
    const TZustand& Zustand() const { return z_; }

    // Der Lebenslauf eines Blatts.
    void FormShow();
    void FormResize(bool neuesBlatt = false);
    void Timer1Timer();
    void ButtonFertigClick();
    void ZeigeTitel();
    // Schreibt die Restzeit des Blatts auf den Countdown-Balken.
    void ZeigeRestzeit();

    // Die Menüpunkte.
    void Neu1Click();
    // "Aufgabenblatt": der Editor der Auswahldateien.
    void Aufgabenzettel1Click();
    void Auswertungen1Click();
    void Drucken1Click();
    void Druckereinrichten1Click();
    void Beenden1Click();
    // "Benutzer": der Einstellungsdialog, danach ein neues Blatt.
    void Optionen1Click();
    void Schriftgroesse1Click();
    void Ueber1Click();
    // Der Lösungsweg von Frage zeile; nur nach der Auswertung.
    bool Loesungsweg1Click(int zeile);
    // "Blatt nach Code…", "Ergebnisse mitnehmen…" und "Ergebnisse übernehmen…" (codemenue.cpp).
    void BlattNachCode1Click();
    void ErgebnisseMitnehmen1Click();
    void ErgebnisseUebernehmen1Click();
    // Schreibt den Code des Blatts (oder warum es keinen hat) in die Ecke der Menüleiste.
    void ZeigeBlattcode();

    // Zeigt den Einstellungsdialog und übernimmt ihn; false, wenn er nicht mit "OK" zuging.
    bool EinstellungenBearbeiten();
    // Fragt, ob die Ergebnisse des jetzigen Benutzers gelöscht werden sollen, und löscht sie
    // bei "Ja".
    void ErgebnisseLoeschenFragen();
    // Schreibt die Einstellungsdatei mit den jetzigen Fensterplätzen.
    void EinstellungenSpeichern(bool beimBeenden = false);

    // Das Gitter.
    void DrawGrid1SelectCell(int spalte, int zeile);
    void DrawGrid1TopLeftChanged();
    void DrawGrid1MouseDown(int spalte, int zeile);
    QString DrawGrid1Hinweis(int spalte, int zeile) const;
    // F1: das Nachlernmaterial der aktuellen Frage, wie ein Klick auf ihre Ampel; gibt es
    // keines, sagt ein Hinweis an der Zeile das. Umschalt+F1: ihr Typkürzel als Hinweis.
    void NachlernmaterialZurFrage();
    void FragetypZeigen();
    // Die Frage, an der man ist: die des Felds mit dem Fokus, sonst die aktuelle Zeile; 0 ohne.
    int AktuelleZeile() const;
    // Nach einer Schriftwahl: das Fenster wächst, bis alle Spalten zu sehen sind, soweit der
    // Bildschirm reicht.
    void FensterFuerSpaltenVerbreitern();
    // Verbirgt die Antwortfelder aller Zeilen.
    void AntwortfelderVerbergen();
    // Legt die Felder von Frage i an ihre Stelle in der sichtbaren Zelle.
    void FelderPlatzieren(int i);
    // Legt die Felder von Frage i, blättert waagrecht, bis sie ganz zu sehen sind, und zeigt sie.
    void FelderZeigen(int i);
    // Wie weit die breiteste Frage des Blatts in ihrer Zelle nach rechts reicht (Pixel).
    int BreitesteFrage() const;
    // Die Lage, die der Satz für die Felder ausrechnet, im Hauptfenster.
    QPoint GitterNachFenster(QPoint p) const;

    TAntwortEdit* Feld1(int i) const { return edit1_[i]; }
    TAntwortEdit* Feld2(int i) const { return edit2_[i]; }
    QFont Gitterschrift() const;
    TDruckerwahl& Druckerwahl() { return *druckerwahl_; }
    bool LaeuftBlatt() const;

    QWidget* Flaeche;
    QFrame* Bevel1;
    TDrawGrid* DrawGrid1;
    QProgressBar* ProgressBar1;
    QPushButton* ButtonFertig;
    QLabel* StaticTextSumme;
    QLabel* LabelSumme;
    QTimer* Timer1;
    // Die Dialoge und das Fenster des Lösungswegs entstehen beim ersten Gebrauch.
    TBeiBedarf<TForm2> Form2;
    TBeiBedarf<TForm3> Form3;
    TBeiBedarf<TForm4> Form4;
    TBeiBedarf<TForm5> Form5;
    TBeiBedarf<TLoesungswegFenster> Wegfenster;
    QAction *Neu1, *Aufgabenzettel1, *Auswertungen1, *Drucken1, *Druckereinrichten1, *Beenden1,
        *Optionen1, *Schriftgroesse1, *Ueber1, *Nachlernmaterial1, *Fragetyp1, *Loesungsweg1;
    QAction *BlattNachCode1 = nullptr, *ErgebnisseMitnehmen1 = nullptr,
            *ErgebnisseUebernehmen1 = nullptr;
    QLabel* LabelCode = nullptr; // der Code des Blatts, rechts in der Menüleiste
    // "Vorlesen" (Strg+R) und die Sprachausgabe dahinter, erst beim ersten Gebrauch gesucht.
    QAction* Vorlesen1 = nullptr;
    TVorleser* Vorleser = nullptr;

  protected:
    void showEvent(QShowEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    bool eventFilter(QObject* objekt, QEvent* e) override;

  private:
    void MenueAnlegen();
    void CodeMenueAnlegen(QMenu* bearbeiten, QMenu* einstellungen);
    // Der Dateidialog der Ergebnisse; leer bei Abbruch.
    QString ErgebnisdateiWaehlen(bool speichern, const QString& titel, const QString& vorschlag);
    void FelderAnlegen(int von, int bis);
    void ZeichneZelle(QPainter& p, int spalte, int zeile, const QRect& r);
    void NaechsteFrage(int i, int feld);
    void FensterplaetzeAnwenden();
    void FensterplaetzeMerken();
    bool LadeEinstellungen();
    // Zeigt die Meldungen des Laufs, eine nach der anderen.
    void Zeige(const TMeldungstexte& meldungen);
    std::string SchriftTextVon(const QFont& f) const;
    void SchriftFesthalten();
    int FertigBreite() const;
    int SummenBreite() const;
    void MindestgroesseSetzen();
    int ZeileVonFeld(const QObject* objekt) const;
    bool FeldTaste(int i, QEvent* e);
    void HinweisAnZeile(int zeile, const QString& text);

    TZustand z_;
    TBlattlauf lauf_{z_};
    TOberflaeche ui_;
    std::unique_ptr<Meldungen> eigeneMeldungen_;
    std::unique_ptr<Dokumentoeffner> eigenerOeffner_;
    std::unique_ptr<TDruckerwahl> druckerwahl_;
    std::array<TAntwortEdit*, MaxFragen + 1> edit1_{};
    std::array<TAntwortEdit*, MaxFragen + 1> edit2_{};
    QFont gitterschrift_;
    QColor schriftfarbe_{Qt::black};
    bool ersteAnzeige_ = true;
    bool imLayout_ = false;          // FormResize läuft gerade
    int noetigeRahmenbreite_ = 0;    // so breit müsste Bevel1 sein, damit alle Spalten passen
    QPointer<QWidget> letzterFokus_; // wo der Fokus vor dem Menü war
    // Die Plätze aus den Einstellungen für Dialoge, die noch nicht gebaut sind; sie bekommen
    // sie bei ihrem Bau.
    TFensterplatz platzForm2_{}, platzForm4_{}, platzForm5_{};
};
