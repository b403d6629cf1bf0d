// Die Vorgaben der Schnittstellen: Meldungsfenster und Desktop.
#include "app/fenster/schnittstellen.h"

#include <QDesktopServices>
#include <QMessageBox>
#include <QPushButton>
#include <QUrl>

// Shows messages and questions modally and hands documents to the desktop. A question is built
// completely, with its buttons, default and Escape rule, before the caller's function or exec()
// runs it, so both get the same box. The number that comes back is then reduced to a TAntwort.
void TMeldungsfenster::Zeige(const std::string& text) {
    QMessageBox box(QMessageBox::NoIcon, QStringLiteral("Morvella"), QString::fromStdString(text),
                    QMessageBox::Ok, eltern_);
    box.exec();
}

TAntwort FrageStellen(const std::function<int(QMessageBox&)>& stellen, QWidget* eltern,
                      const QString& text, bool mitAbbrechen, TAntwort vorgabe) {
    QMessageBox box(QMessageBox::Question, QStringLiteral("Morvella"), text, QMessageBox::NoButton,
                    eltern);
    QPushButton* ja = box.addButton(QMessageBox::Yes);
    QPushButton* nein = box.addButton(QMessageBox::No);
    // Only the caption changes; the button keeps its standard code, which the comparisons below
    // rely on.
    ja->setText(QStringLiteral("&Ja"));
    nein->setText(QStringLiteral("&Nein"));
    QPushButton* abbrechen = nullptr;
    if (mitAbbrechen) {
        abbrechen = box.addButton(QMessageBox::Cancel);
        abbrechen->setText(QStringLiteral("&Abbrechen"));
    }
    box.setDefaultButton(vorgabe == TAntwort::Ja     ? ja
                         : vorgabe == TAntwort::Nein ? nein
                                                     : abbrechen);
    // Escape nimmt den vorsichtigen Knopf: nichts geschieht, was man nicht wollte.
    box.setEscapeButton(abbrechen ? abbrechen : nein);
    const int knopf = stellen ? stellen(box) : box.exec();
    if (knopf == QMessageBox::Yes) return TAntwort::Ja;
    if (knopf == QMessageBox::No) return TAntwort::Nein;
    // Any other result lands here, so a stellen that returns 0 counts as Abbrechen, or as Nein
    // without that button.
    return mitAbbrechen ? TAntwort::Abbrechen : TAntwort::Nein;
}

void TDesktopOeffner::Oeffne(const std::string& pfad) {
    // fromLocalFile keeps a '#' in a file name; parsed as URL text, it would start a fragment.
    QDesktopServices::openUrl(QUrl::fromLocalFile(QString::fromStdString(pfad)));
}
