#include "web/navbars/ui/optionlists/EditableListCtrlItemOptionArray.h"

#include "ui/controls/EditableListCtrl.h"
#include "web/navbars/options/ScriptNavBarOptionList.h"
#include "web/navbars/ui/optionlists/ScriptNavBarOptionArrayCDialog.h"

EditableListCtrlItemOptionArray::EditableListCtrlItemOptionArray(const CString& label,
                                                                 const ScriptNavBarOption* baseOption,
                                                                 const ScriptNavBarOptionList* elements)
    : EditableListCtrlItemBasic(label), m_pBaseOption(baseOption), m_pElements(elements ? elements->Clone() : nullptr)
{
}

EditableListCtrlItemOptionArray::~EditableListCtrlItemOptionArray() = default;

CString EditableListCtrlItemOptionArray::GetValue() const
{
    if (!m_pElements)
        return CString();
    CString text(u"{");
    for (int i = 0; i < m_pElements->GetCount(); ++i) {
        if (i > 0)
            text += u",";
        text += m_pElements->GetAt(i)->GetValueText();
    }
    return text + CString(u"}");
}

bool EditableListCtrlItemOptionArray::BeginEdit(int row)
{
    ScriptNavBarOptionArrayCDialog dialog(GetDocument(), m_pBaseOption, m_pElements.get(), GetLabel(), GetList());
    if (dialog.DoModal() != IDOK)
        return false;
    m_pElements.reset(dialog.GetElements().Clone());
    NotifyChanged(row);
    return true;
}
