/*
 * Edits an option whose value is a resource file, shown to the user as a plain file name. OnOK
 * checks the shared fields, turns the typed name into a loaded resource through the document, and
 * assigns a new option holding that resource. Any failure on the way returns with the option
 * unchanged.
 */
#include "web/navbars/ui/optionwizards/ScriptNavBarOptionWizardResourceFileDlg.h"

#include <QFormLayout>
#include <QLineEdit>

#include "document/DornelDoc.h"
#include "model/webinfo/WebPathHelpers.h"
#include "platform/gdi/DocResource.h"
#include "platform/ui/services/MessageBoxService.h"
#include "web/navbars/options/NavBarResources.h"
#include "web/navbars/options/ScriptNavBarOptionResourceFile.h"

// Unlike the pages that ignore their document argument, this one keeps it, because OnOK loads the
// resource through it.
ScriptNavBarOptionWizardResourceFileDlg::ScriptNavBarOptionWizardResourceFileDlg(
    ScriptNavBarOptionResourceFile& option, DornelDoc* document, QWidget* parent)
    : ScriptNavBarOptionWizardBaseDlg(IDD, option, parent), m_pDocument(document)
{
}

ScriptNavBarOptionWizardResourceFileDlg::~ScriptNavBarOptionWizardResourceFileDlg() = default;

void ScriptNavBarOptionWizardResourceFileDlg::AddOwnControls(QFormLayout& form)
{
    m_pDefault = NamedControl(new QLineEdit(GetOption().GetValueText().ToQString(), this), IDC_DEFAULT);
    form.addRow(QStringLiteral("Default Value:"), m_pDefault);
}

void ScriptNavBarOptionWizardResourceFileDlg::UpdateEnabling() {}

void ScriptNavBarOptionWizardResourceFileDlg::OnOK()
{
    if (!ValidateBase())
        return;
    auto& option = static_cast<ScriptNavBarOptionResourceFile&>(GetOption());
    const CString name(m_pDefault->text());
    // Converts to the interface type used for loading, which needs the full DornelDoc definition
    // included above.
    IDornelDoc* document = m_pDocument;
    // One name of the types folder; a path that would leave it is refused
    // as a file that cannot be loaded.
    Kernel::CPtr<VorelGDI::DocResource> resource;
    // Only a name that passes this test reaches the loader, which is also given the option's
    // current resource. Otherwise resource stays null after the message.
    if (IsWebNameComponent(name))
        resource = LoadNavBarResource(document, name, option.GetResource().get(), true);
    else
        MessageBoxService::ShowText(0, CString(u"Could not load resource ") + name, MB_OK | MB_ICONWARNING, this);
    // Handles a refused name and a failed load alike: focus returns to the name field and the
    // dialog's OK handling goes no further.
    if (!resource) {
        m_pDefault->setFocus(Qt::OtherFocusReason);
        return;
    }
    const ScriptNavBarOptionResourceFile fresh(m_strName, m_strDescription, m_bHidden, m_bExported,
                                               static_cast<ScriptNavBarExportMethod>(m_nExportMethod),
                                               resource.get());
    option.Assign(fresh);
    ScriptNavBarOptionWizardBaseDlg::OnOK();
}
