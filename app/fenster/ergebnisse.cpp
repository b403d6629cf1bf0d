// Der Ergebnisdialog: Tabelle aus Journal und Gewichten, in einem Gitter, das sich
// seine Texte erst beim Malen holt, und der Verlauf der Themen, der erst gerechnet
// wird, wenn seine Seite zu sehen ist.
#include "app/fenster/ergebnisse.h"

#include <QBuffer>
#include <QDir>
#include <QFileDialog>
#include <QFontMetrics>
#include <QHBoxLayout>
#include <QHash>
#include <QImage>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QShortcut>
#include <QStandardPaths>
#include <QTabWidget>
#include <QVBoxLayout>
#include <algorithm>
#include <array>
#include <cstring>

#include "app/fenster/bildschirm.h"
#include "app/fenster/druckmenue.h"
#include "app/fenster/schnittstellen.h"
#include "app/fenster/verlauf.h"
#include "daten/auswahldatei.h"
#include "daten/dateien.h"
#include "daten/einstellungen.h"
#include "fragen/katalog.h"
#include "fragen/zahltext.h"

namespace {

constexpr int Linie = TGitterachse::Linie;
const QColor Festfarbe(240, 240, 240);

// Gewichte und Anteile mit fester Stellenzahl und dem Dezimaltrenner des Systems.
QString AnzeigeZahl(double wert, int stellen) {
    std::string s = FestText(wert, stellen);
    for (char& c : s)
        if (c == '.') c = Dezimaltrenner();
    return QString::fromStdString(s);
}

// Der Anteil eines Typs auf Blatt j, wenn er dort vorkam; sonst leer.
QString ErfolgText(const TJournal& journal, std::size_t j, int typ) {
    const auto typen = journal.Typen(j);
    const auto it = std::lower_bound(typen.begin(), typen.end(), typ,
                                     [](const TTypErfolg& e, int t) { return e.typ < t; });
    if (it == typen.end() || it->typ != typ || !it->vorhanden) return {};
    return AnzeigeZahl(it->erfolg, 1);
}

} // namespace

// ---- Das Gitter

TStringGrid::TStringGrid(QWidget* eltern) : QAbstractScrollArea(eltern) {
    setFrameStyle(QFrame::Panel | QFrame::Sunken);
    setFocusPolicy(Qt::StrongFocus);
    viewport()->setAutoFillBackground(false);
    // Die Bildlaufleisten zählen Zellen, nicht Pixel: ein Schritt ist eine Zeile oder Spalte.
    connect(horizontalScrollBar(), &QScrollBar::valueChanged, this, [this](int wert) {
        if (!imBildlauf_) SetzeLeftCol(wert + spalten_.fest);
    });
    connect(verticalScrollBar(), &QScrollBar::valueChanged, this, [this](int wert) {
        if (!imBildlauf_) SetzeTopRow(wert + zeilen_.fest);
    });
}

void TStringGrid::SetzeGroesse(int spalten, int zeilen) {
    spalten_.groessen.resize(std::max(1, spalten), 64);
    zeilen_.groessen.resize(std::max(1, zeilen), Standardhoehe);
    spalten_.fest = std::min(spalten_.fest, ColCount() - 1);
    BildlaufNeu();
    viewport()->update();
}

void TStringGrid::SetzeFesteSpalten(int anzahl) {
    spalten_.fest = std::clamp(anzahl, 0, ColCount() - 1);
    BildlaufNeu();
    viewport()->update();
}

void TStringGrid::SetzeSpaltenbreite(int spalte, int breite) {
    if (spalte < 0 || spalte >= ColCount()) return;
    spalten_.groessen[spalte] = breite;
    // Beim Aufbau kommen tausende Breiten nacheinander: der Bildlauf wird erst beim
    // Zeigen oder Malen neu bestimmt.
    bildlaufAlt_ = true;
    viewport()->update();
}

void TStringGrid::SetzeZeilenhoehe(int zeile, int hoehe) {
    if (zeile < 0 || zeile >= RowCount()) return;
    zeilen_.groessen[zeile] = hoehe;
    bildlaufAlt_ = true;
    viewport()->update();
}

void TStringGrid::SetzeLeftCol(int spalte) {
    if (bildlaufAlt_) BildlaufNeu();
    spalte = std::clamp(spalte, spalten_.fest, spalten_.Letzte(viewport()->width()));
    if (spalte == spalten_.erste) return;
    spalten_.erste = spalte;
    BildlaufNeu();
    viewport()->update();
}

