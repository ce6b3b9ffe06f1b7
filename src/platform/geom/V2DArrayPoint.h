#pragma once

#include <cstddef>
#include <vector>

#include "platform/mfc/CRect.h"

// An ordered list of integer points. A list is closed when it has at least
// two points and its last point repeats its first.
class CArchive;

class V2DArrayPoint
{
public:
    V2DArrayPoint() = default;
    // The corners (left, top), (right, top), (right, bottom), (left, bottom),
    // and (left, top) again when closed.
    V2DArrayPoint(const RECT& rect, bool closed);

    int GetSize() const { return static_cast<int>(m_points.size()); }
    bool IsEmpty() const { return m_points.empty(); }
    // Indexes outside [0, GetSize()) throw std::out_of_range.
    const CPoint& operator[](int index) const { return m_points.at(static_cast<std::size_t>(index)); }
    CPoint& operator[](int index) { return m_points.at(static_cast<std::size_t>(index)); }
    const CPoint* GetData() const { return m_points.data(); }
    CPoint* GetData() { return m_points.data(); }

    void Add(const POINT& point) { m_points.emplace_back(point); }
    void Append(const V2DArrayPoint& other);
    // Appends the corners (left, top), (right, top), (right, bottom),
    // (left, bottom); flag 1 appends (left, top) again to close them.
    void AppendRect(const RECT& rect, int flag);
    // Index in [0, GetSize()]; outside throws std::out_of_range.
    void InsertAt(int index, const POINT& point);
    // Index in [0, GetSize()); outside throws std::out_of_range.
    void RemoveAt(int index);
    void RemoveAll() { m_points.clear(); }

    bool IsClosed() const;
    // Appends the first point when the list is not closed (and not empty).
    void Close();

    // Kind 0 orders by x, then by y, both ascending; other kinds leave the
    // order as it is.
    void Sort(int kind);
    // Removes every point that repeats the one kept before it: equal points
    // when the tolerance is negative, otherwise points no farther than the
    // tolerance on either axis. Points before `first` stay as they are.
    // When given, `removed` receives the original indices of the points
    // taken out, ascending. On a sorted list this leaves distinct points.
    void Clean(int tolerance, int first, std::vector<int>* removed);
    // The index of the first point equal to the given one at or after
    // `start`, or -1.
    int Find(const POINT& point, int start) const;

    // (min x, min y, max x, max y) of the points; (0, 0, 0, 0) when empty.
    CRect GetBBox() const;

    // A version word, a count and the coordinates; loading refuses a count
    // the archive cannot hold (CArchiveException).
    void Serialize(CArchive& ar);

    bool operator==(const V2DArrayPoint& other) const { return m_points == other.m_points; }
    bool operator!=(const V2DArrayPoint& other) const { return !(*this == other); }

private:
    std::vector<CPoint> m_points;
};
