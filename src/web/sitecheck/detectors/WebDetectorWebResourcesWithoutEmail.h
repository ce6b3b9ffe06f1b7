/*
 * Declares a detector that adds no fields to its base and reports the fixed error id 32 within
 * group 3.
 */
#pragma once

#include "web/sitecheck/WebSiteErrorDetector.h"

// Web-resources forms without an address.
class WebDetectorWebResourcesWithoutEmail : public WebSiteErrorDetector
{
public:
    WebDetectorWebResourcesWithoutEmail(DornelDoc* document, ProblemList* problems);

    void GetName(CString& out) const override;
    int GetErrorId() const override { return 32; }
    int GetGroup() const override { return 3; }
    bool GetFlag() const override { return false; }
};
