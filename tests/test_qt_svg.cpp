// Die SVG-Fläche: mit den festen Maßen der Aufzeichnung gemessen stehen im Bild (mit einem
// XML-Leser gelesen) genau die Elemente und Zahlen der Aufzeichnung derselben Frage; und das
// SVG von bild, mit rsvg-convert gemalt, gleicht dem PNG von bild bis auf wenige Pixel.
#include <gtest/gtest.h>

#include <QImage>
#include <QXmlStreamReader>
#include <cmath>
#include <filesystem>
#include <map>
#include <numbers>
#include <sstream>

#include "ablauf/blattmass.h"
#include "ablauf/fragensammlung.h"
#include "fragen/katalog.h"
#include "qt_testhilfe.h"
#include "werkzeug_lauf.h"
#include "zeichnen/aufzeichnung.h"
#include "zeichnen/svg.h"
#include "zeichnen/zeichnen.h"

namespace {

namespace fs = std::filesystem;

// Draws the same question with ZeichneFrage into an Aufzeichnung and into an SvgLeinwand and
// checks that both describe the same picture. LiesSvg flattens the SVG into a list of these
// elements in document order, where versetzt and abschluss keep what the nesting of the groups
// said. Vergleiche then walks through the recorded commands and the list side by side. Two further
// tests count the green field rectangles and compare the SVG, painted by rsvg-convert, with the
// PNG of the command bild.
struct Element {
    std::string name;
    std::map<std::string, std::string> attr;
    std::string text;
    bool versetzt = false;  // in der Gruppe der Striche (eine halbe Einheit versetzt)
    bool abschluss = false; // Ende einer Ausschnittsgruppe
};

// The list is shaped to fit the recording: the root and the stroke groups are left out, a polyline
// becomes single lines, and the end of a clip group becomes an entry of its own. fehler is written
// only on an error, so the caller passes it in empty.
std::vector<Element> LiesSvg(const std::string& svg, std::string& fehler) {
    std::vector<Element> aus;
    QXmlStreamReader r(QByteArray::fromStdString(svg));
    // An end tag has no attributes, so the kind of each open group is remembered here: "s" for
    // strokes, "a" for a clip, "v" for others.
    std::vector<std::string> gruppen;
    // A counter instead of a flag, so that leaving an inner group does not end an outer stroke
    // group.
    int versetzt = 0;
    while (!r.atEnd()) {
        r.readNext();
        if (r.isStartElement()) {
            Element e;
            e.name = r.name().toString().toStdString();
            for (const auto& a : r.attributes())
                e.attr[a.name().toString().toStdString()] = a.value().toString().toStdString();
            if (e.name == "g") {
                const bool strich = e.attr["transform"] == "translate(.5 .5)";
                gruppen.push_back(strich ? "s" : e.attr.count("clip-path") ? "a" : "v");
                versetzt += strich;
                // The recording has no command for the offset of the strokes, so that group only
                // changes the counter. A clip group stays in the list because Vergleiche expects
                // it after its rectangle.
                if (!strich) aus.push_back(e);
                continue;
            }
            e.versetzt = versetzt > 0;
            // readElementText also consumes the end tag of the text, so the loop goes on with what
            // comes after it.
            if (e.name == "text") e.text = r.readElementText().toStdString();
            // Ein Linienzug ist in der Aufzeichnung eine Linie je Strecke.
            if (e.name == "polyline") {
                // The points "0,0 5,0 5,5" give three pairs and so two lines, 0,0 to 5,0 and 5,0
                // to 5,5. Fewer than two points give none.
                std::istringstream punkte(e.attr["points"]);
                std::vector<std::pair<int, int>> p;
                int x, y;
                char komma;
                while (punkte >> x >> komma >> y) p.push_back({x, y});
                for (std::size_t k = 1; k < p.size(); ++k) {
                    // The copy carries colour, dashes and versetzt over to every single line.
                    Element l = e;
                    l.name = "line";
                    l.attr["x1"] = std::to_string(p[k - 1].first);
                    l.attr["y1"] = std::to_string(p[k - 1].second);
                    l.attr["x2"] = std::to_string(p[k].first);
                    l.attr["y2"] = std::to_string(p[k].second);
                    aus.push_back(l);
                }
                continue;
            }
            if (e.name != "svg") aus.push_back(e);
        } else if (r.isEndElement() && r.name() == QLatin1String("g")) {
            if (gruppen.back() == "s")
                --versetzt;
            else if (gruppen.back() == "a") {
                // Has no name and no attributes; Vergleiche recognises it by abschluss alone.
                Element e;
                e.abschluss = true;
                aus.push_back(e);
            }
            gruppen.pop_back();
        }
    }
    if (r.hasError()) fehler = r.errorString().toStdString();
    return aus;
}

// A missing attribute throws in at and so fails the test, instead of passing for a 0.
double D(const Element& e, const char* name) {
    return std::stod(e.attr.at(name));
}

std::string Hex(Farbe f) {
    // Room for "#", six digits and the closing zero. The colour 192, 220, 192 becomes "#c0dcc0".
    char t[8];
    std::snprintf(t, sizeof t, "#%02x%02x%02x", f.r, f.g, f.b);
    return t;
}

// Richtung eines Punkts von der Mitte, in Grad gegen den Uhrzeigersinn, 0..360.
double Grad(double dx, double dy) {
    // On the screen y grows downwards, hence the minus: a point straight above the centre gives
    // 90. One straight below gives -90 at first and then 270.
    double w = std::atan2(-dy, dx) * 180 / std::numbers::pi;
    return w < 0 ? w + 360 : w;
}

// Jeder Befehl der Aufzeichnung hat sein Element im SVG, in derselben Reihenfolge und mit
// denselben Zahlen; nichts bleibt übrig.
void Vergleiche(const Aufzeichnung& a, const std::vector<Element>& svg) {
    // The next element not yet compared. Every branch below has to move it past exactly the
    // elements its command produced, or all later comparisons slip.
    std::size_t k = 0;
    auto naechstes = [&](const char* name) -> const Element& {
        // Static because a reference to it is returned. It has no attributes, so after the
        // reported failure the next access with at or D throws and ends the test.
        static const Element leer;
        if (k >= svg.size()) {
            ADD_FAILURE() << "SVG zu kurz, erwartet " << name;
            return leer;
        }
        const Element& e = svg[k++];
        EXPECT_EQ(e.name, name);
        return e;
    };
    for (const Zeichenbefehl& b : a.befehle) {
        SCOPED_TRACE("Befehl " + std::to_string(&b - a.befehle.data()));
        switch (b.art) {
        case Zeichenbefehl::text: {
            // One text command makes two elements, first the ground in the brush colour and then
            // the writing.
            const Element& grund = naechstes("rect");
            EXPECT_EQ(D(grund, "x"), b.x1);
            EXPECT_EQ(D(grund, "y"), b.y1);
            Aufzeichnung mass;
            EXPECT_EQ(D(grund, "width"), mass.TextBreite(b.inhalt)) << b.inhalt;
            EXPECT_EQ(grund.attr.at("fill"), Hex(b.pinsel));
            const Element& t = naechstes("text");
            EXPECT_EQ(D(t, "x"), b.x1);
            // The command gives the upper edge, SVG the baseline, which lies four fifths of the
            // character height lower: 12 for a height of 15.
            EXPECT_EQ(D(t, "y"), b.y1 + a.zeichenhoehe * 4 / 5);
            EXPECT_EQ(t.text, b.inhalt);
            // Points become pixels at 96 per inch, so 9 points are 12 pixels. The small margin
            // allows for decimals rounded in the SVG text.
            EXPECT_NEAR(D(t, "font-size"), b.schriftgroesse * 96.0 / 72.0, 1e-4);
            EXPECT_EQ(t.attr.count("font-weight") == 1, (b.schriftstil & ss_fett) != 0);
            break;
        }
        case Zeichenbefehl::linie: {
            const Element& e = naechstes("line");
            EXPECT_TRUE(e.versetzt);
            EXPECT_EQ(D(e, "x1"), b.x1);
            EXPECT_EQ(D(e, "y1"), b.y1);
            EXPECT_EQ(D(e, "x2"), b.x2);
            EXPECT_EQ(D(e, "y2"), b.y2);
            EXPECT_EQ(e.attr.at("stroke"), Hex(b.stift));
            EXPECT_EQ(e.attr.count("stroke-dasharray") == 1, b.stiftart == Stiftart::gepunktet);
            break;
        }
        case Zeichenbefehl::ellipse: {
            const Element& e = naechstes("ellipse");
            EXPECT_TRUE(e.versetzt);
            // The right and lower edges of the rectangle are not part of the figure. For x1 = 10
            // and x2 = 21 the ellipse has cx = 15 and rx = 5, and 15 + 5 + 1 is 21 again.
            EXPECT_EQ(D(e, "cx") - D(e, "rx"), b.x1);
            EXPECT_EQ(D(e, "cx") + D(e, "rx") + 1, b.x2);
            EXPECT_EQ(D(e, "cy") - D(e, "ry"), b.y1);
            EXPECT_EQ(D(e, "cy") + D(e, "ry") + 1, b.y2);
            EXPECT_EQ(e.attr.at("fill"), Hex(b.pinsel));
            break;
        }
        case Zeichenbefehl::bogen: {
            // Anfang und Ende liegen auf der Ellipse des Rechtecks, in den Richtungen der
            // beiden Punkte von dessen Mitte aus.
            const Element& e = naechstes("path");
            EXPECT_TRUE(e.versetzt);
            double sx, sy, rx, ry, drehung, gross, richtung, ex, ey;
            char m, bogen;
            std::istringstream d(e.attr.at("d"));
            // Expects the path as a move to the start and one arc, with the values separated by
            // spaces. If that does not fit, the ASSERT leaves only Vergleiche, and the calling
            // test goes on.
            d >> m >> sx >> sy >> bogen >> rx >> ry >> drehung >> gross >> richtung >> ex >> ey;
            ASSERT_FALSE(d.fail()) << e.attr.at("d");
            // The drawn ellipse is one unit smaller than the rectangle, so there are two centres:
            // for x1 = 0 and x2 = 101 cx is 50, while the directions are taken from mx = 50.5.
            const double cx = b.x1 + (b.x2 - b.x1 - 1) / 2.0, cy = b.y1 + (b.y2 - b.y1 - 1) / 2.0;
            EXPECT_DOUBLE_EQ(rx, (b.x2 - b.x1 - 1) / 2.0);
            EXPECT_DOUBLE_EQ(ry, (b.y2 - b.y1 - 1) / 2.0);
            const double mx = (b.x1 + b.x2) / 2.0, my = (b.y1 + b.y2) / 2.0;
            // Dividing by the radii maps the ellipse onto a circle. The angle there, and not the
            // one on the stretched ellipse, has to match the direction of the given point.
            EXPECT_NEAR(Grad((sx - cx) / rx, (sy - cy) / ry), Grad(b.x3 - mx, b.y3 - my), 0.01);
            EXPECT_NEAR(Grad((ex - cx) / rx, (ey - cy) / ry), Grad(b.x4 - mx, b.y4 - my), 0.01);
            EXPECT_EQ(richtung, 0); // gegen den Uhrzeigersinn auf dem Bildschirm
            break;
        }
        case Zeichenbefehl::rechteck: {
            const Element& e = naechstes("rect");
            EXPECT_TRUE(e.versetzt);
            EXPECT_EQ(D(e, "x"), b.x1);
            EXPECT_EQ(D(e, "y"), b.y1);
            // The outline lies in the offset group and runs through the middle of the edge pixels,
            // so 10 to 21 gives the width 10. A flaeche has no outline, is not offset and keeps
            // the full 11.
            EXPECT_EQ(D(e, "width"), b.x2 - b.x1 - 1);
            EXPECT_EQ(D(e, "height"), b.y2 - b.y1 - 1);
            EXPECT_EQ(e.attr.at("fill"), Hex(b.pinsel));
            EXPECT_EQ(e.attr.at("stroke"), Hex(b.stift));
            break;
        }
        case Zeichenbefehl::flaeche: {
            const Element& e = naechstes("rect");
            EXPECT_FALSE(e.versetzt);
            EXPECT_EQ(D(e, "x"), b.x1);
            EXPECT_EQ(D(e, "width"), b.x2 - b.x1);
            break;
        }
        case Zeichenbefehl::ausschnitt: {
            // A clip makes three elements in this order: the definition, its rectangle, and the
            // group that refers to it.
            naechstes("clipPath");
            const Element& r = naechstes("rect");
            EXPECT_EQ(D(r, "x"), b.x1);
            EXPECT_EQ(D(r, "y"), b.y1);
            EXPECT_EQ(D(r, "width"), b.x2 - b.x1);
            EXPECT_EQ(D(r, "height"), b.y2 - b.y1);
            const Element& g = naechstes("g");
            EXPECT_NE(g.attr.at("clip-path").find("url(#"), std::string::npos);
            break;
        }
        case Zeichenbefehl::ausschnitt_ende:
            // The end mark has no name, so it is checked directly and not through naechstes; the
            // length is tested before the access.
            EXPECT_TRUE(k < svg.size() && svg[k].abschluss);
            ++k;
            break;
        default:
            // A new kind of command lands here until it gets a branch that consumes its elements.
            ADD_FAILURE() << "unerwarteter Befehl " << b.art;
        }
    }
    // Elements left over would be strokes or texts that the recording does not know.
    EXPECT_EQ(k, svg.size());
}

// Eine Frage des Typs mit gefüllten Feldern (ihr Text wird im Feld beschnitten).
TFrage EineFrage(const std::string& code, unsigned long long saat) {
    UhrZufall zufall(saat);
    auto v = TypVarianten(TypAusCode(code), 1, zufall);
    // at throws if the type yields no question. The same code and seed give the same question on
    // every call.
    return v.at(0);
}

} // namespace

