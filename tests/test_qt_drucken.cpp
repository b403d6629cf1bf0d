// Der Druck eines ganzen Blatts: Reihenfolge des Auftrags auf einer mitschreibenden
// Seite (Fragenseiten je einmal, dann die Lösungsseite in Arial 11), dieselben
// Seiten als PDF über QPrinter (mit pdftotext und pdftoppm nachgelesen) und der
// Werkzeugbefehl drucke.
#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>
#include <QRegularExpression>
#include <QScreen>
#include <QTemporaryDir>
#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdio>
#include <map>
#include <memory>
#include <utility>
#include <vector>

#include "app/zeichnen_qt/druck.h"
#include "app/zeichnen_qt/qtleinwand.h"
#include "app/zeichnen_qt/schriftgroesse.h"
#include "daten/einstellungen.h"
#include "fragen/antwortfeld.h"
#include "fragen/erzeugen.h"
#include "fragen/katalog.h"
#include "fragen/loesungsweg.h"
#include "fragen/zahltext.h"
#include "fragen/zufall.h"
#include "qt_testhilfe.h"
#include "werkzeug_lauf.h"
#include "zeichnen/aufzeichnung.h"
#include "zeichnen/zeichnen.h"

namespace {

std::string Shell(const std::string& befehl) {
    std::string aus;
    FILE* rohr = popen(befehl.c_str(), "r");
    if (!rohr) return aus;
    char puffer[4096];
    std::size_t n;
    while ((n = fread(puffer, 1, sizeof puffer, rohr)) > 0) aus.append(puffer, n);
    pclose(rohr);
    return aus;
}

int PdfSeiten(const std::string& pdf) {
    const std::string info = Shell("pdfinfo '" + pdf + "' 2>/dev/null");
    const auto p = info.find("Pages:");
    return p == std::string::npos ? 0 : std::stoi(info.substr(p + 6));
}

std::string PdfText(const std::string& pdf, int seite) {
    const std::string s = std::to_string(seite);
    return Shell("pdftotext -raw -f " + s + " -l " + s + " '" + pdf + "' - 2>/dev/null");
}

// Die Wörter einer Seite mit ihrer linken oberen Ecke in Punkten; bei gleichen
// Wörtern zählt das erste.
std::map<std::string, std::pair<double, double>> PdfWoerter(const std::string& pdf, int seite) {
    const std::string s = std::to_string(seite);
    const QString html = QString::fromStdString(
        Shell("pdftotext -bbox -f " + s + " -l " + s + " '" + pdf + "' - 2>/dev/null"));
    static const QRegularExpression wort(
        QStringLiteral("<word xMin=\"([0-9.]+)\" yMin=\"([0-9.]+)\"[^>]*>([^<]*)</word>"));
    std::map<std::string, std::pair<double, double>> woerter;
    for (auto it = wort.globalMatch(html); it.hasNext();) {
        const auto m = it.next();
        woerter.emplace(m.captured(3).toStdString(),
                        std::pair{m.captured(1).toDouble(), m.captured(2).toDouble()});
    }
    return woerter;
}

// Ein Blatt aus dem Erzeuger, mit Antwortfeldern; mit Antworten stehen die
// erwarteten darin, als hätte sie jemand eingetippt.
struct Blatt {
    std::unique_ptr<TFragen> fragen = std::make_unique<TFragen>();
    std::vector<EinfachesAntwortfeld> felder = std::vector<EinfachesAntwortfeld>(2 * MaxFragen + 2);
    int anzahl;

    Blatt(int n, TModus art, int wert, unsigned saat, bool antworten) : anzahl(n) {
        SetzeDezimaltrenner(',');
        UhrZufall z(saat);
        TKontext k;
        k.zufall = &z;
        k.betrieb.art = art;
        if (art == tm_basis)
            k.betrieb.thema = wert;
        else
            k.betrieb.jahrgang = wert;
        EXPECT_EQ(BaueBlatt(*fragen, n, k), 0);
        for (int i = 1; i <= n; ++i) {
            TFrage& f = (*fragen)[i];
            f.edit1 = &felder[2 * i];
            f.edit2 = &felder[2 * i + 1];
            felder[2 * i].visible = true;
            if (antworten) {
                f.edit1->SetzeText(f.antwtext1);
                f.edit2->SetzeText(f.antwtext2);
            }
        }
    }

    bool DruckeAlsPdf(const std::string& pdf, Zeichenlage& lage) {
        App();
        QPrinter drucker(QPrinter::HighResolution);
        drucker.setOutputFormat(QPrinter::PdfFormat);
        drucker.setOutputFileName(QString::fromStdString(pdf));
        QFont schrift(QStringLiteral("DejaVu Sans"));
        schrift.setPointSize(10);
        return DruckeBlatt(drucker, *fragen, anzahl, "Jahrgang 7", schrift, lage);
    }
};

std::string Loesungszeile(int i, const std::string& text) {
    char nummer[16];
    std::snprintf(nummer, sizeof nummer, "%2d)  ", i);
    return nummer + text;
}

} // namespace

