// Der Befehl drucke: ein Blatt mit Lösungsseite als PDF, ohne Fenster. So macht
// eine Lehrkraft Arbeitsblätter auf der Kommandozeile; die Seiten sind dieselben,
// die der Menüpunkt "Drucken" liefert.
#include <QApplication>
#include <QFont>
#include <QPrinter>
#include <cstdlib>
#include <iostream>
#include <memory>
#include <vector>

#include "app/zeichnen_qt/druck.h"
#include "app/zeichnen_qt/schriftgroesse.h"
#include "fragen/antwortfeld.h"
#include "fragen/katalog.h"
#include "fragen/lehrplan.h"
#include "fragen/zahltext.h"
#include "werkzeug/blattbau.h"
#include "werkzeug/blattwahl.h"

namespace {

// Die Schrift, mit der das Gitter des Fensters anfängt; ohne Einstellungen druckt
// das Fenster genauso.
QFont Gitterschrift() {
    return GitterEntwurfsschrift();
}

} // namespace

int BefehlDrucke(const Argumente& args) {
    Blattwahl wahl;
    SetzeDezimaltrenner(DezimaltrennerAusUmgebung());
    std::string pdf, fehler;
    for (std::size_t i = 0; i < args.size();) {
        if (args[i] == "--pdf") {
            if (i + 1 >= args.size()) return Bedienfehler("Die Option --pdf braucht einen Wert.");
            pdf = args[i + 1];
            i += 2;
            continue;
        }
        if (!LiesBlattOption(args, i, wahl, fehler))
            return Bedienfehler("Unbekannte Option \"" + args[i] + "\".");
        if (!fehler.empty()) return Bedienfehler(fehler);
    }
    if (wahl.einzeln) return Bedienfehler("drucke druckt ein Blatt; --einzeln passt nicht dazu.");
    if (pdf.empty()) return Bedienfehler("Es fehlt --pdf DATEI.");
    auto fragen = std::make_unique<TFragen>();
    if (int rc = BaueBefehlsblatt(wahl, *fragen); rc != 0) return rc;
    // Ohne Antwortfelder druckt der Satz leere Rahmen; mit --antworten stehen die
    // erwarteten Antworten darin, wie ein Lösungsblatt zum Vergleichen.
    std::vector<std::unique_ptr<EinfachesAntwortfeld>> felder;
    for (int i = 1; i <= wahl.anzahl; ++i) {
        TFrage& f = (*fragen)[i];
        felder.push_back(std::make_unique<EinfachesAntwortfeld>());
        f.edit1 = felder.back().get();
        felder.push_back(std::make_unique<EinfachesAntwortfeld>());
        f.edit2 = felder.back().get();
        if (wahl.antworten) {
            f.edit1->SetzeText(f.antwtext1);
            f.edit2->SetzeText(f.antwtext2);
        }
    }

    // Ohne Bildschirm: Qt braucht trotzdem eine Anwendung für Schriften und Drucker.
    if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
    int argc = 1;
    char name[] = "morvella-werkzeug";
    char* argv[] = {name, nullptr};
    QApplication app(argc, argv);

    QPrinter drucker(QPrinter::HighResolution);
    drucker.setOutputFormat(QPrinter::PdfFormat);
    drucker.setOutputFileName(QString::fromStdString(pdf));
    // Mit --typ gibt es keinen Übungsmodus, den der Kopf nennen könnte; dort steht
    // das Kürzel der Aufgabenart.
    const std::string kopf = wahl.kontext.festerTyp >= 0 ? TypCode(wahl.kontext.festerTyp)
                                                         : BetriebName(wahl.kontext.betrieb);
    Zeichenlage lage;
    if (!DruckeBlatt(drucker, *fragen, wahl.anzahl, kopf, Gitterschrift(), lage)) {
        std::cerr << "morvella-werkzeug: \"" << pdf << "\" lässt sich nicht schreiben.\n";
        return 1;
    }
    return 0;
}
