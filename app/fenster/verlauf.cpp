// Der Verlauf: Linien der Themen, Balken der Punkte, Achsen mit Blattnummern und Tagen.
// Alle Maße hängen an der Schriftgröße, damit dieselbe Zeichnung im Fenster, auf einer
// Druckseite und im Bild gleich aussieht.
#include "app/fenster/verlauf.h"

#include <QFontMetricsF>
#include <QPaintEvent>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <cmath>

namespace {

// Farben, Strichart und Marke wechseln unabhängig: auch schwarzweiß gedruckt bleiben
// die Linien unterscheidbar.
const QColor Farben[] = {QColor(0, 90, 200),   QColor(215, 60, 30), QColor(0, 145, 70),
                         QColor(150, 60, 170), QColor(200, 135, 0), QColor(0, 155, 165),
                         QColor(120, 80, 40),  QColor(225, 45, 140)};
const Qt::PenStyle Striche[] = {Qt::SolidLine, Qt::DashLine, Qt::DotLine, Qt::DashDotLine,
                                Qt::DashDotDotLine};
enum class Marke { kreis, quadrat, dreieck, raute, kreuz, plus };
const Marke Marken[] = {Marke::kreis, Marke::quadrat, Marke::dreieck,
                        Marke::raute, Marke::kreuz,   Marke::plus};
const QColor Balkenfarbe(200, 200, 200);

template <class T, std::size_t N> const T& Reihum(const T (&feld)[N], std::size_t i) {
    return feld[i % N];
}

void MaleMarke(QPainter& p, Marke m, QPointF c, double r) {
    switch (m) {
    case Marke::kreis:
        p.drawEllipse(c, r, r);
        break;
    case Marke::quadrat:
        p.drawRect(QRectF(c.x() - r, c.y() - r, 2 * r, 2 * r));
        break;
    case Marke::dreieck:
        p.drawPolygon(
            QPolygonF{{c.x(), c.y() - r}, {c.x() + r, c.y() + r}, {c.x() - r, c.y() + r}});
        break;
    case Marke::raute:
        p.drawPolygon(QPolygonF{
            {c.x(), c.y() - r}, {c.x() + r, c.y()}, {c.x(), c.y() + r}, {c.x() - r, c.y()}});
        break;
    case Marke::kreuz:
        p.drawLine(QPointF(c.x() - r, c.y() - r), QPointF(c.x() + r, c.y() + r));
        p.drawLine(QPointF(c.x() - r, c.y() + r), QPointF(c.x() + r, c.y() - r));
        break;
    case Marke::plus:
        p.drawLine(QPointF(c.x() - r, c.y()), QPointF(c.x() + r, c.y()));
        p.drawLine(QPointF(c.x(), c.y() - r), QPointF(c.x(), c.y() + r));
        break;
    }
}

// Das obere Ende der Punkteskala: die kleinste Zahl 1, 2 oder 4 mal eine Zehnerpotenz (mindestens
// 2), die das Maximum fasst; so ist auch ihre Hälfte ganz.
double SkalenEnde(double maximum) {
    for (double zehn = 1;; zehn *= 10)
        for (double f : {2.0, 4.0, 10.0})
            if (f * zehn >= maximum) return f * zehn;
}

} // namespace

std::vector<TVerlaufsthema> ThemenDerTypen(const std::array<bool, AnzahlTypen>& imBetrieb) {
    std::vector<TVerlaufsthema> themen;
    for (int thema = 1; thema <= AnzahlThemen; ++thema) {
        TVerlaufsthema t{thema, ThemaName(thema), {}};
        bool eines = false;
        for (TFrageTyp typ : TypenImThema(thema))
            if (typ < AnzahlTypen && imBetrieb[typ]) eines = t.typen[typ] = true;
        if (eines) themen.push_back(std::move(t));
    }
    return themen;
}

