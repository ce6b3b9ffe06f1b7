/*
 * States id 28, group 3 and a false flag for this detector, and leaves the loading of its name to
 * the source file.
 */
#pragma once

#include "web/sitecheck/WebSiteErrorDetector.h"

// Forms without a submit control.
class WebDetectorNoSubmitButton : public WebSiteErrorDetector
{
public:
    WebDetectorNoSubmitButton(DornelDoc* document, ProblemList* problems);

    void GetName(CString& out) const override;
    int GetErrorId() const override { return 28; }
    int GetGroup() const override { return 3; }
    bool GetFlag() const override { return false; }
};
