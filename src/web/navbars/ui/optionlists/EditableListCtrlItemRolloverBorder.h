#pragma once

#include <memory>

#include "ui/controls/EditableListCtrlItemBasic.h"

class ScriptNavBarBorder;

// A rollover border row: its own copies of both borders (or none),
// edited in the rollover border dialog.
class EditableListCtrlItemRolloverBorder : public EditableListCtrlItemBasic
{
public:
    EditableListCtrlItemRolloverBorder(const CString& label, const ScriptNavBarBorder* normal,
                                       const ScriptNavBarBorder* rollover);
    ~EditableListCtrlItemRolloverBorder() override;

    CString GetValue() const override;
    bool BeginEdit(int row) override;
    const ScriptNavBarBorder* GetNormalBorder() const { return m_pNormal.get(); }
    const ScriptNavBarBorder* GetRolloverBorder() const { return m_pRollover.get(); }

private:
    std::unique_ptr<ScriptNavBarBorder> m_pNormal;
    std::unique_ptr<ScriptNavBarBorder> m_pRollover;
};
