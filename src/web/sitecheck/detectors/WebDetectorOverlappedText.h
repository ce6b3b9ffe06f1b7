/*
 * Declares a detector that keeps no state of its own: it answers with fixed values, error id 23
 * and group 2.
 */
#pragma once

#include "web/sitecheck/WebSiteErrorDetector.h"

// Text that other objects cover.
class WebDetectorOverlappedText : public WebSiteErrorDetector
{
public:
    WebDetectorOverlappedText(DornelDoc* document, ProblemList* problems);

    void GetName(CString& out) const override;
    int GetErrorId() const override { return 23; }
    int GetGroup() const override { return 2; }
    bool GetFlag() const override { return true; }
};
