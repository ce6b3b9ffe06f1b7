/*
 * Declares a detector with no state of its own, which answers with error id 33 and places itself
 * in group 3.
 */
#pragma once

#include "web/sitecheck/WebSiteErrorDetector.h"

// Forms with both kinds of CAPTCHA.
class WebDetectorUsingBothTypesOfCaptcha : public WebSiteErrorDetector
{
public:
    WebDetectorUsingBothTypesOfCaptcha(DornelDoc* document, ProblemList* problems);

    void GetName(CString& out) const override;
    int GetErrorId() const override { return 33; }
    int GetGroup() const override { return 3; }
    bool GetFlag() const override { return false; }
};
