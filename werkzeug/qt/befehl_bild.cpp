// Der Befehl bild: die Fragenspalte eines Blatts als PNG, so wie das Gitter sie
// malt, mit den Eingabefeldern an ihren Stellen. Zum Ansehen der Layouts ohne
// Fenster und für die Prüfung, dass nichts übereinander steht.
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <cstdlib>
#include <iostream>
#include <memory>

#include "app/zeichnen_qt/qtleinwand.h"
#include "app/zeichnen_qt/schriftgroesse.h"
#include "fragen/zahltext.h"
#include "werkzeug/blattbau.h"
#include "werkzeug/blattwahl.h"
#include "zeichnen/zeichnen.h"

namespace {

// Wie das Hauptfenster: die Gitterschrift und 96 dpi.
constexpr int BildDpi = 96;

QFont Gitterschrift() {
    return GitterEntwurfsschrift();
}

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

int BefehlBild(const Argumente& args) {
    Blattwahl wahl;
    SetzeDezimaltrenner(DezimaltrennerAusUmgebung());
    std::string png;
    long long breite = 640;
    long long zoom = 1;
    std::string fehler;
    for (std::size_t i = 0; i < args.size();) {
        if (args[i] == "--png" || args[i] == "--breite" || args[i] == "--zoom") {
            if (i + 1 >= args.size())
                return Bedienfehler("Die Option " + args[i] + " braucht einen Wert.");
            const std::string& wert = args[i + 1];
            if (args[i] == "--png") {
                png = wert;
            } else if (args[i] == "--zoom") {
                if (!LiesGanzzahl(wert, 1, 8, zoom))
                    return Bedienfehler("Zoom \"" + wert + "\" ist ungültig.");
            } else if (!LiesGanzzahl(wert, 100, 4000, breite)) {
                return Bedienfehler("Breite \"" + wert + "\" ist ungültig.");
            }
            i += 2;
            continue;
        }
        if (!LiesBlattOption(args, i, wahl, fehler))
            return Bedienfehler("Unbekannte Option \"" + args[i] + "\".");
        if (!fehler.empty()) return Bedienfehler(fehler);
    }
    if (png.empty()) return Bedienfehler("Es fehlt --png DATEI.");
    if (wahl.einzeln) return Bedienfehler("bild zeichnet ein Blatt; --einzeln passt nicht dazu.");
    auto fragen = std::make_unique<TFragen>();
    if (int rc = BaueBefehlsblatt(wahl, *fragen); rc != 0) return rc;
    std::vector<EinfachesAntwortfeld> felder(2 * (wahl.anzahl + 1));
    for (int i = 1; i <= wahl.anzahl; ++i) {
        TFrage& f = (*fragen)[i];
        f.edit1 = &felder[2 * i];
        f.edit2 = &felder[2 * i + 1];
        if (wahl.antworten) {
            felder[2 * i].text = f.antwtext1;
            if (f.einganzahl == 2) felder[2 * i + 1].text = f.antwtext2;
        }
    }

    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    int argc = 1;
    char name[] = "morvella-werkzeug";
    char* argv[] = {name, nullptr};
    QGuiApplication app(argc, argv);

    // Zeilenhöhe wie im Gitter: platz.cy Zeilen der Höhe von "9g" und 8 Pixel; dazu
    // eine Gitterlinie unter jeder Zeile.
    int zeile9g = 0;
    {
        QImage mess(1, 1, QImage::Format_RGB32);
        SetzeDpi(mess);
        QPainter p(&mess);
        p.setFont(Gitterschrift());
        QtLeinwand l(p);
        zeile9g = l.TextHoehe("9g");
    }
    std::vector<int> hoehen(wahl.anzahl + 1);
    int gesamt = 0;
    for (int i = 1; i <= wahl.anzahl; ++i) {
        hoehen[i] = (*fragen)[i].platz.cy * zeile9g + 8;
        gesamt += hoehen[i] + 1;
    }

    QImage bild(int(breite), std::max(1, gesamt), QImage::Format_RGB32);
    SetzeDpi(bild);
    bild.fill(Qt::white);
    {
        QPainter p(&bild);
        p.setFont(Gitterschrift());
        QtLeinwand l(p);
        Zeichenlage lage;
        int y = 0;
        for (int i = 1; i <= wahl.anzahl; ++i) {
            const Rechteck zelle{0, y, int(breite), y + hoehen[i]};
            ZeichneFrage(l, lage, zelle, *fragen, i, false);
            const TFrage& f = (*fragen)[i];
            MaleEingabefeld(p, *f.edit1);
            if (f.einganzahl == 2) MaleEingabefeld(p, *f.edit2);
            p.setPen(QColor(192, 192, 192));
            p.drawLine(0, zelle.bottom, int(breite) - 1, zelle.bottom);
            y = zelle.bottom + 1;
        }
    }
    // Vergrößert ohne Glätten, damit einzelne Pixel der Striche zu sehen sind.
    if (zoom > 1)
        bild = bild.scaled(bild.width() * int(zoom), bild.height() * int(zoom),
                           Qt::IgnoreAspectRatio, Qt::FastTransformation);
    if (!bild.save(QString::fromStdString(png), "PNG")) {
        std::cerr << "morvella-werkzeug: \"" << png << "\" lässt sich nicht schreiben.\n";
        return 1;
    }
    return 0;
}
