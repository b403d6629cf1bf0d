// Die Einstellungsdatei morvella312.init: Zeilen "schlüssel=wert" mit dem letzten
// Benutzer, der Übungsart, Zeit, Fragenzahl, Fensterplätzen und der Gitterschrift;
// dazu der Schrifttext, die einzeilige Form einer Schrift.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "fragen/lehrplan.h"

// Eine Farbe, wie sie im Schrifttext der Datei steht: 0x00BBGGRR, Systemfarben
// 0x800000nn, clNone 0x1FFFFFFF, clDefault 0x20000000.
using TFarbe = std::uint32_t;
constexpr TFarbe clBlack = 0x000000, clWhite = 0xFFFFFF, clWindowText = 0x80000008;

struct TSchriftStil {
    bool fett = false, kursiv = false, unterstrichen = false, durchgestrichen = false;
};

// Die Entwurfsschrift des Gitters. Sie gilt, solange die Einstellungen keine Schrift
// nennen, und ergänzt einen leeren oder unlesbaren Schrifttext.
inline constexpr const char* GitterschriftName = "MS Sans Serif";
inline constexpr int GitterschriftGroesse = 10; // Punkte

// Eine Schrift ohne Qt; das Fenster bildet sie auf QFont ab.
struct TSchrift {
    std::string name = GitterschriftName;
    int groesse = GitterschriftGroesse; // Punkte
    TSchriftStil stil;
    TFarbe farbe = clWindowText;
};

// Platz eines Fensters (außen gemessen), in der Reihenfolge der Datei.
struct TFensterplatz {
    int top = 0, left = 0, height = 0, width = 0;
};

// Die Plätze der Fenster beim ersten Start: die Fenster öffnen sich dort, und so stehen sie
// in der Datei, bis sie einmal verschoben wurden. Die Dialoge haben ihre Entwurfsgrößen; das
// Hauptfenster passt auch auf einen Bildschirm von 1024 x 768.
inline constexpr TFensterplatz Form1Vorgabe{80, 80, 560, 760};   // Hauptfenster
inline constexpr TFensterplatz Form2Vorgabe{151, 530, 329, 451}; // Ergebnisse
inline constexpr TFensterplatz Form4Vorgabe{107, 192, 252, 378}; // Informationen
inline constexpr TFensterplatz Form5Vorgabe{88, 534, 502, 482};  // Aufgabenblatt (Auswahleditor)

struct TEinstellungen {
    int maximalezeit = 300;
    std::string benutzer = "Zifferix"; // höchstens 100 Zeichen
    std::string klasse = "7A";         // höchstens 20 Zeichen
    std::string schule = "Tansor";     // höchstens 100 Zeichen
    TBetrieb betrieb;                  // tm_jahrgang, Jahrgang 7
    int anzahlfragen = 10;             // 1..150
    std::string schrift;               // Schrifttext; leer = Entwurfsschrift des Gitters
    TFensterplatz form1 = Form1Vorgabe;
    TFensterplatz form2 = Form2Vorgabe;
    TFensterplatz form4 = Form4Vorgabe;
    TFensterplatz form5 = Form5Vorgabe;
};

constexpr int MaxBenutzerLaenge = 100, MaxKlassenLaenge = 20, MaxSchulLaenge = 100;

// Die Einstellungsdatei hat 26 kurze Zeilen (unter 1 KiB); eine Datei über 64 KiB hat kein
// Programm geschrieben, das Einstellungen speichert. Sie gilt als beschädigt: gemeldet, nicht
// gelesen, die Vorgaben gelten.
constexpr std::size_t MaxEinstellungsGroesse = 64 * 1024;

// Fensterplätze aus der Datei gelten nur in diesem Bereich; was darüber hinausgeht, hat
// kein Bildschirm (auch acht 4K-Bildschirme nebeneinander nicht) und bliebe beim alten Wert.
// Auf den sichtbaren Bildschirm holt das Fenster sich selbst.
constexpr int MaxFensterlage = 32767; // Betrag von left und top
constexpr int MaxFenstermass = 16384; // width und height, ab 1

// Setzt die Vorgaben (alles außer den Fensterplätzen, die bleiben, wie sie sind).
void SetzeVorgaben(TEinstellungen& e);

// Vorgaben, dann die Datei lesen; false, wenn es die Datei nicht gibt oder sie sich nicht
// lesen lässt (dann zeigt das Fenster den Dialog). Ist sie nicht zu lesen (eine Pipe, ein
// Ordner) oder zu groß (dann gelten die Vorgaben, Ergebnis true), steht in meldung der Text,
// den das Fenster zeigt; sonst bleibt meldung leer.
bool EinstellungenLaden(TEinstellungen& e, const std::string& datei,
                        std::string* meldung = nullptr);

// Liest den Inhalt einer Einstellungsdatei (Bytes) in e, ohne vorher die Vorgaben zu setzen.
// Namen, Klasse und Schule verlieren Steuerzeichen; eine maximalezeit unter 1 und Fensterplätze
// außerhalb der Grenzen oben werden nicht übernommen.
void EinstellungenAusText(TEinstellungen& e, std::string_view bytes);

// Die Datei mit ihren 26 Zeilen in CR LF, kodiert wie in daten/dateien.h beschrieben.
std::string EinstellungenText(const TEinstellungen& e, const std::string& letzteraufruf);

// Schreibt die Datei atomar mit dem jetzigen Zeitpunkt; false (Grund in fehler), wenn das
// nicht ging: die alte Datei bleibt dann ganz.
bool EinstellungenSpeichern(const TEinstellungen& e, const std::string& datei,
                            int* fehler = nullptr);

// Datum und Uhrzeit der Form "26.09.2017/03:50:13" (Ortszeit) für "letzteraufruf".
std::string Aufrufzeit();

// Liest eine ganze Zahl (getrimmt, optionales Vorzeichen); false bei allem anderen und bei
// Überlauf.
bool LiesGanzeZahl(std::string_view text, long long min, long long max, long long& wert);

// Schrift -> Schrifttext "Name,Größe,FKUD,Farbe", z. B. "MS Sans Serif,10,1000,clBlack".
std::string SchriftText(const TSchrift& schrift);
// Der Name vor dem ersten ","; GitterschriftName bei leerem Text.
std::string SchriftName(const std::string& s);
// Das zweite Feld als Zahl; GitterschriftGroesse bei leerem Text oder unlesbarer Zahl.
int SchriftGroesse(const std::string& s);
// Die vier Ziffern nach dem zweiten ",": fett, kursiv, unterstrichen, durchgestrichen.
TSchriftStil SchriftStil(const std::string& s);
// Die Farbe nach dem dritten ","; clWindowText bei leerem Text oder unlesbarer Farbe.
TFarbe SchriftFarbe(const std::string& s);
// Alle vier Teile zusammen.
TSchrift SchriftAusText(const std::string& s);

// Farbe -> Farbtext des Toolkits ("clBlack", "clMoneyGreen", sonst "$00BBGGRR").
std::string FarbText(TFarbe farbe);
// Farbtext -> Farbe (Namen ohne Rücksicht auf Groß/Klein, "$hex", Dezimalzahl); false wenn
// unlesbar.
bool FarbeAusText(const std::string& text, TFarbe& farbe);
// Die Farbe als 0xRRGGBB für die Anzeige; Systemfarben nach den üblichen Windows-Werten.
std::uint32_t FarbeAlsRgb(TFarbe farbe);
