/*
 * Edits the path of the file an action launches, filling the box in OnInitDialog and storing its
 * text in Apply.
 */
#include "pdf/ui/forms/FormLaunchActionDlg.h"

#include <QBoxLayout>
#include <QLineEdit>

#include "pdf/forms/actions/CFormAction.h"

FormLaunchActionDlg::FormLaunchActionDlg() : FormActionDlg(IDD) {}

BOOL FormLaunchActionDlg::OnInitDialog()
{
    CString path;
    GetAction()->GetFileName(path);
    m_pFile = AddFileName(path, IDS_FILTER);
    Layout().addStretch();
    return TRUE;
}

BOOL FormLaunchActionDlg::Apply()
{
    // The check precedes the setter, so a refusal keeps the action's old path.
    if (m_pFile->text().isEmpty())
        return Refuse(IDS_BAD_FILE, m_pFile);
    GetAction()->SetFileName(CString(m_pFile->text()));
    return TRUE;
}