TEST(Svg, LagenGleichDerAufzeichnung) {
    // Baum, Dreieck, Graph, Integral, Strahlensatz, Vierfeldertafel, Wurzel, Bruch,
    // Trigonometrie, Sinus: jede Art von Strich, Bogen, Ellipse, Fläche und Ausschnitt.
    for (const char* code :
         {"wbaum1", "pythagor1", "potenzfkt5", "integr1v", "strahl3", "vierfelder3", "wurzel5v2",
          "bruchadd1v", "trigon4", "sinfkt5", "ableit4v", "gerade1v"}) {
        SCOPED_TRACE(code);
        auto blatt = std::make_unique<TFragen>();
        (*blatt)[1] = EineFrage(code, 3);
        EinfachesAntwortfeld e1, e2;
        e1.visible = e2.visible = true;
        // Lange Antworten: das Feld beschneidet sie.
        e1.text = (*blatt)[1].antwtext1 + " 123456789";
        e2.text = (*blatt)[1].antwtext2;
        (*blatt)[1].edit1 = &e1;
        (*blatt)[1].edit2 = &e2;
        Aufzeichnung a;
        // The height of the cell comes from the character height of the recording, which also
        // measures for the SVG, so both drawings get the same layout.
        const Rechteck zelle{0, 0, 600, Fragezeilenhoehe(a.zeichenhoehe, (*blatt)[1])};
        Zeichenlage lage;
        ZeichneFrage(a, lage, zelle, *blatt, 1, false);

        // A second recording serves only to measure. Text widths are the same as in a, and the
        // commands in a stay those of the first drawing. Each drawing also gets its own
        // Zeichenlage, so the second does not start from values of the first.
        Aufzeichnung messen;
        SvgLeinwand s(messen, 600, zelle.bottom);
        Zeichenlage lage2;
        ZeichneFrage(s, lage2, zelle, *blatt, 1, false);
        std::string fehler;
        const std::vector<Element> svg = LiesSvg(s.Svg(), fehler);
        ASSERT_EQ(fehler, "");
        // Two empty lists would also be equal; this makes sure that something was drawn.
        ASSERT_FALSE(a.Alle(Zeichenbefehl::text).empty());
        Vergleiche(a, svg);
        // Shows that the overlong answer really caused a clip, so that this branch of Vergleiche
        // was used.
        EXPECT_FALSE(a.Alle(Zeichenbefehl::ausschnitt).empty()) << "kein beschnittener Feldtext";
    }
}

