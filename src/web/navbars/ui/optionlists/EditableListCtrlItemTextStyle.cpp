#include "web/navbars/ui/optionlists/EditableListCtrlItemTextStyle.h"

#include "platform/common/ResourceStrings.h"
#include "ui/controls/EditableListCtrl.h"
#include "web/navbars/ui/styledialogs/ScriptNavBarTextStyleCDialog.h"
#include "web/navbars/values/ScriptNavBarTextStyle.h"

namespace {
constexpr int IDS_NOT_SET = 6288;
}

EditableListCtrlItemTextStyle::EditableListCtrlItemTextStyle(const CString& label, const ScriptNavBarTextStyle* style,
                                                             DWORD enableFlags)
    : EditableListCtrlItemBasic(label), m_pStyle(style ? style->Clone() : nullptr), m_dwEnableFlags(enableFlags)
{
}

EditableListCtrlItemTextStyle::~EditableListCtrlItemTextStyle() = default;

CString EditableListCtrlItemTextStyle::GetValue() const
{
    return m_pStyle ? m_pStyle->GetDisplayText() : LoadResString(IDS_NOT_SET);
}

bool EditableListCtrlItemTextStyle::BeginEdit(int row)
{
    const CString caption = GetLabel();
    ScriptNavBarTextStyleCDialog dialog(GetDocument(), m_pStyle.get(), m_dwEnableFlags, &caption, GetList());
    if (dialog.DoModal() != IDOK)
        return false;
    m_pStyle.reset(dialog.GetResult() ? dialog.GetResult()->Clone() : nullptr);
    NotifyChanged(row);
    return true;
}
