// Der Bau eines Blatts: keine zwei Fragen mit gleichen Texten, 100 Versuche je Platz.
#include <fstream>
#include <gtest/gtest.h>
#include <memory>
#include <set>

#include "fragen/blatt.h"
#include "fragen/katalog.h"
#include "fragen/typtabelle.h"
#include "werkzeug_lauf.h"

// The third argument is the place the new question would take: only places before it are compared,
// and a question counts as a repeat when fragetext1 and fragetext2 both match.
TEST(Blatt, FrageIstNeuVergleichtNurDieErstenBeidenTexte) {
    auto fragen = std::make_unique<TFragen>();
    (*fragen)[1].fragetext1 = "3 + 4 = ";
    (*fragen)[2].fragetext1 = "5 - ";
    (*fragen)[2].fragetext2 = " = 1";
    TFrage q;
    q.fragetext1 = "3 + 4 = ";
    // No place comes before 1, so the text is new there although place 1 already holds it.
    EXPECT_TRUE(FrageIstNeu(*fragen, q, 1));
    EXPECT_FALSE(FrageIstNeu(*fragen, q, 2));
    q.fragetext3 = "anders";
    q.antwtext1 = "8";
    // A different fragetext3 and antwtext1 do not make the question new.
    EXPECT_FALSE(FrageIstNeu(*fragen, q, 3));
    // One blank is enough: place 1 has an empty fragetext2, so the pair of texts now differs.
    q.fragetext2 = " ";
    EXPECT_TRUE(FrageIstNeu(*fragen, q, 3));
    q.fragetext1 = "5 - ";
    q.fragetext2 = " = 1";
    EXPECT_TRUE(FrageIstNeu(*fragen, q, 2)); // Platz 2 selbst zählt nicht
    EXPECT_FALSE(FrageIstNeu(*fragen, q, 3));
}

TEST(Blatt, GibtNachHundertVersuchenAuf) {
    // Immer 2 + 2: Platz 1 gelingt, Platz 2 scheitert nach genau 100 Versuchen.
    std::vector<SkriptZufall::Ziehung> ziehungen(2 * 101, {18, 0});
    // Each attempt uses two draws: one attempt for place 1 and 100 for place 2 make 101 attempts,
    // or 202 draws.
    SkriptZufall z(ziehungen);
    TKontext k;
    k.zufall = &z;
    k.festerTyp = ft_add1v;
    auto fragen = std::make_unique<TFragen>();
    // The result is the place that could not be filled, here 2 of 3; 0 would mean a full sheet.
    EXPECT_EQ(BaueBlatt(*fragen, 3, k), 2);
    // Draws left over would show that fewer than 100 attempts were made for place 2.
    EXPECT_TRUE(z.Verbraucht());
}

TEST(Blatt, EinzelneFrageUndVolleBlaetter) {
    UhrZufall z(11);
    TKontext k;
    k.zufall = &z;
    k.betrieb.art = tm_basis;
    k.betrieb.thema = 1;
    auto fragen = std::make_unique<TFragen>();
    ASSERT_EQ(BaueBlatt(*fragen, 1, k), 0);
    // The same TFragen is filled again, so the second build has to overwrite the question left by
    // the first.
    ASSERT_EQ(BaueBlatt(*fragen, 150, k), 0);
    std::set<std::pair<std::string, std::string>> paare;
    for (int i = 1; i <= 150; ++i) paare.insert({(*fragen)[i].fragetext1, (*fragen)[i].fragetext2});
    // The set merges equal pairs, so it reaches 150 only if no two questions share both texts.
    EXPECT_EQ(paare.size(), 150u);
}

TEST(Blatt, AuswahlKommtAlsKuerzelImKontext) {
    // Das Blatt liest die Auswahldatei nicht selbst: der Kontext bringt die Kürzel mit.
    UhrZufall z(5);
    TKontext k;
    k.zufall = &z;
    k.betrieb.art = tm_spezial;
    k.betrieb.spezname = "gibt es nicht.auswahl";
    k.auswahl = std::vector<std::string>{"vieta1", "xyz", "vieta3"};
    auto fragen = std::make_unique<TFragen>();
    ASSERT_EQ(BaueBlatt(*fragen, 30, k), 0);
    std::set<int> typen;
    for (int i = 1; i <= 30; ++i) typen.insert((*fragen)[i].fragetyp);
    // The unknown code xyz adds no type, and both valid codes must turn up among the 30 questions.
    EXPECT_EQ(typen, (std::set<int>{ft_vieta1, ft_vieta3}));
}

