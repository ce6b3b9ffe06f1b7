#pragma once

#include "platform/mfc/CRect.h"
#include "platform/mfc/Types.h"

// One cell of a table, as laid out. Alignment codes: horizontal 0 none,
// 1 left, 2 centre, 3 right; vertical 0 none, 1 top, 2 middle, 3 bottom.
struct HtmlCellInfo
{
    CRect box;                // pixels
    int width = 0;            // pixels the cell states, 0 when none
    int widthColumn = 0;      // column whose width the cell states
    int columnSpan = 1;
    int rowSpan = 1;
    int horizontalAlignment = 0;
    int verticalAlignment = 0;
    bool hasBackground = false;
    COLORREF background = 0xFFFFFF;
    int marginLeft = 0, marginTop = 0, marginRight = 0, marginBottom = 0;
};
