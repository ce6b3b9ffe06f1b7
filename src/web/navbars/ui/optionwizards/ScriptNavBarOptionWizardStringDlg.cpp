/*
 * Edits a string option's default text. The constructor copies the text, AddOwnControls shows it
 * in a line edit, and OnOK reads it back and assigns a newly built option once the shared fields
 * have passed.
 */
#include "web/navbars/ui/optionwizards/ScriptNavBarOptionWizardStringDlg.h"

#include <QFormLayout>
#include <QLineEdit>

#include "web/navbars/options/ScriptNavBarOptionString.h"

ScriptNavBarOptionWizardStringDlg::ScriptNavBarOptionWizardStringDlg(ScriptNavBarOptionString& option, DornelDoc*,
                                                                     QWidget* parent)
    : ScriptNavBarOptionWizardBaseDlg(IDD, option, parent), m_strDefault(option.GetValue())
{
}

ScriptNavBarOptionWizardStringDlg::~ScriptNavBarOptionWizardStringDlg() = default;

void ScriptNavBarOptionWizardStringDlg::AddOwnControls(QFormLayout& form)
{
    // Relies on m_strDefault having been filled by the constructor.
    m_pDefault = NamedControl(new QLineEdit(m_strDefault.ToQString(), this), IDC_DEFAULT);
    form.addRow(QStringLiteral("Default Value:"), m_pDefault);
}

void ScriptNavBarOptionWizardStringDlg::UpdateEnabling() {}

void ScriptNavBarOptionWizardStringDlg::OnOK()
{
    if (!ValidateBase())
        return;
    // Taken exactly as typed: no trimming, and an empty text is accepted as a default.
    m_strDefault = CString(m_pDefault->text());
    const ScriptNavBarOptionString fresh(m_strName, m_strDescription, m_bHidden, m_bExported,
                                         static_cast<ScriptNavBarExportMethod>(m_nExportMethod), m_strDefault);
    static_cast<ScriptNavBarOptionString&>(GetOption()).Assign(fresh);
    ScriptNavBarOptionWizardBaseDlg::OnOK();
}