TEST(Svg, FelderWeglassenLaesstNurDieGruenenRechteckeWeg) {
    auto blatt = std::make_unique<TFragen>();
    (*blatt)[1] = EineFrage("wbaum1", 3);
    EinfachesAntwortfeld e1, e2;
    (*blatt)[1].edit1 = &e1;
    (*blatt)[1].edit2 = &e2;
    const Rechteck zelle{0, 0, 600, 120};
    Aufzeichnung m1, m2;
    SvgLeinwand mit(m1, 600, 120), ohne(m2, 600, 120);
    // The only difference between the two canvases; question, cell and measures are the same.
    ohne.felderWeglassen = true;
    Zeichenlage l1, l2;
    ZeichneFrage(mit, l1, zelle, *blatt, 1, false);
    ZeichneFrage(ohne, l2, zelle, *blatt, 1, false);
    auto gruene = [](const std::string& svg) {
        int n = 0;
        for (std::size_t p = svg.find("fill=\"#c0dcc0\""); p != std::string::npos;
             p = svg.find("fill=\"#c0dcc0\"", p + 1))
            ++n;
        return n;
    };
    EXPECT_EQ(gruene(mit.Svg()), 2);
    EXPECT_EQ(gruene(ohne.Svg()), 0);
    std::string fehler;
    // The counts differ by exactly the two field rectangles, so nothing else disappeared with
    // them.
    EXPECT_EQ(LiesSvg(mit.Svg(), fehler).size(), LiesSvg(ohne.Svg(), fehler).size() + 2);
}

