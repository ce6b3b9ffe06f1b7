#pragma once

#include <memory>

#include "platform/mfc/Types.h"
#include "ui/controls/EditableListCtrlItemBasic.h"

class ScriptNavBarTextStyle;

// A text style row: its own copy of the style, or none, and the
// properties the designer lets the bar's user change.
class EditableListCtrlItemTextStyle : public EditableListCtrlItemBasic
{
public:
    EditableListCtrlItemTextStyle(const CString& label, const ScriptNavBarTextStyle* style, DWORD enableFlags);
    ~EditableListCtrlItemTextStyle() override;

    CString GetValue() const override;
    bool BeginEdit(int row) override;
    const ScriptNavBarTextStyle* GetStyle() const { return m_pStyle.get(); }

private:
    std::unique_ptr<ScriptNavBarTextStyle> m_pStyle;
    DWORD m_dwEnableFlags;
};
