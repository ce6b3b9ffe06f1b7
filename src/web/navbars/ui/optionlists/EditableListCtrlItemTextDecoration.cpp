#include "web/navbars/ui/optionlists/EditableListCtrlItemTextDecoration.h"

#include "ui/controls/EditableListCtrl.h"
#include "web/navbars/options/ScriptNavBarOptionTextDecoration.h"
#include "web/navbars/ui/styledialogs/ScriptNavBarTextDecorationCDialog.h"

CString EditableListCtrlItemTextDecoration::GetValue() const
{
    ScriptNavBarOptionTextDecoration shown;
    shown.SetValue(m_bSet, m_nBits);
    return shown.GetValueText();
}

bool EditableListCtrlItemTextDecoration::BeginEdit(int row)
{
    const CString caption = GetLabel();
    ScriptNavBarTextDecorationCDialog dialog(GetDocument(), m_bSet, m_nBits, &caption, GetList());
    if (dialog.DoModal() != IDOK)
        return false;
    m_bSet = dialog.IsSet();
    m_nBits = dialog.GetBits();
    NotifyChanged(row);
    return true;
}
