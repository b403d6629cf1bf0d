// Das Hauptfenster: seine Widgets, das Menü, der Timer und die Dialoge. Was mit dem Blatt
// geschieht (Bau, Countdown, Auswertung, Journal, Einstellungen), entscheidet TBlattlauf
// (ablauf/blattlauf.h); das Fenster zeigt, was zurückkommt. Gitter und Layout stehen in
// blattgitter.cpp, die Antwortfelder in antwortfelder.cpp.
#include "app/fenster/hauptsache.h"

#include <QApplication>
#include <QCloseEvent>
#include <QFontDialog>
#include <QFontInfo>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QMenuBar>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPrinter>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>
#include <QTimer>
#include <QToolTip>
#include <QWindow>

#include "ablauf/vorlesetext.h"
#include "ablauf/zellansicht.h"
#include "app/fenster/antwortfeld_qt.h"
#include "app/fenster/aufgabenblatt.h"
#include "app/fenster/bildschirm.h"
#include "app/fenster/druckmenue.h"
#include "app/fenster/einstellungen.h"
#include "app/fenster/ergebnisse.h"
#include "app/fenster/gitter.h"
#include "app/fenster/hauptfenster_teile.h"
#include "app/fenster/informationen.h"
#include "app/fenster/loesungswegfenster.h"
#include "app/fenster/nachlernen.h"
#include "app/fenster/schrifttext.h"
#include "app/fenster/tastatur.h"
#include "app/fenster/vorlesen.h"
#include "app/fenster/zugang.h"
#include "app/zeichnen_qt/ausmass.h"
#include "app/zeichnen_qt/qtleinwand.h"
#include "app/zeichnen_qt/schriftgroesse.h"
#include "fragen/katalog.h"

namespace {

TFensterplatz PlatzVon(const QWidget* w) {
    return TFensterplatz{w->pos().y(), w->pos().x(), w->height(), w->width()};
}

void PlatzSetzen(QWidget* w, const TFensterplatz& p) {
    if (p.width <= 0 || p.height <= 0) return;
    w->move(p.left, p.top);
    w->resize(p.width, p.height);
}

} // namespace

