#pragma once

#include "web/sitecheck/WebSiteErrorDetector.h"

// Pages that download slowly, in a Full Scan only.
class WebDetectorLargePageSize : public WebSiteErrorDetector
{
public:
    WebDetectorLargePageSize(DornelDoc* document, ProblemList* problems);

    void GetName(CString& out) const override;
    int GetErrorId() const override { return 16; }
    bool GetFlag() const override { return false; }
};
