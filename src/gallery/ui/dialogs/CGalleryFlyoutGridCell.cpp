/*
 * Draws one square of a shared picture strip inside a grid cell, framed and coloured by selection.
 */
#include "gallery/ui/dialogs/CGalleryFlyoutGridCell.h"

#include <QPainter>

#include "web/sitemanager/ui/tools/WebToolsCellPainter.h"

CGalleryFlyoutGridCell::CGalleryFlyoutGridCell(const QImage& strip, int index, int cellSize,
                                               VorelUiGdi::CGridCtrl* grid)
    : CGridCell(grid, false, false), m_strip(strip), m_nIndex(index), m_nCellSize(cellSize)
{
}

void CGalleryFlyoutGridCell::Draw(QPainter& painter, const QRect& cellRect, bool selected)
{
    painter.fillRect(cellRect, WebToolsCellPainter::ButtonFace());
    painter.fillRect(cellRect.adjusted(2, 2, -2, -2), selected ? QColor(200, 0, 0) : QColor(Qt::white));
    // The square starts at size times index: with 32 pixels, index 3 begins at x 96. QImage shares
    // its pixels, so the strip isn't duplicated for each cell.
    if (!m_strip.isNull())
        painter.drawImage(QPoint(cellRect.left() + 4, cellRect.top() + 4), m_strip,
                          QRect(m_nCellSize * m_nIndex, 0, m_nCellSize, m_nCellSize));
}
