#pragma once

#include <memory>

#include "ui/controls/EditableListCtrlItemBasic.h"

class ScriptNavBarBorder;

// An underline row: its own copy of the border (or none), edited in the
// underline dialog.
class EditableListCtrlItemUnderline : public EditableListCtrlItemBasic
{
public:
    EditableListCtrlItemUnderline(const CString& label, const ScriptNavBarBorder* border);
    ~EditableListCtrlItemUnderline() override;

    CString GetValue() const override;
    bool BeginEdit(int row) override;
    const ScriptNavBarBorder* GetBorder() const { return m_pBorder.get(); }

private:
    std::unique_ptr<ScriptNavBarBorder> m_pBorder;
};
