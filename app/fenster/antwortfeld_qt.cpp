// Das Antwortfeld über QLineEdit.
#include "app/fenster/antwortfeld_qt.h"

#include <QKeyEvent>

TAntwortEdit::TAntwortEdit(QWidget* eltern, std::function<QPoint(QPoint)> abbildung)
    : QLineEdit(eltern), abbildung_(std::move(abbildung)) {
    // Das Feld steht mitten in der Formel und hat nur die Höhe einer Textzeile;
    // ein dicker Rahmen mit Innenabstand würde die Ziffern abschneiden.
    setStyleSheet(QStringLiteral(
        "QLineEdit { border: 1px solid #7a7a7a; padding: 0px; margin: 0px; background: white; }"));
    hide();
}

void TAntwortEdit::SetzeRechteck(int left, int top, int width, int height) {
    lage_ = QRect(left, top, width, height);
    Nachfuehren();
}

void TAntwortEdit::Nachfuehren() {
    const QRect ziel(abbildung_ ? abbildung_(lage_.topLeft()) : lage_.topLeft(), lage_.size());
    if (geometry() == ziel) return;
    setGeometry(ziel);
    // Ein verborgenes Feld bekommt sein resizeEvent erst beim Zeigen.
    PlatzhalterAnpassen();
}

void TAntwortEdit::SetzeVisible(bool sichtbar) {
    setVisible(sichtbar);
    if (sichtbar) raise();
}

bool TAntwortEdit::event(QEvent* e) {
    // Tab gehört der Frage: vom ersten ins zweite Feld, nicht durch alle Fenster.
    if (e->type() == QEvent::KeyPress) {
        auto* k = static_cast<QKeyEvent*>(e);
        if (k->key() == Qt::Key_Tab && k->modifiers() == Qt::NoModifier) {
            emit TabVor();
            return true;
        }
    }
    return QLineEdit::event(e);
}

void TAntwortEdit::keyPressEvent(QKeyEvent* e) {
    if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) {
        emit EingabeFertig();
        return;
    }
    QLineEdit::keyPressEvent(e);
}

void TAntwortEdit::SetzeFormhinweis(const QString& hinweis, const QString& kurz) {
    formhinweis_ = hinweis;
    formkurz_ = kurz;
    setToolTip(hinweis);
    PlatzhalterAnpassen();
}

void TAntwortEdit::resizeEvent(QResizeEvent* e) {
    QLineEdit::resizeEvent(e);
    PlatzhalterAnpassen();
}

void TAntwortEdit::changeEvent(QEvent* e) {
    QLineEdit::changeEvent(e);
    // Eine andere Schrift (Menü "Schrift") ändert, welcher Hinweis hineinpasst.
    if (e->type() == QEvent::FontChange) PlatzhalterAnpassen();
}

void TAntwortEdit::PlatzhalterAnpassen() {
    // Ein abgeschnittener Hinweis ("Zahl, auf 2 St") führt eher in die Irre: erst der ganze
    // Hinweis, dann die Kurzform; passt keins, sagt es nur der Tooltip.
    const int platz = contentsRect().width() - 4;
    auto passt = [&](const QString& t) {
        return !t.isEmpty() && fontMetrics().horizontalAdvance(t) <= platz;
    };
    setPlaceholderText(passt(formhinweis_) ? formhinweis_
                       : passt(formkurz_)  ? formkurz_
                                           : QString());
}
