// Der Einstellungsdialog: Aufbau, Füllen, Handler und Übernahme.
#include "app/fenster/einstellungen.h"

#include <QAbstractItemView>
#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QHelpEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QScrollBar>
#include <QToolTip>

#include "app/fenster/bildschirm.h"
#include "app/fenster/tastatur.h"

#include "daten/dateien.h"
#include "daten/journal.h"
#include "daten/textkodierung.h"
#include "fragen/lehrplan.h"
#include "fragen/text.h"

namespace {

const QColor Kastanie(128, 0, 0);
constexpr int BeschriftungBreite = 114; // von 8 bis 122, die Felder beginnen bei 128

QFont Beschriftung(int pixel, bool fett = false) {
    QFont f;
    // Ohne Times New Roman nehmen wir eine ähnlich schmale Antiqua.
    f.setFamilies({QStringLiteral("Times New Roman"), QStringLiteral("Liberation Serif"),
                   QStringLiteral("Nimbus Roman"), QStringLiteral("DejaVu Serif Condensed"),
                   QStringLiteral("DejaVu Serif")});
    f.setPixelSize(pixel);
    f.setBold(fett);
    return f;
}

// Die Plätze des Dialogs sind fest; ist die Ersatzschrift breiter als die gedachte,
// wird sie kleiner, bis der Text in seinen Platz passt, statt abgeschnitten zu werden.
void PasseEin(QLabel* l) {
    QFont f = l->font();
    const int flags = l->wordWrap() ? Qt::TextWordWrap : Qt::TextSingleLine;
    while (f.pixelSize() > 9) {
        const QRect noetig =
            QFontMetrics(f).boundingRect(QRect(0, 0, l->width(), 10000), flags, l->text());
        if (noetig.width() <= l->width() && noetig.height() <= l->height()) break;
        f.setPixelSize(f.pixelSize() - 1);
    }
    l->setFont(f);
}

QLabel* NeuesLabel(QWidget* eltern, const char* text, QRect platz, int pixel = 15,
                   bool fett = false) {
    auto* l = new QLabel(QString::fromUtf8(text), eltern);
    l->setGeometry(platz);
    l->setFont(Beschriftung(pixel, fett));
    QPalette p = l->palette();
    p.setColor(QPalette::WindowText, Kastanie);
    l->setPalette(p);
    return l;
}

// Ein Eingabefeld, das einen zu langen Text ohne Fokus in der Mitte gekürzt zeigt
// («Klasse10 Geo…e.auswahl»), mit dem ganzen Text als Tooltip; mit dem Fokus steht der
// ganze Text zum Bearbeiten da. Der Text selbst bleibt immer ganz.
class TMittigGekuerzt : public QLineEdit {
  public:
    using QLineEdit::QLineEdit;

