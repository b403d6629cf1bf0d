// Der Einstellungsdialog: Name, Klasse, Schule, Übungsart, Zeit und Fragenzahl.
// Er arbeitet auf einer Kopie (benutzername, betriebsart); übernommen wird erst
// nach "OK" mit Anwenden.
#pragma once

#include <QDialog>
#include <functional>
#include <string>

#include "daten/datenordner.h"
#include "daten/einstellungen.h"
#include "fragen/meldung.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QFrame;

class TForm3 : public QDialog {
    Q_OBJECT
  public:
    explicit TForm3(QWidget* eltern = nullptr);

    // Die Arbeitskopie des Dialogs.
    std::string benutzername; // leer, bis das Namensfeld bearbeitet oder ein Benutzer gewählt wurde
    TBetrieb betriebsart;

    // Füllt den Dialog aus den jetzigen Einstellungen (vor dem Zeigen).
    void Fuellen(const TEinstellungen& e, const TDatenordner& ordner);
    // Füllt die Listen (beim Zeigen).
    void FormShow();
    // Übernimmt den Dialog in e; felderAnlegen(von, bis) legt die Antwortfelder neuer Zeilen an.
    void Anwenden(TEinstellungen& e, Meldungen& meldungen,
                  const std::function<void(int von, int bis)>& felderAnlegen);

    // "Bisherige Ergebnisse löschen?": ob angekreuzt, und wieder leer machen.
    bool ErgebnisseLoeschenGewaehlt() const;
    void ErgebnisseLoeschenZuruecksetzen();

    // Handler; index -1 heißt: Text getippt, kein Eintrag der Liste gewählt.
    void ComboBox1Change();
    // Übernimmt Name, Art, Klasse, Schule und Zeit aus dem Journal des gewählten Benutzers;
    // false (und nichts geändert), wenn es sich nicht lesen lässt.
    bool ComboBox1Select(int index);
    void ComboBox2Change(int index);
    void ComboBox3Change(int index);
    void ComboBox4Change(int index);

    QLabel *Label1, *Label2, *Label3, *Label4, *Label5, *Label6, *Label7, *Label8, *Label9,
        *Label10, *Label11, *Label12, *Label13;
    QComboBox *ComboBox1, *ComboBox2, *ComboBox3, *ComboBox4;
    QLineEdit *Edit2, *Edit3, *Edit4, *Edit5;
    QFrame *Panel1, *Panel2, *Panel3;
    QCheckBox* CheckBox1;
    QPushButton* Button1;

  protected:
    void showEvent(QShowEvent* e) override;

  private:
    TDatenordner ordner_;
    std::string angezeigterName_; // was im Namensfeld stand, bevor ein Benutzer gewählt wurde
};

// Der Meldungstext einer missglückten Umwandlung, wie ihn die Zahlfelder zeigen.
std::string KeinIntegerwert(const std::string& text);
