/*
 * Edits the path of the file an action imports, loading it in OnInitDialog and storing it in
 * Apply.
 */
#include "pdf/ui/forms/FormImportDataActionDlg.h"

#include <QBoxLayout>
#include <QLineEdit>

#include "pdf/forms/actions/CFormAction.h"

FormImportDataActionDlg::FormImportDataActionDlg() : FormActionDlg(IDD) {}

BOOL FormImportDataActionDlg::OnInitDialog()
{
    CString path;
    GetAction()->GetFileName(path);
    m_pFile = AddFileName(path, IDS_FILTER);
    Layout().addStretch();
    return TRUE;
}

BOOL FormImportDataActionDlg::Apply()
{
    // Only an empty path is refused; whether the file exists is not tested here.
    if (m_pFile->text().isEmpty())
        return Refuse(IDS_BAD_FILE, m_pFile);
    GetAction()->SetFileName(CString(m_pFile->text()));
    return TRUE;
}
