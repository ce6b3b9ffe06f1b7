#pragma once

#include "web/sitecheck/WebSiteErrorDetector.h"

// Objects of a page sharing one HTML ID.
class WebDetectorDuplicatedHtmlId : public WebSiteErrorDetector
{
public:
    WebDetectorDuplicatedHtmlId(DornelDoc* document, ProblemList* problems);

    void GetName(CString& out) const override;
    int GetErrorId() const override { return 4; }
    bool GetFlag() const override { return false; }
};