void TStringGrid::SetzeTopRow(int zeile) {
    if (bildlaufAlt_) BildlaufNeu();
    zeile = std::clamp(zeile, zeilen_.fest, zeilen_.Letzte(viewport()->height()));
    if (zeile == zeilen_.erste) return;
    zeilen_.erste = zeile;
    BildlaufNeu();
    viewport()->update();
}

void TStringGrid::BildlaufNeu() {
    bildlaufAlt_ = false;
    auto stelle = [this](TGitterachse& a, QScrollBar* leiste, int flaeche) {
        const int letzte = a.Letzte(flaeche);
        a.erste = std::clamp(a.erste, a.fest, letzte);
        // Eine Seite: so viele bewegliche Zellen, wie ab der ersten ganz zu sehen sind.
        int frei = flaeche - a.Anfang(a.erste), seite = 0;
        for (int i = a.erste; i < static_cast<int>(a.groessen.size()); ++i) {
            frei -= a.groessen[i] + Linie;
            if (frei < 0) break;
            ++seite;
        }
        imBildlauf_ = true;
        leiste->setRange(0, letzte - a.fest);
        leiste->setPageStep(std::max(1, seite));
        leiste->setSingleStep(1);
        leiste->setValue(a.erste - a.fest);
        imBildlauf_ = false;
    };
    stelle(spalten_, horizontalScrollBar(), viewport()->width());
    stelle(zeilen_, verticalScrollBar(), viewport()->height());
}

QRect TStringGrid::ZellRechteck(int spalte, int zeile) const {
    const int x = spalten_.Anfang(spalte), y = zeilen_.Anfang(zeile);
    if (x < 0 || y < 0 || x >= viewport()->width() || y >= viewport()->height()) return {};
    return QRect(x, y, spalten_.groessen[spalte], zeilen_.groessen[zeile]);
}

void TStringGrid::paintEvent(QPaintEvent*) {
    if (bildlaufAlt_) BildlaufNeu();
    QPainter p(viewport());
    p.fillRect(viewport()->rect(), Qt::white);
    p.setFont(font());
    // Die sichtbaren Spalten und Zeilen: erst die festen, dann ab der ersten beweglichen.
    const auto spalten = spalten_.Sichtbare(viewport()->width());
    const auto zeilen = zeilen_.Sichtbare(viewport()->height());
    for (const auto& [r, y] : zeilen)
        for (const auto& [c, x] : spalten) {
            const QRect zelle(x, y, spalten_.groessen[c], zeilen_.groessen[r]);
            const bool fest = r < zeilen_.fest || c < spalten_.fest;
            p.fillRect(zelle, fest ? Festfarbe : QColor(Qt::white));
            const QString text = Cells(c, r);
            if (!text.isEmpty()) {
                p.setPen(Qt::black);
                p.drawText(zelle.adjusted(2, 0, -1, 0), Qt::AlignLeft | Qt::AlignVCenter, text);
            }
            // Linien rechts und unten; die der festen Zellen dunkler.
            p.setPen(fest ? QColor(128, 128, 128) : QColor(192, 192, 192));
            p.drawLine(zelle.right() + 1, zelle.top(), zelle.right() + 1, zelle.bottom() + 1);
            p.drawLine(zelle.left(), zelle.bottom() + 1, zelle.right() + 1, zelle.bottom() + 1);
        }
}

void TStringGrid::resizeEvent(QResizeEvent* e) {
    QAbstractScrollArea::resizeEvent(e);
    BildlaufNeu();
}

void TStringGrid::keyPressEvent(QKeyEvent* e) {
    // Pfeile und Bildtasten blättern über die Leisten; Pos1 und Ende springen zum
    // ersten und letzten Blatt.
    switch (e->key()) {
    case Qt::Key_Home:
        SetzeLeftCol(spalten_.fest);
        if (e->modifiers() & Qt::ControlModifier) SetzeTopRow(zeilen_.fest);
        return;
    case Qt::Key_End:
        SetzeLeftCol(ColCount() - 1);
        if (e->modifiers() & Qt::ControlModifier) SetzeTopRow(RowCount() - 1);
        return;
    default:
        QAbstractScrollArea::keyPressEvent(e);
    }
}

// ---- Der Dialog

