// Der Füller der Fragetexte: Namen aus der Liste, ein unbekannter Name bricht ab.
#include <gtest/gtest.h>

#include <string>

#include "fragen/erzeugen.h"
#include "fragen/katalog.h"
#include "fragen/text.h"

TEST(Fuelle, ErsetztJedenNamenDurchSeinenText) {
    const Platzhalter werte[] = {{"a", 3}, {"ab", -12}, {"2b", 8LL}, {"u", "kg"}, {"leer", ""}};
    struct Fall {
        const char* muster;
        const char* erwartet;
    } faelle[] = {
        {"{a} + {2b} = ", "3 + 8 = "},
        // Der ganze Name zählt, nicht sein erster Buchstabe.
        {"{ab} und {a}", "-12 und 3"},
        {"{a}{a}", "33"},
        {"{a} {u} von {a} {u}", "3 kg von 3 kg"},
        {"x{leer}y", "xy"},
        {"ohne", "ohne"},
        {"", ""},
        {"offen {a", "offen {a"}, // ohne "}" bleibt der Text
    };
    for (const Fall& f : faelle) EXPECT_EQ(Fuelle(f.muster, werte), f.erwartet) << f.muster;
    EXPECT_EQ(Fuelle("({a})", {{"a", "+7"}}), "(+7)");
}

TEST(FuelleDeathTest, UnbekannterNameBrichtMitMusterUndNamenAb) {
    EXPECT_DEATH(Fuelle("x = {y}", {{"x", 1}}),
                 "unbekannter Platzhalter \\{y\\} im Muster \"x = \\{y\\}\"");
    // Auch ein Name, der nur mit einem bekannten anfängt, ist unbekannt.
    EXPECT_DEATH(Fuelle("{ab}", {{"a", 1}}), "\\{ab\\}");
    EXPECT_DEATH(Fuelle("{}", {{"a", 1}}), "\\{\\}");
}

// Jeder Typ einmal je Startwert: kein Text behält eine Klammer seines Musters. Die
// Familien wählen ihre Muster nach dem Typ, so kommt jede Tabellenzeile an die Reihe.
TEST(Fuelle, KeinFragetextBehaeltEinenPlatzhalter) {
    for (int typ = 0; typ < AnzahlTypen; ++typ) {
        for (unsigned saat : {1u, 2u, 3u}) {
            UhrZufall zufall(saat);
            TFrage f;
            ErzeugeFrageVomTyp(f, typ, zufall);
            for (const std::string* t : {&f.fragetext1, &f.fragetext2, &f.fragetext3, &f.fragetext4,
                                         &f.antwtext1, &f.antwtext2, &f.ausgabetext})
                EXPECT_EQ(t->find_first_of("{}"), std::string::npos) << TypCode(typ) << ": " << *t;
        }
    }
}
