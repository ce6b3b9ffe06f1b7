/*
 * Draws one cell of a sectioned grid and decides whether a click hits its menu button. Draw layers
 * the background, the picture, the text and then the button, whose place comes from the same
 * helper IsHotClick uses. A redraw request goes to the owning control, which looks up where the
 * cell stands.
 */
#include "platform/ui/grids/CGridCategoryCell.h"

#include <QApplication>
#include <QPainter>
#include <QPalette>

#include "platform/ui/grids/CGridCategoryCtrl.h"

namespace VorelUiGdi {

CGridCategoryCell::CGridCategoryCell() : CGridCell(nullptr, true, true) {}

CGridCategoryCell::~CGridCategoryCell() = default;

QRect CGridCategoryCell::GetButtonRect(const QRect& cellRect)
{
    // right() is the last pixel inside, so a cell 64 wide at 0 gets a button from 46 to 61, two
    // pixels in from the edge.
    return QRect(cellRect.right() - 17, cellRect.top() + 2, 16, 16);
}

bool CGridCategoryCell::IsHotClick(const QRect& cellRect, const QPoint& point) const
{
    // The same condition as in Draw, so a button that is not shown takes no click.
    return HasButton() && (IsDrawnHot() || m_bAlwaysShowButton) && GetButtonRect(cellRect).contains(point);
}

QRect CGridCategoryCell::GetPictureRect(const QRect& cellRect) const
{
    QRect inside = cellRect.adjusted(2, 2, -2, -2);
    if (m_nStyle == kListStyle)
        return QRect(inside.topLeft(), QSize(inside.height(), inside.height()));
    if (m_bLabel)
        inside.setBottom(inside.bottom() - QApplication::fontMetrics().height());
    return inside;
}

void CGridCategoryCell::Draw(QPainter& painter, const QRect& cellRect, bool selected)
{
    const QPalette palette = QApplication::palette();
    painter.save();
    if (selected)
        painter.fillRect(cellRect, palette.color(QPalette::Highlight).lighter(160));
    else if (IsDrawnHot())
        painter.fillRect(cellRect, palette.color(QPalette::Highlight).lighter(185));
    DrawPicture(painter, GetPictureRect(cellRect));
    painter.setPen(palette.color(QPalette::WindowText));
    if (m_nStyle == kListStyle) {
        const QRect picture = GetPictureRect(cellRect);
        const QRect text(picture.right() + 4, cellRect.top(), cellRect.right() - picture.right() - 4,
                         cellRect.height());
        painter.drawText(text, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine,
                         painter.fontMetrics().elidedText(m_strText, Qt::ElideRight, text.width()));
    } else if (m_bLabel) {
        const int line = painter.fontMetrics().height();
        // In a cell 64 high with a 14 pixel line this starts at 48, just under a picture that ends
        // at 47.
        const QRect text(cellRect.left() + 1, cellRect.bottom() - line - 1, cellRect.width() - 2, line);
        painter.drawText(text, Qt::AlignHCenter | Qt::AlignVCenter | Qt::TextSingleLine,
                         painter.fontMetrics().elidedText(m_strText, Qt::ElideRight, text.width()));
    }
    if (HasButton() && (IsDrawnHot() || m_bAlwaysShowButton))
        painter.drawPixmap(GetButtonRect(cellRect), m_button);
    painter.restore();
}

void CGridCategoryCell::Invalidate()
{
    // Null until AddCell sets it, so a cell may ask for a redraw before it is added.
    if (m_pCategory)
        m_pCategory->InvalidateCell(this);
}

} // namespace VorelUiGdi
