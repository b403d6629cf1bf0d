// Hilfen, die die Testprogramme der Fragetypen gemeinsam brauchen: abgespielte
// Ziehungen als Tabelle benannter Fälle, 10.000 Fragen aus dem Werkzeug mit Prüfung der
// festen Felder gegen die Typtabelle und eine Spanne gesehener Werte. So prüfen alle
// gleich, und eine Änderung gilt überall.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <optional>
#include <regex>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "fragen/erzeugen.h"
#include "fragen/katalog.h"
#include "fragen/typtabelle.h"
#include "fragen/zahltext.h"
#include "tabellen_testhilfe.h"
#include "werkzeug_lauf.h"

// Setzt beim Verlassen des Tests den Dezimaltrenner zurück, den er vorfand, damit ein
// Test mit Punkt die folgenden nicht mit Punkt laufen lässt.
struct TrennerWiederherstellen {
    char alt = Dezimaltrenner();
    ~TrennerWiederherstellen() { SetzeDezimaltrenner(alt); }
};

// Erzeugt eine Frage des Typs aus genau diesen Ziehungen. Wirft der Erzeuger, weil er
// einen anderen Bereich zieht als das Skript, wird das als Fehler gemeldet statt den
// Test abzubrechen; übrig gebliebene Ziehungen zählen auch als Fehler, denn dann hat
// der Erzeuger einen Schritt ausgelassen.
inline TFrage Erzeuge(int typ, std::vector<SkriptZufall::Ziehung> ziehungen) {
    SkriptZufall z(std::move(ziehungen));
    TFrage f;
    try {
        ErzeugeFrageVomTyp(f, typ, z);
    } catch (const SkriptZufall::SkriptFehler& e) {
        ADD_FAILURE() << TypCode(typ) << ": " << e.what();
    }
    EXPECT_TRUE(z.Verbraucht()) << TypCode(typ) << ": nur " << z.Position()
                                << " Ziehungen verbraucht";
    return f;
}

// 10.000 einzelne Fragen des Typs aus dem Werkzeug. Der Startwert kommt vom Aufrufer,
// damit jede Familie ihre festen Folgen behält. Mit Komma als Dezimaltrenner, wie
// auf dem Blatt; die Kopfrechentypen kennen kein Komma und lassen es weg.
inline std::vector<Json> ZehntausendFragen(int typ, int seed, bool komma = true) {
    return WerkzeugFragen("--typ " + TypCode(typ) + " --einzeln --anzahl 10000" +
                          (komma ? " --dezimal ," : "") + " --seed " + std::to_string(seed));
}

// Die festen Felder einer Frage gegen ihre Zeile der Typtabelle; leer heißt gut.
inline std::string Typzeilenfehler(const TFrage& f) {
    if (f.fragetyp >= AnzahlTypen) return "kein Typ";
    const TTypDaten& d = TypDaten(f.fragetyp);
    if (f.punkte != d.punkte || f.platz.cy != d.cy || f.einganzahl != d.einganzahl ||
        f.loesfolge != d.loesfolge)
        return "Rahmenfelder weichen von der Typtabelle ab";
    return {};
}
inline std::string Typzeilenfehler(const Json& f) {
    static const char* const folgen[] = {"fw_keine", "fw_egal", "fw_nichtegal"};
    const long long typ = f["typnummer"].Ganz();
    if (typ < 0 || typ >= AnzahlTypen) return "kein Typ";
    const TTypDaten& d = TypDaten(static_cast<int>(typ));
    if (f["punkte"].Ganz() != d.punkte || f["platz"]["cy"].Ganz() != d.cy ||
        f["einganzahl"].Ganz() != d.einganzahl || f["loesfolge"].Text() != folgen[d.loesfolge])
        return "Rahmenfelder weichen von der Typtabelle ab";
    return {};
}

// Ein abgespielter Fall einer Beispieltabelle: sein Name (er steht in jeder Fehlermeldung
// der Zeile), der Typ, die Ziehungen in ihrer Reihenfolge und, was herauskommen muss.
// Ein Feld, das der Fall nicht nennt, prüft er nicht. punkte, cy, einganzahl und
// loesfolge nennt ein Fall nur, wo das Beispiel sie angibt: so wird die Typtabelle an
// den Beispielen geprüft; die übrigen Fälle vergleichen sie mit der Tabelle selbst.
struct Fall {
    using Text = std::optional<std::string>;
    using Zahl = std::optional<int>;
    std::string name;
    int typ = ft_keiner;
    std::vector<SkriptZufall::Ziehung> ziehungen = {};
    // Mit ausdrücklichem Anfangswert, damit ausgelassene Felder in den Tabellen nicht warnen.
    Text text1 = std::nullopt, text2 = std::nullopt, text3 = std::nullopt, text4 = std::nullopt;
    Text antwort1 = std::nullopt, antwort2 = std::nullopt, ausgabe = std::nullopt;
    Zahl punkte = std::nullopt, cy = std::nullopt, einganzahl = std::nullopt;
    std::optional<TFrageWahl> loesfolge = std::nullopt;
    Zahl editleer = std::nullopt;
};

