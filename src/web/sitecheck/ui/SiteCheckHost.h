#pragma once

#include <memory>

#include "web/sitecheck/ISiteCheckHost.h"

class VUIProgressDlg;

// The checker's questions through the program's message boxes, and the
// Replace Fonts dialog and the progress window; installed at start-up.
class SiteCheckHost : public ISiteCheckHost
{
public:
    SiteCheckHost();
    ~SiteCheckHost() override;

    int Ask(UINT stringId, const CString& text, UINT type) override;
    bool ReplaceFonts(const std::vector<CString>& fonts, std::map<CString, CString>& replacements) override;

    void BeginProgress(const CString& title, int steps) override;
    bool StepProgress(const CString& text, int step) override;
    void EndProgress() override;

    static void Install();

private:
    std::unique_ptr<VUIProgressDlg> m_pProgress;
};
