#pragma once

#include "platform/geom/V2DLtGeneral.h"
#include "platform/mfc/CRect.h"

// The crop marks around one printed cell: the trimmed page, the page with
// its bleed, where the cell sits on the sheet, and which of its edges get
// marks (1 left, 2 top, 4 right, 8 bottom).
class CCropMark
{
public:
    enum Edge : unsigned short
    {
        Left = 1,
        Top = 2,
        Right = 4,
        Bottom = 8,
        All = 15,
    };

    CCropMark(const CRect& page, const CRect& bleedPage, const V2DLtGeneral& transform, unsigned short edges,
              int size, int gap, int colour = -1);

    const CRect& GetPage() const { return m_Page; }
    const CRect& GetBleedPage() const { return m_BleedPage; }
    const V2DLtGeneral& GetTransform() const { return m_Transform; }
    unsigned short GetEdges() const { return m_nEdges; }
    int GetSize() const { return m_nSize; }
    int GetGap() const { return m_nGap; }

    // On the sheet: the page with its bleed, and that with the marks that
    // stand out of it.
    CRect DataExtents() const;
    CRect Extents() const;

private:
    CRect m_Page;
    CRect m_BleedPage;
    V2DLtGeneral m_Transform;
    unsigned short m_nEdges;
    int m_nSize;
    int m_nGap;
    int m_nColour;
};
