#pragma once

#include "tools/table/TableEditControl.h"

// The bar left of the table: one segment per row, as wide as the longest
// row tag needs; its knob lies just outside it, over the first column.
class RowControl : public TableEditControl
{
public:
    using TableEditControl::TableEditControl;

    int GetBarWidth() const;
    CRect GetBarRect() const override;
    CRect GetCellRect(int index) const override;
    CRect GetKnobRect(int index) const override;
    int HitCell(const CPoint& point) const override;
    int HitKnob(const CPoint& point) const override;
    int IndexAt(int coordinate) const override;
    int HitDivider(const CPoint& point) const override;
    CRect GetCornerRect() const override;
    CString GetTag(int index) const override;
    int GetCount() const override;
    bool IsSelected(const Table::CRange& range, int index) const override;
};
