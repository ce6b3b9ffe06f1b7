/*
 * Edits a switch option, whose choices are the top-level groups of an option tree, along with a
 * default index. The tree wizard base class handles the tree, and this class adds the index field
 * and its own rules. Validate, not an OnOK override, writes the option here, so a true result
 * means the edited option has already been changed.
 */
#include "web/navbars/ui/optionwizards/ScriptNavBarOptionWizardSwitchDlg.h"

#include <QFormLayout>
#include <QPlainTextEdit>
#include <QSpinBox>

#include "web/navbars/options/ScriptNavBarOptionSwitch.h"

ScriptNavBarOptionWizardSwitchDlg::ScriptNavBarOptionWizardSwitchDlg(ScriptNavBarOptionSwitch& option,
                                                                     DornelDoc* document, QWidget* parent)
    : ScriptNavBarOptionTreeWizardDlg<ScriptNavBarOptionWizardBaseDlg>(document, &option.GetOptionTree(), IDD,
                                                                        option, parent),
      m_nIndex(option.GetIndex())
{
}

BOOL ScriptNavBarOptionWizardSwitchDlg::OnInitDialog()
{
    // Runs first because the name field and check box used below must already exist.
    const BOOL answer = ScriptNavBarOptionTreeWizardDlg<ScriptNavBarOptionWizardBaseDlg>::OnInitDialog();
    // The switch keeps its name and its tree keeps its layout.
    GetNameEdit()->setEnabled(false);
    GetSimpleCheck()->hide();
    return answer;
}

void ScriptNavBarOptionWizardSwitchDlg::AddOwnControls(QFormLayout& form)
{
    // Starts from the index copied in the constructor.
    m_pDefault = NewNavBarIntegerEdit(this, IDC_DEFAULT, m_nIndex);
    form.addRow(QStringLiteral("Default Value:"), m_pDefault);
}

bool ScriptNavBarOptionWizardSwitchDlg::Validate()
{
    if (!ValidateBase())
        return false;
    // Explicitly calls the tree wizard's own checks, which this override would otherwise replace.
    // They run before the tree is read below.
    if (!ScriptNavBarOptionTreeWizardDlg<ScriptNavBarOptionWizardBaseDlg>::Validate())
        return false;
    const ScriptNavBarOptionTreeRoot& tree = *GetTree();
    // At least one group is required, since the groups are the choices; a simple tree is refused
    // with the same warning.
    if (tree.IsSimple() || tree.GetGroupCount() == 0) {
        ShowNavBarWarning(CString(u"You must add some groups to act as options"), nullptr, this);
        return false;
    }
    // Looks for the first top-level group with subgroups and asks once. With subgroup counts 0, 2
    // and 1, the question comes at the second group and break skips the third. Cancel returns
    // false before anything is written.
    for (int i = 0; i < tree.GetGroupCount(); ++i) {
        if (tree.GetGroupAt(i)->GetGroupCount() == 0)
            continue;
        if (MessageBoxService::ShowText(0,
                                        CString(u"You have added groups below the top level. These will be "
                                                u"ignored.\r\nAre you sure you want to continue?"),
                                        MB_ICONWARNING | MB_OKCANCEL, this) != IDOK)
            return false;
        break;
    }
    m_nIndex = m_pDefault->value();
    // No export method is passed, unlike on the other pages. The tree comes from the dialog, so
    // edits made there reach the option through this object.
    const ScriptNavBarOptionSwitch fresh(m_strName, m_strDescription, m_bHidden, m_bExported, tree, m_nIndex);
    static_cast<ScriptNavBarOptionSwitch&>(GetOption()).Assign(fresh);
    return true;
}
