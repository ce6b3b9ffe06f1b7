/*
 * Declares a stateless detector with error id 11 that leaves the group to its base, since it
 * overrides no GetGroup.
 */
#pragma once

#include "web/sitecheck/WebSiteErrorDetector.h"

// Resource files whose data changed.
class WebDetectorResourceNeedsUpdating : public WebSiteErrorDetector
{
public:
    WebDetectorResourceNeedsUpdating(DornelDoc* document, ProblemList* problems);

    void GetName(CString& out) const override;
    int GetErrorId() const override { return 11; }
    bool GetFlag() const override { return false; }
};
