/*
 * Edits, searches, measures and stores a list of integer points held in one vector. Being closed
 * is not a flag but follows from the data, so an edit at either end of the list can open or close
 * it. Clean compares neighbours only, which is why equal points that lie apart need Sort first.
 * Loading fills a local list and replaces the old points once everything has been read.
 */
#include "platform/geom/V2DArrayPoint.h"

#include <algorithm>
#include <cstdlib>
#include <stdexcept>

#include "platform/geom/GeomFormat.h"
#include "platform/mfc/CArchive.h"

V2DArrayPoint::V2DArrayPoint(const RECT& rect, bool closed)
{
    m_points = {CPoint(rect.left, rect.top), CPoint(rect.right, rect.top), CPoint(rect.right, rect.bottom),
                CPoint(rect.left, rect.bottom)};
    if (closed) {
        m_points.emplace_back(rect.left, rect.top);
    }
}

void V2DArrayPoint::Append(const V2DArrayPoint& other)
{
    m_points.insert(m_points.end(), other.m_points.begin(), other.m_points.end());
}

bool V2DArrayPoint::IsClosed() const
{
    return m_points.size() >= 2 && m_points.front() == m_points.back();
}

void V2DArrayPoint::Close()
{
    // A single point is repeated too, since one point does not count as closed: (5,5) becomes
    // (5,5) (5,5).
    if (!m_points.empty() && !IsClosed()) {
        m_points.push_back(m_points.front());
    }
}

void V2DArrayPoint::Sort(int kind)
{
    if (kind != 0)
        return;
    std::stable_sort(m_points.begin(), m_points.end(), [](const CPoint& a, const CPoint& b) {
        return a.x != b.x ? a.x < b.x : a.y < b.y;
    });
}

void V2DArrayPoint::Clean(int tolerance, int first, std::vector<int>* removed)
{
    if (removed)
        removed->clear();
    first = std::max(first, 0);
    // With fewer than two points from first on there is nothing to compare; returning here also
    // keeps the index below inside the list.
    if (first + 1 >= GetSize())
        return;
    auto repeats = [tolerance](const CPoint& kept, const CPoint& p) {
        if (tolerance < 0)
            return kept == p;
        // Widened before subtracting, because the difference of two 32-bit coordinates can
        // overflow int.
        return std::abs(static_cast<long long>(kept.x) - p.x) <= tolerance &&
               std::abs(static_cast<long long>(kept.y) - p.y) <= tolerance;
    };
    std::size_t kept = static_cast<std::size_t>(first);
    for (std::size_t i = kept + 1; i < m_points.size(); ++i) {
        // Compares with the last point kept, not the last one seen, so a slow drift is not
        // swallowed whole: x values 0, 1, 2, 3 with tolerance 1 keep 0 and 2.
        if (repeats(m_points[kept], m_points[i])) {
            if (removed)
                removed->push_back(static_cast<int>(i));
            continue;
        }
        m_points[++kept] = m_points[i];
    }
    m_points.resize(kept + 1);
}

int V2DArrayPoint::Find(const POINT& point, int start) const
{
    for (std::size_t i = static_cast<std::size_t>(std::max(start, 0)); i < m_points.size(); ++i) {
        if (m_points[i].x == point.x && m_points[i].y == point.y)
            return static_cast<int>(i);
    }
    return -1;
}

CRect V2DArrayPoint::GetBBox() const
{
    if (m_points.empty()) {
        return CRect();
    }
    // Seeded with the first point, since starting from a zero box would pull the origin into the
    // result.
    CRect box(m_points[0].x, m_points[0].y, m_points[0].x, m_points[0].y);
    for (const CPoint& p : m_points) {
        box.left = std::min(box.left, p.x);
        box.top = std::min(box.top, p.y);
        box.right = std::max(box.right, p.x);
        box.bottom = std::max(box.bottom, p.y);
    }
    return box;
}

void V2DArrayPoint::AppendRect(const RECT& rect, int flag)
{
    Append(V2DArrayPoint(rect, (flag & 1) != 0));
}

void V2DArrayPoint::InsertAt(int index, const POINT& point)
{
    if (index < 0 || index > GetSize()) {
        throw std::out_of_range("V2DArrayPoint::InsertAt");
    }
    m_points.insert(m_points.begin() + index, CPoint(point));
}

void V2DArrayPoint::RemoveAt(int index)
{
    if (index < 0 || index >= GetSize()) {
        throw std::out_of_range("V2DArrayPoint::RemoveAt");
    }
    m_points.erase(m_points.begin() + index);
}

void V2DArrayPoint::Serialize(CArchive& ar)
{
    if (ar.IsStoring()) {
        GeomFormat::WriteVersion(ar);
        ar.WriteCount(m_points.size());
        for (const CPoint& p : m_points) {
            ar << p.x << p.y;
        }
        return;
    }
    GeomFormat::ReadVersion(ar);
    // Two 32-bit coordinates per point.
    const int count = GeomFormat::ReadCount(ar, 8);
    std::vector<CPoint> points(static_cast<std::size_t>(count));
    for (CPoint& p : points) {
        ar >> p.x >> p.y;
    }
    m_points = std::move(points);
}
