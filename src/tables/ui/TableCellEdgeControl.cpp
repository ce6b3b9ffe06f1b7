/*
 * Draws a small picture of a table block and turns clicks on it into a selection of edges.
 * Painting, hit testing and PointOn share one table of line positions, so an edge is hit where it
 * is drawn. The drawn and selected flags are indexed by the same edge numbers, and changing them
 * asks for a repaint. A click emits SelectionChanged; SetSelected does not.
 */
#include "tables/ui/TableCellEdgeControl.h"

#include <QMouseEvent>
#include <QPainter>

#include <cstdlib>

namespace {

// The block drawn over 14,14 to 88,88, its inner lines through the middle.
constexpr int kFirst = 14;
constexpr int kLast = 88;
constexpr int kMiddle = (kFirst + kLast) / 2;
constexpr int kReach = 5;

// Edge 0 left, 1 top, 2 right, 3 bottom, 4 inner vertical, 5 inner
// horizontal: where the line stands and whether it runs down.
struct EdgeLine
{
    int at;
    bool vertical;
};
constexpr EdgeLine kLines[TableCellEdgeControl::kEdges] = {{kFirst, true},  {kFirst, false}, {kLast, true},
                                                          {kLast, false},  {kMiddle, true}, {kMiddle, false}};

} // namespace

TableCellEdgeControl::TableCellEdgeControl(QWidget* parent) : QWidget(parent)
{
    setFixedSize(sizeHint());
    setFocusPolicy(Qt::StrongFocus);
}

void TableCellEdgeControl::SetDrawn(int edge, bool drawn)
{
    m_drawn[size_t(edge)] = drawn;
    update();
}

void TableCellEdgeControl::SetSelected(int edge, bool selected)
{
    m_selected[size_t(edge)] = selected;
    update();
}

int TableCellEdgeControl::EdgeAt(const QPoint& point)
{
    int best = -1;
    // Starting one past the reach accepts a distance of 5 and refuses 6. The strict comparison
    // below leaves a tie with the lower edge number, so the corner 14,14 counts as left, not top.
    int nearest = kReach + 1;
    for (int edge = 0; edge < kEdges; ++edge) {
        const EdgeLine& line = kLines[edge];
        const int across = line.vertical ? point.x() : point.y();
        const int along = line.vertical ? point.y() : point.x();
        if (along < kFirst - kReach || along > kLast + kReach)
            continue;
        const int distance = std::abs(across - line.at);
        if (distance < nearest) {
            nearest = distance;
            best = edge;
        }
    }
    return best;
}

QPoint TableCellEdgeControl::PointOn(int edge)
{
    const EdgeLine& line = kLines[edge];
    // A quarter along, clear of the crossing inner line.
    const int along = kFirst + (kLast - kFirst) / 4;
    // 14 + 74 / 4 gives 32, which is 18 from the first line and 19 from the middle one. Both are
    // beyond the reach, so EdgeAt finds this same edge again.
    return line.vertical ? QPoint(line.at, along) : QPoint(along, line.at);
}

void TableCellEdgeControl::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), palette().base());
    for (int edge = 0; edge < kEdges; ++edge) {
        const EdgeLine& line = kLines[edge];
        const QPoint from = line.vertical ? QPoint(line.at, kFirst) : QPoint(kFirst, line.at);
        const QPoint to = line.vertical ? QPoint(line.at, kLast) : QPoint(kLast, line.at);
        if (m_selected[size_t(edge)]) {
            // The wide band is painted first so that the thinner line stays visible on top of it.
            painter.setPen(QPen(palette().highlight().color(), 6));
            painter.drawLine(from, to);
        }
        painter.setPen(m_drawn[size_t(edge)] ? QPen(palette().text().color(), 2)
                                              : QPen(palette().mid().color(), 1, Qt::DotLine));
        painter.drawLine(from, to);
    }
}

void TableCellEdgeControl::mousePressEvent(QMouseEvent* event)
{
    const int edge = EdgeAt(event->position().toPoint());
    // A click away from the edges keeps the selection and emits nothing.
    if (edge < 0)
        return;
    if (event->modifiers() & Qt::ShiftModifier) {
        m_selected[size_t(edge)] = true;
    } else {
        m_selected.fill(false);
        m_selected[size_t(edge)] = true;
    }
    update();
    emit SelectionChanged();
}
