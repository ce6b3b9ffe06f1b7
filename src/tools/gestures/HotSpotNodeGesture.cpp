/*
 * Puts the pressed node at the pointer and leaves the others as saved; an index outside the
 * polygon gives the saved shape back unchanged.
 */
#include "tools/gestures/HotSpotNodeGesture.h"

namespace {
constexpr UINT kMoveHotspotNode = 2097;
} // namespace

HotSpotNodeGesture::HotSpotNodeGesture(HotSpotEditTool& tool, HotSpot& hotSpot, int node)
    : HotSpotGesture(tool, hotSpot), m_nNode(node)
{
}

V2DArrayPoint HotSpotNodeGesture::Reshape(const V2DArrayPoint& saved)
{
    V2DArrayPoint polygon = saved;
    if (m_nNode >= 0 && m_nNode < polygon.GetSize())
        polygon[m_nNode] = PointerInPolygon();
    return polygon;
}

UINT HotSpotNodeGesture::GetDescriptionId() const
{
    return kMoveHotspotNode;
}
