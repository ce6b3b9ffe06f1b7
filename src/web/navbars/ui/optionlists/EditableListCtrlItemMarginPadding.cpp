#include "web/navbars/ui/optionlists/EditableListCtrlItemMarginPadding.h"

#include "platform/common/ResourceStrings.h"
#include "platform/mfc/StringFormat.h"
#include "ui/controls/EditableListCtrl.h"
#include "web/navbars/ui/styledialogs/ScriptNavBarMarginPaddingCDialog.h"

CString EditableListCtrlItemMarginPadding::GetValue() const
{
    CString text;
    text.Format(LoadResString(IDS_VALUE), m_nLeft, m_nTop, m_nRight, m_nBottom);
    return text;
}

bool EditableListCtrlItemMarginPadding::BeginEdit(int row)
{
    const CString caption = GetLabel();
    ScriptNavBarMarginPaddingCDialog dialog(m_nTop, m_nRight, m_nBottom, m_nLeft, &caption, GetList());
    if (dialog.DoModal() != IDOK)
        return false;
    m_nTop = dialog.GetTop();
    m_nRight = dialog.GetRight();
    m_nBottom = dialog.GetBottom();
    m_nLeft = dialog.GetLeft();
    NotifyChanged(row);
    return true;
}
