// Der Antwortvergleich über den Werkzeugbefehl pruefe (eine Tabelle der Grenzfälle)
// und die Bewertung eines Blatts mit ganzen, halben und keinen Punkten.
#include <gtest/gtest.h>

#include <memory>

#include "fragen/antwort.h"
#include "fragen/katalog.h"
#include "fragen/zahltext.h"
#include "werkzeug_lauf.h"

namespace {

std::string Shell(const std::string& s) {
    std::string z = "'";
    for (char c : s) z += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return z + "'";
}

struct Fall {
    const char* typ;
    std::string gegeben, erwartet;
    bool richtig;
};

} // namespace

TEST(Antwort, GrenzfaelleUeberPruefe) {
    const std::string minus = "\xE2\x88\x92"; // U+2212
    const Fall faelle[] = {
        // Zahlklasse: Abstand echt kleiner als 0,01.
        {"add1v", "0.75", "0,75", true},
        {"add1v", "0,75", "0,75", true},
        {"add1v", "3/4", "0,75", true},
        {"add1v", "0,745", "0,75", true},
        {"add1v", "0,7551", "0,75", true},
        {"add1v", "0,76", "0,75", false},
        {"add1v", "- 2", "-2", true},
        {"add1v", "x = -3", "-3", true},
        {"add1v", "12 cm", "12", true},
        {"add1v", "1.000,5", "1000,5", false}, // zwei Punkte: keine Zahl
        {"add1v", "", "5", false},
        {"add1v", "5", "", false},
        {"add1v", "   ", "0", false},
        {"add1v", "abc", "0", false}, // bleibt leer: keine Zahl
        // Typografische Minuszeichen zählen als "-".
        {"add1v", minus + "2", "-2", true},
        {"add1v",
         "\xE2\x80\x93"
         "2",
         "-2", true},
        {"add1v",
         "\xEF\xBC\x8D"
         "2",
         "-2", true},
        {"add1v", minus + "3/4", "-0,75", true},
        {"ganzzadd1v", minus + "2", "2", false},
        // Brüche: Nenner 0, unlesbare Teile, mehrere Striche.
        {"add1v", "1/0", "0", false},
        {"add1v", "0/0", "0", false},
        {"add1v", "1/0", "1/0", false},
        {"add1v", "3 / 4", "0,75", false}, // Teile werden nicht getrimmt
        {"add1v", "1/2/3", "0,5", false},
        {"bruchadd1v", "5/4", "5/4", true},
        {"bruchadd1v", "10/8", "5/4", true},
        // Genaue Zahlklasse (Vieta, spätere Ableitungen, Integrale).
        {"vieta1", "0,5", "0,5", true},
        {"vieta1", "0.5", "0,5", false},
        {"vieta1", "1/2", "0,5", true},
        {"vieta1", "x", "x", false}, // gleich, aber keine Zahl
        {"integr3v", " 2 ", "2", true},
        // Termklasse.
        {"ableit1v", "6X", "6x", true},
        {"ableit1v", "6 x", "6x", true},
        {"ableit1v", "6*x", "6x", true},
        {"ableit1v", "6\xC2\xB7x", "6x", true},
        {"ableit1v", "3 * X ^ 2", "3x\xC2\xB2", true},
        {"ableit1v", "3x^3", "3x\xC2\xB3", true},
        {"ableit1v", "6y", "6x", false},
        // Unsinn ist einfach falsch.
        {"add1v",
         "1\x01"
         "2",
         "12", false},
        {"add1v", std::string(100000, '1'), "1", false},
        {"add1v", std::string(400, '9'), std::string(400, '9'), false}, // Überlauf: inf - inf
    };
    SetzeDezimaltrenner(',');
    for (const Fall& f : faelle) {
        Lauf lauf = Werkzeug(std::string("pruefe --dezimal , --typ ") + f.typ + " " +
                             Shell(f.gegeben) + " " + Shell(f.erwartet));
        ASSERT_EQ(lauf.exitcode, 0) << f.gegeben.substr(0, 40);
        ASSERT_EQ(lauf.zeilen.size(), 1u);
        EXPECT_EQ(lauf.zeilen[0], f.richtig ? "richtig" : "falsch")
            << f.typ << " «" << f.gegeben.substr(0, 40) << "» gegen «" << f.erwartet.substr(0, 40)
            << "»";
        // Die Bibliothek selbst antwortet genauso.
        EXPECT_EQ(AntwortRichtig(TypAusCode(f.typ), f.gegeben, f.erwartet), f.richtig)
            << f.typ << " «" << f.gegeben.substr(0, 40) << "»";
    }
}

