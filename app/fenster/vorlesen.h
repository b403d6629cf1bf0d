// "Vorlesen": ein Menüpunkt mit Taste, der die Frage, an der man ist, über die
// Sprachausgabe des Systems (Qt TextToSpeech, unter Linux speech-dispatcher mit einer
// deutschen Stimme von espeak-ng) vorliest; ein zweiter Druck hält an. Die Sprachausgabe
// wird erst gesucht, wenn jemand sie braucht (das Menü geht auf, die Taste wird gedrückt):
// der Start des Programms wartet nie auf sie. Fehlt sie oder eine deutsche Stimme, ist der
// Punkt ausgegraut und sein Tooltip sagt, was zu installieren ist.
#pragma once

#include <QObject>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>

class QAction;
class QMenu;

// Was die Suche nach einer Sprachausgabe ergab: bereit, oder warum nicht.
struct TSprachstand {
    bool bereit = false;
    QString grund; // für den Tooltip, wenn nicht bereit
};

// Für Tests: eine Suche, die statt der Sprachausgabe des Systems antwortet. nullptr stellt
// die echte Suche wieder her.
using Sprachsuche = TSprachstand (*)();
void SetzeSprachsuche(Sprachsuche suche);

class TVorleser : public QObject {
    Q_OBJECT
  public:
    // Legt den Punkt "Vorlesen" (Strg+R) in menue an; text liefert, was gerade vorzulesen ist.
    TVorleser(QMenu* menue, std::function<QString()> text, QObject* eltern);
    ~TVorleser() override;

    QAction* Aktion() const { return aktion_; }
    // Hat schon eine Suche nach der Sprachausgabe stattgefunden?
    bool Geprueft() const { return geprueft_; }
    bool Spricht() const;

    // Sucht einmal, ob es eine Sprachausgabe gibt, und stellt den Punkt danach; die deutsche
    // Stimme wird beim ersten Vorlesen gewählt.
    void Pruefen();
    // Liest vor, oder hält an, wenn gerade gelesen wird.
    void Umschalten();

  private:
    // Stellt den Punkt nach stand_: an oder ausgegraut mit dem Grund im Tooltip.
    void Zeigen();
    // Verbindet beim ersten Vorlesen mit der Sprachausgabe und wählt die deutsche Stimme.
    bool Verbinden();

    struct Maschine;
    QStringList maschinen_;
    QAction* aktion_ = nullptr;
    std::function<QString()> text_;
    bool geprueft_ = false;
    bool angehalten_ = false; // nach dem zweiten Druck, bis wieder gesprochen wird
    TSprachstand stand_;
    std::unique_ptr<Maschine> maschine_;
};
