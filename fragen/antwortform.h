// Welche Form eine Antwort haben muss: je Fragetyp die Regel, nach der die
// Auswertung vergleicht, und die Form der erwarteten Antworten in den Feldern.
// Aus derselben Regel kommt der kurze Hinweis, den Feld, Vorlesen und Lösungsblatt
// zeigen; so können Hinweis und Prüfung nicht auseinanderlaufen.
#pragma once

#include <cstdint>
#include <string>

// Wie die Auswertung eine Antwort mit der erwarteten vergleicht.
enum class Vergleich : std::uint8_t {
    Zahl,       // beide als Zahl gelesen, Abstand kleiner als 0,01
    GenaueZahl, // beide als Zahl lesbar und als Text gleich
    Term,       // als Term gleich (Groß/klein, Leerzeichen, "*", "^" egal)
};

// Die Form, in der die erwartete Antwort eines Feldes steht.
enum class Antwortform : std::uint8_t {
    keine, // kein (zweites) Feld
    GanzeZahl,
    Dezimal1, // höchstens 1 Nachkommastelle
    Dezimal2,
    Dezimal4,
    Bruch,              // Zähler/Nenner
    BruchOderGanzeZahl, // Zähler/Nenner, oder ganz, wenn der Bruch aufgeht
    Term,
};

struct Antwortregel {
    Vergleich vergleich = Vergleich::GenaueZahl;
    Antwortform feld1 = Antwortform::keine;
    Antwortform feld2 = Antwortform::keine;
    bool reihenfolgeEgal = false; // zwei Lösungen, in beliebiger Reihenfolge
};

// Die Regel des Typs; ft_keiner und fremde Werte vergleichen genau und haben kein Feld.
const Antwortregel& AntwortregelVon(int typ);

// Wie viele Nachkommastellen eine Dezimalform nennt; 0 für alle anderen.
int Nachkommastellen(Antwortform form);

// Der Hinweis zur Form eines Feldes, etwa "Bruch, z. B. 3/4"; leer für keine.
std::string FormHinweis(Antwortform form);

// Die Kurzform für ein schmales Feld, etwa "z/n" oder "0,00"; sie zeigt nur die Gestalt.
std::string FormKurz(Antwortform form);

// Der Hinweis für Feld 1 oder 2 einer Frage dieses Typs: die Form, bei zwei Lösungen
// in beliebiger Reihenfolge mit diesem Zusatz. Leer, wenn das Feld nichts erwartet.
std::string AntwortHinweis(int typ, int feld);

// Die Kurzform für Feld 1 oder 2 einer Frage dieses Typs; leer wie AntwortHinweis.
std::string AntwortKurz(int typ, int feld);

// Der Zusatz für zwei Lösungen in beliebiger Reihenfolge.
extern const char* const HinweisReihenfolgeEgal;
