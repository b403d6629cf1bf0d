// Die SVG-Fläche: jeder Befehl wird ein Element. Rechtecke und Ellipsen schließen wie auf
// der Qt-Fläche die rechte und untere Kante aus; Text steht deckend auf der Pinselfarbe.
#include "zeichnen/svg.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <numbers>

namespace {

// Six significant digits, without trailing zeros: 12.5 stays "12.5" and 40.0 / 3 becomes
// "13.3333".
std::string Zahl(double wert) {
    char text[32];
    std::snprintf(text, sizeof text, "%.6g", wert);
    return text;
}

std::string Z(int wert) {
    return std::to_string(wert);
}

// The eight bytes hold "#", two hex digits for each of three channels and the closing null, so a
// channel has to stay within 0 to 255.
std::string FarbeSvg(Farbe f) {
    char text[8];
    std::snprintf(text, sizeof text, "#%02x%02x%02x", f.r, f.g, f.b);
    return text;
}

// Richtung eines Punkts von der Mitte aus, in Grad gegen den Uhrzeigersinn (y nach oben),
// wie die Qt-Fläche sie für ihre Bögen nimmt.
double Winkel(double mx, double my, int x, int y) {
    // Screen y grows downwards, hence the minus: a point straight above the centre gives +90, one
    // straight below -90.
    return std::atan2(-(y - my), x - mx) * 180.0 / std::numbers::pi;
}

} // namespace

std::string XmlText(const std::string& text) {
    std::string aus;
    aus.reserve(text.size());
    for (char c : text) {
        // Where char is signed, the bytes of a multi-byte UTF-8 character are negative and would
        // fail the test against 0x20 below; as unsigned they pass and umlauts survive.
        const auto u = static_cast<unsigned char>(c);
        switch (c) {
        case '&':
            aus += "&amp;";
            break;
        case '<':
            aus += "&lt;";
            break;
        case '>':
            aus += "&gt;";
            break;
        case '"':
            aus += "&quot;";
            break;
        default:
            if (u >= 0x20 || c == '\t' || c == '\n' || c == '\r') aus += c;
        }
    }
    return aus;
}

SvgLeinwand::SvgLeinwand(Leinwand& messen, int breite, int hoehe)
    : messen_(messen), name_(messen.Schriftname()), groesse_(messen.Schriftgroesse()),
      stil_(messen.SchriftstilJetzt()), breite_(breite), hoehe_(hoehe) {}

// The font setters of this surface write straight through to messen_, so the values saved in the
// constructor go back here. messen_ therefore has to outlive this object.
SvgLeinwand::~SvgLeinwand() {
    messen_.SetzeSchriftname(name_);
    messen_.SetzeSchriftgroesse(groesse_);
    messen_.SetzeSchriftstil(stil_);
}

std::string SvgLeinwand::SvgOhneKopf() const {
    // crispEdges: Striche ohne Glätten wie auf der Qt-Fläche; Texte bleiben geglättet.
    std::string s = "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" + Z(breite_) +
                    "\" height=\"" + Z(hoehe_) + "\" viewBox=\"0 0 " + Z(breite_) + " " +
                    Z(hoehe_) + "\" shape-rendering=\"crispEdges\" xml:space=\"preserve\">";
    // The closing tags go into the returned copy, not into inhalt_, so drawing can continue after
    // a call and a later call gives a complete picture again.
    s += inhalt_;
    if (inStrichen_) s += "</g>";
    for (std::size_t k = 0; k < gruppen_.size(); ++k) s += "</g>";
    return s + "</svg>\n";
}

std::string SvgLeinwand::Svg() const {
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n" + SvgOhneKopf();
}

// Successive strokes share one group. Whatever writes fills or text, or opens or closes another
// group, calls KeineStriche first, so the stroke group stays the innermost one.
void SvgLeinwand::Striche() {
    if (inStrichen_) return;
    inhalt_ += "<g transform=\"translate(.5 .5)\">";
    inStrichen_ = true;
}

void SvgLeinwand::KeineStriche() {
    if (!inStrichen_) return;
    inhalt_ += "</g>";
    inStrichen_ = false;
}

std::string SvgLeinwand::StiftAttribute() const {
    std::string s = " stroke=\"" + FarbeSvg(Stiftfarbe()) + "\"";
    // Width 1 is the SVG default and needs no attribute; 0 or less is raised to 1, since a stroke
    // of width 0 would not show.
    if (Stiftbreite() != 1) s += " stroke-width=\"" + Z(std::max(1, Stiftbreite())) + "\"";
    if (StiftartJetzt() == Stiftart::gepunktet) {
        // Wie der Punktstift von Qt: ein Punkt, zwei frei, je in Stiftbreiten.
        const int b = std::max(1, Stiftbreite());
        s += " stroke-dasharray=\"" + Z(b) + " " + Z(2 * b) + "\"";
    }
    return s;
}

