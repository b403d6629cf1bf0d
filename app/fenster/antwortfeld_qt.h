// Das Antwortfeld auf dem Bildschirm: ein Eingabefeld des Hauptfensters. Der Satz
// rechnet seine Lage in Koordinaten der Gitterzelle aus; das Feld merkt sich diese
// und setzt sich selbst dorthin, wo die Stelle im Hauptfenster liegt.
#pragma once

#include <QLineEdit>
#include <functional>

#include "fragen/antwortfeld.h"

class TAntwortEdit : public QLineEdit, public Antwortfeld {
    Q_OBJECT
  public:
    // abbildung: Gitterkoordinaten -> Koordinaten des Elternfensters.
    TAntwortEdit(QWidget* eltern, std::function<QPoint(QPoint)> abbildung);

    int Left() const override { return lage_.x(); }
    int Top() const override { return lage_.y(); }
    int Width() const override { return lage_.width(); }
    int Height() const override { return lage_.height(); }
    void SetzeRechteck(int left, int top, int width, int height) override;
    std::string Text() const override { return text().toStdString(); }
    void SetzeText(const std::string& t) override { setText(QString::fromStdString(t)); }
    bool Visible() const override { return !isHidden(); }
    void SetzeVisible(bool sichtbar) override;
    void Fokussiere() override { setFocus(Qt::OtherFocusReason); }

    // Setzt das Feld neu an seine Stelle (nach einem Bildlauf des Gitters).
    void Nachfuehren();

    // Die Form, die das Feld erwartet: der Hinweis immer als Tooltip, als grauer Platzhalter
    // der Hinweis, sonst die Kurzform, je nachdem, was ganz ins leere Feld passt.
    void SetzeFormhinweis(const QString& hinweis, const QString& kurz = {});
    QString Formhinweis() const { return formhinweis_; }
    QString Formkurz() const { return formkurz_; }

  signals:
    void EingabeFertig(); // Eingabetaste
    void TabVor();        // Tabulator

  protected:
    bool event(QEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    void changeEvent(QEvent* e) override;

  private:
    std::function<QPoint(QPoint)> abbildung_;
    QRect lage_; // wie der Satz sie gesetzt hat
    QString formhinweis_, formkurz_;
    void PlatzhalterAnpassen();
};
