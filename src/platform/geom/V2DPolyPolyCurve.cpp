#include "platform/geom/V2DPolyPolyCurve.h"

#include <algorithm>
#include <iterator>

#include "platform/geom/V2DPolyPolygon.h"

void V2DPolyPolyCurve::AddCurves(const V2DPolyPolygon& polygons, bool closed)
{
    V2DPolyCurve curves;
    curves.AddCurves(polygons, closed);
    m_items.push_back(std::move(curves));
}

void V2DPolyPolyCurve::AppendPilfer(V2DPolyPolyCurve& other)
{
    if (&other == this) {
        return;
    }
    m_items.insert(m_items.end(), std::make_move_iterator(other.m_items.begin()),
                   std::make_move_iterator(other.m_items.end()));
    other.m_items.clear();
}

CRect V2DPolyPolyCurve::GetBBox(const V2DLtBase* transform) const
{
    CRect box;
    bool any = false;
    for (const V2DPolyCurve& item : m_items) {
        if (!item.HasPoints()) {
            continue;
        }
        const CRect r = item.GetBBox(transform);
        if (!any) {
            box = r;
            any = true;
            continue;
        }
        box.left = std::min(box.left, r.left);
        box.top = std::min(box.top, r.top);
        box.right = std::max(box.right, r.right);
        box.bottom = std::max(box.bottom, r.bottom);
    }
    return box;
}

void V2DPolyPolyCurve::Transform(const V2DLtBase& transform)
{
    for (V2DPolyCurve& item : m_items) {
        item.Transform(transform);
    }
}
