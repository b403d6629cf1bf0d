// Die Klassenübersicht als PDF: dasselbe HTML, gesetzt von QTextDocument. Ist die Tabelle
// breiter als die Seite, wird die ganze Seite verkleinert statt die Zahlen umzubrechen.
#include <QBuffer>
#include <QGuiApplication>
#include <QPageLayout>
#include <QPdfWriter>
#include <QTextDocument>
#include <cstdlib>
#include <memory>

#include "werkzeug/klassenuebersicht.h"

bool KlassenPdf(const std::string& html, std::string& pdf, std::string& fehler) {
    // Ohne Bildschirm: Qt braucht trotzdem eine Anwendung für die Schriften.
    if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
    static int argc = 1;
    static char name[] = "morvella-werkzeug";
    static char* argv[] = {name, nullptr};
    std::unique_ptr<QGuiApplication> app;
    if (!QGuiApplication::instance()) app = std::make_unique<QGuiApplication>(argc, argv);

    QTextDocument doc;
    doc.setHtml(QString::fromUtf8(html.data(), static_cast<qsizetype>(html.size())));
    // Die natürliche Breite: ohne Umbruch gesetzt, so breit wie die breiteste Tabelle.
    doc.setTextWidth(-1);
    const qreal breite = doc.idealWidth();

    QByteArray bytes;
    QBuffer puffer(&bytes);
    puffer.open(QIODevice::WriteOnly);
    {
        QPdfWriter schreiber(&puffer);
        schreiber.setTitle(QStringLiteral("Klassenübersicht"));
        schreiber.setCreator(QStringLiteral("morvella-werkzeug"));
        schreiber.setResolution(300);
        // Die Seite in Dokumentpunkten (96 je Zoll, wie QTextDocument setzt): hochkant, wenn
        // die Tabelle hineinpasst, sonst quer.
        const QPageLayout hoch(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                               QMarginsF(10, 10, 10, 10), QPageLayout::Millimeter);
        const bool quer = breite > hoch.paintRect(QPageLayout::Inch).width() * 96;
        QPageLayout layout = hoch;
        if (quer) layout.setOrientation(QPageLayout::Landscape);
        if (!schreiber.setPageLayout(layout)) {
            fehler = "Seitenformat nicht möglich";
            return false;
        }
        const QRectF innen = layout.paintRect(QPageLayout::Inch);
        const qreal seitenbreite = std::max(innen.width() * 96, breite + 1);
        // Dieselben Seitenverhältnisse wie die bedruckbare Fläche: print() skaliert die
        // Dokumentseite in beiden Richtungen auf sie.
        doc.setPageSize(QSizeF(seitenbreite, seitenbreite * innen.height() / innen.width()));
        doc.print(&schreiber);
    }
    puffer.close();
    if (bytes.isEmpty()) {
        fehler = "kein Inhalt";
        return false;
    }
    pdf.assign(bytes.constData(), static_cast<std::size_t>(bytes.size()));
    return true;
}
