// Was das Fenster nach außen tut und Tests beobachten wollen: Meldungen, modale
// Dialoge, das Programmende, das Öffnen eines Dokuments und die Schriftwahl.
// Das Programm nimmt die Vorgaben; ein Test setzt eigene Funktionen ein.
#pragma once

#include <QFont>
#include <functional>
#include <optional>
#include <string>

#include "fragen/meldung.h"

class QDialog;
class QMessageBox;
class QString;
class QWidget;

// Meldungen als schlichtes Meldungsfenster mit OK.
class TMeldungsfenster : public Meldungen {
  public:
    explicit TMeldungsfenster(QWidget* eltern = nullptr) : eltern_(eltern) {}
    void Zeige(const std::string& text) override;

  private:
    QWidget* eltern_;
};

// Öffnet ein Dokument (Nachlernmaterial) mit dem Programm, das der Desktop dafür hat.
class Dokumentoeffner {
  public:
    virtual ~Dokumentoeffner() = default;
    virtual void Oeffne(const std::string& pfad) = 0;
};

class TDesktopOeffner : public Dokumentoeffner {
  public:
    void Oeffne(const std::string& pfad) override;
};

struct TOberflaeche {
    // nullptr: Meldungsfenster bzw. Desktop; sonst gehört das Objekt dem Aufrufer.
    Meldungen* meldungen = nullptr;
    Dokumentoeffner* oeffner = nullptr;
    // Zeigt einen Dialog modal; wahr, wenn er mit "OK" geschlossen wurde.
    std::function<bool(QDialog&)> dialogAusfuehren;
    // Beendet das Programm mit diesem Code.
    std::function<void(int)> beenden;
    // Der Schriftdialog: die gewählte Schrift, oder nichts bei Abbruch.
    std::function<std::optional<QFont>(const QFont&, QWidget*)> schriftWaehlen;
    // Stellt eine Frage (QMessageBox mit Knöpfen) modal; der gedrückte Knopf
    // (QMessageBox::StandardButton). Leer: exec().
    std::function<int(QMessageBox&)> frageStellen;
};

// Knöpfe einer Frage, mit deutschen Beschriftungen auch ohne Qts Übersetzungen.
enum class TAntwort { Ja, Nein, Abbrechen };

// Stellt text als Frage mit "Ja" und "Nein" (mitAbbrechen: auch "Abbrechen"); vorgabe ist der
// Knopf der Eingabetaste. Escape und das Schließen der Frage zählen wie "Abbrechen", ohne
// diesen Knopf wie "Nein". stellen: wie TOberflaeche::frageStellen.
TAntwort FrageStellen(const std::function<int(QMessageBox&)>& stellen, QWidget* eltern,
                      const QString& text, bool mitAbbrechen, TAntwort vorgabe);
