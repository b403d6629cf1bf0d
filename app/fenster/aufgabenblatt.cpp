// Der Auswahleditor: zwei Listen, Name, Speichern.
#include "app/fenster/aufgabenblatt.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <algorithm>

#include "app/fenster/bildschirm.h"
#include "app/fenster/schnittstellen.h"
#include "app/fenster/tastatur.h"
#include "ablauf/zustand.h"
#include "daten/auswahldatei.h"
#include "daten/einstellungen.h"
#include "fragen/katalog.h"
#include "fragen/text.h"

// Lets the user gather question codes from the left list into the right one and store them under a
// name. Leeren empties the old state and FormShow then fills the names and codes; from there the
// buttons and keys work directly on ListBox2 and ComboBox1, which hold the current selection.
// StandMerken takes a snapshot of both after a load or save, and Ungespeichert compares against
// it. Closing runs through closeEvent, which asks about unsaved codes unless OK has just dealt
// with them.
TForm5::TForm5(TZustand& zustand, QWidget* eltern) : QWidget(eltern, Qt::Window), z_(zustand) {
    setWindowTitle(QStringLiteral(" Aufgabenblatt erzeugen"));
    auto fett = [](QWidget* w, int pixel) {
        QFont f = w->font();
        f.setPixelSize(pixel);
        f.setBold(true);
        w->setFont(f);
    };
    ListBox1 = new QListWidget(this);
    ListBox1->setGeometry(8, 8, 121, 457);
    ListBox1->setStyleSheet(QStringLiteral("QListWidget { background: rgb(192, 220, 192); }"));
    Button1 = new QPushButton(QStringLiteral(">>"), this);
    Button1->setGeometry(136, 176, 25, 25);
    fett(Button1, 13);
    Button2 = new QPushButton(QStringLiteral("<<"), this);
    Button2->setGeometry(136, 216, 25, 25);
    fett(Button2, 13);
    ListBox2 = new QListWidget(this);
    ListBox2->setGeometry(168, 8, 121, 457);
    // Several rows can be marked here because Button2Click removes all marked rows at once;
    // ListBox1 keeps single selection, so ">>" adds one code per press.
    ListBox2->setSelectionMode(QAbstractItemView::ExtendedSelection);
    Label1 = new QLabel(QStringLiteral("Aufgabenblatt:"), this);
    Label1->setGeometry(312, 16, 101, 16);
    fett(Label1, 13);
    QPalette p = Label1->palette();
    p.setColor(QPalette::WindowText, Qt::blue);
    Label1->setPalette(p);
    // Die Ersatzschrift ist breiter als die gedachte; die Beschriftung soll ganz zu lesen sein.
    Label1->resize(std::max(101, Label1->sizeHint().width()), 16);
    ComboBox1 = new QComboBox(this);
    ComboBox1->setEditable(true);
    // A typed name stays in the edit field and does not become a list entry; the entries come from
    // FormShow.
    ComboBox1->setInsertPolicy(QComboBox::NoInsert);
    ComboBox1->setGeometry(312, 40, 145, 21);
    Button3 = new QPushButton(QStringLiteral("Abbruch"), this);
    Button3->setGeometry(400, 416, 55, 21);
    Button4 = new QPushButton(QStringLiteral("OK"), this);
    Button4->setGeometry(400, 440, 55, 21);
    Button4->setDefault(true);

    connect(Button1, &QPushButton::clicked, this, [this] { Button1Click(); });
    connect(Button2, &QPushButton::clicked, this, [this] { Button2Click(); });
    connect(Button3, &QPushButton::clicked, this, [this] { Button3Click(); });
    connect(Button4, &QPushButton::clicked, this, [this] { Button4Click(); });
    connect(ComboBox1, &QComboBox::activated, this, [this](int i) { ComboBox1Select(i); });
    connect(ListBox1, &QListWidget::itemDoubleClicked, this, [this] { Button1Click(); });
    ComboBox1->lineEdit()->installEventFilter(this);
    AltTipptNicht(ComboBox1->lineEdit());
    // The positions given above are starting values: FormResize moves everything again, but keeps
    // the sizes of the buttons, the label and the height of the name field.
    resize(Form5Vorgabe.width, Form5Vorgabe.height);
    move(Form5Vorgabe.left, Form5Vorgabe.top);
}

