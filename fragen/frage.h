// Der Fragedatensatz: eine Frage eines Aufgabenblatts mit Texten, erwarteten
// Antworten, Punkten und dem Platz, den sie im Gitter braucht.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "fragen/antwortfeld.h"
#include "fragen/typliste.h"

// Die 201 Fragetypen in fester Reihenfolge, aus der Typliste (fragen/typliste.h);
// die Nummern stehen im Ergebnisjournal, in den Lehrplantabellen und in der Typwahl
// des Erzeugers.
enum TFrageTyp : std::uint8_t {
#define MORVELLA_TYP_AUFZAEHLUNG(kuerzel, ...) ft_##kuerzel,
    MORVELLA_FRAGETYPEN(MORVELLA_TYP_AUFZAEHLUNG)
#undef MORVELLA_TYP_AUFZAEHLUNG
        ft_keiner
};

constexpr int AnzahlTypen = 201; // ft_add1v .. ft_integr3v
static_assert(ft_integr3v == 200 && ft_keiner == 201);

// Punkte einer Frage, 0..10.
using TFrageWert = std::uint8_t;

// Wie zwei Antworten zugeordnet werden.
enum TFrageWahl : std::uint8_t { fw_keine = 0, fw_egal = 1, fw_nichtegal = 2 };

struct TPlatz {
    std::int32_t cx = 100;
    std::int32_t cy = 1;
};

struct TFrage {
    std::string fragetext1;
    std::string fragetext2;
    std::string fragetext3;
    std::string fragetext4;
    std::string antwtext1;
    std::string antwtext2;
    std::string ausgabetext;
    TFrageTyp fragetyp = ft_keiner;
    TFrageWert punkte = 0;
    TFrageWert punkte2 = 0;
    std::uint8_t einganzahl = 1;
    TFrageWahl loesfolge = fw_keine;
    bool nachlernen = false;
    std::string nachlernpdf;
    bool geschafft = false;
    Antwortfeld* edit1 = nullptr; // gehören dem Hauptfenster, der Erzeuger rührt sie nicht an
    Antwortfeld* edit2 = nullptr;
    std::uint8_t editleer = 8;
    TPlatz platz;
    // Die Zahlen, die die Familie gezogen hat, in ihrer eigenen Reihenfolge. Aus ihnen
    // entsteht der Lösungsweg erst, wenn jemand ihn sehen will (fragen/loesungsweg.h):
    // so kostet er jede Frage nur diese paar Bytes und nie eine zweite Ziehung.
    std::array<std::int32_t, 8> wegzahlen{};
};

// Das Blatt hat Platz für so viele Fragen.
constexpr int MaxFragen = 150;
