/*
 * Leaves the whole choice of fields to the base class, which builds it in OnInitDialog and stores
 * it in Apply.
 */
#include "pdf/ui/forms/FormResetActionDlg.h"

FormResetActionDlg::FormResetActionDlg() : FormActionDlg(IDD) {}

BOOL FormResetActionDlg::OnInitDialog()
{
    m_pFields = AddFieldChoice(QStringLiteral("&Selected fields:"), m_pWhich);
    return TRUE;
}

BOOL FormResetActionDlg::Apply()
{
    StoreFieldChoice(m_pWhich, m_pFields);
    return TRUE;
}