TForm1::TForm1(TOberflaeche oberflaeche, QWidget* eltern)
    : QMainWindow(eltern), ui_(std::move(oberflaeche)) {
    if (!ui_.meldungen) {
        eigeneMeldungen_ = std::make_unique<TMeldungsfenster>(this);
        ui_.meldungen = eigeneMeldungen_.get();
    }
    if (!ui_.oeffner) {
        eigenerOeffner_ = std::make_unique<TDesktopOeffner>();
        ui_.oeffner = eigenerOeffner_.get();
    }
    if (!ui_.dialogAusfuehren)
        ui_.dialogAusfuehren = [](QDialog& d) { return d.exec() == QDialog::Accepted; };
    // Das Programm endet über die Ereignisschleife: sie gibt den Code zurück, sobald sie
    // läuft (auch wenn das erste Blatt schon vor ihrem Start scheitert).
    if (!ui_.beenden)
        ui_.beenden = [](int code) {
            QTimer::singleShot(0, qApp, [code] { QCoreApplication::exit(code); });
        };
    if (!ui_.schriftWaehlen)
        ui_.schriftWaehlen = [](const QFont& vorher, QWidget* eltern) -> std::optional<QFont> {
            bool ok = false;
            const QFont f = QFontDialog::getFont(&ok, vorher, eltern);
            if (!ok) return std::nullopt;
            return f;
        };

    // Eine Zufallsquelle für das ganze Programm, und der Datenordner.
    z_.zufall = std::make_unique<UhrZufall>();
    z_.ordner = RichteDatenordnerEin();
    z_.lage = Zeichenlage{};

    setWindowTitle(QStringLiteral(" Morvella"));
    Flaeche = new QWidget(this);
    setCentralWidget(Flaeche);
    Flaeche->setMinimumSize(hauptfenster::MinBreite, hauptfenster::MinHoehe);
    Bevel1 = new QFrame(Flaeche);
    Bevel1->setFrameStyle(QFrame::Box | QFrame::Sunken);
    DrawGrid1 = new TDrawGrid(Flaeche);
    gitterschrift_ = GitterEntwurfsschrift();
    DrawGrid1->setFont(gitterschrift_);
    DrawGrid1->DrawCell = [this](QPainter& p, int c, int r, const QRect& rect) {
        ZeichneZelle(p, c, r, rect);
    };
    DrawGrid1->Hinweis = [this](int c, int r) { return DrawGrid1Hinweis(c, r); };
    ZugangEinrichten();
    DrawGrid1->Vorlesen = [this](int c, int r, bool b) {
        return QString::fromStdString(ZellVorlesetext(z_, c, r, b));
    };
    connect(DrawGrid1, &TDrawGrid::SelectCell, this,
            [this](int c, int r) { DrawGrid1SelectCell(c, r); });
    connect(DrawGrid1, &TDrawGrid::TopLeftChanged, this, [this] { DrawGrid1TopLeftChanged(); });
    connect(DrawGrid1, &TDrawGrid::MouseDown, this,
            [this](int c, int r) { DrawGrid1MouseDown(c, r); });

    ProgressBar1 = new QProgressBar(Flaeche);
    // Die Restzeit steht als Text auf dem Balken («4:32»).
    ProgressBar1->setTextVisible(true);
    ProgressBar1->setAlignment(Qt::AlignCenter);
    ProgressBar1->setRange(0, z_.einstellungen.maximalezeit);
    ProgressBar1->setValue(0);
    // Alt+F: kein Menü beginnt mit F.
    ButtonFertig = new QPushButton(QStringLiteral("&Fertig!"), Flaeche);
    connect(ButtonFertig, &QPushButton::clicked, this, [this] { ButtonFertigClick(); });
    ButtonFertig->installEventFilter(this);
    StaticTextSumme = new QLabel(QStringLiteral("Summe:"), Flaeche);
    QFont summenschrift = StaticTextSumme->font();
    summenschrift.setPixelSize(16);
    summenschrift.setBold(true);
    StaticTextSumme->setFont(summenschrift);
    LabelSumme = new QLabel(QStringLiteral("PunktSum"), Flaeche);
    summenschrift.setBold(false);
    LabelSumme->setFont(summenschrift);
    LabelSumme->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    Timer1 = new QTimer(this);
    Timer1->setInterval(1000);
    connect(Timer1, &QTimer::timeout, this, [this] { Timer1Timer(); });

    druckerwahl_ = std::make_unique<TDruckerwahl>();
    Form2.SetzeBauplan([this] {
        auto* d = new TForm2(z_, this);
        d->druckerwahl = druckerwahl_.get();
        d->meldungen = ui_.meldungen;
        PlatzSetzen(d, platzForm2_);
        return d;
    });
    Form3.SetzeBauplan([this] { return new TForm3(this); });
    Form4.SetzeBauplan([this] {
        auto* d = new TForm4(this);
        PlatzSetzen(d, platzForm4_);
        return d;
    });
    Form5.SetzeBauplan([this] {
        auto* d = new TForm5(z_, this);
        d->frageStellen = ui_.frageStellen;
        d->meldungen = ui_.meldungen;
        PlatzSetzen(d, platzForm5_);
        return d;
    });
    Wegfenster.SetzeBauplan([this] { return new TLoesungswegFenster(this); });
    MenueAnlegen();
    MindestgroesseSetzen();

    Flaeche->installEventFilter(this);
    PlatzSetzen(this, z_.einstellungen.form1);
}

TForm1::~TForm1() {
    Timer1->stop();
    // Die Felder gehören Qt; der Zustand soll nicht auf gelöschte Felder zeigen.
    for (TFrage& f : z_.fragen) f.edit1 = f.edit2 = nullptr;
}

