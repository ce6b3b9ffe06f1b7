#pragma once

#include <memory>
#include <vector>

#include "document/DornelDoc.h"
#include "wizard/IStartupWizardHost.h"

// The application's side for the wizard's tests: sites are real documents
// opened from the template files, kept here; the rest is recorded.
class WizardTestHost : public IStartupWizardHost
{
public:
    void NewEmptySite() override { ++m_nEmptySites; }
    DornelDoc* NewSiteFromTemplate(const CString& path) override
    {
        auto site = std::make_unique<DornelDoc>();
        site->SetQuiet(true);
        if (!site->OnOpenDocument(path))
            return nullptr;
        site->DetachFromFile(false);
        m_sites.push_back(std::move(site));
        return m_sites.back().get();
    }
    bool OpenSite(const CString& path, bool asUntitled) override
    {
        ++m_nOpenRequests;
        m_opened.emplace_back(path, asUntitled);
        return m_bOpenSucceeds;
    }
    void ApplyProfile(const CString& path) override { m_profiles.push_back(path); }
    int GetUseStartupWizard() const override { return m_nUseWizard; }
    void SetUseStartupWizard(int value) override { m_nUseWizard = value; }

    int m_nEmptySites = 0;
    int m_nOpenRequests = 0;
    bool m_bOpenSucceeds = false;
    int m_nUseWizard = 1;
    std::vector<CString> m_profiles;
    std::vector<std::pair<CString, bool>> m_opened;
    std::vector<std::unique_ptr<DornelDoc>> m_sites;
};
