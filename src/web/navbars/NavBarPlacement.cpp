#include "web/navbars/NavBarPlacement.h"

#include <algorithm>

#include "model/DrawObject.h"
#include "model/Spread.h"
#include "platform/geom/V2DLtGeneral.h"

namespace {

// The page of the spread under the point, else its first.
CRect PageAt(const Spread& spread, const CPoint& point)
{
    for (int i = 0; i < spread.GetPageCount(); ++i)
        if (const CRect page = spread.GetPageRectChecked(i); page.PtInRect(point))
            return page;
    return spread.GetPageRectChecked(0);
}

// The start that keeps a length inside [low, high), the low edge first
// when it cannot fit.
LONG KeptInside(LONG start, LONG length, LONG low, LONG high)
{
    return std::max(low, std::min(start, high - length));
}

} // namespace

void NavBarPlacement::CentreOnPage(DrawObject& bar, const Spread& spread, const CPoint& centre)
{
    CRect box(bar.GetBBox(true));
    bar.GetWorldTransform().ApplyTo(box);
    box.NormalizeRect();
    CPoint corner(centre.x - box.Width() / 2, centre.y - box.Height() / 2);
    const CRect page = PageAt(spread, centre);
    if (!page.IsRectEmpty()) {
        corner.x = KeptInside(corner.x, box.Width(), page.left, page.right);
        corner.y = KeptInside(corner.y, box.Height(), page.top, page.bottom);
    }
    bar.ApplyTransform(V2DLtGeneral(1, 0, 0, 1, corner.x - box.left, corner.y - box.top), 0);
}
