/*
 * Gives this detector id 8 and a false flag; with no GetGroup here, the base class's group applies
 * to it.
 */
#pragma once

#include "web/sitecheck/WebSiteErrorDetector.h"

// RSS icons whose feed no longer exists.
class WebDetectorIconForNonExistentRssFeed : public WebSiteErrorDetector
{
public:
    WebDetectorIconForNonExistentRssFeed(DornelDoc* document, ProblemList* problems);

    void GetName(CString& out) const override;
    int GetErrorId() const override { return 8; }
    bool GetFlag() const override { return false; }
};
