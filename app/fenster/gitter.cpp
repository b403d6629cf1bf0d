// Das gemalte Gitter: Geometrie, Malen, Maus, Tastatur und Bildlauf.
#include "app/fenster/gitter.h"

#include "app/fenster/zugang.h"

#include <QHelpEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QToolTip>
#include <algorithm>

namespace {
// Each cell is followed by a line of this width on its right and below, so sums over cells add it
// every time, while a cell's own rectangle leaves it out.
constexpr int Linie = TGitterachse::Linie;
const QColor Festfarbe(240, 240, 240);
} // namespace

TDrawGrid::TDrawGrid(QWidget* eltern) : QAbstractScrollArea(eltern) {
    setFrameStyle(QFrame::Panel | QFrame::Sunken);
    setLineWidth(2);
    setFocusPolicy(Qt::StrongFocus);
    // Waagrecht blättert das Gitter, wenn eine breite Frage die Fragenspalte breiter macht
    // als das Fenster.
    setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    // Without tracking, mouseMoveEvent would only arrive while a button is held, and the hint
    // could not follow the pointer from cell to cell.
    viewport()->setMouseTracking(true);
    // paintEvent covers every exposed pixel itself, so a background fill beforehand would be
    // wasted.
    viewport()->setAutoFillBackground(false);
    // The bar counts from 0 but the movable rows start at 1, hence the + 1. While imBildlauf_ is
    // set, the grid itself is moving the bar and the signal must not come back as a scroll.
    connect(verticalScrollBar(), &QScrollBar::valueChanged, this, [this](int wert) {
        if (imBildlauf_) return;
        SetzeTopRow(wert + 1);
    });
    // Unlike the vertical bar, this one counts pixels, so its value is links_ without any
    // conversion.
    connect(horizontalScrollBar(), &QScrollBar::valueChanged, this, [this](int wert) {
        if (imBildlauf_) return;
        SetzeLinks(wert);
    });
}

// At least one column and one row remain, so groessen[0] can be read anywhere. Existing cells keep
// their sizes; only added ones get 64 or 24. The inner max keeps the upper bound of clamp from
// falling below 1.
void TDrawGrid::SetzeGroesse(int spalten, int zeilen) {
    spalten_.groessen.resize(std::max(1, spalten), 64);
    zeilen_.groessen.resize(std::max(1, zeilen), 24);
    spalte_ = std::clamp(spalte_, 1, std::max(1, spalten - 1));
    zeile_ = std::clamp(zeile_, 1, std::max(1, zeilen - 1));
    BildlaufNeu();
    viewport()->update();
}

void TDrawGrid::SetzeSpaltenbreite(int spalte, int breite) {
    if (spalte < 0 || spalte >= ColCount()) return;
    spalten_.groessen[spalte] = breite;
    WaagrechtNeu();
    viewport()->update();
}

void TDrawGrid::SetzeZeilenhoehe(int zeile, int hoehe) {
    if (zeile < 0 || zeile >= RowCount()) return;
    zeilen_.groessen[zeile] = hoehe;
    BildlaufNeu();
    viewport()->update();
}

// Fits links_ and the bar to the column widths. If the columns add up to 900 and the area is 700
// wide, ueber is 200 and a links_ of 250 drops to 200. TopLeftChanged is emitted only if the
// position really moved.
void TDrawGrid::WaagrechtNeu() {
    const int ueber = std::max(0, spalten_.Summe() - viewport()->width());
    const int vorher = links_;
    links_ = std::clamp(links_, 0, ueber);
    // setRange can already change the bar's value and so emit valueChanged; the flag therefore has
    // to be set before it, not just before setValue.
    imBildlauf_ = true;
    horizontalScrollBar()->setRange(0, ueber);
    horizontalScrollBar()->setPageStep(std::max(1, viewport()->width() - spalten_.groessen[0]));
    horizontalScrollBar()->setSingleStep(20);
    horizontalScrollBar()->setValue(links_);
    imBildlauf_ = false;
    if (links_ != vorher) {
        viewport()->update();
        emit TopLeftChanged();
    }
}

