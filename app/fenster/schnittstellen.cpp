// Die Vorgaben der Schnittstellen: Meldungsfenster und Desktop.
#include "app/fenster/schnittstellen.h"

#include <QDesktopServices>
#include <QMessageBox>
#include <QUrl>

void TMeldungsfenster::Zeige(const std::string& text) {
    QMessageBox box(QMessageBox::NoIcon, QStringLiteral("Morvella"), QString::fromStdString(text),
                    QMessageBox::Ok, eltern_);
    box.exec();
}

void TDesktopOeffner::Oeffne(const std::string& pfad) {
    QDesktopServices::openUrl(QUrl::fromLocalFile(QString::fromStdString(pfad)));
}
