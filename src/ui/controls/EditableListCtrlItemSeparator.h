#pragma once

#include "ui/controls/EditableListCtrlItem.h"

// A row that only draws a line between groups of rows; never edited.
class EditableListCtrlItemSeparator : public EditableListCtrlItem
{
public:
    EditableListCtrlItemSeparator() = default;

    void DrawRow(const RowPaint& paint) override;
    void DrawValue(const CellPaint&) override {}
    bool BeginEdit(int) override { return false; }
};
