/*
 * Edits the page number of an action: OnInitDialog shows the stored one and Apply writes it back
 * once it is valid.
 */
#include "pdf/ui/forms/FormGotoActionDlg.h"

#include <QBoxLayout>
#include <QLineEdit>

#include "pdf/forms/actions/CFormAction.h"

FormGotoActionDlg::FormGotoActionDlg() : FormActionDlg(IDD) {}

BOOL FormGotoActionDlg::OnInitDialog()
{
    int page = 0;
    GetAction()->GetDestination(page);
    // Page numbers count from 1 here; 0 or less means no page and leaves the box empty.
    m_pPage = AddEdit(IDC_PAGE, QStringLiteral("&Page number:"), page > 0 ? QString::number(page) : QString());
    Layout().addStretch();
    return TRUE;
}

BOOL FormGotoActionDlg::Apply()
{
    const int page = PageNumber(m_pPage);
    if (page <= 0)
        return Refuse(IDS_BAD_PAGE, m_pPage);
    GetAction()->SetDestination(page);
    return TRUE;
}
