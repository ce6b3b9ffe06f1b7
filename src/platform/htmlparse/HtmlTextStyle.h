#pragma once

#include "platform/mfc/CString.h"
#include "platform/mfc/Types.h"

// The formatting of one run of text. style1 is 1 for bold, style2 1 for
// italic; size is in twentieths of a point; spacing is the letter spacing in
// pixels; alignment 0 leaves the paragraph left-aligned, 1 right, 2 centre,
// 3 justified.
struct HtmlTextStyle
{
    CString face;
    int style1 = 0;
    int style2 = 0;
    int underline = 0;
    bool hasBackground = false;
    int size = 240;
    int spacing = 0;
    COLORREF colour = 0;
    COLORREF background = 0xFFFFFF;
    int alignment = 0;
};
