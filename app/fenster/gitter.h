// Das Gitter des Blatts, selbst gemalt, weil der Satz jede Fragezelle zeichnet und die
// Antwortfelder über ihr liegen: feste Zeile 0 und Spalte 0, Spaltenbreiten und
// Zeilenhöhen von außen, senkrechter Bildlauf zeilenweise, waagrechter pixelweise
// (Spalte 0 bleibt dabei stehen). Was in einer Zelle steht, malt der Besitzer; das
// Gitter meldet Auswahl, Bildlauf, Klicks und fragt nach dem Hinweistext.
#pragma once

#include <QAbstractScrollArea>
#include <functional>
#include <vector>

#include "app/fenster/gitterachse.h"

class TDrawGrid : public QAbstractScrollArea {
    Q_OBJECT
  public:
    explicit TDrawGrid(QWidget* eltern = nullptr);

    void SetzeGroesse(int spalten, int zeilen);
    int ColCount() const { return spalten_.Anzahl(); }
    int RowCount() const { return zeilen_.Anzahl(); }
    void SetzeSpaltenbreite(int spalte, int breite);
    void SetzeZeilenhoehe(int zeile, int hoehe);
    int ColWidth(int spalte) const { return spalten_.groessen.at(spalte); }
    int RowHeight(int zeile) const { return zeilen_.groessen.at(zeile); }

    // Die oberste sichtbare bewegliche Zeile (1..).
    int TopRow() const { return zeilen_.erste; }
    void SetzeTopRow(int zeile);
    // Blättert so, dass die Zeile ganz zu sehen ist (soweit sie in die Fläche passt).
    void ZeileZeigen(int zeile);
    // Der waagrechte Bildlauf in Pixeln: um so viel sind die Spalten ab 1 nach links geschoben.
    int Links() const { return links_; }
    void SetzeLinks(int pixel);
    // Blättert waagrecht so, dass die Zeichenfläche von x = links bis vor rechts (in
    // Koordinaten der Zeichenfläche) rechts neben Spalte 0 zu sehen ist, soweit sie passt.
    void BereichZeigen(int links, int rechts);
    int Col() const { return spalte_; }
    int Row() const { return zeile_; }
    // Setzt die aktuelle Zelle ohne Meldung.
    void SetzeAktuell(int spalte, int zeile);
    // Die aktuelle Zelle wählen, wie es Maus und Tastatur tun: zeigen, setzen, melden.
    void WaehleZelle(int spalte, int zeile);

    // Rechteck der Zelle in Koordinaten der Zeichenfläche (viewport); leer, wenn nicht zu sehen.
    QRect ZellRechteck(int spalte, int zeile) const;
    // Die Zelle unter einem Punkt der Zeichenfläche; false außerhalb jeder Zelle.
    bool ZelleBei(QPoint p, int& spalte, int& zeile) const;

    // Mal den Inhalt der Zelle (Hintergrund ist schon gefüllt).
    std::function<void(QPainter&, int spalte, int zeile, const QRect&)> DrawCell;
    // Der Hinweis zu einer Zelle; leer = kein Hinweis.
    std::function<QString(int spalte, int zeile)> Hinweis;
    // Was ein Screenreader über eine Zelle sagt: ihr Name oder ihre Beschreibung.
    std::function<QString(int spalte, int zeile, bool beschreibung)> Vorlesen;
    // Zeigt die aktuelle Zelle eingerahmt (nach der Auswertung).
    bool auswahlZeigen = false;

  signals:
    void SelectCell(int spalte, int zeile);
    void TopLeftChanged();
    void MouseDown(int spalte, int zeile);

  protected:
    void paintEvent(QPaintEvent*) override;
    void resizeEvent(QResizeEvent*) override;
    void mousePressEvent(QMouseEvent*) override;
    void mouseMoveEvent(QMouseEvent*) override;
    void keyPressEvent(QKeyEvent*) override;
    bool viewportEvent(QEvent*) override;

  private:
    void BildlaufNeu();
    int LetzteTopRow() const;
    void WaagrechtNeu();

    // Die Spalten blättern pixelweise (links_), ihre erste bewegliche bleibt Spalte 1; die
    // Zeilen zeilenweise ab zeilen_.erste.
    TGitterachse spalten_{{64}}, zeilen_{{24}};
    int links_ = 0;
    int spalte_ = 1, zeile_ = 1;
    bool imBildlauf_ = false;
};
