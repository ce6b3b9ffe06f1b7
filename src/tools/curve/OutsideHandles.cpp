/*
 * Lays out eight handles clockwise from the top left, by picking from three columns and three
 * rows.
 */
#include "tools/curve/OutsideHandles.h"

void PlaceHandlesOutside(const CRect& bounds, const CSize& h, std::array<CRect, 8>& handles)
{
    // With bounds from 100 to 200 and a handle width of 10, the columns start at 80, 145 and 210.
    const LONG columns[3] = {bounds.left - 2 * h.cx, (bounds.left + bounds.right) / 2 - h.cx / 2, bounds.right + h.cx};
    const LONG rows[3] = {bounds.top - 2 * h.cy, (bounds.top + bounds.bottom) / 2 - h.cy / 2, bounds.bottom + h.cy};
    const int order[8][2] = {{0, 0}, {1, 0}, {2, 0}, {2, 1}, {2, 2}, {1, 2}, {0, 2}, {0, 1}};
    for (int k = 0; k < 8; ++k) {
        const LONG x = columns[order[k][0]], y = rows[order[k][1]];
        handles[std::size_t(k)] = CRect(x, y, x + h.cx, y + h.cy);
    }
}
