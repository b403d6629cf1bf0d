// Qts deutsche Übersetzung laden.
#include "app/fenster/sprache.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

namespace {
QTranslator* geladen = nullptr;
} // namespace

bool LadeQtUebersetzung(QCoreApplication& app) {
    if (geladen) return true;
    auto* uebersetzung = new QTranslator(&app);
    const QString ordner = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
    // qt_de bündelt qtbase_de und die übrigen Module; manche Installationen haben nur qtbase_de.
    if (!uebersetzung->load(QStringLiteral("qt_de"), ordner) &&
        !uebersetzung->load(QStringLiteral("qtbase_de"), ordner)) {
        delete uebersetzung;
        return false;
    }
    app.installTranslator(uebersetzung);
    geladen = uebersetzung;
    return true;
}

QString GeladeneQtUebersetzung() {
    return geladen ? geladen->filePath() : QString();
}
