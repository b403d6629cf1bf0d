// Die Zugänglichkeit des Blatts: Tabellen- und Zellschnittstelle des Gitters, die
// Lesart einer Frage, die Beschriftung der Felder und die Ansage der Auswertung.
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
#include "zeichnen/aufzeichnung.h"

namespace {

const char* const Kopftexte[] = {"Nummer", "Frage", "Antwort", "Punkte", "Status"};

// ---- Die Lesart einer Frage

struct Stueck {
    int links, oben, rechts, unten;
    std::string text;
    bool verbraucht = false;
    int Mitte() const { return (oben + unten) / 2; }
    int MitteX() const { return (links + rechts) / 2; }
};

std::string Zusammenziehen(const std::string& s) {
    std::string z;
    for (char c : s) {
        if (c == ' ' && (z.empty() || z.back() == ' ')) continue;
        z += c;
    }
    while (!z.empty() && z.back() == ' ') z.pop_back();
    return z;
}

} // namespace

std::string FrageAlsText(const TFrage& frage) {
    if (frage.fragetyp == ft_keiner) return {};
    // Die Frage wird auf eine mitschreibende Fläche gezeichnet, mit eigenen Feldern, damit
    // die Felder des Fensters bleiben, wo sie sind. Was gezeichnet wird, ist, was man sieht.
    static auto blatt = std::make_unique<TFragen>();
    EinfachesAntwortfeld e1, e2;
    e1.visible = e2.visible = true;
    TFrage& kopie = (*blatt)[1];
    kopie = frage;
    kopie.edit1 = &e1;
    kopie.edit2 = &e2;
    Aufzeichnung a;
    Zeichenlage lage;
    const Rechteck zelle{0, 0, 2000, a.zeichenhoehe * std::max(1, frage.platz.cy) + 8};
    ZeichneFrage(a, lage, zelle, *blatt, 1, false);
    kopie.edit1 = kopie.edit2 = nullptr;

    std::vector<Stueck> stuecke;
    std::vector<Zeichenbefehl> striche;
    for (const Zeichenbefehl& b : a.befehle) {
        if (b.art == Zeichenbefehl::text) {
            if (Zusammenziehen(b.inhalt).empty()) continue;
            const int breite = a.zeichenbreite * static_cast<int>(b.inhalt.size());
            stuecke.push_back({b.x1, b.y1, b.x1 + breite, b.y1 + a.zeichenhoehe, b.inhalt});
        } else if (b.art == Zeichenbefehl::rechteck && b.pinsel == farben::Geldgruen) {
            stuecke.push_back({b.x1, b.y1, b.x2, b.y2, " Lücke "});
        } else if (b.art == Zeichenbefehl::linie && b.y1 == b.y2 && b.x2 - b.x1 >= 4) {
            striche.push_back(b);
        }
    }
    // Ein Bruchstrich mit etwas direkt darüber und darunter wird zu "Zähler/Nenner".
    for (const Zeichenbefehl& s : striche) {
        auto finde = [&](bool oben) -> Stueck* {
            for (Stueck& st : stuecke) {
                if (st.verbraucht || st.MitteX() < s.x1 - 2 || st.MitteX() > s.x2 + 2) continue;
                if (oben ? std::abs(st.unten - s.y1) <= 4 : std::abs(st.oben - s.y1) <= 4)
                    return &st;
            }
            return nullptr;
        };
        Stueck* zaehler = finde(true);
        Stueck* nenner = finde(false);
        if (!zaehler || !nenner || zaehler == nenner) continue;
        zaehler->verbraucht = nenner->verbraucht = true;
        stuecke.push_back(
            {s.x1, s.y1 - a.zeichenhoehe / 2, s.x2, s.y1 + a.zeichenhoehe / 2,
             " " + Zusammenziehen(zaehler->text) + "/" + Zusammenziehen(nenner->text) + " "});
    }
    // Zeilen: was sich in der Höhe überdeckt, steht auf einer Zeile; jede Zeile von links.
    std::vector<Stueck*> offen;
    for (Stueck& st : stuecke)
        if (!st.verbraucht) offen.push_back(&st);
    std::stable_sort(offen.begin(), offen.end(),
                     [](const Stueck* x, const Stueck* y) { return x->Mitte() < y->Mitte(); });
    std::string text;
    for (std::size_t i = 0; i < offen.size();) {
        std::size_t j = i + 1;
        while (j < offen.size() && offen[j]->Mitte() - offen[i]->Mitte() <= a.zeichenhoehe / 2) ++j;
        std::stable_sort(offen.begin() + i, offen.begin() + j,
                         [](const Stueck* x, const Stueck* y) { return x->links < y->links; });
        std::string zeile;
        for (std::size_t k = i; k < j; ++k) zeile += offen[k]->text;
        zeile = Zusammenziehen(zeile);
        if (!zeile.empty()) text += (text.empty() ? "" : "; ") + zeile;
        i = j;
    }
    // Führende Leerzeichen bleiben aus dem ersten Stück übrig.
    return Zusammenziehen(text.substr(std::min(text.find_first_not_of(' '), text.size())));
}

namespace {

std::string Status(const TFrage& f) {
    if (f.geschafft) return "richtig";
    if (f.punkte2 > 0) return "teilweise richtig";
    return "falsch";
}

std::string Punkte(const TFrage& f) {
    return std::to_string(f.punkte2) + " von " + std::to_string(f.punkte) + " Punkten";
}

std::string Formen(const TFrage& f) {
    std::string s = "Antwort 1: " + AntwortHinweis(f.fragetyp, 1);
    if (f.einganzahl == 2) s += "; Antwort 2: " + AntwortHinweis(f.fragetyp, 2);
    return s;
}

} // namespace

