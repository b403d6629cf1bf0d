// Die Optionen der Werkzeugbefehle: eine Schleife, die jeden Befehl liest, und die
// Leser für die Werte, die mehrere Befehle haben (ganze Zahlen, Aufgabenart,
// Dezimaltrenner, Pfade im Datenordner). Ohne Qt.
#pragma once

#include <functional>
#include <string>
#include <vector>

using Argumente = std::vector<std::string>;

// Eine Option eines Befehls. lies bekommt den Wert (ohne Wert: "") und gibt einen
// Fehlertext zurück, leer, wenn der Wert gut ist.
struct Option {
    std::string name;
    bool mitWert = true;
    std::function<std::string(const std::string& wert)> lies;
};

// Eine Option ohne Wert, die ziel einschaltet, und eine, deren Wert ein Text ist.
Option Schalter(const std::string& name, bool& ziel);
Option Textoption(const std::string& name, std::string& ziel);

// Liest args von vorn nach hinten. Ein Argument, das keine der Optionen ist, geht an
// sonst; ohne sonst ist es eine unbekannte Option. Der erste Fehler wird als
// Bedienfehler gemeldet; gibt 0 zurück oder dessen Exitcode.
int LiesOptionen(const Argumente& args, const std::vector<Option>& optionen,
                 const std::function<void(const std::string&)>& sonst = nullptr);

// Liest eine ganze Zahl in [min, max]; false bei allem anderen.
bool LiesGanzzahl(const std::string& text, long long min, long long max, long long& wert);

// Eine Aufgabenart als Kürzel oder als Nummer 0..hoechste.
bool LiesTyp(const std::string& text, int hoechste, int& typ);

// --dezimal , oder --dezimal . setzt den Dezimaltrenner der Fragen und Antworten.
Option DezimalOption();

// Der Wert der Option name in args (z. B. "--daten"), gleich an welcher Stelle; false,
// wenn sie fehlt. Für die Befehle, die nur Ordner und Namen nehmen.
bool OptionsWert(const Argumente& args, const std::string& name, std::string& wert);

// Der absolute Pfad von name (JournalOrdnerName, EinstellungsDateiName) im Datenordner
// daten. Legt nichts an: die lesenden Befehle ändern den Datenordner nicht.
std::string ImDatenordner(const std::string& daten, const char* name);
