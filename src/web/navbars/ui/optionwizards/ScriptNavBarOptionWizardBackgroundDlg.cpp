/*
 * Edits the definition of a background option and, on OK, assigns it a newly built one. The checks
 * run in order, name and description, then the background value, then a question about a linked
 * picture, and any of them can keep the dialog open.
 */
#include "web/navbars/ui/optionwizards/ScriptNavBarOptionWizardBackgroundDlg.h"

#include "platform/ui/services/MessageBoxService.h"
#include "web/navbars/options/ScriptNavBarOptionBackground.h"

ScriptNavBarOptionWizardBackgroundDlg::ScriptNavBarOptionWizardBackgroundDlg(ScriptNavBarOptionBackground& option,
                                                                             DornelDoc* document, QWidget* parent)
    : ScriptNavBarBackgroundDlg<ScriptNavBarOptionWizardBaseDlg>(document, option.GetValue(), IDD, option, parent)
{
}

void ScriptNavBarOptionWizardBackgroundDlg::OnOK()
{
    if (!ValidateBase() || !UpdateValue())
        return;
    const VorelGDI::DocResource* picture = GetBackground()->GetPicture();
    // Asks only when a background is set and its picture is not embedded; a background without a
    // picture passes unasked.
    if (IsSet() && picture && !picture->IsEmbedded() &&
        MessageBoxService::ShowText(0,
                                    CString(u"Image resources in navbar templates should be embedded.\r\n"
                                            u"Are you sure you want to continue?"),
                                    MB_ICONWARNING | MB_OKCANCEL, this) != IDOK)
        return;
    // The method field was filled by ValidateBase above. A null background stands for an option
    // with no default.
    const ScriptNavBarOptionBackground fresh(m_strName, m_strDescription, m_bHidden, m_bExported,
                                             static_cast<ScriptNavBarExportMethod>(m_nExportMethod),
                                             IsSet() ? GetBackground() : nullptr);
    static_cast<ScriptNavBarOptionBackground&>(GetOption()).Assign(fresh);
    ScriptNavBarOptionWizardBaseDlg::OnOK();
}