void TDrawGrid::SetzeLinks(int pixel) {
    pixel = std::clamp(pixel, 0, std::max(0, spalten_.Summe() - viewport()->width()));
    if (pixel == links_) return;
    links_ = pixel;
    imBildlauf_ = true;
    horizontalScrollBar()->setValue(links_);
    imBildlauf_ = false;
    viewport()->update();
    emit TopLeftChanged();
}

// Both edges are viewport coordinates at the present scroll position. With width 700, column 0
// ending at 65, links_ 40 and a range of 100 to 760, the right edge asks for 100; the left edge
// would then land at 40, under column 0, so neu goes back to 75.
void TDrawGrid::BereichZeigen(int links, int rechts) {
    const int frei0 = spalten_.groessen[0] + Linie;
    const int breite = viewport()->width();
    int neu = links_;
    if (rechts > breite) neu += rechts - breite;
    // Der linke Rand hat Vorrang: lieber rechts etwas abgeschnitten als den Anfang verlieren.
    if (links - (neu - links_) < frei0) neu -= frei0 - (links - (neu - links_));
    SetzeLinks(neu);
}

int TDrawGrid::LetzteTopRow() const {
    // Die größte oberste Zeile, bei der die letzten Zeilen die Fläche noch füllen.
    return zeilen_.Letzte(viewport()->height());
}

// Row 1 on top corresponds to bar value 0. With 20 rows and letzte 12 the range is 0 to 11 and a
// page is 8. No TopLeftChanged is emitted here, even if the clamp moves the top row.
void TDrawGrid::BildlaufNeu() {
    const int letzte = LetzteTopRow();
    zeilen_.erste = std::clamp(zeilen_.erste, 1, letzte);
    imBildlauf_ = true;
    verticalScrollBar()->setRange(0, letzte - 1);
    verticalScrollBar()->setPageStep(std::max(1, RowCount() - letzte));
    verticalScrollBar()->setValue(zeilen_.erste - 1);
    imBildlauf_ = false;
}

void TDrawGrid::SetzeTopRow(int zeile) {
    zeile = std::clamp(zeile, 1, LetzteTopRow());
    if (zeile == zeilen_.erste) return;
    zeilen_.erste = zeile;
    imBildlauf_ = true;
    verticalScrollBar()->setValue(zeilen_.erste - 1);
    imBildlauf_ = false;
    viewport()->update();
    emit TopLeftChanged();
}

// Scrolls no further than needed: a row above the area becomes the top one, a row below it ends up
// at the bottom. With 100 pixels free and 25 per row including its line, row 10 gives oben 7. A
// row taller than the area becomes the top row itself.
void TDrawGrid::ZeileZeigen(int zeile) {
    if (zeile < 1 || zeile >= RowCount()) return;
    if (zeile < zeilen_.erste) {
        SetzeTopRow(zeile);
        return;
    }
    // Von der gewünschten Zeile nach oben so viele Zeilen, wie ganz in die Fläche passen.
    const int frei = viewport()->height() - (zeilen_.groessen[0] + Linie);
    int summe = zeilen_.groessen[zeile] + Linie, oben = zeile;
    while (oben > 1 && summe + zeilen_.groessen[oben - 1] + Linie <= frei) {
        --oben;
        summe += zeilen_.groessen[oben] + Linie;
    }
    // Schon ganz zu sehen? Dann nicht blättern.
    const QRect r = ZellRechteck(0, zeile);
    // Column 0 stands for the whole row because links_ never shifts it. An empty rectangle counts
    // as not visible.
    if (!r.isEmpty() && r.bottom() < viewport()->height()) return;
    SetzeTopRow(std::max(zeilen_.erste, oben));
}

// Moves the current cell without scrolling and without SelectCell; WaehleZelle adds both.
void TDrawGrid::SetzeAktuell(int spalte, int zeile) {
    spalte_ = std::clamp(spalte, 1, std::max(1, ColCount() - 1));
    zeile_ = std::clamp(zeile, 1, std::max(1, RowCount() - 1));
    viewport()->update();
    ZelleAlsFokusMelden(this, spalte_, zeile_);
}

// Fixed and nonexistent cells are ignored. SelectCell comes last, so receivers find the row
// scrolled into view and the current cell already set. It is also emitted when the cell was
// current before, which Enter and F2 rely on.
void TDrawGrid::WaehleZelle(int spalte, int zeile) {
    if (spalte < 1 || spalte >= ColCount() || zeile < 1 || zeile >= RowCount()) return;
    ZeileZeigen(zeile);
    SetzeAktuell(spalte, zeile);
    emit SelectCell(spalte, zeile);
}

