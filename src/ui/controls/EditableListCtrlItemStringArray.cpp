/*
 * Offers a fixed list of texts in a row and keeps only the chosen text, from which the index is
 * searched again on request.
 */
#include "ui/controls/EditableListCtrlItemStringArray.h"

namespace {
CString ChoiceAt(const std::vector<CString>& choices, int index)
{
    // An index past the end gives an empty text as well: 3 with three choices is empty.
    return index >= 0 && index < static_cast<int>(choices.size()) ? choices[static_cast<size_t>(index)] : CString();
}
} // namespace

EditableListCtrlItemStringArray::EditableListCtrlItemStringArray(const CString& label,
                                                                 const std::vector<CString>& choices, int index)
    : EditableListCtrlItemList(label, ChoiceAt(choices, index)), m_Choices(choices)
{
}

void EditableListCtrlItemStringArray::FillList(QListWidget& list)
{
    for (const CString& choice : m_Choices)
        AddEntry(list, choice);
}

// Equal texts can't be told apart: with choices A, B, A, a row made with index 2 answers 0.
int EditableListCtrlItemStringArray::GetSelectedIndex() const
{
    for (size_t i = 0; i < m_Choices.size(); ++i)
        if (m_Choices[i] == m_strValue)
            return static_cast<int>(i);
    return -1;
}
