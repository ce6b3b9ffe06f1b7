#pragma once

#include <vector>

#include "ui/controls/EditableListCtrlItemList.h"

// A row chosen among fixed texts.
class EditableListCtrlItemStringArray : public EditableListCtrlItemList
{
public:
    // The value is choice index, or empty for a negative index.
    EditableListCtrlItemStringArray(const CString& label, const std::vector<CString>& choices, int index);

    void FillList(QListWidget& list) override;
    // The first choice equal to the value (case-sensitive), or -1.
    int GetSelectedIndex() const;
    const std::vector<CString>& GetChoices() const { return m_Choices; }

private:
    std::vector<CString> m_Choices;
};