namespace {

struct Zeile {
    TFrageWahl folge;
    int punkte;
    const char *e1, *e2, *a1, *a2;
    bool geschafft;
    int punkte2;
};

} // namespace

TEST(Antwort, BewertungEinesBlatts) {
    const Zeile zeilen[] = {
        {fw_nichtegal, 4, "2", "3", "2", "3", true, 4},
        {fw_nichtegal, 4, "2", "3", "3", "2", false, 0}, // vertauscht: kein Feld trifft
        {fw_nichtegal, 4, "2", "3", "2", "", false, 2},
        {fw_egal, 4, "2", "3", "3", "2", true, 4},
        {fw_egal, 5, "2", "3", "", "2", false, 2},        // 5 div 2
        {fw_keine, 3, "2", "zwei", "zwei", "", false, 0}, // zwei ist keine Zahl
        {fw_keine, 3, "0,5", "1/2", "1/2", "", true, 3},  // A1 trifft E2
        {fw_keine, 3, "", "0,5", "0,5", "9", true, 3},    // leeres E1 trifft nie, E2 schon
        {fw_keine, 3, "7", "", "", "7", false, 0},        // Feld 2 zählt nicht
        {fw_nichtegal, 1, "2", "3", "2", "", false, 0},   // 1 div 2 = 0
    };
    SetzeDezimaltrenner(',');
    auto fragen = std::make_unique<TFragen>();
    std::vector<std::unique_ptr<EinfachesAntwortfeld>> felder;
    const int n = static_cast<int>(std::size(zeilen));
    int erwartet = 0;
    for (int i = 1; i <= n; ++i) {
        const Zeile& z = zeilen[i - 1];
        TFrage& f = (*fragen)[i];
        f.fragetyp = ft_add1v;
        f.loesfolge = z.folge;
        f.punkte = static_cast<TFrageWert>(z.punkte);
        f.antwtext1 = z.e1;
        f.antwtext2 = z.e2;
        felder.push_back(std::make_unique<EinfachesAntwortfeld>());
        felder.back()->text = std::string(" ") + z.a1 + "\t";
        f.edit1 = felder.back().get();
        felder.push_back(std::make_unique<EinfachesAntwortfeld>());
        felder.back()->text = z.a2;
        f.edit2 = felder.back().get();
        erwartet += z.punkte2;
    }
    // Eine Frage ohne Felder zählt wie leere Felder.
    (*fragen)[n + 1].fragetyp = ft_add1v;
    (*fragen)[n + 1].antwtext1 = "1";
    (*fragen)[n + 1].punkte = 2;
    EXPECT_EQ(BewerteBlatt(*fragen, n + 1), erwartet);
    for (int i = 1; i <= n; ++i) {
        EXPECT_EQ((*fragen)[i].geschafft, zeilen[i - 1].geschafft) << "Zeile " << i;
        EXPECT_EQ((*fragen)[i].punkte2, zeilen[i - 1].punkte2) << "Zeile " << i;
    }
    EXPECT_FALSE((*fragen)[n + 1].geschafft);
    EXPECT_EQ((*fragen)[n + 1].punkte2, 0);
}

// Alle Texte werden vor dem ersten Vergleich gelesen: ein Feld, das beim Lesen
// eines anderen seinen Text ändert, zählt mit dem Text, den es beim Lesen hatte.
TEST(Antwort, LiestAlleTexteVorDemVergleich) {
    struct Zaehlfeld : EinfachesAntwortfeld {
        int* gelesen;
        std::string Text() const override {
            ++*gelesen;
            return text;
        }
    };
    int gelesen = 0;
    auto fragen = std::make_unique<TFragen>();
    std::vector<std::unique_ptr<Zaehlfeld>> felder;
    for (int i = 1; i <= 3; ++i) {
        for (int k = 0; k < 2; ++k) {
            felder.push_back(std::make_unique<Zaehlfeld>());
            felder.back()->gelesen = &gelesen;
            felder.back()->text = "1";
        }
        (*fragen)[i].edit1 = felder[2 * (i - 1)].get();
        (*fragen)[i].edit2 = felder[2 * (i - 1) + 1].get();
        (*fragen)[i].fragetyp = ft_add1v;
        (*fragen)[i].antwtext1 = "1";
        (*fragen)[i].punkte = 2;
    }
    EXPECT_EQ(BewerteBlatt(*fragen, 3), 6);
    EXPECT_EQ(gelesen, 6); // jedes Feld genau einmal, auch das zweite bei fw_keine
}
