/*
 * Shows options as editable rows and writes edits back into them. Each row carries its option as
 * user data, which is how a row number leads back to an option. When the list owns its options
 * they are deleted with their rows; otherwise they are left to the caller.
 */
#include "web/navbars/ui/optionlists/ScriptNavBarOptionListCtrl.h"

#include "document/DornelDoc.h"
#include "document/IDocumentHost.h"
#include "ui/controls/EditableListCtrlItem.h"
#include "web/navbars/options/ScriptNavBarOption.h"
#include "web/navbars/options/ScriptNavBarOptionList.h"

IMPLEMENT_DYNCREATE(ScriptNavBarOptionListCtrl, CObject)

ScriptNavBarOptionListCtrl::ScriptNavBarOptionListCtrl() : ScriptNavBarOptionListCtrl(nullptr, false, 1, false) {}

ScriptNavBarOptionListCtrl::ScriptNavBarOptionListCtrl(DornelDoc* context, bool ownsOptions, int valueColumn,
                                                       bool doubleClickOnly, QWidget* parent)
    : EditableListCtrl(context, valueColumn, doubleClickOnly, parent), m_pContext(context), m_bOwnsOptions(ownsOptions)
{
    Reset();
}

ScriptNavBarOptionListCtrl::~ScriptNavBarOptionListCtrl()
{
    Clear();
}

void ScriptNavBarOptionListCtrl::Populate(const ScriptNavBarOptionList& list, bool showHidden)
{
    // Asking for hidden options has no effect outside wizard mode.
    const bool hiddenToo = showHidden && IDocumentHost::WizardMode();
    for (int i = 0; i < list.GetCount(); ++i) {
        ScriptNavBarOption* option = list.GetAt(i);
        if (option->IsHidden() && !hiddenToo)
            continue;
        AddOption(m_bOwnsOptions ? option->Clone() : option);
    }
}

int ScriptNavBarOptionListCtrl::AddOption(ScriptNavBarOption* option)
{
    EditableListCtrlItem* item = option->CreateListItem(m_pContext);
    if (!item) {
        // An owning list takes over the option on entry, so with no row to hold it, it must be
        // freed here. The caller must not use the pointer after -1.
        if (m_bOwnsOptions)
            delete option;
        return -1;
    }
    item->SetUserData(option);
    return AddItem(GetItemCount(), item);
}

ScriptNavBarOption* ScriptNavBarOptionListCtrl::GetOption(int row) const
{
    const EditableListCtrlItem* item = row >= 0 ? GetItem(row) : nullptr;
    return item ? static_cast<ScriptNavBarOption*>(item->GetUserData()) : nullptr;
}

ScriptNavBarOption* ScriptNavBarOptionListCtrl::GetSelectedOption() const
{
    // With no selection the row is negative, which GetOption turns into null.
    return GetOption(GetSelectedItem());
}

void ScriptNavBarOptionListCtrl::DeleteOption(int row)
{
    // Fetched before the row is removed, since the row holds the only link to it.
    ScriptNavBarOption* option = GetOption(row);
    if (!option)
        return;
    // Unowned options belong to the caller's list; only the row goes.
    if (m_bOwnsOptions)
        delete option;
    RemoveItem(row);
}

void ScriptNavBarOptionListCtrl::ApplyRow(int row)
{
    ScriptNavBarOption* option = GetOption(row);
    if (EditableListCtrlItem* item = GetItem(row); option && item)
        option->ApplyListItem(*item);
}

int ScriptNavBarOptionListCtrl::ApplyAll()
{
    for (int row = 0; row < GetItemCount(); ++row)
        ApplyRow(row);
    return GetItemCount();
}

int ScriptNavBarOptionListCtrl::Clear()
{
    const int count = GetItemCount();
    // Options go first because GetOption needs the rows; the rows then left with dead pointers are
    // removed straight after.
    if (m_bOwnsOptions)
        for (int row = 0; row < count; ++row)
            delete GetOption(row);
    RemoveAllItems();
    return count;
}

void ScriptNavBarOptionListCtrl::OnItemChanged(int row)
{
    // The option is updated before the row is redrawn.
    ApplyRow(row);
    RedrawRow(row);
}