TAchsenbeschriftung BeschrifteteBlaetter(std::size_t n,
                                         const std::function<double(std::size_t)>& anfang,
                                         double abstand) {
    if (n == 0) return {};
    auto frei = [&](std::size_t vorige, std::size_t j) {
        return anfang(j) >= anfang(vorige) + abstand;
    };
    for (std::size_t zehn = 1;; zehn *= 10)
        for (std::size_t f : {1, 2, 5}) {
            const std::size_t schritt = f * zehn;
            TAchsenbeschriftung b{schritt, {0}};
            bool passt = true;
            // Blatt nummer (ab 1) ist j = nummer - 1; das letzte kommt danach für sich.
            for (std::size_t nummer = schritt; nummer < n && passt; nummer += schritt) {
                if (nummer == 1) continue;
                passt = frei(b.blaetter.back(), nummer - 1);
                if (passt) b.blaetter.push_back(nummer - 1);
            }
            if (!passt) continue;
            if (n > 1) {
                while (b.blaetter.size() > 1 && !frei(b.blaetter.back(), n - 1))
                    b.blaetter.pop_back();
                if (frei(b.blaetter.back(), n - 1)) b.blaetter.push_back(n - 1);
            }
            return b;
        }
}

QString BlattBeschriftung(const TJournal& journal, std::size_t j) {
    QString text = QString::number(j + 1);
    const std::string tag = TagesnummerText(journal.Datum(j));
    if (!tag.empty()) text += QStringLiteral("\n") + QString::fromStdString(tag);
    return text;
}

namespace {

// Die Maße einer Zeichnung, wie die Schritte unten sie teilen: Schrift, Strich, die ganze
// Fläche und die Zeichenfläche z, in der Blätter (x) und Anteile (y) liegen.
struct Diagramm {
    QPainter& p;
    const QFontMetricsF& fm;
    double f;      // Schrifthöhe; alle Abstände sind Vielfache davon
    double strich; // Strichbreite
    double markenradius;
    QRectF flaeche;             // die ganze Fläche
    QRectF z;                   // die Zeichenfläche
    double links, rechts, oben; // Platz für die Skalen links und rechts, Oberkante von z
    std::size_t n;              // Blätter
    double skala;               // oberes Ende der Punkteskala
    bool mitDatum;              // eine Zeile mit den Tagen unter den Nummern