  protected:
    // Die Fläche, in der QLineEdit den Text schreibt (2 Pixel Innenrand je Seite).
    QRect Textflaeche() const {
        return contentsRect().marginsRemoved(textMargins()).adjusted(2, 0, -2, 0);
    }
    bool ZuLang() const { return fontMetrics().horizontalAdvance(text()) > Textflaeche().width(); }
    void paintEvent(QPaintEvent* e) override {
        if (hasFocus() || !ZuLang()) {
            QLineEdit::paintEvent(e);
            return;
        }
        QPainter p(this);
        p.fillRect(rect(), palette().brush(QPalette::Base));
        p.setPen(palette().color(QPalette::Text));
        const QRect r = Textflaeche();
        p.drawText(r, Qt::AlignLeft | Qt::AlignVCenter,
                   fontMetrics().elidedText(text(), Qt::ElideMiddle, r.width()));
    }
    bool event(QEvent* e) override {
        if (e->type() == QEvent::ToolTip) {
            if (ZuLang())
                QToolTip::showText(static_cast<QHelpEvent*>(e)->globalPos(), text(), this);
            else
                QToolTip::hideText();
            return true;
        }
        return QLineEdit::event(e);
    }
};

QComboBox* NeueAuswahl(QWidget* eltern, QRect platz) {
    auto* c = new QComboBox(eltern);
    c->setLineEdit(new TMittigGekuerzt(c));
    AltTipptNicht(c->lineEdit());
    c->setInsertPolicy(QComboBox::NoInsert);
    c->setGeometry(platz);
    return c;
}

QFrame* NeuesPanel(QWidget* eltern, QRect platz, QColor farbe) {
    auto* p = new QFrame(eltern);
    p->setGeometry(platz);
    p->setFrameStyle(QFrame::Panel | QFrame::Raised);
    p->setAutoFillBackground(true);
    QPalette pal = p->palette();
    pal.setColor(QPalette::Window, farbe);
    p->setPalette(pal);
    return p;
}

// Ein langer Name soll von vorn zu lesen sein («Meine kleine Auswahl.auswahl»), nicht
// mit seinem Ende.
void VonVornZeigen(QComboBox* c) {
    if (c->lineEdit()) c->lineEdit()->setCursorPosition(0);
}

// Setzt den Text ohne die Handler auszulösen: die reagieren nur auf den Benutzer.
void SetzeText(QComboBox* c, const std::string& text) {
    const QSignalBlocker sperre(c);
    c->setCurrentIndex(-1);
    c->setEditText(QString::fromStdString(text));
    VonVornZeigen(c);
}

// Die aufgeklappte Liste ist so breit wie ihr längster Eintrag, auch wenn das Feld
// selbst schmaler ist.
void ListeBreitGenug(QComboBox* c) {
    const QFontMetrics fm(c->view()->font());
    int breite = 0;
    for (int i = 0; i < c->count(); ++i)
        breite = std::max(breite, fm.horizontalAdvance(c->itemText(i)));
    const int rand =
        2 * c->view()->frameWidth() + c->view()->verticalScrollBar()->sizeHint().width();
    c->view()->setMinimumWidth(breite + rand + 16);
}

// Ein getippter Text, der genau einem Eintrag gleicht, zählt wie dessen Wahl.
int GewaehlterIndex(QComboBox* c, int index) {
    if (index >= 0) return index;
    return c->findText(c->currentText(), Qt::MatchExactly);
}

} // namespace

std::string KeinIntegerwert(const std::string& text) {
    return "'" + text + "' ist kein gültiger Integerwert";
}

