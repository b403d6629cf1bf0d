// Der Boden der Startmessung: ein leeres QMainWindow in der Größe des Trainers, das sich
// zeigt, sein erstes Bild nimmt, es speichert und endet, wie der Trainer mit
// MORVELLA_BILDSCHIRMFOTO und MORVELLA_FOTO_MS=0 (startmessung.sh). Weniger kann ein
// Qt-Fenster bis zum ersten Bild nicht tun.
//   bench_leeres_fenster DATEI.png
#include <QApplication>
#include <QMainWindow>
#include <QTimer>
#include <cstdio>
#include <cstdlib>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "Aufruf: %s DATEI.png\n", argv[0]);
        return 2;
    }
    QMainWindow fenster;
    fenster.move(10, 10);
    fenster.resize(900, 700);
    const QString datei = QString::fromLocal8Bit(argv[1]);
    QTimer::singleShot(0, &fenster, [&fenster, datei] {
        fenster.grab().save(datei);
        std::exit(0);
    });
    fenster.show();
    return app.exec();
}