    double Blattbreite() const { return z.width() / static_cast<double>(n); }
    double XBlatt(double j) const { return z.left() + (j + 0.5) * Blattbreite(); }
    double YAnteil(double w) const { return z.bottom() - w * z.height(); }
};

// Die Legende über der Zeichnung: je Thema Linienstück mit Marke und Name, dann die Balken;
// umbrochen, wenn die Zeile voll ist. Gibt die Oberkante dessen zurück, was darunter kommt.
double MaleLegende(QPainter& p, const QFontMetricsF& fm, const QRectF& flaeche, double oben,
                   const std::vector<QString>& themen, std::size_t jeBalken, double strich,
                   double markenradius) {
    const double f = fm.height();
    struct Eintrag {
        QString text;
        int stil; // Index des Themas unter den gewählten, -1 = Balken
    };
    std::vector<Eintrag> eintraege;
    for (std::size_t i = 0; i < themen.size(); ++i)
        eintraege.push_back({themen[i], static_cast<int>(i)});
    eintraege.push_back({jeBalken > 1
                             ? QStringLiteral("Punkte (Mittel aus je %1 Blättern)").arg(jeBalken)
                             : QStringLiteral("Punkte je Blatt"),
                         -1});
    const double probe = 2.4 * f, luecke = 1.2 * f;
    double x = flaeche.left(), zeile = oben;
    for (const Eintrag& e : eintraege) {
        const double breite = probe + 0.4 * f + fm.horizontalAdvance(e.text);
        if (x > flaeche.left() && x + breite > flaeche.right()) {
            x = flaeche.left();
            zeile += 1.3 * f;
        }
        const double mitte = zeile + 0.65 * f;
        if (e.stil < 0) {
            p.fillRect(QRectF(x + 0.6 * f, zeile + 0.15 * f, probe - 1.2 * f, f), Balkenfarbe);
        } else {
            const QColor farbe = Reihum(Farben, e.stil);
            p.setPen(QPen(farbe, strich, Reihum(Striche, e.stil), Qt::FlatCap));
            p.drawLine(QPointF(x, mitte), QPointF(x + probe, mitte));
            p.setPen(QPen(farbe, strich));
            p.setBrush(Qt::white);
            MaleMarke(p, Reihum(Marken, e.stil), QPointF(x + probe / 2, mitte), markenradius);
            p.setBrush(Qt::NoBrush);
        }
        p.setPen(Qt::black);
        p.drawText(QRectF(x + probe + 0.4 * f, zeile, breite, 1.3 * f),
                   Qt::AlignLeft | Qt::AlignVCenter, e.text);
        x += breite + luecke;
    }
    return zeile + 1.3 * f + 0.4 * f;
}

// Die Balken der Punkte, je Bündel von Blättern einer; die Höhe nach der Punkteskala.
void MaleBalken(const Diagramm& d, const std::vector<TBalken>& balken) {
    const QRectF& z = d.z;
    for (const TBalken& b : balken) {
        const double von = z.left() + static_cast<double>(b.erstes) * d.Blattbreite();
        const double breite = static_cast<double>(b.letztes - b.erstes + 1) * d.Blattbreite();
        const double rand = breite > 4 * d.strich ? breite * 0.15 : 0;
        const double hoehe = std::clamp(b.punkte / d.skala, 0.0, 1.0) * z.height();
        d.p.fillRect(QRectF(von + rand, z.bottom() - hoehe, breite - 2 * rand, hoehe), Balkenfarbe);
    }
}

// Gitter und Skalen: 0, 25, 50, 75, 100 %; die Punkte bei 0, der Hälfte und dem Ende; der
// Rahmen und die Namen der beiden Skalen.
void MaleAchsen(const Diagramm& d) {
    QPainter& p = d.p;
    const QRectF& z = d.z;
    const double f = d.f;
    p.setPen(QPen(QColor(120, 120, 120), d.strich / 2, Qt::DotLine));
    for (int k = 1; k < 4; ++k)
        p.drawLine(QPointF(z.left(), d.YAnteil(k / 4.0)), QPointF(z.right(), d.YAnteil(k / 4.0)));
    p.setPen(QPen(Qt::black, d.strich / 2));
    p.setBrush(Qt::NoBrush);
    p.drawRect(z);
    for (int k = 0; k <= 4; ++k) {
        // Die Null steht über der Achse, damit sie nicht in die Blattbeschriftung ragt.
        const double y = k == 0 ? d.YAnteil(0) - f : d.YAnteil(k / 4.0) - f / 2;
        const Qt::Alignment hoehe = k == 0 ? Qt::AlignBottom : Qt::AlignVCenter;
        p.drawText(QRectF(d.flaeche.left(), y, d.links - 0.3 * f, f), Qt::AlignRight | hoehe,
                   QStringLiteral("%1 %").arg(25 * k));
        if (k % 2 == 0)
            p.drawText(QRectF(z.right() + 0.3 * f, y, d.rechts, f), Qt::AlignLeft | hoehe,
                       QString::number(d.skala * k / 4));
    }
    p.drawText(QRectF(d.flaeche.left(), d.oben - 1.7 * f, d.links + z.width() / 2, f),
               Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("Erfolg"));
    p.drawText(QRectF(z.center().x(), d.oben - 1.7 * f, d.flaeche.right() - z.center().x(), f),
               Qt::AlignRight | Qt::AlignVCenter, QStringLiteral("Punkte"));
}

// Blattnummern und Tage unter der Achse, so dicht, wie sie nebeneinander passen: erstes und
// letztes Blatt und die runden Nummern dazwischen; eine Kerbe bei jeder runden Nummer, auch
// der, die dem letzten Blatt weichen musste.
void MaleBlattachse(const Diagramm& d, const TJournal& journal) {
    QPainter& p = d.p;
    const QRectF& z = d.z;
    const double f = d.f;
    const double etikett =
        std::max(d.fm.horizontalAdvance(QString::number(d.n)),
                 d.mitDatum ? d.fm.horizontalAdvance(QStringLiteral("31.12.2026")) : 0.0) +
        0.8 * f;
    p.drawText(QRectF(d.flaeche.left(), z.bottom() + 0.3 * f, d.links - 0.3 * f, f),
               Qt::AlignRight | Qt::AlignVCenter, QStringLiteral("Blatt"));
    if (d.mitDatum)
        p.drawText(QRectF(d.flaeche.left(), z.bottom() + 1.3 * f, d.links - 0.3 * f, f),
                   Qt::AlignRight | Qt::AlignVCenter, QStringLiteral("Datum"));
    auto kerbe = [&](std::size_t j) {
        p.drawLine(QPointF(d.XBlatt(j), z.bottom()), QPointF(d.XBlatt(j), z.bottom() + 0.25 * f));
    };
    // Am Rand rückt die Beschriftung nach innen, statt unter "Datum" oder über die Fläche
    // hinaus zu geraten.
    auto anfang = [&](std::size_t j) {
        const double mitte = d.XBlatt(static_cast<double>(j)) - etikett / 2;
        return std::max(z.left(), std::min(mitte, d.flaeche.right() - etikett));
    };
    auto beschrifte = [&](std::size_t j) {
        const double mitte = d.XBlatt(static_cast<double>(j)) - etikett / 2;
        const double von = anfang(j);
        const Qt::Alignment buendig = von > mitte   ? Qt::AlignLeft
                                      : von < mitte ? Qt::AlignRight
                                                    : Qt::AlignHCenter;
        p.drawText(QRectF(von, z.bottom() + 0.3 * f, etikett, 2 * f), buendig | Qt::AlignTop,
                   BlattBeschriftung(journal, j));
    };
    const TAchsenbeschriftung achse = BeschrifteteBlaetter(d.n, anfang, etikett - 0.4 * f);
    for (std::size_t nummer = achse.schritt; nummer <= d.n; nummer += achse.schritt)
        kerbe(nummer - 1);
    for (std::size_t j : achse.blaetter) {
        kerbe(j);
        beschrifte(j);
    }
}

// Die Linien der gewählten Themen, darauf Marken: höchstens eine je zwei Schrifthöhen, damit
// sie lesbar bleiben. linien[i] gehört zum i-ten gewählten Thema (Farbe, Strich, Marke).
void MaleLinien(const Diagramm& d, const std::vector<std::vector<TVerlaufsbild::Punkt>>& linien) {
    QPainter& p = d.p;
    const double r = d.markenradius, s = d.strich;
    p.setClipRect(d.z.adjusted(-r - s, -r - s, r + s, r + s));
    for (std::size_t i = 0; i < linien.size(); ++i) {
        const std::vector<TVerlaufsbild::Punkt>& linie = linien[i];
        if (linie.empty()) continue;
        const QColor farbe = Reihum(Farben, i);
        QPainterPath pfad;
        for (std::size_t k = 0; k < linie.size(); ++k) {
            const QPointF q(d.XBlatt(static_cast<double>(linie[k].blatt)),
                            d.YAnteil(linie[k].wert));
            if (k == 0)
                pfad.moveTo(q);
            else
                pfad.lineTo(q);
        }
        p.setPen(QPen(farbe, s * 1.5, Reihum(Striche, i), Qt::FlatCap, Qt::RoundJoin));
        p.setBrush(Qt::NoBrush);
        p.drawPath(pfad);
        p.setPen(QPen(farbe, s));
        p.setBrush(Qt::white);
        const double abstand = 2 * d.f;
        double letzte = -1e300;
        for (const TVerlaufsbild::Punkt& q : linie) {
            const double xq = d.XBlatt(static_cast<double>(q.blatt));
            if (xq - letzte < abstand) continue;
            MaleMarke(p, Reihum(Marken, i), QPointF(xq, d.YAnteil(q.wert)), r);
            letzte = xq;
        }
    }
}

} // namespace

