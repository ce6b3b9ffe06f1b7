#pragma once

#include "ui/controls/EditableListCtrlItemBasic.h"

// A margin or padding row: its four sides, edited in the margin/padding
// dialog.
class EditableListCtrlItemMarginPadding : public EditableListCtrlItemBasic
{
public:
    static constexpr int IDS_VALUE = 6287;

    EditableListCtrlItemMarginPadding(const CString& label, int top, int right, int bottom, int left)
        : EditableListCtrlItemBasic(label), m_nTop(top), m_nRight(right), m_nBottom(bottom), m_nLeft(left)
    {
    }

    CString GetValue() const override;
    bool BeginEdit(int row) override;

    int GetTop() const { return m_nTop; }
    int GetRight() const { return m_nRight; }
    int GetBottom() const { return m_nBottom; }
    int GetLeft() const { return m_nLeft; }

private:
    int m_nTop, m_nRight, m_nBottom, m_nLeft;
};
