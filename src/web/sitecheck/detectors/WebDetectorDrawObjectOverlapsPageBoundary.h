/*
 * Ties this detector to id 15 with a false flag, and leaves the group to whatever the base class
 * answers for it.
 */
#pragma once

#include "web/sitecheck/WebSiteErrorDetector.h"

// HTML text crossing the page edge.
class WebDetectorDrawObjectOverlapsPageBoundary : public WebSiteErrorDetector
{
public:
    WebDetectorDrawObjectOverlapsPageBoundary(DornelDoc* document, ProblemList* problems);

    void GetName(CString& out) const override;
    int GetErrorId() const override { return 15; }
    bool GetFlag() const override { return false; }
};
