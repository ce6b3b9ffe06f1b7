#pragma once

#include <memory>

#include "ui/controls/EditableListCtrlItemBasic.h"

class ScriptNavBarOption;
class ScriptNavBarOptionList;

// An array row: the array's own base option (not a copy) and the row's
// own copy of the elements, edited in the element dialog.
class EditableListCtrlItemOptionArray : public EditableListCtrlItemBasic
{
public:
    EditableListCtrlItemOptionArray(const CString& label, const ScriptNavBarOption* baseOption,
                                    const ScriptNavBarOptionList* elements);
    ~EditableListCtrlItemOptionArray() override;

    // "{" the elements' texts joined by "," "}"; empty without a list.
    CString GetValue() const override;
    bool BeginEdit(int row) override;
    const ScriptNavBarOptionList* GetElements() const { return m_pElements.get(); }

private:
    const ScriptNavBarOption* m_pBaseOption;
    std::unique_ptr<ScriptNavBarOptionList> m_pElements;
};
