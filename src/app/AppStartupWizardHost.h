#pragma once

#include "wizard/IStartupWizardHost.h"

class DornelApp;

// The application's side of the start-up wizard and the new-site dialog.
class AppStartupWizardHost : public IStartupWizardHost
{
public:
    explicit AppStartupWizardHost(DornelApp& app) : m_app(app) {}

    void NewEmptySite() override;
    DornelDoc* NewSiteFromTemplate(const CString& path) override;
    bool OpenSite(const CString& path, bool asUntitled) override;
    void ApplyProfile(const CString& path) override;
    int GetUseStartupWizard() const override;
    void SetUseStartupWizard(int value) override;

    // Runs the wizard over the main window; true when a site was opened or
    // made.
    bool RunWizard();

private:
    DornelApp& m_app;
};
