#pragma once

#include "tools/table/TableEditControl.h"

// The bar above the table: one segment per column.
class ColControl : public TableEditControl
{
public:
    using TableEditControl::TableEditControl;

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
