// Das Gitter des Hauptfensters: das Layout der Fläche (Rahmen, Gitter, Balken, "Fertig!",
// Summe), die Spalten und Zeilen des Blatts und was in jeder Zelle gemalt wird. Was eine
// Zelle zeigt, entscheidet ablauf/zellansicht.h; die Maße rechnet ablauf/blattmass.h.
#include <QApplication>
#include <QFontMetrics>
#include <QFrame>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>
#include <QTimer>
#include <algorithm>
#include <memory>

#include "ablauf/blattmass.h"
#include "ablauf/zellansicht.h"
#include "app/fenster/antwortfeld_qt.h"
#include "app/fenster/bildschirm.h"
#include "app/fenster/gitter.h"
#include "app/fenster/hauptfenster_teile.h"
#include "app/fenster/hauptsache.h"
#include "app/fenster/schrifttext.h"
#include "app/zeichnen_qt/ausmass.h"
#include "fragen/katalog.h"

using namespace hauptfenster;

QPoint TForm1::GitterNachFenster(QPoint p) const {
    return DrawGrid1->viewport()->mapTo(Flaeche, p);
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
    if (DrawGrid1->RowCount() != anzahl + 1 || DrawGrid1->ColCount() != BlattSpalten)
        DrawGrid1->SetzeGroesse(BlattSpalten, anzahl + 1);
    DrawGrid1->setGeometry(GitterImRahmen, GitterImRahmen, bw - 2 * GitterImRahmen,
                           bh - 2 * GitterImRahmen);

    if (SchriftAusEinstellung(z_.einstellungen.schrift, gitterschrift_, schriftfarbe_))
        DrawGrid1->setFont(gitterschrift_);
    QFont feldschrift = DrawGrid1->font();
    feldschrift.setPointSize(std::max(1, DrawGrid1->font().pointSize() - 2));
    for (int i = 1; i <= anzahl; ++i) {
        if (edit1_[i]) edit1_[i]->setFont(feldschrift);
        if (edit2_[i]) edit2_[i]->setFont(feldschrift);
    }

    const QFontMetrics fm(DrawGrid1->font());
    const TBlattspalten spalten =
        BlattSpaltenbreiten(bw, fm.horizontalAdvance(QStringLiteral(" %1 ").arg(anzahl)),
                            fm.horizontalAdvance(QStringLiteral(" Punkte ")), BreitesteFrage());
    noetigeRahmenbreite_ = spalten.noetigeRahmenbreite;
    for (int c = 0; c < BlattSpalten; ++c) DrawGrid1->SetzeSpaltenbreite(c, spalten.breite[c]);

    int h = 0;
    MitMessleinwand(DrawGrid1, DrawGrid1->font(), [&](QtLeinwand& l) { h = l.TextHoehe("9g"); });
    DrawGrid1->SetzeZeilenhoehe(0, Kopfzeilenhoehe(h));
    for (int i = 1; i <= anzahl; ++i)
        DrawGrid1->SetzeZeilenhoehe(i, Fragezeilenhoehe(h, z_.fragen[i]));
    imLayout_ = false;

    // Die offenen Felder der gewählten Frage bleiben auch im kleiner gewordenen Gitter ganz
    // zu sehen. Erst nach dem Layout des Gitters (Bildlaufleisten) ist klar, wo sie stehen.
    QTimer::singleShot(0, this, [this] {
        const int zeile = DrawGrid1->Row();
        if (z_.ausgewertet || !z_.blattDa || zeile < 1 || zeile > z_.Anzahl() || !edit1_[zeile] ||
            !edit1_[zeile]->isVisible())
            return;
        QWidget* fokus = QApplication::focusWidget();
        FelderZeigen(zeile);
        if (fokus && fokus->isVisible()) fokus->setFocus(Qt::OtherFocusReason);
    });
}

int TForm1::BreitesteFrage() const {
    if (!z_.blattDa) return 0;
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

void TForm1::DrawGrid1SelectCell(int spalte, int zeile) {
    if (z_.ausgewertet) return;
    AntwortfelderVerbergen();
    if (spalte != 1 || zeile < 1 || zeile > z_.Anzahl()) return;
    FelderZeigen(zeile);
    edit1_[zeile]->setFocus(Qt::OtherFocusReason);
}

void TForm1::DrawGrid1TopLeftChanged() {
    // Die Felder wandern beim Blättern nicht mit; sie verschwinden, bis eine Frage gewählt wird.
    AntwortfelderVerbergen();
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
    const TZellinhalt inhalt = Zellinhalt(z_, spalte, zeile);
    switch (inhalt.art) {
    case TZellinhalt::Art::leer:
        break;
    case TZellinhalt::Art::kopf:
        // Kopfzeile auf dem Grau der festen Zellen.
        l.SetzePinselfarbe(Farbe{240, 240, 240});
        if (!inhalt.text.empty()) l.TextOut(r.left() + 2, r.top() + 2, inhalt.text);
        break;
    case TZellinhalt::Art::nummer:
        l.SetzePinselfarbe(Farbe{240, 240, 240});
        l.TextOut(r.left() + (r.width() - l.TextBreite(inhalt.text) - 6), r.top() + 2, inhalt.text);
        break;
    case TZellinhalt::Art::frage:
        ZeichneFrage(l, z_.lage, AlsRechteck(r), z_.fragen, zeile, false);
        break;
    case TZellinhalt::Art::loesung:
        ZeichneLoesung(l, z_.lage, AlsRechteck(r), z_.fragen[zeile], zeile, false);
        break;
    case TZellinhalt::Art::punkte:
        l.TextOut((r.width() - l.TextBreite(inhalt.text)) / 2 + r.left() + 2, r.top() + 2,
                  inhalt.text);
        break;
    case TZellinhalt::Art::ampel: {
        const Farbe vorher = l.Pinselfarbe();
        l.SetzePinselfarbe(inhalt.farbe);
        l.FillRect(r.left(), r.top(), r.left() + r.width(), r.top() + r.height());
        l.SetzePinselfarbe(vorher);
        break;
    }
    }
}
