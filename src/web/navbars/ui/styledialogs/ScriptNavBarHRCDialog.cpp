/*
 * Shows the rule controls in a dialog with OK and Cancel. OnInitDialog builds them from the
 * working copy, and OnOK closes the dialog only after UpdateValue has read them back.
 */
#include "web/navbars/ui/styledialogs/ScriptNavBarHRCDialog.h"

#include <QVBoxLayout>

#include "platform/ui/services/DialogButtons.h"

ScriptNavBarHRCDialog::ScriptNavBarHRCDialog(DornelDoc* document, const ScriptNavBarHR* rule, const CString* caption,
                                             QWidget* parent)
    : ScriptNavBarHRDlg<VCResourceDialog>(document, rule, IDD, parent), m_pCaption(caption)
{
}

BOOL ScriptNavBarHRCDialog::OnInitDialog()
{
    const BOOL answer = VCResourceDialog::OnInitDialog();
    // The caption is the caller's string, kept by pointer, so it must still exist when the dialog
    // opens.
    setWindowTitle(m_pCaption ? m_pCaption->ToQString() : QStringLiteral("Separator"));
    auto* layout = new QVBoxLayout(this);
    auto* form = new QFormLayout;
    AddRuleControls(*form);
    layout->addLayout(form);
    layout->addWidget(MakeOkCancelButtons(*this));
    return answer;
}

void ScriptNavBarHRCDialog::OnOK()
{
    if (UpdateValue())
        VCResourceDialog::OnOK();
}
