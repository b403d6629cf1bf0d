// Das Hauptfenster: Programmstart, Bau eines Blatts, Layout, Countdown,
// Auswertung, Gitter mit Antwortfeldern und die Menüabläufe.
#include "app/fenster/hauptsache.h"
#include "app/fenster/bildschirm.h"

#include <QApplication>
#include <QCheckBox>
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
#include <cstdlib>

#include "app/fenster/antwortfeld_qt.h"
#include "app/fenster/aufgabenblatt.h"
#include "app/fenster/bildschirm.h"
#include "app/fenster/druckmenue.h"
#include "app/fenster/einstellungen.h"
#include "app/fenster/ergebnisse.h"
#include "app/fenster/gitter.h"
#include "app/fenster/informationen.h"
#include "app/fenster/loesungswegfenster.h"
#include "app/fenster/nachlernen.h"
#include "app/fenster/tastatur.h"
#include "app/fenster/zugang.h"
#include "app/zeichnen_qt/ausmass.h"
#include "app/zeichnen_qt/qtleinwand.h"
#include "app/zeichnen_qt/schriftgroesse.h"
#include "daten/auswahldatei.h"
#include "daten/dateien.h"
#include "fragen/antwort.h"
#include "fragen/katalog.h"
#include "fragen/text.h"
#include "fragen/version.h"

namespace {

Farbe AlsFarbe(const QColor& c) {
    return Farbe{static_cast<std::uint8_t>(c.red()), static_cast<std::uint8_t>(c.green()),
                 static_cast<std::uint8_t>(c.blue())};
}

// Eine Leinwand mit der Schrift und Auflösung eines Fensters, aber ohne Bildschirm:
// zum Messen und um die Felder zu legen, ohne auf das nächste Malen zu warten.
template <class F> void MitMessleinwand(const QWidget* w, const QFont& schrift, F tu) {
    QImage bild(1, 1, QImage::Format_RGB32);
    const int dpi = w->logicalDpiX() > 0 ? w->logicalDpiX() : 96;
    bild.setDotsPerMeterX(qRound(dpi / 0.0254));
    bild.setDotsPerMeterY(qRound((w->logicalDpiY() > 0 ? w->logicalDpiY() : 96) / 0.0254));
    QPainter p(&bild);
    p.setFont(schrift);
    QtLeinwand l(p);
    tu(l);
}

Rechteck AlsRechteck(const QRect& r) {
    return Rechteck{r.left(), r.top(), r.left() + r.width(), r.top() + r.height()};
}

TFensterplatz PlatzVon(const QWidget* w) {
    return TFensterplatz{w->pos().y(), w->pos().x(), w->height(), w->width()};
}

void PlatzSetzen(QWidget* w, const TFensterplatz& p) {
    if (p.width <= 0 || p.height <= 0) return;
    w->move(p.left, p.top);
    w->resize(p.width, p.height);
}

// Das Layout des Hauptfensters: das Gitter in einem Rahmen, darunter eine Zeile mit dem
// Countdown-Balken links, "Fertig!" in der Mitte und "Summe:" mit den Punkten rechts.
constexpr int MinBreite = 480, MinHoehe = 260; // die Fläche unter dem Menü
constexpr int ZeileUnterRahmen = 32;           // so viel Höhe bleibt unter dem Rahmen
constexpr int GitterImRahmen = 3;              // Abstand des Gitters zum Rahmen, ringsum
constexpr int BalkenVonUnten = 24, BalkenHoehe = 16;
constexpr int FertigMindestbreite = 60, FertigHoehe = 25, FertigUeberBalken = 3;
constexpr int FertigInnenrand = 16; // Platz links und rechts der Beschriftung zusammen
constexpr int SummeVonRechts = 150, SummeMindestbreite = 65, SummeHoehe = 24;
constexpr int SummeInnenrand = 2;
constexpr int PunkteAbstand = 2, PunkteBreite = 80, PunkteHoehe = 20;
// Zwischen Balken und "Fertig!" und zwischen "Fertig!" und "Summe:" bleibt so viel frei,
// wenn das Fenster seine Mindestbreite hat.
constexpr int LueckeVorFertig = 1, LueckeNachFertig = 6;
// Die Spalten des Gitters: Nummer, Frage, Antwort, Punkte, Ampel. Frage und Antwort teilen
// sich, was Nummer, Punkte, Ampel und die Reserve für Linien und Bildlaufleiste übrig lassen,
// drei zu eins; die Frage ist dabei wenigstens so breit wie die breiteste Frage und ihr Rand.
constexpr int GitterSpalten = 5;
constexpr int AmpelBreite = 10, SpaltenReserve = 32, FrageRand = 4;
// Zeilenhöhen: Text plus Rand; eine Fragezeile hat platz.cy Textzeilen.
constexpr int KopfzeileRand = 6, FragezeileRand = 8;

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
    if (!ui_.beenden) ui_.beenden = [](int code) { std::exit(code); };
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
    Flaeche->setMinimumSize(MinBreite, MinHoehe);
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
    DrawGrid1->Vorlesen = [this](int c, int r, bool b) { return Vorlesetext(z_, c, r, b); };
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
    Form2 = new TForm2(z_, this);
    Form2->druckerwahl = druckerwahl_.get();
    Form2->meldungen = ui_.meldungen;
    Form3 = new TForm3(this);
    Form4 = new TForm4(this);
    Form5 = new TForm5(z_, this);
    Form5->frageStellen = ui_.frageStellen;
    Form5->meldungen = ui_.meldungen;
    Wegfenster = new TLoesungswegFenster(this);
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
    std::string meldung;
    const bool gelesen =
        EinstellungenLaden(z_.einstellungen, z_.ordner.einstellungsdatei, &meldung);
    // Eine Einstellungsdatei, die keine ist (eine Pipe, zu groß), einmal nennen.
    MeldeEinmal(meldung);
    if (!gelesen) {
        EinstellungenBearbeiten();
        return false;
    }
    FensterplaetzeAnwenden();
    ZeigeTitel();
    return true;
}

