/*
 * Shifts the two end nodes of a hot spot's edge by the whole drag since the press. The shift is
 * added to the saved polygon, not to the one last shown, so repeated steps do not add up.
 */
#include "tools/gestures/HotSpotEdgeGesture.h"

#include "app/tile/TileEngine.h"
#include "model/shapes/HotSpot.h"
#include "platform/geom/V2DLtGeneral.h"
#include "tools/shape/HotSpotEditTool.h"

namespace {
constexpr UINT kDragHotspotLine = 2096;
} // namespace

HotSpotEdgeGesture::HotSpotEdgeGesture(HotSpotEditTool& tool, HotSpot& hotSpot, int first, int second)
    : HotSpotGesture(tool, hotSpot), m_nFirst(first), m_nSecond(second)
{
}

V2DArrayPoint HotSpotEdgeGesture::Reshape(const V2DArrayPoint& saved)
{
    V2DArrayPoint polygon = saved;
    HotSpot* hotSpot = GetHotSpot();
    TileEngine* engine = Engine();
    if (!hotSpot || !engine || m_nFirst < 0 || m_nSecond < 0 || m_nFirst >= polygon.GetSize() ||
        m_nSecond >= polygon.GetSize())
        return polygon;
    // The drag as a vector in the polygon's units.
    const V2DLtGeneral inverse = engine->GetInverseObjectTransform(hotSpot, true);
    // Both points are converted before they are subtracted, so a constant offset in the transform
    // cancels out: converted points (10, 10) and (25, 5) give a shift of (15, -5).
    CPoint from = EditTool().GetPressPaperPoint();
    CPoint to = EditTool().GetCurrentPaperPoint();
    inverse.ApplyTo(static_cast<POINT&>(from));
    inverse.ApplyTo(static_cast<POINT&>(to));
    const CSize by(to.x - from.x, to.y - from.y);
    for (const int i : {m_nFirst, m_nSecond})
        polygon[i] = CPoint(saved[i].x + by.cx, saved[i].y + by.cy);
    return polygon;
}

UINT HotSpotEdgeGesture::GetDescriptionId() const
{
    return kDragHotspotLine;
}
