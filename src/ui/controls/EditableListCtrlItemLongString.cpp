/*
 * Edits in a modal dialog, so BeginEdit returns with the value already stored and announced, or
 * untouched after a cancel.
 */
#include "ui/controls/EditableListCtrlItemLongString.h"

#include "ui/controls/EditableListCtrl.h"
#include "ui/controls/EditableLongStringDlg.h"

bool EditableListCtrlItemLongString::BeginEdit(int row)
{
    EditableLongStringDlg dialog(m_strPrompt, m_strValue, GetList());
    if (dialog.DoModal() != IDOK)
        return false;
    m_strValue = dialog.GetValue();
    NotifyChanged(row);
    return true;
}
