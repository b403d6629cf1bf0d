// Eine Fragensammlung für die Lernplattform der Schule (Moodle-XML): je Aufgabenart eine
// Kategorie unter «Morvella» mit verschiedenen Fragen dieser Art, jede als Lückentext
// (Cloze) mit ihrer Figur als SVG-Bild und einer Lücke an der Stelle jedes Antwortfelds.
// Die Lücken urteilen wie der Trainer: dieselbe Regeltabelle, dieselbe Toleranz, dieselben
// Schreibweisen, halbe Punkte für ein richtiges von zwei Feldern. Ohne Qt.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "fragen/frage.h"
#include "fragen/zufall.h"

class Leinwand;

// Die verschiedenen Fragen eines Typs, wie ein Blatt mit diesem einen Typ sie bekommt
// (dieselben Ziehungen, in derselben Reihenfolge, ohne Wiederholung): höchstens anzahl
// (höchstens MaxFragen), weniger, wenn der Typ nicht genügend verschiedene hergibt.
std::vector<TFrage> TypVarianten(int typ, int anzahl, Zufall& zufall);

// Wie Moodle ein Feld bewertet.
struct TLuecke {
    bool zahl = false;                  // NUMERICAL (sonst SHORTANSWER)
    double toleranz = 0;                // bei zahl: der erlaubte Abstand (geschlossen)
    std::vector<std::string> antworten; // voll richtig; bei zahl die Werte mit "."
    int gewicht = 1;                    // Punkte dieses Felds
};

// Die Lücken einer Frage, eine je Antwortfeld. Die Gewichte ergeben zusammen die Punkte
// des Typs.
std::vector<TLuecke> LueckenVon(const TFrage& frage);

// Eine Lücke in der Schreibweise der eingebetteten Antworten, etwa "{4:NUMERICAL:=1.5:0.00999}".
std::string LueckeCloze(const TLuecke& luecke);

// Der erlaubte Abstand einer Zahlenlücke: der Trainer zählt einen Abstand unter 0,01,
// Moodle einen bis einschließlich der Toleranz; knapp darunter passen beide zusammen.
inline constexpr double ZahlToleranz = 0.00999;

// Womit die Figuren gemessen werden (die Fläche und ihre Schrift) und wie hoch eine Zeile
// ist; ohne oberlaenge vier Fünftel der Texthöhe.
struct TSammlungsmass {
    Leinwand* messen = nullptr;
    std::function<int()> oberlaenge;
    std::function<double()> schriftpixel; // wie bei SvgLeinwand
};

// Die Fragen einer Kategorie: ein Typ mit seinen Varianten; thema nennt die Kategorie.
struct TSammlungstyp {
    int typ = 0;
    int thema = 0; // 0: das erste Thema, in dem der Typ steht
    std::vector<TFrage> varianten;
};

// Die Figur einer Frage als SVG (ohne XML-Kopf) samt Lage der Antwortfelder im Bild.
struct TFigur {
    std::string svg;
    int breite = 0, hoehe = 0;
    struct Feld {
        int left, top, width, height;
    };
    std::vector<Feld> felder;
};
TFigur FigurVon(const TFrage& frage, TSammlungsmass& mass, bool felderWeglassen);

// Name der Kategorie eines Typs (Thema, Kürzel, kurze Beschreibung), ohne Pfad.
std::string KategorieName(int typ, int thema);
// Die kurze Beschreibung eines Typs, etwa "Brüche addieren; Antwort: Bruch, z. B. 3/4".
std::string TypBeschreibung(int typ);

// Die ganze Sammlung als Moodle-XML (UTF-8, XML-Kopf zuerst).
std::string MoodleXml(const std::vector<TSammlungstyp>& typen, TSammlungsmass& mass);

// Base64 (für die eingebetteten Bilder).
std::string Base64(const std::string& daten);