void TForm1::MeldeEinmal(const std::string& meldung) {
    if (!meldung.empty() && z_.gemeldet.insert(meldung).second) ui_.meldungen->Zeige(meldung);
}

void TForm1::FormShow() {
    Timer1->stop();
    z_.ausgewertet = false;
    DrawGrid1->auswahlZeigen = false;
    Loesungsweg1->setEnabled(false);
    Wegfenster->close();
    // Ein Datenordner, der sich nur lesen lässt, bleibt der Datenordner; gesagt wird das
    // einmal, bevor etwas nicht gespeichert wird.
    MeldeEinmal(DatenordnerMeldung(z_.ordner));
    LadeEinstellungen();
    const int anzahl = z_.Anzahl();
    FelderAnlegen(1, anzahl);
    for (int i = 1; i <= anzahl; ++i) {
        edit1_[i]->clear();
        edit2_[i]->clear();
    }
    AntwortfelderVerbergen();

    // Was beim letzten Mal nicht geschrieben werden konnte, kommt jetzt ins Journal; gelingt
    // es wieder nicht, zählt es trotzdem wie geschrieben.
    ErgebnisseNachtragen(z_.Journalpfad(), z_.offen);
    TLeseprobleme probleme;
    z_.journal = z_.LadeJournal(&probleme);
    z_.gewichte = BerechneGewichte(z_.journal);
    MeldeEinmal(NeueLeseprobleme(probleme, z_.gemeldet));
    TKontext kontext;
    kontext.betrieb = z_.einstellungen.betrieb;
    kontext.zufall = z_.zufall.get();
    // Die Auswahldatei wird einmal je Blatt gelesen, nicht für jede Frage.
    if (kontext.betrieb.art == tm_spezial) {
        std::string meldung;
        kontext.auswahl = LiesAuswahl(z_.ordner.spezialordner, kontext.betrieb.spezname, &meldung);
        MeldeEinmal(meldung);
    }
    kontext.meldungen = ui_.meldungen;
    kontext.gewichte = &z_.gewichte;
    kontext.ergebnisanzahl = static_cast<int>(z_.journal.Anzahl());
    if (BaueBlatt(z_.fragen, anzahl, kontext) != 0) {
        ui_.meldungen->Zeige("+++ Es sind nicht genügend Fragen erzeugbar.");
        z_.einstellungen.anzahlfragen = 3;
        EinstellungenSpeichern();
        ui_.beenden(9);
        return;
    }

    for (int i = 1; i <= anzahl; ++i) FelderBeschriften(edit1_[i], edit2_[i], z_.fragen[i], i);
    DrawGrid1->SetzeGroesse(GitterSpalten, anzahl + 1);
    DrawGrid1->SetzeAktuell(1, 1);
    DrawGrid1->SetzeTopRow(1);
    blattDa_ = true;
    FormResize(true);
    z_.sekunden = 0;
    ZeigeRestzeit();
    Timer1->start();
    // Mit jedem neuen Blatt kann man gleich lostippen: der Fokus steht im ersten Feld.
    DrawGrid1->setFocus(Qt::OtherFocusReason);
    DrawGrid1->WaehleZelle(1, 1);
}

