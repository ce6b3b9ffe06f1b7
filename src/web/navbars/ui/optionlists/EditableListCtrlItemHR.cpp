#include "web/navbars/ui/optionlists/EditableListCtrlItemHR.h"

#include "platform/common/ResourceStrings.h"
#include "ui/controls/EditableListCtrl.h"
#include "web/navbars/ui/styledialogs/ScriptNavBarHRCDialog.h"
#include "web/navbars/values/ScriptNavBarHR.h"

namespace {
constexpr int IDS_NOT_SET = 6288;
}

EditableListCtrlItemHR::EditableListCtrlItemHR(const CString& label, const ScriptNavBarHR* rule)
    : EditableListCtrlItemBasic(label), m_pRule(rule ? rule->Clone() : nullptr)
{
}

EditableListCtrlItemHR::~EditableListCtrlItemHR() = default;

CString EditableListCtrlItemHR::GetValue() const
{
    return m_pRule ? m_pRule->GetDisplayText() : LoadResString(IDS_NOT_SET);
}

bool EditableListCtrlItemHR::BeginEdit(int row)
{
    const CString caption = GetLabel();
    ScriptNavBarHRCDialog dialog(GetDocument(), m_pRule.get(), &caption, GetList());
    if (dialog.DoModal() != IDOK)
        return false;
    m_pRule.reset(dialog.GetRule()->Clone());
    NotifyChanged(row);
    return true;
}
