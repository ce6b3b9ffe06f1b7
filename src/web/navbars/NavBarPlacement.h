#pragma once

#include "platform/mfc/CPoint.h"

class DrawObject;
class Spread;

// Where a new navigation bar goes on its page.
class NavBarPlacement
{
public:
    // Moves the bar so that its box is centred on the point (spread
    // coordinates), then back inside the page under the point as far as its
    // size allows: a bar is never put down hanging over the page's edges.
    static void CentreOnPage(DrawObject& bar, const Spread& spread, const CPoint& centre);
};
