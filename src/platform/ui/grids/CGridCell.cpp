#include "platform/ui/grids/CGridCell.h"

#include <QPainter>
#include <QPolygon>
#include <qdrawutil.h>

#include "platform/ui/grids/CGridCtrl.h"

namespace VorelUiGdi {

CGridCell::CGridCell(CGridCtrl* owner, bool canDrag, bool tracksHot)
    : m_pOwner(owner), m_bCanDrag(canDrag), m_bTracksHot(tracksHot)
{
}

CGridCell::~CGridCell() = default;

bool CGridCell::IsEqual(const CGridCell&) const
{
    return true;
}

bool CGridCell::IsLess(const CGridCell&) const
{
    return false;
}

bool CGridCell::IsHotClick(const QRect&, const QPoint&) const
{
    return false;
}

void CGridCell::Draw(QPainter& painter, const QRect& cellRect, bool)
{
    painter.save();
    painter.setPen(QColor(255, 0, 0));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(cellRect.adjusted(0, 0, -1, -1));
    painter.restore();
}

QRect CGridCell::GetHotArrowRect(const QRect& cellRect)
{
    // Right and bottom are exclusive edges here, as the cell's own are.
    const int right = cellRect.left() + cellRect.width();
    const int bottom = cellRect.top() + cellRect.height();
    return QRect(right - 21, bottom - 21, 16, 16);
}

void CGridCell::DrawHotArrow(QPainter& painter, const QRect& cellRect, bool pressed)
{
    const QRect box = GetHotArrowRect(cellRect);
    const QPalette palette;
    painter.save();
    qDrawShadePanel(&painter, box, palette, pressed, 1, &palette.brush(QPalette::Button));
    const QPoint centre = box.center() + (pressed ? QPoint(1, 1) : QPoint());
    painter.setPen(Qt::NoPen);
    painter.setBrush(palette.color(QPalette::ButtonText));
    painter.drawPolygon(QPolygon({centre + QPoint(-3, -1), centre + QPoint(4, -1), centre + QPoint(0, 3)}));
    painter.restore();
}

bool CGridCell::SetHot(bool hot)
{
    m_bHot = hot;
    return m_bTracksHot;
}

} // namespace VorelUiGdi