void TForm5::Leeren() {
    ComboBox1->clear();
    // Auch ein getippter Name, nicht nur ein aus der Liste gewählter.
    ComboBox1->clearEditText();
    ListBox2->clear();
    // Must come last, so that the emptied lists and name become the state that later changes are
    // measured against.
    StandMerken();
}

bool TForm5::eventFilter(QObject* objekt, QEvent* e) {
    // Das Namensfeld behielte die Eingabetaste für sich.
    if (objekt == ComboBox1->lineEdit() && e->type() == QEvent::KeyPress) {
        auto* k = static_cast<QKeyEvent*>(e);
        // Enter on the number pad carries KeypadModifier, so that one is masked out; with Shift,
        // Ctrl or Alt the key goes on to the field as usual.
        if ((k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) &&
            !(k->modifiers() & ~Qt::KeypadModifier)) {
            Button4->click();
            return true;
        }
    }
    return QWidget::eventFilter(objekt, e);
}

void TForm5::keyPressEvent(QKeyEvent* e) {
    // Wie in einem Dialog: die Eingabetaste drückt den Knopf mit dem Fokus (">>" fügt hinzu,
    // der Editor bleibt offen), sonst "OK"; Escape drückt "Abbruch".
    if (e->modifiers() & ~Qt::KeypadModifier) {
        QWidget::keyPressEvent(e);
        return;
    }
    switch (e->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        if (auto* knopf = qobject_cast<QPushButton*>(focusWidget()); knopf && knopf->isEnabled())
            knopf->click();
        else
            Button4->click();
        return;
    case Qt::Key_Escape:
        Button3->click();
        return;
    default:
        QWidget::keyPressEvent(e);
    }
}

void TForm5::showEvent(QShowEvent* e) {
    QWidget::showEvent(e);
    AufBildschirmHolen(this);
}

void TForm5::closeEvent(QCloseEvent* e) {
    // Escape, "Abbruch" und das Schließen des Fensters werfen keine Arbeit weg: ungespeicherte
    // Kürzel werden erst nach einer Frage verworfen.
    if (schliesstNachSpeichern_ || !isVisible() || !Ungespeichert()) {
        e->accept();
        return;
    }
    switch (FrageStellen(frageStellen, this, QStringLiteral("Änderungen an der Auswahl speichern?"),
                         true, TAntwort::Ja)) {
    case TAntwort::Ja:
        // Speichern returns false for a missing name or a failed write; ignoring the event then
        // keeps the window open with its codes.
        if (Speichern())
            e->accept();
        else
            e->ignore();
        return;
    case TAntwort::Nein:
        e->accept();
        return;
    case TAntwort::Abbrechen:
        e->ignore();
        return;
    }
}

void TForm5::resizeEvent(QResizeEvent* e) {
    QWidget::resizeEvent(e);
    FormResize();
}