void SvgLeinwand::TextOut(int x, int y, const std::string& text) {
    KeineStriche();
    const Textgroesse g = messen_.TextGroesse(text);
    // SVG places text by its baseline, while y is the top edge. Without oberlaenge, a text 20 high
    // at y = 100 gets its baseline at 100 + 16 = 116.
    const int ober = oberlaenge ? oberlaenge() : g.cy * 4 / 5;
    inhalt_ += "<rect x=\"" + Z(x) + "\" y=\"" + Z(y) + "\" width=\"" + Z(g.cx) + "\" height=\"" +
               Z(g.cy) + "\" fill=\"" + FarbeSvg(Pinselfarbe()) + "\"/>";
    const int stil = messen_.SchriftstilJetzt();
    std::string s = "<text x=\"" + Z(x) + "\" y=\"" + Z(y + ober) + "\" font-family=\"" +
                    XmlText(messen_.Schriftname()) + ", sans-serif\" font-size=\"" +
                    Zahl(schriftpixel ? schriftpixel() : messen_.Schriftgroesse() * pixelJePunkt) +
                    "\"";
    if (stil & ss_fett) s += " font-weight=\"bold\"";
    if (stil & ss_kursiv) s += " font-style=\"italic\"";
    // Both decorations have to share one attribute, separated by a space, because XML forbids the
    // same attribute twice in an element.
    if (stil & (ss_unterstrichen | ss_durchgestrichen)) {
        s += " text-decoration=\"";
        if (stil & ss_unterstrichen) s += "underline";
        if ((stil & ss_unterstrichen) && (stil & ss_durchgestrichen)) s += " ";
        if (stil & ss_durchgestrichen) s += "line-through";
        s += "\"";
    }
    // Die gemessene Breite gilt auch dort, wo die Schrift eine andere ist (ein Browser
    // ohne die Schrift des Gitters): die Figur passt dann weiter zu ihren Strichen.
    if (g.cx > 0) s += " textLength=\"" + Z(g.cx) + "\" lengthAdjust=\"spacingAndGlyphs\"";
    s += " fill=\"" + FarbeSvg(Schriftfarbe()) + "\">" + XmlText(text) + "</text>";
    inhalt_ += s;
}

void SvgLeinwand::LineTo(int x, int y) {
    Striche();
    inhalt_ += "<line x1=\"" + Z(stiftx_) + "\" y1=\"" + Z(stifty_) + "\" x2=\"" + Z(x) +
               "\" y2=\"" + Z(y) + "\"" + StiftAttribute() + "/>";
    stiftx_ = x;
    stifty_ = y;
}

void SvgLeinwand::Polyline(const std::vector<Punkt>& punkte) {
    // No points means no element and an unmoved pen; back() further down also relies on this
    // check.
    if (punkte.empty()) return;
    Striche();
    std::string s = "<polyline points=\"";
    for (std::size_t k = 0; k < punkte.size(); ++k) {
        if (k) s += ' ';
        s += Z(punkte[k].x) + "," + Z(punkte[k].y);
    }
    // Without fill="none" SVG would fill the area enclosed by the points in black.
    inhalt_ += s + "\" fill=\"none\"" + StiftAttribute() + "/>";
    stiftx_ = punkte.back().x;
    stifty_ = punkte.back().y;
}

void SvgLeinwand::Ellipse(int x1, int y1, int x2, int y2) {
    Striche();
    // The 1 taken off leaves out the far edges: x1 = 10 and x2 = 21 give rx = 5 and cx = 15, so
    // the outline runs from 10 to 20.
    const double rx = (x2 - x1 - 1) / 2.0, ry = (y2 - y1 - 1) / 2.0;
    inhalt_ += "<ellipse cx=\"" + Zahl(x1 + rx) + "\" cy=\"" + Zahl(y1 + ry) + "\" rx=\"" +
               Zahl(rx) + "\" ry=\"" + Zahl(ry) + "\" fill=\"" + FarbeSvg(Pinselfarbe()) + "\"" +
               StiftAttribute() + "/>";
}