TForm2::TForm2(TZustand& zustand, QWidget* eltern) : QDialog(eltern), z_(zustand) {
    setWindowTitle(QStringLiteral(" Ergebnisse"));
    setModal(true);
    // Strg+Tab wechselt die Seiten (das tut QTabWidget selbst, sobald der Fokus in ihm liegt).
    Seiten = new QTabWidget(this);
    auto* tabelle = new QWidget;
    auto* tabellenform = new QVBoxLayout(tabelle);
    tabellenform->setContentsMargins(0, 0, 0, 0);
    StringGrid1 = new TStringGrid(tabelle);
    tabellenform->addWidget(StringGrid1);
    StringGrid1->Zelle = [this](int spalte, int zeile) { return Zelle(spalte, zeile); };
    // Die Spalten sind schmal (64, 44, 20); kleine Schrift hält die Kürzel lesbar.
    QFont klein;
    klein.setFamilies({QStringLiteral("MS Sans Serif"), QStringLiteral("Liberation Sans Narrow"),
                       QStringLiteral("DejaVu Sans Condensed"), QStringLiteral("DejaVu Sans")});
    klein.setPixelSize(11);
    StringGrid1->setFont(klein);
    Seiten->addTab(tabelle, QStringLiteral("&Tabelle"));

    auto* verlauf = new QWidget;
    auto* verlaufsform = new QHBoxLayout(verlauf);
    verlaufsform->setContentsMargins(4, 4, 4, 4);
    auto* spalte = new QVBoxLayout;
    auto* themen = new QLabel(QStringLiteral("T&hemen:"));
    Themenliste = new QListWidget;
    Themenliste->setMaximumWidth(190);
    themen->setBuddy(Themenliste);
    BildSpeichern = new QPushButton(QStringLiteral("Als &Bild speichern…"));
    BildSpeichern->setToolTip(QStringLiteral("Den Verlauf als PNG-Bild speichern (Strg+S); "
                                             "Strg+P druckt ihn."));
    spalte->addWidget(themen);
    spalte->addWidget(Themenliste, 1);
    spalte->addWidget(BildSpeichern);
    verlaufsform->addLayout(spalte);
    Verlaufsbild = new TVerlaufsbild;
    verlaufsform->addWidget(Verlaufsbild, 1);
    Seiten->addTab(verlauf, QStringLiteral("&Verlauf"));
    connect(Themenliste, &QListWidget::itemChanged, this, [this] { ThemenlisteGeaendert(); });
    // Wer mit Strg+Tab eine Seite aufschlägt, kann auf ihr gleich weitermachen: auf "Verlauf"
    // mit Pfeilen und Leertaste in den Themen, auf "Tabelle" blätternd im Gitter.
    connect(Seiten, &QTabWidget::currentChanged, this, [this](int seite) {
        if (!isVisible()) return;
        QWidget* ziel = seite == 1 ? static_cast<QWidget*>(Themenliste) : StringGrid1;
        ziel->setFocus(Qt::TabFocusReason);
    });
    connect(BildSpeichern, &QPushButton::clicked, this, [this] { BildSpeichernClick(); });
    auto* drucken = new QShortcut(QKeySequence::Print, this);
    connect(drucken, &QShortcut::activated, this, [this] { VerlaufDrucken(); });
    auto* speichern = new QShortcut(QKeySequence::Save, this);
    connect(speichern, &QShortcut::activated, this, [this] { BildSpeichernClick(); });

    Button1 = new QPushButton(QStringLiteral("OK"), this);
    Button1->resize(75, 20);
    Button1->setDefault(true);
    connect(Button1, &QPushButton::clicked, this, &QDialog::accept);
    resize(Form2Vorgabe.width, Form2Vorgabe.height);
    move(Form2Vorgabe.left, Form2Vorgabe.top);
}

void TForm2::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    AufBildschirmHolen(this);
    FormShow();
}

void TForm2::resizeEvent(QResizeEvent* e) {
    QDialog::resizeEvent(e);
    FormResize();
}

namespace {

// Die Tabelle füllt das Fenster bis auf einen schmalen Rand und die Zeile für "OK" darunter;
// der Knopf steht rechts unten.
constexpr int TabellenRand = 2, ZeileUnterTabelle = 23;
constexpr int KnopfAbstandRechts = 4, KnopfVonUnten = 22;

} // namespace

void TForm2::FormResize() {
    AufBildschirmHolen(this);
    Seiten->setGeometry(TabellenRand, TabellenRand, width() - 2 * TabellenRand,
                        height() - TabellenRand - ZeileUnterTabelle);
    Button1->move(width() - Button1->width() - KnopfAbstandRechts, height() - KnopfVonUnten);
}

