#pragma once

#include "platform/mfc/CObject.h"
#include "platform/mfc/CRect.h"

class Spread;

// The object of update hint 10: an area to draw again, in the spread's
// coordinates, or in the view's paper coordinates without a spread.
class ViewAreaHint : public CObject
{
public:
    ViewAreaHint(Spread* spread, const CRect& rect) : m_pSpread(spread), m_rect(rect) {}

    Spread* m_pSpread = nullptr;
    CRect m_rect;
};
