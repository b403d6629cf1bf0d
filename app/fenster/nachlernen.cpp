// Die Suche nach Nachlernmaterial.
#include "app/fenster/nachlernen.h"

#include <QCoreApplication>
#include <QDir>

#include "daten/dateien.h"

#ifndef MORVELLA_DATEN_RELATIV
#define MORVELLA_DATEN_RELATIV "../share"
#endif

std::string InstallierterNachlernordner() {
    // Relativ zum Programm, nicht zum Präfix beim Bauen: so findet auch ein Programm,
    // das mit --prefix woandershin installiert wurde, sein Material.
    const QString programm = QCoreApplication::applicationDirPath();
    if (programm.isEmpty()) return {};
    const QString ordner = QDir::cleanPath(
        programm + QStringLiteral("/" MORVELLA_DATEN_RELATIV "/morvella/Nachlernmaterial"));
    return ordner.toStdString();
}

std::vector<std::string> NachlernOrte(const TDatenordner& ordner, const std::string& pdf) {
    std::vector<std::string> orte = {
        ordner.initpfad + "/" + pdf,
        ordner.aktpfad + "/Nachlernmaterial/" + pdf,
        ordner.aktpfad + "/" + pdf,
    };
    if (const std::string installiert = InstallierterNachlernordner(); !installiert.empty())
        orte.push_back(installiert + "/" + pdf);
    return orte;
}

std::string FindeNachlernmaterial(const TDatenordner& ordner, const std::string& pdf) {
    // Ein Name mit Pfadteilen käme aus dem Ordner heraus; der Erzeuger setzt nur bloße Namen.
    if (pdf.empty() || pdf.find('/') != std::string::npos || pdf.find("..") != std::string::npos)
        return {};
    for (const std::string& pfad : NachlernOrte(ordner, pdf))
        if (DateiExistiert(pfad)) return pfad;
    return {};
}
