/*
 * Shows one name field with OK and Cancel, and lets OK through only for an acceptable name.
 * OnInitDialog fills the field from m_strName, so the caller sets that before the dialog runs;
 * OnOK writes the chosen name back there once its checks pass.
 */
#include "platform/ui/VUINewNameDlg.h"

#include <QFormLayout>
#include <QLineEdit>
#include <QVBoxLayout>

#include <algorithm>

#include "platform/ui/services/DialogButtons.h"
#include "platform/ui/services/DialogText.h"
#include "platform/ui/services/MessageBoxService.h"

VUINewNameDlg::VUINewNameDlg(UINT templateId, UINT replacePromptId, const std::vector<CString>& names,
                             QWidget* parent)
    : VCResourceDialog(templateId, parent), m_nReplacePromptId(replacePromptId), m_names(names)
{
    setWindowTitle(DialogText(templateId));
    setObjectName(QStringLiteral("VUINewNameDlg"));
    auto* layout = new QVBoxLayout(this);
    auto* form = new QFormLayout;
    m_pName = new QLineEdit(this);
    m_pName->setObjectName(QString::number(IDC_NAME));
    form->addRow(DialogText(IDC_NAME), m_pName);
    layout->addLayout(form);
    layout->addWidget(MakeOkCancelButtons(*this));
}

BOOL VUINewNameDlg::OnInitDialog()
{
    m_pName->setText(m_strName.ToQString());
    m_pName->selectAll();
    m_pName->setFocus();
    return TRUE;
}

void VUINewNameDlg::OnOK()
{
    // Trimmed before the checks, so a name of blanks counts as empty and " Draft " is compared and
    // kept as "Draft".
    const CString typed = CString(m_pName->text().trimmed());
    // A name of nothing saves nothing.
    if (typed.IsEmpty())
        return;
    const bool exists = std::any_of(m_names.begin(), m_names.end(),
                                    [&](const CString& name) { return name.CompareNoCase(typed) == 0; });
    if (exists) {
        if (m_bMustBeNew)
            return;
        // An answer other than m_nConfirmAnswer leaves the dialog open with the typed text still
        // in the field.
        if (MessageBoxService::Show(m_nReplacePromptId, m_nPromptType, this) != m_nConfirmAnswer)
            return;
    }
    // Set only after the checks, so a refused name does not reach the caller.
    m_strName = typed;
    VCResourceDialog::OnOK();
}
