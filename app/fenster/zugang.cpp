// Die Zugänglichkeit des Blatts: Tabellen- und Zellschnittstelle des Gitters, die
// Beschriftung der Felder und die Ansage der Auswertung. Was vorgelesen wird, steht in
// ablauf/zellansicht.h.
#include "app/fenster/zugang.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QHash>
#include <QLabel>
#include <QPointer>
#include <algorithm>
#include <memory>
#include <vector>

#include "app/fenster/antwortfeld_qt.h"
#include "app/fenster/gitter.h"
#include "fragen/antwortform.h"
#include "fragen/sprechtext.h"

// Puts the spoken texts on the answer fields and the sum label, and lets Qt's accessibility layer
// walk the painted grid as a table. Once ZugangEinrichten has installed GitterFabrik, a query for
// a TDrawGrid yields a TGitterZugang, which creates a TZellenZugang for a cell when it is first
// asked for and keeps just its id in zellen_. Cells store their row and column but no text or
// geometry: they ask the grid on each call. Focus events name a cell by the same row-by-row index
// that child() takes apart again.
void FelderBeschriften(TAntwortEdit* feld1, TAntwortEdit* feld2, const TFrage& frage, int i) {
    const std::string text = Sprechtext(frage);
    TAntwortEdit* felder[] = {feld1, feld2};
    for (int n = 1; n <= 2; ++n) {
        TAntwortEdit* e = felder[n - 1];
        if (!e) continue;
        // A field beyond einganzahl is still labelled, but with empty hints: its description is
        // then the question text alone, and SetzeFormhinweis is called with two empty strings
        // instead of being skipped.
        const std::string hinweis = n <= frage.einganzahl ? AntwortHinweis(frage.fragetyp, n) : "";
        e->setAccessibleName(QStringLiteral("Frage %1, Antwort %2").arg(i).arg(n));
        e->setAccessibleDescription(
            QString::fromStdString(hinweis.empty() ? text : text + ". Erwartet: " + hinweis));
        const std::string kurz = n <= frage.einganzahl ? AntwortKurz(frage.fragetyp, n) : "";
        e->SetzeFormhinweis(QString::fromStdString(hinweis), QString::fromStdString(kurz));
    }
}

namespace {
Ansagenmithoerer mithoerer = nullptr;
} // namespace

void SetzeAnsagenmithoerer(Ansagenmithoerer m) {
    mithoerer = m;
}

void AuswertungAnsagen(QLabel* summe, const TZustand& z, int punkte) {
    const QString ansage = QString::fromStdString(Auswertungsansage(z, punkte));
    // The name has to be set before the event goes out, because a screen reader that reacts to the
    // alert asks the label for its name and would otherwise get the previous one.
    summe->setAccessibleName(ansage);
    // Ein Alarm wird vom Screenreader sofort vorgelesen, auch ohne Fokus auf der Summe.
    QAccessibleEvent ereignis(summe, QAccessible::Alert);
    QAccessible::updateAccessibility(&ereignis);
    // The event lives on the stack, so the listener may use the pointer during the call but must
    // not keep it.
    if (mithoerer) mithoerer(&ereignis);
}

// ---- Die Tabelle

namespace {

class TGitterZugang;

// One cell, addressed by row and column; row 0 and column 0 are the headers. It stays registered
// when the grid shrinks, so its position may lie outside the grid for a while.
class TZellenZugang : public QAccessibleInterface, public QAccessibleTableCellInterface {
  public:
    TZellenZugang(TDrawGrid* gitter, int zeile, int spalte)
        : gitter_(gitter), zeile_(zeile), spalte_(spalte) {}

