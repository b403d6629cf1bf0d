// Der Fragedatensatz: eine Frage eines Aufgabenblatts mit Texten, erwarteten
// Antworten, Punkten und dem Platz, den sie im Gitter braucht.
#pragma once

#include <cstdint>
#include <string>

#include "fragen/antwortfeld.h"

// Die 201 Fragetypen in fester Reihenfolge; die Nummern stehen im Ergebnisjournal,
// in den Lehrplantabellen und in der Typwahl des Erzeugers.
enum TFrageTyp : std::uint8_t {
    ft_add1v, ft_add2v, ft_add1r, ft_add2r, ft_add1vu, ft_add2vu, ft_add1ru, ft_add2ru,
    ft_sub1v, ft_sub2v, ft_sub1r, ft_sub2r, ft_sub1vu, ft_sub2vu, ft_sub1ru, ft_sub2ru,
    ft_mult1v, ft_mult2v, ft_mult1r, ft_mult2r, ft_mult1vu, ft_mult2vu, ft_mult1ru, ft_mult2ru,
    ft_div1v, ft_div2v, ft_div1r, ft_div2r, ft_div1vu, ft_div2vu, ft_div1ru, ft_div2ru,
    ft_bruchadd1v, ft_bruchadd1r, ft_bruchsub1v, ft_bruchsub1r,
    ft_bruchmult1v, ft_bruchmult1r, ft_bruchdiv1v, ft_bruchdiv1r,
    ft_gembruchv, ft_gembruchr,
    ft_ganzzadd1v, ft_ganzzadd1vu, ft_ganzzadd1r, ft_ganzzadd1ru,
    ft_ganzzsub1v, ft_ganzzsub1vu, ft_ganzzsub1r, ft_ganzzsub1ru,
    ft_ganzzmult1v, ft_ganzzmult1vu, ft_ganzzmult1r, ft_ganzzmult1ru,
    ft_ganzzdiv1v, ft_ganzzdiv1vu, ft_ganzzdiv1r, ft_ganzzdiv1ru,
    ft_proz1v, ft_proz1r, ft_proz2, ft_dreisatz1,
    ft_gerade1v, ft_gerade1r,
    ft_prodsum1v, ft_prodsum1r, ft_proddiff1v, ft_proddiff1r,
    ft_binform1v, ft_binform1r, ft_binform2v, ft_binform2r, ft_binform3v, ft_binform3r,
    ft_pythagor1, ft_pythagor2, ft_pythagor3, ft_pythagor4, ft_pythagor5,
    ft_lingleich1, ft_lingleich2, ft_lingleich3, ft_lingleich4,
    ft_verhgleich1, ft_verhgleich2, ft_verhgleich3, ft_verhgleich4,
    ft_strahl1, ft_strahl2, ft_strahl3, ft_strahl4, ft_strahl5,
    ft_strahl6, ft_strahl7, ft_strahl8, ft_strahl9, ft_strahl10,
    ft_wbaum1, ft_wbaum2, ft_wbaum3, ft_wbaum4, ft_wbaum5,
    ft_vierfelder1, ft_vierfelder2, ft_vierfelder3, ft_vierfelder4,
    ft_wurzel1v, ft_wurzel1r, ft_wurzel2v, ft_wurzel2r, ft_wurzel3v, ft_wurzel3r,
    ft_wurzel4v, ft_wurzel4r, ft_wurzel5v, ft_wurzel5v2, ft_wurzel5v3, ft_wurzel5r,
    ft_wurzel5r2, ft_wurzel5r3, ft_wurzel5r4, ft_wurzel6v, ft_wurzel6r, ft_wurzel7s,
    ft_wurzel7s2, ft_wurzel7d, ft_wurzel7d2,
    ft_potenz1v, ft_potenz1r, ft_potenz2v, ft_potenz2r, ft_potenz3v, ft_potenz3r,
    ft_potenz4v, ft_potenz4r, ft_potenz5v, ft_potenz5r, ft_potenz6, ft_potenz7,
    ft_potenz8a, ft_potenz8b, ft_potenz9,
    ft_potenzfkt1, ft_potenzfkt2, ft_potenzfkt3, ft_potenzfkt4, ft_potenzfkt5, ft_potenzfkt6,
    ft_potenzfkt7, ft_potenzfkt8, ft_potenzfkt9, ft_potenzfkt10, ft_potenzfkt11, ft_potenzfkt12,
    ft_trigon1, ft_trigon2, ft_trigon3, ft_trigon4, ft_trigon5, ft_trigon6,
    ft_trigon7, ft_trigon8, ft_trigon9, ft_trigon10, ft_trigon11, ft_trigon12,
    ft_sinfkt1, ft_sinfkt2, ft_sinfkt3, ft_sinfkt4, ft_sinfkt5, ft_sinfkt6,
    ft_expfkt1, ft_expfkt2, ft_expfkt3, ft_expfkt4,
    ft_aequiv1, ft_aequiv2, ft_aequiv3, ft_aequiv4, ft_aequiv5,
    ft_vieta1, ft_vieta2, ft_vieta3,
    ft_ableit1v, ft_ableit1r, ft_ableit2v, ft_ableit2r, ft_ableit3v, ft_ableit3r,
    ft_ableit4v, ft_ableit4r, ft_ableit5v, ft_ableit5r, ft_ableit6, ft_ableit7,
    ft_integr1v, ft_integr1r, ft_integr2v, ft_integr2r, ft_integr3v,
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
};

// Das Blatt hat Platz für so viele Fragen.
constexpr int MaxFragen = 150;