// Der ganze Auftrag auf einer Seite wie bei einem 1200-dpi-Drucker, mit Zeichen von
// 100 x 200: 150 Fragen der Höhe 2 brauchen drei Seiten zu zwei Spalten à 26.
// Ein alter Seitenzähler aus einem früheren Druck darf keine Seite verschlucken.
TEST(DruckeBlatt, FragenseitenJeEinmalDannLoesungsseite) {
    auto fragen = std::make_unique<TFragen>();
    std::vector<EinfachesAntwortfeld> felder(MaxFragen + 1);
    for (int i = 1; i <= MaxFragen; ++i) {
        TFrage& f = (*fragen)[i];
        f.fragetyp = ft_add1v;
        f.fragetext1 = "1 + 1 = ";
        f.ausgabetext = std::to_string(i % 7) + "/3";
        f.platz.cy = 2;
        f.edit1 = &felder[i];
        felder[i].visible = true;
    }
    Aufzeichnung a{9600, 13200};
    a.zeichenbreite = 100;
    a.zeichenhoehe = 200;
    a.SetzeSchriftname(GitterschriftName);
    a.SetzeSchriftgroesse(GitterschriftGroesse);
    Zeichenlage lage;
    lage.druckseite = 7;
    DruckeBlatt(a, lage, *fragen, MaxFragen, "Jahrgang 7");

    EXPECT_EQ(lage.druckseite, 2);
    EXPECT_EQ(a.Seiten(), 3); // zwei Fragenseiten-Wechsel und der zur Lösungsseite
    // Jede Fragenseite beginnt mit der ersten Frage, die nicht mehr auf die vorige passt.
    for (const auto& [frage, seite] :
         std::vector<std::pair<int, int>>{{1, 0}, {52, 0}, {53, 1}, {104, 1}, {105, 2}, {150, 2}}) {
        char nummer[16];
        std::snprintf(nummer, sizeof nummer, "%3d)", frage);
        const Zeichenbefehl* label = a.Text(nummer);
        ASSERT_NE(label, nullptr) << frage;
        EXPECT_EQ(label->seite, seite) << frage;
        EXPECT_EQ(label->schriftgroesse, 10) << frage;
    }
    for (int i = 1; i <= MaxFragen; ++i) EXPECT_FALSE(felder[i].visible) << i;

    const Zeichenbefehl* kopf = a.Text("Lösungen:");
    ASSERT_NE(kopf, nullptr);
    EXPECT_EQ(kopf->seite, 3);
    EXPECT_EQ(kopf->schriftgroesse, 15);
    EXPECT_EQ(a.Schriftname(), "Arial");
    // Drei Spalten zu 50, je eine Viertelseite auseinander, 50 Einheiten vom Rand.
    const int spaltex[] = {(0 * DruckseiteBreite / 4 + 50) * 12, (DruckseiteBreite / 4 + 50) * 12,
                           (2 * DruckseiteBreite / 4 + 50) * 12};
    for (int i = 1; i <= MaxFragen; ++i) {
        const Zeichenbefehl* zeile = a.Text(Loesungszeile(i, (*fragen)[i].ausgabetext));
        ASSERT_NE(zeile, nullptr) << i;
        EXPECT_EQ(zeile->seite, 3) << i;
        EXPECT_EQ(zeile->schriftgroesse, 11) << i;
        EXPECT_EQ(zeile->x1, spaltex[(i - 1) / 50]) << i;
        EXPECT_EQ(
            zeile->y1,
            a.Text(Loesungszeile((i - 1) % 50 + 1, (*fragen)[(i - 1) % 50 + 1].ausgabetext))->y1)
            << i;
    }
}

// Rechts auf der Lösungsseite die Legende der Antwortformen: je Form die Fragen, die sie
// verlangen, Nachbarn als Bereich, die Felder einer Frage mit zwei Formen als a und b;
// was nicht ins letzte Viertel passt, bricht um.
TEST(DruckeBlatt, LegendeDerAntwortformen) {
    auto fragen = std::make_unique<TFragen>();
    std::vector<EinfachesAntwortfeld> felder(11);
    const TFrageTyp typen[] = {ft_bruchadd1v, ft_add1v, ft_add1v, ft_wbaum1, ft_vieta1};
    for (int i = 1; i <= 5; ++i) {
        TFrage& f = (*fragen)[i];
        f.fragetyp = typen[i - 1];
        f.einganzahl = i >= 4 ? 2 : 1;
        f.fragetext1 = "1 + 1 = ";
        f.ausgabetext = "2";
        f.edit1 = &felder[2 * i - 1];
        f.edit2 = &felder[2 * i];
    }
    Aufzeichnung a{9600, 13200};
    a.zeichenbreite = 100;
    a.zeichenhoehe = 200;
    Zeichenlage lage;
    DruckeBlatt(a, lage, *fragen, 5, "Jahrgang 7");
    std::string legende;
    const int x = (9600 * 3 / 4 / 12 + 20) * 12;
    for (const Zeichenbefehl& b : a.Alle(Zeichenbefehl::text))
        if (b.seite == a.Seiten() && b.x1 == x) {
            legende += b.inhalt + "\n";
            EXPECT_EQ(b.schriftgroesse, 9) << b.inhalt;
        }
    EXPECT_EQ(legende, "Antwortformen:\n"
                       "Bruch, z. B. 3/4: 1\n"
                       "ganze Zahl: 2-3, 4a\n"
                       "Zahl, auf 2 Stellen\n"
                       "   genau: 4b\n"
                       "ganze Zahl; beide\n"
                       "   Lösungen,\n"
                       "   Reihenfolge\n"
                       "   egal: 5\n");
}