void TForm1::MenueAnlegen() {
    auto punkt = [this](QMenu* menue, const char* text, QKeySequence taste, auto handler) {
        QAction* a = menue->addAction(QString::fromUtf8(text));
        if (!taste.isEmpty()) a->setShortcut(taste);
        connect(a, &QAction::triggered, this, handler);
        return a;
    };
    // Jedes Menü und jeder Punkt ist auch mit Alt und dem unterstrichenen Buchstaben zu
    // erreichen (Alt+B öffnet "Bearbeiten").
    QMenu* bearbeiten = menuBar()->addMenu(QStringLiteral("&Bearbeiten"));
    Neu1 = punkt(bearbeiten, "&Neue Aufgaben", QKeySequence(Qt::CTRL | Qt::Key_N),
                 [this] { Neu1Click(); });
    Aufgabenzettel1 = punkt(bearbeiten, "&Aufgabenblatt", QKeySequence(Qt::CTRL | Qt::Key_A),
                            [this] { Aufgabenzettel1Click(); });
    bearbeiten->addSeparator();
    Auswertungen1 = punkt(bearbeiten, "Aus&werten", QKeySequence(Qt::CTRL | Qt::Key_W),
                          [this] { Auswertungen1Click(); });
    Loesungsweg1 = punkt(bearbeiten, "&Lösungsweg", QKeySequence(Qt::CTRL | Qt::Key_L),
                         [this] { Loesungsweg1Click(DrawGrid1->Row()); });
    Vorleser = new TVorleser(
        bearbeiten, [this] { return QString::fromStdString(Vorlesetext(z_, AktuelleZeile())); },
        this);
    Vorlesen1 = Vorleser->Aktion();
    bearbeiten->addSeparator();
    Drucken1 = punkt(bearbeiten, "&Drucken", QKeySequence(Qt::CTRL | Qt::Key_P),
                     [this] { Drucken1Click(); });
    Druckereinrichten1 = punkt(bearbeiten, "Drucker ein&richten", QKeySequence(),
                               [this] { Druckereinrichten1Click(); });
    bearbeiten->addSeparator();
    Beenden1 = punkt(bearbeiten, "B&eenden", QKeySequence(Qt::CTRL | Qt::Key_Q),
                     [this] { Beenden1Click(); });
    QMenu* einstellungen = menuBar()->addMenu(QStringLiteral("&Einstellungen"));
    Optionen1 = punkt(einstellungen, "&Benutzer", QKeySequence(Qt::CTRL | Qt::Key_B),
                      [this] { Optionen1Click(); });
    Schriftgroesse1 = punkt(einstellungen, "&Schrift", QKeySequence(Qt::CTRL | Qt::Key_T),
                            [this] { Schriftgroesse1Click(); });
    QMenu* informationen = menuBar()->addMenu(QStringLiteral("&Informationen"));
    Ueber1 = punkt(informationen, "Ü&ber", QKeySequence(Qt::CTRL | Qt::Key_I),
                   [this] { Ueber1Click(); });
    // Was sonst nur die Maus erreicht (Klick auf die Ampel, Hinweis über der Zeile), für die
    // Frage, an der man gerade ist; im Menü steht, welche Taste es tut.
    informationen->addSeparator();
    Nachlernmaterial1 = punkt(informationen, "&Nachlernmaterial zur Frage",
                              QKeySequence(Qt::Key_F1), [this] { NachlernmaterialZurFrage(); });
    Fragetyp1 = punkt(informationen, "&Fragetyp der Frage", QKeySequence(Qt::SHIFT | Qt::Key_F1),
                      [this] { FragetypZeigen(); });
    for (QAction* a : {Nachlernmaterial1, Fragetyp1}) a->setShortcutContext(Qt::WindowShortcut);
    CodeMenueAnlegen(bearbeiten, einstellungen);

    // Nach einem Menü, das ohne Wahl zuging (Escape), geht der Fokus dorthin zurück, woher
    // er kam, statt in der Menüleiste auf die nächste Taste zu warten.
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* jetzt) {
        if (jetzt && jetzt != menuBar() && jetzt->window() == this) letzterFokus_ = jetzt;
    });
    for (QMenu* m : {bearbeiten, einstellungen, informationen})
        connect(m, &QMenu::aboutToHide, this, [this] {
            QTimer::singleShot(0, this, [this] {
                if (QApplication::activePopupWidget() || !menuBar()->hasFocus()) return;
                if (letzterFokus_ && letzterFokus_->isVisible())
                    letzterFokus_->setFocus(Qt::MenuBarFocusReason);
            });
        });
}

