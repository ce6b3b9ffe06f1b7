/*
 * Puts the declaration list into a dialog with OK and Cancel. OnInitDialog builds the rows from
 * the working list and OnOK writes them back, so Cancel leaves that list as it came in.
 */
#include "web/navbars/ui/styledialogs/ScriptNavBarFixedStyleCDialog.h"

#include "platform/ui/services/DialogButtons.h"

ScriptNavBarFixedStyleCDialog::ScriptNavBarFixedStyleCDialog(const NameValueList& styles, QWidget* parent)
    : ScriptNavBarFixedStyleDlg<VCResourceDialog>(styles, IDD, parent)
{
}

BOOL ScriptNavBarFixedStyleCDialog::OnInitDialog()
{
    const BOOL answer = VCResourceDialog::OnInitDialog();
    setWindowTitle(QStringLiteral("Fixed Styles"));
    auto* layout = new QVBoxLayout(this);
    AddStyleControls(*layout);
    layout->addWidget(MakeOkCancelButtons(*this));
    return answer;
}

void ScriptNavBarFixedStyleCDialog::OnOK()
{
    StoreStyles();
    VCResourceDialog::OnOK();
}
