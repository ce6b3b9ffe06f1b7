#include "web/navbars/NavBarPlacement.h"

#include "model/DrawObject.h"
#include "model/Spread.h"
#include "platform/geom/V2DLtGeneral.h"

void NavBarPlacement::CentreOnPage(DrawObject& bar, const Spread& spread, const CPoint& centre)
{
    (void)spread;
    CRect box(bar.GetBBox(true));
    bar.GetWorldTransform().ApplyTo(box);
    box.NormalizeRect();
    bar.ApplyTransform(V2DLtGeneral(1, 0, 0, 1, centre.x - (box.left + box.right) / 2.0,
                                    centre.y - (box.top + box.bottom) / 2.0),
                       0);
}
