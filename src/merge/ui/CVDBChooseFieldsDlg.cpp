/*
 * Edits a list of names that lives in the list widget until OK reads it back into m_names. Cancel
 * therefore leaves the names as they were passed in.
 */
#include "merge/ui/CVDBChooseFieldsDlg.h"

#include <QListWidget>

CVDBChooseFieldsDlg::CVDBChooseFieldsDlg(std::vector<CString> names, IsRequired isRequired, QWidget* parent,
                                         UINT templateId)
    : CVDBFieldListDlg(parent, templateId), m_names(std::move(names)), m_isRequired(std::move(isRequired))
{
}

BOOL CVDBChooseFieldsDlg::OnInitDialog()
{
    for (const CString& name : m_names)
        GetList()->addItem(name.ToQString());
    Select(m_names.empty() ? -1 : 0);
    return TRUE;
}

void CVDBChooseFieldsDlg::OnOK()
{
    // Matches the disabled OK button of the base: an accepted dialog has at least one name.
    if (GetList()->count() == 0)
        return;
    m_names.clear();
    for (int i = 0; i < GetList()->count(); ++i)
        m_names.push_back(CString(GetList()->item(i)->text()));
    EndDialog(IDOK);
}

bool CVDBChooseFieldsDlg::IsRequiredName(const CString& name) const
{
    // An empty function object must not be called; without a test no name is required.
    return m_isRequired && m_isRequired(name);
}
