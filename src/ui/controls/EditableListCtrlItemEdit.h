#pragma once

#include "ui/controls/EditableListCtrlItemString.h"

// A text row typed in an edit laid over its value cell.
class EditableListCtrlItemEdit : public EditableListCtrlItemString
{
public:
    EditableListCtrlItemEdit(const CString& label, const CString& value) : EditableListCtrlItemString(label, value) {}

    bool BeginEdit(int row) override;
};