// Ein Fall mit einem einzigen Fragetext und einer Antwort, die zugleich die Lösung ist;
// die übrigen Texte und die zweite Antwort müssen leer sein.
inline Fall Einfach(std::string name, int typ, std::vector<SkriptZufall::Ziehung> ziehungen,
                    std::string text, const std::string& antwort) {
    return {.name = std::move(name),
            .typ = typ,
            .ziehungen = std::move(ziehungen),
            .text1 = std::move(text),
            .text2 = "",
            .text3 = "",
            .text4 = "",
            .antwort1 = antwort,
            .antwort2 = "",
            .ausgabe = antwort};
}

// Prüfungen, die eine Tabelle über die genannten Felder hinaus für jede Zeile braucht.
using Fallpruefung = std::function<void(const Fall&, const TFrage&)>;

// Ob es zur Frage Nachlernmaterial gibt und, wo genannt, in welcher Datei.
inline Fallpruefung Nachlernen(bool ja, std::optional<std::string> pdf = std::nullopt) {
    return [ja, pdf](const Fall&, const TFrage& f) {
        EXPECT_EQ(f.nachlernen, ja);
        if (pdf) {
            EXPECT_EQ(f.nachlernpdf, *pdf);
        }
    };
}

// Spielt jede Zeile ab. Jede Zeile steht für sich: ihre Fehler tragen ihren Namen, und
// ein Fehler (auch eine falsche Ziehung) hält die übrigen Zeilen nicht auf.
inline void SpieleAb(const std::vector<Fall>& faelle, const Fallpruefung& weiter = {}) {
    FuerJedeZeile(faelle, [&](const Fall& fall) {
        const TFrage f = Erzeuge(fall.typ, fall.ziehungen);
        EXPECT_EQ(f.fragetyp, fall.typ);
        EXPECT_EQ(Typzeilenfehler(f), "");
        auto pruefe = [](const char* feld, const std::string& ist,
                         const std::optional<std::string>& soll) {
            if (soll) {
                EXPECT_EQ(ist, *soll) << feld;
            }
        };
        pruefe("fragetext1", f.fragetext1, fall.text1);
        pruefe("fragetext2", f.fragetext2, fall.text2);
        pruefe("fragetext3", f.fragetext3, fall.text3);
        pruefe("fragetext4", f.fragetext4, fall.text4);
        pruefe("antwtext1", f.antwtext1, fall.antwort1);
        pruefe("antwtext2", f.antwtext2, fall.antwort2);
        pruefe("ausgabetext", f.ausgabetext, fall.ausgabe);
        if (fall.punkte) {
            EXPECT_EQ(f.punkte, *fall.punkte);
        }
        if (fall.cy) {
            EXPECT_EQ(f.platz.cy, *fall.cy);
        }
        if (fall.einganzahl) {
            EXPECT_EQ(f.einganzahl, *fall.einganzahl);
        }
        if (fall.loesfolge) {
            EXPECT_EQ(f.loesfolge, *fall.loesfolge);
        }
        if (fall.editleer) {
            EXPECT_EQ(f.editleer, *fall.editleer);
        }
        if (weiter) weiter(fall, f);
    });
}

// Führt die Prüfung für jeden Typ aus, jeden unter seinem Kürzel. Ein ASSERT in der
// Prüfung beendet nur den Typ, an dem er scheitert, nicht die übrigen.
inline void FuerJedenTyp(const std::vector<int>& typen, const std::function<void(int)>& pruefe) {
    FuerJedeZeile(
        typen, [](int t) { return TypCode(t); }, pruefe);
}
inline std::vector<int> Typen(int von, int bis) {
    std::vector<int> t;
    for (int i = von; i <= bis; ++i) t.push_back(i);
    return t;
}

// Was außer den Feldern der Typtabelle je Typ fest ist: editleer und ein leeres
// fragetext4 werden nur geprüft, wo die Familie sie festlegt.
struct Rahmen {
    std::optional<int> editleer = std::nullopt;
    bool ohneFragetext4 = false;
};

// Prüft eine Frage; leer heißt gut, sonst der Grund.
using Pruefung = std::function<std::string(const Json&)>;

