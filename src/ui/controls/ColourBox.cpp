/*
 * Keeps two colour words and paints them as two stacked halves, turning each into a QColor when
 * painting.
 */
#include "ui/controls/ColourBox.h"

#include <QPainter>

namespace {

QColor ColourOf(COLORREF colour)
{
    return QColor(int(colour & 0xFF), int((colour >> 8) & 0xFF), int((colour >> 16) & 0xFF));
}

} // namespace

ColourBox::ColourBox(QWidget* parent) : QWidget(parent)
{
}

ColourBox::~ColourBox() = default;

void ColourBox::SetColours(COLORREF top, COLORREF bottom)
{
    m_top = top;
    m_bottom = bottom;
    repaint();
}

void ColourBox::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const QRect area = rect();
    const int middle = area.top() + area.height() / 2;
    painter.fillRect(QRect(area.left(), area.top(), area.width(), middle - area.top()), ColourOf(m_top));
    // QRect's bottom is its last row, so one is added: at height 5 the halves are 2 and 3 rows,
    // with no gap.
    painter.fillRect(QRect(area.left(), middle, area.width(), area.bottom() + 1 - middle), ColourOf(m_bottom));
}