    // Checks the upper bounds alone, since cellAt creates no cell with a negative index. The
    // QPointer becomes null when the grid is destroyed, which also makes the cell invalid.
    bool isValid() const override {
        return gitter_ && zeile_ < gitter_->RowCount() && spalte_ < gitter_->ColCount();
    }
    QObject* object() const override { return nullptr; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QAccessibleInterface* parent() const override {
        return QAccessible::queryAccessibleInterface(gitter_);
    }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QString text(QAccessible::Text t) const override {
        if (!isValid() || !gitter_->Vorlesen) return {};
        if (t == QAccessible::Name) return gitter_->Vorlesen(spalte_, zeile_, false);
        if (t == QAccessible::Description) return gitter_->Vorlesen(spalte_, zeile_, true);
        return {};
    }
    void setText(QAccessible::Text, const QString&) override {}
    // ZellRechteck works in viewport coordinates while Qt expects screen coordinates. An empty
    // rectangle is returned as a default one before the mapping, so it gets no screen position.
    QRect rect() const override {
        if (!isValid()) return {};
        const QRect r = gitter_->ZellRechteck(spalte_, zeile_);
        if (r.isEmpty()) return {};
        return QRect(gitter_->viewport()->mapToGlobal(r.topLeft()), r.size());
    }
    QAccessible::Role role() const override {
        if (zeile_ == 0) return QAccessible::ColumnHeader;
        if (spalte_ == 0) return QAccessible::RowHeader;
        return QAccessible::Cell;
    }
    QAccessible::State state() const override {
        QAccessible::State s;
        if (!isValid()) return s;
        s.invisible = gitter_->ZellRechteck(spalte_, zeile_).isEmpty();
        // Header cells can be neither selected nor focused; focused further down also requires
        // that the grid itself has the keyboard focus.
        s.selectable = zeile_ > 0 && spalte_ > 0;
        s.selected = isSelected();
        s.focusable = s.selectable;
        s.focused = s.selected && gitter_->hasFocus();
        s.readOnly = true;
        return s;
    }
    // The caller turns the void pointer straight back into a QAccessibleTableCellInterface. With
    // two base classes the cast must therefore pick that base first; a plain this would point to
    // the wrong part of the object.
    void* interface_cast(QAccessible::InterfaceType t) override {
        return t == QAccessible::TableCellInterface
                   ? static_cast<QAccessibleTableCellInterface*>(this)
                   : nullptr;
    }

    bool isSelected() const override {
        return gitter_ && gitter_->Row() == zeile_ && gitter_->Col() == spalte_;
    }
    QList<QAccessibleInterface*> columnHeaderCells() const override;
    QList<QAccessibleInterface*> rowHeaderCells() const override;
    int columnIndex() const override { return spalte_; }
    int rowIndex() const override { return zeile_; }
    int columnExtent() const override { return 1; }
    int rowExtent() const override { return 1; }
    QAccessibleInterface* table() const override {
        return QAccessible::queryAccessibleInterface(gitter_);
    }

  private:
    QPointer<TDrawGrid> gitter_;
    int zeile_, spalte_;
};

class TGitterZugang : public QAccessibleWidget, public QAccessibleTableInterface {
  public:
    explicit TGitterZugang(TDrawGrid* gitter) : QAccessibleWidget(gitter, QAccessible::Table) {}
    // The cells belong to Qt's registry and would outlive the table there, so they are removed by
    // their ids.
    ~TGitterZugang() override {
        for (QAccessible::Id id : std::as_const(zellen_))
            QAccessible::deleteAccessibleInterface(id);
    }

    TDrawGrid* Gitter() const { return static_cast<TDrawGrid*>(widget()); }

    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Name) return QStringLiteral("Aufgabenblatt");
        return QAccessibleWidget::text(t);
    }
    void* interface_cast(QAccessible::InterfaceType t) override {
        if (t == QAccessible::TableInterface) return static_cast<QAccessibleTableInterface*>(this);
        return QAccessibleWidget::interface_cast(t);
    }
    int childCount() const override { return rowCount() * columnCount(); }
    // Cells are numbered row by row: with 5 columns, index 13 is row 2, column 3, and indexOfChild
    // gives 2 * 5 + 3 = 13 back. With no columns childCount() is 0, so the range check returns
    // before the division.
    QAccessibleInterface* child(int index) const override {
        if (index < 0 || index >= childCount()) return nullptr;
        return cellAt(index / columnCount(), index % columnCount());
    }
    int indexOfChild(const QAccessibleInterface* kind) const override {
        if (const auto* z = dynamic_cast<const TZellenZugang*>(kind))
            return z->rowIndex() * columnCount() + z->columnIndex();
        return -1;
    }
    // The reverse of the cell's rect(): from screen to viewport coordinates. ZelleBei fills column
    // before row, whereas cellAt takes the row first.
    QAccessibleInterface* childAt(int x, int y) const override {
        int spalte, zeile;
        if (!Gitter()->ZelleBei(Gitter()->viewport()->mapFromGlobal(QPoint(x, y)), spalte, zeile))
            return nullptr;
        return cellAt(zeile, spalte);
    }
    QAccessibleInterface* focusChild() const override {
        return Gitter()->hasFocus() ? cellAt(Gitter()->Row(), Gitter()->Col()) : nullptr;
    }

