/*
 * Edits a text decoration option and writes it back only on OK. The constructor passes the
 * option's current state to the base dialog; OnOK then validates, collects the controls, refuses
 * the Normal method and assigns a freshly built option. The refusal helper also serves the text
 * style option's dialog.
 */
#include "web/navbars/ui/optionwizards/ScriptNavBarOptionWizardTextDecorationDlg.h"

#include <QComboBox>

#include "web/navbars/options/ScriptNavBarOptionTextDecoration.h"

// True means refused: the warning has been shown at the export method box, and the caller must
// return without closing.
bool RefuseNormalTextExport(ScriptNavBarOptionWizardBaseDlg& dialog, int method)
{
    if (method != static_cast<int>(ScriptNavBarExportMethod::Normal))
        return false;
    ShowNavBarWarning(CString(u"This option cannot export using the Normal export method"),
                      dialog.GetExportMethodBox(), &dialog);
    return true;
}

ScriptNavBarOptionWizardTextDecorationDlg::ScriptNavBarOptionWizardTextDecorationDlg(
    ScriptNavBarOptionTextDecoration& option, DornelDoc*, QWidget* parent)
    : ScriptNavBarTextDecorationDlg<ScriptNavBarOptionWizardBaseDlg>(option.GetEnable(), option.GetDecoration(), IDD,
                                                                     option, parent)
{
}

void ScriptNavBarOptionWizardTextDecorationDlg::AddOwnControls(QFormLayout& form)
{
    AddDecorationControls(form, QStringLiteral("Decoration:"));
}

void ScriptNavBarOptionWizardTextDecorationDlg::OnOK()
{
    if (!ValidateBase())
        return;
    UpdateValue();
    if (RefuseNormalTextExport(*this, m_nExportMethod))
        return;
    const ScriptNavBarOptionTextDecoration fresh(m_strName, m_strDescription, m_bHidden, m_bExported,
                                                 static_cast<ScriptNavBarExportMethod>(m_nExportMethod), IsSet(),
                                                 GetBits());
    // Reached only after both checks, so a failed one leaves the option unchanged and the dialog
    // open.
    static_cast<ScriptNavBarOptionTextDecoration&>(GetOption()).Assign(fresh);
    ScriptNavBarOptionWizardBaseDlg::OnOK();
}
