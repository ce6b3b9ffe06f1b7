#pragma once

#include "ui/controls/EditableListCtrlItemBasic.h"

// A text decoration row: the set flag and the bits, edited in the text
// decoration dialog.
class EditableListCtrlItemTextDecoration : public EditableListCtrlItemBasic
{
public:
    EditableListCtrlItemTextDecoration(const CString& label, bool set, int bits)
        : EditableListCtrlItemBasic(label), m_bSet(set), m_nBits(bits)
    {
    }

    // As the option itself would show the item's value.
    CString GetValue() const override;
    bool BeginEdit(int row) override;

    bool IsSet() const { return m_bSet; }
    int GetBits() const { return m_nBits; }

private:
    bool m_bSet;
    int m_nBits;
};
