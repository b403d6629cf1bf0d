// Das Blatt als PNG und als PDF: die Qt-Seite der Befehle bild und drucke.
#include "werkzeug/qt/blattausgabe.h"

#include <QApplication>
#include <QBuffer>
#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPrinter>
#include <QTemporaryFile>
#include <algorithm>
#include <vector>

#include "app/zeichnen_qt/druck.h"
#include "app/zeichnen_qt/qtleinwand.h"
#include "app/zeichnen_qt/schriftgroesse.h"
#include "daten/dateien.h"
#include "werkzeug/blattwahl.h"
#include "zeichnen/zeichnen.h"

namespace {

// Die Schrift, mit der das Gitter des Fensters anfängt; ohne Einstellungen malt und
// druckt das Fenster genauso. Das Bild hat 96 dpi wie der Bildschirm.
constexpr int BildDpi = 96;

// Die Schrift des Gitters; punkte 0 heißt: so groß, wie das Gitter anfängt.
QFont Gitterschrift(int punkte = 0) {
    QFont schrift = GitterEntwurfsschrift();
    if (punkte > 0) schrift.setPointSize(punkte);
    return schrift;
}

// Ohne Bildschirm braucht Qt trotzdem eine Plattform für Schriften und Drucker; eine
// leere Angabe zählt wie keine.
void OhneBildschirm() {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
}

char ProgrammName[] = "morvella-werkzeug";

void SetzeDpi(QImage& bild) {
    const int dpm = qRound(BildDpi / 0.0254);
    bild.setDotsPerMeterX(dpm);
    bild.setDotsPerMeterY(dpm);
}

// Das Eingabefeld, wie es über der Zeichnung steht: weiß mit dünnem Rand, die Schrift
// zwei Punkte kleiner als die des Gitters.
void MaleEingabefeld(QPainter& p, const Antwortfeld& feld) {
    const QRect r(feld.Left(), feld.Top(), feld.Width(), feld.Height());
    p.save();
    p.setPen(QColor(122, 122, 122));
    p.setBrush(Qt::white);
    p.drawRect(r.adjusted(0, 0, -1, -1));
    QFont schrift = Gitterschrift();
    schrift.setPointSize(schrift.pointSize() - 2);
    p.setFont(schrift);
    p.setPen(Qt::black);
    // Ein Eingabefeld zeigt nur, was hineinpasst.
    p.setClipRect(r.adjusted(1, 1, -1, -1));
    p.drawText(r.adjusted(2, 0, -2, 0), Qt::AlignLeft | Qt::AlignVCenter,
               QString::fromStdString(feld.Text()));
    p.restore();
}

} // namespace

bool SchreibeBlattbild(TFragen& fragen, int anzahl, int breite, int zoom, const std::string& png,
                       int punkte) {
    OhneBildschirm();
    int argc = 1;
    char* argv[] = {ProgrammName, nullptr};
    QGuiApplication app(argc, argv);

    // Die Zeilen so hoch wie im Gitter, dazu eine Gitterlinie unter jeder Zeile.
    std::vector<int> hoehen(anzahl + 1);
    {
        QImage mess(1, 1, QImage::Format_RGB32);
        SetzeDpi(mess);
        QPainter p(&mess);
        p.setFont(Gitterschrift(punkte));
        QtLeinwand l(p);
        for (int i = 1; i <= anzahl; ++i) hoehen[i] = Zeilenhoehe(l, fragen[i]);
    }
    int gesamt = 0;
    for (int i = 1; i <= anzahl; ++i) gesamt += hoehen[i] + 1;

    QImage bild(breite, std::max(1, gesamt), QImage::Format_RGB32);
    SetzeDpi(bild);
    bild.fill(Qt::white);
    {
        QPainter p(&bild);
        p.setFont(Gitterschrift(punkte));
        QtLeinwand l(p);
        Zeichenlage lage;
        int y = 0;
        for (int i = 1; i <= anzahl; ++i) {
            const Rechteck zelle{0, y, breite, y + hoehen[i]};
            ZeichneFrage(l, lage, zelle, fragen, i, false);
            const TFrage& f = fragen[i];
            MaleEingabefeld(p, *f.edit1);
            if (f.einganzahl == 2) MaleEingabefeld(p, *f.edit2);
            p.setPen(QColor(192, 192, 192));
            p.drawLine(0, zelle.bottom, breite - 1, zelle.bottom);
            y = zelle.bottom + 1;
        }
    }
    // Vergrößert ohne Glätten, damit einzelne Pixel der Striche zu sehen sind.
    if (zoom > 1)
        bild = bild.scaled(bild.width() * zoom, bild.height() * zoom, Qt::IgnoreAspectRatio,
                           Qt::FastTransformation);
    // Über die eine Stelle, die Dateien ersetzt: nie durch einen Link, nie halb geschrieben.
    QByteArray bytes;
    QBuffer puffer(&bytes);
    puffer.open(QIODevice::WriteOnly);
    if (!bild.save(&puffer, "PNG")) return false;
    return ErsetzeDateiAtomar(png, std::string_view(bytes.constData(), bytes.size()));
}

bool SchreibeBlattPdf(const TFragen& fragen, int anzahl, const std::string& kopf,
                      const std::string& pdf, int punkte, bool loesungswege,
                      const std::string& blattcode) {
    OhneBildschirm();
    int argc = 1;
    char* argv[] = {ProgrammName, nullptr};
    QApplication app(argc, argv);

    // Der Drucker schreibt in eine eigene temporäre Datei; ans Ziel kommt das PDF über die
    // eine Stelle, die Dateien ersetzt (nie durch einen Link, nie halb geschrieben).
    QTemporaryFile temp(QDir::tempPath() + QStringLiteral("/morvella-drucke-XXXXXX.pdf"));
    if (!temp.open()) return false;
    temp.close();
    bool gut;
    {
        QPrinter drucker(QPrinter::HighResolution);
        drucker.setOutputFormat(QPrinter::PdfFormat);
        drucker.setOutputFileName(temp.fileName());
        Zeichenlage lage;
        lage.blattcode = blattcode;
        gut = DruckeBlatt(drucker, fragen, anzahl, kopf, Gitterschrift(punkte), lage, loesungswege);
    }
    std::string bytes;
    return gut && LiesDatei(temp.fileName().toStdString(), bytes) && ErsetzeDateiAtomar(pdf, bytes);
}