    QAccessibleInterface* caption() const override { return nullptr; }
    QAccessibleInterface* summary() const override { return nullptr; }
    QAccessibleInterface* cellAt(int zeile, int spalte) const override {
        if (zeile < 0 || spalte < 0 || zeile >= rowCount() || spalte >= columnCount())
            return nullptr;
        // The key is unique for columns 0 to 7: row 2, column 3 gives 19, but a column 8 in row 0
        // would share key 8 with row 1, column 0. Unlike the child index it doesn't depend on
        // columnCount().
        const int schluessel = zeile * 8 + spalte;
        auto it = zellen_.constFind(schluessel);
        if (it != zellen_.constEnd()) return QAccessible::accessibleInterface(*it);
        auto* zelle = new TZellenZugang(Gitter(), zeile, spalte);
        // Registering hands ownership to Qt; later calls find the same object again through the
        // stored id.
        zellen_.insert(schluessel, QAccessible::registerAccessibleInterface(zelle));
        return zelle;
    }
    // The grid's current cell counts as the selection, with or without focus. Whole rows and
    // columns can't be selected, hence the zeros and false below.
    int selectedCellCount() const override { return 1; }
    QList<QAccessibleInterface*> selectedCells() const override {
        return {cellAt(Gitter()->Row(), Gitter()->Col())};
    }
    int columnCount() const override { return Gitter()->ColCount(); }
    QString columnDescription(int spalte) const override {
        return QString::fromStdString(Spaltenname(spalte));
    }
    int selectedColumnCount() const override { return 0; }
    QList<int> selectedColumns() const override { return {}; }
    int rowCount() const override { return Gitter()->RowCount(); }
    QString rowDescription(int zeile) const override {
        return zeile > 0 ? QStringLiteral("Frage %1").arg(zeile) : QString();
    }
    int selectedRowCount() const override { return 0; }
    QList<int> selectedRows() const override { return {}; }
    bool isColumnSelected(int) const override { return false; }
    bool isRowSelected(int) const override { return false; }
    bool selectRow(int) override { return false; }
    bool selectColumn(int) override { return false; }
    bool unselectRow(int) override { return false; }
    bool unselectColumn(int) override { return false; }
    // Nothing to update: cells compare their position with the grid's current size on each call.
    void modelChange(QAccessibleTableModelChangeEvent*) override {}

  private:
    // Zellen ohne eigenes QObject: einmal angelegt, gehören sie Qts Verzeichnis.
    mutable QHash<int, QAccessible::Id> zellen_;
};

// Cell (4, 2) gets header (0, 2); a cell in row 0 has none above it. The cast also yields null
// when the grid is gone.
QList<QAccessibleInterface*> TZellenZugang::columnHeaderCells() const {
    auto* t = dynamic_cast<TGitterZugang*>(table());
    return t && zeile_ > 0 ? QList<QAccessibleInterface*>{t->cellAt(0, spalte_)}
                           : QList<QAccessibleInterface*>{};
}

QList<QAccessibleInterface*> TZellenZugang::rowHeaderCells() const {
    auto* t = dynamic_cast<TGitterZugang*>(table());
    return t && spalte_ > 0 ? QList<QAccessibleInterface*>{t->cellAt(zeile_, 0)}
                            : QList<QAccessibleInterface*>{};
}

QAccessibleInterface* GitterFabrik(const QString&, QObject* objekt) {
    // Nach dem Typ, nicht nach dem Klassennamen: ein umbenanntes Gitter bliebe sonst still
    // ohne Screenreader.
    if (auto* gitter = qobject_cast<TDrawGrid*>(objekt)) return new TGitterZugang(gitter);
    // Null tells Qt that this factory isn't responsible, and it goes on to ask the others.
    return nullptr;
}

} // namespace

void ZugangEinrichten() {
    // The initialiser of a static local runs once, so repeated calls don't install the factory
    // again.
    static const bool eingerichtet = [] {
        QAccessible::installFactory(GitterFabrik);
        return true;
    }();
    (void)eingerichtet;
}

void ZelleAlsFokusMelden(TDrawGrid* gitter, int spalte, int zeile) {
    if (!QAccessible::isActive() || !gitter->hasFocus()) return;
    QAccessibleInterface* tabelle = QAccessible::queryAccessibleInterface(gitter);
    auto* t = tabelle ? static_cast<QAccessibleTableInterface*>(
                            tabelle->interface_cast(QAccessible::TableInterface))
                      : nullptr;
    if (!t) return;
    QAccessibleEvent ereignis(tabelle, QAccessible::Focus);
    // Cells have no QObject to send an event from, so the table sends it and names the cell by its
    // child index, which must match the numbering in child().
    ereignis.setChild(zeile * t->columnCount() + spalte);
    QAccessible::updateAccessibility(&ereignis);
}