// ---- Lebenslauf eines Blatts

void TForm1::showEvent(QShowEvent* e) {
    QMainWindow::showEvent(e);
    if (ersteAnzeige_) {
        ersteAnzeige_ = false;
        FormShow();
    }
}

void TForm1::resizeEvent(QResizeEvent* e) {
    QMainWindow::resizeEvent(e);
    // Ohne Fenstermanager (oder mit einem, der die Mindestgröße übergeht) kann das Fenster
    // kleiner werden, als Qt es zulässt; dann wäre die untere Zeile abgeschnitten. Es wird
    // darum gleich wieder auf die Mindestgröße gebracht.
    QWindow* fenster = windowHandle();
    if (!fenster) return;
    const QSize mindest = minimumSizeHint().expandedTo(minimumSize());
    if (fenster->width() >= mindest.width() && fenster->height() >= mindest.height()) return;
    QTimer::singleShot(0, this, [this, mindest] {
        if (QWindow* w = windowHandle()) w->resize(w->size().expandedTo(mindest));
    });
}

bool TForm1::LadeEinstellungen() {
    const TBlattlauf::TEinstellungsstart start = lauf_.EinstellungenLesen();
    Zeige(start.meldungen);
    if (!start.gelesen) {
        EinstellungenBearbeiten();
        return false;
    }
    FensterplaetzeAnwenden();
    ZeigeTitel();
    return true;
}

void TForm1::Zeige(const TMeldungstexte& meldungen) {
    for (const std::string& m : meldungen) ui_.meldungen->Zeige(m);
}

void TForm1::FormShow() {
    Timer1->stop();
    DrawGrid1->auswahlZeigen = false;
    Loesungsweg1->setEnabled(false);
    if (Wegfenster.Gebaut()) Wegfenster->close();
    LadeEinstellungen();
    const int anzahl = z_.Anzahl();
    FelderAnlegen(1, anzahl);
    for (int i = 1; i <= anzahl; ++i) {
        edit1_[i]->clear();
        edit2_[i]->clear();
    }
    AntwortfelderVerbergen();

    const TBlattlauf::TBlattstart start = lauf_.NeuesBlatt();
    Zeige(start.meldungen);
    if (!start.gebaut) {
        EinstellungenSpeichern();
        ui_.beenden(start.exitcode);
        return;
    }

    for (int i = 1; i <= anzahl; ++i) FelderBeschriften(edit1_[i], edit2_[i], z_.fragen[i], i);
    DrawGrid1->SetzeGroesse(BlattSpalten, anzahl + 1);
    DrawGrid1->SetzeAktuell(1, 1);
    DrawGrid1->SetzeTopRow(1);
    FormResize(true);
    ZeigeRestzeit();
    ZeigeBlattcode();
    Timer1->start();
    // Mit jedem neuen Blatt kann man gleich lostippen: der Fokus steht im ersten Feld.
    DrawGrid1->setFocus(Qt::OtherFocusReason);
    DrawGrid1->WaehleZelle(1, 1);
}

void TForm1::ZeigeRestzeit() {
    ProgressBar1->setFormat(QString::fromStdString(lauf_.Restzeit()));
}

