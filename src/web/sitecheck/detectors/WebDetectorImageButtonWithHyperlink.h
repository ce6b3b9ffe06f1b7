/*
 * Answers with id 34, group 3 and a false flag, which a derived class could override, as these are
 * virtual in the base.
 */
#pragma once

#include "web/sitecheck/WebSiteErrorDetector.h"

// Image buttons with a link.
class WebDetectorImageButtonWithHyperlink : public WebSiteErrorDetector
{
public:
    WebDetectorImageButtonWithHyperlink(DornelDoc* document, ProblemList* problems);

    void GetName(CString& out) const override;
    int GetErrorId() const override { return 34; }
    int GetGroup() const override { return 3; }
    bool GetFlag() const override { return false; }
};
