// Fenster ganz auf einen vorhandenen Bildschirm holen.
#include "app/fenster/bildschirm.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <algorithm>
#include <climits>

namespace {

// Der Bildschirm für ein Fenster mit diesem Rahmen.
QScreen* BildschirmFuer(const QRect& rahmen) {
    QScreen* bester = nullptr;
    long long flaeche = 0;
    for (QScreen* s : QGuiApplication::screens()) {
        const QRect gemeinsam = s->availableGeometry().intersected(rahmen);
        const long long f = gemeinsam.isValid()
                                ? static_cast<long long>(gemeinsam.width()) * gemeinsam.height()
                                : 0;
        if (f > flaeche) {
            flaeche = f;
            bester = s;
        }
    }
    if (bester) return bester;
    // Ganz daneben: der Bildschirm, dessen Mitte der Mitte des Fensters am nächsten ist.
    long long abstand = LLONG_MAX;
    for (QScreen* s : QGuiApplication::screens()) {
        const QPoint d = s->availableGeometry().center() - rahmen.center();
        const long long a =
            static_cast<long long>(d.x()) * d.x() + static_cast<long long>(d.y()) * d.y();
        if (a < abstand) {
            abstand = a;
            bester = s;
        }
    }
    return bester ? bester : QGuiApplication::primaryScreen();
}

constexpr int AbstandVomRand = 10;

// Der Anfang auf einer Achse: bleibt, wenn [anfang, anfang + laenge) in [frei, frei + platz)
// liegt, sonst AbstandVomRand nach dem Rand (weniger, wenn der Platz dafür nicht reicht).
int Anfang(int anfang, int laenge, int frei, int platz) {
    if (anfang >= frei && anfang + laenge <= frei + platz) return anfang;
    return frei + std::max(0, std::min(AbstandVomRand, platz - laenge));
}

} // namespace

void AufBildschirmHolen(QWidget* fenster) {
    const QRect rahmen = fenster->frameGeometry();
    const QScreen* schirm = BildschirmFuer(rahmen);
    if (!schirm) return;
    const QRect frei = schirm->availableGeometry();
    // Was der Fensterrahmen (Titelleiste, Ränder) zur Größe des Fensters hinzufügt.
    const int randB = rahmen.width() - fenster->width();
    const int randH = rahmen.height() - fenster->height();
    QSize groesse = fenster->size();
    if (rahmen.width() > frei.width()) groesse.setWidth(std::max(1, frei.width() - randB));
    if (rahmen.height() > frei.height()) groesse.setHeight(std::max(1, frei.height() - randH));
    if (groesse != fenster->size()) fenster->resize(groesse);
    // Die Mindestgröße kann das Verkleinern aufhalten; gerückt wird mit der Größe, die gilt.
    const int breite = fenster->width() + randB, hoehe = fenster->height() + randH;
    const QPoint ziel(Anfang(rahmen.left(), breite, frei.left(), frei.width()),
                      Anfang(rahmen.top(), hoehe, frei.top(), frei.height()));
    if (ziel != rahmen.topLeft()) fenster->move(ziel);
}
