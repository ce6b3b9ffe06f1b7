#pragma once

#include "web/sitecheck/WebSiteErrorDetector.h"

// Pages other than the home page using the index file name.
class WebDetectorIndexFileIsNotHomepage : public WebSiteErrorDetector
{
public:
    WebDetectorIndexFileIsNotHomepage(DornelDoc* document, ProblemList* problems);

    void GetName(CString& out) const override;
    int GetErrorId() const override { return 2; }
    bool GetFlag() const override { return true; }
};
