#pragma once

#include <QColor>

#include "platform/ui/grids/CGridCell.h"

class QBrush;
class QPen;
class QPainter;

// Base of the program's own grid cells: the picture grid's cell with the
// drawing helpers the program's cells share.
class DNGridCell : public VorelUiGdi::CGridCell
{
public:
    DNGridCell(VorelUiGdi::CGridCtrl* owner, bool canDrag, bool tracksHot);
    ~DNGridCell() override;

    // A one-pixel outline of the rectangle (edges inclusive), top edge
    // first and on clockwise.
    static void DrawOutline(QPainter& painter, const QColor& colour, int left, int top, int right, int bottom);
    // The rectangle filled with the brush and framed with the pen; a null
    // one of either draws nothing of it.
    static void DrawRect(QPainter& painter, const QRect& rect, const QBrush* brush, const QPen* pen);
};