QString Vorlesetext(const TZustand& z, int spalte, int zeile, bool beschreibung) {
    if (spalte < 0 || spalte > 4) return {};
    if (zeile == 0) return beschreibung ? QString() : QString::fromUtf8(Kopftexte[spalte]);
    if (zeile < 1 || zeile > z.Anzahl()) return {};
    const TFrage& f = z.fragen[zeile];
    if (f.fragetyp == ft_keiner) return spalte == 0 && !beschreibung ? QString::number(zeile) : "";
    std::string s;
    switch (spalte) {
    case 0:
        s = beschreibung ? "" : std::to_string(zeile);
        break;
    case 1:
        if (!beschreibung)
            s = FrageAlsText(f);
        else if (z.ausgewertet)
            s = "Lösung: " + f.ausgabetext + "; " + Punkte(f) + "; " + Status(f);
        else
            s = "Frage " + std::to_string(zeile) + ". " + Formen(f);
        break;
    case 2:
        s = z.ausgewertet && !beschreibung ? f.ausgabetext : "";
        break;
    case 3:
        s = z.ausgewertet && !beschreibung ? Punkte(f) : "";
        break;
    case 4:
        if (beschreibung)
            s = f.nachlernen ? "Ein Klick öffnet Nachlernmaterial." : "";
        else
            s = z.ausgewertet ? Status(f) : "noch nicht ausgewertet";
        break;
    }
    return QString::fromStdString(s);
}

void FelderBeschriften(TAntwortEdit* feld1, TAntwortEdit* feld2, const TFrage& frage, int i) {
    const std::string text = FrageAlsText(frage);
    TAntwortEdit* felder[] = {feld1, feld2};
    for (int n = 1; n <= 2; ++n) {
        TAntwortEdit* e = felder[n - 1];
        if (!e) continue;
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
    int moeglich = 0, richtig = 0, teilweise = 0;
    for (int i = 1; i <= z.Anzahl(); ++i) {
        const TFrage& f = z.fragen[i];
        moeglich += f.punkte;
        richtig += f.geschafft ? 1 : 0;
        teilweise += !f.geschafft && f.punkte2 > 0 ? 1 : 0;
    }
    const QString ansage = QStringLiteral("Auswertung: %1 von %2 Punkten; %3 von %4 Fragen "
                                          "richtig, %5 teilweise.")
                               .arg(punkte)
                               .arg(moeglich)
                               .arg(richtig)
                               .arg(z.Anzahl())
                               .arg(teilweise);
    summe->setAccessibleName(ansage);
    // Ein Alarm wird vom Screenreader sofort vorgelesen, auch ohne Fokus auf der Summe.
    QAccessibleEvent ereignis(summe, QAccessible::Alert);
    QAccessible::updateAccessibility(&ereignis);
    if (mithoerer) mithoerer(&ereignis);
}

// ---- Die Tabelle

namespace {

class TGitterZugang;

class TZellenZugang : public QAccessibleInterface, public QAccessibleTableCellInterface {
  public:
    TZellenZugang(TDrawGrid* gitter, int zeile, int spalte)
        : gitter_(gitter), zeile_(zeile), spalte_(spalte) {}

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
        s.selectable = zeile_ > 0 && spalte_ > 0;
        s.selected = isSelected();
        s.focusable = s.selectable;
        s.focused = s.selected && gitter_->hasFocus();
        s.readOnly = true;
        return s;
    }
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
    QAccessibleInterface* child(int index) const override {
        if (index < 0 || index >= childCount()) return nullptr;
        return cellAt(index / columnCount(), index % columnCount());
    }
    int indexOfChild(const QAccessibleInterface* kind) const override {
        if (const auto* z = dynamic_cast<const TZellenZugang*>(kind))
            return z->rowIndex() * columnCount() + z->columnIndex();
        return -1;
    }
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
        const int schluessel = zeile * 8 + spalte;
        auto it = zellen_.constFind(schluessel);
        if (it != zellen_.constEnd()) return QAccessible::accessibleInterface(*it);
        auto* zelle = new TZellenZugang(Gitter(), zeile, spalte);
        zellen_.insert(schluessel, QAccessible::registerAccessibleInterface(zelle));
        return zelle;
    }
    int selectedCellCount() const override { return 1; }
    QList<QAccessibleInterface*> selectedCells() const override {
        return {cellAt(Gitter()->Row(), Gitter()->Col())};
    }
    int columnCount() const override { return Gitter()->ColCount(); }
    QString columnDescription(int spalte) const override {
        return spalte >= 0 && spalte < 5 ? QString::fromUtf8(Kopftexte[spalte]) : QString();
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
    void modelChange(QAccessibleTableModelChangeEvent*) override {}

  private:
    // Zellen ohne eigenes QObject: einmal angelegt, gehören sie Qts Verzeichnis.
    mutable QHash<int, QAccessible::Id> zellen_;
};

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

QAccessibleInterface* GitterFabrik(const QString& klasse, QObject* objekt) {
    if (klasse == QLatin1String("TDrawGrid") && objekt && objekt->isWidgetType())
        return new TGitterZugang(static_cast<TDrawGrid*>(objekt));
    return nullptr;
}

} // namespace

void ZugangEinrichten() {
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
    ereignis.setChild(zeile * t->columnCount() + spalte);
    QAccessible::updateAccessibility(&ereignis);
}
