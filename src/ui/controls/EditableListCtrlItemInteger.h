#pragma once

#include "ui/controls/EditableListCtrlItemBasic.h"

// A whole-number row typed in an in-place edit; a text that is not a
// number keeps the old value.
class EditableListCtrlItemInteger : public EditableListCtrlItemBasic
{
public:
    EditableListCtrlItemInteger(const CString& label, int minimum, int maximum, int value)
        : EditableListCtrlItemBasic(label), m_nMinimum(minimum), m_nMaximum(maximum), m_nValue(value)
    {
    }

    CString GetValue() const override;
    bool BeginEdit(int row) override;
    void SetValue(int row, const CString& text) override;

    int GetInteger() const { return m_nValue; }
    int GetMinimum() const { return m_nMinimum; }
    int GetMaximum() const { return m_nMaximum; }

private:
    int m_nMinimum;
    int m_nMaximum;
    int m_nValue;
};