TVerlaufsbild::TVerlaufsbild(QWidget* eltern) : QWidget(eltern) {
    setMinimumSize(200, 150);
    setAttribute(Qt::WA_OpaquePaintEvent);
}

TVerlaufsbild::~TVerlaufsbild() {
    // Der Faden arbeitet auf einer eigenen Kopie des Journals; warten muss man nur, damit er
    // nicht ein gelöschtes Bild benachrichtigt.
    if (arbeiter_.joinable()) arbeiter_.join();
}

void TVerlaufsbild::RechneImHintergrund() {
    if (rechnet_ || !journal_) return;
    std::vector<std::pair<int, std::array<bool, AnzahlTypen>>> fehlend;
    for (int i : gewaehlt_)
        if (!verlaeufe_.count(i)) fehlend.emplace_back(i, themen_[i].typen);
    if (fehlend.empty()) return;
    if (arbeiter_.joinable()) arbeiter_.join(); // längst fertig: sein Ergebnis ist schon da
    rechnet_ = true;
    // Eine Kopie: der Dialog lädt das Journal beim nächsten Zeigen neu, während der Faden
    // womöglich noch rechnet.
    auto kopie = std::make_shared<const TJournal>(*journal_);
    arbeiter_ = std::thread([this, kopie, fehlend, generation = generation_] {
        std::vector<std::pair<int, std::vector<TVerlaufspunkt>>> ergebnis;
        for (const auto& [index, typen] : fehlend)
            ergebnis.emplace_back(index, GewichtsVerlauf(*kopie, typen));
        QMetaObject::invokeMethod(
            this,
            [this, generation, ergebnis = std::move(ergebnis)]() mutable {
                rechnet_ = false;
                if (generation == generation_)
                    for (auto& [index, verlauf] : ergebnis)
                        verlaeufe_.emplace(index, std::move(verlauf));
                update(); // malt, oder rechnet, was inzwischen dazu gewählt wurde
            },
            Qt::QueuedConnection);
    });
}

