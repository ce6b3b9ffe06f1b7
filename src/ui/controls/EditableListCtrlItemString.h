#pragma once

#include "ui/controls/EditableListCtrlItemBasic.h"

// A row holding a text value; storing a text notifies the list.
class EditableListCtrlItemString : public EditableListCtrlItemBasic
{
public:
    EditableListCtrlItemString(const CString& label, const CString& value)
        : EditableListCtrlItemBasic(label), m_strValue(value)
    {
    }

    CString GetValue() const override { return m_strValue; }
    void SetValue(int row, const CString& text) override
    {
        m_strValue = text;
        NotifyChanged(row);
    }

protected:
    CString m_strValue;
};
