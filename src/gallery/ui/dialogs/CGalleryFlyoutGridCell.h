#pragma once

#include <QImage>

#include "platform/ui/grids/CGridCell.h"

// One picture of the flyout: square number index of the strip.
class CGalleryFlyoutGridCell : public VorelUiGdi::CGridCell
{
public:
    CGalleryFlyoutGridCell(const QImage& strip, int index, int cellSize, VorelUiGdi::CGridCtrl* grid);

    // Button face round white (red when selected) 2 pixels in, the picture
    // 4 pixels in from the left and top.
    void Draw(QPainter& painter, const QRect& cellRect, bool selected) override;
    int GetIndex() const { return m_nIndex; }

private:
    QImage m_strip;
    int m_nIndex;
    int m_nCellSize;
};
