// Hilfen, die die Testprogramme der Fragetypen gemeinsam brauchen: abgespielte
// Ziehungen, 10.000 Fragen aus dem Werkzeug mit Prüfung der festen Felder und eine
// Spanne gesehener Werte. Früher hatte jede Testdatei ihre eigene Kopie; so prüfen
// alle gleich und eine Änderung gilt überall.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <functional>
#include <optional>
#include <regex>
#include <string>
#include <utility>
#include <vector>

#include "fragen/erzeugen.h"
#include "fragen/katalog.h"
#include "werkzeug_lauf.h"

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

// Felder, die je Typ fest sind. editleer und ein leeres fragetext4 werden nur
// geprüft, wo die Familie sie festlegt.
struct Rahmen {
    int punkte, cy, einganzahl;
    const char* loesfolge;
    std::optional<int> editleer = std::nullopt;
    bool ohneFragetext4 = false;
};

// Prüft eine Frage; leer heißt gut, sonst der Grund.
using Pruefung = std::function<std::string(const Json&)>;

// Holt 10.000 Fragen des Typs (Startwert seed) und prüft je Frage erst den Rahmen,
// dann mit pruefe den Inhalt. Nur die ersten drei Fehler je Typ werden gezeigt,
// sonst geht die Ausgabe in Wiederholungen unter.
inline void PruefeZehntausend(int typ, int seed, const Rahmen& r, const Pruefung& pruefe) {
    SCOPED_TRACE(TypCode(typ));
    auto fragen = ZehntausendFragen(typ, seed);
    ASSERT_EQ(fragen.size(), 10000u);
    int fehler = 0;
    for (const auto& f : fragen) {
        std::string grund;
        if (f["typnummer"].Ganz() != typ || f["punkte"].Ganz() != r.punkte ||
            f["platz"]["cy"].Ganz() != r.cy || f["einganzahl"].Ganz() != r.einganzahl ||
            f["loesfolge"].Text() != r.loesfolge ||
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