TForm3::TForm3(QWidget* eltern) : QDialog(eltern) {
    setWindowTitle(QStringLiteral(" Einstellungen"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setFixedSize(305, 423);
    setModal(true);

    // Die Beschriftungen links enden ein Stück vor ihren Feldern (bei 128), damit sie sie
    // nicht berühren; zu breite Ersatzschrift wird kleiner (PasseEin).
    Label1 = NeuesLabel(this, "Mein Name lautet:", {8, 8, BeschriftungBreite, 21});
    ComboBox1 = NeueAuswahl(this, {128, 8, 169, 21});
    Label3 = NeuesLabel(this, "Meine Klasse heißt:", {8, 32, BeschriftungBreite, 21});
    Edit2 = new QLineEdit(this);
    AltTipptNicht(Edit2);
    Edit2->setGeometry(128, 32, 169, 21);
    Label5 = NeuesLabel(this, "Meine Schule heißt:", {8, 56, BeschriftungBreite, 21});
    Edit3 = new QLineEdit(this);
    AltTipptNicht(Edit3);
    Edit3->setGeometry(128, 56, 169, 21);
    Label6 = NeuesLabel(this, "Ich möchte", {8, 80, 121, 21});

    // Je Übungsart ein Feld: oben die Beschreibung, links der Name, rechts die Liste.
    auto art = [this](QRect platz, QColor farbe, const char* beschreibung, const char* name,
                      QLabel*& lBeschreibung, QLabel*& lName, QComboBox*& box) {
        QFrame* panel = NeuesPanel(this, platz, farbe);
        lBeschreibung = NeuesLabel(panel, beschreibung, {8, 3, 273, 34}, 12);
        lBeschreibung->setWordWrap(true);
        lBeschreibung->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        lName = NeuesLabel(panel, name, {8, 40, 110, 21}, 15, true);
        box = NeueAuswahl(panel, {120, 40, 161, 21});
        return panel;
    };
    Panel2 = art({8, 100, 289, 65}, QColor(255, 251, 240),
                 "üben, was man in einem bestimmten Jahrgang der Schule können sollte.",
                 "Kopfübungen", Label9, Label8, ComboBox2);
    Panel1 = art({8, 168, 289, 65}, QColor(192, 220, 192),
                 "üben, was man zu einem bestimmten Unterrichtsthema können sollte.", "Basiswissen",
                 Label10, Label7, ComboBox3);
    Panel3 = art({8, 240, 289, 65}, QColor(166, 202, 240),
                 "üben, was ich mir an Aufgabensorten zusammengestellt habe.", "Spezialwissen",
                 Label13, Label12, ComboBox4);

    Label2 =
        NeuesLabel(this, "Für die Bearbeitung eines Aufgabenblatts möchte ich folgende Zeit haben:",
                   {8, 308, 289, 36});
    Label2->setWordWrap(true);
    Label4 = NeuesLabel(this, "(in Sekunden)", {8, 344, BeschriftungBreite, 21});
    Edit4 = new QLineEdit(this);
    AltTipptNicht(Edit4);
    Edit4->setGeometry(128, 344, 169, 21);
    Label11 = NeuesLabel(this, "Aufgabenanzahl:", {8, 368, BeschriftungBreite, 21});
    Edit5 = new QLineEdit(this);
    AltTipptNicht(Edit5);
    Edit5->setGeometry(128, 368, 169, 21);
    CheckBox1 = new QCheckBox(QStringLiteral("Bisherige Ergebnisse löschen?"), this);
    // Breiter als 177, damit die Frage in der Systemschrift ganz zu lesen ist; der Knopf
    // "OK" beginnt erst bei 240.
    CheckBox1->setGeometry(8, 400, 228, 17);
    Button1 = new QPushButton(QStringLiteral("OK"), this);
    Button1->setGeometry(240, 398, 55, 21);
    Button1->setDefault(true);
    connect(Button1, &QPushButton::clicked, this, &QDialog::accept);
    for (QLabel* l : findChildren<QLabel*>()) PasseEin(l);

    // Nur was der Benutzer tut, löst die Handler aus; Texte, die das Programm setzt, nicht.
    connect(ComboBox1->lineEdit(), &QLineEdit::textEdited, this, [this] { ComboBox1Change(); });
    // Ein Benutzer, dessen Journal sich nicht lesen lässt, ändert nichts, auch nicht den
    // angezeigten Namen.
    connect(ComboBox1, &QComboBox::activated, this, [this](int i) {
        if (!ComboBox1Select(i)) SetzeText(ComboBox1, angezeigterName_);
        VonVornZeigen(ComboBox1);
    });
    for (QComboBox* c : {ComboBox2, ComboBox3, ComboBox4})
        connect(c, &QComboBox::activated, this, [c] { VonVornZeigen(c); });
    connect(ComboBox2->lineEdit(), &QLineEdit::textEdited, this, [this] { ComboBox2Change(-1); });
    connect(ComboBox2, &QComboBox::activated, this, [this](int i) { ComboBox2Change(i); });
    connect(ComboBox3->lineEdit(), &QLineEdit::textEdited, this, [this] { ComboBox3Change(-1); });
    connect(ComboBox3, &QComboBox::activated, this, [this](int i) { ComboBox3Change(i); });
    connect(ComboBox4->lineEdit(), &QLineEdit::textEdited, this, [this] { ComboBox4Change(-1); });
    connect(ComboBox4, &QComboBox::activated, this, [this](int i) { ComboBox4Change(i); });
}

void TForm3::Fuellen(const TEinstellungen& e, const TDatenordner& ordner) {
    ordner_ = ordner;
    for (QComboBox* c : {ComboBox1, ComboBox2, ComboBox3, ComboBox4}) {
        const QSignalBlocker sperre(c);
        c->clear();
    }
    SetzeText(ComboBox1, e.benutzer);
    angezeigterName_ = e.benutzer;
    SetzeText(ComboBox2, " ");
    SetzeText(ComboBox3, " ");
    SetzeText(ComboBox4, " ");
    switch (e.betrieb.art) {
    case tm_jahrgang:
        SetzeText(ComboBox2, BetriebName(e.betrieb) + ". Jahrgang");
        break;
    case tm_basis:
        SetzeText(ComboBox3, BetriebName(e.betrieb));
        break;
    case tm_spezial:
        SetzeText(ComboBox4, e.betrieb.spezname);
        break;
    }
    Edit2->setText(QString::fromStdString(e.klasse));
    Edit3->setText(QString::fromStdString(e.schule));
    Edit4->setText(QString::number(e.maximalezeit));
    Edit5->setText(QString::number(e.anzahlfragen));
    betriebsart = e.betrieb;
    CheckBox1->setChecked(false);
}

void TForm3::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    AufBildschirmHolen(this);
    FormShow();
    // Bei jedem Zeigen steht der Fokus im Namen, der Name ist markiert: Tippen ersetzt ihn,
    // und kein Tastendruck landet in einem Feld, das zuletzt den Fokus hatte.
    ComboBox1->setFocus(Qt::OtherFocusReason);
    ComboBox1->lineEdit()->selectAll();
}

void TForm3::FormShow() {
    // Die Listen kommen beim Zeigen dazu; der Text jedes Felds bleibt, wie er gesetzt wurde.
    auto fuelle = [](QComboBox* c, const QStringList& eintraege) {
        const QSignalBlocker sperre(c);
        const QString text = c->currentText();
        c->clear();
        c->addItems(eintraege);
        // Der gezeigte Eintrag ist der aktuelle der Liste: Pfeil ab geht vom jetzigen
        // Jahrgang (Thema, Auswahl, Benutzer) aus, nicht vom ersten.
        c->setCurrentIndex(c->findText(text, Qt::MatchExactly));
        c->setEditText(text);
        VonVornZeigen(c);
        ListeBreitGenug(c);
    };
    QStringList benutzer, jahrgaenge, themen, auswahlen;
    QStringList dateien;
    for (const std::string& n : DateienImOrdner(ordner_.datenordner)) {
        // Der Name, wie ihn das Journal führt und der Titel nach der Wahl zeigt; nur ein
        // Journal ohne brauchbaren Namen heißt wie seine Datei.
        std::string name = GespeicherterName(ordner_.datenordner + "/" + n);
        if (name.empty()) name = NameAusDateiname(n);
        benutzer << QString::fromStdString(name);
        dateien << QString::fromStdString(n);
    }
    // Die Jahrgänge 2 bis 13; Lehrplan und Fragen kennen auch den dreizehnten.
    for (int j = 2; j <= 13; ++j) jahrgaenge << QStringLiteral("%1. Jahrgang").arg(j);
    // Die Themen heißen hier wie im Titel des Fensters und auf dem Druck.
    for (int t = 1; t <= AnzahlThemen; ++t) themen << QString::fromStdString(ThemaName(t));
    for (const std::string& n : DateienImOrdner(ordner_.spezialordner))
        auswahlen << QString::fromStdString(n);
    fuelle(ComboBox1, benutzer);
    // Gelesen wird die Datei; gezeigt wird der Name.
    for (int i = 0; i < dateien.size(); ++i) ComboBox1->setItemData(i, dateien[i]);
    fuelle(ComboBox2, jahrgaenge);
    fuelle(ComboBox3, themen);
    fuelle(ComboBox4, auswahlen);
}

void TForm3::ComboBox1Change() {
    benutzername = ComboBox1->currentText().toStdString();
    angezeigterName_ = benutzername;
}

bool TForm3::ComboBox1Select(int index) {
    if (index < 0 || index >= ComboBox1->count()) return false;
    QString dateiname = ComboBox1->itemData(index).toString();
    if (dateiname.isEmpty()) dateiname = ComboBox1->itemText(index);
    const std::string datei = dateiname.toStdString();
    if (!NameBleibtImOrdner(datei)) return false;
    TErgebnis r;
    const std::string pfad = ordner_.datenordner + "/" + datei;
    if (!ErsterSatz(pfad, r)) return false;
    // Derselbe Name, den die Liste zeigt.
    benutzername = GespeicherterName(pfad);
    if (benutzername.empty()) benutzername = r.benutzer;
    angezeigterName_ = ComboBox1->itemText(index).toStdString();
    betriebsart = r.betrieb;
    Edit2->setText(QString::fromStdString(r.klasse));
    Edit3->setText(QString::fromStdString(r.schule));
    Edit4->setText(QString::number(r.maxzeit));
    return true;
}

void TForm3::ComboBox2Change(int index) {
    SetzeText(ComboBox3, " ");
    SetzeText(ComboBox4, " ");
    index = GewaehlterIndex(ComboBox2, index);
    betriebsart.art = tm_jahrgang;
    betriebsart.jahrgang = index >= 0 ? index + 2 : 7;
}

void TForm3::ComboBox3Change(int index) {
    SetzeText(ComboBox2, " ");
    SetzeText(ComboBox4, " ");
    index = GewaehlterIndex(ComboBox3, index);
    betriebsart.art = tm_basis;
    betriebsart.thema = index >= 0 ? index + 1 : 0;
}

void TForm3::ComboBox4Change(int index) {
    SetzeText(ComboBox2, " ");
    SetzeText(ComboBox3, " ");
    index = GewaehlterIndex(ComboBox4, index);
    betriebsart.art = tm_spezial;
    // Jede Datei der Liste gilt, auch die einundzwanzigste und alle weiteren.
    betriebsart.spezname =
        index >= 0 ? SchneideZeichen(ComboBox4->itemText(index).toStdString(), MaxSpeznameLaenge)
                   : std::string();
}

void TForm3::Anwenden(TEinstellungen& e, Meldungen& meldungen,
                      const std::function<void(int von, int bis)>& felderAnlegen) {
    // Namen ohne Steuerzeichen, wie sie auch aus jeder Datei kommen.
    const std::string name =
        SchneideZeichen(Trimme(EntferneSteuerzeichen(benutzername)), MaxBenutzerLaenge);
    if (!name.empty()) e.benutzer = name;
    e.betrieb = betriebsart;
    const std::string klasse = Trimme(EntferneSteuerzeichen(Edit2->text().toStdString()));
    if (!klasse.empty()) e.klasse = SchneideZeichen(klasse, MaxKlassenLaenge);
    const std::string schule = Trimme(EntferneSteuerzeichen(Edit3->text().toStdString()));
    if (!schule.empty()) e.schule = SchneideZeichen(schule, MaxSchulLaenge);

    // Die Zeit nur mit 1 bis 5 Zeichen; längere Eingaben fallen still weg.
    const std::string zeit = Trimme(Edit4->text().toStdString());
    const std::size_t zeichen = QString::fromStdString(zeit).size();
    if (zeichen >= 1 && zeichen <= 5) {
        long long wert;
        if (!LiesGanzeZahl(zeit, INT32_MIN, INT32_MAX, wert))
            meldungen.Zeige("+++ Zeit fehlerhaft angegeben: " + KeinIntegerwert(zeit));
        // Ohne eine Sekunde Zeit wäre jedes Blatt sofort zu Ende und ginge mit null Punkten
        // ins Journal; die bisherige Zeit bleibt.
        else if (wert <= 0)
            meldungen.Zeige("+++ Zeit fehlerhaft angegeben: '" + zeit +
                            "' ist keine Zeit von mindestens einer Sekunde");
        else
            e.maximalezeit = static_cast<int>(wert);
    }

    const std::string anzahl = Trimme(Edit5->text().toStdString());
    if (!anzahl.empty()) {
        long long n;
        if (!LiesGanzeZahl(anzahl, INT32_MIN, INT32_MAX, n)) {
            meldungen.Zeige("+++ Fragenanzahl fehlerhaft angegeben: " + KeinIntegerwert(anzahl));
        } else if (n >= 1 && n <= MaxFragen) {
            if (n > e.anzahlfragen && felderAnlegen)
                felderAnlegen(e.anzahlfragen + 1, static_cast<int>(n));
            e.anzahlfragen = static_cast<int>(n);
        }
    }
}

bool TForm3::ErgebnisseLoeschenGewaehlt() const {
    return CheckBox1->isChecked();
}

void TForm3::ErgebnisseLoeschenZuruecksetzen() {
    CheckBox1->setChecked(false);
}
