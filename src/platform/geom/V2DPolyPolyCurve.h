#pragma once

#include <cstddef>
#include <vector>

#include "platform/geom/V2DPolyCurve.h"

class V2DLtBase;
class V2DPolyPolygon;

// An ordered set of poly-curves (outlines), owned and copied deeply.
class V2DPolyPolyCurve
{
public:
    int GetCount() const { return static_cast<int>(m_items.size()); }
    bool IsEmpty() const { return m_items.empty(); }
    // Indexes outside [0, GetCount()) throw std::out_of_range.
    const V2DPolyCurve& GetPolyCurve(int index) const { return m_items.at(static_cast<std::size_t>(index)); }
    V2DPolyCurve& GetPolyCurve(int index) { return m_items.at(static_cast<std::size_t>(index)); }

    // Appends a copy of the poly-curve as one entry.
    void AddCurves(const V2DPolyCurve& curves) { m_items.push_back(curves); }
    // Appends the polygons as one entry of node curves with the closed flag.
    void AddCurves(const V2DPolyPolygon& polygons, bool closed = true);
    // Moves the other's entries to the end of this set; the other is left empty.
    void AppendPilfer(V2DPolyPolyCurve& other);
    void DeleteAll() { m_items.clear(); }

    // The tight box of every entry with points, mapped through the transform
    // when one is given; (0, 0, 0, 0) when there is no point.
    CRect GetBBox(const V2DLtBase* transform = nullptr) const;
    void Transform(const V2DLtBase& transform);

    bool operator==(const V2DPolyPolyCurve& other) const { return m_items == other.m_items; }
    bool operator!=(const V2DPolyPolyCurve& other) const { return !(*this == other); }

private:
    std::vector<V2DPolyCurve> m_items;
};
