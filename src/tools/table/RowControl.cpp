#include "tools/table/RowControl.h"

#include "model/tables/CTableProxy.h"
#include "model/tables/TableObject.h"

int RowControl::GetBarWidth() const
{
    const int count = GetCount();
    return Pixels(6) * int(Table::CTable::GetRowTag(count).GetLength()) + Pixels(12);
}

CRect RowControl::GetBarRect() const
{
    const CRect box = GetTableBox();
    CRect bar(box.left - Pixels(kGap) - GetBarWidth(), box.top, box.left - Pixels(kGap), box.bottom);
    const int lowest = box.right - Pixels(kGap) - GetBarWidth();
    if (!m_visible.IsRectEmpty() && m_visible.left < lowest && bar.left < m_visible.left)
        bar.OffsetRect(m_visible.left - bar.left, 0);
    return bar;
}

CRect RowControl::GetCellRect(int index) const
{
    CRect bar = GetBarRect();
    const CTableProxy* table = m_pObject->GetTable();
    bar.top = table->GetPos(0, index).y;
    bar.bottom = table->GetPos(0, index + 1).y;
    return bar;
}

CRect RowControl::GetKnobRect(int index) const
{
    const CRect cell = GetCellRect(index);
    return CRect(cell.right, cell.top, cell.right + Pixels(kKnob), cell.top + Pixels(kKnob));
}

int RowControl::HitCell(const CPoint& point) const
{
    if (GetBarRect().PtInRect(point))
        return IndexAt(point.y);
    return HitKnob(point);
}

int RowControl::HitKnob(const CPoint& point) const
{
    // Reached only from the row's own segment.
    const int hot = GetHotIndex();
    return hot >= 0 && hot < GetCount() && GetKnobRect(hot).PtInRect(point) ? hot : -1;
}

int RowControl::IndexAt(int y) const
{
    const CTableProxy* table = m_pObject->GetTable();
    const int count = table->GetRowCount();
    for (int i = 0; i < count - 1; ++i)
        if (table->GetPos(0, i + 1).y >= y)
            return i;
    return count - 1;
}

int RowControl::HitDivider(const CPoint& point) const
{
    const CTableProxy* table = m_pObject->GetTable();
    const CRect box = GetTableBox();
    const int right = box.left - Pixels(kGap);
    const int left = right - GetBarWidth();
    for (int i = 0; i <= table->GetRowCount(); ++i) {
        const int y = table->GetColPosY().Get(i);
        if (CRect(left, y - Pixels(kHalfReach), right, y + Pixels(kHalfReach)).PtInRect(point))
            return i;
    }
    return -1;
}

CRect RowControl::GetCornerRect() const
{
    const CRect bar = GetBarRect();
    return CRect(bar.left, bar.bottom, bar.left + GetBarWidth(), bar.bottom + Pixels(12));
}

CString RowControl::GetTag(int index) const
{
    return m_pObject && m_pObject->GetTable() ? Table::CTable::GetRowTag(index) : CString();
}

int RowControl::GetCount() const
{
    return m_pObject && m_pObject->GetTable() ? m_pObject->GetTable()->GetRowCount() : 0;
}

bool RowControl::IsSelected(const Table::CRange& range, int index) const
{
    return range.GetX1() == 0 && range.GetX2() == m_pObject->GetTable()->GetColumnCount() && index >= range.GetY1() &&
           index < range.GetY2();
}