void TForm1::ZeigeRestzeit() {
    const int rest = std::max(0, z_.einstellungen.maximalezeit - z_.sekunden);
    ProgressBar1->setFormat(
        QStringLiteral("%1:%2").arg(rest / 60).arg(rest % 60, 2, 10, QLatin1Char('0')));
}

void TForm1::FormResize(bool neuesBlatt) {
    // Das Layout verstellt selbst Größen; die Aufrufe, die es dabei auslöst, gehen ins Leere.
    if (imLayout_) return;
    imLayout_ = true;
    AufBildschirmHolen(this);
    // Die Fläche hat ein Mindestmaß; ein kleineres Fenster wird vergrößert.
    const int minB = Flaeche->minimumWidth(), minH = Flaeche->minimumHeight();
    const int fehlenX = std::max(0, minB - Flaeche->width());
    const int fehlenY = std::max(0, minH - Flaeche->height());
    if (fehlenX > 0 || fehlenY > 0) resize(width() + fehlenX, height() + fehlenY);
    const int cw = std::max(minB, Flaeche->width());
    const int ch = std::max(minH, Flaeche->height());

    Bevel1->setGeometry(0, 0, cw - 1, ch - ZeileUnterRahmen);
    const int bw = Bevel1->width(), bh = Bevel1->height();
    const int pbOben = ch - BalkenVonUnten;
    ProgressBar1->setGeometry(0, pbOben, bw * 2 / 5, BalkenHoehe);
    ProgressBar1->setRange(0, z_.einstellungen.maximalezeit);
    const int fertigbreite = FertigBreite();
    ButtonFertig->setGeometry(cw / 2 - fertigbreite / 2, pbOben - FertigUeberBalken, fertigbreite,
                              FertigHoehe);
    // Breiter als SummeMindestbreite, wenn die Schrift des Systems "Summe:" sonst abschneiden
    // würde; dann rückt es nach links, damit die Punkte rechts im Fenster bleiben.
    const int summenbreite = SummenBreite();
    StaticTextSumme->setGeometry(cw - SummeVonRechts - (summenbreite - SummeMindestbreite), pbOben,
                                 summenbreite, SummeHoehe);
    LabelSumme->setGeometry(StaticTextSumme->x() + StaticTextSumme->width() + PunkteAbstand, pbOben,
                            PunkteBreite, PunkteHoehe);
    // Die Summe setzt nur ein neues Blatt zurück; ein bloßes Vergrößern des Fensters
    // soll die Punkte eines ausgewerteten Blatts nicht löschen.
    if (neuesBlatt) LabelSumme->setText(QStringLiteral("0"));

    const int anzahl = z_.Anzahl();
    if (DrawGrid1->RowCount() != anzahl + 1 || DrawGrid1->ColCount() != GitterSpalten)
        DrawGrid1->SetzeGroesse(GitterSpalten, anzahl + 1);
    DrawGrid1->setGeometry(GitterImRahmen, GitterImRahmen, bw - 2 * GitterImRahmen,
                           bh - 2 * GitterImRahmen);

    if (!Trimme(z_.einstellungen.schrift).empty()) {
        const TSchrift s = SchriftAusText(z_.einstellungen.schrift);
        QFont f(QString::fromStdString(s.name));
        f.setPointSize(std::max(1, s.groesse));
        f.setBold(s.stil.fett);
        f.setItalic(s.stil.kursiv);
        f.setUnderline(s.stil.unterstrichen);
        f.setStrikeOut(s.stil.durchgestrichen);
        gitterschrift_ = f;
        const std::uint32_t rgb = FarbeAlsRgb(s.farbe);
        schriftfarbe_ = QColor((rgb >> 16) & 0xFF, (rgb >> 8) & 0xFF, rgb & 0xFF);
        // Weiß auf dem weißen Gitter wäre unsichtbar.
        if (schriftfarbe_ == QColor(Qt::white)) schriftfarbe_ = Qt::black;
        DrawGrid1->setFont(gitterschrift_);
    }
    QFont feldschrift = DrawGrid1->font();
    feldschrift.setPointSize(std::max(1, DrawGrid1->font().pointSize() - 2));
    for (int i = 1; i <= anzahl; ++i) {
        if (edit1_[i]) edit1_[i]->setFont(feldschrift);
        if (edit2_[i]) edit2_[i]->setFont(feldschrift);
    }

    const QFontMetrics fm(DrawGrid1->font());
    const int c0 = fm.horizontalAdvance(QStringLiteral(" %1 ").arg(anzahl));
    const int c3 = fm.horizontalAdvance(QStringLiteral(" Punkte "));
    const int c4 = AmpelBreite;
    const int rest = bw - (c0 + c3 + c4) - SpaltenReserve;
    const int breiteste = BreitesteFrage() + FrageRand;
    // So breit müsste der Rahmen sein, damit die Fragenspalte als ihre drei Viertel des Rests
    // die breiteste Frage fasst und alle Spalten zu sehen sind.
    noetigeRahmenbreite_ = (breiteste * 4 + 2) / 3 + c0 + c3 + c4 + SpaltenReserve;
    DrawGrid1->SetzeSpaltenbreite(0, c0);
    // Die Fragenspalte ist mindestens so breit wie die breiteste Frage des Blatts, damit
    // jedes Feld ganz in ihr steht; ist das Fenster zu schmal, blättert das Gitter waagrecht.
    DrawGrid1->SetzeSpaltenbreite(1, std::max(rest * 3 / 4, breiteste));
    DrawGrid1->SetzeSpaltenbreite(2, rest / 4);
    DrawGrid1->SetzeSpaltenbreite(3, c3);
    DrawGrid1->SetzeSpaltenbreite(4, c4);

    int h = 0;
    MitMessleinwand(DrawGrid1, DrawGrid1->font(), [&](QtLeinwand& l) { h = l.TextHoehe("9g"); });
    DrawGrid1->SetzeZeilenhoehe(0, h + KopfzeileRand);
    for (int i = 1; i <= anzahl; ++i)
        DrawGrid1->SetzeZeilenhoehe(i, h * z_.fragen[i].platz.cy + FragezeileRand);
    imLayout_ = false;

    // Die offenen Felder der gewählten Frage bleiben auch im kleiner gewordenen Gitter ganz
    // zu sehen. Erst nach dem Layout des Gitters (Bildlaufleisten) ist klar, wo sie stehen.
    QTimer::singleShot(0, this, [this] {
        const int zeile = DrawGrid1->Row();
        if (z_.ausgewertet || !blattDa_ || zeile < 1 || zeile > z_.Anzahl() || !edit1_[zeile] ||
            !edit1_[zeile]->isVisible())
            return;
        QWidget* fokus = QApplication::focusWidget();
        FelderZeigen(zeile);
        if (fokus && fokus->isVisible()) fokus->setFocus(Qt::OtherFocusReason);
    });
}