void SvgLeinwand::Arc(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4) {
    const double mx = (x1 + x2) / 2.0, my = (y1 + y2) / 2.0;
    const double anfang = Winkel(mx, my, x3, y3);
    // Both angles lie between -180 and 180, so the difference can be negative and the loop lifts
    // it above 0. From 90 to 0 degrees it is -90, then 270, which sets the large-arc flag in the
    // path.
    double spanne = Winkel(mx, my, x4, y4) - anfang;
    while (spanne <= 0) spanne += 360.0;
    // Die Ellipse wie bei Ellipse; die Winkel laufen auf ihr wie bei Qt über den Parameter.
    const double rx = (x2 - x1 - 1) / 2.0, ry = (y2 - y1 - 1) / 2.0;
    const double cx = x1 + rx, cy = y1 + ry;
    // SVG paths take end points instead of angles, so start and end are computed on the ellipse;
    // the sine is subtracted there because y grows downwards.
    const double a = anfang * std::numbers::pi / 180.0;
    const double e = (anfang + spanne) * std::numbers::pi / 180.0;
    Striche();
    // Gegen den Uhrzeigersinn auf dem Bildschirm ist in SVG (y nach unten) sweep 0.
    inhalt_ += "<path d=\"M" + Zahl(cx + rx * std::cos(a)) + " " + Zahl(cy - ry * std::sin(a)) +
               "A" + Zahl(rx) + " " + Zahl(ry) + " 0 " + (spanne > 180 ? "1" : "0") + " 0 " +
               Zahl(cx + rx * std::cos(e)) + " " + Zahl(cy - ry * std::sin(e)) +
               "\" fill=\"none\"" + StiftAttribute() + "/>";
}

void SvgLeinwand::Rectangle(int x1, int y1, int x2, int y2) {
    // An answer field is recognised by its brush colour alone, so with felderWeglassen set any
    // rectangle drawn with this brush disappears, border included.
    if (felderWeglassen && Pinselfarbe() == farben::Geldgruen) return;
    Striche();
    // From x1 = 10 to x2 = 20 the width is 9: with the half-unit shift, a stroke of width 1 then
    // covers pixels 10 to 19.
    inhalt_ += "<rect x=\"" + Z(x1) + "\" y=\"" + Z(y1) + "\" width=\"" + Z(x2 - x1 - 1) +
               "\" height=\"" + Z(y2 - y1 - 1) + "\" fill=\"" + FarbeSvg(Pinselfarbe()) + "\"" +
               StiftAttribute() + "/>";
}

void SvgLeinwand::FillRect(int x1, int y1, int x2, int y2) {
    KeineStriche();
    // No stroke adds to the size here, so the full difference is used: 10 to 20 fills pixels 10 to
    // 19.
    inhalt_ += "<rect x=\"" + Z(x1) + "\" y=\"" + Z(y1) + "\" width=\"" + Z(x2 - x1) +
               "\" height=\"" + Z(y2 - y1) + "\" fill=\"" + FarbeSvg(Pinselfarbe()) + "\"/>";
}

void SvgLeinwand::SetzeAusschnitt(int x1, int y1, int x2, int y2) {
    KeineStriche();
    // The counter never goes back, so each clip path in the picture keeps its own id, even after
    // earlier clips were lifted.
    const std::string id = "a" + Z(++ausschnitte_);
    // A negative width or height is invalid in SVG; clamped to 0, an inverted clip hides its
    // contents. A clip still open is not closed first, so the new one nests inside it and both
    // apply.
    inhalt_ += "<clipPath id=\"" + id + "\"><rect x=\"" + Z(x1) + "\" y=\"" + Z(y1) +
               "\" width=\"" + Z(std::max(0, x2 - x1)) + "\" height=\"" + Z(std::max(0, y2 - y1)) +
               "\"/></clipPath><g clip-path=\"url(#" + id + ")\">";
    gruppen_.push_back('a');
}

void SvgLeinwand::AusschnittAufheben() {
    Schliesse('a');
}

void SvgLeinwand::SetzeVerkleinerung(int ankerx, int ankery, double faktor) {
    // An open reduction is closed first, otherwise the two factors would multiply.
    VerkleinerungAufheben();
    KeineStriche();
    // Read from right to left: anchor to the origin, scale, and back, so the anchor stays put.
    // With ankerx = 100 and faktor = 0.5, x = 140 lands on 120.
    inhalt_ += "<g transform=\"translate(" + Z(ankerx) + " " + Z(ankery) + ") scale(" +
               Zahl(faktor) + ") translate(" + Z(-ankerx) + " " + Z(-ankery) + ")\">";
    gruppen_.push_back('v');
}

void SvgLeinwand::VerkleinerungAufheben() {
    Schliesse('v');
}

void SvgLeinwand::Schliesse(char art) {
    bool da = false;
    for (char g : gruppen_) da = da || g == art;
    // Without a group of this kind the loop below would close every other open group, so lifting
    // something that was never set does nothing.
    if (!da) return;
    KeineStriche();
    // Groups can only close from the inside out. With a clip open and a reduction inside it,
    // lifting the clip closes both, and a later VerkleinerungAufheben finds nothing left to close.
    while (!gruppen_.empty()) {
        const char g = gruppen_.back();
        gruppen_.pop_back();
        inhalt_ += "</g>";
        if (g == art) break;
    }
}
