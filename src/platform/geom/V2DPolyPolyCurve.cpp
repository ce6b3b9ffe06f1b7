/*
 * Groups poly-curves into entries and applies boxes and transforms entry by entry through
 * V2DPolyCurve.
 */
#include "platform/geom/V2DPolyPolyCurve.h"

#include <algorithm>
#include <iterator>

#include "platform/geom/ExtentUnion.h"
#include "platform/geom/V2DPolyPolygon.h"

void V2DPolyPolyCurve::AddCurves(const V2DPolyPolygon& polygons, bool closed)
{
    V2DPolyCurve curves;
    curves.AddCurves(polygons, closed);
    m_items.push_back(std::move(curves));
}

void V2DPolyPolyCurve::AppendPilfer(V2DPolyPolyCurve& other)
{
    // Without this test a self-append would insert the vector into itself and then clear it.
    if (&other == this) {
        return;
    }
    m_items.insert(m_items.end(), std::make_move_iterator(other.m_items.begin()),
                   std::make_move_iterator(other.m_items.end()));
    // The moved-from entries still occupy the list until cleared.
    other.m_items.clear();
}

CRect V2DPolyPolyCurve::GetBBox(const V2DLtBase* transform) const
{
    ExtentUnion box;
    for (const V2DPolyCurve& item : m_items) {
        // An entry without points would add a meaningless (0, 0, 0, 0).
        if (item.HasPoints()) {
            box.Add(item.GetBBox(transform));
        }
    }
    return box.Get();
}

void V2DPolyPolyCurve::Transform(const V2DLtBase& transform)
{
    for (V2DPolyCurve& item : m_items) {
        item.Transform(transform);
    }
}