void TForm1::Timer1Timer() {
    const TBlattlauf::TSekunde sekunde = lauf_.Sekunde();
    if (sekunde.abgelaufen) {
        ButtonFertigClick();
    } else {
        ProgressBar1->setValue(sekunde.sekunden);
        ZeigeRestzeit();
    }
}

bool TForm1::LaeuftBlatt() const {
    return Timer1->isActive();
}

void TForm1::ButtonFertigClick() {
    if (!Timer1->isActive()) return;
    Timer1->stop();
    DrawGrid1->auswahlZeigen = true;
    Loesungsweg1->setEnabled(true);
    const TBlattlauf::TAuswertung auswertung = lauf_.Auswerten();
    LabelSumme->setText(QString::number(auswertung.summe));
    DrawGrid1->viewport()->update();
    AuswertungAnsagen(LabelSumme, z_, auswertung.summe);
    Zeige(auswertung.meldungen);
}

void TForm1::ZeigeTitel() {
    setWindowTitle(QString::fromStdString(lauf_.Titel()));
}

// ---- Menü

void TForm1::Neu1Click() {
    Timer1->stop();
    EinstellungenSpeichern();
    FormShow();
}

void TForm1::Aufgabenzettel1Click() {
    // Ein offener Editor mit ungespeicherten Kürzeln kommt nach vorn, wie er ist; neu gefüllt
    // wird er nur sonst, damit die Auswahl, an der man arbeitet, nicht verloren geht.
    if (!Form5->isVisible() || !Form5->Ungespeichert()) {
        Form5->Leeren();
        Form5->FormShow();
    }
    Form5->show();
    Form5->raise();
    Form5->activateWindow();
}

void TForm1::Auswertungen1Click() {
    ButtonFertigClick();
    ui_.dialogAusfuehren(*Form2);
}

void TForm1::Drucken1Click() {
    // Der Countdown läuft weiter; gedruckt werden darf auch ein laufendes Blatt.
    z_.lage.blattcode = z_.blattcode ? BlattcodeText(*z_.blattcode) : std::string();
    const bool gedruckt =
        ::Drucken1Click(this, z_.fragen, z_.Anzahl(), BetriebName(z_.einstellungen.betrieb),
                        DrawGrid1->font(), z_.lage, *druckerwahl_);
    // Ein eingerichteter Drucker, der in eine Datei druckt, tut das ohne jede Frage; wohin
    // das Blatt ging, soll man trotzdem erfahren.
    if (const QPrinter* d = druckerwahl_->Drucker();
        gedruckt && d && !d->outputFileName().isEmpty())
        ui_.meldungen->Zeige("+++ Das Blatt wurde in die Datei " +
                             d->outputFileName().toStdString() + " gedruckt.");
    // Der Druck verbirgt die Felder und setzt den Druckmaßstab; das Gitter stellt beides wieder
    // her.
    AntwortfelderVerbergen();
    z_.lage = Zeichenlage{};
    DrawGrid1->viewport()->update();
}

void TForm1::Druckereinrichten1Click() {
    ::Druckereinrichten1Click(this, *druckerwahl_);
}

void TForm1::Beenden1Click() {
    close();
}

void TForm1::closeEvent(QCloseEvent* e) {
    // Der Editor fragt nach ungespeicherten Kürzeln; bleibt er offen, bleibt es das Programm.
    if (Form5.Gebaut() && !Form5->close()) {
        e->ignore();
        return;
    }
    Timer1->stop();
    EinstellungenSpeichern(true);
    Zeige(lauf_.OffeneErgebnisseNachtragen());
    if (Form4.Gebaut()) Form4->close();
    e->accept();
}

