/*
 * Shows a background as its display text, or as "not set" when the row holds none, and replaces it
 * with a copy of the dialog's result on OK.
 */
#include "web/navbars/ui/optionlists/EditableListCtrlItemBackground.h"

#include "platform/common/ResourceStrings.h"
#include "ui/controls/EditableListCtrl.h"
#include "web/navbars/ui/styledialogs/ScriptNavBarBackgroundCDialog.h"
#include "web/navbars/values/ScriptNavBarBackground.h"

namespace {
constexpr int IDS_NOT_SET = 6288;
}

EditableListCtrlItemBackground::EditableListCtrlItemBackground(const CString& label,
                                                               const ScriptNavBarBackground* background)
    : EditableListCtrlItemBasic(label), m_pBackground(background ? background->Clone() : nullptr)
{
}

// Defined here because unique_ptr needs the complete type to delete it, and the header only
// declares it.
EditableListCtrlItemBackground::~EditableListCtrlItemBackground() = default;

CString EditableListCtrlItemBackground::GetValue() const
{
    return m_pBackground ? m_pBackground->GetDisplayText() : LoadResString(IDS_NOT_SET);
}

bool EditableListCtrlItemBackground::BeginEdit(int row)
{
    const CString caption = GetLabel();
    ScriptNavBarBackgroundCDialog dialog(GetDocument(), m_pBackground.get(), &caption, GetList());
    if (dialog.DoModal() != IDOK)
        return false;
    // The clone is made before reset deletes the old background.
    m_pBackground.reset(dialog.IsSet() ? dialog.GetBackground()->Clone() : nullptr);
    // Comes after the swap, so that a listener reading the row finds the new value.
    NotifyChanged(row);
    return true;
}
