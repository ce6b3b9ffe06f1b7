#pragma once

#include "web/sitecheck/WebSiteErrorDetector.h"

// Active objects and links that other objects cover.
class WebDetectorOverlappedDrawObject : public WebSiteErrorDetector
{
public:
    WebDetectorOverlappedDrawObject(DornelDoc* document, ProblemList* problems);

    void GetName(CString& out) const override;
    int GetErrorId() const override { return 10; }
    bool GetFlag() const override { return true; }
};
