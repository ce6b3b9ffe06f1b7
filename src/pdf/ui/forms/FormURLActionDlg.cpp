/*
 * Loads the action's address and image map flag into two controls and writes them back in Apply.
 * An empty address is refused before either value is stored; the text is not checked in other
 * ways.
 */
#include "pdf/ui/forms/FormURLActionDlg.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QLineEdit>

#include "pdf/forms/actions/CFormAction.h"

FormURLActionDlg::FormURLActionDlg() : FormActionDlg(IDD) {}

BOOL FormURLActionDlg::OnInitDialog()
{
    CString url;
    int isMap = 0;
    GetAction()->GetURL(url);
    // The flag is an int in the action: any nonzero value shows as checked, and Apply stores 1 or
    // 0.
    GetAction()->GetIsMap(isMap);
    m_pAddress = AddEdit(IDC_ADDRESS, QStringLiteral("&Web address:"), url.ToQString());
    m_pIsMap = AddCheck(IDC_IS_MAP, QStringLiteral("Send the &click position (image map)"), isMap != 0);
    Layout().addStretch();
    return TRUE;
}

BOOL FormURLActionDlg::Apply()
{
    if (m_pAddress->text().isEmpty())
        return Refuse(IDS_NO_ADDRESS, m_pAddress);
    GetAction()->SetURL(CString(m_pAddress->text()));
    GetAction()->SetIsMap(m_pIsMap->isChecked() ? 1 : 0);
    return TRUE;
}
