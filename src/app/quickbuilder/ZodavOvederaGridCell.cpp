/*
 * Paints a tile on white, with the picture at the top and the caption along the bottom edge. The
 * selection flag is ignored, so a selected tile is painted like the others.
 */
#include "app/quickbuilder/ZodavOvederaGridCell.h"

#include <QApplication>
#include <QPainter>

ZodavOvederaGridCell::ZodavOvederaGridCell(VorelUiGdi::CGridCtrl* grid, const QPixmap* picture,
                                           ZodavOvederaCommand* command, const QString& caption,
                                           const QString& tooltip)
    : CGridCell(grid, true, false), m_pPicture(picture), m_pCommand(command), m_strCaption(caption),
      m_strTooltip(tooltip)
{
}

void ZodavOvederaGridCell::Draw(QPainter& painter, const QRect& cellRect, bool)
{
    painter.save();
    painter.fillRect(cellRect, Qt::white);
    if (m_pPicture && !m_pPicture->isNull()) {
        // Centred across the cell: one 100 wide leaves (100 - 64) / 2 = 18 pixels on the left.
        const QRect place(cellRect.left() + (cellRect.width() - kPictureSize) / 2, cellRect.top(), kPictureSize,
                          kPictureSize);
        painter.drawPixmap(place, *m_pPicture);
    }
    painter.setFont(QApplication::font());
    painter.setPen(Qt::black);
    // QRect::bottom() is the last row inside the rectangle, hence the + 1. A cell 90 high from row
    // 0 has its caption on rows 74 to 89, clear of the picture on rows 0 to 63.
    const QRect caption(cellRect.left(), cellRect.bottom() + 1 - kCaptionHeight, cellRect.width(), kCaptionHeight);
    painter.drawText(caption, Qt::AlignHCenter | Qt::AlignVCenter | Qt::TextSingleLine, m_strCaption);
    painter.restore();
}
