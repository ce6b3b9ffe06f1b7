#pragma once

#include <memory>

#include "ui/controls/EditableListCtrlItemBasic.h"

class ScriptNavBarHR;

// A rule row: its own copy of the rule (or none), edited in the separator
// dialog.
class EditableListCtrlItemHR : public EditableListCtrlItemBasic
{
public:
    EditableListCtrlItemHR(const CString& label, const ScriptNavBarHR* rule);
    ~EditableListCtrlItemHR() override;

    CString GetValue() const override;
    bool BeginEdit(int row) override;
    const ScriptNavBarHR* GetRule() const { return m_pRule.get(); }

private:
    std::unique_ptr<ScriptNavBarHR> m_pRule;
};