void TForm1::Timer1Timer() {
    ++z_.sekunden;
    if (z_.sekunden > z_.einstellungen.maximalezeit) {
        ButtonFertigClick();
        z_.sekunden = 0;
    } else {
        ProgressBar1->setValue(z_.sekunden);
        ZeigeRestzeit();
    }
}

bool TForm1::LaeuftBlatt() const {
    return Timer1->isActive();
}

void TForm1::ButtonFertigClick() {
    if (!Timer1->isActive()) return;
    Timer1->stop();
    z_.ausgewertet = true;
    DrawGrid1->auswahlZeigen = true;
    Loesungsweg1->setEnabled(true);
    const int summe = BewerteBlatt(z_.fragen, z_.Anzahl());
    LabelSumme->setText(QString::number(summe));
    DrawGrid1->viewport()->update();
    AuswertungAnsagen(LabelSumme, z_, summe);
    const int grund = ErgebnisAnhaengen(z_.Journalpfad(), z_.journal, z_.offen, z_.fragen,
                                        z_.Anzahl(), summe, z_.sekunden, z_.einstellungen);
    // Das nächste Jahrgangsblatt wählt seine Typen schon nach diesem Ergebnis, auch wenn es
    // noch nicht geschrieben ist.
    z_.gewichte = BerechneGewichte(z_.journal);
    // Lässt sich im ganzen Datenordner nichts speichern, ist das schon gesagt.
    if (grund != 0 && z_.ordner.schreibgrund == 0)
        ui_.meldungen->Zeige(
            "+++ Das Ergebnis konnte nicht gespeichert werden: " + z_.Journalpfad() + " (" +
            FehlerInWorten(grund) + "). Es wird beim nächsten Mal erneut versucht.");
}

void TForm1::ZeigeTitel() {
    const TEinstellungen& e = z_.einstellungen;
    setWindowTitle(QString::fromStdString(std::string(Versionstext) + " - " + e.benutzer + ", " +
                                          e.klasse + " [" + BetriebName(e.betrieb) + "]"));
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
    if (!Form5->close()) {
        e->ignore();
        return;
    }
    Timer1->stop();
    EinstellungenSpeichern(true);
    OffeneErgebnisseNachtragen();
    Form4->close();
    e->accept();
}

