#pragma once

#include "model/forms/NameValueList.h"
#include "ui/controls/EditableListCtrlItemBasic.h"

// A fixed-style row: its own copy of the declarations, shown in their CSS
// form whatever the option's method.
class EditableListCtrlItemFixedStyle : public EditableListCtrlItemBasic
{
public:
    EditableListCtrlItemFixedStyle(const CString& label, const NameValueList& styles)
        : EditableListCtrlItemBasic(label), m_Styles(styles)
    {
    }

    CString GetValue() const override;
    // The host takes the list when it applies all rows: no notification.
    bool BeginEdit(int row) override;
    const NameValueList& GetStyles() const { return m_Styles; }

private:
    NameValueList m_Styles;
};
