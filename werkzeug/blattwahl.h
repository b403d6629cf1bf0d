// Die Blattbefehle fragen, aufzeichnung, bild und drucke: welche Fragen (--typ,
// --jahrgang, --thema, --auswahl), wie viele, mit welcher Saat, aus welchem Journal;
// das Lesen dieser Optionen, das Einrichten und das Bauen des Blatts an einer Stelle,
// damit alle vier dieselben Grenzen und Meldungen haben. Ohne Qt.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "fragen/antwortfeld.h"
#include "fragen/blatt.h"
#include "fragen/blattcode.h"
#include "fragen/zufall.h"
#include "werkzeug/befehle.h"

class Leinwand;

struct Blattwahl {
    TKontext kontext;
    bool betriebGesetzt = false;
    int anzahl = 10;
    std::optional<unsigned long long> saat;
    bool einzeln = false;
    bool antworten = false;
    std::string daten;         // Datenordner (--daten)
    std::string benutzer;      // --benutzer
    std::string spezialordner; // Ordner der Auswahl (--auswahl mit Pfad, sonst im Datenordner)
    std::unique_ptr<Zufall> zufall;
    std::unique_ptr<TGewichte> gewichte; // aus dem Journal von --benutzer
    bool anzahlGesetzt = false;
    std::optional<TBlattcode> code; // --code: das Blatt des Codes
};

// Der Code des eingerichteten Blatts; keiner mit --typ oder --einzeln, mit einer Saat über
// 65535 und bei einem Jahrgangsblatt, dessen Typen die Gewichte von --benutzer wählen. grund
// sagt dann, warum.
std::optional<TBlattcode> BlattcodeDerWahl(const Blattwahl& wahl, std::string* grund = nullptr);

// Liest die Argumente eines Blattbefehls: die Optionen der Blattwahl und die eigenen
// des Befehls. Setzt vorher den Dezimaltrenner aus der Umgebung (--dezimal geht vor).
// Gibt 0 zurück oder den Exitcode des schon gemeldeten Bedienfehlers.
int LiesBlattbefehl(const Argumente& args, Blattwahl& wahl, std::vector<Option> eigene = {});

// Nach dem Lesen: Zufall, Auswahl und Gewichte einrichten, die Meldungen des Erzeugers
// auf stderr; 2 (gemeldet), wenn keine der vier Arten gewählt ist, sonst 0.
int RichteBlattwahlEin(Blattwahl& wahl);

// Ein Blatt hat höchstens MaxFragen Fragen; zusatz steht hinter der Meldung.
int PruefeBlattgroesse(const Blattwahl& wahl, const std::string& zusatz = "");

// Baut das Blatt der eingerichteten Wahl in fragen; 0 oder 9 (gemeldet), wenn nicht
// genügend verschiedene Fragen erzeugbar sind.
int BaueBlattAusWahl(Blattwahl& wahl, TFragen& fragen);

// Die drei Schritte für bild, drucke und aufzeichnung: Größe prüfen, einrichten, bauen.
int BaueBefehlsblatt(Blattwahl& wahl, TFragen& fragen);

// Der Kopf des gedruckten Blatts: der Übungsmodus, mit --typ das Kürzel der Aufgabenart.
std::string Blattkopf(const Blattwahl& wahl);

// Antwortfelder für die Fragen 1..anzahl eines Blatts, die der Satz an ihre Stelle legt;
// mit antworten stehen darin die erwarteten Antworten.
class Blattfelder {
  public:
    Blattfelder(TFragen& fragen, int anzahl, bool antworten);
    EinfachesAntwortfeld& Feld1(int i) { return felder_[2 * i]; }
    EinfachesAntwortfeld& Feld2(int i) { return felder_[2 * i + 1]; }

  private:
    std::vector<EinfachesAntwortfeld> felder_;
};

// Wie hoch das Gitter die Zeile der Frage macht: platz.cy Zeilen der Höhe von "9g" und
// 8 Pixel dazu, in der Schrift der Fläche.
int Zeilenhoehe(Leinwand& l, const TFrage& f);
