/*
 * Keeps the choice as its resource text, so the constructor, the list entries and GetBool have to
 * use the same two strings.
 */
#include "ui/controls/EditableListCtrlItemBool.h"

#include "platform/common/ResourceStrings.h"

EditableListCtrlItemBool::EditableListCtrlItemBool(const CString& label, bool value)
    : EditableListCtrlItemList(label, LoadResString(value ? IDS_YES : IDS_NO))
{
}

void EditableListCtrlItemBool::FillList(QListWidget& list)
{
    AddEntry(list, LoadResString(IDS_YES));
    AddEntry(list, LoadResString(IDS_NO));
}

bool EditableListCtrlItemBool::GetBool() const
{
    // Any text other than Yes counts as false.
    return m_strValue.CompareNoCase(LoadResString(IDS_YES)) == 0;
}
