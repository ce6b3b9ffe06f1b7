#pragma once

#include <memory>

#include "ui/controls/EditableListCtrlItemBasic.h"

class ScriptNavBarBackground;

// A background row: its own copy of the background, or none ("not set"),
// edited in the background dialog.
class EditableListCtrlItemBackground : public EditableListCtrlItemBasic
{
public:
    EditableListCtrlItemBackground(const CString& label, const ScriptNavBarBackground* background);
    ~EditableListCtrlItemBackground() override;

    CString GetValue() const override;
    bool BeginEdit(int row) override;
    const ScriptNavBarBackground* GetBackground() const { return m_pBackground.get(); }

private:
    std::unique_ptr<ScriptNavBarBackground> m_pBackground;
};
