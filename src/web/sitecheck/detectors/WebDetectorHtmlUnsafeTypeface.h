/*
 * Holds the list of usable faces, filled on construction, for this detector and those derived from
 * it, under id 17 and group 2.
 */
#pragma once

#include <vector>

#include "web/sitecheck/WebSiteErrorDetector.h"

// HTML text in fonts that are not web-safe.
class WebDetectorHtmlUnsafeTypeface : public WebSiteErrorDetector
{
public:
    WebDetectorHtmlUnsafeTypeface(DornelDoc* document, ProblemList* problems);

    void GetName(CString& out) const override;
    int GetErrorId() const override { return 17; }
    int GetGroup() const override { return 2; }
    bool GetFlag() const override { return false; }
    // Returns a reference into the detector, so it must not outlive it.
    const std::vector<CString>& GetSafeFaces() const { return m_SafeFaces; }

protected:
    bool m_bCollecting = false;
    bool m_bInBulleted = false;
    std::vector<CString> m_SafeFaces;
    std::vector<CString> m_UnsafeFaces;
};