QString TForm2::Zelle(int spalte, int zeile) const {
    const int m = static_cast<int>(typen_.size());
    const TJournal& liste = z_.journal;
    if (zeile == 0) {
        if (spalte == 0) return QStringLiteral("Art");
        if (spalte == 1) return QStringLiteral("Erfolg");
        return QString::number(spalte - 1);
    }
    if (spalte == 0) {
        if (zeile <= m) return QString::fromStdString(TypCode(typen_[zeile - 1]));
        return zeile == m + 1   ? QStringLiteral("    Punkte")
               : zeile == m + 2 ? QStringLiteral("    Zeit")
                                : QString();
    }
    if (spalte == 1) return zeile <= m ? AnzeigeZahl(z_.gewichte[typen_[zeile - 1]], 3) : QString();
    // Das Journal kann sich nur mit einem neuen Aufbau ändern; sicher ist sicher.
    const auto j = static_cast<std::size_t>(spalte - 2);
    if (j >= liste.Anzahl()) return {};
    if (zeile <= m) return ErfolgText(liste, j, typen_[zeile - 1]);
    if (zeile == m + 1) return QString::number(liste.Punkte(j));
    if (zeile == m + 2) return QString::number(liste.Dauer(j));
    return {};
}

void TForm2::FormShow() {
    TLeseprobleme probleme;
    z_.journal = z_.LadeJournal(&probleme);
    if (const std::string m = NeueLeseprobleme(probleme, z_.gemeldet); !m.empty()) {
        TMeldungsfenster eigene(this);
        (meldungen ? *meldungen : static_cast<Meldungen&>(eigene)).Zeige(m);
    }
    const TJournal& liste = z_.journal;
    const int n = static_cast<int>(liste.Anzahl());
    TStringGrid* g = StringGrid1;
    if (!liste.Leer())
        setWindowTitle(QStringLiteral(" Ergebnisse von ") +
                       QString::fromStdString(liste.ErsterBenutzer()));

    const TBetrieb& b = z_.einstellungen.betrieb;
    std::array<bool, AnzahlTypen> imBetrieb{};
    typen_.clear();
    const TAuswahlCodes auswahl =
        b.art == tm_spezial ? LiesAuswahl(z_.ordner.spezialordner, b.spezname) : std::nullopt;
    for (int t = 0; t < AnzahlTypen; ++t) {
        switch (b.art) {
        case tm_jahrgang:
            imBetrieb[t] = FrageImJahrgang(t, b.jahrgang, nullptr);
            break;
        case tm_basis:
            imBetrieb[t] = FrageImThema(t, b.thema);
            break;
        case tm_spezial:
            imBetrieb[t] = FrageInAuswahl(t, auswahl);
            break;
        }
        if (imBetrieb[t]) typen_.push_back(t);
    }
    const int m = static_cast<int>(typen_.size());
    z_.gewichte = BerechneGewichte(liste);

    g->SetzeGroesse(n + 2, m + 3);
    for (int r = 1; r < m + 3; ++r) g->SetzeZeilenhoehe(r, 17);
    g->SetzeZeilenhoehe(0, 20);
    g->SetzeFesteSpalten(n + 2 > 2 ? 2 : 1);

    // Die Entwurfsbreiten (64, 44, 20) reichen unter Linux-Schriften nicht für
    // "bruchmult1v" oder eine Zeit wie 301: jede Spalte wird so breit, dass ihr
    // längster Eintrag ganz zu lesen ist. Die Blattspalten halten nur wenige
    // verschiedene Zahlen; jede wird einmal gesetzt und gemessen.
    const QFontMetrics fm(g->font());
    auto textBreite = [&fm](const QString& text) { return fm.horizontalAdvance(text) + 6; };
    QHash<quint64, int> anteilBreite; // nach den Bits des Anteils: auch NaN trifft sich
    // Zahlen: je Ziffer einmal gemessen (Ziffern stehen ohne Unterschneidung nebeneinander);
    // so kosten 10 000 Spaltennummern keine 10 000 Textmessungen.
    std::array<int, 10> ziffer{};
    for (int d = 0; d < 10; ++d) ziffer[d] = fm.horizontalAdvance(QChar('0' + d));
    const int minus = fm.horizontalAdvance(QChar('-'));
    auto zahl = [&](int wert) {
        long long w = wert;
        int breite = 6;
        if (w < 0) {
            breite += minus;
            w = -w;
        }
        do {
            breite += ziffer[w % 10];
            w /= 10;
        } while (w > 0);
        return breite;
    };
    auto anteil = [&](double wert) {
        quint64 bits;
        std::memcpy(&bits, &wert, sizeof bits);
        auto it = anteilBreite.constFind(bits);
        if (it == anteilBreite.constEnd())
            it = anteilBreite.insert(bits, textBreite(AnzeigeZahl(wert, 1)));
        return *it;
    };
    for (int c = 0; c < 2; ++c) {
        int breite = c == 0 ? 64 : 44;
        for (int r = 0; r < m + 3; ++r) breite = std::max(breite, textBreite(Zelle(c, r)));
        g->SetzeSpaltenbreite(c, breite);
    }
    for (int j = 0; j < n; ++j) {
        int breite = std::max({20, zahl(j + 1), zahl(liste.Punkte(j)), zahl(liste.Dauer(j))});
        for (const TTypErfolg& e : liste.Typen(j))
            if (e.vorhanden && imBetrieb[e.typ]) breite = std::max(breite, anteil(e.erfolg));
        g->SetzeSpaltenbreite(j + 2, breite);
    }
    // Ein neuer Aufbau beginnt oben links.
    g->SetzeLeftCol(0);
    g->SetzeTopRow(0);
    g->viewport()->update();

    // Der Verlauf bekommt nur das Journal und die Themen; gerechnet wird erst beim Malen
    // seiner Seite, je gewähltem Thema einmal.
    ThemenlisteFuellen(imBetrieb);
}

