/*
 * Shows a border as its display text, or as "not set" when there is none. BeginEdit returns true
 * only after OK, when the row has taken its copy and reported the change.
 */
#include "web/navbars/ui/optionlists/EditableListCtrlItemBorder.h"

#include "platform/common/ResourceStrings.h"
#include "ui/controls/EditableListCtrl.h"
#include "web/navbars/ui/styledialogs/ScriptNavBarBorderCDialog.h"
#include "web/navbars/values/ScriptNavBarBorder.h"

namespace {
constexpr int IDS_NOT_SET = 6288;
}

EditableListCtrlItemBorder::EditableListCtrlItemBorder(const CString& label, const ScriptNavBarBorder* border)
    : EditableListCtrlItemBasic(label), m_pBorder(border ? border->Clone() : nullptr)
{
}

// The border's type is complete only in this file, and unique_ptr needs that to delete it.
EditableListCtrlItemBorder::~EditableListCtrlItemBorder() = default;

CString EditableListCtrlItemBorder::GetValue() const
{
    return m_pBorder ? m_pBorder->GetDisplayText() : LoadResString(IDS_NOT_SET);
}

bool EditableListCtrlItemBorder::BeginEdit(int row)
{
    const CString caption = GetLabel();
    ScriptNavBarBorderCDialog dialog(GetDocument(), m_pBorder.get(), &caption, GetList());
    if (dialog.DoModal() != IDOK)
        return false;
    // OK with nothing set clears the border; cancelling has already returned.
    m_pBorder.reset(dialog.IsSet() ? dialog.GetBorder()->Clone() : nullptr);
    NotifyChanged(row);
    return true;
}
