#pragma once

#include "platform/mfc/CRect.h"

// One row of a table, as laid out.
struct HtmlRowInfo
{
    CRect box;       // pixels
    int height = 0;  // pixels, 0 when not given
};
