// Das Informationsfenster: Version, Schrift, Ordner und die Fragearten des Blatts.
#pragma once

#include <QWidget>
#include <string>
#include <vector>

class QPlainTextEdit;
class QPushButton;
struct TZustand;

class TForm4 : public QWidget {
    Q_OBJECT
  public:
    explicit TForm4(QWidget* eltern = nullptr);
    void FormResize();
    QPlainTextEdit* Memo1;
    QPushButton* ButtonSchliessen;

  protected:
    void resizeEvent(QResizeEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
};

// Die Zeilen des Informationstexts zum jetzigen Zustand. genutzteSchrift: der Schrifttext der
// Schrift, mit der das Gitter wirklich zeichnet (leer: die der Einstellungen).
std::vector<std::string> InformationsZeilen(const TZustand& z,
                                            const std::string& genutzteSchrift = {});
