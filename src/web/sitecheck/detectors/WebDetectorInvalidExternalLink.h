#pragma once

#include "web/sitecheck/WebSiteErrorDetector.h"

// Hyperlinks whose internet address does not answer; tested over the network
// in a Full Scan only.
class WebDetectorInvalidExternalLink : public WebSiteErrorDetector
{
public:
    WebDetectorInvalidExternalLink(DornelDoc* document, ProblemList* problems);

    void GetName(CString& out) const override;
    int GetErrorId() const override { return 0; }
    bool GetFlag() const override { return false; }
};