void TForm1::Optionen1Click() {
    ButtonFertigClick();
    // Gelöscht wird nur nach "OK" und einer Frage, deren Vorgabe "Nein" ist: ein Escape
    // oder eine versehentlich angekreuzte Box kostet niemanden seine Ergebnisse.
    if (EinstellungenBearbeiten() && Form3->CheckBox1->isChecked()) ErgebnisseLoeschenFragen();
    Form3->CheckBox1->setChecked(false);
    EinstellungenSpeichern();
    FormShow();
}

void TForm1::ErgebnisseLoeschenFragen() {
    const std::size_t anzahl = z_.LadeJournal().Anzahl();
    // Ohne Ergebnisse gibt es nichts zu löschen und nichts zu fragen.
    if (anzahl == 0) return;
    const std::string& name = z_.einstellungen.benutzer;
    const std::string frage =
        anzahl == 1 ? "Das eine Ergebnis von " + name + " löschen?"
                    : "Alle " + std::to_string(anzahl) + " Ergebnisse von " + name + " löschen?";
    if (FrageStellen(ui_.frageStellen, this, QString::fromStdString(frage), false,
                     TAntwort::Nein) != TAntwort::Ja)
        return;
    const int grund = JournalLoeschen(z_.ordner.datenordner, name, &z_.offen);
    if (grund != 0)
        ui_.meldungen->Zeige("+++ Die Ergebnisse konnten nicht gelöscht werden: " +
                             z_.Journalpfad() + " (" + FehlerInWorten(grund) + ").");
}

std::string TForm1::SchriftTextVon(const QFont& f) const {
    TSchrift s;
    s.name = f.family().toStdString();
    s.groesse = std::max(1, InPunkten(f, DrawGrid1->logicalDpiY()).pointSize());
    s.stil = {f.bold(), f.italic(), f.underline(), f.strikeOut()};
    // Der Schriftdialog kennt keine Farbe; die bisherige bleibt.
    const std::string& bisher = z_.einstellungen.schrift;
    s.farbe = Trimme(bisher).empty() ? clWindowText : SchriftFarbe(bisher);
    return SchriftText(s);
}

