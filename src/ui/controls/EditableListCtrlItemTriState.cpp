/*
 * Turns the states 1 and 0 into the Yes and No texts and anything else into an empty one; only the
 * text is kept, and GetState works the state out from it.
 */
#include "ui/controls/EditableListCtrlItemTriState.h"

#include "platform/common/ResourceStrings.h"
#include "ui/controls/EditableListCtrlItemBool.h"

namespace {
CString StateText(int state)
{
    if (state == 1)
        return LoadResString(EditableListCtrlItemBool::IDS_YES);
    if (state == 0)
        return LoadResString(EditableListCtrlItemBool::IDS_NO);
    return CString();
}
} // namespace

EditableListCtrlItemTriState::EditableListCtrlItemTriState(const CString& label, int state)
    : EditableListCtrlItemList(label, StateText(state))
{
}

void EditableListCtrlItemTriState::FillList(QListWidget& list)
{
    AddEntry(list, CString());
    AddEntry(list, StateText(1));
    AddEntry(list, StateText(0));
}

// Compares with the strings as they load now, so a text matching neither counts as unset: a row
// made with state 2 is empty and answers -1.
int EditableListCtrlItemTriState::GetState() const
{
    if (m_strValue == StateText(1))
        return 1;
    if (m_strValue == StateText(0))
        return 0;
    return -1;
}
