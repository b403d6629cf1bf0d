// Die Messung der SVG-Figuren mit Qt: dieselbe Schrift, dasselbe Gerät (ein Bild von 96 dpi)
// wie beim PNG von bild, damit SVG und PNG dieselben Lagen haben.
#include <QFontMetrics>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <memory>

#include "app/zeichnen_qt/qtleinwand.h"
#include "app/zeichnen_qt/schriftgroesse.h"
#include "werkzeug/svgmass.h"

int MitSvgMass(int punkte, const std::function<int(TSammlungsmass&)>& arbeit) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    static char name[] = "morvella-werkzeug";
    int argc = 1;
    char* argv[] = {name, nullptr};
    // Ein Befehl kann schon eine Anwendung haben (bild mit --png und --svg).
    std::unique_ptr<QGuiApplication> app;
    if (!QCoreApplication::instance()) app = std::make_unique<QGuiApplication>(argc, argv);
    QImage bild(1, 1, QImage::Format_RGB32);
    const int dpm = qRound(96 / 0.0254);
    bild.setDotsPerMeterX(dpm);
    bild.setDotsPerMeterY(dpm);
    QPainter p(&bild);
    QFont schrift = GitterEntwurfsschrift();
    if (punkte > 0) schrift.setPointSize(punkte);
    p.setFont(schrift);
    QtLeinwand l(p);
    TSammlungsmass mass;
    mass.messen = &l;
    mass.oberlaenge = [&p] { return QFontMetrics(p.font(), p.device()).ascent(); };
    mass.schriftpixel = [&p] { return double(p.fontInfo().pixelSize()); };
    return arbeit(mass);
}