void TForm1::SchriftFesthalten() {
    // Die Schrift des Gitters steht von Anfang an in den Einstellungen, nicht erst, wenn
    // sie einmal gewählt wurde: so zeigen Datei und Informationen, womit gezeichnet wird.
    if (Trimme(z_.einstellungen.schrift).empty())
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

void TForm1::FensterFuerSpaltenVerbreitern() {
    // Mit größerer Schrift wird die Fragenspalte breiter; damit "Antwort" und "Punkte" nicht
    // aus dem Fenster geschoben werden, wächst es um das Fehlende, soweit der Bildschirm reicht.
    const int fehlt = noetigeRahmenbreite_ - Bevel1->width();
    if (fehlt <= 0) return;
    int breite = width() + fehlt;
    if (const QScreen* schirm = screen()) {
        const int rand = frameGeometry().width() - width();
        breite = std::min(breite, schirm->availableGeometry().width() - rand);
    }
    if (breite <= width()) return;
    resize(breite, height());
    AufBildschirmHolen(this);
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
    int grund = 0;
    if (::EinstellungenSpeichern(z_.einstellungen, z_.ordner.einstellungsdatei, &grund)) {
        einstellungsfehlerGemeldet_ = false;
        return;
    }
    // Die alte Datei bleibt ganz. Gemeldet wird ein Fehler einmal, bis das Speichern
    // wieder gelingt, und immer beim Beenden, bevor das Fenster zugeht.
    if (einstellungsfehlerGemeldet_ && !beimBeenden) return;
    if (z_.ordner.schreibgrund != 0) return; // der Datenordner ist schon als solcher gemeldet
    einstellungsfehlerGemeldet_ = true;
    ui_.meldungen->Zeige("+++ Die Einstellungen konnten nicht gespeichert werden: " +
                         z_.ordner.einstellungsdatei + " (" + FehlerInWorten(grund) + ").");
}

void TForm1::OffeneErgebnisseNachtragen() {
    // Alle Journale mit offenen Sätzen: das des Benutzers und die, deren Sätze nur noch
    // im Speicher liegen (der Benutzer wurde inzwischen gewechselt).
    std::vector<std::string> pfade{z_.Journalpfad()};
    for (const auto& [pfad, saetze] : z_.offen.imSpeicher)
        if (pfad != pfade.front()) pfade.push_back(pfad);
    for (const std::string& pfad : pfade) {
        const int grund = ErgebnisseNachtragen(pfad, z_.offen);
        if (grund == 0) continue;
        auto it = z_.offen.imSpeicher.find(pfad);
        // Was in der offenen Datei liegt, kommt beim nächsten Start ins Journal; nur was
        // auch dort keinen Platz fand, ginge mit dem Programm verloren.
        if (it != z_.offen.imSpeicher.end() && !it->second.empty())
            ui_.meldungen->Zeige(
                (it->second.size() == 1
                     ? std::string("+++ Ein Ergebnis konnte nicht gespeichert werden und geht")
                     : "+++ " + std::to_string(it->second.size()) +
                           " Ergebnisse konnten nicht gespeichert werden und gehen") +
                " beim Beenden verloren: " + pfad + " (" + FehlerInWorten(grund) + ").");
    }
}

void TForm1::FensterplaetzeMerken() {
    z_.einstellungen.form1 = PlatzVon(this);
    z_.einstellungen.form2 = PlatzVon(Form2);
    z_.einstellungen.form4 = PlatzVon(Form4);
    z_.einstellungen.form5 = PlatzVon(Form5);
}

void TForm1::FensterplaetzeAnwenden() {
    PlatzSetzen(this, z_.einstellungen.form1);
    PlatzSetzen(Form2, z_.einstellungen.form2);
    PlatzSetzen(Form4, z_.einstellungen.form4);
    PlatzSetzen(Form5, z_.einstellungen.form5);
    AufBildschirmHolen(this);
}

// ---- Antwortfelder und Gitter

QPoint TForm1::GitterNachFenster(QPoint p) const {
    return DrawGrid1->viewport()->mapTo(Flaeche, p);
}

void TForm1::FelderAnlegen(int von, int bis) {
    QFont feldschrift = DrawGrid1->font();
    feldschrift.setPointSize(std::max(1, feldschrift.pointSize() - 2));
    for (int i = std::max(1, von); i <= std::min(bis, MaxFragen); ++i) {
        if (edit1_[i]) continue;
        auto abbildung = [this](QPoint p) { return GitterNachFenster(p); };
        edit1_[i] = new TAntwortEdit(Flaeche, abbildung);
        edit2_[i] = new TAntwortEdit(Flaeche, abbildung);
        for (TAntwortEdit* e : {edit1_[i], edit2_[i]}) {
            e->setFont(feldschrift);
            e->installEventFilter(this);
            e->setObjectName(QStringLiteral("edit%1_%2").arg(e == edit1_[i] ? 1 : 2).arg(i));
        }
        connect(edit1_[i], &TAntwortEdit::EingabeFertig, this, [this, i] { NaechsteFrage(i, 1); });
        connect(edit2_[i], &TAntwortEdit::EingabeFertig, this, [this, i] { NaechsteFrage(i, 2); });
        connect(edit1_[i], &TAntwortEdit::TabVor, this, [this, i] { NaechsteFrage(i, 1); });
        connect(edit2_[i], &TAntwortEdit::TabVor, this, [this, i] { NaechsteFrage(i, 2); });
        z_.fragen[i].edit1 = edit1_[i];
        z_.fragen[i].edit2 = edit2_[i];
    }
}

void TForm1::NaechsteFrage(int i, int feld) {
    if (z_.ausgewertet) return;
    if (feld == 1 && z_.fragen[i].einganzahl == 2) {
        edit2_[i]->setFocus(Qt::TabFocusReason);
        return;
    }
    if (i < z_.Anzahl())
        DrawGrid1->WaehleZelle(1, i + 1);
    else
        ButtonFertig->setFocus(Qt::TabFocusReason);
}

void TForm1::AntwortfelderVerbergen() {
    // Alle Felder, auch die von Zeilen, die das Blatt nicht mehr hat: sonst bliebe nach dem
    // Verkleinern ein Feld des alten Blatts mitten im Gitter stehen.
    for (int i = 1; i <= MaxFragen; ++i) {
        if (edit1_[i]) edit1_[i]->hide();
        if (edit2_[i]) edit2_[i]->hide();
    }
}

int TForm1::BreitesteFrage() const {
    if (!blattDa_) return 0;
    // Jede Frage auf einer messenden Fläche mit der Schrift des Gitters, in einer Zelle am
    // linken Rand; die echten Felder bleiben dabei, wo sie sind.
    auto kopie = std::make_unique<TFragen>();
    EinfachesAntwortfeld feld1, feld2;
    int breiteste = 0;
    MitMessleinwand(DrawGrid1, DrawGrid1->font(), [&](QtLeinwand& l) {
        Zeichenlage lage;
        for (int i = 1; i <= z_.Anzahl(); ++i) {
            (*kopie)[1] = z_.fragen[i];
            (*kopie)[1].edit1 = &feld1;
            (*kopie)[1].edit2 = &feld2;
            Ausmass mass(l);
            ZeichneFrage(mass, lage, Rechteck{0, 0, 100, 100}, *kopie, 1, false);
            breiteste = std::max(breiteste, mass.Rechts());
        }
    });
    return breiteste;
}

void TForm1::MindestgroesseSetzen() {
    // Die untere Zeile muss ganz bleiben: der Balken (2/5 der Breite) endet vor "Fertig!",
    // und "Fertig!" (in der Mitte) vor "Summe:" mit den Punkten am rechten Rand. "Summe:"
    // endet immer summeEnde vor dem rechten Rand; ein breiteres rückt nach links.
    const int fertig = FertigBreite(), summe = SummenBreite();
    const int summeEnde = SummeVonRechts - SummeMindestbreite;
    const int breite = std::max({MinBreite, 5 * (fertig + 2 * LueckeVorFertig),
                                 2 * (summeEnde + summe + fertig / 2 + LueckeNachFertig)});
    Flaeche->setMinimumSize(breite, MinHoehe);
}

int TForm1::FertigBreite() const {
    return std::max(FertigMindestbreite,
                    ButtonFertig->fontMetrics().horizontalAdvance(ButtonFertig->text()) +
                        FertigInnenrand);
}

int TForm1::SummenBreite() const {
    return std::max(SummeMindestbreite,
                    StaticTextSumme->fontMetrics().horizontalAdvance(StaticTextSumme->text()) +
                        SummeInnenrand);
}

void TForm1::FelderPlatzieren(int i) {
    const QRect zelle = DrawGrid1->ZellRechteck(1, i);
    if (zelle.isEmpty()) return;
    MitMessleinwand(DrawGrid1, DrawGrid1->font(), [&](QtLeinwand& l) {
        ZeichneFrage(l, z_.lage, AlsRechteck(zelle), z_.fragen, i, false);
    });
}

void TForm1::DrawGrid1SelectCell(int spalte, int zeile) {
    if (z_.ausgewertet) return;
    AntwortfelderVerbergen();
    if (spalte != 1 || zeile < 1 || zeile > z_.Anzahl()) return;
    FelderZeigen(zeile);
    edit1_[zeile]->setFocus(Qt::OtherFocusReason);
}

void TForm1::FelderZeigen(int zeile) {
    FelderPlatzieren(zeile);
    // Ein Feld, das rechts aus der Fläche (oder unter Spalte 0) stünde, wird durch
    // waagrechtes Blättern ganz sichtbar; die Felder kommen danach an ihre neue Stelle.
    QRect felder(edit1_[zeile]->Left(), edit1_[zeile]->Top(), edit1_[zeile]->Width(),
                 edit1_[zeile]->Height());
    if (z_.fragen[zeile].einganzahl == 2)
        felder |= QRect(edit2_[zeile]->Left(), edit2_[zeile]->Top(), edit2_[zeile]->Width(),
                        edit2_[zeile]->Height());
    const int vorher = DrawGrid1->Links();
    DrawGrid1->BereichZeigen(felder.left(), felder.left() + felder.width());
    if (DrawGrid1->Links() != vorher) FelderPlatzieren(zeile);
    edit1_[zeile]->SetzeVisible(true);
    edit2_[zeile]->SetzeVisible(z_.fragen[zeile].einganzahl == 2);
    DrawGrid1->viewport()->update();
}

void TForm1::DrawGrid1TopLeftChanged() {
    // Die Felder wandern beim Blättern nicht mit; sie verschwinden, bis eine Frage gewählt wird.
    AntwortfelderVerbergen();
}

void TForm1::DrawGrid1MouseDown(int spalte, int zeile) {
    if (spalte != 4 || zeile < 1 || zeile > z_.Anzahl()) return;
    if (Loesungsweg1Click(zeile)) return;
    const TFrage& f = z_.fragen[zeile];
    if (!f.nachlernen || f.nachlernpdf.empty()) return;
    if (const std::string pfad = FindeNachlernmaterial(z_.ordner, f.nachlernpdf); !pfad.empty())
        ui_.oeffner->Oeffne(pfad);
}

int TForm1::AktuelleZeile() const {
    if (const int i = ZeileVonFeld(QApplication::focusWidget()); i > 0) return i;
    const int zeile = DrawGrid1->Row();
    return zeile >= 1 && zeile <= z_.Anzahl() && blattDa_ ? zeile : 0;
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

QString TForm1::DrawGrid1Hinweis(int, int zeile) const {
    if (zeile < 1 || zeile > z_.Anzahl()) return {};
    return QString::fromStdString(TypCode(z_.fragen[zeile].fragetyp));
}

QFont TForm1::Gitterschrift() const {
    return DrawGrid1->font();
}

void TForm1::ZeichneZelle(QPainter& p, int spalte, int zeile, const QRect& r) {
    QtLeinwand l(p);
    l.SetzeSchriftfarbe(AlsFarbe(schriftfarbe_));
    l.SetzeStiftfarbe(farben::Schwarz);
    static const char* const Kopf[] = {"", "Frage", "Antwort", "Punkte", " "};
    if (zeile == 0) {
        // Kopfzeile auf dem Grau der festen Zellen.
        l.SetzePinselfarbe(Farbe{240, 240, 240});
        if (spalte >= 1) l.TextOut(r.left() + 2, r.top() + 2, Kopf[spalte]);
        return;
    }
    // Vor dem ersten Blatt (der Einstellungsdialog des ersten Starts steht davor) gibt es
    // noch keine Fragen zu zeigen.
    if (zeile > z_.Anzahl() || !blattDa_) return;
    const TFrage& f = z_.fragen[zeile];
    switch (spalte) {
    case 0: {
        l.SetzePinselfarbe(Farbe{240, 240, 240});
        const std::string nummer = std::to_string(zeile);
        l.TextOut(r.left() + (r.width() - l.TextBreite(nummer) - 6), r.top() + 2, nummer);
        break;
    }
    case 1:
        ZeichneFrage(l, z_.lage, AlsRechteck(r), z_.fragen, zeile, false);
        break;
    case 2:
        if (z_.ausgewertet) ZeichneLoesung(l, z_.lage, AlsRechteck(r), f, zeile, false);
        break;
    case 3:
        if (z_.ausgewertet && f.fragetyp != ft_keiner) {
            l.SetzeStiftfarbe(farben::Schwarz);
            const std::string punkte = std::to_string(f.punkte2);
            l.TextOut((r.width() - l.TextBreite(punkte)) / 2 + r.left() + 2, r.top() + 2, punkte);
        }
        break;
    case 4:
        if (z_.ausgewertet) {
            const Farbe vorher = l.Pinselfarbe();
            l.SetzePinselfarbe(f.geschafft     ? farben::Gruen
                               : f.punkte2 > 0 ? farben::Gelb
                                               : farben::Rot);
            l.FillRect(r.left(), r.top(), r.left() + r.width(), r.top() + r.height());
            l.SetzePinselfarbe(vorher);
        }
        break;
    }
}

int TForm1::ZeileVonFeld(const QObject* objekt) const {
    for (int i = 1; i <= z_.Anzahl(); ++i)
        if (objekt == edit1_[i] || objekt == edit2_[i]) return i;
    return 0;
}

bool TForm1::FeldTaste(int i, QEvent* e) {
    auto* k = static_cast<QKeyEvent*>(e);
    if (e->type() == QEvent::ShortcutOverride) {
        // Strg+A gehört dem Menü ("Aufgabenblatt"), nicht dem Markieren im Feld.
        if (k->matches(QKeySequence::SelectAll)) {
            e->ignore();
            return true;
        }
        return false;
    }
    // Alt mit einem Buchstaben ist ein Kürzel oder nichts, nie ein Zeichen im Feld.
    if (TipptMitAlt(k)) return true;
    if (k->modifiers() & ~Qt::KeypadModifier) return false;
    switch (k->key()) {
    case Qt::Key_Up:
    case Qt::Key_PageUp:
        // In die vorige bzw. nächste Frage, ins erste Feld.
        if (i > 1) DrawGrid1->WaehleZelle(1, i - 1);
        return true;
    case Qt::Key_Down:
    case Qt::Key_PageDown:
        if (i < z_.Anzahl()) DrawGrid1->WaehleZelle(1, i + 1);
        return true;
    case Qt::Key_Escape:
        // Zurück ins Gitter, mit dieser Frage als aktueller Zeile.
        DrawGrid1->SetzeAktuell(1, i);
        DrawGrid1->setFocus(Qt::ShortcutFocusReason);
        return true;
    default:
        return false;
    }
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
