// Die 201 Fragetypen an einer Stelle: jede Zeile ein Typ, in der festen Reihenfolge
// der Typnummern (die Nummern stehen im Ergebnisjournal, darum nie umsortieren).
// Aus dieser Liste entstehen die Aufzählung TFrageTyp (fragen/frage.h) und die
// Typtabelle (fragen/typtabelle.h); wer etwas über einen Typ wissen will, das für
// jede Frage dieses Typs gleich ist, liest es dort und nicht aus einer eigenen Kopie.
//
// Spalten: Kürzel (der Typ heißt ft_ und das Kürzel), Familie (fa_...), Punkte,
// Höhe in Textzeilen (platz.cy), Zahl der Antwortfelder, Zuordnung zweier Antworten
// (fw_...), Variante innerhalb der Familie (va_...; bei Wurzeln und Potenzen, Erzeuger
// und Zeichnung wählen danach). Die Antwortregel je Typ (fragen/antwortform.cpp) gehört
// später als weitere Spalte hierher.
#pragma once

// clang-format off
#define MORVELLA_FRAGETYPEN(X)                                                         \
    /* Grundrechenarten */                                                             \
    X(add1v,        grundrechnen,       2,   1, 1, keine,     keine)                   \
    X(add2v,        grundrechnen,       3,   1, 1, keine,     keine)                   \
    X(add1r,        grundrechnen,       3,   1, 1, keine,     keine)                   \
    X(add2r,        grundrechnen,       3,   1, 1, keine,     keine)                   \
    X(add1vu,       grundrechnen,       2,   1, 1, keine,     keine)                   \
    X(add2vu,       grundrechnen,       3,   1, 1, keine,     keine)                   \
    X(add1ru,       grundrechnen,       3,   1, 1, keine,     keine)                   \
    X(add2ru,       grundrechnen,       3,   1, 1, keine,     keine)                   \
    X(sub1v,        grundrechnen,       2,   1, 1, keine,     keine)                   \
    X(sub2v,        grundrechnen,       3,   1, 1, keine,     keine)                   \
    X(sub1r,        grundrechnen,       3,   1, 1, keine,     keine)                   \
    X(sub2r,        grundrechnen,       3,   1, 1, keine,     keine)                   \
    X(sub1vu,       grundrechnen,       2,   1, 1, keine,     keine)                   \
    X(sub2vu,       grundrechnen,       3,   1, 1, keine,     keine)                   \
    X(sub1ru,       grundrechnen,       3,   1, 1, keine,     keine)                   \
    X(sub2ru,       grundrechnen,       3,   1, 1, keine,     keine)                   \
    X(mult1v,       grundrechnen,       2,   1, 1, keine,     keine)                   \
    X(mult2v,       grundrechnen,       3,   1, 1, keine,     keine)                   \
    X(mult1r,       grundrechnen,       2,   1, 1, keine,     keine)                   \
    X(mult2r,       grundrechnen,       3,   1, 1, keine,     keine)                   \
    X(mult1vu,      grundrechnen,       2,   1, 1, keine,     keine)                   \
    X(mult2vu,      grundrechnen,       3,   1, 1, keine,     keine)                   \
    X(mult1ru,      grundrechnen,       2,   1, 1, keine,     keine)                   \
    X(mult2ru,      grundrechnen,       3,   1, 1, keine,     keine)                   \
    X(div1v,        grundrechnen,       2,   1, 1, keine,     keine)                   \
    X(div2v,        grundrechnen,       3,   1, 1, keine,     keine)                   \
    X(div1r,        grundrechnen,       3,   1, 1, keine,     keine)                   \
    X(div2r,        grundrechnen,       4,   1, 1, keine,     keine)                   \
    X(div1vu,       grundrechnen,       2,   1, 1, keine,     keine)                   \
    X(div2vu,       grundrechnen,       3,   1, 1, keine,     keine)                   \
    X(div1ru,       grundrechnen,       3,   1, 1, keine,     keine)                   \
    X(div2ru,       grundrechnen,       4,   1, 1, keine,     keine)                   \
    /* Brüche und gemischte Zahlen */                                                  \
    X(bruchadd1v,   bruch,              4,   2, 1, keine,     keine)                   \
    X(bruchadd1r,   bruch,              4,   2, 1, keine,     keine)                   \
    X(bruchsub1v,   bruch,              5,   2, 1, keine,     keine)                   \
    X(bruchsub1r,   bruch,              5,   2, 1, keine,     keine)                   \
    X(bruchmult1v,  bruch,              3,   2, 1, keine,     keine)                   \
    X(bruchmult1r,  bruch,              3,   2, 1, keine,     keine)                   \
    X(bruchdiv1v,   bruch,              3,   2, 1, keine,     keine)                   \
    X(bruchdiv1r,   bruch,              4,   2, 1, keine,     keine)                   \
    X(gembruchv,    bruch,              3,   3, 2, nichtegal, keine)                   \
    X(gembruchr,    bruch,              3,   2, 2, nichtegal, keine)                   \
    /* Ganze Zahlen */                                                                 \
    X(ganzzadd1v,   ganzzahl,           2,   1, 1, keine,     keine)                   \
    X(ganzzadd1vu,  ganzzahl,           2,   1, 1, keine,     keine)                   \
    X(ganzzadd1r,   ganzzahl,           3,   1, 1, keine,     keine)                   \
    X(ganzzadd1ru,  ganzzahl,           3,   1, 1, keine,     keine)                   \
    X(ganzzsub1v,   ganzzahl,           2,   1, 1, keine,     keine)                   \
    X(ganzzsub1vu,  ganzzahl,           2,   1, 1, keine,     keine)                   \
    X(ganzzsub1r,   ganzzahl,           3,   1, 1, keine,     keine)                   \
    X(ganzzsub1ru,  ganzzahl,           3,   1, 1, keine,     keine)                   \
    X(ganzzmult1v,  ganzzahl,           2,   1, 1, keine,     keine)                   \
    X(ganzzmult1vu, ganzzahl,           2,   1, 1, keine,     keine)                   \
    X(ganzzmult1r,  ganzzahl,           3,   1, 1, keine,     keine)                   \
    X(ganzzmult1ru, ganzzahl,           3,   1, 1, keine,     keine)                   \
    X(ganzzdiv1v,   ganzzahl,           2,   1, 1, keine,     keine)                   \
    X(ganzzdiv1vu,  ganzzahl,           2,   1, 1, keine,     keine)                   \
    X(ganzzdiv1r,   ganzzahl,           3,   1, 1, keine,     keine)                   \
    X(ganzzdiv1ru,  ganzzahl,           3,   1, 1, keine,     keine)                   \
    /* Prozente und Dreisatz */                                                        \
    X(proz1v,       prozent,            3,   1, 1, keine,     keine)                   \
    X(proz1r,       prozent,            4,   1, 1, keine,     keine)                   \
    X(proz2,        prozent,            3,   1, 1, keine,     keine)                   \
    X(dreisatz1,    prozent,            4,   1, 1, keine,     keine)                   \
    /* Geraden */                                                                      \
    X(gerade1v,     gerade,             5,   2, 2, nichtegal, keine)                   \
    X(gerade1r,     gerade,             5,   2, 2, nichtegal, keine)                   \
    /* Produkte von Summen, binomische Formeln */                                      \
    X(prodsum1v,    produkt,            4,   1, 2, nichtegal, keine)                   \
    X(prodsum1r,    produkt,            4,   1, 2, egal,      keine)                   \
    X(proddiff1v,   produkt,            4,   1, 2, nichtegal, keine)                   \
    X(proddiff1r,   produkt,            4,   1, 2, egal,      keine)                   \
    X(binform1v,    produkt,            4,   1, 2, nichtegal, keine)                   \
    X(binform1r,    produkt,            4,   1, 1, keine,     keine)                   \
    X(binform2v,    produkt,            4,   1, 2, nichtegal, keine)                   \
    X(binform2r,    produkt,            4,   1, 1, keine,     keine)                   \
    X(binform3v,    produkt,            4,   1, 1, keine,     keine)                   \
    X(binform3r,    produkt,            4,   1, 2, egal,      keine)                   \
    /* Rechtwinklige Dreiecke */                                                       \
    X(pythagor1,    pythagoras,         4,   5, 1, keine,     keine)                   \
    X(pythagor2,    pythagoras,         4,   5, 1, keine,     keine)                   \
    X(pythagor3,    pythagoras,         4,   5, 1, keine,     keine)                   \
    X(pythagor4,    pythagoras,         4,   5, 1, keine,     keine)                   \
    X(pythagor5,    pythagoras,         5,   5, 1, keine,     keine)                   \
    /* Lineare Gleichungssysteme */                                                    \
    X(lingleich1,   gleichungssystem,   4,   1, 2, nichtegal, keine)                   \
    X(lingleich2,   gleichungssystem,   4,   1, 2, nichtegal, keine)                   \
    X(lingleich3,   gleichungssystem,   4,   1, 2, nichtegal, keine)                   \
    X(lingleich4,   gleichungssystem,   4,   1, 2, nichtegal, keine)                   \
    /* Verhältnisgleichungen */                                                        \
    X(verhgleich1,  verhaeltnis,        2,   2, 1, keine,     keine)                   \
    X(verhgleich2,  verhaeltnis,        3,   2, 1, keine,     keine)                   \
    X(verhgleich3,  verhaeltnis,        2,   2, 1, keine,     keine)                   \
    X(verhgleich4,  verhaeltnis,        3,   2, 1, keine,     keine)                   \
    /* Strahlensätze */                                                                \
    X(strahl1,      strahlensatz,       3,   6, 1, keine,     keine)                   \
    X(strahl2,      strahlensatz,       3,   6, 1, keine,     keine)                   \
    X(strahl3,      strahlensatz,       3,   6, 1, keine,     keine)                   \
    X(strahl4,      strahlensatz,       3,   6, 1, keine,     keine)                   \
    X(strahl5,      strahlensatz,       4,   6, 1, keine,     keine)                   \
    X(strahl6,      strahlensatz,       4,   6, 1, keine,     keine)                   \
    X(strahl7,      strahlensatz,       3,   6, 1, keine,     keine)                   \
    X(strahl8,      strahlensatz,       3,   6, 1, keine,     keine)                   \
    X(strahl9,      strahlensatz,       3,   6, 1, keine,     keine)                   \
    X(strahl10,     strahlensatz,       3,   6, 1, keine,     keine)                   \
    /* Wahrscheinlichkeitsbäume */                                                     \
    X(wbaum1,       baum,               4,   6, 2, nichtegal, keine)                   \
    X(wbaum2,       baum,               4,   6, 2, nichtegal, keine)                   \
    X(wbaum3,       baum,               4,   6, 2, nichtegal, keine)                   \
    X(wbaum4,       baum,               4,   6, 2, nichtegal, keine)                   \
    X(wbaum5,       baum,               4,   6, 2, nichtegal, keine)                   \
    /* Vierfeldertafeln */                                                             \
    X(vierfelder1,  vierfelder,         4,   6, 2, nichtegal, keine)                   \
    X(vierfelder2,  vierfelder,         4,   6, 2, nichtegal, keine)                   \
    X(vierfelder3,  vierfelder,         6,  11, 2, nichtegal, keine)                   \
    X(vierfelder4,  vierfelder,         6,  11, 2, nichtegal, keine)                   \
    /* Wurzeln */                                                                      \
    X(wurzel1v,     wurzel,             3,   1, 1, keine,     einfacheWurzel)          \
    X(wurzel1r,     wurzel,             3,   1, 1, keine,     einfacheWurzel)          \
    X(wurzel2v,     wurzel,             3,   1, 1, keine,     einfacheWurzel)          \
    X(wurzel2r,     wurzel,             3,   1, 1, keine,     einfacheWurzel)          \
    X(wurzel3v,     wurzel,             4,   1, 2, nichtegal, teilweiseWurzel)         \
    X(wurzel3r,     wurzel,             4,   1, 1, keine,     teilweiseWurzel)         \
    X(wurzel4v,     wurzel,             4,   1, 1, keine,     dezimalWurzel)           \
    X(wurzel4r,     wurzel,             4,   1, 1, keine,     dezimalWurzel)           \
    X(wurzel5v,     wurzel,             4,   3, 2, nichtegal, bruchWurzel)             \
    X(wurzel5v2,    wurzel,             4,   3, 2, nichtegal, bruchWurzel)             \
    X(wurzel5v3,    wurzel,             4,   3, 2, nichtegal, bruchWurzel)             \
    X(wurzel5r,     wurzel,             4,   3, 2, nichtegal, bruchWurzel)             \
    X(wurzel5r2,    wurzel,             4,   3, 2, nichtegal, bruchWurzel)             \
    X(wurzel5r3,    wurzel,             4,   3, 2, nichtegal, bruchWurzel)             \
    X(wurzel5r4,    wurzel,             4,   3, 2, nichtegal, bruchWurzel)             \
    X(wurzel6v,     wurzel,             4,   1, 1, keine,     rundeWurzel)             \
    X(wurzel6r,     wurzel,             4,   1, 1, keine,     rundeWurzel)             \
    X(wurzel7s,     wurzel,             5,   1, 2, nichtegal, wurzelSumme)             \
    X(wurzel7s2,    wurzel,             5,   1, 2, nichtegal, wurzelSumme)             \
    X(wurzel7d,     wurzel,             5,   1, 2, nichtegal, wurzelSumme)             \
    X(wurzel7d2,    wurzel,             5,   1, 2, nichtegal, wurzelSumme)             \
    /* Potenzen */                                                                     \
    X(potenz1v,     potenz,             3,   2, 1, keine,     gleicheBasis)            \
    X(potenz1r,     potenz,             3,   2, 1, keine,     gleicheBasis)            \
    X(potenz2v,     potenz,             3,   2, 1, keine,     gleicheBasis)            \
    X(potenz2r,     potenz,             3,   2, 1, keine,     gleicheBasis)            \
    X(potenz3v,     potenz,             3,   2, 1, keine,     gleicheBasis)            \
    X(potenz3r,     potenz,             3,   2, 1, keine,     gleicheBasis)            \
    X(potenz4v,     potenz,             3,   2, 1, keine,     gleicheBasis)            \
    X(potenz4r,     potenz,             3,   2, 1, keine,     gleicheBasis)            \
    X(potenz5v,     potenz,             3,   2, 1, keine,     zehnerpotenz)            \
    X(potenz5r,     potenz,             3,   2, 1, keine,     zehnerpotenz)            \
    X(potenz6,      potenz,             3,   2, 1, keine,     zehnerpotenz)            \
    X(potenz7,      potenz,             3,   2, 1, keine,     zehnerpotenz)            \
    X(potenz8a,     potenz,             3,   2, 1, keine,     halberExponent)          \
    X(potenz8b,     potenz,             3,   2, 1, keine,     halberExponent)          \
    X(potenz9,      potenz,             3,   2, 1, keine,     halberExponent)          \
    /* Potenzfunktionen: x^n, (x - s)^n, x^n + s */                                    \
    X(potenzfkt1,   potenzfunktion,     4,  11, 1, keine,     keine)                   \
    X(potenzfkt2,   potenzfunktion,     4,  11, 1, keine,     keine)                   \
    X(potenzfkt3,   potenzfunktion,     4,  11, 1, keine,     keine)                   \
    X(potenzfkt4,   potenzfunktion,     4,  11, 1, keine,     keine)                   \
    X(potenzfkt5,   potenzfunktion,     5,  11, 2, nichtegal, keine)                   \
    X(potenzfkt6,   potenzfunktion,     5,  11, 2, nichtegal, keine)                   \
    X(potenzfkt7,   potenzfunktion,     5,  11, 2, nichtegal, keine)                   \
    X(potenzfkt8,   potenzfunktion,     5,  11, 2, nichtegal, keine)                   \
    X(potenzfkt9,   potenzfunktion,     5,  11, 2, nichtegal, keine)                   \
    X(potenzfkt10,  potenzfunktion,     5,  11, 2, nichtegal, keine)                   \
    X(potenzfkt11,  potenzfunktion,     5,  11, 2, nichtegal, keine)                   \
    X(potenzfkt12,  potenzfunktion,     5,  11, 2, nichtegal, keine)                   \
    /* Trigonometrie im rechtwinkligen Dreieck */                                      \
    X(trigon1,      trigonometrie,      3,   5, 1, keine,     keine)                   \
    X(trigon2,      trigonometrie,      4,   5, 1, keine,     keine)                   \
    X(trigon3,      trigonometrie,      3,   5, 1, keine,     keine)                   \
    X(trigon4,      trigonometrie,      4,   5, 1, keine,     keine)                   \
    X(trigon5,      trigonometrie,      3,   5, 1, keine,     keine)                   \
    X(trigon6,      trigonometrie,      4,   5, 1, keine,     keine)                   \
    X(trigon7,      trigonometrie,      3,   5, 1, keine,     keine)                   \
    X(trigon8,      trigonometrie,      4,   5, 1, keine,     keine)                   \
    X(trigon9,      trigonometrie,      4,   5, 1, keine,     keine)                   \
    X(trigon10,     trigonometrie,      4,   5, 1, keine,     keine)                   \
    X(trigon11,     trigonometrie,      3,   5, 1, keine,     keine)                   \
    X(trigon12,     trigonometrie,      4,   5, 1, keine,     keine)                   \
    /* Sinusfunktionen */                                                              \
    X(sinfkt1,      sinusfunktion,      4,  11, 1, keine,     keine)                   \
    X(sinfkt2,      sinusfunktion,      4,  11, 1, keine,     keine)                   \
    X(sinfkt3,      sinusfunktion,      4,  11, 1, keine,     keine)                   \
    X(sinfkt4,      sinusfunktion,      4,  11, 1, keine,     keine)                   \
    X(sinfkt5,      sinusfunktion,      6,  11, 2, nichtegal, keine)                   \
    X(sinfkt6,      sinusfunktion,      6,  11, 2, nichtegal, keine)                   \
    /* Exponentialfunktionen */                                                        \
    X(expfkt1,      expfunktion,        4,  11, 1, keine,     keine)                   \
    X(expfkt2,      expfunktion,        4,  11, 1, keine,     keine)                   \
    X(expfkt3,      expfunktion,        4,  11, 1, keine,     keine)                   \
    X(expfkt4,      expfunktion,        5,  11, 2, nichtegal, keine)                   \
    /* Äquivalenzumformungen */                                                        \
    X(aequiv1,      aequivalenz,        5,   1, 1, keine,     keine)                   \
    X(aequiv2,      aequivalenz,        6,   1, 1, keine,     keine)                   \
    X(aequiv3,      aequivalenz,        3,   1, 2, egal,      keine)                   \
    X(aequiv4,      aequivalenz,        3,   1, 2, egal,      keine)                   \
    X(aequiv5,      aequivalenz,        3,   1, 2, egal,      keine)                   \
    /* Satz von Vieta */                                                               \
    X(vieta1,       vieta,              3,   1, 2, egal,      keine)                   \
    X(vieta2,       vieta,              3,   1, 2, egal,      keine)                   \
    X(vieta3,       vieta,              4,   1, 2, egal,      keine)                   \
    /* Ableiten und Aufleiten */                                                       \
    X(ableit1v,     ableitung,          3,   1, 1, keine,     keine)                   \
    X(ableit1r,     ableitung,          3,   1, 1, keine,     keine)                   \
    X(ableit2v,     ableitung,          3,   1, 1, keine,     keine)                   \
    X(ableit2r,     ableitung,          3,   1, 1, keine,     keine)                   \
    X(ableit3v,     ableitung,          3,   1, 1, keine,     keine)                   \
    X(ableit3r,     ableitung,          3,   1, 1, keine,     keine)                   \
    X(ableit4v,     ableitung,          4,   2, 2, nichtegal, keine)                   \
    X(ableit4r,     ableitung,          3,   2, 1, keine,     keine)                   \
    X(ableit5v,     ableitung,          5,   2, 2, nichtegal, keine)                   \
    X(ableit5r,     ableitung,          5,   2, 2, nichtegal, keine)                   \
    X(ableit6,      ableitung,          3,   1, 1, keine,     keine)                   \
    X(ableit7,      ableitung,          4,   1, 1, keine,     keine)                   \
    /* Bestimmte Integrale */                                                          \
    X(integr1v,     integral,           3,   2, 1, keine,     keine)                   \
    X(integr1r,     integral,           4,   2, 1, keine,     keine)                   \
    X(integr2v,     integral,           3,   2, 1, keine,     keine)                   \
    X(integr2r,     integral,           4,   2, 1, keine,     keine)                   \
    X(integr3v,     integral,           3,   2, 1, keine,     keine)
// clang-format on