// Zehn Fragen als PDF: eine Fragenseite mit Kopf, dann "Lösungen:" mit den Zeilen
// 1) bis 10); die Antworten stehen in geldgrünen Kästchen.
TEST(DruckeBlatt, ZehnFragenAlsPdf) {
    QTemporaryDir ordner;
    const std::string pdf = ordner.filePath("blatt.pdf").toStdString();
    Blatt blatt(10, tm_basis, 2, 3, true);
    Zeichenlage lage;
    ASSERT_TRUE(blatt.DruckeAlsPdf(pdf, lage));
    // 1200 dpi: eine logische Einheit sind zwölf Gerätepixel oder etwas mehr.
    EXPECT_GE(lage.faktorx, 11);
    EXPECT_GE(lage.faktory, 11);
    EXPECT_EQ(lage.druckseite, 0);
    ASSERT_EQ(PdfSeiten(pdf), 2);

    const std::string fragenseite = PdfText(pdf, 1);
    EXPECT_NE(fragenseite.find("Morvella - Jahrgang 7"), std::string::npos);
    EXPECT_EQ(fragenseite.find("Lösungen:"), std::string::npos);

    const std::string loesungen = PdfText(pdf, 2);
    ASSERT_EQ(loesungen.rfind("Lösungen:\n", 0), 0u) << loesungen;
    std::size_t pos = 0;
    for (int i = 1; i <= 10; ++i) {
        // pdftotext lässt die führende Leerstelle und die doppelte weg.
        const std::string zeile =
            "\n" + std::to_string(i) + ") " + (*blatt.fragen)[i].ausgabetext + "\n";
        const std::size_t neu = loesungen.find(zeile, pos);
        ASSERT_NE(neu, std::string::npos) << zeile << loesungen;
        pos = neu + 1;
    }
    // Die einstelligen Nummern stehen rechtsbündig: "10)" beginnt links von "9)".
    auto woerter = PdfWoerter(pdf, 2);
    EXPECT_LT(woerter.at("10)").first, woerter.at("9)").first);

    // Die Kästchen auf Papier: geldgrüne Flächen auf der Fragenseite.
    Shell("pdftoppm -r 50 -f 1 -l 1 -png '" + pdf + "' '" + ordner.filePath("s").toStdString() +
          "'");
    QImage bild(ordner.filePath("s-1.png"));
    ASSERT_FALSE(bild.isNull());
    int gruen = 0;
    for (int y = 0; y < bild.height(); ++y)
        for (int x = 0; x < bild.width(); ++x)
            if (bild.pixelColor(x, y) == QColor(192, 220, 192)) ++gruen;
    EXPECT_GT(gruen, 100);
}

// 150 Fragen: jede Fragenseite genau einmal (PDF-Seiten = Fragenseiten + 1), keine
// leer, und die Lösungen 101 bis 150 in der dritten Spalte auf denselben Zeilen
// wie 1 bis 50.
TEST(DruckeBlatt, HundertfuenfzigFragenAlsPdf) {
    QTemporaryDir ordner;
    const std::string pdf = ordner.filePath("blatt.pdf").toStdString();
    Blatt blatt(150, tm_jahrgang, 7, 5, false);
    Zeichenlage lage;
    ASSERT_TRUE(blatt.DruckeAlsPdf(pdf, lage));
    EXPECT_GE(lage.druckseite, 1);
    const int seiten = PdfSeiten(pdf);
    ASSERT_EQ(seiten, lage.druckseite + 2);
    for (int s = 1; s < seiten; ++s) {
        const std::string text = PdfText(pdf, s);
        EXPECT_EQ(text.find("Lösungen:"), std::string::npos) << s;
        EXPECT_NE(QString::fromStdString(text).trimmed(), QString()) << "leere Seite " << s;
    }
    auto w = PdfWoerter(pdf, seiten);
    ASSERT_TRUE(w.count("Lösungen:"));
    for (int i : {10, 60, 110, 50, 100, 150}) ASSERT_TRUE(w.count(std::to_string(i) + ")")) << i;
    const auto at = [&](int i) { return w.at(std::to_string(i) + ")"); };
    const double spalte = at(60).first - at(10).first;
    EXPECT_GT(spalte, 100.0); // eine Viertelseite A4 sind rund 130 Punkte
    EXPECT_NEAR(at(110).first - at(60).first, spalte, 1.0);
    EXPECT_NEAR(at(110).second, at(10).second, 0.5);
    EXPECT_NEAR(at(150).second, at(50).second, 0.5);
    EXPECT_NEAR(at(150).first, at(110).first, 0.5);
}

