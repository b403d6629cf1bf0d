// Der Werkzeugbefehl bild: ein Blatt als PNG, je Frage eine Zeile der Gitterhöhe,
// jede mit dem grünen Rand ihres Felds; Bedienfehler geben 2.
#include <gtest/gtest.h>

#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <filesystem>

#include "app/zeichnen_qt/schriftgroesse.h"
#include "qt_testhilfe.h"
#include "werkzeug_lauf.h"

namespace {

// Höhe von "9g" in der Gitterschrift bei 96 dpi, wie Gitter und Befehl sie messen.
int Hoehe9g() {
    // Qt needs its application object before fonts can be measured, so App() runs ahead of
    // QFontMetrics.
    App();
    QImage bild(1, 1, QImage::Format_RGB32);
    // QImage stores its resolution as whole dots per metre: 96 / 0.0254 is about 3779.5, which
    // rounds to 3780.
    const int dpm = qRound(96 / 0.0254);
    bild.setDotsPerMeterX(dpm);
    bild.setDotsPerMeterY(dpm);
    return QFontMetrics(GitterEntwurfsschrift(), &bild).height();
}

} // namespace

TEST(Bild, ZeilenInGitterhoeheMitFeldern) {
    const std::string png =
        (std::filesystem::temp_directory_path() / "morvella_test_bild.png").string();
    // A PNG left over from an earlier run could otherwise be loaded below as if this run had
    // written it.
    std::filesystem::remove(png);
    const std::string wahl = "--thema 2 --anzahl 6 --seed 7";
    ASSERT_EQ(Werkzeug("bild " + wahl + " --antworten --png '" + png + "'", "/dev/null").exitcode,
              0);
    // The same options and seed as in the bild call, so entry k of this list describes row k of
    // the picture.
    const auto fragen = WerkzeugFragen(wahl);
    ASSERT_EQ(fragen.size(), 6u);
    QImage bild(QString::fromStdString(png));
    ASSERT_FALSE(bild.isNull());
    EXPECT_EQ(bild.width(), 640);
    const int h9g = Hoehe9g();
    int y = 0;
    for (const auto& f : fragen) {
        // The row height is the question's line count times the font height plus 8 pixels: with cy
        // 2 and a font height of 16 that is 40, and the next row starts 41 further down.
        const int hoehe = int(f["platz"]["cy"].Ganz()) * h9g + 8;
        // In der Zeile steht der grüne Rand eines Felds.
        bool gruen = false;
        // The break leaves only the inner loop; the !gruen condition is what ends the outer one.
        // If the picture is too short, pixelColor returns an invalid colour, which never equals
        // the green, so the row fails without a crash.
        for (int yy = y; yy < y + hoehe && !gruen; ++yy)
            for (int x = 0; x < bild.width(); ++x)
                if (bild.pixelColor(x, yy) == QColor(192, 220, 192)) {
                    gruen = true;
                    break;
                }
        EXPECT_TRUE(gruen) << f["fragetext1"].Text();
        // Each row, including the last, is followed by one extra pixel, so after the loop y must
        // equal the full picture height.
        y += hoehe + 1;
    }
    EXPECT_EQ(bild.height(), y);
    std::filesystem::remove(png);
}

TEST(Bild, Bedienfehler) {
    // In order: no output file, single questions instead of a sheet, no choice of questions, and a
    // zoom of zero.
    for (const char* args : {"bild --typ add1v", "bild --typ add1v --einzeln --png /tmp/x.png",
                             "bild --png /tmp/x.png", "bild --typ add1v --zoom 0 --png /tmp/x.png"})
        EXPECT_EQ(Werkzeug(args, "/dev/null").exitcode, 2) << args;
}

TEST(Bild, MeldungenWieDieAnderenBlattbefehle) {
    // Dieselben Blattoptionen und Grenzen wie fragen und aufzeichnung, dazu die eigenen.
    const std::string png =
        (std::filesystem::temp_directory_path() / "morvella_test_bild_meldung.png").string();
    // The number in each case is the expected exit code: 2 for usage errors, 9 when too few
    // different questions exist, 1 when the file cannot be written.
    PruefeBedienfaelle({
        {"OhnePng", "bild --typ add1v", 2,
         Werkzeugmeldung("Es fehlt --png DATEI oder --svg DATEI.")},
        {"UnbekannterTyp", "bild --typ xyz --png " + png, 2,
         Werkzeugmeldung("Unbekannte Aufgabenart \"xyz\".")},
        {"MehrAlsEinBlatt", "bild --typ add1v --anzahl 151 --png " + png, 2,
         Werkzeugmeldung("Ein Blatt hat höchstens 150 Fragen.")},
        {"Zoom", "bild --typ add1v --zoom 9 --png " + png, 2,
         Werkzeugmeldung("Zoom \"9\" ist ungültig.")},
        {"OptionVonDrucke", "bild --typ add1v --pdf x --png " + png, 2,
         Werkzeugmeldung("Unbekannte Option \"--pdf\".")},
        {"NichtGenugVerschiedene", "bild --typ mult1v --anzahl 150 --seed 1 --png " + png, 9,
         "+++ Es sind nicht genügend Fragen erzeugbar."},
        {"NichtZuSchreiben", "bild --typ add1v --anzahl 2 --png /gibt/es/nicht.png", 1,
         Werkzeugmeldung("\"/gibt/es/nicht.png\" lässt sich nicht schreiben.")},
    });
    EXPECT_FALSE(std::filesystem::exists(png));
}
