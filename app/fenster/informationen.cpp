// Das Informationsfenster und sein Text.
#include "app/fenster/informationen.h"

#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <algorithm>
#include <cstdlib>

#include "app/fenster/bildschirm.h"
#include "ablauf/zustand.h"
#include "daten/einstellungen.h"
#include "fragen/katalog.h"
#include "fragen/version.h"

namespace {

// Unter dem Text bleibt eine Zeile für den Knopf "Schließen", rechts unten in der Ecke; er
// wird breiter, wenn seine Beschriftung in der Schrift des Systems mehr Platz braucht.
constexpr int KnopfHoehe = 25, KnopfMindestbreite = 80;
constexpr int KnopfAbstandRechts = 4, KnopfAbstandUnten = 3, TextUeberKnopf = 6;

} // namespace

TForm4::TForm4(QWidget* eltern) : QWidget(eltern, Qt::Window) {
    setWindowTitle(QStringLiteral(" Informationen"));
    Memo1 = new QPlainTextEdit(this);
    Memo1->setGeometry(8, 8, 353, 209);
    // Das Fenster soll sich auch ohne Titelleiste des Fenstersystems schließen lassen:
    // mit einem Knopf und mit Escape.
    ButtonSchliessen = new QPushButton(QStringLiteral("Schließen"), this);
    connect(ButtonSchliessen, &QPushButton::clicked, this, &QWidget::close);
    resize(Form4Vorgabe.width, Form4Vorgabe.height);
    move(Form4Vorgabe.left, Form4Vorgabe.top);
}

void TForm4::keyPressEvent(QKeyEvent* e) {
    // Der Text lässt Escape durch; hier schließt es das Fenster.
    if (e->key() == Qt::Key_Escape && e->modifiers() == Qt::NoModifier) {
        close();
        return;
    }
    QWidget::keyPressEvent(e);
}

void TForm4::resizeEvent(QResizeEvent* e) {
    QWidget::resizeEvent(e);
    FormResize();
}

void TForm4::FormResize() {
    AufBildschirmHolen(this);
    const int knopfbreite = std::max(KnopfMindestbreite, ButtonSchliessen->sizeHint().width());
    Memo1->setGeometry(0, 0, width() - 1, height() - 1 - KnopfHoehe - TextUeberKnopf);
    ButtonSchliessen->setGeometry(width() - knopfbreite - KnopfAbstandRechts,
                                  height() - KnopfHoehe - KnopfAbstandUnten, knopfbreite,
                                  KnopfHoehe);
}

std::vector<std::string> InformationsZeilen(const TZustand& z, const std::string& genutzteSchrift) {
    auto umgebung = [](const char* name) {
        const char* wert = std::getenv(name);
        return std::string(wert ? wert : "");
    };
    // Unter Linux gibt es kein USERPROFILE; dann zeigt die Zeile das Heimatverzeichnis.
    std::string profil = umgebung("USERPROFILE");
    if (!std::getenv("USERPROFILE")) profil = umgebung("HOME");
    std::vector<std::string> zeilen = {
        std::string("Version: ") + Versionstext,
        "Schrift: " + (genutzteSchrift.empty() ? z.einstellungen.schrift : genutzteSchrift),
        "Anzahl Fragearten: " + std::to_string(AnzahlTypen),
        "Pfad 'USERPROFILE': " + profil,
        "Pfad 'AppData': " + umgebung("AppData"),
        "Pfad 'initpfad': " + z.ordner.initpfad,
        "Pfad 'aktpfad': " + z.ordner.aktpfad,
        "Aktuell eingesetzte Fragearten: ",
    };
    for (int i = 1; i <= z.Anzahl(); ++i)
        zeilen.push_back("   " + std::to_string(i) + ") " + TypCode(z.fragen[i].fragetyp));
    return zeilen;
}
