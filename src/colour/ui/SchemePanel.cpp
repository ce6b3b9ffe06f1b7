/*
 * Shows each spread colour as a row of tints and lets the left button drag a tint out. Painting
 * and hit testing both take their colours from GetTintOf. A press grabs the mouse and hands the
 * tint to the transfer store, moves refresh its cursor, and the release drops the colour at a
 * screen position.
 */
#include "colour/ui/SchemePanel.h"

#include <QMouseEvent>
#include <QPainter>

#include <algorithm>

#include "colour/ui/BaseColourTransferStore.h"
#include "platform/gdi/colour/CColour.h"

SchemePanel::SchemePanel(BaseColourTransferStore* store, QWidget* parent) : QWidget(parent), m_pStore(store)
{
}

// The offset runs from minus the contrast upwards in steps of half of it: contrast 50 gives -50,
// -25, 0, 25 and 50, while 51 gives -51, -26, -1, 24 and 49.
DWORD SchemePanel::GetTintOf(DWORD colour, int column) const
{
    // With an odd contrast the middle column is tinted too (-1 at 51).
    return VorelGDI::CColour::GetTintedRGB(colour, column * (m_nContrast / 2) - m_nContrast);
}

DWORD SchemePanel::GetColourAt(int x, int y) const
{
    const int n = int(m_colours.size());
    if (n == 0 || width() <= 0 || height() <= 0)
        return 0;
    // The clamp keeps points on or beyond the edge inside the grid: at width 100, x = 100 works
    // out as column 5 and becomes 4.
    const int column = std::clamp(int(x / (width() / double(kColumns))), 0, kColumns - 1);
    const int row = std::clamp(int(y / (height() / double(n))), 0, n - 1);
    return GetTintOf(m_colours[std::size_t(row)], column);
}

void SchemePanel::Draw(QPainter& painter)
{
    const int n = int(m_colours.size());
    if (n == 0)
        return;
    painter.fillRect(rect(), Qt::white);
    painter.setPen(Qt::NoPen);
    const int w = width();
    const int h = height();
    for (int r = 0; r < n; ++r)
        for (int e = 0; e < kColumns; ++e) {
            const DWORD rgb = GetTintOf(m_colours[std::size_t(r)], e);
            // Both edges are scaled from the whole width, so the rounding leaves no gaps: at width
            // 102 the cells start at 0, 20, 40, 61 and 81. The -1 is there because QRect includes
            // its bottom right point.
            const QRect cell(QPoint(e * w / kColumns, r * h / n), QPoint((e + 1) * w / kColumns - 1, (r + 1) * h / n - 1));
            painter.fillRect(cell, QColor(VorelGDI::GetRedOf(rgb), VorelGDI::GetGreenOf(rgb), VorelGDI::GetBlueOf(rgb)));
        }
}

void SchemePanel::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    Draw(painter);
}

void SchemePanel::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton || !m_pStore)
        return;
    grabMouse();
    const QPoint at = event->position().toPoint();
    m_pStore->BeginColourDrag(GetColourAt(at.x(), at.y()), kDragKind);
}

void SchemePanel::mouseMoveEvent(QMouseEvent*)
{
    if (m_pStore)
        m_pStore->UpdateDragCursor();
}

void SchemePanel::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton || !m_pStore)
        return;
    releaseMouse();
    m_pStore->DropColour(event->globalPosition().toPoint());
}
