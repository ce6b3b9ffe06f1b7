#pragma once

#include "web/sitecheck/WebSiteErrorDetector.h"

// Pages that no link of another page leads to.
class WebDetectorUnreachablePage : public WebSiteErrorDetector
{
public:
    WebDetectorUnreachablePage(DornelDoc* document, ProblemList* problems);

    void GetName(CString& out) const override;
    int GetErrorId() const override { return 3; }
    bool GetFlag() const override { return true; }
};
