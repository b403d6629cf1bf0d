// Das Fenster zum Lösungsweg. Die Schritte setzt dieselbe Leinwand wie das Gitter, in der
// Schrift des Gitters, damit Brüche hier so aussehen wie in der Frage und mit der
// Schriftgröße wachsen. Der Screenreader bekommt die Zeilen als gesprochenen Text.
#include "app/fenster/loesungswegfenster.h"

#include <QImage>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QVBoxLayout>

#include "app/zeichnen_qt/qtleinwand.h"
#include "zeichnen/wegsatz.h"

namespace {

constexpr int Rand = 8;

} // namespace

TWegFlaeche::TWegFlaeche(QWidget* eltern) : QWidget(eltern) {
    // Mit der Tastatur erreichbar, damit der Screenreader die Schritte vorliest.
    setFocusPolicy(Qt::StrongFocus);
    setAutoFillBackground(true);
    QPalette p = palette();
    p.setColor(QPalette::Window, Qt::white);
    setPalette(p);
}

void TWegFlaeche::Setze(TLoesungsweg weg, int markiert, const QFont& schrift) {
    weg_ = std::move(weg);
    markiert_ = markiert;
    setFont(schrift);
    // Gemessen wird wie gezeichnet: auf einem Bild mit der Auflösung des Bildschirms.
    QImage bild(1, 1, QImage::Format_RGB32);
    const int dpi = logicalDpiY() > 0 ? logicalDpiY() : 96;
    bild.setDotsPerMeterX(qRound(dpi / 0.0254));
    bild.setDotsPerMeterY(qRound(dpi / 0.0254));
    QPainter p(&bild);
    p.setFont(schrift);
    QtLeinwand l(p);
    int breite = 0;
    for (const TWegZeile& z : weg_.zeilen)
        breite = std::max(breite, SetzeWegzeile(l, 0, 0, z, false).breite);
    breite += WegBalkenplatz(l);
    const int hoehe = SetzeLoesungsweg(l, 0, 0, weg_, markiert_, false);
    groesse_ = QSize(breite + 2 * Rand, hoehe + 2 * Rand);
    updateGeometry();
    update();
}

QSize TWegFlaeche::sizeHint() const {
    return groesse_;
}

void TWegFlaeche::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setFont(font());
    QtLeinwand l(p);
    l.SetzePinselfarbe(farben::Weiss);
    l.SetzeSchriftfarbe(farben::Schwarz);
    SetzeLoesungsweg(l, Rand, Rand, weg_, markiert_);
    if (hasFocus()) {
        p.setPen(QPen(palette().color(QPalette::Highlight), 1, Qt::DotLine));
        p.setBrush(Qt::NoBrush);
        p.drawRect(rect().adjusted(1, 1, -2, -2));
    }
}

TLoesungswegFenster::TLoesungswegFenster(QWidget* eltern) : QWidget(eltern, Qt::Tool) {
    setObjectName(QStringLiteral("Loesungsweg"));
    auto* spalte = new QVBoxLayout(this);
    Fehler = new QLabel(this);
    Fehler->setWordWrap(true);
    Fehler->setTextFormat(Qt::PlainText);
    Flaeche = new TWegFlaeche(this);
    spalte->addWidget(Fehler);
    spalte->addWidget(Flaeche, 1);
    spalte->setSizeConstraint(QLayout::SetFixedSize);
}

bool TLoesungswegFenster::Zeige(const TFrage& frage, int nummer, const std::string& antwort1,
                                const std::string& antwort2, const QFont& schrift) {
    if (!HatLoesungsweg(frage.fragetyp)) return false;
    weg_ = Loesungsweg(frage);
    if (weg_.zeilen.empty()) return false;
    const std::optional<TTypischerFehler> fehler = TypischerFehler(frage, antwort1, antwort2);
    // Ein Schritt außerhalb des Wegs bekäme keinen Balken; der Satz gilt trotzdem.
    markiert_ = fehler ? fehler->schritt : -1;
    if (markiert_ >= int(weg_.zeilen.size())) markiert_ = -1;

    QFont fett = schrift;
    fett.setBold(true);
    Fehler->setFont(fett);
    Fehler->setStyleSheet(QStringLiteral("color: #b00000"));
    Fehler->setText(fehler ? QString::fromStdString(fehler->satz) : QString());
    Fehler->setVisible(fehler.has_value());
    Flaeche->Setze(weg_, markiert_, schrift);

    const QString titel = QStringLiteral("Lösungsweg zu Frage %1").arg(nummer);
    setWindowTitle(titel);
    // Vorgelesen wird, was zu sehen ist: der Satz zum Fehler, dann die Schritte.
    QStringList gesprochen;
    if (fehler) gesprochen << QString::fromStdString(fehler->satz);
    for (std::size_t i = 0; i < weg_.zeilen.size(); ++i) {
        QString zeile = QString::fromStdString(weg_.zeilen[i].gesprochen);
        if (int(i) == markiert_) zeile = QStringLiteral("Hier bog dein Weg ab: ") + zeile;
        gesprochen << zeile;
    }
    Flaeche->setAccessibleName(titel);
    Flaeche->setAccessibleDescription(gesprochen.join(QStringLiteral(". ")));

    if (!isVisible()) {
        // Ohne Fenstermanager stünde das Fenster sonst oben links über dem Menü.
        if (QWidget* eltern = parentWidget())
            move(eltern->geometry().left() + eltern->width() / 3, eltern->geometry().top() + 80);
    }
    adjustSize();
    show();
    raise();
    activateWindow();
    Flaeche->setFocus(Qt::OtherFocusReason);
    return true;
}

QString TLoesungswegFenster::Fehlersatz() const {
    return Fehler->isHidden() ? QString() : Fehler->text();
}

void TLoesungswegFenster::keyPressEvent(QKeyEvent* e) {
    if (e->key() == Qt::Key_Escape && e->modifiers() == Qt::NoModifier) {
        close();
        return;
    }
    QWidget::keyPressEvent(e);
}

void TLoesungswegFenster::closeEvent(QCloseEvent* e) {
    QWidget::closeEvent(e);
    // Die Tastatur gehört danach wieder dem Blatt.
    if (QWidget* eltern = parentWidget()) eltern->activateWindow();
}
