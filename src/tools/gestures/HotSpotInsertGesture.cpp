/*
 * Adds a node to a hot spot's edge on release. Steps change nothing, and because
 * RecordsWithoutMove is true for this class, the base's Finish calls Reshape and records the edit
 * without a move.
 */
#include "tools/gestures/HotSpotInsertGesture.h"

#include <cmath>

#include "platform/geom/V2DStraightLine.h"

namespace {
constexpr UINT kInsertHotspotNode = 3511;
} // namespace

HotSpotInsertGesture::HotSpotInsertGesture(HotSpotEditTool& tool, HotSpot& hotSpot, int first, int second)
    : HotSpotGesture(tool, hotSpot), m_nFirst(first), m_nSecond(second)
{
}

void HotSpotInsertGesture::Step(UINT)
{
    // The polygon keeps its shape until the release.
}

V2DArrayPoint HotSpotInsertGesture::Reshape(const V2DArrayPoint& saved)
{
    V2DArrayPoint polygon = saved;
    if (m_nFirst < 0 || m_nSecond < 0 || m_nFirst >= polygon.GetSize() || m_nSecond >= polygon.GetSize())
        return polygon;
    const CPoint pointer = PointerInPolygon();
    const V2DStraightLine edge(V2DDblPoint{double(saved[m_nFirst].x), double(saved[m_nFirst].y)},
                               V2DDblPoint{double(saved[m_nSecond].x), double(saved[m_nSecond].y)}, true);
    const V2DDblPoint nearest = edge.ClosestPointOnLine(V2DDblPoint{double(pointer.x), double(pointer.y)});
    // The new node goes in front of the edge's second node: for edge 1-2 it becomes index 2. The
    // closing edge 3-0 of four nodes has second 0, so the node is appended as index 4 instead.
    polygon.InsertAt(m_nSecond == 0 ? polygon.GetSize() : m_nSecond,
                     CPoint(LONG(std::lround(nearest.x)), LONG(std::lround(nearest.y))));
    return polygon;
}

UINT HotSpotInsertGesture::GetDescriptionId() const
{
    return kInsertHotspotNode;
}
