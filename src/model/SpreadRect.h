#pragma once

#include "platform/mfc/CObject.h"
#include "platform/mfc/CRect.h"

class Spread;

// An area of one spread, in document units on it: what a redraw hint (10)
// carries to the views.
class SpreadRect : public CObject
{
    DECLARE_DYNCREATE(SpreadRect)

public:
    // No spread and an empty rectangle.
    SpreadRect() = default;
    SpreadRect(Spread* spread, int left, int top, int right, int bottom)
        : m_pSpread(spread), m_Rect(left, top, right, bottom)
    {
    }
    SpreadRect(const SpreadRect& other) : CObject(), m_pSpread(other.m_pSpread), m_Rect(other.m_Rect) {}
    SpreadRect& operator=(const SpreadRect& other) = default;

    // Both areas' union when they name the same spread; otherwise no
    // spread and the empty rectangle.
    static SpreadRect Union(const SpreadRect& a, const SpreadRect& b);

    Spread* m_pSpread = nullptr;
    CRect m_Rect;
};
