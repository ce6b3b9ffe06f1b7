#pragma once

#include <vector>

#include "platform/htmlparse/ColInfo.h"
#include "platform/mfc/CRect.h"
#include "platform/mfc/Types.h"

// The record of one open table: what the parser read of it and the walk's
// place in it. The engine takes it over at CreateTable and keeps its own
// entries (row heights, column widths) in it.
struct TableInfo
{
    CRect box;  // pixels
    int rowCount = 0;
    int columnCount = 0;
    int currentRow = 0;
    int currentColumn = 0;
    int currentRowSpan = 1;
    int currentColumnSpan = 1;
    int padding = 1;  // pixels
    std::vector<int> rowHeights;
    std::vector<int> columnWidths;
    std::vector<ColInfo> columns;
    int borderWidth = 0;  // pixels
    // Frame code: 0 void, 1 above, 2 below, 3 border, 4 box, 5 hsides,
    // 6 lhs, 7 rhs, 8 vsides. Rules code: 0 not given, 1 rows, 2 none,
    // 3 groups, 4 cols, 5 all.
    int frameCode = 3;
    int rulesCode = 0;
    COLORREF borderColour = 0x808080;
    bool hasLightColour = false;
    COLORREF lightColour = 0xC0C0C0;
    bool hasDarkColour = false;
    COLORREF darkColour = 0x404040;
};
