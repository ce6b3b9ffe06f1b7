#pragma once

#include "ui/controls/EditableListCtrlItemString.h"

// A text row edited in the "Edit Value" dialog with the row's prompt.
class EditableListCtrlItemLongString : public EditableListCtrlItemString
{
public:
    EditableListCtrlItemLongString(const CString& label, const CString& value, const CString& prompt)
        : EditableListCtrlItemString(label, value), m_strPrompt(prompt)
    {
    }

    bool BeginEdit(int row) override;

private:
    CString m_strPrompt;
};
