/*
 * Stores polygons as one flat point list plus a list of counts, which must always add up to the
 * number of points. Additions extend both lists together, and a polygon is found by summing the
 * counts before it. Serialize writes the counts and points interleaved and rebuilds both lists
 * when reading.
 */
#include "platform/geom/V2DPolyPolygon.h"

#include <algorithm>
#include <cstddef>
#include <limits>
#include <numeric>

#include "platform/geom/GeomFormat.h"
#include "platform/geom/V2DArrayPoint.h"
#include "platform/mfc/CArchive.h"
#include "platform/mfc/CException.h"

V2DArrayPoint V2DPolyPolygon::GetPolygon(int index) const
{
    // Looked up first because it throws for a bad index, before the sum below can run past the
    // counts.
    const int count = GetPolygonSize(index);
    // With counts 4, 3 and 5, polygon 2 starts at point 4 + 3 = 7.
    const int first = std::accumulate(m_counts.begin(), m_counts.begin() + index, 0);
    V2DArrayPoint polygon;
    for (int i = 0; i < count; ++i) {
        polygon.Add(m_points[static_cast<std::size_t>(first + i)]);
    }
    return polygon;
}

void V2DPolyPolygon::AddPolygon(const POINT* points, int count)
{
    // A negative count is taken as 0 and so adds an empty polygon.
    count = std::max(count, 0);
    for (int i = 0; i < count; ++i) {
        m_points.emplace_back(points[i]);
    }
    m_counts.push_back(count);
}

V2DPolyPolygon& V2DPolyPolygon::operator+=(const V2DArrayPoint& polygon)
{
    AddPolygon(polygon.GetData(), polygon.GetSize());
    return *this;
}

V2DPolyPolygon& V2DPolyPolygon::operator+=(const V2DPolyPolygon& other)
{
    // Inserting the vectors' own ranges into themselves would be undefined, so a copy is added.
    if (&other == this) {
        const V2DPolyPolygon copy(other);
        return *this += copy;
    }
    m_points.insert(m_points.end(), other.m_points.begin(), other.m_points.end());
    m_counts.insert(m_counts.end(), other.m_counts.begin(), other.m_counts.end());
    return *this;
}

void V2DPolyPolygon::DeleteAll()
{
    m_points.clear();
    m_counts.clear();
}

CRect V2DPolyPolygon::GetBBox() const
{
    V2DArrayPoint all;
    for (const CPoint& p : m_points) {
        all.Add(p);
    }
    return all.GetBBox();
}

void V2DPolyPolygon::Serialize(CArchive& ar)
{
    if (ar.IsStoring()) {
        GeomFormat::WriteVersion(ar);
        ar.WriteCount(m_counts.size());
        std::size_t next = 0;
        for (const int count : m_counts) {
            ar.WriteCount(static_cast<ULONGLONG>(count));
            // next runs on across polygons, while i counts within one.
            for (int i = 0; i < count; ++i, ++next) {
                ar << m_points[next].x << m_points[next].y;
            }
        }
        return;
    }
    GeomFormat::ReadVersion(ar);
    // Each polygon holds at least its count.
    const int polygons = GeomFormat::ReadCount(ar, 2);
    std::vector<CPoint> points;
    std::vector<int> counts;
    counts.reserve(static_cast<std::size_t>(polygons));
    for (int p = 0; p < polygons; ++p) {
        // A point takes 8 bytes, two 32-bit values.
        const int count = GeomFormat::ReadCount(ar, 8);
        // The total must fit an int, because GetTotalPointCount returns one.
        if (points.size() + static_cast<std::size_t>(count) >
            static_cast<std::size_t>(std::numeric_limits<int>::max())) {
            throw CArchiveException(CArchiveException::badIndex);
        }
        for (int i = 0; i < count; ++i) {
            CPoint point;
            ar >> point.x >> point.y;
            points.push_back(point);
        }
        counts.push_back(count);
    }
    // Both lists are replaced together after the last read, so they cannot disagree if a read
    // throws.
    m_points = std::move(points);
    m_counts = std::move(counts);
}
