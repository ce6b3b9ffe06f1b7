/*
 * Identifies this detector by id 31 and places it in group 3 with a false flag; the base class
 * receives the document and problem list.
 */
#pragma once

#include "web/sitecheck/WebSiteErrorDetector.h"

// CAPTCHAs without the web-resources service.
class WebDetectorCaptchaWithoutResources : public WebSiteErrorDetector
{
public:
    WebDetectorCaptchaWithoutResources(DornelDoc* document, ProblemList* problems);

    void GetName(CString& out) const override;
    int GetErrorId() const override { return 31; }
    int GetGroup() const override { return 3; }
    bool GetFlag() const override { return false; }
};