// Holt 10.000 Fragen des Typs (Startwert seed) und prüft je Frage erst die festen Felder
// gegen die Typtabelle und den Rahmen, dann mit pruefe den Inhalt. Nur die ersten drei
// Fehler je Typ werden gezeigt, sonst geht die Ausgabe in Wiederholungen unter.
inline void PruefeZehntausend(int typ, int seed, const Rahmen& r, const Pruefung& pruefe) {
    SCOPED_TRACE(TypCode(typ));
    auto fragen = ZehntausendFragen(typ, seed);
    ASSERT_EQ(fragen.size(), 10000u);
    int fehler = 0;
    for (const auto& f : fragen) {
        std::string grund;
        if (f["typnummer"].Ganz() != typ || !Typzeilenfehler(f).empty() ||
            (r.editleer && f["editleer"].Ganz() != *r.editleer) ||
            (r.ohneFragetext4 && !f["fragetext4"].Text().empty()))
            grund = "Rahmenfelder";
        else
            grund = pruefe(f);
        if (!grund.empty() && ++fehler <= 3)
            ADD_FAILURE() << grund << ": «" << f["fragetext1"].Text() << "|"
                          << f["fragetext2"].Text() << "|" << f["fragetext3"].Text() << "» -> «"
                          << f["antwtext1"].Text() << "» «" << f["antwtext2"].Text() << "» «"
                          << f["ausgabetext"].Text() << "»";
    }
    EXPECT_EQ(fehler, 0);
}

// Kleinster und größter gesehener Wert, damit ein verrutschter Bereich auffällt.
struct Spanne {
    long long min = LLONG_MAX, max = LLONG_MIN;
    void Sieh(long long x) {
        min = std::min(min, x);
        max = std::max(max, x);
    }
};

// Ein Text, der ganz aus einer ganzen Zahl besteht.
inline bool Ganz(const std::string& s, long long& wert) {
    try {
        std::size_t n = 0;
        wert = std::stoll(s, &n);
        return n == s.size() && !s.empty();
    } catch (...) {
        return false;
    }
}

// Die Hälfte einer ganzen Zahl, wie sie mit Komma dasteht: 3, -0,5, 2,5.
inline std::string HalbText(long long doppelt) {
    if (doppelt % 2 == 0) return std::to_string(doppelt / 2);
    return (doppelt < 0 ? "-" : "") + std::to_string(std::llabs(doppelt) / 2) + ",5";
}

// "p/q" mit ganzen p, q (Vorzeichen dürfen vorn oder im Nenner stehen).
inline bool LiesBruch(const std::string& s, long long& p, long long& q) {
    static const std::regex muster(R"(^(-?\d+)/(-?\d+)$)");
    std::smatch m;
    if (!std::regex_match(s, m, muster)) return false;
    p = std::stoll(m[1].str());
    q = std::stoll(m[2].str());
    return q != 0;
}

// Fragen zu einem gezeichneten Graphen (Potenz-, Sinus- und Exponentialfunktionen): der
// Graph kommt aus den ganzen Zahlen in fragetext1 und fragetext2, die Antworten sind die
// Parameter der Formel. Gemeinsam ist die Prüfung, dass Graph und Formel an einigen
// Stellen denselben Wert haben; was die Texte sein müssen, sagt jede Familie selbst.
struct Graphzahlen {
    long long v1 = 0, v2 = 0;
};
// Prüft die Texte einer Frage und liest ihre Zahlen; false heißt falsch.
using Graphtexte = std::function<bool(const Json&, Graphzahlen&)>;
// Der Wert des gezeichneten Graphen und der Formel mit den Antworten an der Stelle x.
using Graphwerte =
    std::function<std::pair<double, double>(const Json&, const Graphzahlen&, double)>;
struct Graphpruefung {
    std::vector<double> stellen;
    // Abweichung relativ zum Wert (Potenzen und Exponentialfunktionen wachsen) oder
    // absolut (der Sinus bleibt zwischen -1 und 1).
    bool relativ = true;
    std::size_t verschiedene = 0; // so viele Paare (v1, v2) kommen in 10.000 Fragen vor
};

// Die Antwort als Zahl, mit Komma oder Punkt.
inline double AntwortZahl(std::string s) {
    for (char& c : s)
        if (c == ',') c = '.';
    return std::stod(s);
}

inline void PruefeGraphfragen(int typ, int seed, const Graphpruefung& p, const Graphtexte& texte,
                              const Graphwerte& werte) {
    auto fragen = ZehntausendFragen(typ, seed);
    ASSERT_EQ(fragen.size(), 10000u);
    int fehler = 0;
    std::set<std::pair<long long, long long>> gesehen;
    for (const auto& f : fragen) {
        Graphzahlen z;
        bool gut = f["typnummer"].Ganz() == typ && Typzeilenfehler(f).empty() &&
                   f["fragetext3"].Text().empty() && texte(f, z);
        for (double x : p.stellen) {
            if (!gut) break;
            const auto [graph, formel] = werte(f, z, x);
            gut = p.relativ ? std::fabs(graph - formel) <= 1e-9 * (1 + std::fabs(graph))
                            : std::fabs(graph - formel) < 1e-9;
        }
        gesehen.insert({z.v1, z.v2});
        if (!gut && ++fehler <= 3)
            ADD_FAILURE() << "falsch: " << f["fragetext1"].Text() << " | " << f["fragetext2"].Text()
                          << " -> " << f["antwtext1"].Text() << " ; " << f["antwtext2"].Text()
                          << " ; " << f["ausgabetext"].Text();
    }
    EXPECT_EQ(fehler, 0);
    EXPECT_EQ(gesehen.size(), p.verschiedene);
}
