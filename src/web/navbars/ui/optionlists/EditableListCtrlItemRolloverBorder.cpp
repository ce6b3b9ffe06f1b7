#include "web/navbars/ui/optionlists/EditableListCtrlItemRolloverBorder.h"

#include "ui/controls/EditableListCtrl.h"
#include "web/navbars/options/ScriptNavBarOptionRolloverBorder.h"
#include "web/navbars/ui/styledialogs/ScriptNavBarRolloverBorderCDialog.h"
#include "web/navbars/values/ScriptNavBarBorder.h"

EditableListCtrlItemRolloverBorder::EditableListCtrlItemRolloverBorder(const CString& label,
                                                                       const ScriptNavBarBorder* normal,
                                                                       const ScriptNavBarBorder* rollover)
    : EditableListCtrlItemBasic(label), m_pNormal(normal ? normal->Clone() : nullptr),
      m_pRollover(rollover ? rollover->Clone() : nullptr)
{
}

EditableListCtrlItemRolloverBorder::~EditableListCtrlItemRolloverBorder() = default;

CString EditableListCtrlItemRolloverBorder::GetValue() const
{
    ScriptNavBarOptionRolloverBorder shown;
    shown.SetBorders(m_pNormal.get(), m_pRollover.get());
    return shown.GetValueText();
}

bool EditableListCtrlItemRolloverBorder::BeginEdit(int row)
{
    const CString caption = GetLabel();
    ScriptNavBarRolloverBorderCDialog dialog(GetDocument(), m_pNormal.get(), m_pRollover.get(), &caption, GetList());
    if (dialog.DoModal() != IDOK)
        return false;
    const ScriptNavBarBorder* rollover = dialog.GetRolloverBorder();
    m_pNormal.reset(dialog.IsSet() ? dialog.GetNormalBorder()->Clone() : nullptr);
    m_pRollover.reset(rollover ? rollover->Clone() : nullptr);
    NotifyChanged(row);
    return true;
}