// Only the vertical direction is tested for visibility. x may be negative or lie beyond the right
// edge: a column starting at 65 with links_ 40 yields 25, partly under column 0.
QRect TDrawGrid::ZellRechteck(int spalte, int zeile) const {
    if (spalte < 0 || spalte >= ColCount() || zeile < 0 || zeile >= RowCount()) return {};
    const int y = zeilen_.Anfang(zeile);
    if (y < 0 || (zeile > 0 && y >= viewport()->height())) return {};
    const int x = spalten_.Anfang(spalte) - (spalte > 0 ? links_ : 0);
    return QRect(x, y, spalten_.groessen[spalte], zeilen_.groessen[zeile]);
}

// Use spalte and zeile as a cell only if the result is true. With links_ 40, a point at x 100 is
// looked up at 140, while one over column 0 stays as it is.
bool TDrawGrid::ZelleBei(QPoint p, int& spalte, int& zeile) const {
    spalte = -1;
    zeile = -1;
    // Rechts von Spalte 0 liegen die Spalten um den waagrechten Bildlauf verschoben.
    const int px = p.x() >= spalten_.groessen[0] + Linie ? p.x() + links_ : p.x();
    spalte = spalten_.Bei(px);
    zeile = zeilen_.Bei(p.y());
    return spalte >= 0 && zeile >= 0;
}

void TDrawGrid::paintEvent(QPaintEvent* e) {
    QPainter p(viewport());
    p.setFont(font());
    // Gemalt wird nur, was freigelegt ist: Zellen, die samt ihren Linien (rechts und unten
    // ein Pixel) den Bereich nicht berühren, bleiben liegen. Jede Zelle füllt sich selbst,
    // die Linien decken die Fugen; weiß gefüllt wird nur, was rechts und unter den Zellen
    // übrig bleibt.
    const QRect frei = e->rect();
    int rechts = 0;
    auto maleZeile = [&](int r, int y) {
        // A skipped row leaves rechts untouched. That does no harm, since the columns lie the same
        // in every row and one painted row supplies the full value.
        if (y > frei.bottom() || y + zeilen_.groessen[r] + Linie <= frei.top()) return;
        // Spalte 0 zuletzt: sie steht fest über dem, was waagrecht unter ihr durchläuft.
        for (int k = 1; k <= ColCount(); ++k) {
            // With four columns the order is 1, 2, 3, 0; with a single column it is just 0.
            const int c = k % ColCount();
            const int x = spalten_.Anfang(c) - (c > 0 ? links_ : 0);
            const QRect zelle(x, y, spalten_.groessen[c], zeilen_.groessen[r]);
            // Taken before the skip below, so columns outside the exposed area count too. A cell
            // at 65 with width 64 has its line at 129, which makes rechts 130, the first pixel
            // after it.
            rechts = std::max(rechts, zelle.right() + 2);
            if (!zelle.adjusted(0, 0, 1, 1).intersects(frei)) continue;
            const bool fest = r == 0 || c == 0;
            p.fillRect(zelle, fest ? Festfarbe : QColor(Qt::white));
            if (DrawCell) {
                // Clipping keeps long contents out of the neighbouring cells, and save and restore
                // keep pen, font and clip changes made by DrawCell from reaching the next cell.
                p.save();
                p.setClipRect(zelle);
                DrawCell(p, c, r, zelle);
                p.restore();
            }
            if (auswahlZeigen && !fest && c == spalte_ && r == zeile_) {
                p.save();
                p.setPen(QPen(Qt::black, 1, Qt::DotLine));
                p.setBrush(Qt::NoBrush);
                // With a pen one pixel wide, drawRect reaches one pixel beyond the rectangle's
                // width and height; the reduction keeps the frame off the grid lines.
                p.drawRect(zelle.adjusted(0, 0, -1, -1));
                p.restore();
            }
            // Linien rechts und unten; die der festen Zellen dunkler.
            p.setPen(fest ? QColor(128, 128, 128) : QColor(192, 192, 192));
            p.drawLine(zelle.right() + 1, zelle.top(), zelle.right() + 1, zelle.bottom() + 1);
            p.drawLine(zelle.left(), zelle.bottom() + 1, zelle.right() + 1, zelle.bottom() + 1);
        }
    };
    maleZeile(0, 0);
    int y = zeilen_.groessen[0] + Linie;
    for (int r = zeilen_.erste; r < RowCount() && y < viewport()->height(); ++r) {
        maleZeile(r, y);
        y += zeilen_.groessen[r] + Linie;
    }
    QRegion rest(frei);
    // After the loop, y is the first pixel below the last row. If no row touched the exposed area,
    // rechts is still 0, nothing is subtracted and the whole area turns white.
    rest -= QRect(0, 0, rechts, y);
    for (const QRect& r : rest) p.fillRect(r, Qt::white);
}