void TVerlaufsbild::Setze(const TJournal* journal, std::vector<TVerlaufsthema> themen) {
    ++generation_;
    journal_ = journal;
    themen_ = std::move(themen);
    gewaehlt_.clear();
    verlaeufe_.clear();
    linien_.clear();
    balken_.clear();
    balkenDa_ = false;
    update();
}

void TVerlaufsbild::Waehle(std::vector<int> indizes) {
    std::erase_if(indizes,
                  [this](int i) { return i < 0 || i >= static_cast<int>(themen_.size()); });
    gewaehlt_ = std::move(indizes);
    update();
}

const std::vector<TVerlaufspunkt>& TVerlaufsbild::Verlauf(int index) {
    auto it = verlaeufe_.find(index);
    if (it == verlaeufe_.end()) {
        std::vector<TVerlaufspunkt> v;
        if (journal_ && index >= 0 && index < static_cast<int>(themen_.size()))
            v = GewichtsVerlauf(*journal_, themen_[index].typen);
        it = verlaeufe_.emplace(index, std::move(v)).first;
    }
    return it->second;
}

std::vector<TVerlaufsbild::Punkt> TVerlaufsbild::Linie(int index) {
    auto it = linien_.find(index);
    if (it != linien_.end()) return it->second;
    const std::vector<TVerlaufspunkt>& verlauf = Verlauf(index);
    std::vector<double> werte(verlauf.size());
    for (std::size_t j = 0; j < verlauf.size(); ++j) werte[j] = verlauf[j].Anteil();
    std::vector<Punkt> linie;
    for (std::size_t j : BuendelAuswahl(werte, VerlaufPunktgrenze))
        if (werte[j] >= 0) linie.push_back({j, werte[j]});
    return linien_.emplace(index, std::move(linie)).first->second;
}

const std::vector<TBalken>& TVerlaufsbild::Balken() {
    if (!balkenDa_) {
        std::vector<std::int32_t> punkte;
        if (journal_) {
            punkte.resize(journal_->Anzahl());
            for (std::size_t j = 0; j < punkte.size(); ++j) punkte[j] = journal_->Punkte(j);
        }
        balken_ = BalkenBuendeln(punkte, VerlaufBalkengrenze);
        balkenDa_ = true;
    }
    return balken_;
}

QString TVerlaufsbild::Hinweis() const {
    if (!journal_ || journal_->Leer())
        return QStringLiteral(
            "Noch keine ausgewerteten Blätter – der Verlauf erscheint nach dem ersten Blatt.");
    if (themen_.empty())
        return QStringLiteral("Zu den Fragetypen dieser Übungsart gehört kein Thema.");
    if (gewaehlt_.empty())
        return QStringLiteral("Kein Thema gewählt – bitte links eines oder mehrere ankreuzen.");
    return {};
}

