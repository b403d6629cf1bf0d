// Die Schrift des Gitters und ihr Text in den Einstellungen.
#include "app/fenster/schrifttext.h"

#include <algorithm>

#include "app/zeichnen_qt/schriftgroesse.h"
#include "daten/einstellungen.h"
#include "fragen/text.h"

// Converts between the font text of the settings and a QFont with its colour. Blank text means no
// font is set: reading then returns false and leaves both outputs untouched. A QFont carries no
// colour, so writing takes it from the previous text.
bool SchriftGesetzt(const std::string& text) {
    return !Trimme(text).empty();
}

bool SchriftAusEinstellung(const std::string& text, QFont& schrift, QColor& farbe) {
    if (!SchriftGesetzt(text)) return false;
    const TSchrift s = SchriftAusText(text);
    QFont f(QString::fromStdString(s.name));
    // Qt rejects point sizes of zero or less, so 0 becomes 1.
    f.setPointSize(std::max(1, s.groesse));
    f.setBold(s.stil.fett);
    f.setItalic(s.stil.kursiv);
    f.setUnderline(s.stil.unterstrichen);
    f.setStrikeOut(s.stil.durchgestrichen);
    schrift = f;
    const std::uint32_t rgb = FarbeAlsRgb(s.farbe);
    // Red sits in the top byte: 0xFF8000 gives 255, 128, 0.
    farbe = QColor((rgb >> 16) & 0xFF, (rgb >> 8) & 0xFF, rgb & 0xFF);
    if (farbe == QColor(Qt::white)) farbe = Qt::black;
    return true;
}

std::string SchriftEinstellung(const QFont& schrift, int dpiY, const std::string& bisher) {
    TSchrift s;
    s.name = schrift.family().toStdString();
    // pointSize() is -1 for a font sized in pixels, hence InPunkten first.
    s.groesse = std::max(1, InPunkten(schrift, dpiY).pointSize());
    s.stil = {schrift.bold(), schrift.italic(), schrift.underline(), schrift.strikeOut()};
    s.farbe = SchriftGesetzt(bisher) ? SchriftFarbe(bisher) : clWindowText;
    return SchriftText(s);
}
