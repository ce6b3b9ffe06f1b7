/*
 * Hosts the two-border editor in a dialog with OK and Cancel. OnInitDialog builds the controls,
 * whose handlers change the working copies while the dialog is open, and OnOK ends by giving the
 * rollover copy the shared style and width.
 */
#include "web/navbars/ui/styledialogs/ScriptNavBarRolloverBorderCDialog.h"

#include <QVBoxLayout>

#include "platform/ui/services/DialogButtons.h"

ScriptNavBarRolloverBorderCDialog::ScriptNavBarRolloverBorderCDialog(DornelDoc* document,
                                                                     const ScriptNavBarBorder* normal,
                                                                     const ScriptNavBarBorder* rollover,
                                                                     const CString* caption, QWidget* parent)
    : ScriptNavBarRolloverBorderDlg<VCResourceDialog>(document, normal, rollover, IDD, parent), m_pCaption(caption)
{
}

BOOL ScriptNavBarRolloverBorderCDialog::OnInitDialog()
{
    const BOOL answer = VCResourceDialog::OnInitDialog();
    setWindowTitle(m_pCaption ? m_pCaption->ToQString() : QStringLiteral("Rollover Border"));
    auto* layout = new QVBoxLayout(this);
    AddRolloverBorderControls(*layout, QStringLiteral("Set border"));
    layout->addWidget(MakeOkCancelButtons(*this));
    return answer;
}

void ScriptNavBarRolloverBorderCDialog::OnOK()
{
    VCResourceDialog::OnOK();
    // Reads the two copies, not the controls, so it does not depend on the dialog still being
    // shown.
    ShareStyleAndWidth();
}