// Die Schrift des Gitters kann in Pixeln angegeben sein; auf Papier hat sie dann
// die Größe, die sie auf dem Bildschirm hat, statt auf 1200 dpi zu schrumpfen.
TEST(DruckeBlatt, SchriftInPixelnWirdUmgerechnet) {
    QTemporaryDir ordner;
    Blatt blatt(3, tm_basis, 1, 4, false);
    auto kopfhoehe = [&](const QFont& schrift) {
        const std::string pdf = ordner.filePath("k.pdf").toStdString();
        QPrinter drucker(QPrinter::HighResolution);
        drucker.setOutputFormat(QPrinter::PdfFormat);
        drucker.setOutputFileName(QString::fromStdString(pdf));
        Zeichenlage lage;
        EXPECT_TRUE(DruckeBlatt(drucker, *blatt.fragen, 3, "1", schrift, lage));
        const QString html =
            QString::fromStdString(Shell("pdftotext -bbox -f 1 -l 1 '" + pdf + "' - 2>/dev/null"));
        static const QRegularExpression wort(QStringLiteral(
            "yMin=\"([0-9.]+)\" xMax=\"[0-9.]+\" yMax=\"([0-9.]+)\">Morvella</word>"));
        const auto m = wort.match(html);
        EXPECT_TRUE(m.hasMatch()) << html.toStdString();
        return m.captured(2).toDouble() - m.captured(1).toDouble();
    };
    App();
    QFont punkte(QStringLiteral("DejaVu Sans"));
    punkte.setPointSize(12);
    QFont pixel(QStringLiteral("DejaVu Sans"));
    const double dpi = QGuiApplication::primaryScreen()->logicalDotsPerInchY();
    pixel.setPixelSize(int(std::lround(12 * dpi / 72)));
    const double soll = kopfhoehe(punkte);
    EXPECT_GT(soll, 10.0);
    EXPECT_NEAR(kopfhoehe(pixel), soll, 1.0);
}

// ---- Jede gedruckte Figur ist ihre Figur vom Bildschirm, nur größer

namespace {

// Eine mitschreibende Fläche mit den Maßen einer echten Schrift: die Zeichen wachsen mit
// der Punktgröße (bei 10 Punkt 8 x 16), auf Papier mal den Faktoren der Seite, wie die
// Druckschrift es tut (DruckSchriftmassstab).
class Schriftflaeche : public Aufzeichnung {
  public:
    Schriftflaeche(int breite, int hoehe, int mx, int my)
        : Aufzeichnung(breite, hoehe), mx_(mx), my_(my) {}
    Textgroesse TextGroesse(const std::string& text) override {
        const Textgroesse z = Zelle(Schriftgroesse());
        zeichenbreite = z.cx;
        zeichenhoehe = z.cy;
        return Aufzeichnung::TextGroesse(text);
    }
    Textgroesse Zelle(int punkte) const {
        const int p = std::max(1, punkte);
        return {mx_ * ((8 * p + 5) / 10), my_ * ((16 * p + 5) / 10)};
    }

  private:
    int mx_, my_;
};

// Alle Koordinaten eines Befehls als (x, y)-Paare.
std::vector<std::pair<int, int>> Punkte(const Zeichenbefehl& b) {
    if (b.art == Zeichenbefehl::text) return {{b.x1, b.y1}};
    if (b.art == Zeichenbefehl::bogen)
        return {{b.x1, b.y1}, {b.x2, b.y2}, {b.x3, b.y3}, {b.x4, b.y4}};
    return {{b.x1, b.y1}, {b.x2, b.y2}};
}

// Die beste Gerade druck = a + s * schirm durch die Paare und ihre größte Abweichung.
struct Ausgleich {
    double s = 0, a = 0, abweichung = 0;
};
Ausgleich Gleiche(const std::vector<std::pair<double, double>>& paare) {
    Ausgleich g;
    double mx = 0, my = 0;
    for (const auto& [x, y] : paare) mx += x, my += y;
    mx /= double(paare.size());
    my /= double(paare.size());
    double sxy = 0, sxx = 0;
    for (const auto& [x, y] : paare) sxy += (x - mx) * (y - my), sxx += (x - mx) * (x - mx);
    g.s = sxx > 0 ? sxy / sxx : 1.0;
    g.a = my - g.s * mx;
    for (const auto& [x, y] : paare)
        g.abweichung = std::max(g.abweichung, std::abs(g.a + g.s * x - y));
    return g;
}

struct Druckfall {
    const char* name;
    int breite, hoehe; // die Seite bei 1200 dpi
    int punkte;
};

} // namespace

