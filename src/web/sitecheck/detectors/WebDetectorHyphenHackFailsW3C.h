/*
 * Fixes this detector's id at 24, its group at 2 and its flag at false, without adding any members
 * of data.
 */
#pragma once

#include "web/sitecheck/WebSiteErrorDetector.h"

// The <WBR> tags after hyphens.
class WebDetectorHyphenHackFailsW3C : public WebSiteErrorDetector
{
public:
    WebDetectorHyphenHackFailsW3C(DornelDoc* document, ProblemList* problems);

    void GetName(CString& out) const override;
    int GetErrorId() const override { return 24; }
    int GetGroup() const override { return 2; }
    bool GetFlag() const override { return false; }
};
