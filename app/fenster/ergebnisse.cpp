// Der Ergebnisdialog: Tabelle aus Journal und Gewichten.
#include "app/fenster/ergebnisse.h"

#include <QHeaderView>
#include <QPushButton>
#include <QScreen>
#include <QTableWidget>
#include <algorithm>

#include "daten/auswahldatei.h"
#include "fragen/katalog.h"
#include "fragen/zahltext.h"

namespace {

// Gewichte und Anteile mit fester Stellenzahl und dem Dezimaltrenner des Systems.
std::string AnzeigeZahl(double wert, int stellen) {
    std::string s = FestText(wert, stellen);
    for (char& c : s)
        if (c == '.') c = Dezimaltrenner();
    return s;
}

} // namespace

void AufBildschirmHolen(QWidget* fenster) {
    const QScreen* schirm = fenster->screen();
    if (!schirm) return;
    const QRect bild = schirm->geometry();
    const QRect rahmen = fenster->frameGeometry();
    QPoint ziel = rahmen.topLeft();
    if (rahmen.top() + rahmen.height() > bild.height()) ziel.setY(10);
    if (rahmen.left() + rahmen.width() > bild.width()) ziel.setX(10);
    if (ziel != rahmen.topLeft()) fenster->move(ziel);
}

TForm2::TForm2(TZustand& zustand, QWidget* eltern) : QDialog(eltern), z_(zustand) {
    setWindowTitle(QStringLiteral(" Ergebnisse"));
    setModal(true);
    StringGrid1 = new QTableWidget(this);
    StringGrid1->horizontalHeader()->hide();
    StringGrid1->verticalHeader()->hide();
    StringGrid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    StringGrid1->verticalHeader()->setDefaultSectionSize(17);
    StringGrid1->verticalHeader()->setMinimumSectionSize(10);
    StringGrid1->setStyleSheet(QStringLiteral(
        "QTableWidget { background: white; } QTableWidget::item { padding: 0px 1px; }"));
    // Die Spalten sind schmal (64, 44, 20); kleine Schrift und kein "..." halten die
    // Kürzel lesbar.
    QFont klein;
    klein.setFamilies({QStringLiteral("MS Sans Serif"), QStringLiteral("Liberation Sans Narrow"),
                       QStringLiteral("DejaVu Sans Condensed"), QStringLiteral("DejaVu Sans")});
    klein.setPixelSize(11);
    StringGrid1->setFont(klein);
    StringGrid1->setTextElideMode(Qt::ElideNone);
    StringGrid1->setWordWrap(false);
    Button1 = new QPushButton(QStringLiteral("OK"), this);
    Button1->resize(75, 20);
    Button1->setDefault(true);
    connect(Button1, &QPushButton::clicked, this, &QDialog::accept);
    resize(451, 329);
    move(530, 151);
}

void TForm2::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    FormShow();
}

void TForm2::resizeEvent(QResizeEvent* e) {
    QDialog::resizeEvent(e);
    FormResize();
}

void TForm2::FormResize() {
    AufBildschirmHolen(this);
    StringGrid1->setGeometry(2, 2, width() - 4, height() - 25);
    Button1->move(width() - Button1->width() - 4, height() - 22);
}

void TForm2::FormShow() {
    z_.journal = z_.LadeJournal();
    const TErgebnisliste& liste = z_.journal;
    const int n = static_cast<int>(liste.size());
    QTableWidget* g = StringGrid1;
    g->clear();
    g->setColumnCount(n + 2);
    g->setRowCount(204);
    if (!liste.empty())
        setWindowTitle(QStringLiteral(" Ergebnisse von ") +
                       QString::fromStdString(liste.front().benutzer));
    auto setze = [g](int zeile, int spalte, const std::string& text) {
        auto* zelle = new QTableWidgetItem(QString::fromStdString(text));
        if (zeile == 0 || spalte < 2) zelle->setBackground(QColor(240, 240, 240));
        g->setItem(zeile, spalte, zelle);
    };
    g->setRowHeight(0, 20);
    setze(0, 0, "Art");
    setze(0, 1, "Erfolg");
    for (int j = 1; j <= n; ++j) setze(0, j + 1, std::to_string(j));

    const TBetrieb& b = z_.einstellungen.betrieb;
    std::vector<int> typen;
    const TAuswahlCodes auswahl =
        b.art == tm_spezial ? LiesAuswahl(z_.ordner.spezialordner, b.spezname) : std::nullopt;
    for (int t = 0; t < AnzahlTypen; ++t) {
        bool dabei = false;
        switch (b.art) {
        case tm_jahrgang:
            dabei = FrageImJahrgang(t, b.jahrgang, nullptr);
            break;
        case tm_basis:
            dabei = FrageImThema(t, b.thema);
            break;
        case tm_spezial:
            dabei = FrageInAuswahl(t, auswahl);
            break;
        }
        if (dabei) typen.push_back(t);
    }
    const int m = static_cast<int>(typen.size());
    z_.gewichte = BerechneGewichte(liste);
    for (int k = 0; k < m; ++k) {
        setze(k + 1, 0, TypCode(typen[k]));
        setze(k + 1, 1, AnzeigeZahl(z_.gewichte[typen[k]], 3));
    }
    g->setRowCount(m + 3);
    for (int j = 0; j < n; ++j) {
        const TErgebnis& r = liste[j];
        for (int k = 0; k < m; ++k)
            setze(k + 1, j + 2, r.vorhanden[typen[k]] ? AnzeigeZahl(r.erfolg[typen[k]], 1) : "");
        setze(m + 1, j + 2, std::to_string(r.punktsumme));
        setze(m + 2, j + 2, std::to_string(r.dauer));
    }
    setze(m + 1, 0, "    Punkte");
    setze(m + 2, 0, "    Zeit");
    // Die Entwurfsbreiten (64, 44, 20) reichen unter Linux-Schriften nicht für
    // "bruchmult1v" oder eine Zeit wie 301: jede Spalte wird so breit, dass ihr
    // längster Eintrag ganz zu lesen ist.
    const int entwurf[] = {64, 44, 20};
    const QFontMetrics fm(g->font());
    for (int c = 0; c < n + 2; ++c) {
        int breite = entwurf[c < 2 ? c : 2];
        for (int r = 0; r < g->rowCount(); ++r)
            if (const QTableWidgetItem* item = g->item(r, c))
                breite = std::max(breite, fm.horizontalAdvance(item->text()) + 6);
        g->setColumnWidth(c, breite);
    }
}