// Jeder Typ auf gemischten Blättern (je 34 Typen der Reihe nach), auf A4 und A5, in 8, 10
// und 16 Punkt: jede Frage zeichnet nur in ihrem Streifen der Seite, und ihre Figur ist die
// vom Bildschirm, in jeder Richtung mit einem Maß vergrößert (bis auf Rundung).
TEST(Druckfiguren, JedeFigurIstIhrBildschirmbildVergroessertUndBleibtInIhremStreifen) {
    SetzeDezimaltrenner(',');
    const Druckfall faelle[] = {
        {"A4_8pt", 9917, 14033, 8}, {"A4_10pt", 9917, 14033, 10}, {"A4_16pt", 9917, 14033, 16},
        {"A5_8pt", 6992, 9917, 8},  {"A5_10pt", 6992, 9917, 10},  {"A5_16pt", 6992, 9917, 16},
    };
    constexpr int JeBlatt = 34;
    for (int erster = 0; erster <= ft_integr3v; erster += JeBlatt) {
        const int anzahl = std::min(JeBlatt, ft_integr3v + 1 - erster);
        auto fragen = std::make_unique<TFragen>();
        std::vector<EinfachesAntwortfeld> felder(2 * std::size_t(anzahl) + 2);
        UhrZufall zufall(std::uint64_t(28 + erster));
        for (int i = 1; i <= anzahl; ++i) {
            TFrage& f = (*fragen)[i];
            ErzeugeFrageVomTyp(f, erster + i - 1, zufall);
            f.edit1 = &felder[2 * std::size_t(i)];
            f.edit2 = &felder[2 * std::size_t(i) + 1];
        }
        for (const Druckfall& fall : faelle) {
            SCOPED_TRACE(std::string(fall.name) + ", Typen ab " + std::to_string(erster));
            const int fx = fall.breite / DruckseiteBreite, fy = fall.hoehe / DruckseiteHoehe;
            Schriftflaeche papier(fall.breite, fall.hoehe, fx, fy);
            papier.SetzeSchriftgroesse(fall.punkte);
            Zeichenlage lage;
            DruckeBlatt(papier, lage, *fragen, anzahl, "Test");

            // Die Befehle jeder Frage: nach ihrer Nummer bis zur nächsten Nummer oder zur
            // Lösungsseite; Seitenwechsel gehören keiner Frage.
            std::vector<std::size_t> nummer(std::size_t(anzahl) + 2, papier.befehle.size());
            for (std::size_t k = 0, i = 1; k < papier.befehle.size(); ++k) {
                const Zeichenbefehl& b = papier.befehle[k];
                char text[16];
                std::snprintf(text, sizeof text, "%3d)", int(i));
                if (b.art == Zeichenbefehl::text && i <= std::size_t(anzahl) && b.inhalt == text)
                    nummer[i++] = k;
                else if (b.art == Zeichenbefehl::text && b.inhalt == "Lösungen:" && i > 1)
                    nummer[std::size_t(anzahl) + 1] = std::min(nummer[std::size_t(anzahl) + 1], k);
            }
            // Jede Frage mit ihren Ecken auf dem Papier; die Nummer gehört dazu.
            auto ecken = [&](const Zeichenbefehl& b) {
                std::vector<std::pair<int, int>> e = Punkte(b);
                if (b.art == Zeichenbefehl::text) {
                    const Textgroesse z = papier.Zelle(b.schriftgroesse);
                    int n = 0;
                    for (unsigned char c : b.inhalt) n += (c & 0xC0) != 0x80;
                    e.push_back({b.x1 + int(std::lround(n * z.cx * b.massstab)),
                                 b.y1 + int(std::lround(z.cy * b.massstab)) - 1});
                }
                return e;
            };
            std::vector<int> oberkante(std::size_t(anzahl) + 2, INT_MAX);
            std::vector<int> unterkante(std::size_t(anzahl) + 2, INT_MIN);
            for (int i = 1; i <= anzahl; ++i)
                for (std::size_t k = nummer[std::size_t(i)]; k < nummer[std::size_t(i) + 1]; ++k) {
                    if (papier.befehle[k].art == Zeichenbefehl::neue_seite) continue;
                    for (const auto& [x, y] : ecken(papier.befehle[k])) {
                        oberkante[std::size_t(i)] = std::min(oberkante[std::size_t(i)], y);
                        unterkante[std::size_t(i)] = std::max(unterkante[std::size_t(i)], y);
                    }
                }
            for (int i = 1; i <= anzahl; ++i) {
                SCOPED_TRACE(TypCode(erster + i - 1));
                ASSERT_LT(nummer[std::size_t(i)], papier.befehle.size()) << "keine Nummer";
                const Zeichenbefehl& kopf = papier.befehle[nummer[std::size_t(i)]];
                std::vector<Zeichenbefehl> druck;
                for (std::size_t k = nummer[std::size_t(i)] + 1; k < nummer[std::size_t(i) + 1];
                     ++k)
                    if (papier.befehle[k].art != Zeichenbefehl::neue_seite)
                        druck.push_back(papier.befehle[k]);

                // Der Streifen: zwischen der tiefsten Stelle der vorigen und der höchsten der
                // nächsten Frage derselben Spalte (sonst den Seitenrändern), von der Nummer bis
                // zur Nummer der rechten Spalte bzw. zum Seitenrand.
                const int rechteSpalte = ((fall.breite / 2) / fx + 20) * fx;
                auto gleicheSpalte = [&](int j) {
                    const Zeichenbefehl& nr = papier.befehle[nummer[std::size_t(j)]];
                    return j >= 1 && j <= anzahl && nr.seite == kopf.seite && nr.x1 == kopf.x1;
                };
                const int oben = gleicheSpalte(i - 1) ? unterkante[std::size_t(i) - 1] : 0;
                const int unten = gleicheSpalte(i + 1) ? oberkante[std::size_t(i) + 1] : fall.hoehe;
                const int links = kopf.x1;
                const int rechts = kopf.x1 < rechteSpalte ? rechteSpalte : fall.breite;
                for (const Zeichenbefehl& b : druck) {
                    for (const auto& [x, y] : ecken(b)) {
                        EXPECT_TRUE(x >= links && x <= rechts && y >= oben && y <= unten)
                            << "(" << x << "," << y << ") außerhalb von (" << links << "," << oben
                            << ")-(" << rechts << "," << unten << "): " << b.art << " " << b.inhalt;
                    }
                }

                // Dieselbe Frage auf dem Bildschirm, in ihrer Zelle.
                Schriftflaeche schirm(DruckseiteBreite, DruckseiteHoehe, 1, 1);
                schirm.SetzeSchriftgroesse(fall.punkte);
                Zeichenlage schirmlage;
                ZeichneFrage(schirm, schirmlage, Rechteck{0, 0, 600, 400}, *fragen, i, false);
                const std::vector<Zeichenbefehl>& bild = schirm.befehle;
                ASSERT_EQ(druck.size(), bild.size()) << "andere Befehle auf Papier";
                std::vector<std::pair<double, double>> xs, ys;
                for (std::size_t k = 0; k < bild.size(); ++k) {
                    ASSERT_EQ(druck[k].art, bild[k].art) << "Befehl " << k;
                    const auto d = Punkte(druck[k]), s = Punkte(bild[k]);
                    for (std::size_t j = 0; j < d.size(); ++j) {
                        xs.push_back({s[j].first, d[j].first});
                        ys.push_back({s[j].second, d[j].second});
                    }
                }
                if (xs.empty()) continue;
                // Rundung: die Layouts teilen Gerätepixel durch die Faktoren und nehmen Teile
                // der Zeichenmaße; das verschiebt um wenige Faktoren.
                // Beide Richtungen schrumpfen gleich, wenn die Frage verkleinert steht.
                const Ausgleich gx = Gleiche(xs), gy = Gleiche(ys);
                EXPECT_GT(gy.s, 0) << "Figur steht auf dem Kopf";
                EXPECT_NEAR(gx.s / fx, gy.s / fy, 0.05) << "Maße " << gx.s << " und " << gy.s;
                EXPECT_LE(gx.abweichung, 4.0 * fx) << "Figur in x verzerrt";
                EXPECT_LE(gy.abweichung, 4.0 * fy) << "Figur in y verzerrt";
            }
        }
    }
}