void TDrawGrid::resizeEvent(QResizeEvent* e) {
    QAbstractScrollArea::resizeEvent(e);
    WaagrechtNeu();
    const int vorher = zeilen_.erste;
    BildlaufNeu();
    // WaagrechtNeu reports its own shift, BildlaufNeu does not, so the vertical one is compared
    // and reported here.
    if (zeilen_.erste != vorher) emit TopLeftChanged();
}

void TDrawGrid::mousePressEvent(QMouseEvent* e) {
    int spalte, zeile;
    if (!ZelleBei(e->position().toPoint(), spalte, zeile)) return;
    // Selection happens before MouseDown, so its receivers already see the new current cell.
    // MouseDown also comes for fixed cells and other buttons, which select nothing.
    if (e->button() == Qt::LeftButton && spalte >= 1 && zeile >= 1) WaehleZelle(spalte, zeile);
    emit MouseDown(spalte, zeile);
}

void TDrawGrid::mouseMoveEvent(QMouseEvent* e) {
    int spalte, zeile;
    const bool da = ZelleBei(e->position().toPoint(), spalte, zeile);
    const QString text = da && Hinweis ? Hinweis(spalte, zeile) : QString();
    // An empty text is set as well, otherwise the hint of the previous cell would remain.
    viewport()->setToolTip(text);
    QAbstractScrollArea::mouseMoveEvent(e);
}

bool TDrawGrid::viewportEvent(QEvent* e) {
    if (e->type() == QEvent::ToolTip) {
        auto* h = static_cast<QHelpEvent*>(e);
        int spalte, zeile;
        const bool da = ZelleBei(h->pos(), spalte, zeile);
        const QString text = da && Hinweis ? Hinweis(spalte, zeile) : QString();
        viewport()->setToolTip(text);
        if (text.isEmpty())
            QToolTip::hideText();
        else
            QToolTip::showText(h->globalPos(), text, viewport());
        // The event is finished here, so the base class does not handle the tooltip a second time.
        return true;
    }
    return QAbstractScrollArea::viewportEvent(e);
}

// The keys first change plain numbers that may leave the grid; the clamp at the end brings them
// back. Page up from row 3 gives -2 and then 1. Home and End change only the row.
void TDrawGrid::keyPressEvent(QKeyEvent* e) {
    int spalte = spalte_, zeile = zeile_;
    const int letzte = RowCount() - 1;
    switch (e->key()) {
    case Qt::Key_Up:
        --zeile;
        break;
    case Qt::Key_Down:
        ++zeile;
        break;
    case Qt::Key_Left:
        --spalte;
        break;
    case Qt::Key_Right:
        ++spalte;
        break;
    case Qt::Key_PageUp:
        zeile -= 5;
        break;
    case Qt::Key_PageDown:
        zeile += 5;
        break;
    case Qt::Key_Home:
        zeile = 1;
        break;
    case Qt::Key_End:
        zeile = letzte;
        break;
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_F2:
        // Die aktuelle Frage aufmachen: so kommt man ohne Maus an ihre Felder.
        WaehleZelle(spalte_, zeile_);
        return;
    default:
        QAbstractScrollArea::keyPressEvent(e);
        return;
    }
    spalte = std::clamp(spalte, 1, std::max(1, ColCount() - 1));
    zeile = std::clamp(zeile, 1, std::max(1, letzte));
    // At an edge the same cell is selected again and SelectCell is emitted again. In a grid with
    // only fixed cells the clamped index 1 does not exist and WaehleZelle ignores it.
    WaehleZelle(spalte, zeile);
}
