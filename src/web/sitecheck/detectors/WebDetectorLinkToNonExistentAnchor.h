/*
 * Distinguishes this detector by id 5 and a true flag, while the group comes from the base class's
 * own answer.
 */
#pragma once

#include "web/sitecheck/WebSiteErrorDetector.h"

// Links to anchors that no longer exist.
class WebDetectorLinkToNonExistentAnchor : public WebSiteErrorDetector
{
public:
    WebDetectorLinkToNonExistentAnchor(DornelDoc* document, ProblemList* problems);

    void GetName(CString& out) const override;
    int GetErrorId() const override { return 5; }
    bool GetFlag() const override { return true; }
};
