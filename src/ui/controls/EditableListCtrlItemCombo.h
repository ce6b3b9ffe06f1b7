#pragma once

#include "ui/controls/EditableListCtrlItemList.h"

// A text row that is typed or chosen: the arrow at the right of the cell
// (or Space) opens the list, the rest of the cell (or F2) an edit.
class EditableListCtrlItemCombo : public EditableListCtrlItemList
{
public:
    EditableListCtrlItemCombo(const CString& label, const CString& value) : EditableListCtrlItemList(label, value) {}

    bool OnClick(int row, const QPoint& point) override;
    bool OnKeyDown(int row, int key) override;
    // The edit over the cell less the arrow.
    bool BeginTextEdit(int row);
};