void TForm5::FormShow() {
    // Adding the first entry to an empty combo box selects it and overwrites the edit text, so the
    // text is kept here and put back once the index is -1 again. The entries are appended, so a
    // second call without Leeren would list each name twice.
    const QString text = ComboBox1->currentText();
    for (const std::string& n : AuswahlDateien(z_.ordner.spezialordner))
        ComboBox1->addItem(QString::fromStdString(n));
    ComboBox1->setCurrentIndex(-1);
    ComboBox1->setEditText(text);

    // Nach Zeichencodes sortiert: "ableit1r" vor "ableit1v" vor "add1r".
    std::vector<std::string> codes;
    for (int t = 0; t < AnzahlTypen; ++t) codes.push_back(TypCode(t));
    std::sort(codes.begin(), codes.end());
    ListBox1->clear();
    for (const std::string& c : codes) ListBox1->addItem(QString::fromStdString(c));

    const TBetrieb& b = z_.einstellungen.betrieb;
    if (b.art == tm_spezial) {
        ComboBox1->setEditText(QString::fromStdString(b.spezname));
        LadeAuswahl(b.spezname);
    }
    // Taken after name and codes are both in place, so a freshly opened editor counts as
    // unchanged.
    StandMerken();
    // Bei jedem Öffnen steht der Fokus in der Liste aller Kürzel, auf ihrem ersten.
    if (ListBox1->count() > 0 && !ListBox1->currentItem()) ListBox1->setCurrentRow(0);
    ListBox1->setFocus(Qt::OtherFocusReason);
}

std::vector<std::string> TForm5::Zeilen() const {
    std::vector<std::string> zeilen;
    for (int i = 0; i < ListBox2->count(); ++i)
        zeilen.push_back(ListBox2->item(i)->text().toStdString());
    return zeilen;
}

void TForm5::StandMerken() {
    gemerkteZeilen_ = Zeilen();
    // Trimmed here and in Ungespeichert alike, so blanks around the name do not count as a change.
    gemerkterName_ = Trimme(ComboBox1->currentText().toStdString());
}

bool TForm5::Ungespeichert() const {
    // Eine leere Liste speichert "OK" ohnehin nicht; es gibt nichts zu verlieren.
    if (ListBox2->count() == 0) return false;
    // Order and repeats matter: with "a", "b" remembered, both "b", "a" and "a", "b", "a" count as
    // unsaved.
    return Zeilen() != gemerkteZeilen_ ||
           Trimme(ComboBox1->currentText().toStdString()) != gemerkterName_;
}

void TForm5::LadeAuswahl(const std::string& name) {
    // Cleared before the path is checked, so a name without a usable file leaves an empty list and
    // not the codes of the previous selection.
    ListBox2->clear();
    const std::string pfad = AuswahlPfad(z_.ordner.spezialordner, name);
    if (pfad.empty()) return;
    if (const auto zeilen = AuswahlZeilenFuerEditor(pfad))
        for (const std::string& z : *zeilen) ListBox2->addItem(QString::fromStdString(z));
}

void TForm5::ComboBox1Select(int index) {
    if (index < 0 || index >= ComboBox1->count()) return;
    LadeAuswahl(ComboBox1->itemText(index).toStdString());
    StandMerken();
}

void TForm5::Button1Click() {
    // An item can be current without being marked, hence both checks. Nothing looks for
    // duplicates: the same code can be added repeatedly.
    if (QListWidgetItem* markiert = ListBox1->currentItem(); markiert && markiert->isSelected())
        ListBox2->addItem(markiert->text());
}

void TForm5::Button2Click() {
    if (ListBox2->count() == 0) return;
    // Deleting an item also takes it out of the list widget; selectedItems returns a separate
    // list, so the loop is not disturbed.
    for (QListWidgetItem* zeile : ListBox2->selectedItems()) delete zeile;
    // Marks the last remaining row, so repeated presses eat the list from its end. With five rows
    // and two marked, three remain and the third is marked for the next press.
    if (ListBox2->count() > 0) {
        ListBox2->clearSelection();
        ListBox2->setCurrentRow(ListBox2->count() - 1);
        ListBox2->item(ListBox2->count() - 1)->setSelected(true);
    }
}

void TForm5::Button3Click() {
    close();
}

void TForm5::Button4Click() {
    if (!Speichern()) return;
    // close() calls closeEvent before it returns, and the flag makes that accept without a
    // question. It is reset because the same window may be opened again.
    schliesstNachSpeichern_ = true;
    close();
    schliesstNachSpeichern_ = false;
}