void TForm2::ThemenlisteFuellen(const std::array<bool, AnzahlTypen>& imBetrieb) {
    std::vector<TVerlaufsthema> themen = ThemenDerTypen(imBetrieb);
    fuellt_ = true;
    Themenliste->clear();
    std::vector<int> gewaehlt;
    // Beim ersten Zeigen ist das erste Thema angekreuzt; danach bleibt die Wahl des Benutzers,
    // soweit ihre Themen noch zur Übungsart gehören.
    if (ersteWahl_ && !themen.empty()) gewaehlteThemen_ = {themen.front().nummer};
    ersteWahl_ = false;
    for (std::size_t i = 0; i < themen.size(); ++i) {
        auto* eintrag = new QListWidgetItem(QString::fromStdString(themen[i].name), Themenliste);
        eintrag->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable);
        const bool an = std::find(gewaehlteThemen_.begin(), gewaehlteThemen_.end(),
                                  themen[i].nummer) != gewaehlteThemen_.end();
        eintrag->setCheckState(an ? Qt::Checked : Qt::Unchecked);
        if (an) gewaehlt.push_back(static_cast<int>(i));
    }
    if (Themenliste->count() > 0) Themenliste->setCurrentRow(0);
    Verlaufsbild->Setze(&z_.journal, std::move(themen));
    Verlaufsbild->Waehle(gewaehlt);
    fuellt_ = false;
}

void TForm2::ThemenlisteGeaendert() {
    if (fuellt_) return;
    std::vector<int> gewaehlt;
    gewaehlteThemen_.clear();
    for (int i = 0; i < Themenliste->count(); ++i)
        if (Themenliste->item(i)->checkState() == Qt::Checked) {
            gewaehlt.push_back(i);
            gewaehlteThemen_.push_back(Verlaufsbild->Themen()[i].nummer);
        }
    Verlaufsbild->Waehle(gewaehlt);
}

QString TForm2::Titel() const {
    QString titel = QStringLiteral("Verlauf");
    if (!z_.journal.Leer())
        titel += QStringLiteral(" von ") + QString::fromStdString(z_.journal.ErsterBenutzer());
    // Im Jahrgang nennt BetriebName nur die Zahl; allein in der Überschrift sagt sie wenig.
    const TBetrieb& b = z_.einstellungen.betrieb;
    const std::string betrieb =
        b.art == tm_jahrgang ? "Jahrgang " + std::to_string(b.jahrgang) : BetriebName(b);
    if (!betrieb.empty()) titel += QStringLiteral(" – ") + QString::fromStdString(betrieb);
    return titel;
}

