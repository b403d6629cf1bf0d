// Die Antwortfelder des Hauptfensters: anlegen, an ihre Stelle in der Fragezelle legen,
// zeigen und verbergen, und die Tasten, mit denen man von Feld zu Feld und zurück ins
// Gitter kommt.
#include <QApplication>
#include <QKeyEvent>
#include <QPushButton>
#include <algorithm>

#include "app/fenster/antwortfeld_qt.h"
#include "app/fenster/gitter.h"
#include "app/fenster/hauptfenster_teile.h"
#include "app/fenster/hauptsache.h"
#include "app/fenster/tastatur.h"

using namespace hauptfenster;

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

void TForm1::FelderPlatzieren(int i) {
    const QRect zelle = DrawGrid1->ZellRechteck(1, i);
    if (zelle.isEmpty()) return;
    MitMessleinwand(DrawGrid1, DrawGrid1->font(), [&](QtLeinwand& l) {
        ZeichneFrage(l, z_.lage, AlsRechteck(zelle), z_.fragen, i, false);
    });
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

int TForm1::AktuelleZeile() const {
    if (const int i = ZeileVonFeld(QApplication::focusWidget()); i > 0) return i;
    const int zeile = DrawGrid1->Row();
    return zeile >= 1 && zeile <= z_.Anzahl() && z_.blattDa ? zeile : 0;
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
