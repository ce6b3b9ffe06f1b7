/*
 * Shows a percentage field's decimals and separator style and writes them back as a pair of
 * scripts. The values are parsed in OnInitDialog and built again in OnOK, with list indexes
 * serving as the script values in both directions.
 */
#include "pdf/ui/forms/FormFormatPercentDlg.h"

#include <QBoxLayout>
#include <QComboBox>

#include <algorithm>

#include "pdf/forms/FormFieldScripts.h"
#include "pdf/ui/forms/IFormFormatHost.h"

FormFormatPercentDlg::FormFormatPercentDlg() : FormFormatDlg(IDD) {}

BOOL FormFormatPercentDlg::CreateChild(QWidget* page, IFormFormatHost* host)
{
    return AttachTo(page, host);
}

BOOL FormFormatPercentDlg::OnInitDialog()
{
    int decimals = 0, separator = 0;
    // The parse result is not tested: values it leaves alone stay 0, and AddDecimalsAndSeparator
    // turns an index outside its list into 0.
    if (Host())
        FormFieldScripts::ParsePercentScripts(Host()->GetFormatScript(), Host()->GetKeystrokeScript(), decimals,
                                              separator);
    AddDecimalsAndSeparator(m_pDecimals, m_pSeparator, decimals, separator);
    Layout().addStretch();
    return TRUE;
}

void FormFormatPercentDlg::OnOK()
{
    if (!ShouldWrite())
        return;
    CString format, keystroke;
    FormFieldScripts::BuildPercentScripts(format, keystroke, std::max(0, m_pDecimals->currentIndex()),
                                          std::max(0, m_pSeparator->currentIndex()));
    Host()->SetFormatScript(format);
    Host()->SetKeystrokeScript(keystroke);
}
