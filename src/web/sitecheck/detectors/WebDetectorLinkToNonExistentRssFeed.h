#pragma once

#include "web/sitecheck/WebSiteErrorDetector.h"

// Links to RSS feeds the document no longer has.
class WebDetectorLinkToNonExistentRssFeed : public WebSiteErrorDetector
{
public:
    WebDetectorLinkToNonExistentRssFeed(DornelDoc* document, ProblemList* problems);

    void GetName(CString& out) const override;
    int GetErrorId() const override { return 7; }
    bool GetFlag() const override { return false; }
};
