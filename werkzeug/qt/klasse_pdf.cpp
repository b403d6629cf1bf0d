// Die Klassenübersicht als PDF: dasselbe HTML, gesetzt von QTextDocument.
#include <QAbstractTextDocumentLayout>
#include <QBuffer>
#include <QGuiApplication>
#include <QPageLayout>
#include <QPdfWriter>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextTable>
#include <cstdlib>
#include <memory>

#include "werkzeug/klassenuebersicht.h"

namespace {

// Setzt das Dokument auf Seiten der Breite breite (mit dem Seitenverhältnis der bedruckbaren
// Fläche: print() skaliert die Dokumentseite in beiden Richtungen auf sie) und gibt die Breite
// der breitesten Tabelle zurück. Eine Tabelle mit Zahlen ohne Umbruchstelle wird breiter als
// die Seite; Absätze brechen um und zählen nicht. Jeder Aufruf setzt das ganze Dokument neu.
qreal SetzeSeiten(QTextDocument& doc, qreal breite, const QRectF& innen) {
    doc.setPageSize(QSizeF(breite, breite * innen.height() / innen.width()));
    qreal max = 0;
    for (QTextFrame* rahmen : doc.rootFrame()->childFrames())
        if (qobject_cast<QTextTable*>(rahmen))
            max = std::max(max, doc.documentLayout()->frameBoundingRect(rahmen).width());
    return max;
}

} // namespace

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

    QByteArray bytes;
    QBuffer puffer(&bytes);
    puffer.open(QIODevice::WriteOnly);
    {
        QPdfWriter schreiber(&puffer);
        schreiber.setTitle(QStringLiteral("Klassenübersicht"));
        schreiber.setCreator(QStringLiteral("morvella-werkzeug"));
        schreiber.setResolution(300);
        // Hochkant, wenn die Tabellen hineinpassen, sonst quer; Breiten in Dokumentpunkten
        // (96 je Zoll, wie QTextDocument setzt).
        QPageLayout layout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                           QMarginsF(10, 10, 10, 10), QPageLayout::Millimeter);
        const auto innen = [&layout] { return layout.paintRect(QPageLayout::Inch); };
        // Gesetzt wird nur so oft wie nötig: hochkant, und nur wenn eine Tabelle dort nicht
        // passt, quer, und nur wenn sie auch dort nicht passt, noch einmal auf ihre Breite.
        qreal tabelle = SetzeSeiten(doc, innen().width() * 96, innen());
        if (tabelle > innen().width() * 96) {
            layout.setOrientation(QPageLayout::Landscape);
            tabelle = SetzeSeiten(doc, innen().width() * 96, innen());
        }
        if (!schreiber.setPageLayout(layout)) {
            fehler = "Seitenformat nicht möglich";
            return false;
        }
        // Ist eine Tabelle auch quer zu breit, wird die ganze Seite verkleinert.
        if (tabelle + 2 > innen().width() * 96) SetzeSeiten(doc, tabelle + 2, innen());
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
