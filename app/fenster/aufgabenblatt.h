// Der Auswahleditor: Fragetypen zu einer Auswahl zusammenstellen und als
// Auswahldatei speichern. Nicht modal; der Countdown läuft weiter.
#pragma once

#include <QWidget>
#include <functional>
#include <string>
#include <vector>

class QComboBox;
class QLabel;
class QListWidget;
class QMessageBox;
class QPushButton;
class Meldungen;
struct TZustand;

class TForm5 : public QWidget {
    Q_OBJECT
  public:
    explicit TForm5(TZustand& zustand, QWidget* eltern = nullptr);

    // Leert Namensliste und rechte Liste (vor jedem Öffnen aus dem Menü).
    void Leeren();
    // Die Schritte beim Öffnen aus dem Menü: Namensliste, alle Kürzel, in der Art
    // "Spezialwissen" die jetzige Auswahl. Nur das Menü ruft sie; ein Zeigen nach dem
    // Minimieren lässt alles, wie es war.
    void FormShow();
    void FormResize();
    void Button1Click();
    void Button2Click();
    void Button3Click();
    void Button4Click();
    void ComboBox1Select(int index);
    // Wahr, wenn die rechte Liste Kürzel hält, die so (unter diesem Namen) nicht gespeichert
    // oder geladen wurden.
    bool Ungespeichert() const;

    // Vom Hauptfenster gesetzt: Fragen und Meldungen (nullptr: Meldungsfenster).
    std::function<int(QMessageBox&)> frageStellen;
    Meldungen* meldungen = nullptr;

    QListWidget *ListBox1, *ListBox2;
    QPushButton *Button1, *Button2, *Button3, *Button4;
    QLabel* Label1;
    QComboBox* ComboBox1;

  protected:
    void showEvent(QShowEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    bool eventFilter(QObject* objekt, QEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;

  private:
    void LadeAuswahl(const std::string& name);
    // Speichert die Auswahl, wenn es etwas zu speichern gibt; false, wenn der Editor offen
    // bleiben muss (Kürzel ohne Namen).
    bool Speichern();
    std::vector<std::string> Zeilen() const;
    // Merkt Name und Kürzel als gespeicherten Stand.
    void StandMerken();
    TZustand& z_;
    std::vector<std::string> gemerkteZeilen_;
    std::string gemerkterName_;
    bool schliesstNachSpeichern_ = false;
};
