#pragma once

#include "platform/mfc/CObject.h"
#include "platform/mfc/CRect.h"

class Spread;

// An area of one spread (page units), carried by the update hint that asks
// the views to redraw it.
class SpreadRect : public CObject
{
    DECLARE_DYNCREATE(SpreadRect)

public:
    // The update hint that carries a SpreadRect.
    static constexpr long RedrawHint = 10;

    SpreadRect() = default;
    SpreadRect(Spread* spread, int left, int top, int right, int bottom)
        : m_pSpread(spread), m_Rect(left, top, right, bottom)
    {
    }
    SpreadRect(const SpreadRect& other) : CObject(), m_pSpread(other.m_pSpread), m_Rect(other.m_Rect) {}
    SpreadRect& operator=(const SpreadRect& other)
    {
        m_pSpread = other.m_pSpread;
        m_Rect = other.m_Rect;
        return *this;
    }

    // Both on one spread: that spread with the union of the rectangles;
    // otherwise no spread and the empty rectangle.
    static SpreadRect Union(const SpreadRect& a, const SpreadRect& b);

    // Sends the area to the views of the spread's document; nothing for a
    // spread outside a document.
    static void Redraw(Spread* spread, const CRect& rect);

    // The union of the spread's page rectangles (empty without pages).
    static CRect GetPagesRect(const Spread& spread);

    Spread* m_pSpread = nullptr;
    CRect m_Rect;
};