void TForm1::Optionen1Click() {
    ButtonFertigClick();
    // Gelöscht wird nur nach "OK" und einer Frage, deren Vorgabe "Nein" ist: ein Escape
    // oder eine versehentlich angekreuzte Box kostet niemanden seine Ergebnisse.
    if (EinstellungenBearbeiten() && Form3->ErgebnisseLoeschenGewaehlt())
        ErgebnisseLoeschenFragen();
    Form3->ErgebnisseLoeschenZuruecksetzen();
    EinstellungenSpeichern();
    FormShow();
}

void TForm1::ErgebnisseLoeschenFragen() {
    // Ohne Ergebnisse gibt es nichts zu löschen und nichts zu fragen.
    const std::string frage = lauf_.LoeschFrage();
    if (frage.empty()) return;
    if (FrageStellen(ui_.frageStellen, this, QString::fromStdString(frage), false,
                     TAntwort::Nein) != TAntwort::Ja)
        return;
    Zeige(lauf_.ErgebnisseLoeschen());
}

std::string TForm1::SchriftTextVon(const QFont& f) const {
    return SchriftEinstellung(f, DrawGrid1->logicalDpiY(), z_.einstellungen.schrift);
}

void TForm1::SchriftFesthalten() {
    // Die Schrift des Gitters steht von Anfang an in den Einstellungen, nicht erst, wenn
    // sie einmal gewählt wurde: so zeigen Datei und Informationen, womit gezeichnet wird.
    if (!SchriftGesetzt(z_.einstellungen.schrift))
        z_.einstellungen.schrift = SchriftTextVon(DrawGrid1->font());
}

void TForm1::Schriftgroesse1Click() {
    const std::optional<QFont> f = ui_.schriftWaehlen(DrawGrid1->font(), this);
    if (!f) return;
    z_.einstellungen.schrift = SchriftTextVon(*f);
    FormResize(false);
    FensterFuerSpaltenVerbreitern();
    DrawGrid1->viewport()->update();
}

void TForm1::Ueber1Click() {
    SchriftFesthalten();
    QStringList zeilen;
    // Die Schrift, mit der das Gitter wirklich zeichnet: fehlt die gespeicherte (etwa
    // "MS Sans Serif" auf einem Linux-Rechner), die, die das System an ihrer Stelle nimmt.
    QFont genutzt = DrawGrid1->font();
    genutzt.setFamily(QFontInfo(genutzt).family());
    for (const std::string& z : InformationsZeilen(z_, SchriftTextVon(genutzt)))
        zeilen << QString::fromStdString(z);
    Form4->Memo1->setPlainText(zeilen.join(QLatin1Char('\n')));
    Form4->show();
    Form4->raise();
}

bool TForm1::Loesungsweg1Click(int zeile) {
    if (!z_.ausgewertet || zeile < 1 || zeile > z_.Anzahl() || !edit1_[zeile]) return false;
    return Wegfenster->Zeige(z_.fragen[zeile], zeile, edit1_[zeile]->Text(), edit2_[zeile]->Text(),
                             DrawGrid1->font());
}

// ---- Einstellungen

bool TForm1::EinstellungenBearbeiten() {
    Form3->Fuellen(z_.einstellungen, z_.ordner);
    if (!ui_.dialogAusfuehren(*Form3)) return false;
    Form3->Anwenden(z_.einstellungen, *ui_.meldungen,
                    [this](int von, int bis) { FelderAnlegen(von, bis); });
    ZeigeTitel();
    return true;
}

void TForm1::EinstellungenSpeichern(bool beimBeenden) {
    FensterplaetzeMerken();
    SchriftFesthalten();
    Zeige(lauf_.EinstellungenSpeichern(beimBeenden));
}

void TForm1::FensterplaetzeMerken() {
    // Ein Dialog, den es noch nicht gibt, wird dafür gebaut: so steht in der Datei genau der
    // Platz, den er gebaut hätte.
    z_.einstellungen.form1 = PlatzVon(this);
    z_.einstellungen.form2 = PlatzVon(Form2);
    z_.einstellungen.form4 = PlatzVon(Form4);
    z_.einstellungen.form5 = PlatzVon(Form5);
}

