#include "print/CCropMark.h"

#include <algorithm>

CCropMark::CCropMark(const CRect& page, const CRect& bleedPage, const V2DLtGeneral& transform, unsigned short edges,
                     int size, int gap, int colour)
    : m_Page(page), m_BleedPage(bleedPage), m_Transform(transform), m_nEdges(edges), m_nSize(size), m_nGap(gap),
      m_nColour(colour)
{
}

CRect CCropMark::DataExtents() const
{
    RECT rect = m_BleedPage;
    m_Transform.ApplyTo(rect);
    return CRect(rect);
}

CRect CCropMark::Extents() const
{
    // The marks start at the gap beyond the trimmed edge and are size long;
    // they reach past the bleed only where they are drawn.
    const int reach = std::max(m_nGap, 0) + std::max(m_nSize, 0);
    CRect rect = m_Page;
    if (m_nEdges & (Top | Bottom)) {
        rect.left -= reach;
        rect.right += reach;
    }
    if (m_nEdges & (Left | Right)) {
        rect.top -= reach;
        rect.bottom += reach;
    }
    rect.left = std::min(rect.left, m_BleedPage.left);
    rect.top = std::min(rect.top, m_BleedPage.top);
    rect.right = std::max(rect.right, m_BleedPage.right);
    rect.bottom = std::max(rect.bottom, m_BleedPage.bottom);
    RECT mapped = rect;
    m_Transform.ApplyTo(mapped);
    return CRect(mapped);
}