void TVerlaufsbild::Male(QPainter& p, const QRectF& flaeche, int schrift, const QString& titel) {
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    QFont normal = p.font();
    normal.setPixelSize(std::max(1, schrift));
    normal.setBold(false);
    p.setFont(normal);
    const QFontMetricsF fm(normal);
    const double f = fm.height();
    double oben = flaeche.top();

    p.setPen(Qt::black);
    if (!titel.isEmpty()) {
        QFont fett = normal;
        fett.setBold(true);
        p.setFont(fett);
        p.drawText(QRectF(flaeche.left(), oben, flaeche.width(), 1.4 * f),
                   Qt::AlignLeft | Qt::AlignVCenter, titel);
        p.setFont(normal);
        oben += 1.8 * f;
    }
    const QString hinweis = Hinweis();
    if (!hinweis.isEmpty()) {
        p.drawText(QRectF(flaeche.left(), oben, flaeche.width(), flaeche.bottom() - oben),
                   Qt::AlignCenter | Qt::TextWordWrap, hinweis);
        p.restore();
        return;
    }

    const std::size_t n = journal_->Anzahl();
    const std::vector<TBalken>& balken = Balken();
    double hoechste = 0;
    for (const TBalken& b : balken) hoechste = std::max(hoechste, b.punkte);
    const double skala = SkalenEnde(hoechste);
    const double strich = std::max(1.0, f / 8);
    const double markenradius = f / 4;

    std::vector<QString> namen;
    for (int i : gewaehlt_) namen.push_back(QString::fromStdString(themen_[i].name));
    const std::size_t jeBalken =
        balken.empty() ? 1 : balken.front().letztes - balken.front().erstes + 1;
    oben = MaleLegende(p, fm, flaeche, oben, namen, jeBalken, strich, markenradius);

    // Die Zeichenfläche: links die Prozente, rechts die Punkte, unten Nummer und Tag.
    bool mitDatum = false;
    for (std::size_t j = 0; j < n && !mitDatum; ++j) mitDatum = journal_->Datum(j) != 0;
    const double links = std::max(fm.horizontalAdvance(QStringLiteral("100 %")),
                                  fm.horizontalAdvance(QStringLiteral("Datum"))) +
                         0.6 * f;
    const double rechts = fm.horizontalAdvance(QString::number(skala)) + 0.6 * f;
    const double unten = (mitDatum ? 2.2 : 1.2) * f + 0.3 * f;
    oben += 1.6 * f; // Platz für "Erfolg" und "Punkte" über den Skalen
    const QRectF z(flaeche.left() + links, oben, flaeche.width() - links - rechts,
                   flaeche.bottom() - unten - oben);
    if (z.width() < 2 * f || z.height() < 2 * f) {
        p.restore();
        return;
    }
    const Diagramm d{p,     fm,     f,    strich, markenradius, flaeche, z,
                     links, rechts, oben, n,      skala,        mitDatum};

    std::vector<std::vector<Punkt>> linien;
    for (int i : gewaehlt_) linien.push_back(Linie(i));
    // Balken zuerst, damit die Linien darüber liegen.
    MaleBalken(d, balken);
    MaleAchsen(d);
    MaleBlattachse(d, *journal_);
    MaleLinien(d, linien);
    p.restore();
}

void TVerlaufsbild::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.fillRect(rect(), Qt::white);
    p.setFont(font());
    bool fehlt = false;
    if (journal_ && journal_->Anzahl() > SofortGrenze)
        for (int i : gewaehlt_) fehlt = fehlt || !verlaeufe_.count(i);
    if (fehlt) {
        RechneImHintergrund();
        p.drawText(
            rect(), Qt::AlignCenter | Qt::TextWordWrap,
            QStringLiteral("Der Verlauf von %1 Blättern wird berechnet …").arg(journal_->Anzahl()));
        return;
    }
    Male(p, QRectF(rect()).adjusted(6, 6, -6, -6), QFontInfo(font()).pixelSize(), {});
}
