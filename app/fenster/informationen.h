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

// Die Zeilen des Informationstexts zum jetzigen Zustand.
std::vector<std::string> InformationsZeilen(const TZustand& z);
