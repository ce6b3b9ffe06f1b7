#pragma once

#include <QString>

#include "platform/mfc/CRect.h"
#include "platform/mfc/Types.h"

// What the layout says of one element: its box on the page in pixels and the
// computed style the walk reads.
struct HtmlBox
{
    CRect box;
    bool hidden = false;      // display none or visibility hidden
    bool positioned = false;  // absolute or fixed
    QString face;             // first family of the font list
    int weight = 400;
    bool italic = false;
    bool underline = false;
    double sizePx = 16;
    double letterSpacing = 0;
    COLORREF colour = 0;
    bool hasBackground = false;
    COLORREF background = 0xFFFFFF;
    QString backgroundImage;  // address inside url(...), empty for none
    int textAlign = 0;        // 0 start, 1 left, 2 centre, 3 right, 4 justify
};
