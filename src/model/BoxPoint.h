#pragma once

#include "platform/mfc/CPoint.h"
#include "platform/mfc/CRect.h"

// A point of a box by its anchor code: 0-3 the middles of the top, bottom,
// left and right edges, 4-7 the top-left, top-right, bottom-left and
// bottom-right corners, 8 the centre; (-1, -1) for any other code.
CPoint GetBoxPoint(const CRect& box, int code);
