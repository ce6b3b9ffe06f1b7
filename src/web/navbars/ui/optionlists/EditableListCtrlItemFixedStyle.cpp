/*
 * Shows the row's styles as CSS text, formatted anew on each call, and takes over the dialog's
 * styles when it closes with OK.
 */
#include "web/navbars/ui/optionlists/EditableListCtrlItemFixedStyle.h"

#include "ui/controls/EditableListCtrl.h"
#include "web/navbars/options/NavBarScriptText.h"
#include "web/navbars/ui/styledialogs/ScriptNavBarFixedStyleCDialog.h"

CString EditableListCtrlItemFixedStyle::GetValue() const
{
    return FormatStyleProperties(ScriptNavBarExportMethod::CSS, m_Styles);
}

bool EditableListCtrlItemFixedStyle::BeginEdit(int)
{
    ScriptNavBarFixedStyleCDialog dialog(m_Styles, GetList());
    if (dialog.DoModal() != IDOK)
        return false;
    m_Styles.Assign(dialog.GetStyles());
    return true;
}
