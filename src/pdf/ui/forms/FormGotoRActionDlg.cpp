/*
 * Edits an action that leads to a page of another file. OnInitDialog loads page, path and window
 * choice from the action into the controls, and Apply checks them and stores them again.
 */
#include "pdf/ui/forms/FormGotoRActionDlg.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QLineEdit>

#include "pdf/forms/actions/CFormAction.h"

FormGotoRActionDlg::FormGotoRActionDlg() : FormActionDlg(IDD) {}

BOOL FormGotoRActionDlg::OnInitDialog()
{
    // The starting values stand for an unset action: an empty page box and a clear check box.
    int page = 0;
    CString path;
    int newWindow = 0;
    GetAction()->GetDestination(page);
    GetAction()->GetFileName(path);
    GetAction()->GetNewWindow(newWindow);
    m_pPage = AddEdit(IDC_PAGE, QStringLiteral("&Page number:"), page > 0 ? QString::number(page) : QString());
    m_pFile = AddFileName(path, IDS_FILTER);
    m_pNewWindow = AddCheck(IDC_NEW_WINDOW, QStringLiteral("Open in a &new window"), newWindow != 0);
    Layout().addStretch();
    return TRUE;
}

BOOL FormGotoRActionDlg::Apply()
{
    // Both checks come before the first setter, so a refused entry leaves the action as it was.
    const int page = PageNumber(m_pPage);
    if (page <= 0)
        return Refuse(IDS_BAD_PAGE, m_pPage);
    if (m_pFile->text().isEmpty())
        return Refuse(IDS_BAD_FILE, m_pFile);
    GetAction()->SetDestination(page);
    GetAction()->SetFileName(CString(m_pFile->text()));
    GetAction()->SetNewWindow(m_pNewWindow->isChecked() ? 1 : 0);
    return TRUE;
}
