/*
 * Shows no controls; on OK it hands the host two empty scripts, but only if the sheet reports a
 * change.
 */
#include "pdf/ui/forms/FormFormatNoneDlg.h"

#include "pdf/ui/forms/IFormFormatHost.h"

FormFormatNoneDlg::FormFormatNoneDlg() : FormFormatDlg(IDD) {}

BOOL FormFormatNoneDlg::CreateChild(QWidget* page, IFormFormatHost* host)
{
    return AttachTo(page, host);
}

BOOL FormFormatNoneDlg::OnInitDialog()
{
    return TRUE;
}

void FormFormatNoneDlg::OnOK()
{
    if (!ShouldWrite())
        return;
    Host()->SetFormatScript(CString());
    Host()->SetKeystrokeScript(CString());
}
