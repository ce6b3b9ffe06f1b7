/*
 * Turns an anchor code into a point of a box by picking from its edges and two midpoints worked
 * out beforehand, with no state kept.
 */
#include "model/BoxPoint.h"

CPoint GetBoxPoint(const CRect& box, int code)
{
    // Halves truncated toward zero, as CRect::CenterPoint; summed wide so
    // that far coordinates cannot overflow.
    const LONG midX = static_cast<LONG>((static_cast<long long>(box.left) + box.right) / 2);
    // A top of -3 and a bottom of 0 give -1, not -2.
    const LONG midY = static_cast<LONG>((static_cast<long long>(box.top) + box.bottom) / 2);
    switch (code) {
    case 0: return CPoint(midX, box.top);
    case 1: return CPoint(midX, box.bottom);
    case 2: return CPoint(box.left, midY);
    case 3: return CPoint(box.right, midY);
    case 4: return CPoint(box.left, box.top);
    case 5: return CPoint(box.right, box.top);
    case 6: return CPoint(box.left, box.bottom);
    case 7: return CPoint(box.right, box.bottom);
    case 8: return CPoint(midX, midY);
    default: return CPoint(-1, -1);
    }
}
