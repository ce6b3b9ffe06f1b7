#pragma once

#include "ui/controls/EditableListCtrlItem.h"

// A row whose value is drawn as the text GetValue gives.
class EditableListCtrlItemBasic : public EditableListCtrlItem
{
public:
    explicit EditableListCtrlItemBasic(const CString& label) : EditableListCtrlItem(label) {}

    virtual CString GetValue() const = 0;
    void DrawValue(const CellPaint& paint) override { DrawCellText(paint, paint.cell, GetValue()); }
};
