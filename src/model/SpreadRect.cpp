/*
 * Tells a document's views which area of a spread to redraw, by wrapping the rectangle in a hint
 * object, and unites areas of one spread or the rectangles of its pages.
 */
#include "model/SpreadRect.h"

#include "model/IDornelDoc.h"
#include "model/Page.h"
#include "model/Spread.h"

IMPLEMENT_DYNCREATE(SpreadRect, CObject)

SpreadRect SpreadRect::Union(const SpreadRect& a, const SpreadRect& b)
{
    SpreadRect result;
    if (a.m_pSpread && a.m_pSpread == b.m_pSpread) {
        result.m_pSpread = a.m_pSpread;
        result.m_Rect.UnionRect(a.m_Rect, b.m_Rect);
    }
    return result;
}

void SpreadRect::Redraw(Spread* spread, const CRect& rect)
{
    if (!spread)
        return;
    IDornelDoc* document = spread->GetDocument();
    if (!document)
        return;
    // The hint is a local that ends with this call, so a view that needs the area later must copy
    // it.
    SpreadRect hint(spread, rect.left, rect.top, rect.right, rect.bottom);
    document->UpdateAllViews(nullptr, RedrawHint, &hint);
}

CRect SpreadRect::GetPagesRect(const Spread& spread)
{
    CRect pages;
    for (int i = 0; i < spread.GetPageCount(); ++i) {
        const CRect& page = spread.GetPage(i)->GetRect();
        if (i == 0)
            pages = page;
        else
            pages.UnionRect(pages, page);
    }
    return pages;
}