// Auf Papier ist die Schrift die des Bildschirms mal den Faktoren der Seite: auf A4 und auf A5
// (Faktoren 8 und 9 bei 1200 dpi), sonst passten Texte und Striche einer Figur nicht zueinander.
TEST(DruckeBlatt, SchriftWieAufDemBildschirmMalDenFaktorenDerSeite) {
    App();
    QTemporaryDir ordner;
    QImage schirm(800, 200, QImage::Format_RGB32);
    schirm.setDotsPerMeterX(qRound(96 / 0.0254));
    schirm.setDotsPerMeterY(qRound(96 / 0.0254));
    QPainter sp(&schirm);
    sp.setFont(GitterEntwurfsschrift());
    QtLeinwand sl(sp);
    const Textgroesse soll = sl.TextGroesse("8888888888");
    for (const auto seite : {QPageSize::A4, QPageSize::A5}) {
        QPdfWriter pdf(ordner.filePath("s.pdf"));
        pdf.setResolution(1200);
        pdf.setPageSize(QPageSize(seite));
        pdf.setPageMargins(QMarginsF(0, 0, 0, 0));
        QPainter p(&pdf);
        p.setFont(GitterEntwurfsschrift());
        QtLeinwand l(p);
        const int fx = l.Seitenbreite() / DruckseiteBreite, fy = l.Seitenhoehe() / DruckseiteHoehe;
        const Schriftmassstab m = DruckSchriftmassstab(fx, fy, 96, pdf.logicalDpiY());
        l.SetzeSchriftmassstab(m.massstab, m.dehnung);
        const Textgroesse ist = l.TextGroesse("8888888888");
        EXPECT_NEAR(ist.cx, soll.cx * fx, 0.06 * soll.cx * fx) << fx << " x " << fy;
        EXPECT_NEAR(ist.cy, soll.cy * fy, 0.1 * soll.cy * fy) << fx << " x " << fy;
        EXPECT_EQ(l.Schriftgroesse(), GitterschriftGroesse);
    }
}

