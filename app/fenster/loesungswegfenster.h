// Das kleine Fenster mit dem Lösungsweg der aktuellen Frage, nach der Auswertung: über den
// Schritten der typische Fehler in einem Satz, wenn die Antwort zu einem passt, und die
// Zeile, an der der Weg abbog, mit einem roten Balken. Es ist nicht modal; Escape schließt es.
#pragma once

#include <QFont>
#include <QString>
#include <QWidget>
#include <optional>
#include <string>

#include "fragen/loesungsweg.h"

class QLabel;

// Die Fläche, auf der die Schritte mit dem Satz des Blatts stehen (gestapelte Brüche).
class TWegFlaeche : public QWidget {
    Q_OBJECT
  public:
    explicit TWegFlaeche(QWidget* eltern = nullptr);
    void Setze(TLoesungsweg weg, int markiert, const QFont& schrift);
    QSize sizeHint() const override;

  protected:
    void paintEvent(QPaintEvent*) override;

  private:
    TLoesungsweg weg_;
    int markiert_ = -1;
    QSize groesse_;
};

class TLoesungswegFenster : public QWidget {
    Q_OBJECT
  public:
    explicit TLoesungswegFenster(QWidget* eltern);

    // Zeigt den Weg von Frage nummer mit den Antworten des Schülers; false (und nichts
    // gezeigt), wenn der Typ keinen Lösungsweg hat.
    bool Zeige(const TFrage& frage, int nummer, const std::string& antwort1,
               const std::string& antwort2, const QFont& schrift);

    // Der Satz zum typischen Fehler (leer, wenn keiner passt) und der gezeigte Weg.
    QString Fehlersatz() const;
    const TLoesungsweg& Weg() const { return weg_; }
    int Markiert() const { return markiert_; }

    QLabel* Fehler;
    TWegFlaeche* Flaeche;

  protected:
    void keyPressEvent(QKeyEvent* e) override;
    void closeEvent(QCloseEvent* e) override;

  private:
    TLoesungsweg weg_;
    int markiert_ = -1;
};
