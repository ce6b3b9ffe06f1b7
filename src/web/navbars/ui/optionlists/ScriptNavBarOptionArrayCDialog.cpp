#include "web/navbars/ui/optionlists/ScriptNavBarOptionArrayCDialog.h"

#include <QVBoxLayout>

#include "platform/ui/services/DialogButtons.h"

ScriptNavBarOptionArrayCDialog::ScriptNavBarOptionArrayCDialog(DornelDoc* document,
                                                               const ScriptNavBarOption* baseOption,
                                                               const ScriptNavBarOptionList* elements,
                                                               const CString& title, QWidget* parent)
    : ScriptNavBarOptionArrayDlg<VCResourceDialog>(document, baseOption, elements, IDD, parent), m_strTitle(title)
{
}

BOOL ScriptNavBarOptionArrayCDialog::OnInitDialog()
{
    const BOOL answer = VCResourceDialog::OnInitDialog();
    setWindowTitle(m_strTitle.IsEmpty() ? QStringLiteral("Option Array") : m_strTitle.ToQString());
    auto* layout = new QVBoxLayout(this);
    AddArrayControls(*layout);
    layout->addWidget(MakeOkCancelButtons(*this));
    return answer;
}

void ScriptNavBarOptionArrayCDialog::OnOK()
{
    CollectRows();
    VCResourceDialog::OnOK();
}
