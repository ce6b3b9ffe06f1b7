#include "model/Page.h"

IMPLEMENT_SERIAL(Page, VCObject, VERSIONABLE_SCHEMA | 0)

// 210 by 297 mm in document units.
Page::Page() : m_Rect(0, 0, 595276, 841890)
{
}

Page::Page(int left, int top, int right, int bottom)
{
    SetBounds(left, top, right, bottom);
}

Page::Page(const CRect& rect)
{
    SetBounds(rect.left, rect.top, rect.right, rect.bottom);
}

void Page::SetRect(const CRect& rect)
{
    m_Rect = rect;
    if (m_Rect.right < m_Rect.left + MinimumSide)
        m_Rect.right = m_Rect.left + MinimumSide;
    if (m_Rect.bottom < m_Rect.top + MinimumSide)
        m_Rect.bottom = m_Rect.top + MinimumSide;
}

void Page::SetBounds(int left, int top, int right, int bottom)
{
    SetRect(CRect(left, top, right, bottom));
    m_pMasterSpread = nullptr;
}

bool Page::GetProperties(IClassProperty*)
{
    return false;
}

bool Page::SetProperties(IClassProperty*)
{
    return false;
}
