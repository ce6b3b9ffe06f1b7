#include "platform/geom/V2DArrayPoint.h"

#include <algorithm>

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
    if (!m_points.empty() && !IsClosed()) {
        m_points.push_back(m_points.front());
    }
}

CRect V2DArrayPoint::GetBBox() const
{
    if (m_points.empty()) {
        return CRect();
    }
    CRect box(m_points[0].x, m_points[0].y, m_points[0].x, m_points[0].y);
    for (const CPoint& p : m_points) {
        box.left = std::min(box.left, p.x);
        box.top = std::min(box.top, p.y);
        box.right = std::max(box.right, p.x);
        box.bottom = std::max(box.bottom, p.y);
    }
    return box;
}
