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
};
