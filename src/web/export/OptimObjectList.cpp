/*
 * Grows one run of objects and its bounding rectangle: CanJoin tests a box, Add takes it in, and
 * Reseed empties the run while keeping the rectangle reached.
 */
#include "web/export/OptimObjectList.h"

#include <algorithm>

#include "web/export/ExportUnits.h"
#include "web/export/checks/ObjectOverlaps.h"

namespace {

long long PixelArea(const CRect& rect)
{
    return static_cast<long long>(UnitsToPixels(rect.Width())) * UnitsToPixels(rect.Height());
}

CRect UnionOf(const CRect& a, const CRect& b)
{
    return CRect(std::min(a.left, b.left), std::min(a.top, b.top), std::max(a.right, b.right),
                 std::max(a.bottom, b.bottom));
}

} // namespace

bool OptimObjectList::CanJoin(const CRect& box, bool hotSpot) const
{
    if (!RectsMeet(box, m_Rect))
        return false;
    if (hotSpot)
        return box.left >= m_Rect.left && box.top >= m_Rect.top && box.right <= m_Rect.right &&
               box.bottom <= m_Rect.bottom;
    // Two boxes of 10 by 10 pixels that share 5 columns give 200 against a union of 150 and join;
    // sharing one corner pixel gives 200 against 361, and they stay apart.
    return PixelArea(box) + PixelArea(m_Rect) >= PixelArea(UnionOf(box, m_Rect));
}

void OptimObjectList::Add(DrawObject* object, const CRect& box)
{
    // After Reseed the list is empty but the seed is set, so the next object widens the kept
    // rectangle instead of replacing it.
    if (m_Objects.empty() && m_Seed.IsRectNull()) {
        m_Seed = box;
        m_Rect = box;
    } else {
        m_Rect = UnionOf(m_Rect, box);
    }
    m_Objects.push_back(object);
}

bool OptimObjectList::Reseed()
{
    const bool changed = m_Rect != m_Seed;
    m_Seed = m_Rect;
    m_bOpen = true;
    m_Objects.clear();
    return changed;
}