TEST(Svg, GemaltWieDasPngVonBild) {
    if (std::system("command -v rsvg-convert >/dev/null 2>&1") != 0)
        GTEST_SKIP() << "rsvg-convert fehlt (librsvg2-bin)";
    App();
    const fs::path ordner =
        fs::temp_directory_path() / ("morvella_svg_" + std::to_string(getpid()));
    fs::create_directories(ordner);
    for (const char* code : {"wbaum1", "pythagor1", "potenzfkt5", "integr1v", "strahl3",
                             "vierfelder3", "wurzel5v2", "bruchadd1v", "trigon4"}) {
        SCOPED_TRACE(code);
        const std::string png = (ordner / (std::string(code) + ".png")).string();
        const std::string svg = (ordner / (std::string(code) + ".svg")).string();
        const std::string gemalt = (ordner / (std::string(code) + "_svg.png")).string();
        // A single call writes both pictures, so they show the same questions with the same
        // answers.
        ASSERT_EQ(Werkzeug(std::string("bild --typ ") + code +
                           " --anzahl 2 --seed 4 --antworten "
                           "--png '" +
                           png + "' --svg '" + svg + "'")
                      .exitcode,
                  0);
        // The white background matters because the comparison below treats white as unpainted.
        ASSERT_EQ(std::system(("rsvg-convert -b white -o '" + gemalt + "' '" + svg + "'").c_str()),
                  0);
        const QImage qt = QImage(QString::fromStdString(png)).convertToFormat(QImage::Format_RGB32);
        const QImage rs =
            QImage(QString::fromStdString(gemalt)).convertToFormat(QImage::Format_RGB32);
        // The loops use the coordinates of one picture for both, which needs equal sizes.
        ASSERT_EQ(qt.size(), rs.size());
        // Gezählt wird unter den Pixeln, die eines der beiden Bilder färbt: wie viele davon im
        // anderen Bild auch einen Pixel ähnlicher Farbe höchstens ein Pixel daneben haben.
        // Schräge Striche und Schrift werden von zwei Programmen nie pixelgleich gerastert.
        auto aehnlich = [](QColor a, QColor b) {
            // The channel with the largest difference decides: black and a grey of 90 are similar,
            // black and a red of 100 are not.
            return std::max({std::abs(a.red() - b.red()), std::abs(a.green() - b.green()),
                             std::abs(a.blue() - b.blue())}) <= 96;
        };
        auto gefunden = [&](const QImage& in, int x, int y, QColor c) {
            for (int dy = -1; dy <= 1; ++dy)
                for (int dx = -1; dx <= 1; ++dx)
                    if (in.rect().contains(x + dx, y + dy) &&
                        aehnlich(in.pixelColor(x + dx, y + dy), c))
                        return true;
            return false;
        };
        int bemalt = 0, anders = 0;
        for (int y = 0; y < qt.height(); ++y)
            for (int x = 0; x < qt.width(); ++x) {
                const QColor a = qt.pixelColor(x, y), b = rs.pixelColor(x, y);
                // Pixels white in both would hide errors: 30 wrong ones are 10 percent of 300
                // painted pixels, but only 0.3 percent of 10000 in all.
                if (a == Qt::white && b == Qt::white) continue;
                ++bemalt;
                // Looks in both directions, so a stroke missing from the SVG counts just like one
                // too many. A pixel counts once, even if both searches fail.
                anders += !gefunden(rs, x, y, a) || !gefunden(qt, x, y, b);
            }
        // Guards the division below and catches two pictures that are both empty.
        ASSERT_GT(bemalt, 0);
        // With 5000 painted pixels 99 may differ; 100 would be exactly 2 percent and fail.
        EXPECT_LT(double(anders) / bemalt, 0.02) << anders << " von " << bemalt;
    }
    fs::remove_all(ordner);
}
