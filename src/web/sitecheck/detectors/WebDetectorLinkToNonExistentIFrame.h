#pragma once

#include "web/sitecheck/WebSiteErrorDetector.h"

// Links set to open in a missing inline frame.
class WebDetectorLinkToNonExistentIFrame : public WebSiteErrorDetector
{
public:
    WebDetectorLinkToNonExistentIFrame(DornelDoc* document, ProblemList* problems);

    void GetName(CString& out) const override;
    int GetErrorId() const override { return 6; }
    bool GetFlag() const override { return false; }
};