void TForm1::FensterplaetzeAnwenden() {
    PlatzSetzen(this, z_.einstellungen.form1);
    // Ein Dialog, den es noch nicht gibt, bekommt seinen Platz bei seinem Bau.
    const auto setzen = [](const auto& dialog, TFensterplatz& spaeter, const TFensterplatz& p) {
        if (dialog.Gebaut())
            PlatzSetzen(dialog.get(), p);
        else
            spaeter = p;
    };
    setzen(Form2, platzForm2_, z_.einstellungen.form2);
    setzen(Form4, platzForm4_, z_.einstellungen.form4);
    setzen(Form5, platzForm5_, z_.einstellungen.form5);
    AufBildschirmHolen(this);
}

void TForm1::DrawGrid1MouseDown(int spalte, int zeile) {
    if (spalte != 4 || zeile < 1 || zeile > z_.Anzahl()) return;
    if (Loesungsweg1Click(zeile)) return;
    const TFrage& f = z_.fragen[zeile];
    if (!f.nachlernen || f.nachlernpdf.empty()) return;
    if (const std::string pfad = FindeNachlernmaterial(z_.ordner, f.nachlernpdf); !pfad.empty())
        ui_.oeffner->Oeffne(pfad);
}

void TForm1::HinweisAnZeile(int zeile, const QString& text) {
    // Unter der Frage, links; ist die Zeile weggeblättert, oben im Gitter.
    QRect zelle = DrawGrid1->ZellRechteck(1, zeile);
    if (zelle.isEmpty()) zelle = QRect(0, 0, DrawGrid1->viewport()->width(), 1);
    const QPoint wo = DrawGrid1->viewport()->mapToGlobal(zelle.bottomLeft());
    QToolTip::showText(wo, text, DrawGrid1->viewport(), zelle);
}

void TForm1::NachlernmaterialZurFrage() {
    const int zeile = AktuelleZeile();
    if (zeile == 0) return;
    const TFrage& f = z_.fragen[zeile];
    if (f.nachlernen && !f.nachlernpdf.empty()) {
        if (const std::string pfad = FindeNachlernmaterial(z_.ordner, f.nachlernpdf);
            !pfad.empty()) {
            ui_.oeffner->Oeffne(pfad);
            return;
        }
        HinweisAnZeile(zeile, QStringLiteral("Das Nachlernmaterial „%1“ ist nicht zu finden.")
                                  .arg(QString::fromStdString(f.nachlernpdf)));
        return;
    }
    // Die Taste tut immer etwas Sichtbares.
    HinweisAnZeile(zeile, QStringLiteral("Zu Frage %1 gibt es kein Nachlernmaterial.").arg(zeile));
}

void TForm1::FragetypZeigen() {
    if (const int zeile = AktuelleZeile(); zeile > 0)
        HinweisAnZeile(zeile, DrawGrid1Hinweis(1, zeile));
}

bool TForm1::eventFilter(QObject* objekt, QEvent* e) {
    if ((e->type() == QEvent::KeyPress || e->type() == QEvent::ShortcutOverride) &&
        qobject_cast<TAntwortEdit*>(objekt)) {
        if (const int i = ZeileVonFeld(objekt); i > 0 && FeldTaste(i, e)) return true;
    }
    if (objekt == Flaeche && e->type() == QEvent::Resize) {
        FormResize(false);
    } else if (objekt == ButtonFertig && e->type() == QEvent::KeyPress) {
        // Ohne Maus: die Eingabetaste auf "Fertig!" wertet aus.
        const int taste = static_cast<QKeyEvent*>(e)->key();
        if (taste == Qt::Key_Return || taste == Qt::Key_Enter) {
            ButtonFertig->click();
            return true;
        }
    }
    return QMainWindow::eventFilter(objekt, e);
}
