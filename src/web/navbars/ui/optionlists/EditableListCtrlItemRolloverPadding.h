#pragma once

#include "ui/controls/EditableListCtrlItemBasic.h"

// A rollover padding row: spacings and rollover offset, edited in the
// rollover padding dialog.
class EditableListCtrlItemRolloverPadding : public EditableListCtrlItemBasic
{
public:
    static constexpr int IDS_VALUE = 7141;

    EditableListCtrlItemRolloverPadding(const CString& label, int xPadding, int yPadding, int xOffset, int yOffset)
        : EditableListCtrlItemBasic(label), m_nXPadding(xPadding), m_nYPadding(yPadding), m_nXOffset(xOffset),
          m_nYOffset(yOffset)
    {
    }

    CString GetValue() const override;
    bool BeginEdit(int row) override;

    int GetXPadding() const { return m_nXPadding; }
    int GetYPadding() const { return m_nYPadding; }
    int GetXOffset() const { return m_nXOffset; }
    int GetYOffset() const { return m_nYOffset; }

private:
    int m_nXPadding, m_nYPadding, m_nXOffset, m_nYOffset;
};
