// Kleine Texthelfer, die überall gebraucht werden.
#pragma once

#include <concepts>
#include <functional>
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>
#include <utility>

// Entfernt vorne und hinten alle Zeichen mit Code 32 oder kleiner.
std::string Trimme(const std::string& s);

// Ein Dateiname von außen (Benutzer, Auswahl), der in seinem Ordner bleibt: nicht
// leer, kein "/", "\\" oder NUL, nicht "." oder "..".
bool NameBleibtImOrdner(const std::string& name);

// Füllt ein Muster wie "{a} + {b} = ": jedes "{name}" wird durch wert(name) ersetzt.
// Die Tabellen der Familien schreiben ihre Texte so, statt sie Stück für Stück zu bauen.
std::string FuelleMuster(std::string_view muster,
                         const std::function<std::string(std::string_view name)>& wert);

// Ein Name im Muster und der Text, der an seine Stelle tritt; eine Zahl steht als
// Dezimalzahl ohne Tausenderpunkte da ("-12").
struct Platzhalter {
    std::string_view name;
    std::string text;
    Platzhalter(std::string_view n, std::string t) : name(n), text(std::move(t)) {}
    Platzhalter(std::string_view n, const char* t) : name(n), text(t) {}
    template <std::integral Zahl>
    Platzhalter(std::string_view n, Zahl zahl) : name(n), text(std::to_string(zahl)) {}
};

// Der Füller der Familien: jedes "{name}" im Muster wird durch den Text des
// gleichnamigen Platzhalters ersetzt. Ein Name, den die Liste nicht kennt, ist ein
// Schreibfehler in einer Tabelle: das Programm bricht mit einer Meldung ab, die Muster
// und Namen nennt, statt eine falsche Frage zu stellen (der erste Testlauf zeigt es).
std::string Fuelle(std::string_view muster, std::span<const Platzhalter> werte);
inline std::string Fuelle(std::string_view muster, std::initializer_list<Platzhalter> werte) {
    return Fuelle(muster, std::span<const Platzhalter>(werte.begin(), werte.size()));
}
