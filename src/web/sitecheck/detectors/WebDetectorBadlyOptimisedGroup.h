#pragma once

#include "web/sitecheck/WebSiteErrorDetector.h"

// Groups published as one graphic holding unsuitable objects.
class WebDetectorBadlyOptimisedGroup : public WebSiteErrorDetector
{
public:
    WebDetectorBadlyOptimisedGroup(DornelDoc* document, ProblemList* problems);

    void GetName(CString& out) const override;
    int GetErrorId() const override { return 9; }
    bool GetFlag() const override { return false; }
};
