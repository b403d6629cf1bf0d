// Programmstart: das Hauptfenster mit seinen Dialogen und die Ereignisschleife.
#include <QApplication>
#include <QTimer>
#include <cstdio>
#include <cstdlib>

#include "app/fenster/hauptsache.h"
#include "app/fenster/nachlernen.h"
#include "app/fenster/sprache.h"
#include "fragen/zahltext.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    // Fehlen Qts Übersetzungen, startet das Programm trotzdem, nur Qts Dialoge bleiben englisch.
    LadeQtUebersetzung(app);
    // Der Desktop ordnet das Fenster so seinem Eintrag und Symbol zu.
    QGuiApplication::setDesktopFileName(QStringLiteral("de.morvella.Morvella"));
    SetzeDezimaltrenner(DezimaltrennerAusUmgebung());
    // Für die Einrichtung an einer Schule: MORVELLA_UEBERSETZUNG=1 zeigt, aus welcher Datei Qts
    // deutsche Übersetzung kommt (oder "nicht gefunden"), ohne das Fenster zu öffnen.
    if (!qEnvironmentVariableIsEmpty("MORVELLA_UEBERSETZUNG")) {
        const QString datei = GeladeneQtUebersetzung();
        std::printf("%s\n", datei.isEmpty() ? "nicht gefunden" : datei.toLocal8Bit().constData());
        return datei.isEmpty() ? 1 : 0;
    }
    TForm1 form1;
    // Ebenso zeigt MORVELLA_NACHLERNMATERIAL=datei.pdf, wo das Programm diese Datei fände,
    // ohne das Fenster zu öffnen.
    if (const QByteArray pdf = qgetenv("MORVELLA_NACHLERNMATERIAL"); !pdf.isEmpty()) {
        const std::string pfad = FindeNachlernmaterial(form1.Zustand().ordner,
                                                       QString::fromLocal8Bit(pdf).toStdString());
        std::printf("%s\n", pfad.empty() ? "nicht gefunden" : pfad.c_str());
        return pfad.empty() ? 1 : 0;
    }
    // Ein Bildschirmfoto des eigenen Fensters, für Handbuch und Fehlersuche:
    // MORVELLA_BILDSCHIRMFOTO=datei.png, nach MORVELLA_FOTO_MS Millisekunden (Vorgabe 1500).
    if (const QByteArray datei = qgetenv("MORVELLA_BILDSCHIRMFOTO"); !datei.isEmpty()) {
        bool ok = false;
        int ms = qEnvironmentVariableIntValue("MORVELLA_FOTO_MS", &ok);
        if (!ok) ms = 1500;
        QTimer::singleShot(ms, &form1, [&form1, datei] {
            const QString name = QString::fromLocal8Bit(datei);
            form1.grab().save(name);
            // Ein offener modaler Dialog kommt in eine zweite Datei daneben.
            if (QWidget* dialog = QApplication::activeModalWidget())
                dialog->grab().save(name.left(name.lastIndexOf('.')) + "-dialog.png");
            // Ein Foto ist kein Arbeitslauf: ohne Speichern der Einstellungen beenden.
            std::exit(0);
        });
    }
    form1.show();
    return app.exec();
}
