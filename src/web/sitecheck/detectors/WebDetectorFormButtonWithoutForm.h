/*
 * Puts this detector in group 3 under id 30 with a false flag; these answers are constants that
 * need no scan first.
 */
#pragma once

#include "web/sitecheck/WebSiteErrorDetector.h"

// Submit and reset buttons on no form.
class WebDetectorFormButtonWithoutForm : public WebSiteErrorDetector
{
public:
    WebDetectorFormButtonWithoutForm(DornelDoc* document, ProblemList* problems);

    void GetName(CString& out) const override;
    int GetErrorId() const override { return 30; }
    int GetGroup() const override { return 3; }
    bool GetFlag() const override { return false; }
};
