#include "web/navbars/ui/optionlists/EditableListCtrlItemUnderline.h"

#include "ui/controls/EditableListCtrl.h"
#include "web/navbars/options/ScriptNavBarOptionUnderline.h"
#include "web/navbars/ui/styledialogs/ScriptNavBarUnderlineCDialog.h"
#include "web/navbars/values/ScriptNavBarBorder.h"

EditableListCtrlItemUnderline::EditableListCtrlItemUnderline(const CString& label, const ScriptNavBarBorder* border)
    : EditableListCtrlItemBasic(label), m_pBorder(border ? border->Clone() : nullptr)
{
}

EditableListCtrlItemUnderline::~EditableListCtrlItemUnderline() = default;

CString EditableListCtrlItemUnderline::GetValue() const
{
    ScriptNavBarOptionUnderline shown;
    shown.SetBorder(m_pBorder.get());
    return shown.GetValueText();
}

bool EditableListCtrlItemUnderline::BeginEdit(int row)
{
    const CString caption = GetLabel();
    ScriptNavBarUnderlineCDialog dialog(GetDocument(), m_pBorder.get(), &caption, GetList());
    if (dialog.DoModal() != IDOK)
        return false;
    m_pBorder.reset(dialog.GetBorder()->Clone());
    NotifyChanged(row);
    return true;
}