TEST(Blatt, WerkzeugMeldetZuWenigeFragenMitExitcode9) {
    // mult1v kennt nur 81 verschiedene Fragen.
    std::string fehlerdatei = ::testing::TempDir() + "blatt-stderr.txt";
    // With 150 wanted and 81 possible, this fails whatever the seed; the second argument names the
    // file that receives the error output.
    Lauf lauf = Werkzeug("fragen --typ mult1v --anzahl 150 --seed 1", fehlerdatei);
    EXPECT_EQ(lauf.exitcode, 9);
    EXPECT_TRUE(lauf.ausgabe.empty());
    std::ifstream ein(fehlerdatei);
    std::string zeile;
    std::getline(ein, zeile);
    EXPECT_EQ(zeile, "+++ Es sind nicht genügend Fragen erzeugbar.");

    // 60 questions fit into the 81 possible ones, so the same type now gives a full sheet.
    auto blatt = WerkzeugFragen("--typ mult1v --anzahl 60 --seed 1");
    std::set<std::string> texte;
    for (const auto& f : blatt) texte.insert(f["fragetext1"].Text());
    EXPECT_EQ(texte.size(), 60u);
}

TEST(Blatt, JedesThemaUndJederJahrgangGibtEinVollesBlatt) {
    UhrZufall z(17);
    TKontext k;
    k.zufall = &z;
    auto fragen = std::make_unique<TFragen>();
    for (int thema = 1; thema <= AnzahlThemen; ++thema) {
        k.betrieb.art = tm_basis;
        k.betrieb.thema = thema;
        EXPECT_EQ(BaueBlatt(*fragen, 20, k), 0) << "Thema " << thema;
        for (int i = 1; i <= 20; ++i) EXPECT_TRUE(FrageImThema((*fragen)[i].fragetyp, thema));
    }
    for (int jahrgang = 2; jahrgang <= 13; ++jahrgang) {
        // The context is reused and thema keeps its last value from the loop above; art decides
        // that jahrgang applies.
        k.betrieb.art = tm_jahrgang;
        k.betrieb.jahrgang = jahrgang;
        EXPECT_EQ(BaueBlatt(*fragen, 150, k), 0) << "Jahrgang " << jahrgang;
        for (int i = 1; i <= 150; ++i)
            EXPECT_TRUE(FrageImJahrgang((*fragen)[i].fragetyp, jahrgang, nullptr));
    }
}

TEST(Blatt, JederTypErzeugtEineEchteFrage) {
    UhrZufall z(23);
    // One f serves all types, so each call must replace the fixed fields left by the type before.
    TFrage f;
    for (int t = 0; t < AnzahlTypen; ++t) {
        SCOPED_TRACE(TypCode(t));
        ErzeugeFrageVomTyp(f, t, z);
        EXPECT_EQ(f.fragetyp, t);
        // Die festen Felder kommen aus der Zeile des Typs in der Typtabelle.
        EXPECT_EQ(f.punkte, TypDaten(t).punkte);
        EXPECT_EQ(f.platz.cy, TypDaten(t).cy);
        EXPECT_EQ(f.einganzahl, TypDaten(t).einganzahl);
        EXPECT_EQ(f.loesfolge, TypDaten(t).loesfolge);
        EXPECT_TRUE(f.punkte >= 1 && f.punkte <= 10) << t;
        EXPECT_TRUE(f.platz.cy == 1 || f.platz.cy == 2 || f.platz.cy == 3 || f.platz.cy == 5 ||
                    f.platz.cy == 6 || f.platz.cy == 11)
            << t << ": " << f.platz.cy;
        EXPECT_FALSE(f.antwtext1.empty()) << t;
        EXPECT_FALSE(f.ausgabetext.empty()) << t;
        // Two answer fields always come with an order rule, and a single field always has
        // fw_keine.
        EXPECT_EQ(f.einganzahl == 2, f.loesfolge != fw_keine) << t;
    }
}
