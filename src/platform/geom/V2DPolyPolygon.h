#pragma once

#include <cstddef>
#include <vector>

#include "platform/mfc/CRect.h"

class CArchive;
class V2DArrayPoint;

// A set of polygons drawn as one: all points in order, with the number of
// points of each polygon.
class V2DPolyPolygon
{
public:
    V2DPolyPolygon() = default;

    // The number of polygons.
    int GetCount() const { return static_cast<int>(m_counts.size()); }
    bool IsEmpty() const { return m_counts.empty(); }
    const std::vector<CPoint>& GetPoints() const { return m_points; }
    // For mapping the points in place; the counts stay.
    CPoint* GetPointData() { return m_points.data(); }
    int GetTotalPointCount() const { return static_cast<int>(m_points.size()); }
    const std::vector<int>& GetCounts() const { return m_counts; }
    // Indexes outside [0, GetCount()) throw std::out_of_range.
    int GetPolygonSize(int index) const { return m_counts.at(static_cast<std::size_t>(index)); }
    V2DArrayPoint GetPolygon(int index) const;

    // Adds one polygon (an empty one too, which keeps its place in the set).
    void AddPolygon(const POINT* points, int count);
    V2DPolyPolygon& operator+=(const V2DArrayPoint& polygon);
    V2DPolyPolygon& operator+=(const V2DPolyPolygon& other);
    void DeleteAll();

    // (min x, min y, max x, max y) of all points; (0, 0, 0, 0) when there are none.
    CRect GetBBox() const;

    bool operator==(const V2DPolyPolygon& other) const
    {
        return m_counts == other.m_counts && m_points == other.m_points;
    }
    bool operator!=(const V2DPolyPolygon& other) const { return !(*this == other); }

    // Version word 1, the polygon count, then per polygon its point count
    // and its points (32-bit x and y). Reading throws CArchiveException
    // (badSchema, badIndex) and leaves the set unchanged then.
    void Serialize(CArchive& ar);

private:
    std::vector<CPoint> m_points;
    std::vector<int> m_counts;
};
