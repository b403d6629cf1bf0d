// Die Menüpunkte "Drucken" und "Drucker einrichten" ohne Drucker im System: das
// Blatt geht in eine PDF-Datei, deren Namen der (hier ersetzte) Dateidialog liefert;
// ein im Druckdialog gewählter Drucker dient allen späteren Drucken.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QPrintDialog>
#include <QPrinter>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <cstdio>
#include <memory>

#include "app/fenster/druckmenue.h"
#include "fragen/antwortfeld.h"
#include "qt_testhilfe.h"

namespace {

int PdfSeiten(const QString& pdf) {
    FILE* rohr = popen(("pdfinfo '" + pdf.toStdString() + "' 2>/dev/null").c_str(), "r");
    if (!rohr) return 0;
    std::string info;
    char puffer[1024];
    std::size_t n;
    while ((n = fread(puffer, 1, sizeof puffer, rohr)) > 0) info.append(puffer, n);
    pclose(rohr);
    const auto p = info.find("Pages:");
    return p == std::string::npos ? 0 : std::stoi(info.substr(p + 6));
}

// Drei Fragen, deren Felder auf dem Bildschirm gerade sichtbar sind.
struct Sitzung {
    std::unique_ptr<TFragen> fragen = std::make_unique<TFragen>();
    EinfachesAntwortfeld felder[4];
    Zeichenlage lage;
    TDruckerwahl wahl;
    QTemporaryDir ordner;
    QFont schrift{QStringLiteral("DejaVu Sans"), 10};

    Sitzung() {
        App();
        for (int i = 1; i <= 3; ++i) {
            TFrage& f = (*fragen)[i];
            f.fragetyp = ft_add1v;
            f.fragetext1 = std::to_string(i) + " + 1 = ";
            f.ausgabetext = std::to_string(i + 1);
            f.edit1 = &felder[i];
            felder[i].visible = true;
        }
        wahl.druckerVorhanden = [] { return false; };
        wahl.druckdialogAusfuehren = [](QPrintDialog&) {
            ADD_FAILURE() << "Drucken zeigt keinen Druckdialog";
            return false;
        };
    }
    QString Pfad(const char* name) const { return ordner.filePath(QString::fromUtf8(name)); }
    bool Drucke() {
        return Drucken1Click(nullptr, *fragen, 3, "Ganze Zahlen", schrift, lage, wahl);
    }
};

} // namespace

TEST(Druckmenue, OhneDruckerFragtNachPdfImDokumentenordner) {
    Sitzung s;
    QString vorschlag;
    s.wahl.pdfNameFragen = [&](QWidget*, const QString& v) {
        vorschlag = v;
        return s.Pfad("blatt"); // ohne Endung: sie kommt dazu
    };
    ASSERT_TRUE(s.Drucke());
    const QString dokumente = Speicherordner(QStandardPaths::DocumentsLocation);
    EXPECT_TRUE(vorschlag.startsWith(dokumente + "/")) << vorschlag.toStdString();
    EXPECT_TRUE(vorschlag.endsWith(".pdf")) << vorschlag.toStdString();
    EXPECT_EQ(PdfSeiten(s.Pfad("blatt.pdf")), 2);
    // Auf Papier gilt der Maßstab des Druckers; die Felder sind danach verborgen,
    // bis jemand wieder eine Frage wählt.
    EXPECT_GE(s.lage.faktorx, 11);
    for (int i = 1; i <= 3; ++i) EXPECT_FALSE(s.felder[i].visible) << i;
    // Das nächste PDF beginnt dort, wo das letzte hinging.
    ASSERT_TRUE(s.Drucke());
    EXPECT_EQ(vorschlag, s.Pfad("Morvella-Blatt.pdf"));
}

// Der Dateidialog beginnt im Dokumentenordner, nur wenn es ihn gibt; sonst im
// Heimatverzeichnis, nie im Startordner des Programms.
TEST(Druckmenue, OhneDokumentenordnerImHeimatverzeichnis) {
    Sitzung s;
    const QByteArray home = qgetenv("HOME"), xdg = qgetenv("XDG_CONFIG_HOME");
    QTemporaryDir heim;
    qputenv("HOME", heim.path().toUtf8());
    qputenv("XDG_CONFIG_HOME", (heim.path() + "/.config").toUtf8());
    QString vorschlag;
    s.wahl.pdfNameFragen = [&](QWidget*, const QString& v) {
        vorschlag = v;
        return QString();
    };
    s.Drucke();
    EXPECT_EQ(vorschlag, heim.filePath("Morvella-Blatt.pdf"));
    const QString dokumente = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    ASSERT_TRUE(QDir().mkpath(dokumente));
    s.Drucke();
    EXPECT_EQ(vorschlag, QDir(dokumente).filePath("Morvella-Blatt.pdf"));
    qputenv("HOME", home);
    if (xdg.isNull())
        qunsetenv("XDG_CONFIG_HOME");
    else
        qputenv("XDG_CONFIG_HOME", xdg);
}

TEST(Druckmenue, AbbruchImDateidialogDrucktNichts) {
    Sitzung s;
    s.wahl.pdfNameFragen = [](QWidget*, const QString&) { return QString(); };
    EXPECT_FALSE(s.Drucke());
    EXPECT_TRUE(s.felder[1].visible);
    EXPECT_EQ(s.lage.faktorx, 1);
}

TEST(Druckmenue, EingerichteterDruckerDientSpaeterenDrucken) {
    Sitzung s;
    EXPECT_EQ(s.wahl.Drucker(), nullptr);
    // Im Druckdialog "Drucken in Datei" gewählt.
    s.wahl.druckdialogAusfuehren = [&](QPrintDialog& d) {
        d.printer()->setOutputFormat(QPrinter::PdfFormat);
        d.printer()->setOutputFileName(s.Pfad("gewaehlt.pdf"));
        return true;
    };
    Druckereinrichten1Click(nullptr, s.wahl);
    ASSERT_NE(s.wahl.Drucker(), nullptr);
    EXPECT_FALSE(QFile::exists(s.Pfad("gewaehlt.pdf"))); // Einrichten druckt nichts

    // Ein abgebrochener Dialog lässt die Wahl stehen, auch wenn er daran drehte.
    QPrinter* gewaehlt = s.wahl.Drucker();
    s.wahl.druckdialogAusfuehren = [&](QPrintDialog& d) {
        d.printer()->setOutputFileName(s.Pfad("verworfen.pdf"));
        return false;
    };
    Druckereinrichten1Click(nullptr, s.wahl);
    EXPECT_EQ(s.wahl.Drucker(), gewaehlt);
    EXPECT_EQ(s.wahl.Drucker()->outputFileName(), s.Pfad("gewaehlt.pdf"));

    s.wahl.pdfNameFragen = [](QWidget*, const QString&) {
        ADD_FAILURE() << "der eingerichtete Drucker braucht keinen Dateinamen";
        return QString();
    };
    ASSERT_TRUE(s.Drucke());
    EXPECT_EQ(PdfSeiten(s.Pfad("gewaehlt.pdf")), 2);
    // Ein zweiter Druck geht an denselben Drucker.
    QFile::remove(s.Pfad("gewaehlt.pdf"));
    ASSERT_TRUE(s.Drucke());
    EXPECT_EQ(PdfSeiten(s.Pfad("gewaehlt.pdf")), 2);
    EXPECT_FALSE(QFile::exists(s.Pfad("verworfen.pdf")));
}
