#include "model/SpreadRect.h"

IMPLEMENT_DYNCREATE(SpreadRect, CObject)

SpreadRect SpreadRect::Union(const SpreadRect& a, const SpreadRect& b)
{
    SpreadRect result;
    if (a.m_pSpread && a.m_pSpread == b.m_pSpread) {
        result.m_pSpread = a.m_pSpread;
        UnionRect(result.m_Rect, a.m_Rect, b.m_Rect);
    }
    return result;
}
