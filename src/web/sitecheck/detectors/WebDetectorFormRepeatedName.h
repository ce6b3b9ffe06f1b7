/*
 * Marks this detector as id 29 in group 3 with a false flag, so its answers are the same for every
 * document.
 */
#pragma once

#include "web/sitecheck/WebSiteErrorDetector.h"

// Form controls named alike.
class WebDetectorFormRepeatedName : public WebSiteErrorDetector
{
public:
    WebDetectorFormRepeatedName(DornelDoc* document, ProblemList* problems);

    void GetName(CString& out) const override;
    int GetErrorId() const override { return 29; }
    int GetGroup() const override { return 3; }
    bool GetFlag() const override { return false; }
};