// Der Werkzeugbefehl: dasselbe Blatt wie "fragen" mit gleicher Saat, mit
// --antworten die erwarteten Antworten in den Kästchen.
TEST(Werkzeug, DruckeSchreibtPdfMitLoesungsseite) {
    QTemporaryDir ordner;
    const std::string leer = ordner.filePath("leer.pdf").toStdString();
    const std::string voll = ordner.filePath("voll.pdf").toStdString();
    const std::string wahl = "--thema 2 --anzahl 10 --seed 3";
    ASSERT_EQ(Werkzeug("drucke " + wahl + " --pdf '" + leer + "' 2>/dev/null").exitcode, 0);
    ASSERT_EQ(Werkzeug("drucke " + wahl + " --antworten --pdf '" + voll + "' 2>/dev/null").exitcode,
              0);
    const std::vector<Json> fragen = WerkzeugFragen(wahl);
    ASSERT_EQ(fragen.size(), 10u);
    ASSERT_EQ(PdfSeiten(leer), 2);
    ASSERT_EQ(PdfSeiten(voll), 2);
    EXPECT_NE(PdfText(leer, 1).find("Morvella - Bruchrechnung"), std::string::npos);
    const std::string loesungen = PdfText(leer, 2);
    for (int i = 1; i <= 10; ++i)
        EXPECT_NE(loesungen.find(std::to_string(i) + ") " + fragen[i - 1]["ausgabetext"].Text()),
                  std::string::npos)
            << i;
    // Ohne --antworten steht keine Antwort in der Zeile von Frage 5; mit ihnen schon.
    const std::string antwort = fragen[4]["antwtext1"].Text();
    auto zeileVon5 = [&](const std::string& pdf) {
        const auto w = PdfWoerter(pdf, 1);
        const double y5 = w.at("5)").second, y6 = w.at("6)").second;
        const QString html =
            QString::fromStdString(Shell("pdftotext -bbox -f 1 -l 1 '" + pdf + "' - 2>/dev/null"));
        static const QRegularExpression wort(
            QStringLiteral("yMin=\"([0-9.]+)\"[^>]*>([^<]*)</word>"));
        std::string zeile;
        for (auto it = wort.globalMatch(html); it.hasNext();) {
            const auto m = it.next();
            const double y = m.captured(1).toDouble();
            if (y >= y5 - 2 && y < y6 - 2) zeile += m.captured(2).toStdString() + " ";
        }
        return zeile;
    };
    EXPECT_EQ(zeileVon5(leer).find(antwort), std::string::npos) << zeileVon5(leer);
    EXPECT_NE(zeileVon5(voll).find(antwort), std::string::npos) << zeileVon5(voll);
}

TEST(Werkzeug, DruckeBedienfehler) {
    QTemporaryDir ordner;
    const std::string pdf = ordner.filePath("x.pdf").toStdString();
    struct Fall {
        std::string args;
        int exitcode;
    } faelle[] = {
        {"--thema 2", 2},                                  // ohne --pdf
        {"--pdf '" + pdf + "'", 2},                        // ohne Blattwahl
        {"--thema 2 --anzahl 151 --pdf '" + pdf + "'", 2}, // mehr als ein Blatt
        {"--thema 2 --einzeln --pdf '" + pdf + "'", 2},    // kein Blatt
        {"--thema 2 --pdf", 2},                            // --pdf ohne Wert
        {"--thema 2 --schrift 5 --pdf '" + pdf + "'", 2},  // Schrift unter 6 Punkt
        {"--thema 2 --schrift x --pdf '" + pdf + "'", 2},  // Schrift keine Zahl
        {"--thema 2 --pdf '" + ordner.path().toStdString() + "/fehlt/x.pdf'", 1},
    };
    for (const Fall& f : faelle)
        EXPECT_EQ(Werkzeug("drucke " + f.args + " 2>/dev/null").exitcode, f.exitcode) << f.args;
    EXPECT_FALSE(QFile::exists(QString::fromStdString(pdf)));
}

TEST(Werkzeug, DruckeMeldungenWieDieAnderenBlattbefehle) {
    // Dieselben Blattoptionen und Grenzen wie fragen und aufzeichnung, dazu die eigenen.
    QTemporaryDir ordner;
    const std::string pdf = ordner.filePath("x.pdf").toStdString();
    PruefeBedienfaelle({
        {"OhnePdf", "drucke --typ add1v", 2, Werkzeugmeldung("Es fehlt --pdf DATEI.")},
        {"Einzeln", "drucke --typ add1v --einzeln", 2,
         Werkzeugmeldung("drucke druckt ein Blatt; --einzeln passt nicht dazu.")},
        {"ZweiArten", "drucke --typ add1v --thema 2 --pdf " + pdf, 2,
         Werkzeugmeldung("Nur eine von --typ, --jahrgang, --thema und --auswahl ist erlaubt.")},
        {"MehrAlsEinBlatt", "drucke --typ add1v --anzahl 151 --pdf " + pdf, 2,
         Werkzeugmeldung("Ein Blatt hat höchstens 150 Fragen.")},
        {"OptionVonBild", "drucke --typ add1v --breite 300 --pdf " + pdf, 2,
         Werkzeugmeldung("Unbekannte Option \"--breite\".")},
        {"NichtGenugVerschiedene", "drucke --typ mult1v --anzahl 150 --seed 1 --pdf " + pdf, 9,
         "+++ Es sind nicht genügend Fragen erzeugbar."},
    });
    EXPECT_FALSE(QFile::exists(QString::fromStdString(pdf)));
}

