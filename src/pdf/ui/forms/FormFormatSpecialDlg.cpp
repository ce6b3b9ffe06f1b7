/*
 * Attaches an empty panel to the page; OnOK does nothing, so the field's scripts stay untouched.
 */
#include "pdf/ui/forms/FormFormatSpecialDlg.h"

FormFormatSpecialDlg::FormFormatSpecialDlg() : FormFormatDlg(IDD) {}

BOOL FormFormatSpecialDlg::CreateChild(QWidget* page, IFormFormatHost* host)
{
    return AttachTo(page, host);
}

BOOL FormFormatSpecialDlg::OnInitDialog()
{
    return TRUE;
}

void FormFormatSpecialDlg::OnOK() {}