// The result means "may close", not "was written": an empty list returns true without touching a
// file.
bool TForm5::Speichern() {
    const std::string name = ComboBox1->currentText().toStdString();
    if (ListBox2->count() == 0) return true;
    TMeldungsfenster eigene(this);
    Meldungen& melde = meldungen ? *meldungen : static_cast<Meldungen&>(eigene);
    if (Trimme(name).empty()) {
        // Ohne Namen lässt sich nichts speichern; die Kürzel gingen mit dem Schließen verloren.
        if (!Ungespeichert()) return true;
        melde.Zeige("+++ Die Auswahl braucht einen Namen, damit sie gespeichert werden kann.");
        ComboBox1->setFocus(Qt::OtherFocusReason);
        return false;
    }
    // Ließ sie sich nicht schreiben, bleibt der Editor mit der Auswahl offen.
    if (AuswahlSpeichern(z_.ordner.spezialordner, name, Zeilen()).empty()) {
        melde.Zeige("+++ Die Auswahl konnte nicht gespeichert werden: " + AuswahlDateiname(name) +
                    ".");
        return false;
    }
    // Reached after a successful write; after a failed one the old snapshot stays, so the codes
    // still count as unsaved.
    StandMerken();
    return true;
}

namespace {

// Von links nach rechts: die Liste aller Kürzel, die Pfeilknöpfe etwas über der Mitte, die
// Liste der Auswahl, dann Name und Namensfeld; "Abbruch" über "OK" rechts unten. Das
// Namensfeld nimmt, was rechts frei bleibt; schmaler als MindestBreite wird das Fenster nicht.
constexpr int MindestBreite = 450;
constexpr int ListenRand = 2, ListenBreite = 120;
constexpr int KnopfAbstand = 8, PfeilUeberMitte = 40, PfeilAbstand = 4;
// FeldRechtsFrei covers the 299 pixels left of the name field plus 16 to its right: at the minimum
// width of 450 the field gets 135 and ends at 434.
constexpr int NameAbstand = 16, NameOben = 6, FeldUnterName = 4, FeldRechtsFrei = 315;
constexpr int KnopfAbstandRechts = 4, OkVonUnten = 28, AbbruchUeberOk = 25;

} // namespace

void TForm5::FormResize() {
    AufBildschirmHolen(this);
    if (width() < MindestBreite) resize(MindestBreite, height());
    // Read after both corrections above, since either can change the window size. The steps below
    // keep their order because each position builds on the control placed before it.
    const int h = height();
    ListBox1->setGeometry(ListenRand, ListenRand, ListenBreite, h - 2 * ListenRand);
    // For h = 473 the list is 469 high, so ">>" sits at 234 - 40 = 194 and "<<" at 194 + 25 + 4 =
    // 223.
    Button1->move(ListBox1->x() + ListBox1->width() + KnopfAbstand,
                  ListBox1->height() / 2 - PfeilUeberMitte);
    Button2->move(Button1->x(), Button1->y() + Button1->height() + PfeilAbstand);
    ListBox2->setGeometry(Button1->x() + Button1->width() + KnopfAbstand, ListenRand, ListenBreite,
                          h - 2 * ListenRand);
    Label1->move(ListBox2->x() + ListBox2->width() + NameAbstand, NameOben);
    ComboBox1->setGeometry(Label1->x(), Label1->y() + Label1->height() + FeldUnterName,
                           width() - FeldRechtsFrei, ComboBox1->height());
    // Anchored to the bottom right corner: in a window of 450 by 473, "OK" lands at 391, 445 and
    // "Abbruch" at 391, 420.
    Button4->move(width() - Button4->width() - KnopfAbstandRechts, h - OkVonUnten);
    Button3->move(Button4->x(), Button4->y() - AbbruchUeberOk);
}
