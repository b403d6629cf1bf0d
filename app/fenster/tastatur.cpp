// Kleinigkeiten der Tastaturbedienung.
#include "app/fenster/tastatur.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QWidget>

namespace {

// Drops matching Alt key presses before the watched field sees them; every other event takes the
// normal path.
class TAltSperre : public QObject {
  public:
    using QObject::QObject;

  protected:
    bool eventFilter(QObject* objekt, QEvent* e) override {
        if (e->type() == QEvent::KeyPress && TipptMitAlt(static_cast<QKeyEvent*>(e))) return true;
        return QObject::eventFilter(objekt, e);
    }
};

} // namespace

bool TipptMitAlt(const QKeyEvent* taste) {
    const Qt::KeyboardModifiers m = taste->modifiers();
    // Alt+F carries "f" and counts; Alt+Enter carries an unprintable carriage return and does not.
    // The empty check must precede at(0), since arrow keys carry no text.
    return (m & Qt::AltModifier) && !(m & Qt::ControlModifier) && !taste->text().isEmpty() &&
           taste->text().at(0).isPrint();
}

void AltTipptNicht(QWidget* feld) {
    // Ein Filter für alle Felder; er lebt so lange wie die Anwendung.
    static TAltSperre* sperre = new TAltSperre(QCoreApplication::instance());
    feld->installEventFilter(sperre);
}
