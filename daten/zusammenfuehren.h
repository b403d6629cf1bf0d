// Ergebnisse zwischen Rechnern: die Datei zum Mitnehmen (die Sätze eines Schülers mit
// seinem Namen) und das Zusammenführen einer solchen Datei oder eines Journals von einem
// anderen Rechner mit dem Journal hier. Zusammengeführt wird als Vereinigung: ein Satz,
// der schon dasteht, kommt nicht noch einmal dazu, also geben beide Richtungen und jede
// Wiederholung dasselbe Journal. Die Sätze stehen danach nach Tag und Uhrzeit; Sätze ohne
// Tag (aus älteren Versionen) bleiben in ihrer Reihenfolge vorn.
//
// Das Journal wird nur ersetzt, wenn das neue ganz geschrieben und synchronisiert ist; bis
// dahin bleibt das alte auch als Sicherung stehen. Ein Abbruch an jeder Stelle lässt das
// alte oder das neue Journal, ganz.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "daten/journaldatei.h"

// Die Endung der Datei zum Mitnehmen.
inline constexpr const char* MitnahmeEndung = ".mvergebnisse";
// Die erste Zeile der Datei; dann der Name in UTF-8 und LF, dann die Sätze.
inline constexpr std::string_view MitnahmeKennung = "Morvella-Ergebnisse 1\n";

// Die Bytes einer Datei zum Mitnehmen.
std::string MitnahmeBytes(const std::string& name, const std::vector<std::string>& saetze);

// Schreibt die Sätze des Journals (samt offenen), die die Prüfung bestehen, mit dem Namen
// atomar in die Datei. 0 oder der errno-Wert; anzahl bekommt die Zahl der Sätze.
int ErgebnisseMitnehmen(const std::string& journalpfad, const TOffeneErgebnisse* offen,
                        const std::string& name, const std::string& datei,
                        std::size_t* anzahl = nullptr);

// Eine Datei, deren Sätze ins Journal sollen: eine Datei zum Mitnehmen oder ein Journal.
struct TFremdeErgebnisse {
    std::string fehler;              // nicht leer: abgelehnt, mit dem Grund für den Benutzer
    std::string name;                // wessen Ergebnisse (Kopf, sonst der älteste Satz)
    bool mitnahme = false;           // eine Datei zum Mitnehmen (sonst ein Journal)
    std::vector<std::string> saetze; // je 2432 Bytes, alle geprüft
};

// Liest die Datei. Abgelehnt wird, was keine Ergebnisdatei ist (fremde Datei, kein ganzer
// Satz) und was beschädigt ist (ein Satz besteht die Prüfung nicht); ein unfertiger Satz am
// Ende eines Journals (abgebrochenes Anhängen) fällt still weg.
TFremdeErgebnisse LiesFremdeErgebnisse(const std::string& datei);

// Wahr, wenn beide Namen denselben Schüler meinen (dasselbe Journal: «Anna», «ANNA»).
bool GleicherSchueler(const std::string& a, const std::string& b);

// Die Vereinigung: die eigenen Sätze und die dazu, die es noch nicht gibt (gleich in allen
// Bytes außer dem Verweis auf den nächsten Satz, den kein Leser beachtet und der überall
// 0 wird), geordnet. neu bekommt die Zahl der hinzugekommenen Sätze.
std::vector<std::string> VereinigeSaetze(const std::vector<std::string>& eigene,
                                         const std::vector<std::string>& dazu,
                                         std::size_t* neu = nullptr);

// Die Sicherung des Journals während des Zusammenführens: "." + Dateiname + ".vorher".
std::string SicherungPfad(const std::string& journalpfad);

struct TZusammenfuehrung {
    int fehler = 0;      // errno-Wert, wenn nichts geschrieben wurde
    std::string meldung; // Grund in Worten, wenn fehler
    std::size_t vorher = 0, neu = 0, nachher = 0;
};

// Führt die Sätze mit dem Journal zusammen: das Journal wird gelesen (Sätze, die die
// Prüfung nicht bestehen, bleiben wie sie sind vorn), vereinigt und atomar ersetzt, mit
// einer Sicherung des alten, die nach dem Gelingen wieder verschwindet.
TZusammenfuehrung FuehreZusammen(const std::string& journalpfad,
                                 const std::vector<std::string>& saetze);
