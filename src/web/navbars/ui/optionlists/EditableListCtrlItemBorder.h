#pragma once

#include <memory>

#include "ui/controls/EditableListCtrlItemBasic.h"

class ScriptNavBarBorder;

// A border row: its own copy of the border, or none ("not set"), edited in
// the border dialog.
class EditableListCtrlItemBorder : public EditableListCtrlItemBasic
{
public:
    EditableListCtrlItemBorder(const CString& label, const ScriptNavBarBorder* border);
    ~EditableListCtrlItemBorder() override;

    CString GetValue() const override;
    bool BeginEdit(int row) override;
    const ScriptNavBarBorder* GetBorder() const { return m_pBorder.get(); }

private:
    std::unique_ptr<ScriptNavBarBorder> m_pBorder;
};
