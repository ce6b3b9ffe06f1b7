#pragma once

#include "web/sitecheck/WebSiteErrorDetector.h"

// The transparent-PNG script, in a Full Scan only.
class WebDetectorPNGHackFailsW3C : public WebSiteErrorDetector
{
public:
    WebDetectorPNGHackFailsW3C(DornelDoc* document, ProblemList* problems);

    void GetName(CString& out) const override;
    int GetErrorId() const override { return 12; }
    bool GetFlag() const override { return false; }
};
