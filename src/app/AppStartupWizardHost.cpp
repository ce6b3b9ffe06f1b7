/*
 * Carries out the start-up wizard's choices through the application object: opening or making a
 * site, loading a workspace profile and keeping the wizard setting. RunWizard passes this host to
 * the wizard, which can call these methods while its modal loop runs.
 */
#include "app/AppStartupWizardHost.h"

#include "app/CMainFrame.h"
#include "app/DornelApp.h"
#include "document/MultiDocTemplate.h"
#include "ui/panels/TZDockTabManager.h"
#include "wizard/StartupWizardWeb.h"

namespace {

std::size_t OpenDocumentCount(DornelApp& app)
{
    return app.GetDocTemplate() ? app.GetDocTemplate()->GetDocuments().size() : 0;
}

} // namespace

void AppStartupWizardHost::NewEmptySite()
{
    m_app.OnNewSite();
}

DornelDoc* AppStartupWizardHost::NewSiteFromTemplate(const CString& path)
{
    MultiDocTemplate* docTemplate = m_app.GetDocTemplate();
    return docTemplate ? docTemplate->OpenAsUntitled(path) : nullptr;
}

bool AppStartupWizardHost::OpenSite(const CString& path, bool asUntitled)
{
    return m_app.OpenChosenFile(path, asUntitled, nullptr);
}

void AppStartupWizardHost::ApplyProfile(const CString& path)
{
    CMainFrame* frame = m_app.GetMainFrame();
    TZDockTabManager* docks = frame ? frame->GetDockTabManager() : nullptr;
    if (!docks)
        return;
    // An empty path asks for the default layout, not for no change.
    if (path.IsEmpty())
        docks->ResetToDefault();
    else
        docks->LoadWorkspaceFile(path.ToQString());
}

int AppStartupWizardHost::GetUseStartupWizard() const
{
    return DornelApp::UseStartupWizard();
}

void AppStartupWizardHost::SetUseStartupWizard(int value)
{
    DornelApp::SetUseStartupWizard(value);
}

bool AppStartupWizardHost::RunWizard()
{
    StartupWizardWeb wizard(*this, m_app.GetMainFrame());
    // The application holds a pointer to this stack object for the modal run, so it is cleared
    // again before the wizard goes out of scope.
    m_app.SetRunningStartupWizard(&wizard);
    const INT_PTR result = wizard.DoModal();
    m_app.SetRunningStartupWizard(nullptr);
    return result == IDOK;
}
