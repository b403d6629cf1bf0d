// "Drucken" und "Drucker einrichten". Ohne eingerichteten Drucker nimmt der Druck
// den Standarddrucker; ein Rechner ganz ohne Drucker bekommt dieselben Seiten als
// PDF-Datei, damit das Blatt trotzdem aufs Papier kommen kann.
#include "app/fenster/druckmenue.h"

#include <QCheckBox>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QStandardPaths>
#include <QVBoxLayout>

#include "app/zeichnen_qt/druck.h"

TDruckerwahl::TDruckerwahl() = default;
TDruckerwahl::~TDruckerwahl() = default;

namespace {

bool DruckerVorhanden(const TDruckerwahl& wahl) {
    if (wahl.druckerVorhanden) return wahl.druckerVorhanden();
    return !QPrinterInfo::availablePrinters().isEmpty();
}

QString PdfNameFragen(TDruckerwahl& wahl, QWidget* eltern) {
    // Wohin das letzte PDF ging; beim ersten Mal der Dokumentenordner.
    QString ordner = wahl.letzterPdfOrdner;
    if (ordner.isEmpty() || !QDir(ordner).exists())
        ordner = Speicherordner(QStandardPaths::DocumentsLocation);
    const QString vorschlag = QDir(ordner).filePath(QStringLiteral("Morvella-Blatt.pdf"));
    const QString name =
        wahl.pdfNameFragen
            ? wahl.pdfNameFragen(eltern, vorschlag)
            : QFileDialog::getSaveFileName(eltern, QStringLiteral("Blatt als PDF speichern"),
                                           vorschlag, QStringLiteral("PDF-Dateien (*.pdf)"));
    if (!name.isEmpty()) wahl.letzterPdfOrdner = QFileInfo(name).absolutePath();
    return name;
}

} // namespace

QString Speicherordner(QStandardPaths::StandardLocation ort) {
    // Den Ordner, den Qt nennt, gibt es nicht überall (ohne xdg-user-dirs fehlt ~/Dokumente);
    // ein Dateidialog in einem fehlenden Ordner öffnete sich im Startordner des Programms.
    const QString ordner = QStandardPaths::writableLocation(ort);
    if (!ordner.isEmpty() && QDir(ordner).exists()) return ordner;
    return QDir::homePath();
}

bool Drucken1Click(QWidget* eltern, const TFragen& fragen, int anzahl,
                   const std::string& betriebname, const QFont& gitterschrift, Zeichenlage& lage,
                   TDruckerwahl& wahl) {
    // Der eingerichtete Drucker gilt weiter, auch wenn er eine Datei ist ("Drucken in
    // Datei" im Druckdialog).
    if (QPrinter* drucker = wahl.Drucker())
        return DruckeBlatt(*drucker, fragen, anzahl, betriebname, gitterschrift, lage,
                           wahl.loesungswege);

    if (DruckerVorhanden(wahl)) {
        QPrinter drucker(QPrinter::HighResolution);
        return DruckeBlatt(drucker, fragen, anzahl, betriebname, gitterschrift, lage,
                           wahl.loesungswege);
    }

    QString name = PdfNameFragen(wahl, eltern);
    if (name.isEmpty()) return false;
    if (!name.endsWith(QStringLiteral(".pdf"), Qt::CaseInsensitive)) name += QStringLiteral(".pdf");
    QPrinter pdf(QPrinter::HighResolution);
    pdf.setOutputFormat(QPrinter::PdfFormat);
    pdf.setOutputFileName(name);
    return DruckeBlatt(pdf, fragen, anzahl, betriebname, gitterschrift, lage, wahl.loesungswege);
}

void Druckereinrichten1Click(QWidget* eltern, TDruckerwahl& wahl) {
    // Der Dialog arbeitet auf einem eigenen Drucker; erst ein OK macht ihn zum
    // Drucker der späteren Drucke, ein Abbruch lässt die bisherige Wahl stehen.
    auto drucker = std::make_unique<QPrinter>(QPrinter::HighResolution);
    if (QPrinter* bisher = wahl.Drucker()) {
        drucker->setOutputFormat(bisher->outputFormat());
        if (bisher->outputFormat() == QPrinter::NativeFormat)
            drucker->setPrinterName(bisher->printerName());
        drucker->setOutputFileName(bisher->outputFileName());
        drucker->setPageLayout(bisher->pageLayout());
    }
    QPrintDialog dialog(drucker.get(), eltern);
    dialog.setWindowTitle(QStringLiteral("Drucker einrichten"));
    // Was aufs Papier kommt, steht neben den Einstellungen des Druckers.
    auto* blatt = new QWidget;
    blatt->setWindowTitle(QStringLiteral("Blatt"));
    auto* loesungswege = new QCheckBox(QStringLiteral("Lösungswege drucken"), blatt);
    loesungswege->setObjectName(QStringLiteral("Loesungswege"));
    loesungswege->setChecked(wahl.loesungswege);
    (new QVBoxLayout(blatt))->addWidget(loesungswege);
    dialog.setOptionTabs({blatt});
    const bool ok = wahl.druckdialogAusfuehren ? wahl.druckdialogAusfuehren(dialog)
                                               : dialog.exec() == QDialog::Accepted;
    if (ok) {
        wahl.drucker_ = std::move(drucker);
        wahl.loesungswege = loesungswege->isChecked();
    }
}
