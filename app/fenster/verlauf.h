// Der Verlauf im Ergebnisdialog: je gewähltem Thema der gewichtete Anteil ganz richtiger
// Fragen nach jedem Blatt als Linie (0 bis 100 %), die Punkte je Blatt als graue Balken.
// Dieselbe Zeichnung geht auf den Bildschirm, auf Papier und in ein PNG-Bild.
#pragma once

#include <QString>
#include <QWidget>
#include <array>
#include <functional>
#include <map>
#include <string>
#include <thread>
#include <vector>

#include "app/fenster/buendeln.h"
#include "daten/journal.h"

class QPainter;

// Ein Thema, wie der Verlauf es anbietet: seine Nummer, sein Name und seine Typen, soweit
// sie zur jetzigen Übungsart gehören.
struct TVerlaufsthema {
    int nummer = 0;
    std::string name;
    std::array<bool, AnzahlTypen> typen{};
};

// Die Themen mit wenigstens einem Typ unter den Typen der Übungsart (imBetrieb), in der
// Reihenfolge der Themen.
std::vector<TVerlaufsthema> ThemenDerTypen(const std::array<bool, AnzahlTypen>& imBetrieb);

// Beschriftung eines Blatts unter der Achse: seine Nummer (ab 1), darunter das Datum, wenn
// der Satz eines trägt («15.12.2026»).
QString BlattBeschriftung(const TJournal& journal, std::size_t j);

// Welche Blätter (ab 0) unter der Achse beschriftet werden: das erste, das letzte und
// dazwischen jedes Vielfache des kleinsten runden Schritts (1, 2, 5, 10, 20, 50, ...), bei dem
// keine Beschriftung die vorige berührt; so fehlt keine Zahl der Reihe. Nur ein Vielfaches,
// das der Beschriftung des letzten Blatts zu nahe käme, entfällt. anfang(j): wo die
// Beschriftung von Blatt j links beginnt (aufsteigend in j); abstand: so weit muss die nächste
// rechts davon beginnen.
struct TAchsenbeschriftung {
    std::size_t schritt = 1;
    std::vector<std::size_t> blaetter;
};
TAchsenbeschriftung BeschrifteteBlaetter(std::size_t n,
                                         const std::function<double(std::size_t)>& anfang,
                                         double abstand);

class TVerlaufsbild : public QWidget {
    Q_OBJECT
  public:
    explicit TVerlaufsbild(QWidget* eltern = nullptr);
    ~TVerlaufsbild() override;

    // Bis zu so vielen Blättern rechnet das Bild seine Linien beim Malen selbst; bei längeren
    // Journalen rechnet ein eigener Faden, und das Fenster bleibt bedienbar.
    static constexpr std::size_t SofortGrenze = 1000;
    // Wahr, solange der Faden für die gewählten Themen rechnet.
    bool Rechnet() const { return rechnet_; }

    // Neues Journal oder neue Themen: der Zwischenspeicher der Linien wird verworfen. Das
    // Journal muss leben, solange das Bild es zeigt.
    void Setze(const TJournal* journal, std::vector<TVerlaufsthema> themen);
    // Die gezeigten Themen als Indizes in Themen().
    void Waehle(std::vector<int> indizes);
    const std::vector<TVerlaufsthema>& Themen() const { return themen_; }
    const std::vector<int>& Gewaehlt() const { return gewaehlt_; }

    // Der Verlauf eines Themas nach jedem Blatt; beim ersten Bedarf gerechnet, dann gemerkt.
    const std::vector<TVerlaufspunkt>& Verlauf(int index);

    // Ein Punkt einer Linie: Blatt (ab 0) und Anteil 0..1.
    struct Punkt {
        std::size_t blatt;
        double wert;
    };
    // Die Punkte, die für das Thema gezeichnet werden (gebündelt; ohne Blätter vor dem
    // ersten Vorkommen des Themas).
    std::vector<Punkt> Linie(int index);
    const std::vector<TBalken>& Balken();

    // Der Text statt der Zeichnung, wenn es nichts zu zeichnen gibt; sonst leer.
    QString Hinweis() const;

    // Zeichnet in das Rechteck (logische Einheiten, Schrift in Pixeln der Größe schrift);
    // titel steht, wenn nicht leer, als Überschrift darüber (auf Papier und im Bild).
    void Male(QPainter& p, const QRectF& flaeche, int schrift, const QString& titel);

  protected:
    void paintEvent(QPaintEvent*) override;

  private:
    void RechneImHintergrund();

    const TJournal* journal_ = nullptr;
    std::vector<TVerlaufsthema> themen_;
    std::vector<int> gewaehlt_;
    std::map<int, std::vector<TVerlaufspunkt>> verlaeufe_;
    std::map<int, std::vector<Punkt>> linien_;
    std::vector<TBalken> balken_;
    bool balkenDa_ = false;
    // Der rechnende Faden; seine Ergebnisse gelten nur für die Generation, mit der er begann
    // (Setze zählt sie weiter).
    std::thread arbeiter_;
    int generation_ = 0;
    bool rechnet_ = false;
};
