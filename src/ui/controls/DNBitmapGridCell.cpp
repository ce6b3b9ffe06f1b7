/*
 * Paints a grid cell in layers: an optional gradient ground, the caption, the bitmap over it, and
 * the hot arrow last. The arrow's test and its drawing share one condition, so a click counts as
 * hot only where an arrow is shown.
 */
#include "ui/controls/DNBitmapGridCell.h"

#include <QApplication>
#include <QLinearGradient>
#include <QPainter>
#include <QPalette>

#include "platform/gdi/bitmaps/CLtBitmap.h"
#include "platform/ui/grids/CGridCtrl.h"

DNBitmapGridCell::DNBitmapGridCell(VorelUiGdi::CGridCtrl* grid, const Kernel::CPtr<VorelGDI::CLtBitmap>& bitmap,
                                   const QString& text, bool flag1, bool flag2)
    : CGridCell(grid, flag1, flag2), m_pBitmap(bitmap), m_text(text)
{
}

DNBitmapGridCell::~DNBitmapGridCell() = default;

bool DNBitmapGridCell::IsHotClick(const QRect& cellRect, const QPoint& point) const
{
    return HasHotArrow() && GetHotArrowRect(cellRect).contains(point);
}

void DNBitmapGridCell::Draw(QPainter& painter, const QRect& cellRect, bool selected)
{
    painter.save();
    if ((selected || HasHotArrow()) && GetOwner()) {
        // The highlight fills the whole cell and the gradient covers all but its outer pixel,
        // which leaves a one-pixel frame.
        painter.fillRect(cellRect, QApplication::palette().color(QPalette::Highlight));
        const QRect inner = cellRect.adjusted(1, 1, -1, -1);
        QLinearGradient ground(inner.topLeft(), inner.bottomLeft());
        const QColor& first = GetOwner()->GetGradientColour(0);
        const QColor& second = GetOwner()->GetGradientColour(1);
        // Selection swaps the two colours, so the gradient runs the other way.
        ground.setColorAt(0, selected ? first : second);
        ground.setColorAt(1, selected ? second : first);
        painter.fillRect(inner, ground);
    }
    // Three rows less at the bottom lift the caption off the edge and move the bitmap's centre up
    // with it.
    const QRect shortened = cellRect.adjusted(0, 0, 0, -3);
    painter.setPen(Qt::black);
    painter.setFont(QApplication::font());
    const QString caption = painter.fontMetrics().elidedText(m_text, Qt::ElideRight, shortened.width());
    painter.drawText(shortened, Qt::AlignHCenter | Qt::AlignBottom | Qt::TextSingleLine, caption);
    if (m_pBitmap && !m_pBitmap->GetImage().isNull()) {
        const QImage& image = m_pBitmap->GetImage();
        const QPoint centre(shortened.left() + shortened.width() / 2, shortened.top() + shortened.height() / 2);
        const QPoint corner(centre.x() - image.width() / 2, centre.y() - image.height() / 2);
        painter.drawImage(corner, image);
    }
    // Restored first, so that the arrow is drawn without the pen and font set here.
    painter.restore();
    if (HasHotArrow())
        DrawHotArrow(painter, cellRect);
}
