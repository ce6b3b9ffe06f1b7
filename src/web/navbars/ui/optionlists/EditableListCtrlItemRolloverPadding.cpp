#include "web/navbars/ui/optionlists/EditableListCtrlItemRolloverPadding.h"

#include "platform/common/ResourceStrings.h"
#include "platform/mfc/StringFormat.h"
#include "ui/controls/EditableListCtrl.h"
#include "web/navbars/ui/styledialogs/ScriptNavBarRolloverPaddingCDialog.h"

CString EditableListCtrlItemRolloverPadding::GetValue() const
{
    CString text;
    text.Format(LoadResString(IDS_VALUE), m_nXPadding, m_nYPadding, m_nXOffset, m_nYOffset);
    return text;
}

bool EditableListCtrlItemRolloverPadding::BeginEdit(int row)
{
    const CString caption = GetLabel();
    ScriptNavBarRolloverPaddingCDialog dialog(m_nXPadding, m_nYPadding, m_nXOffset, m_nYOffset, &caption, GetList());
    if (dialog.DoModal() != IDOK)
        return false;
    m_nXPadding = dialog.GetXPadding();
    m_nYPadding = dialog.GetYPadding();
    m_nXOffset = dialog.GetXOffset();
    m_nYOffset = dialog.GetYOffset();
    NotifyChanged(row);
    return true;
}
