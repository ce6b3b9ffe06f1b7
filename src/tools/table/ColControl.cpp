#include "tools/table/ColControl.h"

#include "model/tables/CTableProxy.h"
#include "model/tables/TableObject.h"

CRect ColControl::GetBarRect() const
{
    const CRect box = GetTableBox();
    CRect bar(box.left, box.top - Pixels(kGap) - Pixels(kBarHeight), box.right, box.top - Pixels(kGap));
    // The bar sticks to the window's top while rows of the table remain
    // below it.
    const int lowest = box.bottom - Pixels(kGap) - Pixels(kBarHeight);
    if (!m_visible.IsRectEmpty() && m_visible.top < lowest && bar.top < m_visible.top)
        bar.OffsetRect(0, m_visible.top - bar.top);
    return bar;
}

CRect ColControl::GetCellRect(int index) const
{
    CRect bar = GetBarRect();
    const CTableProxy* table = m_pObject->GetTable();
    bar.left = table->GetPos(index, 0).x;
    bar.right = table->GetPos(index + 1, 0).x;
    return bar;
}

CRect ColControl::GetKnobRect(int index) const
{
    const CRect cell = GetCellRect(index);
    const int inset = (cell.Height() - Pixels(kKnob)) / 2;
    const int left = cell.right - Pixels(kKnob) - inset;
    const int top = cell.top + inset;
    return CRect(left, top, left + Pixels(kKnob), top + Pixels(kKnob));
}

int ColControl::HitCell(const CPoint& point) const
{
    return GetBarRect().PtInRect(point) ? IndexAt(point.x) : -1;
}

int ColControl::HitKnob(const CPoint& point) const
{
    const int index = HitCell(point);
    return index >= 0 && GetKnobRect(index).PtInRect(point) ? index : -1;
}

int ColControl::IndexAt(int x) const
{
    const CTableProxy* table = m_pObject->GetTable();
    const int count = table->GetColumnCount();
    for (int i = 0; i < count - 1; ++i)
        if (table->GetPos(i + 1, 0).x >= x)
            return i;
    return count - 1;
}

int ColControl::HitDivider(const CPoint& point) const
{
    const CTableProxy* table = m_pObject->GetTable();
    const CRect box = GetTableBox();
    const int bottom = box.top - Pixels(kGap);
    const int top = bottom - Pixels(kBarHeight);
    for (int i = 0; i <= table->GetColumnCount(); ++i) {
        const int x = table->GetColPosX().Get(i);
        if (CRect(x - Pixels(kHalfReach), top, x + Pixels(kHalfReach), bottom).PtInRect(point))
            return i;
    }
    return -1;
}

CRect ColControl::GetCornerRect() const
{
    const CRect bar = GetBarRect();
    return CRect(bar.right, bar.top, bar.right + Pixels(12), bar.top + Pixels(16));
}

CString ColControl::GetTag(int index) const
{
    return m_pObject && m_pObject->GetTable() ? Table::CTable::GetColumnTag(index) : CString();
}

int ColControl::GetCount() const
{
    return m_pObject && m_pObject->GetTable() ? m_pObject->GetTable()->GetColumnCount() : 0;
}

bool ColControl::IsSelected(const Table::CRange& range, int index) const
{
    return range.GetY1() == 0 && range.GetY2() == m_pObject->GetTable()->GetRowCount() && index >= range.GetX1() &&
           index < range.GetX2();
}
