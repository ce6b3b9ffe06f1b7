/*
 * Replaces only the swatch picture of a fill cell; frame, ring and comparison stay those of
 * CGridFillCell, and a fill given to it is kept and compared but not painted.
 */
#include "platform/ui/grids/CGridFillCellNone.h"

#include <QPainter>

#include "platform/ui/grids/CGridCtrl.h"

namespace VorelUiGdi {

CGridFillCellNone::CGridFillCellNone(CGridCtrl* owner, const VorelGDI::CFill* fill)
    : CGridFillCell(owner, fill)
{
}

void CGridFillCellNone::DrawSwatch(QPainter& painter, const QRect& area, bool selected)
{
    QPixmap picture;
    if (GetOwner()) {
        picture = GetOwner()->GetDecoration(selected ? 1 : 0);
        if (picture.isNull())
            picture = GetOwner()->GetDecoration(0);
    }
    if (!picture.isNull()) {
        // Each side is capped on its own: a 20 by 10 picture in a 14 by 14 area is drawn 14 by 10,
        // starting 2 pixels down.
        const QSize size = picture.deviceIndependentSize().toSize().boundedTo(area.size());
        const QRect place(area.left() + (area.width() - size.width()) / 2,
                          area.top() + (area.height() - size.height()) / 2, size.width(), size.height());
        painter.drawPixmap(place, picture);
        return;
    }
    painter.fillRect(area, Qt::white);
    painter.save();
    painter.setPen(QPen(QColor(255, 0, 0), 1));
    painter.setClipRect(area);
    painter.drawLine(area.bottomLeft(), area.topRight());
    painter.restore();
}

} // namespace VorelUiGdi