namespace {

// Logische Breite einer gedruckten oder gespeicherten Zeichnung: die Schrift von 13 Einheiten
// steht dann im selben Verhältnis zur Breite wie in einem mittleren Fenster.
constexpr double Bildbreite = 1000;
constexpr int Bildschrift = 13;

} // namespace

bool TForm2::DruckeVerlauf(QPagedPaintDevice& geraet) {
    QPainter p;
    if (!p.begin(&geraet)) return false;
    // Die Zeichnung füllt die Seitenbreite; höher als breit wird sie nicht, auch auf einer
    // Hochformatseite, damit die Linien nicht gestaucht aussehen.
    const QRect seite = p.viewport();
    const double hoehe =
        std::min(Bildbreite * seite.height() / std::max(1, seite.width()), Bildbreite * 0.75);
    p.setWindow(0, 0, static_cast<int>(Bildbreite), static_cast<int>(hoehe));
    p.setViewport(seite.left(), seite.top(), seite.width(),
                  static_cast<int>(seite.width() * hoehe / Bildbreite));
    Verlaufsbild->Male(p, QRectF(0, 0, Bildbreite, hoehe), Bildschrift, Titel());
    return p.end();
}

bool TForm2::VerlaufDrucken() {
    QPrinter drucker(QPrinter::HighResolution);
    // Ein eingerichteter Drucker gibt Gerät und Papier vor; quer passt die Zeichnung besser.
    if (druckerwahl)
        if (const QPrinter* bisher = druckerwahl->Drucker()) {
            drucker.setOutputFormat(bisher->outputFormat());
            if (bisher->outputFormat() == QPrinter::NativeFormat)
                drucker.setPrinterName(bisher->printerName());
            drucker.setOutputFileName(bisher->outputFileName());
            drucker.setPageLayout(bisher->pageLayout());
        }
    drucker.setPageOrientation(QPageLayout::Landscape);
    QPrintDialog dialog(&drucker, this);
    dialog.setWindowTitle(QStringLiteral("Verlauf drucken"));
    const bool ok = druckerwahl && druckerwahl->druckdialogAusfuehren
                        ? druckerwahl->druckdialogAusfuehren(dialog)
                        : dialog.exec() == QDialog::Accepted;
    if (!ok) return false;
    if (DruckeVerlauf(drucker)) return true;
    TMeldungsfenster eigene(this);
    (meldungen ? *meldungen : static_cast<Meldungen&>(eigene))
        .Zeige("+++ Der Verlauf ließ sich nicht drucken.");
    return false;
}

bool TForm2::BildSpeichernClick() {
    const QString ordner = Speicherordner(QStandardPaths::PicturesLocation);
    const QString vorschlag = QDir(ordner).filePath(QStringLiteral("Morvella-Verlauf.png"));
    QString name =
        bildNameFragen
            ? bildNameFragen(this, vorschlag)
            : QFileDialog::getSaveFileName(this, QStringLiteral("Verlauf als Bild speichern"),
                                           vorschlag, QStringLiteral("PNG-Bilder (*.png)"));
    if (name.isEmpty()) return false;
    if (!name.endsWith(QStringLiteral(".png"), Qt::CaseInsensitive)) name += QStringLiteral(".png");
    return SpeichereBild(name);
}

bool TForm2::SpeichereBild(const QString& pfad) {
    // Mehr Pixel als logische Einheiten (1600 x 1000): scharf auch auf einem Beamer.
    constexpr double faktor = 1.6;
    const double hoehe = Bildbreite * 0.625;
    QImage bild(static_cast<int>(Bildbreite * faktor), static_cast<int>(hoehe * faktor),
                QImage::Format_RGB32);
    bild.fill(Qt::white);
    {
        QPainter p(&bild);
        p.scale(faktor, faktor);
        Verlaufsbild->Male(p, QRectF(10, 10, Bildbreite - 20, hoehe - 20), Bildschrift, Titel());
    }
    // Über die eine Stelle, die Dateien ersetzt: nie durch einen Link, nie halb geschrieben.
    QByteArray bytes;
    QBuffer puffer(&bytes);
    puffer.open(QIODevice::WriteOnly);
    if (bild.save(&puffer, "PNG") &&
        ErsetzeDateiAtomar(pfad.toStdString(), std::string_view(bytes.constData(), bytes.size())))
        return true;
    TMeldungsfenster eigene(this);
    (meldungen ? *meldungen : static_cast<Meldungen&>(eigene))
        .Zeige("+++ Das Bild ließ sich nicht speichern: " + pfad.toStdString());
    return false;
}
