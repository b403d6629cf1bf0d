// Die Klassenübersicht für die Lehrkraft: alle Journale eines Journalordners lesen,
// je Schüler die Gewichte (dieselben Zahlen wie der Befehl gewichte), daraus eine
// Tabelle je Thema oder Typ und die zehn Typen, die der Klasse am schlechtesten
// gelingen; als HTML oder CSV. Ohne Qt: das PDF macht werkzeug/qt/klasse_pdf.cpp.
//
// Je Aufgabe eine Datei: klasse_lesen.cpp (Journale prüfen und lesen), klasse_rechnen.cpp
// (Spalten, Zellen, schwächste Typen), klasse_html.cpp, klasse_csv.cpp und klasse_texte.cpp
// (Zahlen, Tage und Ränder, wie HTML und CSV sie schreiben).
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "fragen/blattcode.h"
#include "fragen/erzeugen.h"

struct TKlassenwahl {
    std::string klasse;    // leer = alle Klassen; sonst gleich nach Abschneiden der Leerzeichen
    std::int32_t seit = 0; // Tagesnummer; 0 = alle Blätter, sonst nur Blätter ab diesem Tag
    bool typen = false;    // Spalten je Typ statt je Thema
};

struct TSchueler {
    std::string datei;             // Dateiname im Journalordner
    std::string name, klasse;      // wie im jüngsten Satz gespeichert
    std::size_t blaetter = 0;      // Blätter, die zählen (nach --seit)
    std::int32_t letztesDatum = 0; // Tagesnummer des jüngsten gezählten Blatts, 0 = unbekannt
    std::int32_t letztePunkte = 0;
    TGewichte gewichte{};                  // BerechneGewichte über die gezählten Blätter
    TGewichte vorkommen{};                 // BerechneVorkommen ebenso
    std::array<bool, AnzahlTypen> hatte{}; // der Typ kam auf einem gezählten Blatt vor
};

struct TKlasse {
    std::vector<TSchueler> schueler;    // nach Namen sortiert
    std::vector<std::string> meldungen; // übersprungene Dateien und Hinweise, für stderr
};

// Liest jeden Schüler im Journalordner (Dateien mit führendem Punkt sind offene Sätze und
// temporäre Dateien; der Journalleser nimmt die offenen Sätze mit ihrem Journal).
// Ändert nichts im Ordner.
TKlasse LiesKlasse(const std::string& journalordner, const TKlassenwahl& wahl);

// Eine Spalte der Schülertabelle: ein Thema (seine Typen) oder ein Typ.
struct TSpalte {
    std::string kopf;  // Nummer des Themas oder Kürzel des Typs
    std::string titel; // Name des Themas; beim Typ das Kürzel
    std::vector<int> typen;
};
std::vector<TSpalte> KlassenSpalten(const TKlasse& klasse, bool typen);

// Eine Zelle: Summe der Gewichte und der Vorkommen über die Typen der Spalte.
struct TZelle {
    double gewicht = 0, vorkommen = 0;
    bool Leer() const { return vorkommen <= 0 && gewicht == 0; }
    // Der gewichtete Anteil ganz richtiger Fragen 0..1; -1, wenn keiner der Typen vorkam.
    double Anteil() const;
};
TZelle KlassenZelle(const TSchueler& s, const TSpalte& spalte);

struct TSchwacherTyp {
    int typ = 0;
    double fehleranteil = 0; // 1 - Summe der Gewichte / Summe der Vorkommen
    int schueler = 0;        // Schüler, bei denen er vorkam
    double vorkommen = 0;    // Summe der Vorkommen
};
// Die Typen mit dem größten Fehleranteil, bei Gleichstand die häufigeren zuerst.
std::vector<TSchwacherTyp> SchwaechsteTypen(const TKlasse& klasse, std::size_t anzahl = 10);

// Das Thema eines Typs: von den Themen, die ihn enthalten, das engste (mit den wenigsten
// Typen; «Binomische Formeln» statt «Produkte von Summen»); 0 = keines.
int ThemaDesTyps(int typ);

std::string KlassenHtml(const TKlasse& klasse, const TKlassenwahl& wahl);
std::string KlassenCsv(const TKlasse& klasse, const TKlassenwahl& wahl);

// Hilfen, auch für die Tests.
std::string Dezimalkomma(double wert, int stellen);
// Ohne Leerzeichen und Tabulatoren am Rand (so vergleicht --klasse, so bleibt ein CSV-Feld
// ohne Anführungszeichen).
std::string Getrimmt(const std::string& s);
std::string HtmlText(const std::string& text);
// Ein Textfeld nach RFC 4180; ein führendes = + - @ (oder Tab, CR) bekommt ein ' davor,
// damit eine Tabellenkalkulation den Namen nicht als Formel ausführt.
std::string CsvText(const std::string& text);
// TT.MM.JJJJ oder JJJJ-MM-TT als Tagesnummer; false bei einem ungültigen Tag.
bool LiesTag(const std::string& text, std::int32_t& nummer);
std::string TagAlsText(std::int32_t nummer); // TT.MM.JJJJ; "–" für unbekannt

// Die Übersicht als PDF (A4, quer, wenn die Tabelle breit ist); nur im Bau mit Qt.
// false mit dem Grund in fehler.
bool KlassenPdf(const std::string& html, std::string& pdf, std::string& fehler);

// klasse --code: je Satz eines Journals im Ordner, der zum Blatt des Codes gehört, eine Zeile
// (Name, Klasse, Tag, Punkte, ganz richtig, Zeit) auf stdout; --klasse wählt wie sonst.
int KlasseNachCode(const std::string& journalordner, const TBlattcode& code,
                   const TKlassenwahl& wahl);