// Mit Lösungswegen: dieselben Befehle wie ohne, danach ein Seitenwechsel und die Wege in
// der Schrift der Fragen, gestapelte Brüche als Zähler, Strich und Nenner.
TEST(DruckeBlatt, LoesungswegeNachDerLoesungsseite) {
    Blatt blatt(12, tm_basis, 2, 3, false); // Bruchrechnung: jede Frage hat einen Weg
    auto drucke = [&](bool wege) {
        Aufzeichnung a{9600, 13200};
        a.SetzeSchriftname("DejaVu Sans");
        a.SetzeSchriftgroesse(10);
        Zeichenlage lage;
        DruckeBlatt(a, lage, *blatt.fragen, blatt.anzahl, "Bruchrechnung", wege);
        return a;
    };
    const Aufzeichnung ohne = drucke(false), mit = drucke(true);
    ASSERT_GT(mit.befehle.size(), ohne.befehle.size());
    for (std::size_t k = 0; k < ohne.befehle.size(); ++k) {
        const Zeichenbefehl &x = ohne.befehle[k], &y = mit.befehle[k];
        ASSERT_TRUE(x.art == y.art && x.x1 == y.x1 && x.y1 == y.y1 && x.x2 == y.x2 &&
                    x.y2 == y.y2 && x.inhalt == y.inhalt && x.schriftgroesse == y.schriftgroesse &&
                    x.seite == y.seite)
            << "Befehl " << k << " " << x.inhalt << " / " << y.inhalt;
    }
    const Zeichenbefehl& wechsel = mit.befehle[ohne.befehle.size()];
    EXPECT_EQ(wechsel.art, Zeichenbefehl::neue_seite);
    const Zeichenbefehl* kopf = mit.Text("Lösungswege:");
    ASSERT_NE(kopf, nullptr);
    EXPECT_EQ(kopf->seite, ohne.Seiten() + 1);
    // Gesucht wird nur hinter dem Blatt ohne Wege: die Lösungsliste hat dieselben Nummern.
    auto AufWegseiten = [&](const std::string& t) {
        return std::find_if(
            mit.befehle.begin() + std::ptrdiff_t(ohne.befehle.size()), mit.befehle.end(),
            [&](const Zeichenbefehl& c) { return c.art == Zeichenbefehl::text && c.inhalt == t; });
    };
    for (int i = 1; i <= blatt.anzahl; ++i) {
        const TLoesungsweg weg = Loesungsweg((*blatt.fragen)[i]);
        ASSERT_FALSE(weg.zeilen.empty()) << i;
        const auto nummer = AufWegseiten(std::to_string(i) + ")");
        ASSERT_NE(nummer, mit.befehle.end()) << i;
        EXPECT_EQ(nummer->schriftgroesse, 10) << i;
        // Jedes Stück der Wege steht auf Papier, Brüche mit Zähler und Nenner.
        for (const TWegZeile& z : weg.zeilen)
            for (const TWegStueck& s : z.stuecke)
                for (const std::string& t : {s.text, s.zaehler, s.nenner})
                    if (!t.empty()) {
                        EXPECT_NE(AufWegseiten(t), mit.befehle.end()) << i << ": " << t;
                    }
    }
}

// Der Befehl mit --loesungswege: Seiten mehr, auf der ersten davon die Wege mit den Nummern.
TEST(Werkzeug, DruckeMitLoesungswegen) {
    QTemporaryDir ordner;
    const std::string pdf = ordner.filePath("wege.pdf").toStdString();
    ASSERT_EQ(Werkzeug("drucke --thema 2 --anzahl 10 --seed 3 --loesungswege --pdf '" + pdf +
                       "' 2>/dev/null")
                  .exitcode,
              0);
    const int seiten = PdfSeiten(pdf);
    ASSERT_GE(seiten, 3); // Fragen, Lösungen, dann die Wege
    std::string wege;
    for (int s = 3; s <= seiten; ++s) wege += PdfText(pdf, s);
    ASSERT_EQ(wege.rfind("Lösungswege:\n", 0), 0u) << wege;
    for (int i = 1; i <= 10; ++i)
        EXPECT_NE(wege.find(std::to_string(i) + ")"), std::string::npos) << i << wege;
    EXPECT_NE(wege.find("Hauptnenner"), std::string::npos) << wege;
}
